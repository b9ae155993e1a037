// Test support: fixture projects built in code for the generator's tests and
// the browser oracle: nested groups in both directions, spaces, percent
// flags, a flexible-height element, colours, fonts, custom styles and tags,
// a page picture, a site icon, and two pages of which one lives in a
// sub-folder; and a page of every generated background. Also the box tree
// as JSON, from which the oracle works out where every box must appear and
// what its background shows.
#pragma once

#include "model/project/project.h"

#include "tests/generator/box_tree_builder.h"

#include <fstream>
#include <string>
#include <utility>

namespace tessellon_test {

// A valid 1 x 1 GIF.
inline const std::string& TinyGif()
{
    static const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                                 "!\xF9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                                 "D\x01\x00;",
        43);
    return gif;
}

struct CSiteFixtureOptions
{
    bool m_bStyleSheet = true;
    std::string m_strStyleSheetName = "style.css";
    // 0 no image folder, 1 a folder inside the output folder, 2 a folder of its own.
    int m_nImageFolderMode = 1;
    std::string m_strCustomImageFolder;
    std::string m_strCharset = "utf-8";
    std::string m_strDocType = "HTML 4.01 Strict DTD";
    bool m_bMultiLineStyles = false;
    // Box names a user can type that HTML and CSS must escape, and a font
    // name with letters that many page character sets lack.
    bool m_bOddNames = false;
};

// The names the odd-name fixture gives its boxes in place of the plain ones.
inline std::string FixtureBoxName(const std::string& plain, bool odd)
{
    static const std::pair<const char*, const char*> kOdd[] = {
        { "header", "1st" },
        { "nav1", "q\"uote" },
        { "nav2", "a'b" },
        { "content", "x<y>" },
        { "right", "a.b" },
        { "news", "h#sh" },
        { "footer", "a&amp;b" },
        { "row", "caf\xC3\xA9\xE6\x97\xA5" },
        { "left", "-2 {x;}" },
    };
    if (odd) {
        for (const auto& [from, to] : kOdd) {
            if (plain == from) {
                return to;
            }
        }
    }
    return plain;
}

// The picture the fixture's pages and boxes show; written by the caller.
inline void FillSiteFixture(CProject& project, const std::string& outputFolder, const std::string& picture,
    const CSiteFixtureOptions& options)
{
    project.m_strOutputFolder = outputFolder;
    project.m_bHaveCssFile = options.m_bStyleSheet;
    project.m_strCssFile = options.m_strStyleSheetName;
    project.m_nImageFolderMode = options.m_nImageFolderMode;
    project.m_strImageFolder = "pictures";
    project.m_strCustomImageFolder = options.m_strCustomImageFolder;
    project.m_bCleanOutputFolder = false;
    project.m_bSeparate = options.m_bMultiLineStyles;
    project.m_strDocType = options.m_strDocType;
    project.m_strSiteIcon = picture;
    // Quotes and angles in values written into attributes.
    project.m_strSiteKeywords = "boxes, \"test\" <b> & more";

    while (project.GetPageCount() < 2) {
        project.AddPage();
    }
    CProjectPage& home = *project.GetPage(0);
    home.m_strFileName = "index.html";
    home.m_strTitle = "Home \xC3\xA9t\xC3\xA9";
    home.m_strCharset = options.m_strCharset;
    home.m_strLanguage = "en\" x=\"<";
    home.m_rcSpace = RECT { 8, 12, 8, 12 };
    home.m_background.m_nKind = 1;
    home.m_background.m_clrGradient1 = RGB(0xF0, 0xF4, 0xFA);
    home.m_strCustomStyles = "p {margin:0;}";
    home.m_strCustomTagsAfterBodyStart = "<!-- start -->";

    CLayoutBox header
        = WithColour(MakeBox(FixtureBoxName("header", options.m_bOddNames), 760, 100), RGB(0xC0, 0x20, 0x10));
    header.m_font.m_strFamily
        = options.m_bOddNames ? "\"Caf\xC3\xA9 \xE6\x97\xA5\", Verdana, sans-serif" : "Verdana, sans-serif";
    header.m_font.m_fSize = 14;
    header.m_font.m_bColorSet = true;
    header.m_font.m_clrColor = RGB(0x10, 0x20, 0xF0);
    header.m_font.m_nWeight = 2;
    CLayoutBox nav2 = WithSpace(
        WithColour(MakeBox(FixtureBoxName("nav2", options.m_bOddNames), 180, 180), RGB(0x20, 0xA0, 0x30)), 10,
        10, 10, 10);
    CLayoutBox left = MakeBox(FixtureBoxName("left", options.m_bOddNames), 200, 300, true,
        { WithColour(MakeBox(FixtureBoxName("nav1", options.m_bOddNames), 200, 100), RGB(0x30, 0x30, 0xB0)),
            nav2 });
    CLayoutBox content = MakeBox(FixtureBoxName("content", options.m_bOddNames), 400, 300);
    content.m_background.m_nKind = 10;
    content.m_background.m_strImage = picture;
    content.m_background.m_bUnderColor = true;
    content.m_background.m_clrUnderColor = RGB(0xEE, 0xDD, 0x01);
    content.m_background.m_nRepeat = 0;
    content.m_background.m_nPosition = 5;
    CLayoutBox right
        = WithColour(MakeBox(FixtureBoxName("right", options.m_bOddNames), 160, 300), RGB(0x90, 0x10, 0x90));
    right.m_bWidthPercent = true; // sizes are written in pixels whatever the flags
    right.m_bHeightPercent = true;
    CLayoutBox row
        = MakeBox(FixtureBoxName("row", options.m_bOddNames), 760, 300, false, { left, content, right });
    CLayoutBox news = WithSpace(
        Flexible(
            WithType(MakeBox(FixtureBoxName("news", options.m_bOddNames), 760, 60), ElementType::EmptyBar),
            20),
        0, 6, 0, 4);
    news.m_background.m_nKind = 1;
    news.m_background.m_clrColor = RGB(0x60, 0x70, 0x80);
    CLayoutBox footer
        = WithColour(MakeBox(FixtureBoxName("footer", options.m_bOddNames), 760, 40), RGB(0x50, 0x50, 0x05));
    footer.m_strCustomCss = "#<%NAME%> p {color:#00FF00;}\r\n";
    footer.m_strCustomTagAfterDivStart = "<p>Footer &amp; more</p>\r\n";
    footer.m_strCustomDivStyle = " overflow:hidden;";
    home.m_root = MakeBox("sitemain", 760, 500, true, { header, row, news, footer });
    home.m_root.LinkParents(nullptr);

    CProjectPage& about = *project.GetPage(1);
    about.m_strFileName = "about.html";
    about.m_strSubPath = "info";
    about.m_strTitle = "About";
    about.m_strCharset = options.m_strCharset;
    about.m_background.m_nKind = 3;
    about.m_background.m_clrGradient1 = RGB(0x11, 0x22, 0x33);
    about.m_background.m_strImage = picture;
    about.m_background.m_nRepeat = 1;
    // The page's own rule for b1 must win over b1's rule in the style sheet.
    about.m_strCustomStyles = "p {margin:0;}\r\n#b1 {background-color:#000080;}";
    CLayoutBox b2 = WithSpace(WithColour(MakeBox("b2", 300, 190), RGB(0x01, 0x80, 0xFE)), 0, 10, 0, 0);
    about.m_root = MakeBox("sitemain", 600, 400, false,
        { WithColour(MakeBox("a", 300, 400), RGB(0xFE, 0x80, 0x01)),
            MakeBox(
                "b", 300, 400, true, { WithColour(MakeBox("b1", 300, 200), RGB(0x33, 0xCC, 0x66)), b2 }) });
    about.m_root.LinkParents(nullptr);
}

// A page of generated backgrounds: a box of every gradient style (0 to 11)
// in one row, a box of every decoration (0 to 10) in the next, a framed box
// in the last, on a page with a vertical gradient.
inline void FillBackgroundFixture(CProject& project, const std::string& outputFolder)
{
    project.m_strOutputFolder = outputFolder;
    project.m_bHaveCssFile = true;
    project.m_strCssFile = "style.css";
    project.m_nImageFolderMode = 1;
    project.m_strImageFolder = "pictures";
    project.m_bCleanOutputFolder = false;
    project.m_strSiteKeywords = "backgrounds";
    while (project.GetPageCount() < 1) {
        project.AddPage();
    }
    CProjectPage& page = *project.GetPage(0);
    page.m_strFileName = "index.html";
    page.m_strTitle = "Backgrounds";
    page.m_rcSpace = RECT { 10, 10, 10, 10 };
    page.m_background.m_nKind = 4;
    page.m_background.m_clrGradient1 = RGB(0xF0, 0xE0, 0xD0);
    page.m_background.m_clrGradient2 = RGB(0xD0, 0xE0, 0xF0);
    page.m_nHeight = 300;

    CLayoutBox gradients = MakeBox("gradients", 744, 64, false);
    for (int style = 0; style <= 11; ++style) {
        CLayoutBox box = WithSpace(MakeBox("g" + std::to_string(style), 56, 64), 3, 0, 3, 0);
        box.m_background.m_nKind = 2;
        box.m_background.m_nGradientType = style;
        // Channels far apart, so that each end of a course is told apart.
        box.m_background.m_clrGradient1 = RGB(240, 30, 20 + style * 10);
        box.m_background.m_clrGradient2 = RGB(10, 200 - style * 10, 230);
        box.m_background.m_clrGradient3 = RGB(120, 250, 5);
        gradients.m_vecChildren.push_back(box);
    }
    CLayoutBox decorations = MakeBox("decorations", 744, 50, false);
    for (int kind = 0; kind <= 10; ++kind) {
        CLayoutBox box = WithSpace(MakeBox("d" + std::to_string(kind), 56, 50), 3, 0, 3, 0);
        box.m_background.m_nKind = 4;
        box.m_background.m_nDecoration = kind;
        box.m_background.m_clrDecorationBack = RGB(250, 230, 40);
        box.m_background.m_clrDecoration1 = RGB(20, 60, 200);
        decorations.m_vecChildren.push_back(box);
    }
    // A solid frame of four colours with mitred top corners.
    CLayoutBox framed = WithSpace(MakeBox("framed", 120, 60), 3, 10, 0, 0);
    framed.m_border.m_rcWidth = RECT { 4, 4, 4, 4 };
    framed.m_border.m_aclrColor = { RGB(250, 0, 0), RGB(0, 0, 250), RGB(0, 200, 0), RGB(240, 200, 0) };
    framed.m_border.m_rcCornerType = RECT { 1, 1, 0, 0 };
    CLayoutBox frames = MakeBox("frames", 744, 70, false, { framed });
    page.m_root = MakeBox("sitemain", 744, 184, true, { gradients, decorations, frames });
    page.m_root.LinkParents(nullptr);
}

inline std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[c >> 4];
            json += kHex[c & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

inline std::string ColourJson(COLORREF colour)
{
    return "[" + std::to_string(GetRValue(colour)) + "," + std::to_string(GetGValue(colour)) + ","
        + std::to_string(GetBValue(colour)) + "]";
}

// The kind, gradient style and decoration of a background with their colours.
inline std::string BackgroundJson(const CBackgroundStyle& background)
{
    return "{\"kind\":" + std::to_string(background.m_nKind)
        + ",\"gradientType\":" + std::to_string(background.m_nGradientType) + ",\"gradient\":["
        + ColourJson(background.m_clrGradient1) + "," + ColourJson(background.m_clrGradient2) + ","
        + ColourJson(background.m_clrGradient3)
        + "],\"decoration\":" + std::to_string(background.m_nDecoration) + ",\"decorationColours\":["
        + ColourJson(background.m_clrDecorationBack) + "," + ColourJson(background.m_clrDecoration1) + "]}";
}

// The main widths, styles and colours of a frame's sides (left, top, right,
// bottom) and its corner types (top left, top right, bottom left, bottom right).
inline std::string FrameJson(const CBorderStyle& border)
{
    const auto rect = [](const RECT& r) {
        return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right)
            + "," + std::to_string(r.bottom) + "]";
    };
    std::string colours;
    for (const COLORREF colour : border.m_aclrColor) {
        colours += (colours.empty() ? "" : ",") + ColourJson(colour);
    }
    return "{\"widths\":" + rect(border.m_rcWidth) + ",\"styles\":" + rect(border.m_rcStyle)
        + ",\"colours\":[" + colours + "],\"corners\":" + rect(border.m_rcCornerType) + "}";
}

inline std::string BoxTreeJson(const CLayoutBox& box)
{
    std::string json = "{\"name\":" + JsonString(box.m_strName) + ",\"width\":" + std::to_string(box.m_nWidth)
        + ",\"height\":" + std::to_string(box.m_nHeight) + ",\"vertical\":"
        + (box.m_bVertical ? "true" : "false") + ",\"flexible\":" + (box.m_bFlexibleHeight ? "true" : "false")
        + ",\"element\":" + (box.m_nType != 0 ? "true" : "false") + ",\"bottomSpace\":"
        + std::to_string(box.m_nBottomSpace) + ",\"space\":[" + std::to_string(box.m_rcSpace.left) + ","
        + std::to_string(box.m_rcSpace.top) + "," + std::to_string(box.m_rcSpace.right) + ","
        + std::to_string(box.m_rcSpace.bottom) + "],\"background\":" + BackgroundJson(box.m_background)
        + ",\"frame\":" + FrameJson(box.m_border) + ",\"children\":[";
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        json += (i ? "," : "") + BoxTreeJson(box.m_vecChildren[i]);
    }
    return json + "]}";
}

// The site's keywords, and every page of the project: its file relative to
// the output folder, body margin, alignment, language, custom styles and box
// tree.
inline std::string SiteJson(const CProject& project)
{
    std::string json = "{\"styleSheet\":"
        + std::string(project.m_bHaveCssFile && !project.m_strCssFile.empty() ? "true" : "false")
        + ",\"keywords\":" + JsonString(project.m_strSiteKeywords) + ",\"pages\":[";
    bool first = true;
    for (const CProjectPage& page : project.m_listPages) {
        const std::string file
            = (page.m_strSubPath.empty() ? "" : page.m_strSubPath + "/") + page.m_strFileName;
        json += std::string(first ? "" : ",") + "{\"file\":\"" + file + "\",\"margin\":["
            + std::to_string(page.m_rcSpace.left) + "," + std::to_string(page.m_rcSpace.top) + "],\"align\":"
            + std::to_string(page.m_nAlign) + ",\"language\":" + JsonString(page.m_strLanguage)
            + ",\"customStyles\":" + JsonString(page.m_strCustomStyles)
            + ",\"charset\":" + JsonString(page.m_strCharset) + ",\"root\":" + BoxTreeJson(page.m_root) + "}";
        first = false;
    }
    return json + "]}";
}

} // namespace tessellon_test
