/*
 * Turns a picture of a web view into a thumbnail and writes it to a file on OK. Get Thumbnail asks
 * for the picture, and the answer arrives in a callback that leads to OnSnapshot or
 * OnSnapshotFailed. m_thumbnail is the shared state: OnSnapshot replaces it, PaintThumbnail draws
 * it and OnOk writes it. It starts as a grey picture, so painting and OK have something to work on
 * before the first capture.
 */
#include "element_tool/dialogs/dialog_get_thumbnail.h"

#include "controls/dialog_buttons.h"
#include "controls/dialog_controls.h"
#include "controls/hover_button.h"
#include "controls/web_view_picture.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <wx/webview.h>

#include <cmath>

namespace {

// Converts a margin from the view's logical pixels to snapshot pixels, rounding to the nearest: 10
// at a scale of 1.5 gives 15, and 5 at 1.25 gives 6.
int32_t MarginPixels(wxTextCtrl* edit, double scale)
{
    int32_t margin = 0;
    GetControlInt(margin, edit);
    return int32_t(std::lround(margin * scale));
}

} // namespace

CDialogGetThumbnail::CDialogGetThumbnail(wxWindow* parent, wxWebView* view, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Thumbnail Generator")
    , m_pView(view)
    , m_prompter(prompter)
    , m_thumbnail(MakeGreyThumbnail())
{
    SetBackgroundColour(*wxWHITE);
    const int gap = FromDIP(6);

    CXPGroupBoxSizer* pictureGroup = MakeDialogGroupBox(this, wxID_ANY, "Thumbnail", wxVERTICAL);
    // Sized without FromDIP because the thumbnail is drawn pixel for pixel.
    m_pPicture = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kThumbnailSide, kThumbnailSide));
    // Tells wx not to erase the background, which avoids flicker; the paint handler covers the
    // whole panel itself.
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintThumbnail(); });
    pictureGroup->Add(m_pPicture, 0, wxALL, FromDIP(14));
    m_pGetThumbnail = new CHoverButton(this, kGetThumbnail, "Get Thumbnail", wxDefaultPosition, wxSize(120, 30));
    m_pGetThumbnail->LoadStateBitmap(319);
    m_pGetThumbnail->SetToolTipText("OK", true);
    m_pGetThumbnail->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetThumbnail(); });
    // Stays off when no picture can be taken of this view.
    m_pGetThumbnail->Enable(CanTakeWebViewPicture(m_pView));
    pictureGroup->Add(m_pGetThumbnail, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT | wxBOTTOM, gap);

    CXPGroupBoxSizer* instruction = MakeDialogGroupBox(this, wxID_ANY, "Instruction", wxVERTICAL);
    auto* text = new wxStaticText(
        this, wxID_ANY, "Adjust size of the Preview, set options and press \"Get Thumbnail\".");
    text->Wrap(FromDIP(220));
    instruction->Add(text, 0, wxALL, gap);

    CXPGroupBoxSizer* option = MakeDialogGroupBox(this, wxID_ANY, "Option", wxVERTICAL);
    option->Add(new wxStaticText(this, wxID_ANY, "Margin in Preview ( Pixel )"), 0, wxALL, gap);
    auto* margins = new wxFlexGridSizer(4, FromDIP(wxSize(6, 4)));
    const struct
    {
        int id;
        const char* label;
    } sides[] = { { kLeft, "Left" }, { kTop, "Top" }, { kRight, "Right" }, { kBottom, "Bottom" } };
    // The order in sides fixes the meaning of m_apMargins: 0 left, 1 top, 2 right, 3 bottom.
    // OnSnapshot reads them by these numbers.
    for (int side = 0; side < 4; ++side) {
        // The validator admits digits only, so a minus sign cannot be typed.
        m_apMargins[side] = new wxTextCtrl(this, sides[side].id, "0", wxDefaultPosition, FromDIP(wxSize(50, -1)),
            wxTE_RIGHT, wxTextValidator(wxFILTER_DIGITS));
        margins->Add(new wxStaticText(this, wxID_ANY, sides[side].label), 0, wxALIGN_CENTRE_VERTICAL);
        margins->Add(m_apMargins[side], 0, wxALIGN_CENTRE_VERTICAL);
    }
    option->Add(margins, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    m_pGlare = new wxCheckBox(this, kGlare, "Glare Effect");
    option->Add(m_pGlare, 0, wxALL, gap);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(instruction, 0, wxEXPAND);
    right->Add(option, 0, wxEXPAND | wxTOP, gap);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(pictureGroup, 0, wxEXPAND);
    body->Add(right, 1, wxEXPAND | wxLEFT, gap);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateOkCancelButtons(this, [this] { OnOk(); }), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM,
        FromDIP(10));
    SetSizerAndFit(top);
    CentreOnParent();
}

CDialogGetThumbnail::~CDialogGetThumbnail()
{
    // A snapshot still on its way finds the dialog gone.
    *m_pAlive = false;
}

void CDialogGetThumbnail::OnGetThumbnail()
{
    if (m_bCapturing)
        return;
    // The callback holds its own share of the flag, which therefore outlives the dialog. It must
    // test this copy before using this, since m_pAlive itself goes with the dialog.
    const std::shared_ptr<bool> alive = m_pAlive;
    m_bCapturing = TakeWebViewPicture(m_pView, [this, alive](const CWebViewPicture& picture) {
        if (!*alive)
            return;
        // No pixels means that the capture failed.
        if (picture.m_pixels.empty()) {
            OnSnapshotFailed();
            return;
        }
        OnSnapshot(CThumbnailSource { picture.m_nWidth, picture.m_nHeight, picture.m_pixels }, picture.m_dScale);
    });
    // Disabled only when a capture was really started; otherwise no callback would come to enable
    // the button again.
    if (m_bCapturing)
        m_pGetThumbnail->Disable();
}

// Margins and glare are read when the picture arrives, so changes made after the button press
// still count.
void CDialogGetThumbnail::OnSnapshot(const CThumbnailSource& snapshot, double scale)
{
    m_bCapturing = false;
    // The margins are the view's logical pixels; the snapshot may have more.
    const CThumbnailMargins margins { MarginPixels(m_apMargins[0], scale), MarginPixels(m_apMargins[1], scale),
        MarginPixels(m_apMargins[2], scale), MarginPixels(m_apMargins[3], scale) };
    m_thumbnail = MakeThumbnail(snapshot, margins);
    // The glare goes into the pixels themselves, so the written file shows it as well.
    if (m_pGlare->GetValue())
        ApplyGlare(m_thumbnail);
    m_pGetThumbnail->Enable();
    m_pPicture->Refresh();
}

// Allows another try and leaves the previous thumbnail in place.
void CDialogGetThumbnail::OnSnapshotFailed()
{
    m_bCapturing = false;
    m_pGetThumbnail->Enable();
}

void CDialogGetThumbnail::PaintThumbnail()
{
    // Unpacks each 32-bit pixel into the three bytes, red, green and blue, that wxImage stores.
    // The buffer holds kThumbnailSide squared pixels, so m_thumbnail must have no more than that.
    wxImage image(kThumbnailSide, kThumbnailSide);
    unsigned char* rgb = image.GetData();
    for (uint32_t pixel : m_thumbnail) {
        *rgb++ = GetRValue(pixel);
        *rgb++ = GetGValue(pixel);
        *rgb++ = GetBValue(pixel);
    }
    // A paint handler has to create a wxPaintDC, or on Windows the area stays invalid and is
    // painted again and again.
    wxPaintDC dc(m_pPicture);
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

void CDialogGetThumbnail::OnOk()
{
    const std::optional<std::string> file = WriteThumbnailFile(m_thumbnail);
    // On a failed write the dialog stays open with its thumbnail, so OK can be pressed again.
    // m_strThumbnailFile is set only after a successful write.
    if (!file) {
        m_prompter.Tell("Cannot write the thumbnail file.", PromptIcon::Error);
        return;
    }
    m_strThumbnailFile = *file;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
