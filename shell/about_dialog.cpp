// The About box.
#include "shell/about_dialog.h"

#include "controls/dialog_buttons.h"
#include "controls/resource_bitmaps.h"
#include "model/files/version_text.h"
#include "shell/system_info.h"

#include <wx/dcbuffer.h>

namespace {

// Builds the five text lines once, in the constructor, and only draws them afterwards, so a
// repaint never collects the computer's details again. The picture, when it loads, sets the size
// of the client area, and the lines are drawn over it at fixed positions.
constexpr int kPictureId = 192;
const wxColour kBackground(211, 241, 174);
const wxColour kProductColour(30, 100, 0);
const wxColour kComputerColour(70, 50, 20);
// The box's size in dialog units when there is no picture to size it.
const wxSize kDialogUnits(263, 192);

} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About Tessellon")
    , m_picture(LoadResourceBitmap(kPictureId))
    , m_font(wxFontInfo(8).FaceName("Vernada").Bold())
{
    // Collect comes before the three line functions that read info; info ends with the
    // constructor, so the lines are kept as strings.
    CSystemInfo info;
    info.Collect();
    m_productLine = "Product: Tessellon";
    m_versionLine = "Version: v" + GetProgramVersionText();
    m_computerNameLine = ComputerNameLine(info);
    m_computerSpeedLine = ComputerSpeedLine(info);
    m_osLine = OsLine(info);

    // wxAutoBufferedPaintDC requires this style: the system then erases nothing, and OnPaint
    // covers the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(kBackground);
    // The client area takes the picture's size.
    SetClientSize(m_picture.IsOk() ? m_picture.GetDefaultSize() : ConvertDialogToPixels(kDialogUnits));
    CentreOnParent();
    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    // Esc closes the box (it has no buttons).
    BindDialogKeys(this);
}

void CAboutDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kBackground));
    // Shows through the picture's transparent parts, or everywhere when the picture failed to
    // load.
    dc.Clear();
    if (m_picture.IsOk())
        dc.DrawBitmap(m_picture.GetBitmapFor(this), 0, 0, true);
    dc.SetFont(m_font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(kProductColour);
    dc.DrawText(wxString::FromUTF8(m_productLine), 165, 33);
    dc.DrawText(wxString::FromUTF8(m_versionLine), 165, 55);
    dc.SetTextForeground(kComputerColour);
    dc.DrawText(wxString::FromUTF8(m_computerNameLine), 165, 195);
    dc.DrawText(wxString::FromUTF8(m_computerSpeedLine), 165, 218);
    dc.DrawText(wxString::FromUTF8(m_osLine), 165, 241);
}
