// Writes the themes the program ships in its data folder: whole-page
// designs, each one of the built-in page templates made in colours, fonts
// and a page background of its own ("theme/<name>.tm2", written by the
// program's theme writer), with its thumbnail beside it ("theme/<name>.bmp").
// The pictures the designs name are the data folder's own ("<RESOURCE>\...",
// drawn by make_data_pictures). Run by the build.
// Usage: make_shipped_themes <data folder>
#include "imaging/bmp_writer.h"
#include "layout_editor/templates/builtin_layout_templates.h"
#include "layout_editor/templates/layout_thumbnail.h"
#include "model/formats/binary_file.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The page's background: a colour (kind 1), a colour under a tiled
// picture (kind 3) or a gradient from the top (kind 4).
struct CPageBackground
{
    int32_t m_nKind;
    // Also the colour WriteThumbnail puts behind the page, so for a gradient the thumbnail shows
    // only this first colour.
    COLORREF m_clrFirst;
    // The gradient's second colour; the entries of kinds 1 and 3 set it to 0.
    COLORREF m_clrSecond;
    // Copied unchanged into the background's image field. The entries of kind 3 name one of the
    // pattern pictures, in the resource folder's placeholder form rather than as a real path.
    const char* m_pszPicture;
};

// One row of the table below. The rows fill these fields by position, so reordering them here
// means reordering every row; several neighbours are plain strings, and a swap among those would
// still compile.
struct CShippedTheme
{
    // Base name without an extension, used for both the theme file and its thumbnail. It must be
    // unique, or a later theme overwrites an earlier one.
    const char* m_pszFile;
    // The name stored in the theme and also handed to the theme writer.
    const char* m_pszName;
    // A one-sentence description, stored as the theme's additional information.
    const char* m_pszAbout;
    // The page template's display name.
    const char* m_pszTemplate;
    // Colours, fonts and search button that MakeBuiltInLayoutTemplate applies to the page
    // template. Designated initialisers must follow the order in which CTemplateStyle declares its
    // members.
    CTemplateStyle m_style;
    CPageBackground m_background;
};

// Header gradient value for a header in one colour. The designs that use it give both header
// colours the same value, and those with a gradient give two different ones.
constexpr int32_t kPlain = -1;
// The gradient shape "Top to Bottom".
constexpr int32_t kTopToBottom = 1;

// To add a theme, add a row; main handles each in turn. The fourth string must match a template's
// display name exactly, or main stops at that row. RGB puts red in the low byte, so RGB(0x1E,
// 0x4D, 0x8C) is 0x008C4D1E.
const CShippedTheme kThemes[] = {
    { "harbour", "Harbour", "Deep blue bands over a sky-blue page.", "Header, menu, body and footer",
        { .m_clrHeader = RGB(0x1E, 0x4D, 0x8C),
            .m_clrHeader2 = RGB(0x3A, 0x7B, 0xC8),
            .m_nHeaderGradient = kTopToBottom,
            .m_clrLogo = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenu = RGB(0x15, 0x38, 0x66),
            .m_clrMenuText = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenuHover = RGB(0x36, 0x76, 0xC2),
            .m_clrSide = RGB(0xE8, 0xF0, 0xFA),
            .m_clrBody = RGB(0xFF, 0xFF, 0xFF),
            .m_clrText = RGB(0x33, 0x33, 0x33),
            .m_clrTitle = RGB(0x1E, 0x4D, 0x8C),
            .m_clrLink = RGB(0x1E, 0x60, 0xB0),
            .m_clrAccent = RGB(0x1E, 0x4D, 0x8C),
            .m_clrFooter = RGB(0x15, 0x38, 0x66),
            .m_clrFooterText = RGB(0xDD, 0xE6, 0xF2),
            .m_pszFont = "Verdana, Geneva, sans-serif",
            .m_pszLogoFace = "Verdana",
            .m_nSearchButton = 0 },
        { 4, RGB(0xC8, 0xDC, 0xF0), RGB(0xF4, 0xF8, 0xFC), "" } },
    { "meadow", "Meadow", "Greens and a serif face on a striped page.", "Header, sidebar left and footer",
        { .m_clrHeader = RGB(0xE4, 0xF1, 0xD9),
            .m_clrHeader2 = RGB(0xE4, 0xF1, 0xD9),
            .m_nHeaderGradient = kPlain,
            .m_clrLogo = RGB(0x2E, 0x6B, 0x2E),
            .m_clrMenu = RGB(0x4A, 0x8C, 0x3F),
            .m_clrMenuText = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenuHover = RGB(0x2E, 0x6B, 0x2E),
            .m_clrSide = RGB(0xF1, 0xF7, 0xEC),
            .m_clrBody = RGB(0xFF, 0xFF, 0xFF),
            .m_clrText = RGB(0x2B, 0x33, 0x2B),
            .m_clrTitle = RGB(0x2E, 0x6B, 0x2E),
            .m_clrLink = RGB(0x3D, 0x7A, 0x33),
            .m_clrAccent = RGB(0x4A, 0x8C, 0x3F),
            .m_clrFooter = RGB(0xE4, 0xF1, 0xD9),
            .m_clrFooterText = RGB(0x2E, 0x6B, 0x2E),
            .m_pszFont = "Georgia, 'Times New Roman', serif",
            .m_pszLogoFace = "Times New Roman",
            .m_nSearchButton = 1 },
        { 3, RGB(0xFA, 0xF6, 0xEC), 0, "<RESOURCE>\\pattern1.jpg" } },
    { "sunset", "Sunset", "Warm oranges on a dark page.", "Header, menu, two columns and footer",
        { .m_clrHeader = RGB(0xE8, 0x6A, 0x1E),
            .m_clrHeader2 = RGB(0xF6, 0xB0, 0x4A),
            .m_nHeaderGradient = kTopToBottom,
            .m_clrLogo = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenu = RGB(0x9C, 0x3D, 0x10),
            .m_clrMenuText = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenuHover = RGB(0xC0, 0x55, 0x14),
            .m_clrSide = RGB(0xFD, 0xF0, 0xE2),
            .m_clrBody = RGB(0xFF, 0xFB, 0xF5),
            .m_clrText = RGB(0x40, 0x30, 0x28),
            .m_clrTitle = RGB(0x9C, 0x3D, 0x10),
            .m_clrLink = RGB(0xC0, 0x50, 0x10),
            .m_clrAccent = RGB(0xE8, 0x6A, 0x1E),
            .m_clrFooter = RGB(0x9C, 0x3D, 0x10),
            .m_clrFooterText = RGB(0xFD, 0xE6, 0xD0),
            .m_pszFont = "'Trebuchet MS', Helvetica, sans-serif",
            .m_pszLogoFace = "Arial",
            .m_nSearchButton = 8 },
        { 1, RGB(0x5A, 0x2A, 0x12), 0, "" } },
    { "slate", "Slate", "Greys and blue links on a fine grid.", "Header, menu, three columns and footer",
        { .m_clrHeader = RGB(0x3C, 0x41, 0x48),
            .m_clrHeader2 = RGB(0x3C, 0x41, 0x48),
            .m_nHeaderGradient = kPlain,
            .m_clrLogo = RGB(0xF0, 0xF0, 0xF0),
            .m_clrMenu = RGB(0x5A, 0x61, 0x6B),
            .m_clrMenuText = RGB(0xFF, 0xFF, 0xFF),
            .m_clrMenuHover = RGB(0x2A, 0x2E, 0x33),
            .m_clrSide = RGB(0xEC, 0xEE, 0xF0),
            .m_clrBody = RGB(0xFF, 0xFF, 0xFF),
            .m_clrText = RGB(0x2A, 0x2E, 0x33),
            .m_clrTitle = RGB(0x3C, 0x41, 0x48),
            .m_clrLink = RGB(0x1F, 0x6F, 0xA8),
            .m_clrAccent = RGB(0x5A, 0x61, 0x6B),
            .m_clrFooter = RGB(0x3C, 0x41, 0x48),
            .m_clrFooterText = RGB(0xC8, 0xCC, 0xD2),
            .m_pszFont = "Arial, Helvetica, sans-serif",
            .m_pszLogoFace = "Arial",
            .m_nSearchButton = 2 },
        { 3, RGB(0xE0, 0xE4, 0xEA), 0, "<RESOURCE>\\pattern2.jpg" } },
    { "berry", "Berry", "Plum and rose with the side column at the right.",
        "Header, sidebar right and footer",
        { .m_clrHeader = RGB(0x5B, 0x2A, 0x6E),
            .m_clrHeader2 = RGB(0x8E, 0x4F, 0xA3),
            .m_nHeaderGradient = kTopToBottom,
            .m_clrLogo = RGB(0xFF, 0xE8, 0xF6),
            .m_clrMenu = RGB(0xF3, 0xE6, 0xF7),
            .m_clrMenuText = RGB(0x5B, 0x2A, 0x6E),
            .m_clrMenuHover = RGB(0xE0, 0xC4, 0xEA),
            .m_clrSide = RGB(0xF8, 0xF0, 0xFA),
            .m_clrBody = RGB(0xFF, 0xFF, 0xFF),
            .m_clrText = RGB(0x33, 0x33, 0x33),
            .m_clrTitle = RGB(0x5B, 0x2A, 0x6E),
            .m_clrLink = RGB(0x8E, 0x3F, 0x9E),
            .m_clrAccent = RGB(0x8E, 0x4F, 0xA3),
            .m_clrFooter = RGB(0x5B, 0x2A, 0x6E),
            .m_clrFooterText = RGB(0xF0, 0xE0, 0xF5),
            .m_pszFont = "Tahoma, Verdana, sans-serif",
            .m_pszLogoFace = "Times New Roman",
            .m_nSearchButton = 6 },
        { 1, RGB(0xF0, 0xE8, 0xF3), 0, "" } },
    { "sand", "Sand", "Browns and an old-style face on a checked page.", "Header, body and footer",
        { .m_clrHeader = RGB(0xE9, 0xDF, 0xC9),
            .m_clrHeader2 = RGB(0xE9, 0xDF, 0xC9),
            .m_nHeaderGradient = kPlain,
            .m_clrLogo = RGB(0x6B, 0x4E, 0x2A),
            .m_clrMenu = RGB(0x8B, 0x6B, 0x3E),
            .m_clrMenuText = RGB(0xFF, 0xF8, 0xEC),
            .m_clrMenuHover = RGB(0x6B, 0x4E, 0x2A),
            .m_clrSide = RGB(0xF5, 0xEF, 0xE1),
            .m_clrBody = RGB(0xFF, 0xFD, 0xF8),
            .m_clrText = RGB(0x3D, 0x33, 0x28),
            .m_clrTitle = RGB(0x6B, 0x4E, 0x2A),
            .m_clrLink = RGB(0x8B, 0x5A, 0x1E),
            .m_clrAccent = RGB(0x8B, 0x6B, 0x3E),
            .m_clrFooter = RGB(0xE9, 0xDF, 0xC9),
            .m_clrFooterText = RGB(0x6B, 0x4E, 0x2A),
            .m_pszFont = "'Times New Roman', Times, serif",
            .m_pszLogoFace = "Times New Roman",
            .m_nSearchButton = 2 },
        { 3, RGB(0xF7, 0xF1, 0xE3), 0, "<RESOURCE>\\pattern3.jpg" } },
};

// Returns the first entry whose display name is equal, case included, or null if there is none.
// The pointer refers into the list itself, so it is valid only while GetBuiltInPageTemplates keeps
// that list alive.
const CBuiltInLayoutTemplate* FindPageTemplate(const char* name)
{
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInPageTemplates()) {
        if (std::strcmp(entry.m_pDisplayName, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// Turns one table row and its page template into a complete theme. It expects a fresh CThemeData
// and writes through its root and background pointers, so both must already point to objects.
void MakeTheme(const CShippedTheme& design, const CBuiltInLayoutTemplate& page, CThemeData& theme)
{
    theme.m_strName = design.m_pszName;
    theme.m_strAuthorInfo = "Tessellon";
    theme.m_strAdditionalInfo = design.m_pszAbout;
    *theme.m_pRoot = MakeBuiltInLayoutTemplate(page, design.m_style);
    // The assignment above replaced the contents of the root box, not the pointer. The name and
    // title are therefore set after it, or the template's own would overwrite them.
    CLayoutBox& root = *theme.m_pRoot;
    root.m_strName = "sitemain";
    root.m_strTitle.clear();
    // The theme repeats the root box's size, read only once the template is in place.
    theme.m_nWidth = root.m_nWidth;
    theme.m_nHeight = root.m_nHeight;
    theme.m_nAlign = 2; // centred
    // RECT's order is left, top, right, bottom, so this leaves 16 above and below the page and
    // nothing at the sides.
    theme.m_rcSpace = RECT { 0, 16, 0, 16 };
    CBackgroundStyle& background = *theme.m_pBackground;
    // All four values are copied whatever the kind is; the kind tells which of them count.
    background.m_nKind = design.m_background.m_nKind;
    background.m_clrGradient1 = design.m_background.m_clrFirst;
    background.m_clrGradient2 = design.m_background.m_clrSecond;
    background.m_strImage = design.m_background.m_pszPicture;
}

// The page in the theme browser's 64 x 64 cell, on the page's colour.
bool WriteThumbnail(const fs::path& path, CThemeData& theme, COLORREF page)
{
    constexpr int kSide = 64;
    // The tree was assigned by value in MakeTheme, so its parent links are set before drawing,
    // starting at the root, which has no parent. This changes the theme, hence the non-const
    // parameter.
    theme.m_pRoot->LinkParents(nullptr);
    const CLayoutThumbnail picture = DrawLayoutThumbnail(*theme.m_pRoot, kSide, kSide);
    // Sized from the picture, whose alpha list must hold one entry per pixel because both are read
    // with the same index.
    std::vector<uint32_t> pixels(picture.m_vecPixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A pixel with alpha 0 was left undrawn and takes the page's colour. Any other alpha takes
        // the drawn pixel as it is, with no blending.
        pixels[i] = picture.m_vecAlpha[i] != 0 ? picture.m_vecPixels[i] : page;
    }
    // The pixel count must equal kSide * kSide, that is 4096, which holds because the thumbnail
    // was asked for at that size.
    return SaveBitmapToBmpFile(pixels, kSide, kSide, path.string());
}

} // namespace

// Exits with 2 for wrong usage, 1 at the first failure and 0 when all themes are written. Themes
// finished before a failure stay on disk.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "theme";
    std::error_code error;
    // Also makes missing parent folders, and a folder that already exists is no error, so the tool
    // can run again over earlier output.
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const CShippedTheme& design : kThemes) {
        // Looked up before anything is written, so a wrong template name leaves no half-made files
        // for that theme.
        const CBuiltInLayoutTemplate* page = FindPageTemplate(design.m_pszTemplate);
        if (!page) {
            std::fprintf(stderr, "%s: no page template \"%s\"\n", design.m_pszFile, design.m_pszTemplate);
            return 1;
        }
        // A new object for each design, so that nothing carries over from the one before.
        CThemeData theme;
        MakeTheme(design, *page, theme);
        const fs::path path = folder / (std::string(design.m_pszFile) + ".tm2");
        // The theme file is written before the thumbnail, whose drawing relinks the tree. The
        // lambda borrows the local theme by reference instead of copying it.
        const bool written = SaveBinaryFile(path.string(),
            [&](CBinaryWriter& writer) { WriteThemeFileBody(writer, theme.m_strName, theme); });
        // The || skips the thumbnail when the theme file failed. The extension is replaced on a
        // copy, turning harbour.tm2 into harbour.bmp, so path still names the theme file for the
        // message.
        if (!written
            || !WriteThumbnail(
                fs::path(path).replace_extension(".bmp"), theme, design.m_background.m_clrFirst)) {
            std::fprintf(stderr, "%s: cannot write the theme\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
