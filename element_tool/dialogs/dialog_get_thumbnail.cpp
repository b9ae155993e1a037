#include "element_tool/dialogs/dialog_get_thumbnail.h"

#include "controls/dialog_buttons.h"
#include "controls/dialog_controls.h"
#include "controls/hover_button.h"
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

#include <cairo.h>
#include <dlfcn.h>
#include <gio/gio.h>

#include <cmath>

// WebKit's snapshot calls, found in the WebKit library that wx's web view
// has loaded (no WebKit headers are needed to build).
namespace {

constexpr int kSnapshotRegionVisible = 0;
constexpr int kSnapshotOptionsNone = 0;

using SnapshotFunction = void (*)(void* view, int region, int options, GCancellable* cancellable,
    GAsyncReadyCallback callback, gpointer data);
using SnapshotFinishFunction = cairo_surface_t* (*)(void* view, GAsyncResult* result, GError** error);

struct CSnapshotCalls
{
    SnapshotFunction start = nullptr;
    SnapshotFinishFunction finish = nullptr;
};

const CSnapshotCalls& SnapshotCalls()
{
    static const CSnapshotCalls calls {
        reinterpret_cast<SnapshotFunction>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_snapshot")),
        reinterpret_cast<SnapshotFinishFunction>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_snapshot_finish")),
    };
    return calls;
}

bool IsWebKitView(wxWebView* view)
{
    return view && view->GetNativeBackend() && SnapshotCalls().start && SnapshotCalls().finish;
}

// The surface's pixels as COLORREFs (opaque pages: the alpha is dropped).
CThumbnailSource ReadSurface(cairo_surface_t* surface)
{
    CThumbnailSource source;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (data && width > 0 && height > 0) {
        source.m_nWidth = width;
        source.m_nHeight = height;
        source.m_pixels.reserve(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x)
                source.m_pixels.push_back(RGB((row[x] >> 16) & 0xFF, (row[x] >> 8) & 0xFF, row[x] & 0xFF));
        }
    }
    cairo_surface_destroy(image);
    return source;
}

int32_t MarginPixels(wxTextCtrl* edit, double scale)
{
    int32_t margin = 0;
    GetControlInt(margin, edit);
    return int32_t(std::lround(margin * scale));
}

} // namespace

// One snapshot in flight. The dialog lets go of it when it closes first;
// the callback always runs and frees it.
struct CSnapshotRequest
{
    CDialogGetThumbnail* dialog = nullptr;
    GCancellable* cancellable = nullptr;
    int viewWidth = 1;
};

namespace {

void OnSnapshotReady(GObject* object, GAsyncResult* result, gpointer data)
{
    auto* request = static_cast<CSnapshotRequest*>(data);
    GError* error = nullptr;
    cairo_surface_t* surface = SnapshotCalls().finish(object, result, &error);
    if (request->dialog) {
        if (surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
            const CThumbnailSource snapshot = ReadSurface(surface);
            request->dialog->OnSnapshot(snapshot, double(snapshot.m_nWidth) / std::max(1, request->viewWidth));
        } else {
            request->dialog->OnSnapshotFailed();
        }
    }
    if (surface)
        cairo_surface_destroy(surface);
    if (error)
        g_error_free(error);
    g_object_unref(request->cancellable);
    delete request;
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
    m_pPicture = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kThumbnailSide, kThumbnailSide));
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintThumbnail(); });
    pictureGroup->Add(m_pPicture, 0, wxALL, FromDIP(14));
    m_pGetThumbnail = new CHoverButton(this, kGetThumbnail, "Get Thumbnail", wxDefaultPosition, wxSize(120, 30));
    m_pGetThumbnail->LoadStateBitmap(319);
    m_pGetThumbnail->SetToolTipText("OK", true);
    m_pGetThumbnail->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetThumbnail(); });
    m_pGetThumbnail->Enable(IsWebKitView(m_pView));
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
    for (int side = 0; side < 4; ++side) {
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
    if (m_pRequest) {
        m_pRequest->dialog = nullptr;
        g_cancellable_cancel(m_pRequest->cancellable);
    }
}

void CDialogGetThumbnail::OnGetThumbnail()
{
    if (m_pRequest || !IsWebKitView(m_pView))
        return;
    m_pRequest = new CSnapshotRequest { this, g_cancellable_new(), std::max(1, m_pView->GetClientSize().x) };
    m_pGetThumbnail->Disable();
    SnapshotCalls().start(m_pView->GetNativeBackend(), kSnapshotRegionVisible, kSnapshotOptionsNone,
        m_pRequest->cancellable, OnSnapshotReady, m_pRequest);
}

void CDialogGetThumbnail::OnSnapshot(const CThumbnailSource& snapshot, double scale)
{
    m_pRequest = nullptr;
    // The margins are the view's logical pixels; the snapshot may have more.
    const CThumbnailMargins margins { MarginPixels(m_apMargins[0], scale), MarginPixels(m_apMargins[1], scale),
        MarginPixels(m_apMargins[2], scale), MarginPixels(m_apMargins[3], scale) };
    m_thumbnail = MakeThumbnail(snapshot, margins);
    if (m_pGlare->GetValue())
        ApplyGlare(m_thumbnail);
    m_pGetThumbnail->Enable();
    m_pPicture->Refresh();
}

void CDialogGetThumbnail::OnSnapshotFailed()
{
    m_pRequest = nullptr;
    m_pGetThumbnail->Enable();
}

void CDialogGetThumbnail::PaintThumbnail()
{
    wxImage image(kThumbnailSide, kThumbnailSide);
    unsigned char* rgb = image.GetData();
    for (uint32_t pixel : m_thumbnail) {
        *rgb++ = GetRValue(pixel);
        *rgb++ = GetGValue(pixel);
        *rgb++ = GetBValue(pixel);
    }
    wxPaintDC dc(m_pPicture);
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

void CDialogGetThumbnail::OnOk()
{
    const std::optional<std::string> file = WriteThumbnailFile(m_thumbnail);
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
