// The status toast.
#include "controls/status_toast.h"

#include "controls/resource_bitmaps.h"

#include <wx/dcbuffer.h>

namespace {

constexpr int kToastBitmapId = 314;

} // namespace

bool CToastFade::Tick()
{
    // Of the eight ticks, the first seven raise the grey from 0 to 140; the eighth returns here
    // and leaves it there.
    if (--m_nTicksLeft <= 0)
        return true;
    m_nGrey = (m_nGrey + 20) % 256;
    return false;
}

CDialogMsg::CDialogMsg(wxWindow* parent, const std::string& text)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
    , m_text(wxString::FromUTF8(text))
    , m_font(wxFontInfo(wxSize(0, 20))
                 .FaceName("Tahoma")
                 .Family(wxFONTFAMILY_SWISS)
                 .Weight(wxFONTWEIGHT_EXTRABOLD))
    , m_background(LoadResourceBitmap(kToastBitmapId))
    , m_timer(this)
{
    // The buffered paint DC needs this style; OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The window takes the picture's size (none when it is missing).
    SetClientSize(m_background.IsOk() ? m_background.GetDefaultSize() : wxSize(0, 0));
    Bind(wxEVT_PAINT, &CDialogMsg::OnPaint, this);
    Bind(wxEVT_TIMER, &CDialogMsg::OnTimer, this);
}

int CDialogMsg::ShowModal()
{
    CentreOnParent();
    // Started before the modal loop, which does not return until a tick ends it.
    m_timer.Start(100);
    return wxDialog::ShowModal();
}

void CDialogMsg::ShowPassing(const std::string& text)
{
    m_text = wxString::FromUTF8(text);
    // A fresh fade gives a toast that is still showing its full eight ticks again, from black.
    m_fade = CToastFade();
    // A toast already on screen stays where it is and only changes its text.
    if (!IsShown()) {
        CentreOnParent();
        ShowWithoutActivating();
    }
    Refresh(false);
    m_timer.Start(100);
}

void CDialogMsg::OnTimer(wxTimerEvent&)
{
    if (m_fade.Tick()) {
        m_timer.Stop();
        // EndModal is valid only in a modal loop; a passing toast is hidden instead, so that the
        // same window can be shown again.
        if (IsModal()) {
            EndModal(wxID_OK);
        } else {
            Hide();
        }
        return;
    }
    Refresh(false);
}

void CDialogMsg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize client = GetClientSize();
    if (m_background.IsOk())
        dc.DrawBitmap(m_background.GetBitmapFor(this), 0, 0, true);
    dc.SetFont(m_font);
    const int grey = m_fade.GreyLevel();
    dc.SetTextForeground(wxColour(grey, grey, grey));
    const wxSize text = dc.GetTextExtent(m_text);
    dc.DrawText(m_text, (client.x - text.x) / 2, (client.y - text.y) / 2);
}

CToastMessageDisplay::~CToastMessageDisplay()
{
    // The weak reference is null once the parent has destroyed the toast, so it is not destroyed
    // twice.
    if (m_passing) {
        m_passing->Destroy();
    }
}

void CToastMessageDisplay::ShowStatusMessage(const std::string& message)
{
    CDialogMsg toast(m_parent, message);
    toast.ShowModal();
}

void CToastMessageDisplay::ShowPassingStatusMessage(const std::string& message)
{
    // Made at the first passing message, and again if the earlier toast has been destroyed.
    if (!m_passing) {
        m_passing = new CDialogMsg(m_parent, message);
    }
    m_passing->ShowPassing(message);
}
