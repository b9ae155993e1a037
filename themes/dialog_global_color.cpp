/*
 * Shows a hue, saturation and intensity shift on small pictures and passes it to m_core, which
 * owns the values and carries out every preview, reset and apply. Edits, sliders and preset
 * buttons write into the core and then read it back, so the controls only mirror its state, and
 * m_bBusy stops one control's update from setting off another's handler. Button commands run
 * through RunCommand and then Changed, which redraws the window and, where asked, marks the
 * project and refreshes the Page View. LoadFromCurrentPage starts a load: the core is filled first
 * and the Page View's picture arrives later through a callback.
 */
#include "themes/dialog_global_color.h"

#include "controls/colour_conversion.h"
#include "controls/hover_button.h"
#include "controls/web_view_picture.h"
#include "model/options/global_option.h"

#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A COLORREF holds blue in its high byte, so this is red 0x64, green 0x64, blue 0x96.
constexpr COLORREF kPresetFrame = 0x966464;

// The pixels come column by column, not row by row: the pixel at (2, 5) of a picture 100 high is
// element 2 * 100 + 5 = 205. The vector must hold at least width * height elements, as nothing is
// checked here.
wxBitmap MakeBitmap(const std::vector<COLORREF>& pixels, int width, int height)
{
    wxImage image(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const COLORREF pixel = pixels[size_t(x) * size_t(height) + size_t(y)];
            image.SetRGB(x, y, GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
        }
    }
    return wxBitmap(image);
}

} // namespace

// m_core is built from m_services, not from the parameter, which has been moved from by then; this
// relies on m_services being declared before m_core. The project pointer is dereferenced here and
// so must not be null.
CDialogGlobalColor::CDialogGlobalColor(wxWindow* parent, CColorWindowServices services)
    : wxFrame(parent, wxID_ANY, "Color", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT)
    , m_services(std::move(services))
    , m_core(*m_services.pProject, m_services.pCurrentBox)
{
    m_minClientSize.Attach(this);
    m_pClient = new wxPanel(this);
    m_pClient->SetBackgroundColour(*wxWHITE);
    // OnPaint draws through wxAutoBufferedPaintDC, which needs this background style.
    m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pQuickPreview = new wxStaticBox(m_pClient, kIdQuickPreview, "Quick Preview", wxPoint(10, 6), wxSize(540, 172));
    m_pNote = new wxStaticText(m_pClient, kIdNote,
        "** There will be no changes in user custom images and free style layout(s).\n** Please do not cover "
        "preview window when starting color adjustment dialog.",
        wxPoint(20, 136));
    new wxStaticBox(m_pClient, wxID_ANY, "Quick List", wxPoint(10, 184), wxSize(540, 206));
    for (int n = 0; n < 6; ++n) {
        // Two rows of three: preset 4 is in column 1 of the second row, at x = 24 + 176 = 200 and
        // y = 318. OnPaint places each preset's picture from its button's position, so moving a
        // button moves its picture.
        auto* button = new CHoverButton(m_pClient, kIdFirstPreset + n, "O",
            wxPoint(24 + (n % 3) * 176, n < 3 ? 226 : 318), wxSize(24, 24));
        button->LoadStateBitmap(332);
        button->SetToggleMode(true);
        button->Bind(wxEVT_BUTTON, [this, n](wxCommandEvent&) { RunCommand(kIdFirstPreset + n); });
        m_apPreset[size_t(n)] = button;
    }
    m_pDetails = new wxStaticBox(m_pClient, kIdAdjustDetails, "Adjust Details", wxPoint(10, 396), wxSize(540, 124));
    const char* const labels[3] = { "Hue", "Saturation", "Intensity" };
    for (int i = 0; i < 3; ++i) {
        const int y = 420 + i * 32;
        new wxStaticText(m_pClient, wxID_ANY, labels[i], wxPoint(24, y + 4));
        m_apEdit[size_t(i)] = new wxTextCtrl(m_pClient, kIdHue + i, "0", wxPoint(110, y), wxSize(60, -1));
        // The index serves as value, array position and id offset at once, so the labels, EValue
        // and the ids from kIdHue and kIdHueSlider must keep the same order.
        const auto value = CGlobalColourCore::EValue(i);
        m_apSlider[size_t(i)] = new wxSlider(m_pClient, kIdHueSlider + i, 0, CGlobalColourCore::SliderMinimum(value),
            CGlobalColourCore::SliderMaximum(value), wxPoint(180, y), wxSize(360, -1));
        // Typing goes to the core, and only the slider is set from the result. The edit itself is
        // not rewritten, as that would disturb the text and caret while the user types.
        m_apEdit[size_t(i)]->Bind(wxEVT_TEXT, [this, value](wxCommandEvent&) {
            if (m_bBusy)
                return;
            m_core.SetEditText(value, m_apEdit[size_t(value)]->GetValue().utf8_string());
            m_bBusy = true;
            m_apSlider[size_t(value)]->SetValue(m_core.GetSlider(value));
            m_bBusy = false;
            ShowLatch();
            m_pClient->Refresh(false);
        });
        m_apSlider[size_t(i)]->Bind(wxEVT_SLIDER, [this, value](wxCommandEvent&) {
            if (m_bBusy)
                return;
            m_core.SetSlider(value, m_apSlider[size_t(value)]->GetValue());
            wxTextCtrl* edit = m_apEdit[size_t(value)];
            m_bBusy = true;
            // ChangeValue sends no text event, unlike SetValue, so the edit's handler does not run
            // for a number that came from the slider.
            edit->ChangeValue(wxString::FromUTF8(m_core.GetEditText(value)));
            m_bBusy = false;
            // With the number focused and selected, the user can type over it straight after
            // moving the slider.
            edit->SetFocus();
            edit->SelectAll();
            ShowLatch();
            m_pClient->Refresh(false);
        });
    }
    struct SCommand
    {
        int id;
        const char* label;
        int bitmap;
        const char* tooltip;
    };
    const SCommand commands[] = { { kIdPreview, "Preview", 365, "Preview the changes" },
        { kIdReset, "Reset", 326, "Reset and restore to the startup color" },
        { kIdApplyPage, "Apply Page", 363, "Apply the new color to active page" },
        { kIdApplySite, "Apply Site", 364, "Apply the new color to all pages" } };
    for (size_t i = 0; i < std::size(commands); ++i) {
        auto* button = new CHoverButton(
            m_pClient, commands[i].id, commands[i].label, wxPoint(20 + int(i) * 134, 530), wxSize(120, 28));
        button->LoadStateBitmap(commands[i].bitmap);
        button->SetToolTipText(commands[i].tooltip, true);
        const int id = commands[i].id;
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunCommand(id); });
        // FitWindowToControls measures the button row by this button.
        if (id == kIdReset) {
            m_pReset = button;
        }
    }
    m_pClient->Bind(wxEVT_PAINT, &CDialogGlobalColor::OnPaint, this);
    // Enter and Esc do nothing here.
    Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER
            && event.GetKeyCode() != WXK_ESCAPE) {
            // The other keys must be passed on, or the edits would receive no typing.
            event.Skip();
        }
    });
    SetClientSize(560, 570);
    ShowLatch();
    // A preview taken back before the project was read: the values read 0
    // and the Page View shows the page as it is.
    m_core.SetTakenBackHandler([this] { Changed(true, false); });
}

// The flag is shared with picture callbacks still waiting. They hold their own reference to it, so
// they can read it after the window is gone and leave without touching a member.
CDialogGlobalColor::~CDialogGlobalColor()
{
    *m_pAlive = false;
}

void CDialogGlobalColor::LoadFromCurrentPage()
{
    // The previews start white; WebKit's picture of the Page View follows.
    m_core.LoadFromCurrentPage({});
    ShowValues();
    m_pClient->Refresh(false);
    wxWebView* view = m_services.fnPageViewWebView ? m_services.fnPageViewWebView() : nullptr;
    // Each load takes a new number. If a second load starts while the first picture is on its way,
    // the first callback holds 1 while m_nLoad is 2, and its picture is dropped.
    const int load = ++m_nLoad;
    const std::shared_ptr<bool> alive = m_pAlive;
    m_bGrabbing = TakeWebViewPicture(view, [this, alive, load](const CWebViewPicture& picture) {
        // The flag is tested first because m_nLoad is a member and may be read only while the
        // window exists.
        if (!*alive || load != m_nLoad) {
            return;
        }
        m_bGrabbing = false;
        m_core.SetGrab(GrabFromPicture(picture.m_nWidth, picture.m_nHeight, picture.m_pixels, picture.m_dScale));
        m_pClient->Refresh(false);
    });
}

// Returns false, with nothing redrawn, when the core had nothing to take back. Otherwise the
// controls and the Page View follow the reverted values; the project is not marked modified.
bool CDialogGlobalColor::RevertUnapplied()
{
    if (!m_core.RevertUnapplied()) {
        return false;
    }
    ShowValues();
    if (m_services.fnRefreshPreview) {
        m_services.fnRefreshPreview();
    }
    return true;
}

// Measures the controls where they stand now, so it must run after they have their final places.
// With the constructor's positions the group spans x 10 to 549 and ends at y 519, and Reset spans
// y 530 to 557: the gap is 11 and the client size 559 x 568. The same margins thus appear right
// and below as left and between.
void CDialogGlobalColor::FitWindowToControls()
{
    const wxRect details = m_pDetails->GetRect();
    const wxRect reset = m_pReset->GetRect();
    const int gap = reset.GetTop() - details.GetBottom();
    const wxSize fitted(details.GetRight() + details.GetLeft(), reset.GetBottom() + gap);
    SetClientSize(fitted);
    m_minClientSize.Set(fitted);
}

void CDialogGlobalColor::ShowValues()
{
    // The flag covers the whole loop, so that no handler writes a half-updated set of values back
    // into the core.
    m_bBusy = true;
    for (int i = 0; i < 3; ++i) {
        const auto value = CGlobalColourCore::EValue(i);
        m_apEdit[size_t(i)]->ChangeValue(wxString::FromUTF8(m_core.GetEditText(value)));
        m_apSlider[size_t(i)]->SetValue(m_core.GetSlider(value));
    }
    m_bBusy = false;
    ShowLatch();
}

// A latched number outside 0 to 5 matches no button, and all six then show released.
void CDialogGlobalColor::ShowLatch()
{
    const int32_t latched = m_core.GetLatchedPreset();
    for (int n = 0; n < 6; ++n) {
        m_apPreset[size_t(n)]->SetPressed(n == latched);
    }
}

void CDialogGlobalColor::Changed(bool refreshPageView, bool modified)
{
    ShowValues();
    if (modified) {
        ::MarkProjectModified();
    }
    if (refreshPageView && m_services.fnRefreshPreview) {
        m_services.fnRefreshPreview();
    }
    m_pClient->Refresh(false);
}

void CDialogGlobalColor::RunCommand(int id)
{
    // Ids 4 to 9 are the presets, so id 7 applies preset 3. A preset only moves the values and
    // this window's pictures; the Page View waits for Preview or an apply.
    if (id >= kIdFirstPreset && id < kIdFirstPreset + 6) {
        m_core.ApplyPreset(id - kIdFirstPreset);
        Changed(false, false);
        return;
    }
    switch (id) {
    case kIdPreview:
        m_core.Preview();
        Changed(true, false);
        break;
    case kIdReset:
        // The core's reset runs before Changed is entered, so the values shown are the new ones,
        // and its result decides whether the project is marked.
        Changed(true, m_core.Reset());
        break;
    case kIdApplyPage:
        Changed(true, m_core.ApplyPage());
        break;
    case kIdApplySite:
        // When the core returns false, nothing is redrawn or marked. The prompter is dereferenced,
        // so the services must supply one.
        if (m_core.ApplySite(*m_services.pPrompter)) {
            Changed(true, true);
        }
        break;
    default:
        break;
    }
}

void CDialogGlobalColor::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_pClient);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The recoloured picture, centred between the group's top and the note.
    const int top = m_pQuickPreview->GetRect().GetTop() + 5;
    const int bottom = m_pNote->GetRect().GetTop();
    // With the constructor's positions, top is 6 + 5 = 11 and bottom is 136, so y = 11 + (136 - 11
    // - 102) / 2 = 22. The picture starts one pixel inside the frame.
    const int y = top + (bottom - top - 102) / 2;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(61, y, 402, 102);
    dc.DrawBitmap(MakeBitmap(m_core.MakePreview(), kColourGrabWidth, kColourGrabHeight), 62, y + 1);
    const int buttonHeight = m_apPreset[0]->GetSize().GetHeight();
    for (int n = 0; n < 6; ++n) {
        const wxRect button = m_apPreset[size_t(n)]->GetRect();
        const int x = button.GetRight() + 1 + 4;
        // The frame is taller than the button, so the offset is negative: for a button 24 high at
        // y 226 it is -29 and the frame starts at 197. The brush is still transparent from above,
        // so only the outline is drawn.
        const int frameY = button.GetTop() + (buttonHeight - 82) / 2;
        dc.SetPen(wxPen(ToWxColour(kPresetFrame)));
        dc.DrawRectangle(x, frameY, 122, 82);
        dc.DrawBitmap(
            MakeBitmap(m_core.GetPresetPicture(n), kColourPresetWidth, kColourPresetHeight), x + 1, frameY + 1);
    }
}
