// Draws the program's button and panel bitmaps into resources/: each button
// bitmap holds three frames side by side (normal, pressed, hover), at single
// and at double scale ("<id>.png", "<id>@2x.png"). Run it under a display
// (xvfb-run) after changing a design:
//   build/shell/draw_button_bitmaps resources
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/wx.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct SButtonBitmap
{
    int id;
    const char* label;
    int width; // one frame, at single scale
    int height;
};

const SButtonBitmap kButtons[] = {
    { 166, "Menu", 76, 44 },
    { 172, "Save", 76, 40 },
    { 168, "Theme", 118, 36 },
    { 330, "Color", 118, 36 },
    { 171, "Layout", 118, 36 },
    { 169, "Element", 118, 36 },
    { 170, "Generate Website", 168, 40 },
    { 224, "OK", 76, 28 },
    { 241, "Cancel", 76, 28 },
    { 273, "Refresh", 64, 24 },
    { 274, "Source", 64, 24 },
    { 297, "Option", 64, 24 },
};

struct SFrameLook
{
    wxColour top;
    wxColour bottom;
    wxColour border;
    wxColour text;
};

const SFrameLook kLooks[3] = {
    { wxColour(250, 251, 253), wxColour(221, 228, 238), wxColour(150, 163, 184),
        wxColour(40, 48, 64) }, // normal
    { wxColour(58, 104, 178), wxColour(86, 134, 204), wxColour(38, 72, 132),
        wxColour(255, 255, 255) }, // pressed
    { wxColour(255, 255, 255), wxColour(206, 224, 250), wxColour(86, 134, 204),
        wxColour(24, 56, 120) }, // hover
};

wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    memset(image.GetAlpha(), 0, static_cast<size_t>(width) * height);
    return image;
}

void DrawFrame(
    wxGraphicsContext& gc, const SButtonBitmap& button, const SFrameLook& look, double x, double scale)
{
    const double w = button.width * scale;
    const double h = button.height * scale;
    const double inset = 1.5 * scale;
    const double radius = 5 * scale;
    gc.SetBrush(gc.CreateLinearGradientBrush(0, inset, 0, h - inset, look.top, look.bottom));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(look.border, scale)));
    gc.DrawRoundedRectangle(x + inset, inset, w - 2 * inset, h - 2 * inset, radius);
    wxFont font(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
    gc.SetFont(font, look.text);
    double tw = 0, th = 0;
    gc.GetTextExtent(button.label, &tw, &th);
    gc.DrawText(button.label, x + (w - tw) / 2, (h - th) / 2);
}

bool DrawButton(const SButtonBitmap& button, int scale, const wxString& folder)
{
    wxImage image = TransparentImage(3 * button.width * scale, button.height * scale);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        for (int frame = 0; frame < 3; ++frame)
            DrawFrame(*gc, button, kLooks[frame], frame * button.width * scale, scale);
    }
    const wxString name = wxString::Format("%s/%d%s.png", folder, button.id, scale == 2 ? "@2x" : "");
    return image.SaveFile(name, wxBITMAP_TYPE_PNG);
}

// The status toast's background (314): a soft panel the message is centred on.
bool DrawToastBackground(int scale, const wxString& folder)
{
    const int w = 300 * scale, h = 70 * scale;
    wxImage image = TransparentImage(w, h);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetBrush(
            gc->CreateLinearGradientBrush(0, 0, 0, h, wxColour(255, 253, 240), wxColour(246, 236, 196)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(196, 172, 96), scale)));
        gc->DrawRoundedRectangle(scale, scale, w - 2 * scale, h - 2 * scale, 8 * scale);
    }
    return image.SaveFile(
        wxString::Format("%s/314%s.png", folder, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    wxInitAllImageHandlers();
    const wxString folder = wxString::FromUTF8(argv[1]);
    bool ok = true;
    for (const SButtonBitmap& button : kButtons)
        for (int scale : { 1, 2 })
            ok = DrawButton(button, scale, folder) && ok;
    for (int scale : { 1, 2 })
        ok = DrawToastBackground(scale, folder) && ok;
    wxEntryCleanup();
    return ok ? 0 : 1;
}
