// Draws the program's button and panel bitmaps into resources/: each button
// bitmap holds three frames side by side (normal, pressed, hover), at single
// and at double scale ("<id>.png", "<id>@2x.png"); the HTML editor's two
// toolbar pictures hold a row of normal looks above a row of pressed and
// alternate looks, copied by the pixel; the theme browser's logo and cell
// frames; the colour picker's palette at single scale. Run it under a display
// (xvfb-run) after changing a design:
//   build/controls/draw_button_bitmaps resources
#include "model/files/file_size_limit.h"
#include "themes/core/colour_picker_core.h"

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// One button to draw. The id becomes the file name, the label is UTF-8 and may hold line breaks,
// and the sizes are those of a single frame, so the finished picture is three times as wide as
// width says.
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
    // The source viewer's row, at the size the viewer places them.
    { 289, "Copy All", 67, 21 },
    { 288, "Option", 67, 21 },
    { 287, "Exit", 67, 21 },
    { 180, "Generate", 96, 32 },
    { 181, "Cancel", 96, 32 },
    { 369, "Apply", 96, 32 },
    { 292, "...", 30, 24 },
    { 193, "?", 24, 24 },
    { 225, "Open Folder", 104, 32 },
    { 226, "Preview", 92, 32 },
    { 302, "Browsers", 92, 32 },
    // The thumbnail generator's capture button.
    { 319, "Get Thumbnail", 120, 30 },
    // "Input theme information": more, less, and the thumbnail from the
    // preview.
    { 266, "More \u25BC", 64, 22 },
    { 267, "Less \u25B2", 64, 22 },
    { 318, "Get a thumbnail from the Preview", 220, 30 },
    // The Color window's presets and commands.
    { 332, "O", 24, 24 },
    { 365, "Preview", 120, 28 },
    { 326, "Reset", 120, 28 },
    { 363, "Apply Page", 120, 28 },
    { 364, "Apply Site", 120, 28 },
    // The Element Tool's two buttons and its pages' buttons.
    { 367, "Site & Page", 138, 38 },
    { 366, "Next", 138, 38 },
    { 305, "Adjust", 64, 26 },
    { 315, "Adjust", 64, 26 },
    { 220, "?", 24, 24 },
    { 340, "Up", 56, 24 },
    { 339, "Down", 56, 24 },
    { 341, "Edit", 56, 24 },
    { 342, "Remove", 70, 24 },
    { 343, "Add", 56, 24 },
};

// The Layout Tool's buttons, at the sizes the tool places them; a line
// break splits a caption into lines.
const SButtonBitmap kLayoutToolButtons[] = {
    { 196, "Clear All", 64, 30 },
    { 198, "Restore", 64, 30 },
    { 265, "...", 24, 30 },
    { 282, "Repeat", 64, 30 },
    { 200, "Name", 64, 30 },
    { 201, "Size", 64, 30 },
    { 204, "Depth", 64, 30 },
    { 203, "Option", 64, 30 },
    { 205, "?", 30, 30 },
    { 259, "Tool", 50, 30 },
    { 250, "\u2190\nTop", 50, 40 },
    { 255, "\u2190\nBottom", 50, 40 },
    { 256, "\u2190\nLeft", 50, 40 },
    { 254, "\u2190\nRight", 50, 40 },
    { 253, "\u2192\nCopy", 50, 40 },
    { 252, "\u2715\nDelete", 50, 40 },
    { 242, "\u2715", 31, 31 },
    { 244, "\u25B2", 31, 31 },
    { 248, "\u25BC", 31, 31 },
    { 247, "\u25C0", 31, 31 },
    { 245, "\u25B6", 31, 31 },
    { 243, "\u2192\u2190", 31, 31 },
    { 246, "\u2190\u2192", 31, 31 },
    { 284, "ADD", 31, 31 },
    { 283, "RE-\nMOVE", 31, 31 },
    { 321, "\u21BB", 31, 31 },
    { 328, "\u2190 Work\nSPACE", 50, 50 },
    { 327, "Work \u2192\nSpace", 50, 50 },
    { 262, "Import", 69, 21 },
    { 261, "Export", 69, 21 },
    { 370, "Reset", 76, 28 },
    { 371, "All", 50, 24 },
    { 372, "None", 50, 24 },
};

// The option window's page buttons (latched: the shown page's stays
// pressed) and the buttons on its pages.
const SButtonBitmap kOptionWindowButtons[] = {
    { 239, "Common", 88, 44 },
    { 238, "Preview", 88, 44 },
    { 237, "Auto Save\n& Updates", 88, 44 },
    { 240, "Source", 88, 44 },
    { 286, "Generated\nCodes", 88, 44 },
    { 344, "Check Now...", 100, 26 },
    { 374, "Reset position and size of the preview window", 300, 28 },
};

// Colours of one state of a button: the two ends of its vertical gradient, its outline and its
// caption.
struct SFrameLook
{
    wxColour top;
    wxColour bottom;
    wxColour border;
    wxColour text;
};

// The index is the frame's place in the button strip, so the order normal, pressed, hover must
// stay. Other pictures borrow entries by index too: the selected Generate tab and the dragged
// width grip take 1, their resting forms take 0.
const SFrameLook kLooks[3] = {
    { wxColour(250, 251, 253), wxColour(221, 228, 238), wxColour(150, 163, 184),
        wxColour(40, 48, 64) }, // normal
    { wxColour(58, 104, 178), wxColour(86, 134, 204), wxColour(38, 72, 132),
        wxColour(255, 255, 255) }, // pressed
    { wxColour(255, 255, 255), wxColour(206, 224, 250), wxColour(86, 134, 204),
        wxColour(24, 56, 120) }, // hover
};

// A picture that starts fully clear, so that the corners outside a rounded shape stay see-through
// in the PNG.
wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    // InitAlpha leaves the image opaque, so the alpha bytes are cleared by hand. The cast makes
    // the product a size_t, the type memset counts in.
    memset(image.GetAlpha(), 0, static_cast<size_t>(width) * height);
    return image;
}

// The caption's lines centred in the frame; a line too wide for the frame
// is drawn in a smaller type, then squeezed sideways, never cut off.
void DrawCaption(wxGraphicsContext& gc, const wxString& caption, const wxColour& colour, double x, double w,
    double h, double scale)
{
    // The 0 turns off wxSplit's escape character, so a backslash in a caption would be drawn like
    // any other character.
    const wxArrayString lines = wxSplit(caption, '\n', 0);
    // Keeps 3 single-scale pixels free on each side: a 64-pixel button leaves 58 for its text.
    const double room = w - 6 * scale;
    // Captions of several lines and frames narrower than 40 pixels start at 8 points, the others
    // at 9. The width is compared at the drawing scale, so both versions of a button start from
    // the same size.
    double points = lines.size() > 1 || w < 40 * scale ? 8 : 9;
    // Measures the widest line at the given size. It also leaves that font selected in the
    // context, and the measuring and drawing further down rely on this side effect.
    auto widest = [&](double size) {
        gc.SetFont(wxFont(wxFontInfo(size * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold()),
            colour);
        double most = 0;
        for (const wxString& line : lines) {
            double tw = 0, th = 0;
            gc.GetTextExtent(line, &tw, &th);
            most = std::max(most, tw);
        }
        return most;
    };
    // Goes down in half points to 6 at the lowest, so a caption starting at 9 takes at most six
    // steps. If it is still too wide at 6, the squeeze takes over.
    while (points > 6 && widest(points) > room)
        points -= 0.5;
    // At most 1, so text is never stretched: with 58 pixels of room a line of 72.5 gets 0.8. The
    // inner max prevents a division by zero for a caption without width. This call also selects
    // the final font, which must happen before the lines are measured.
    const double squeeze = std::min(1.0, room / std::max(1.0, widest(points)));
    double lineHeight = 0, unused = 0;
    // Measured on a sample with a tall letter and a descender, so the line spacing does not depend
    // on which letters a caption contains.
    gc.GetTextExtent("Ag", &unused, &lineHeight);
    double y = (h - lineHeight * lines.size()) / 2;
    for (const wxString& line : lines) {
        double tw = 0, th = 0;
        gc.GetTextExtent(line, &tw, &th);
        // Each line gets its own state, since the translation and the squeeze would otherwise add
        // up from line to line.
        gc.PushState();
        // The offset is set before the scale, so it stays in picture pixels; only the text, drawn
        // at the origin, is squeezed. Centring therefore uses the squeezed width tw * squeeze.
        gc.Translate(x + (w - tw * squeeze) / 2, y);
        gc.Scale(squeeze, 1);
        gc.DrawText(line, 0, 0);
        gc.PopState();
        y += lineHeight;
    }
}

// Draws one state of a button with its left edge at x. The vertical position is always 0, so
// frames can only stand side by side.
void DrawFrame(
    wxGraphicsContext& gc, const SButtonBitmap& button, const SFrameLook& look, double x, double scale)
{
    const double w = button.width * scale;
    const double h = button.height * scale;
    // The outline is one scaled pixel wide and centred on the inset rectangle. At 1.5 it covers
    // the span from 1 to 2 and leaves a clear pixel at the edge, so neighbouring frames in a strip
    // do not touch.
    const double inset = 1.5 * scale;
    // A fifth of the shorter side, capped at 5: a 24 x 24 button gets 4.8, a 76 x 44 one gets 5.
    // The scale is applied after the cap, so both versions have the same shape.
    const double radius = std::min(5.0, std::min(button.width, button.height) / 5.0) * scale;
    gc.SetBrush(gc.CreateLinearGradientBrush(0, inset, 0, h - inset, look.top, look.bottom));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(look.border, scale)));
    gc.DrawRoundedRectangle(x + inset, inset, w - 2 * inset, h - 2 * inset, radius);
    DrawCaption(gc, wxString::FromUTF8(button.label), look.text, x, w, h, scale);
}

// Draws the three states into one strip and saves it; false means the file could not be written.
bool DrawButton(const SButtonBitmap& button, int scale, const wxString& folder)
{
    // Frame n starts at n * width * scale: for a 76-pixel button at double scale the frames begin
    // at 0, 152 and 304.
    wxImage image = TransparentImage(3 * button.width * scale, button.height * scale);
    {
        // The context draws on a copy of its own and hands the pixels back to the image when it is
        // destroyed. The inner block ends its life before SaveFile; without it the saved picture
        // would still be empty. The other functions here keep the same order, some with a block
        // and some with reset().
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
        // One pixel of margin on each side keeps the outline, which is centred on this rectangle,
        // wholly inside the picture.
        gc->DrawRoundedRectangle(scale, scale, w - 2 * scale, h - 2 * scale, 8 * scale);
    }
    return image.SaveFile(
        wxString::Format("%s/314%s.png", folder, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
}

// The Generate dialog's tab strip (303): four bands stacked, band k with
// tab k selected. The tabs span the columns the dialog's clicks test.
bool DrawGenerateTabs(int scale, const wxString& folder)
{
    // A tab's columns in single-scale pixels, with right being the first column after it.
    struct STab
    {
        const char* label;
        int left;
        int right;
    };
    // The columns join without gaps, and the last right edge, 361, is also the picture's width.
    // When a tab changes size, the tabs after it, the picture width and the dialog's click test
    // must all follow.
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
            // The base line lies one pixel above the band's end: at single scale band 1 runs from
            // 44 to 88 and its base is at 87.
            const double base = top + (bandHeight - 1) * scale;
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(150, 163, 184), scale)));
            // Drawn before the tabs so that they are laid over it; it remains visible beside them
            // across the full width.
            gc->StrokeLine(0, base, w, base);
            for (int tab = 0; tab < 4; ++tab) {
                // Band and tab share one numbering, so the selected tabs run down the picture's
                // diagonal.
                const bool selected = tab == band;
                // One pixel is taken off each side, which leaves a gap of two between neighbours:
                // the first tab covers 1 to 87 and the second starts at 89.
                const double x = (tabs[tab].left + 1) * scale;
                const double tw = (tabs[tab].right - tabs[tab].left - 2) * scale;
                // The selected tab begins 6 pixels higher than the others. With the base at 43 in
                // the first band, it is 37 pixels high and the others are 31.
                const double ty = top + (selected ? 6 : 12) * scale;
                const SFrameLook& look = kLooks[selected ? 1 : 0];
                gc->SetBrush(gc->CreateLinearGradientBrush(0, ty, 0, base, look.top, look.bottom));
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, scale)));
                // Left side, rounded top and right side. The path is not closed, so the fill
                // reaches the base but no outline is drawn along the bottom.
                wxGraphicsPath path = gc->CreatePath();
                const double r = 5 * scale;
                path.MoveToPoint(x, base);
                path.AddLineToPoint(x, ty + r);
                // The first point is the square corner and the second is where the next side
                // begins; the arc of radius r touches both sides, so it joins the straight lines
                // without a kink.
                path.AddArcToPoint(x, ty, x + r, ty, r);
                path.AddLineToPoint(x + tw - r, ty);
                path.AddArcToPoint(x + tw, ty, x + tw, ty + r, r);
                path.AddLineToPoint(x + tw, base);
                gc->DrawPath(path);
                wxFont font(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
                gc->SetFont(font, look.text);
                double lw = 0, lh = 0;
                gc->GetTextExtent(tabs[tab].label, &lw, &lh);
                // Centred between the tab's own top and the base, so the caption of the selected
                // tab sits higher along with its tab.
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
        // The end point is the opposite corner, so the colour runs diagonally over the banner.
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, w, h, wxColour(38, 72, 132), wxColour(86, 134, 204)));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(0, 0, w, h);
        // A page of nested boxes, the program's emblem.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255, 200), 1.5 * scale)));
        gc->SetBrush(wxBrush(wxColour(255, 255, 255, 40)));
        // The page is 70 x 88. The inner boxes end 6 pixels from its edges: the right one reaches
        // 30 + 34 = 64 of 70, and the two lower ones reach 26 + 56 = 82 of 88. The subtracted
        // amounts in their sizes keep that margin if the page is resized.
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

// The About box's picture (192): the program's emblem on the left and its
// name in the gap between the product lines and the computer lines, which
// the box draws over it from x 165.
bool DrawAboutPicture(int scale, const wxString& folder)
{
    const int w = 526 * scale, h = 408 * scale;
    wxImage image = TransparentImage(w, h);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, h, wxColour(226, 244, 204), wxColour(200, 232, 168)));
        gc->SetPen(*wxTRANSPARENT_PEN);
        // Fills the whole picture, so although the image starts clear, the finished picture has an
        // opaque background.
        gc->DrawRectangle(0, 0, w, h);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, h, wxColour(46, 110, 60), wxColour(86, 150, 84)));
        gc->DrawRectangle(0, 0, 140 * scale, h);
        // A page of nested boxes, the program's emblem.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255, 220), 2 * scale)));
        gc->SetBrush(wxBrush(wxColour(255, 255, 255, 40)));
        // The same layout as the banner's emblem with a margin of 7: the right box ends at 34 + 39
        // = 73 of 80, and the lower ones at 30 + 67 = 97 of 104.
        const double x = 30 * scale, y = 30 * scale, bw = 80 * scale, bh = 104 * scale;
        gc->DrawRectangle(x, y, bw, bh);
        gc->DrawRectangle(x + 7 * scale, y + 7 * scale, bw - 14 * scale, 16 * scale);
        gc->DrawRectangle(x + 7 * scale, y + 30 * scale, 20 * scale, bh - 37 * scale);
        gc->DrawRectangle(x + 34 * scale, y + 30 * scale, bw - 41 * scale, bh - 37 * scale);
        wxFont title(wxFontInfo(22 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
        gc->SetFont(title, wxColour(46, 110, 60));
        // Starts right of the 140-pixel green band, at the x where the box's own lines begin. The
        // text here and the rule at y 180 have to stay inside the gap those lines leave.
        gc->DrawText("Tessellon", 165 * scale, 100 * scale);
        wxFont text(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans"));
        gc->SetFont(text, wxColour(70, 100, 70));
        gc->DrawText("Web site layouts, box by box.", 166 * scale, 142 * scale);
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(120, 170, 110), scale)));
        gc->StrokeLine(165 * scale, 180 * scale, w - 30 * scale, 180 * scale);
    }
    return image.SaveFile(wxString::Format("%s/192%s.png", folder, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
}

// --- The HTML editor's toolbars (129 standard, 320 wide) ---

const wxColour kBand(255, 255, 195); // the band's pale yellow
// Ink for the normal row, and also for those pressed-row looks that have no dark fill behind them.
const wxColour kInk(40, 48, 64);
// Top colour of a pressed button's gradient and the plain fill of the pressed size field.
const wxColour kPressedFill(58, 104, 178);

// Selects the branch in DrawToolLook; several table rows may share one icon and differ in place,
// width and text.
enum class EToolIcon
{
    Code,
    SizeBox,
    Bold,
    Italic,
    Underline,
    TextColour,
    BackgroundColour,
    Arrow,
    AlignLeft,
    AlignCentre,
    AlignRight,
    More,
    Label,
    Button,
};

// One look in a toolbar picture: its row (0 normal, 1 pressed), x and width.
struct SToolLook
{
    // A row is 27 pixels high, so row * 27 is the top of the look. The row also selects the
    // pressed colours wherever the code tests it as a condition.
    int row;
    int x;
    int width;
    EToolIcon icon;
    const char* text;
};

// The rounded frame behind a toolbar button. Without filled only the outline is drawn and the
// band's yellow shows through, as for bold, italic and underline in the normal row.
void DrawToolFrame(wxGraphicsContext& gc, const SToolLook& look, bool filled)
{
    const double y = look.row * 27;
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(look.row ? wxColour(38, 72, 132) : wxColour(196, 186, 120))));
    if (filled)
        gc.SetBrush(gc.CreateLinearGradientBrush(0, y + 2, 0, y + 25, look.row ? kPressedFill : wxColour(255, 255, 240),
            look.row ? wxColour(86, 134, 204) : wxColour(238, 232, 180)));
    else
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The half pixels centre a one-pixel outline on whole pixels, so the lines come out sharp. The
    // frame spans 2.5 to 24.5 within the 27-pixel row, and its right line falls in the look's last
    // column.
    gc.DrawRoundedRectangle(look.x + 0.5, y + 2.5, look.width - 1, 22, 3);
}

// Draws text centred across the look and around centreY, which counts from the top of the look's
// own row; 13.5 is the middle of the 27 pixels.
void DrawGlyph(wxGraphicsContext& gc, const SToolLook& look, const wxString& text, const wxFont& font,
    double centreY)
{
    gc.SetFont(font, look.row ? *wxWHITE : kInk);
    double tw = 0, th = 0;
    gc.GetTextExtent(text, &tw, &th);
    gc.DrawText(text, look.x + (look.width - tw) / 2, look.row * 27 + centreY - th / 2);
}

// Draws one look in place. It relies on nothing left in the context by the look before it: each
// branch sets the pen, brush and font it uses.
void DrawToolLook(wxGraphicsContext& gc, const SToolLook& look)
{
    const double y = look.row * 27;
    const wxColour ink = look.row ? *wxWHITE : kInk;
    const wxFont plain(wxFontInfo(8).FaceName("DejaVu Sans"));
    const wxFont strong(wxFontInfo(10).FaceName("DejaVu Serif").Bold());
    switch (look.icon) {
    case EToolIcon::Label: {
        // The name of the view shown, in ink on the band in both rows.
        gc.SetFont(wxFont(wxFontInfo(8).FaceName("DejaVu Sans").Bold()), kInk);
        double tw = 0, th = 0;
        gc.GetTextExtent(look.text, &tw, &th);
        gc.DrawText(look.text, look.x + (look.width - tw) / 2, y + 13.5 - th / 2);
        return;
    }
    case EToolIcon::Button:
    case EToolIcon::Code:
        DrawToolFrame(gc, look, true);
        DrawGlyph(gc, look, look.text, look.icon == EToolIcon::Code ? wxFont(wxFontInfo(8).FaceName("DejaVu Sans Mono").Bold()) : plain, 13.5);
        return;
    case EToolIcon::SizeBox: {
        // A field with a drop arrow; the pressed look leaves the field dark
        // for the size written over it in white.
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(look.row ? wxColour(38, 72, 132) : wxColour(150, 163, 184))));
        gc.SetBrush(wxBrush(look.row ? kPressedFill : *wxWHITE));
        // Ends 1.5 pixels short of the look's right edge: a look of 50 draws its field from 0.5 to
        // 48.5.
        gc.DrawRectangle(look.x + 0.5, y + 3.5, look.width - 2, 20);
        if (!look.row) {
            gc.SetFont(plain, wxColour(120, 120, 120));
            gc.DrawText("size", look.x + 5, y + 7);
        }
        wxGraphicsPath arrow = gc.CreatePath();
        // The arrow is 7 pixels wide and starts 11 before the right edge. In a look of 50 it
        // covers 39 to 46 and stays inside the field's border.
        const double ax = look.x + look.width - 11;
        arrow.MoveToPoint(ax, y + 11);
        arrow.AddLineToPoint(ax + 7, y + 11);
        arrow.AddLineToPoint(ax + 3.5, y + 15);
        arrow.CloseSubpath();
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(ink));
        gc.FillPath(arrow);
        return;
    }
    case EToolIcon::Bold:
    case EToolIcon::Italic:
    case EToolIcon::Underline: {
        // Normal letters get only an outline; the pressed ones need the dark fill, because
        // DrawGlyph draws row 1 in white.
        DrawToolFrame(gc, look, look.row == 1);
        wxFont font = strong;
        if (look.icon == EToolIcon::Italic)
            font = wxFont(wxFontInfo(10).FaceName("DejaVu Serif").Italic());
        if (look.icon == EToolIcon::Underline)
            font = wxFont(wxFontInfo(10).FaceName("DejaVu Serif").Underlined());
        DrawGlyph(gc, look, look.text, font, 13.5);
        return;
    }
    case EToolIcon::TextColour:
    case EToolIcon::BackgroundColour: {
        // The letter above the bar that shows the colour to apply.
        if (look.icon == EToolIcon::BackgroundColour) {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(wxColour(210, 210, 210)));
            gc.DrawRectangle(look.x + 4, y + 5, look.width - 8, 11);
        }
        gc.SetFont(wxFont(wxFontInfo(9).FaceName("DejaVu Sans").Bold()), kInk);
        double tw = 0, th = 0;
        gc.GetTextExtent("A", &tw, &th);
        // Placed near the top instead of being centred, which keeps the space under the letter
        // free. The bar itself is not part of this picture.
        gc.DrawText("A", look.x + (look.width - tw) / 2, y + 3);
        return;
    }
    case EToolIcon::Arrow: {
        wxGraphicsPath arrow = gc.CreatePath();
        // Dividing by 2.0 keeps the half pixel of an odd width: 21 gives 10.5, where integer
        // division would shift the arrow to the left.
        const double cx = look.x + look.width / 2.0;
        arrow.MoveToPoint(cx - 3, y + 12);
        arrow.AddLineToPoint(cx + 3, y + 12);
        arrow.AddLineToPoint(cx, y + 16);
        arrow.CloseSubpath();
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(kInk));
        gc.FillPath(arrow);
        return;
    }
    case EToolIcon::AlignLeft:
    case EToolIcon::AlignCentre:
    case EToolIcon::AlignRight: {
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kInk, 1.5)));
        const double left = look.x + 4, full = look.width - 8;
        for (int i = 0; i < 4; ++i) {
            const double w = i % 2 ? full * 0.6 : full;
            double x = left;
            if (look.icon == EToolIcon::AlignCentre)
                x = left + (full - w) / 2;
            else if (look.icon == EToolIcon::AlignRight)
                x = left + full - w;
            gc.StrokeLine(x, y + 8.5 + i * 3.5, x + w, y + 8.5 + i * 3.5);
        }
        return;
    }
    case EToolIcon::More: {
        DrawToolFrame(gc, look, false);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(kInk));
        const double cx = look.x + look.width / 2.0;
        // Dots 2.5 pixels wide at 4-pixel steps around the middle. The 1.25 is half a dot, which
        // centres each one on its place and on the row's middle at 13.5.
        for (int i = -1; i <= 1; ++i)
            gc.DrawEllipse(cx + i * 4 - 1.25, y + 12.25, 2.5, 2.5);
        return;
    }
    }
}

// Both toolbars: the looks of each row at the places the editor copies and
// clicks them.
const SToolLook kStandardToolbar[] = {
    { 0, 0, 26, EToolIcon::Code, "</>" },
    { 0, 28, 42, EToolIcon::Label, "Design" },
    { 0, 72, 50, EToolIcon::SizeBox, "" },
    { 0, 126, 21, EToolIcon::Bold, "B" },
    { 0, 148, 21, EToolIcon::Italic, "I" },
    { 0, 170, 21, EToolIcon::Underline, "U" },
    { 0, 194, 21, EToolIcon::TextColour, "" },
    { 0, 215, 10, EToolIcon::Arrow, "" },
    { 0, 226, 21, EToolIcon::BackgroundColour, "" },
    { 0, 247, 10, EToolIcon::Arrow, "" },
    { 0, 259, 21, EToolIcon::AlignLeft, "" },
    { 0, 281, 21, EToolIcon::AlignCentre, "" },
    { 0, 303, 21, EToolIcon::AlignRight, "" },
    { 0, 329, 16, EToolIcon::More, "" },
    { 1, 0, 41, EToolIcon::Label, "Source" },
    { 1, 42, 40, EToolIcon::Button, "Design" },
    { 1, 88, 50, EToolIcon::SizeBox, "" },
    { 1, 142, 21, EToolIcon::Bold, "B" },
    { 1, 164, 21, EToolIcon::Italic, "I" },
    { 1, 186, 21, EToolIcon::Underline, "U" },
    { 1, 210, 48, EToolIcon::Button, "Update" },
};

// The last look of the normal row ends at 419 + 22 = 441, within the 442 pixels main() passes as
// the width. Moving a look also needs that width checked, as well as the places the editor copies
// from.
const SToolLook kWideToolbar[] = {
    { 0, 0, 44, EToolIcon::Code, "</>" },
    { 0, 46, 44, EToolIcon::Label, "Design" },
    { 0, 95, 52, EToolIcon::SizeBox, "" },
    { 0, 153, 29, EToolIcon::Bold, "B" },
    { 0, 184, 29, EToolIcon::Italic, "I" },
    { 0, 214, 29, EToolIcon::Underline, "U" },
    { 0, 249, 29, EToolIcon::TextColour, "" },
    { 0, 279, 16, EToolIcon::Arrow, "" },
    { 0, 296, 29, EToolIcon::BackgroundColour, "" },
    { 0, 326, 15, EToolIcon::Arrow, "" },
    { 0, 347, 22, EToolIcon::AlignLeft, "" },
    { 0, 371, 21, EToolIcon::AlignCentre, "" },
    { 0, 394, 22, EToolIcon::AlignRight, "" },
    { 0, 419, 22, EToolIcon::More, "" },
    { 1, 0, 43, EToolIcon::Label, "Source" },
    { 1, 44, 43, EToolIcon::Button, "Design" },
    { 1, 96, 52, EToolIcon::SizeBox, "" },
    { 1, 153, 29, EToolIcon::Bold, "B" },
    { 1, 184, 29, EToolIcon::Italic, "I" },
    { 1, 214, 29, EToolIcon::Underline, "U" },
    { 1, 300, 48, EToolIcon::Button, "Update" },
};

// The table's length comes from the array type, so rows can be added without touching a count.
// These pictures are made at single scale only, and their name has no scale suffix.
template <size_t N>
bool DrawToolbar(int id, int width, const SToolLook (&looks)[N], const wxString& folder)
{
    // Two rows of 27 pixels, the row height that the drawing functions multiply by.
    wxImage image(width, 54);
    // The band colour goes in before the context is created, because the context starts from the
    // image's pixels at that moment. There is no alpha channel, so the band is opaque.
    image.SetRGB(wxRect(0, 0, width, 54), kBand.Red(), kBand.Green(), kBand.Blue());
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        for (const SToolLook& look : looks)
            DrawToolLook(*gc, look);
    }
    return image.SaveFile(wxString::Format("%s/%d.png", folder, id), wxBITMAP_TYPE_PNG);
}

// Saves a finished picture as "<id>.png" or, for scale 2, "<id>@2x.png". The context that drew it
// must be gone by then, or the pixels are not yet in the image.
bool SavePicture(const wxImage& image, int id, int scale, const wxString& folder)
{
    return image.SaveFile(
        wxString::Format("%s/%d%s.png", folder, id, scale == 2 ? "@2x" : ""), wxBITMAP_TYPE_PNG);
}

// A caption plate of the Layout Tool's panels: the text on a soft green tab.
bool DrawPanelCaption(int id, const char* text, int width, int scale, const wxString& folder)
{
    // The plate is 17 pixels high. The text is neither shrunk nor squeezed as in DrawCaption, so
    // the width passed in has to be large enough for it.
    const int w = width * scale, h = 17 * scale;
    wxImage image = TransparentImage(w, h);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetBrush(
            gc->CreateLinearGradientBrush(0, 0, 0, h, wxColour(246, 252, 246), wxColour(214, 238, 214)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(150, 200, 150), scale)));
        // Half a pixel of inset with an outline of one pixel puts the line exactly on the
        // outermost pixels of the plate.
        gc->DrawRoundedRectangle(scale * 0.5, scale * 0.5, w - scale, h - scale, 4 * scale);
        gc->SetFont(wxFont(wxFontInfo(8 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold()),
            wxColour(0, 100, 0));
        double tw = 0, th = 0;
        gc->GetTextExtent(text, &tw, &th);
        gc->DrawText(text, (w - tw) / 2, (h - th) / 2);
    }
    return SavePicture(image, id, scale, folder);
}

// The Layout Tool's header strip (195, tiled across the window), its panel
// captions (258, 257), the list pane's width grip (333, 334 while dragged)
// and view-mode strip (335), and the drag cursor (133; its hot spot is the
// arrow's tip at (1, 1)).
bool DrawLayoutToolPanels(int scale, const wxString& folder)
{
    // Each save is written as "save && ok", with the call first, so that one failure does not keep
    // the remaining pictures from being written, yet the result stays false.
    bool ok = true;
    {
        const int w = 8 * scale, h = 56 * scale;
        // An opaque image, since the strip fills its whole area. The gradient below runs only
        // downwards, so all 8 columns are alike and copies set side by side show no seam.
        wxImage image(w, h);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetBrush(
            gc->CreateLinearGradientBrush(0, 0, 0, h, wxColour(255, 255, 255), wxColour(232, 244, 232)));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(0, 0, w, h);
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(200, 240, 200), scale)));
        // A line centred half a pixel above the bottom edge fills just the last pixel row, or the
        // last two at double scale.
        gc->StrokeLine(0, h - scale * 0.5, w, h - scale * 0.5);
        // The save is in the same block, so the context is released by hand to get its pixels into
        // the image first.
        gc.reset();
        ok = SavePicture(image, 195, scale, folder) && ok;
    }
    ok = DrawPanelCaption(258, "Layout", 64, scale, folder) && ok;
    ok = DrawPanelCaption(257, "Layout List", 92, scale, folder) && ok;
    for (int id : { 333, 334 }) {
        const int w = 36 * scale, h = 22 * scale;
        wxImage image = TransparentImage(w, h);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            // The grip being dragged uses the pressed look; otherwise the two pictures are the
            // same.
            const SFrameLook& look = kLooks[id == 334 ? 1 : 0];
            gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, h, look.top, look.bottom));
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, scale)));
            gc->DrawRoundedRectangle(scale, scale, w - 2 * scale, h - 2 * scale, 4 * scale);
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.text, 1.5 * scale)));
            const double cy = h / 2.0;
            gc->StrokeLine(7 * scale, cy, 29 * scale, cy);
            // Both arrowheads come from one loop. The strokes lead back towards the middle, at 18
            // of the 36 pixels: tip 7 goes back to 12, tip 29 to 24.
            for (double tip : { 7.0, 29.0 }) {
                const double back = tip < 18 ? tip + 5 : tip - 5;
                gc->StrokeLine(tip * scale, cy, back * scale, cy - 4 * scale);
                gc->StrokeLine(tip * scale, cy, back * scale, cy + 4 * scale);
            }
        }
        ok = SavePicture(image, id, scale, folder) && ok;
    }
    {
        // Three 24-pixel buttons at 0, 29 and 57: pictures, coloured boxes, a list.
        const int w = 81 * scale, h = 24 * scale;
        wxImage image = TransparentImage(w, h);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            const SFrameLook& look = kLooks[0];
            for (int left : { 0, 29, 57 }) {
                const double x = left * scale;
                gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, h, look.top, look.bottom));
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, scale)));
                gc->DrawRoundedRectangle(x + scale, scale, 22 * scale, 22 * scale, 3 * scale);
            }
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(wxColour(120, 150, 200)));
            gc->DrawRectangle(5 * scale, 5 * scale, 14 * scale, 10 * scale);
            gc->SetBrush(wxBrush(wxColour(90, 90, 90)));
            gc->DrawRectangle(6 * scale, 17 * scale, 12 * scale, 2 * scale);
            const wxColour boxes[] = { wxColour(230, 120, 90), wxColour(120, 190, 120),
                wxColour(110, 150, 220), wxColour(230, 200, 90) };
            // A 2 x 2 grid with i % 2 as the column and i / 2 as the row, in steps of 8: box 3
            // lies at (41, 13). The boxes are 7 pixels wide, which leaves a gap of 1.
            for (int i = 0; i < 4; ++i) {
                gc->SetBrush(wxBrush(boxes[i]));
                gc->DrawRoundedRectangle(
                    (33 + (i % 2) * 8) * scale, (5 + (i / 2) * 8) * scale, 7 * scale, 7 * scale, 1.5 * scale);
            }
            gc->SetBrush(wxBrush(wxColour(70, 70, 70)));
            // Four bars 2 pixels high at 6, 10, 14 and 18, inside the third button, which starts
            // at 57.
            for (int row = 0; row < 4; ++row)
                gc->DrawRectangle(62 * scale, (6 + row * 4) * scale, 14 * scale, 2 * scale);
        }
        ok = SavePicture(image, 335, scale, folder) && ok;
    }
    {
        const int w = 32 * scale, h = 32 * scale;
        wxImage image = TransparentImage(w, h);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            // Without smoothing the edge has no half-transparent pixels, so the cursor's outline
            // stays hard.
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(*wxBLACK, scale)));
            gc->SetBrush(*wxWHITE_BRUSH);
            wxGraphicsPath arrow = gc->CreatePath();
            const double points[][2]
                = { { 1, 1 }, { 1, 17 }, { 5, 13 }, { 8, 20 }, { 10, 19 }, { 7, 12 }, { 12, 12 } };
            arrow.MoveToPoint(points[0][0] * scale, points[0][1] * scale);
            // Begins again with the first point; that adds only a segment of no length, and the
            // tip stays at (1, 1).
            for (const auto& point : points)
                arrow.AddLineToPoint(point[0] * scale, point[1] * scale);
            arrow.CloseSubpath();
            gc->DrawPath(arrow);
            // The dragged layout: a box with a dotted outline.
            gc->SetBrush(wxBrush(wxColour(200, 200, 255)));
            gc->SetPen(
                gc->CreatePen(wxGraphicsPenInfo(wxColour(0, 0, 160), scale).Style(wxPENSTYLE_SHORT_DASH)));
            // Covers 13 to 29 across and 16 to 28 down, so with its outline it still fits in the
            // 32-pixel square. Being drawn later, it lies over the arrow where they meet.
            gc->DrawRectangle(13 * scale, 16 * scale, 16 * scale, 12 * scale);
        }
        ok = SavePicture(image, 133, scale, folder) && ok;
    }
    return ok;
}

// The pictures of "Rotate whole layouts": a page of three boxes before
// (grey) and after (coloured) each turn: 325 flip vertical, 322 flip
// horizontal, 323 rotate left, 324 rotate right.
bool DrawRotatePicture(int id, int scale, const wxString& folder)
{
    const int size = 64 * scale;
    wxImage image = TransparentImage(size, size);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        const double s = scale;
        // A header across the top, a narrow column left and content right.
        struct Box
        {
            double x, y, w, h;
        };
        // The boxes fill a square of 24 without gaps: 6 + 18 in height and 8 + 16 in width. The 24
        // used when turning them is this side length, so the two must change together.
        const Box page[] = { { 0, 0, 24, 6 }, { 0, 6, 8, 18 }, { 8, 6, 16, 18 } };
        // Maps a box to its place after the turn, inside the same square. The header { 0, 0, 24, 6
        // } becomes { 0, 18, 24, 6 } for 325, at the bottom; { 0, 0, 6, 24 } for 323, a column on
        // the left; and { 18, 0, 6, 24 } for 324, a column on the right. Quarter turns swap width
        // and height.
        auto turned = [id](const Box& b) -> Box {
            switch (id) {
            case 325:
                return { b.x, 24 - b.y - b.h, b.w, b.h };
            case 322:
                // The header spans the full width and stays where it is; the change shows in the
                // narrow column, which moves from x 0 to 24 - 0 - 8 = 16.
                return { 24 - b.x - b.w, b.y, b.w, b.h };
            case 323:
                return { b.y, 24 - b.x - b.w, b.h, b.w };
            // Takes 324 and any other id, so an id added in main() without its own case would be
            // drawn as a turn to the right.
            default:
                return { 24 - b.y - b.h, b.x, b.h, b.w };
            }
        };
        const wxColour colours[]
            = { wxColour(230, 120, 90), wxColour(120, 180, 120), wxColour(110, 150, 220) };
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(90, 90, 90), s)));
        for (int i = 0; i < 3; ++i) {
            gc->SetBrush(wxBrush(wxColour(225, 225, 225)));
            // The page before the turn occupies 4 to 28 both ways and the turned one 36 to 60, so
            // they stand in opposite corners of the 64-pixel square.
            gc->DrawRectangle((4 + page[i].x) * s, (4 + page[i].y) * s, page[i].w * s, page[i].h * s);
            const Box t = turned(page[i]);
            gc->SetBrush(wxBrush(colours[i]));
            gc->DrawRectangle((36 + t.x) * s, (36 + t.y) * s, t.w * s, t.h * s);
        }
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(40, 48, 64), 2 * s)));
        // The arrow from the grey page to the coloured one: a diagonal shaft and two short strokes
        // that meet at its tip, (36, 38).
        gc->StrokeLine(28 * s, 30 * s, 36 * s, 38 * s);
        gc->StrokeLine(36 * s, 38 * s, 36 * s, 32 * s);
        gc->StrokeLine(36 * s, 38 * s, 30 * s, 38 * s);
    }
    return SavePicture(image, id, scale, folder);
}

// "Select a page to clone": its background (357), the scroll thumb (358),
// the first row offering a new empty page (359) and a page row (360).
bool DrawAddPagePictures(int scale, const wxString& folder)
{
    bool ok = true;
    const double s = scale;
    {
        // Made without an alpha channel, unlike the row and thumb pictures, because the background
        // is opaque to its edges.
        wxImage image(210 * scale, 400 * scale);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetBrush(
            gc->CreateLinearGradientBrush(0, 0, 0, 400 * s, wxColour(52, 70, 110), wxColour(26, 36, 64)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(20, 28, 50), s)));
        gc->DrawRectangle(0, 0, 210 * s, 400 * s);
        // The scroll strip.
        gc->SetBrush(wxBrush(wxColour(36, 48, 80)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(80, 100, 150), s)));
        // The strip is 18 pixels wide, which leaves a pixel on each side of the 16-pixel thumb
        // drawn next.
        gc->DrawRoundedRectangle(179 * s, 3 * s, 18 * s, 344 * s, 4 * s);
        gc.reset();
        ok = SavePicture(image, 357, scale, folder) && ok;
    }
    {
        wxImage image = TransparentImage(16 * scale, 24 * scale);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // The end point differs in x only, so the thumb's shading runs from left to right.
        gc->SetBrush(
            gc->CreateLinearGradientBrush(0, 0, 16 * s, 0, wxColour(200, 214, 240), wxColour(130, 156, 210)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(230, 236, 250), s)));
        gc->DrawRoundedRectangle(1 * s, 1 * s, 14 * s, 22 * s, 4 * s);
        gc.reset();
        ok = SavePicture(image, 358, scale, folder) && ok;
    }
    for (int id : { 359, 360 }) {
        wxImage image = TransparentImage(148 * scale, 50 * scale);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // Both rows share size and outline; this flag selects the green colours and decides
        // whether a caption is drawn.
        const bool fresh = id == 359;
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, 50 * s,
            fresh ? wxColour(90, 160, 100) : wxColour(76, 98, 150),
            fresh ? wxColour(46, 110, 60) : wxColour(44, 60, 100)));
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(140, 170, 220), s)));
        gc->DrawRoundedRectangle(1 * s, 1 * s, 146 * s, 48 * s, 6 * s);
        // Only the row for a new page carries its text in the picture. The other is left blank.
        if (fresh) {
            gc->SetFont(wxFont(wxFontInfo(10 * s).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold()),
                *wxWHITE);
            double tw = 0, th = 0;
            gc->GetTextExtent("+ New empty page", &tw, &th);
            gc->DrawText("+ New empty page", (148 * s - tw) / 2, (50 * s - th) / 2);
        }
        gc.reset();
        ok = SavePicture(image, id, scale, folder) && ok;
    }
    return ok;
}

// The page strip's pictures: the emblem (375), the Add (351) and Delete
// (356) buttons, and each tab cut in three, 5-pixel ends around a middle
// that is stretched to the tab's width: the current tab (352, 353, 354)
// and the others (348, 349, 350).
bool DrawPageStripPictures(int scale, const wxString& folder)
{
    bool ok = true;
    const double s = scale;
    {
        // A page of nested boxes, the program's emblem, with one box in the
        // strip's outline colour.
        wxImage image = TransparentImage(60 * scale, 44 * scale);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(38, 72, 132), 1.5 * s)));
        gc->SetBrush(wxBrush(wxColour(232, 240, 252)));
        // The page spans 14 to 46 across, which centres it in the 60-pixel picture; the boxes
        // inside keep 4 pixels from its sides.
        gc->DrawRectangle(14 * s, 2 * s, 32 * s, 40 * s);
        gc->SetBrush(wxBrush(wxColour(86, 134, 204)));
        gc->DrawRectangle(18 * s, 6 * s, 24 * s, 7 * s);
        gc->SetBrush(wxBrush(wxColour(231, 102, 24)));
        gc->DrawRectangle(18 * s, 16 * s, 8 * s, 22 * s);
        gc->SetBrush(wxBrush(wxColour(190, 208, 236)));
        gc->DrawRectangle(29 * s, 16 * s, 13 * s, 22 * s);
        gc.reset();
        ok = SavePicture(image, 375, scale, folder) && ok;
    }
    // The button record is reused for its id, label and size, but here the picture is a single
    // frame of exactly that width, without pressed and hover states.
    const SButtonBitmap buttons[] = { { 351, "+ Add Page", 96, 30 }, { 356, "\u2715", 40, 30 } };
    for (const SButtonBitmap& button : buttons) {
        wxImage image = TransparentImage(button.width * scale, button.height * scale);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        DrawFrame(*gc, button, kLooks[0], 0, s);
        gc.reset();
        ok = SavePicture(image, button.id, scale, folder) && ok;
    }
    struct STabLook
    {
        // The left end is saved under this id, the middle under the next and the right end under
        // the one after: 352, 353 and 354 for the current tab.
        int firstId;
        wxColour top;
        wxColour bottom;
        wxColour border;
    };
    const STabLook tabs[] = { { 352, wxColour(62, 110, 186), wxColour(34, 66, 124), wxColour(26, 50, 98) },
        { 348, wxColour(140, 156, 186), wxColour(98, 114, 146), wxColour(80, 94, 122) } };
    for (const STabLook& look : tabs) {
        // The whole tab, 5 + 4 + 5 pixels wide, then cut into its pieces.
        wxImage tab = TransparentImage(14 * scale, 32 * scale);
        {
            // This block must close before the tab is cut, since GetSubImage would otherwise copy
            // an image that is still clear.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(tab));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, 32 * s, look.top, look.bottom));
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, s)));
            // With radius 4 the corners curve between x 0.5 and 4.5, inside the 5-pixel ends. The
            // 4 middle columns are therefore alike and can be stretched without distorting the
            // outline. A larger radius would need wider ends.
            gc->DrawRoundedRectangle(0.5 * s, 0.5 * s, 13 * s, 31 * s, 4 * s);
        }
        // Offset and width of each piece: 0 to 5, 5 to 9 and 9 to 14. At double scale they are cut
        // at 0, 10 and 18, with widths of 10, 8 and 10.
        const int pieces[3][2] = { { 0, 5 }, { 5, 4 }, { 9, 5 } };
        for (int piece = 0; piece < 3; ++piece) {
            const wxImage part = tab.GetSubImage(
                wxRect(pieces[piece][0] * scale, 0, pieces[piece][1] * scale, 32 * scale));
            ok = SavePicture(part, look.firstId + piece, scale, folder) && ok;
        }
    }
    return ok;
}

// The Menu panel: the current and the other tab head (307, 379), a command
// row's shortcut box (309) and hot bar (311), a list row's key badge (308)
// and hot bar (310), and a recent file's remove icon (346). The hot bars
// keep a box where the shortcut letter or key label is drawn over them.
bool DrawMenuPanelPictures(int scale, const wxString& folder)
{
    bool ok = true;
    const double s = scale;
    const wxColour blueTop(86, 156, 236), blueBottom(36, 100, 200), blueBorder(28, 78, 168);
    // Draws a shaded box given in single-scale pixels. The outline is pulled in by half a pixel,
    // so it lies on the box's outermost pixels and a box of the picture's full size is not cut
    // off.
    auto roundBox = [&](wxGraphicsContext& gc, double x, double y, double w, double h, double r,
                        const wxColour& top, const wxColour& bottom, const wxColour& border) {
        gc.SetBrush(gc.CreateLinearGradientBrush(0, y * s, 0, (y + h) * s, top, bottom));
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(border, s)));
        gc.DrawRoundedRectangle((x + 0.5) * s, (y + 0.5) * s, (w - 1) * s, (h - 1) * s, r * s);
    };
    // Makes a clear picture of w x h, lets draw fill it, releases the context and saves the
    // result. The size is in single-scale pixels, but draw works on the enlarged picture and has
    // to multiply by s itself, as roundBox does.
    auto save = [&](int id, int w, int h, const std::function<void(wxGraphicsContext&)>& draw) {
        wxImage image = TransparentImage(w * scale, h * scale);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            draw(*gc);
        }
        ok = SavePicture(image, id, scale, folder) && ok;
    };
    // Tab heads: rounded at the top, open at the bottom where the list starts.
    for (int id : { 307, 379 }) {
        save(id, 149, 27, [&](wxGraphicsContext& gc) {
            const bool current = id == 307;
            gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, 27 * s,
                current ? blueTop : wxColour(246, 250, 255), current ? blueBottom : wxColour(210, 228, 250)));
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(current ? blueBorder : wxColour(150, 190, 240), s)));
            wxGraphicsPath path = gc.CreatePath();
            // The sides stop at b, the picture's full height, and the path stays open there, so
            // the head has no line along its bottom. c is the corner radius.
            const double l = 1.5 * s, r = 147.5 * s, t = 0.5 * s, b = 27 * s, c = 7 * s;
            path.MoveToPoint(l, b);
            path.AddLineToPoint(l, t + c);
            path.AddArcToPoint(l, t, l + c, t, c);
            path.AddLineToPoint(r - c, t);
            path.AddArcToPoint(r, t, r, t + c, c);
            path.AddLineToPoint(r, b);
            gc.DrawPath(path);
        });
    }
    save(309, 24, 24, [&](wxGraphicsContext& gc) { roundBox(gc, 0, 0, 24, 24, 4, blueTop, blueBottom, blueBorder); });
    save(311, 259, 36, [&](wxGraphicsContext& gc) {
        roundBox(gc, 0, 0, 259, 36, 7, wxColour(70, 146, 240), wxColour(26, 88, 196), blueBorder);
        // The same 24 x 24 size as the plain shortcut box 309. If one changes, the other has to
        // follow for the letter to fit both.
        roundBox(gc, 10, 7, 24, 24, 4, wxColour(20, 66, 150), wxColour(14, 50, 120), wxColour(170, 210, 255));
    });
    save(308, 18, 22, [&](wxGraphicsContext& gc) {
        roundBox(gc, 0, 0, 18, 22, 4, wxColour(136, 190, 246), wxColour(80, 140, 220), wxColour(60, 116, 200));
    });
    save(310, 286, 26, [&](wxGraphicsContext& gc) {
        roundBox(gc, 0, 0, 286, 26, 6, wxColour(70, 146, 240), wxColour(26, 88, 196), blueBorder);
        // Matches the 18 x 22 key badge 308 in the same way, and leaves 2 pixels of the bar above
        // and below it.
        roundBox(gc, 5, 2, 18, 22, 4, wxColour(20, 66, 150), wxColour(14, 50, 120), wxColour(170, 210, 255));
    });
    save(346, 18, 18, [&](wxGraphicsContext& gc) {
        roundBox(gc, 0, 0, 18, 18, 4, wxColour(255, 246, 246), wxColour(250, 218, 218), wxColour(214, 110, 110));
        // The cross runs from 5.5 to 12.5 both ways, so it is centred on 9, the middle of the
        // 18-pixel box. Round caps soften the ends of its strokes.
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(190, 40, 40), 2 * s).Cap(wxCAP_ROUND)));
        gc.StrokeLine(5.5 * s, 5.5 * s, 12.5 * s, 12.5 * s);
        gc.StrokeLine(12.5 * s, 5.5 * s, 5.5 * s, 12.5 * s);
    });
    return ok;
}

// The theme browser's logo (260): a small mosaic of tiles on a green plate;
// and its cell frames, 90 x 90: 378 plain, 377 under the mouse, 376 for
// the selected theme, each with a white well where the thumbnail goes.
bool DrawThemeBrowserPictures(int scale, const wxString& folder)
{
    bool ok = true;
    const double s = scale;
    {
        wxImage image = TransparentImage(52 * scale, 44 * scale);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, 44 * s, wxColour(100, 200, 40), wxColour(30, 120, 20)));
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(20, 90, 10), s)));
            gc->DrawRoundedRectangle(1.5 * s, 1.5 * s, 49 * s, 41 * s, 7 * s);
            const wxColour tiles[6] = { wxColour(255, 255, 255), wxColour(190, 235, 255), wxColour(255, 230, 120),
                wxColour(160, 220, 255), wxColour(255, 255, 255), wxColour(255, 200, 150) };
            for (int i = 0; i < 6; ++i) {
                // Three columns and two rows; the integer division i / 3 gives the row. Tile 4
                // lies at 8 + 13 = 21 across and 8 + 15 = 23 down. The columns end at 44, so the
                // tiles keep 8 pixels from both sides of the 52.
                const double x = 8 + (i % 3) * 13, y = 8 + (i / 3) * 15;
                gc->SetBrush(wxBrush(tiles[i]));
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(20, 90, 10), s)));
                gc->DrawRoundedRectangle(x * s, y * s, 10 * s, 12 * s, 2 * s);
            }
        }
        ok = SavePicture(image, 260, scale, folder) && ok;
    }
    struct SCellLook
    {
        int id;
        wxColour top, bottom, border;
        // Thickness of the outer border in single-scale pixels; the line round the well stays at 1
        // whatever this is.
        double width;
    };
    const SCellLook looks[] = {
        { 378, wxColour(252, 252, 253), wxColour(238, 240, 244), wxColour(205, 210, 220), 1 },
        { 377, wxColour(244, 250, 255), wxColour(214, 232, 252), wxColour(110, 160, 225), 1 },
        { 376, wxColour(232, 244, 255), wxColour(186, 216, 250), wxColour(0, 110, 210), 2 },
    };
    for (const SCellLook& look : looks) {
        wxImage image = TransparentImage(90 * scale, 90 * scale);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            // Half the border's thickness, so that its outer edge meets the picture's edge: a
            // border of 2 gives an inset of 1 and an 88-pixel rectangle, whose line covers the
            // outer 2 pixels.
            const double inset = look.width / 2;
            gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, 90 * s, look.top, look.bottom));
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, look.width * s)));
            gc->DrawRoundedRectangle(inset * s, inset * s, (90 - 2 * inset) * s, (90 - 2 * inset) * s, 8 * s);
            // The thumbnail's well: 64 x 64 from (13, 10), with a line round it.
            gc->SetBrush(*wxWHITE_BRUSH);
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(look.border, s)));
            // The line is centred on 12.5 and 77.5 across, so it fills columns 12 and 77 and
            // leaves exactly 64 clear between them. CViewTheme::OnPaint places the frame at (x -
            // 5, y - 2) and the thumbnail at (x + 8, y + 8), a distance of (13, 10); moving the
            // well means changing both.
            gc->DrawRectangle(12.5 * s, 9.5 * s, 65 * s, 65 * s);
        }
        ok = SavePicture(image, look.id, scale, folder) && ok;
    }
    return ok;
}

// The colour picker's palette (130): the picker's own pixels, drawn by the
// pixel at single scale (the picker reads them back as they are).
bool DrawColourPalette(const wxString& folder)
{
    const std::vector<COLORREF> pixels = MakePalettePixels();
    wxImage image(kPaletteWidth, kPaletteHeight);
    for (int x = 0; x < kPaletteWidth; ++x) {
        for (int y = 0; y < kPaletteHeight; ++y) {
            // The pixels are stored column by column: (2, 3) is found at 2 * kPaletteHeight + 3.
            // Reading them row by row would scramble the palette.
            const COLORREF pixel = pixels[size_t(x) * kPaletteHeight + size_t(y)];
            image.SetRGB(x, y, GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
        }
    }
    // PNG keeps the colours without loss, which matters because the picker takes its colours from
    // this file.
    return image.SaveFile(folder + "/130.png", wxBITMAP_TYPE_PNG);
}

// The Element Tool's Background page (207 to 212, one per open kind 0, 1,
// 2, 3, 4 and 10): the six kind headers stacked, the open one ticked with
// its light-green panel below it. The headers sit in the bands the page's
// clicks test; the panel carries what the page does not draw itself (the
// preview frames, the H/S/I letters, the swap arrow, "+" and "-", the
// colour-pattern style swatches and "...").
bool DrawBackgroundPictures(int scale, const wxString& folder)
{
    // One state of the page: which kind is open, where the six headers stand, and how far down the
    // open panel reaches.
    struct SKindPicture
    {
        int id;
        int kind;
        int headerTops[6]; // kinds 0, 1, 2, 3, 4, 10
        // A value at or above the panel's top means that no panel is drawn, as with 0 for the
        // Transparent kind.
        int panelBottom;
    };
    // The header after the open one is moved down to make room. In 208 the open header is at 48,
    // its panel runs from 66 to 124, and the next header stands at 132.
    const SKindPicture pictures[] = {
        { 207, 0, { 20, 58, 86, 115, 144, 174 }, 0 },
        { 208, 1, { 20, 48, 132, 160, 189, 219 }, 124 },
        { 209, 2, { 20, 48, 77, 350, 380, 408 }, 342 },
        { 210, 3, { 20, 48, 77, 106, 375, 406 }, 344 },
        { 211, 4, { 20, 48, 77, 106, 135, 313 }, 280 },
        { 212, 10, { 20, 48, 77, 106, 135, 164 }, 262 },
    };
    const char* labels[] = { "Transparent", "Solid Color", "Advanced Color", "Pre-designed Pattern",
        "Custom Color Pattern", "Custom Image" };
    // Captions for the open header, in the same order as labels. They are a list of their own
    // because the wording can differ from the closed form, as it does in the capital of the
    // fourth.
    const char* openLabels[] = { "Transparent", "Solid Color", "Advanced Color", "Pre-Designed Pattern",
        "Custom Color Pattern", "Custom Image" };
    // The kind number at each header position. It is needed because the last kind is 10, so a kind
    // cannot be used directly as an index into the arrays.
    const int kinds[] = { 0, 1, 2, 3, 4, 10 };
    const double s = scale;
    const wxColour green(222, 253, 173), greenBorder(120, 176, 80), ink(40, 48, 64);
    bool ok = true;
    for (const SKindPicture& picture : pictures) {
        const int w = 377 * scale, h = 451 * scale;
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), 255, 255, 255);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            wxFont plain(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans"));
            wxFont bold(wxFontInfo(9 * scale).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Bold());
            // Position of the open kind in the lists: kind 10 gives 5. Should a kind not be
            // listed, this would stay 0 and the first header would be ticked.
            int openIndex = 0;
            for (int i = 0; i < 6; ++i)
                if (kinds[i] == picture.kind)
                    openIndex = i;
            // The open panel first, so the header sits on its top.
            const double panelTop = picture.headerTops[openIndex] + 18;
            // For kind 0 the top is 20 + 18 = 38 and the bottom 0, so nothing is drawn; without
            // the test the rectangle would get a negative height.
            if (picture.panelBottom > panelTop) {
                gc->SetBrush(wxBrush(green));
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(greenBorder, s)));
                gc->DrawRoundedRectangle(
                    8.5 * s, panelTop * s, 360 * s, (picture.panelBottom - panelTop) * s, 8 * s);
            }
            for (int i = 0; i < 6; ++i) {
                const bool open = i == openIndex;
                const double top = picture.headerTops[i];
                // The circle's centre is 8 pixels below the header's top. The circle and the tick
                // are placed from it, so they move together with the header.
                const double cy = (top + 8) * s;
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(open ? greenBorder : wxColour(150, 160, 176), s)));
                gc->SetBrush(wxBrush(open ? green : wxColour(255, 255, 255)));
                gc->DrawEllipse(12 * s, cy - 6 * s, 12 * s, 12 * s);
                if (open) {
                    gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(30, 120, 40), 2 * s).Cap(wxCAP_ROUND)));
                    gc->StrokeLine(15 * s, cy, 18 * s, cy + 3 * s);
                    gc->StrokeLine(18 * s, cy + 3 * s, 23 * s, cy - 4 * s);
                }
                gc->SetFont(open ? bold : plain, ink);
                gc->DrawText(open ? openLabels[i] : labels[i], 30 * s, (top + 1) * s);
            }
            gc->SetFont(plain, ink);
            // A white preview frame 3 pixels outside the given edges: frame(66, 158, 118, 210)
            // draws a 58-pixel square from (63, 155) round an area of 52.
            auto frame = [&](double l, double t, double r, double b) {
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(greenBorder, s)));
                gc->SetBrush(*wxWHITE_BRUSH);
                gc->DrawRectangle((l - 3) * s, (t - 3) * s, (r - l + 6) * s, (b - t + 6) * s);
            };
            // Takes edges, not a size, with right and bottom lying just past the button. The
            // caption is centred with whatever font is selected, so the plain one has to be set
            // before the first call.
            auto button = [&](double l, double t, double r, double b, const char* text) {
                gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(greenBorder, s)));
                gc->SetBrush(wxBrush(wxColour(246, 255, 232)));
                gc->DrawRoundedRectangle(l * s, t * s, (r - l - 1) * s, (b - t - 1) * s, 3 * s);
                double tw = 0, th = 0;
                gc->GetTextExtent(text, &tw, &th);
                gc->DrawText(text, (l + r) * s / 2 - tw / 2, (t + b) * s / 2 - th / 2);
            };
            switch (picture.kind) {
            case 2:
                frame(66, 158, 118, 210);
                button(290, 219, 314, 238, "<->");
                // The three letters share one x; each y is a row's top, and the 2 added moves the
                // text down into the row.
                for (const auto& [letter, y] : { std::pair { "H", 264 }, { "S", 289 }, { "I", 313 } })
                    gc->DrawText(letter, 50 * s, (y + 2) * s);
                break;
            case 3:
                frame(66, 164, 118, 216);
                button(260, 313, 284, 337, "+");
                button(290, 313, 314, 337, "-");
                break;
            case 4:
                frame(66, 216, 118, 268);
                for (int style = 0; style <= 10; ++style) {
                    // Styles 0 to 5 fill the first row and 6 to 10 the second, 30 pixels apart.
                    // Style 7 lands at x 170, y 245, and shows the number 8, because the labels
                    // count from 1.
                    const double x = 140 + 30 * (style < 6 ? style : style - 6);
                    const double y = style < 6 ? 215 : 245;
                    gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(greenBorder, s)));
                    gc->SetBrush(*wxWHITE_BRUSH);
                    gc->DrawRectangle(x * s, y * s, 23 * s, 23 * s);
                    const wxString number = wxString::Format("%d", style + 1);
                    double tw = 0, th = 0;
                    gc->GetTextExtent(number, &tw, &th);
                    gc->DrawText(number, (x + 12) * s - tw / 2, (y + 12) * s - th / 2);
                }
                break;
            case 10:
                button(320, 200, 343, 222, "...");
                break;
            // The Transparent and Solid Color pictures need nothing beyond their headers and
            // panel.
            default:
                break;
            }
        }
        ok = SavePicture(image, picture.id, scale, folder) && ok;
    }
    return ok;
}

} // namespace

// Draws the whole set into the folder named by the one argument. It returns 2 for wrong usage and
// 1 when there is no display or a picture could not be saved.
int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    // The program has no application macro to create the object, so it is set by hand before
    // wxEntryStart looks for it. wxWidgets owns it from here and deletes it during cleanup.
    wxApp::SetInstance(new wxApp);
    // Drawing text needs a running toolkit, so everything that measures or draws has to come after
    // this succeeds.
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    // Registers the PNG handler; without it each SaveFile call would fail.
    wxInitAllImageHandlers();
    const wxString folder = wxString::FromUTF8(argv[1]);
    // Gathers the results of all pictures. The drawing call always stands left of "&& ok", so a
    // failure early on does not skip what follows, and the exit code still reports it.
    bool ok = true;
    for (const SButtonBitmap& button : kButtons)
        for (int scale : { 1, 2 })
            ok = DrawButton(button, scale, folder) && ok;
    for (const SButtonBitmap& button : kLayoutToolButtons)
        for (int scale : { 1, 2 })
            ok = DrawButton(button, scale, folder) && ok;
    for (const SButtonBitmap& button : kOptionWindowButtons)
        for (int scale : { 1, 2 })
            ok = DrawButton(button, scale, folder) && ok;
    for (int scale : { 1, 2 }) {
        ok = DrawToastBackground(scale, folder) && ok;
        ok = DrawGenerateTabs(scale, folder) && ok;
        ok = DrawGenerateBanner(scale, folder) && ok;
        ok = DrawAboutPicture(scale, folder) && ok;
        ok = DrawLayoutToolPanels(scale, folder) && ok;
        for (int id : { 322, 323, 324, 325 })
            ok = DrawRotatePicture(id, scale, folder) && ok;
        ok = DrawAddPagePictures(scale, folder) && ok;
        ok = DrawPageStripPictures(scale, folder) && ok;
        ok = DrawMenuPanelPictures(scale, folder) && ok;
        ok = DrawBackgroundPictures(scale, folder) && ok;
        ok = DrawThemeBrowserPictures(scale, folder) && ok;
    }
    // The palette and the two toolbars are made once and outside the scale loop, because they are
    // copied or read pixel by pixel at single scale.
    ok = DrawColourPalette(folder) && ok;
    // The widths belong to the tables: the standard looks end at 345 and the rest of the 449
    // pixels is plain band.
    ok = DrawToolbar(129, 449, kStandardToolbar, folder) && ok;
    ok = DrawToolbar(320, 442, kWideToolbar, folder) && ok;
    wxEntryCleanup();
    return ok ? 0 : 1;
}
