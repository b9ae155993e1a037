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
    { 180, "Generate", 96, 32 },
    { 181, "Cancel", 96, 32 },
    { 369, "Apply", 96, 32 },
    { 292, "...", 30, 24 },
    { 193, "?", 24, 24 },
    { 225, "Open Folder", 104, 32 },
    { 226, "Preview", 92, 32 },
    { 302, "Browsers", 92, 32 },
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

// The Generate dialog's tab strip (303): four bands stacked, band k with
// tab k selected. The tabs span the columns the dialog's clicks test.
bool DrawGenerateTabs(int scale, const wxString& folder)
{
    struct STab
    {
        const char* label;
        int left;
        int right;
    };
    const STab tabs[] = { { "Output", 0, 88 }, { "HTML and CSS", 88, 236 }, { "Images", 236, 299 },
        { "Files", 299, 361 } };
    const int bandHeight = 44;
    const int w = 361 * scale, h = 4 * bandHeight * scale;
    wxImage image = TransparentImage(w, h);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        for (int band = 0; band < 4; ++band) {
            const double top = band * bandHeight * scale;
            const double base = top + (bandHeight - 1) * scale;
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(150, 163, 184), scale)));
            gc->StrokeLine(0, base, w, base);
            for (int tab = 0; tab < 4; ++tab) {
                const bool selected = tab == band;
                const double x = (tabs[tab].left + 1) * scale;
                const double tw = (tabs[tab].right - tabs[tab].left - 2) * scale;
                const double ty = top + (selected ? 6 : 12) * scale;
                const SFrameLook& look = kLooks[selected ? 1 : 0];
                gc->SetBrush(gc->CreateLinearGradientBrush(0, ty, 0, base, look.top, look.bottom));
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, scale)));
                wxGraphicsPath path = gc->CreatePath();
                const double r = 5 * scale;
                path.MoveToPoint(x, base);
                path.AddLineToPoint(x, ty + r);
                path.AddArcToPoint(x, ty, x + r, ty, r);
                path.AddLineToPoint(x + tw - r, ty);
                path.AddArcToPoint(x + tw, ty, x + tw, ty + r, r);
                path.AddLineToPoint(x + tw, base);
                gc->DrawPath(path);
                wxFont font(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
                gc->SetFont(font, look.text);
                double lw = 0, lh = 0;
                gc->GetTextExtent(tabs[tab].label, &lw, &lh);
                gc->DrawText(tabs[tab].label, x + (tw - lw) / 2, ty + (base - ty - lh) / 2);
            }
        }
    }
    return image.SaveFile(wxString::Format("%s/303%s.png", folder, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
}

// The Generate dialog's banner (163) above the tab strip.
bool DrawGenerateBanner(int scale, const wxString& folder)
{
    const int w = 600 * scale, h = 132 * scale;
    wxImage image = TransparentImage(w, h);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, w, h, wxColour(38, 72, 132), wxColour(86, 134, 204)));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(0, 0, w, h);
        // A page of nested boxes, the program's emblem.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255, 200), 1.5 * scale)));
        gc->SetBrush(wxBrush(wxColour(255, 255, 255, 40)));
        const double x = 24 * scale, y = 22 * scale, bw = 70 * scale, bh = 88 * scale;
        gc->DrawRectangle(x, y, bw, bh);
        gc->DrawRectangle(x + 6 * scale, y + 6 * scale, bw - 12 * scale, 14 * scale);
        gc->DrawRectangle(x + 6 * scale, y + 26 * scale, 18 * scale, bh - 32 * scale);
        gc->DrawRectangle(x + 30 * scale, y + 26 * scale, bw - 36 * scale, bh - 32 * scale);
        wxFont title(wxFontInfo(18 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
        gc->SetFont(title, *wxWHITE);
        gc->DrawText("Generate the Website", 116 * scale, 34 * scale);
        wxFont text(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans"));
        gc->SetFont(text, wxColour(226, 234, 248));
        gc->DrawText("Pages, style sheet, pictures and your own files, written into one folder.", 117 * scale,
            72 * scale);
    }
    return image.SaveFile(wxString::Format("%s/163%s.png", folder, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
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
    for (int scale : { 1, 2 }) {
        ok = DrawToastBackground(scale, folder) && ok;
        ok = DrawGenerateTabs(scale, folder) && ok;
        ok = DrawGenerateBanner(scale, folder) && ok;
    }
    wxEntryCleanup();
    return ok ? 0 : 1;
}
