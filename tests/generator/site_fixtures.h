// Test support: fixture projects built in code for the generator's tests and
// the browser oracle: nested groups in both directions, spaces, percent
// flags, a flexible-height element, colours, fonts, custom styles and tags,
// a page picture, a site icon, and two pages of which one lives in a
// sub-folder; and a page of every generated background. Also the box tree
// as JSON, from which the oracle works out where every box must appear and
// what its background shows.
#pragma once

#include "model/box/slots/advert_slots.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/box/slots/tag_slots.h"
#include "model/project/project.h"

#include "tests/generator/box_tree_builder.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace tessellon_test {

// A valid 1 x 1 GIF.
inline const std::string& TinyGif()
{
    // The length of 43 is passed because the data holds zero bytes, at the first of which a
    // constructor given just the pointer would stop. The literal is broken before the D on
    // purpose: a hex escape takes in all hex digits that follow, so \x02 and D in one piece would
    // be read as a single escape.
    static const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                                 "!\xF9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                                 "D\x01\x00;",
        43);
    // The string is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return gif;
}

// Choices for FillSiteFixture, which copies them into the project and its pages. The defaults give
// a site with a style sheet, pictures inside the output folder and plain box names, so a test sets
// just what it wants to vary.
struct CSiteFixtureOptions
{
    bool m_bStyleSheet = true;
    std::string m_strStyleSheetName = "style.css";
    // 0 no image folder, 1 a folder inside the output folder, 2 a folder of its own.
    int m_nImageFolderMode = 1;
    // Copied into the project whatever the mode, so a test that chooses mode 2 has to fill it in
    // as well.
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
    // Names not listed here, such as sitemain, stay as they are in the odd-name fixture too. The
    // footer's name already contains an entity, so a writer that leaves existing entities alone
    // would show a different name than the one typed. The row's name is written as UTF-8 bytes.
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
            // This compares the characters, not the pointers, as plain is a std::string.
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
    // Fills the first two pages of the project, overwriting the fields named below and leaving
    // others at the values the caller's project had. The one picture path serves as site icon, as
    // the content box's background and as the second page's background.
    project.m_strOutputFolder = outputFolder;
    project.m_bHaveCssFile = options.m_bStyleSheet;
    project.m_strCssFile = options.m_strStyleSheetName;
    project.m_nImageFolderMode = options.m_nImageFolderMode;
    project.m_strImageFolder = "pictures";
    project.m_strCustomImageFolder = options.m_strCustomImageFolder;
    // Cleaning is off, so that a picture or other file a test has put into the output folder
    // beforehand is not asked to be removed.
    project.m_bCleanOutputFolder = false;
    project.m_bSeparate = options.m_bMultiLineStyles;
    project.m_strDocType = options.m_strDocType;
    project.m_strSiteIcon = picture;
    // Quotes and angles in values written into attributes.
    project.m_strSiteKeywords = "boxes, \"test\" <b> & more";

    // Pages are added before any page is fetched, so no page is added while the references home
    // and about are in use. A project that already has two or more pages gets none, and its first
    // two are refilled.
    while (project.GetPageCount() < 2) {
        project.AddPage();
    }
    CProjectPage& home = *project.GetPage(0);
    home.m_strFileName = "index.html";
    // The accented letters are UTF-8 bytes whatever charset the options name, so a test with
    // another charset also covers the conversion of the title.
    home.m_strTitle = "Home \xC3\xA9t\xC3\xA9";
    home.m_strCharset = options.m_strCharset;
    // Written into an attribute without escaping, this value would close the attribute after en
    // and start a second one named x.
    home.m_strLanguage = "en\" x=\"<";
    home.m_rcSpace = RECT { 8, 12, 8, 12 };
    // The page keeps its plain colour in m_clrGradient1, whereas the news box below, also of kind
    // 1, sets m_clrColor. The two fields are not interchangeable when a colour is changed here.
    home.m_background.m_nKind = 1;
    home.m_background.m_clrGradient1 = RGB(0xF0, 0xF4, 0xFA);
    home.m_strCustomStyles = "p {margin:0;}";
    home.m_strCustomTagsAfterBodyStart = "<!-- start -->";

    CLayoutBox header
        = WithColour(MakeBox(FixtureBoxName("header", options.m_bOddNames), 760, 100), RGB(0xC0, 0x20, 0x10));
    // The odd family list starts with a quoted name, so it brings double quotes as well as
    // non-ASCII letters into the style. Verdana follows in both lists, which leaves a usable font
    // where the first name is unknown.
    header.m_font.m_strFamily
        = options.m_bOddNames ? "\"Caf\xC3\xA9 \xE6\x97\xA5\", Verdana, sans-serif" : "Verdana, sans-serif";
    header.m_font.m_fSize = 14;
    header.m_font.m_bColorSet = true;
    header.m_font.m_clrColor = RGB(0x10, 0x20, 0xF0);
    header.m_font.m_nWeight = 2;
    // The space lies outside the box: 180 by 180 with 10 on all four sides takes up 200 by 200,
    // the full width of the left column.
    CLayoutBox nav2 = WithSpace(
        WithColour(MakeBox(FixtureBoxName("nav2", options.m_bOddNames), 180, 180), RGB(0x20, 0xA0, 0x30)), 10,
        10, 10, 10);
    // The column stacks nav1, 100 high, on nav2, which takes 200 with its space, and so fills its
    // 300 pixels. Changing either height means changing the other or the column.
    CLayoutBox left = MakeBox(FixtureBoxName("left", options.m_bOddNames), 200, 300, true,
        { WithColour(MakeBox(FixtureBoxName("nav1", options.m_bOddNames), 200, 100), RGB(0x30, 0x30, 0xB0)),
            nav2 });
    CLayoutBox content = MakeBox(FixtureBoxName("content", options.m_bOddNames), 400, 300);
    // A picture background with a colour underneath: both the picture's fields and the
    // under-colour are set, so the written style has to carry the two together.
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
    // A horizontal group, as the false says. Its children are 200, 400 and 160 wide, which add up
    // to the row's 760, and all three are 300 high like the row itself.
    CLayoutBox row
        = MakeBox(FixtureBoxName("row", options.m_bOddNames), 760, 300, false, { left, content, right });
    // Read from the inside out: the box is made, given its element type, made flexible in height
    // and then given 6 pixels of space above and 4 below. The result of one helper is the argument
    // of the next.
    CLayoutBox news = WithSpace(
        Flexible(
            WithType(MakeBox(FixtureBoxName("news", options.m_bOddNames), 760, 60), ElementType::EmptyBar),
            20),
        0, 6, 0, 4);
    news.m_background.m_nKind = 1;
    news.m_background.m_clrColor = RGB(0x60, 0x70, 0x80);
    CLayoutBox footer
        = WithColour(MakeBox(FixtureBoxName("footer", options.m_bOddNames), 760, 40), RGB(0x50, 0x50, 0x05));
    // The footer carries all three kinds of custom text at once: a rule, markup after the opening
    // div and an addition to the div's own style. The <%NAME%> mark is stored as it stands, since
    // nothing here replaces it, and with odd names it belongs to a box whose name needs escaping.
    footer.m_strCustomCss = "#<%NAME%> p {color:#00FF00;}\r\n";
    footer.m_strCustomTagAfterDivStart = "<p>Footer &amp; more</p>\r\n";
    footer.m_strCustomDivStyle = " overflow:hidden;";
    home.m_root = MakeBox("sitemain", 760, 500, true, { header, row, news, footer });
    // The boxes above were copied into the tree, so parent links are set once the tree sits in the
    // page. Links made earlier on the local boxes would lead to those locals, which are gone when
    // the function returns. The null argument says that the root has no parent.
    home.m_root.LinkParents(nullptr);

    CProjectPage& about = *project.GetPage(1);
    about.m_strFileName = "about.html";
    // The sub-folder makes this page's file info/about.html, so its references to the style sheet
    // and pictures have to start from another folder than the home page's do.
    about.m_strSubPath = "info";
    about.m_strTitle = "About";
    about.m_strCharset = options.m_strCharset;
    about.m_background.m_nKind = 3;
    about.m_background.m_clrGradient1 = RGB(0x11, 0x22, 0x33);
    about.m_background.m_strImage = picture;
    about.m_background.m_nRepeat = 1;
    // The page's own rule for b1 must win over b1's rule in the style sheet.
    about.m_strCustomStyles = "p {margin:0;}\r\n#b1 {background-color:#000080;}";
    // With the 10 pixels of space above it, b2 takes up 200 of the height and b1 the other 200 of
    // the 400 in group b. The groups a and b, each 300 wide, fill the root's 600 side by side.
    CLayoutBox b2 = WithSpace(WithColour(MakeBox("b2", 300, 190), RGB(0x01, 0x80, 0xFE)), 0, 10, 0, 0);
    about.m_root = MakeBox("sitemain", 600, 400, false,
        { WithColour(MakeBox("a", 300, 400), RGB(0xFE, 0x80, 0x01)),
            MakeBox(
                "b", 300, 400, true, { WithColour(MakeBox("b1", 300, 200), RGB(0x33, 0xCC, 0x66)), b2 }) });
    about.m_root.LinkParents(nullptr);
}

// The settings the generated-background, hostile-name and strip fixtures
// share: a style sheet or inline styles, an image folder inside the output
// folder, and at least the given number of pages.
inline void SetUpPlainFixture(
    CProject& project, const std::string& outputFolder, const char* keywords, bool styleSheet, int pages)
{
    // Sets the fields below and no others, so everything else in the project keeps the value it
    // had. The calling fixture fills the pages afterwards.
    project.m_strOutputFolder = outputFolder;
    project.m_bHaveCssFile = styleSheet;
    project.m_strCssFile = "style.css";
    project.m_nImageFolderMode = 1;
    project.m_strImageFolder = "pictures";
    project.m_bCleanOutputFolder = false;
    project.m_strSiteKeywords = keywords;
    // Adds pages up to the number asked for and removes none, so a project that had more keeps the
    // extra pages as they were.
    while (project.GetPageCount() < pages) {
        project.AddPage();
    }
}

// A page of generated backgrounds: a box of every gradient style (0 to 11)
// in one row, a box of every decoration (0 to 10) in the next, a framed box
// and a box of a built-in pattern in the last, on a page with a vertical
// gradient.
inline void FillBackgroundFixture(CProject& project, const std::string& outputFolder)
{
    // One page is enough here, and the style sheet is always on for this fixture.
    SetUpPlainFixture(project, outputFolder, "backgrounds", true, 1);
    CProjectPage& page = *project.GetPage(0);
    page.m_strFileName = "index.html";
    page.m_strTitle = "Backgrounds";
    page.m_rcSpace = RECT { 10, 10, 10, 10 };
    page.m_background.m_nKind = 4;
    page.m_background.m_clrGradient1 = RGB(0xF0, 0xE0, 0xD0);
    page.m_background.m_clrGradient2 = RGB(0xD0, 0xE0, 0xF0);
    // A fixed page height, taller than the 184 pixels of the box tree, gives the page's vertical
    // gradient a known extent.
    page.m_nHeight = 300;

    // The width is that of twelve boxes of 56 pixels with 3 of space on either side: 12 times 62
    // is 744. A further gradient style would need a wider row, and a wider root and sibling rows
    // with it.
    CLayoutBox gradients = MakeBox("gradients", 744, 64, false);
    for (int style = 0; style <= 11; ++style) {
        // The style's number is part of the name, so g7 is the box with gradient type 7 and a
        // failure points straight at the style.
        CLayoutBox box = WithSpace(MakeBox("g" + std::to_string(style), 56, 64), 3, 0, 3, 0);
        box.m_background.m_nKind = 2;
        box.m_background.m_nGradientType = style;
        // Channels far apart, so that each end of a course is told apart.
        box.m_background.m_clrGradient1 = RGB(240, 30, 20 + style * 10);
        // The changing channels stay in range: at style 11 the first colour's blue is 20 + 110 =
        // 130 and this green is 200 - 110 = 90. Neighbouring boxes thus differ in both end
        // colours, and a picture written for one style cannot pass for that of the next.
        box.m_background.m_clrGradient2 = RGB(10, 200 - style * 10, 230);
        box.m_background.m_clrGradient3 = RGB(120, 250, 5);
        // The finished box is copied into the row, so later changes to the local box would not
        // reach it.
        gradients.m_vecChildren.push_back(box);
    }
    // Eleven boxes of 62 pixels take up 682 of the row's 744, so 62 pixels stay empty at its end.
    CLayoutBox decorations = MakeBox("decorations", 744, 50, false);
    for (int kind = 0; kind <= 10; ++kind) {
        CLayoutBox box = WithSpace(MakeBox("d" + std::to_string(kind), 56, 50), 3, 0, 3, 0);
        // Kind 4 on a box goes with the decoration fields, while the page above uses the same
        // number with two gradient colours. A background's kind has to be read together with what
        // it belongs to.
        box.m_background.m_nKind = 4;
        box.m_background.m_nDecoration = kind;
        box.m_background.m_clrDecorationBack = RGB(250, 230, 40);
        box.m_background.m_clrDecoration1 = RGB(20, 60, 200);
        decorations.m_vecChildren.push_back(box);
    }
    // A solid frame of four colours with mitred top corners.
    CLayoutBox framed = WithSpace(MakeBox("framed", 120, 60), 3, 10, 0, 0);
    // Widths and colours run left, top, right, bottom. The corner types use the same struct for
    // another order, top left, top right, bottom left, bottom right, so the value 1 in the first
    // two fields is for the top corners. Four different colours show on which side a line was
    // drawn.
    framed.m_border.m_rcWidth = RECT { 4, 4, 4, 4 };
    framed.m_border.m_aclrColor = { RGB(250, 0, 0), RGB(0, 0, 250), RGB(0, 200, 0), RGB(240, 200, 0) };
    framed.m_border.m_rcCornerType = RECT { 1, 1, 0, 0 };
    // The second built-in pattern.
    CLayoutBox patterned = WithSpace(MakeBox("patterned", 120, 60), 10, 10, 0, 0);
    patterned.m_background.m_nKind = 3;
    // Patterns are counted from 0, so 1 is the second.
    patterned.m_background.m_nPattern = 1;
    // Both boxes are 60 high with 10 pixels of space above, which gives the row its 70.
    CLayoutBox frames = MakeBox("frames", 744, 70, false, { framed, patterned });
    // The root's height is the sum of its rows: 64 + 50 + 70 = 184. A change to a row's height has
    // to be carried over to it.
    page.m_root = MakeBox("sitemain", 744, 184, true, { gradients, decorations, frames });
    page.m_root.LinkParents(nullptr);
}

// Box names that would end a selector, an attribute, a script string or
// the style block if written unescaped.
inline const std::vector<std::string>& HostileBoxNames()
{
    // The names break different contexts: a leading digit and a dot matter in a selector, the
    // single quote in a script string, the double quote in an attribute, the brace in a rule and
    // the closing style tag in the style block. The list's length also sets the number of pages in
    // the fixture below.
    static const std::vector<std::string> names = { "1st", "a.b", "o'brien", "m\"x", "x}body{display:none}",
        "f</style><script>alert(1)</script>" };
    return names;
}

// One page per hostile name: a box of that name in a solid frame of four
// colours, and a menu whose name starts with it, with a sub-menu under its
// first item.
inline void FillHostileNamesFixture(CProject& project, const std::string& outputFolder, bool styleSheet)
{
    const std::vector<std::string>& names = HostileBoxNames();
    // There has to be a page for each name before the loop fetches them by index.
    SetUpPlainFixture(project, outputFolder, "names", styleSheet, int(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        CProjectPage& page = *project.GetPage(int(i));
        // The files are numbered rather than named after the box, since names with slashes and
        // quotes do not make usable file names. The menu's links below rely on name0.html and
        // name1.html, so the list must hold at least two names.
        page.m_strFileName = "name" + std::to_string(i) + ".html";
        page.m_strTitle = "Name " + std::to_string(i);
        page.m_rcSpace = RECT { 10, 10, 10, 10 };
        CLayoutBox framed = WithSpace(WithColour(MakeBox(names[i], 120, 60), RGB(250, 250, 250)), 3, 10, 0, 0);
        framed.m_border.m_rcWidth = RECT { 4, 4, 4, 4 };
        framed.m_border.m_aclrColor = { RGB(250, 0, 0), RGB(0, 0, 250), RGB(0, 200, 0), RGB(240, 200, 0) };
        // The menu's name is the hostile name with a suffix, so the first page has the boxes 1st
        // and 1stmenu. The names stay distinct on the page while both need escaping.
        CLayoutBox menu = WithType(MakeBox(names[i] + "menu", 400, 30), ElementType::Menu);
        menu.m_element[MenuSlots::Horizontal] = true;
        menu.m_element[MenuSlots::SubMenusMade] = true;
        menu.m_element[MenuSlots::FontSize] = 13;
        menu.m_element[MenuSlots::TextColor] = RGB(0x20, 0x30, 0x40);
        menu.m_element[MenuSlots::Hover] = 2;
        menu.m_element[MenuSlots::HoverColor] = RGB(0xD0, 0x10, 0x20);
        // Three strings make one item: its text, its address and a third that is the letter O, not
        // a zero, or empty. These six strings are the items Home and Next.
        menu.m_element.m_vecRows = { "Home", "name0.html", "O", "Next", "name1.html", "" };
        // For each item in turn this holds the number of its sub-items, followed by a text and an
        // address for each of them. Home has two, One and Two, and Next has 0, so nothing follows
        // its count. The counts must match the items in m_vecRows, or later strings would be read
        // in the wrong place.
        menu.m_element.m_vecRows2 = { "2", "One", "name0.html", "Two", "name1.html", "0" };
        page.m_root = MakeBox("sitemain", 400, 130, true, { framed, menu });
        page.m_root.LinkParents(nullptr);
    }
}

// A page of the elements' gradient and line strips: small boxes with a
// title bar in every strip gradient (3 to 9) in the first row, then rich
// hovers with every strip background (4 to 10), horizontal menus with every
// strip hover (6 to 23) and vertical ones (6 to 10).
inline void FillStripFixture(CProject& project, const std::string& outputFolder)
{
    SetUpPlainFixture(project, outputFolder, "strips", true, 1);
    CProjectPage& page = *project.GetPage(0);
    page.m_strFileName = "index.html";
    page.m_strTitle = "Strips";
    page.m_rcSpace = RECT { 10, 10, 10, 10 };
    // All strips run between these two colours, which differ clearly in red and blue, so one pair
    // of expected ends serves the whole page.
    const COLORREF first = RGB(230, 40, 20);
    const COLORREF second = RGB(20, 90, 230);

    // Seven boxes of 108 pixels, for the styles 3 to 9, fill the width of 756 exactly.
    CLayoutBox titles = MakeBox("titles", 756, 150, false);
    for (int style = 3; style <= 9; ++style) {
        CLayoutBox box = WithType(MakeBox("title" + std::to_string(style), 108, 150), ElementType::SmallBold);
        CElementData& data = box.m_element;
        data[SmallBoxSlots::HasContents] = true;
        // Title style 3 is one of the four for which ElementJson reports the title's gradient.
        // With another style, such as 1, the oracle would be told nothing about these strips.
        data[SmallBoxSlots::TitleStyle] = 3;
        data[SmallBoxSlots::TitleHeight] = 24;
        data[SmallBoxSlots::TitleBackShape] = style;
        data[SmallBoxSlots::TitleBack1] = first;
        data[SmallBoxSlots::TitleBack2] = second;
        data[SmallBoxSlots::Title] = "T";
        titles.m_vecChildren.push_back(box);
    }
    // The row is copied into the list here, so it has to be complete by now.
    std::vector<CLayoutBox> rows = { titles };
    for (int style = 4; style <= 10; ++style) {
        // A hover takes a whole row, 756 wide and 24 high, and its style is in its name as with
        // the title boxes.
        CLayoutBox box = WithType(MakeBox("hover" + std::to_string(style), 756, 24), ElementType::RichHover);
        box.m_element[RichHoverSlots::HoverBackground] = style;
        box.m_element[RichHoverSlots::Background1] = first;
        box.m_element[RichHoverSlots::Background2] = second;
        box.m_element[RichHoverSlots::LinkText] = "Hover";
        box.m_element[RichHoverSlots::Address] = "index.html";
        rows.push_back(box);
    }
    // Makes a menu with one item and a strip hover of the given style. The prefixes menu and vmenu
    // keep names apart, as the styles 6 to 10 appear in both directions, and a vertical menu is
    // 120 wide instead of 756. The strip's colours go into HoverColor2 and HoverColor3.
    auto menu = [&](bool horizontal, int style) {
        CLayoutBox box = WithType(
            MakeBox((horizontal ? "menu" : "vmenu") + std::to_string(style), horizontal ? 756 : 120, 24),
            ElementType::Menu);
        box.m_element[MenuSlots::Horizontal] = horizontal;
        box.m_element[MenuSlots::FontSize] = 12;
        box.m_element[MenuSlots::Hover] = style;
        box.m_element[MenuSlots::HoverColor2] = first;
        box.m_element[MenuSlots::HoverColor3] = second;
        box.m_element.m_vecRows = { "Home", "index.html", "" };
        return box;
    };
    for (int style = 6; style <= 23; ++style) {
        rows.push_back(menu(true, style));
    }
    for (int style = 6; style <= 10; ++style) {
        rows.push_back(menu(false, style));
    }
    // The height is added up rather than fixed, so the style ranges above can change freely. At
    // present it is 150 for the titles and 24 for each of 7 hovers, 18 horizontal and 5 vertical
    // menus: 150 + 30 * 24 = 870.
    int height = 0;
    for (const CLayoutBox& row : rows) {
        height += row.m_nHeight;
    }
    page.m_root = MakeBox("sitemain", 756, height, true);
    // The root is made without children because the list is known only at run time; parent links
    // have to wait until this assignment is done.
    page.m_root.m_vecChildren = rows;
    page.m_root.LinkParents(nullptr);
}

// A third page, "elements.html", with one box of each of the simple element
// kinds (logo, advert, quick link, search bar, tag, comment line, empty bar,
// script, colourful text, free style, icon list, image, custom list, Flash
// frame, rich hover, a small box, a menu with a sub-menu). Its links lead to the fixture's own pages, its
// pictures are the user's picture and its movie the user's movie.
inline void AddElementPage(CProject& project, const std::string& picture, const std::string& movie)
{
    // AddPage returns the new page's index, so the page goes after those present. FillSiteFixture
    // should have run before, because the links below lead to its index.html and info/about.html.
    CProjectPage& page = *project.GetPage(project.AddPage());
    page.m_strFileName = "elements.html";
    page.m_strTitle = "Elements";
    // Taken from the first page, so that the elements are written in the same charset as the rest
    // of the fixture.
    page.m_strCharset = project.GetPage(0)->m_strCharset;
    page.m_rcSpace = RECT { 4, 6, 4, 6 };
    // All boxes on this page share the root's width of 760 and differ in name, type and height.
    auto element = [](const char* name, ElementType type, int height) {
        return WithType(MakeBox(name, 760, height), type);
    };

    CLayoutBox logo = element("logo", ElementType::Logo, 40);
    logo.m_element[LogoSlots::Image] = picture;
    logo.m_element[LogoSlots::Align] = 1;
    logo.m_element[LogoSlots::Space] = RECT { 10, 5, 0, 0 };

    CLayoutBox advert = element("advert", ElementType::Advert, 60);
    advert.m_element[AdvertSlots::Image] = picture;
    advert.m_element[AdvertSlots::Link] = "index.html";
    advert.m_element[AdvertSlots::NewWindow] = true;
    advert.m_element[AdvertSlots::Stretch] = true;

    CLayoutBox quickLinks = element("quick", ElementType::QuickLink, 30);
    quickLinks.m_element[QuickLinkSlots::Horizontal] = true;
    quickLinks.m_element[QuickLinkSlots::FontSize] = 12;
    // Quick links are stored as pairs of text and address. The quotes in the second text check
    // that it is escaped.
    quickLinks.m_element.m_vecRows = { "Home", "index.html", "About \"us\"", "info/about.html" };
    // A second box of the same type with another style, which uses a separator between its links.
    // Its first address has a bare ampersand in the query, a character that HTML attributes need
    // escaped, while the separator is given as an entity.
    CLayoutBox inlineLinks = element("inline", ElementType::QuickLink, 30);
    inlineLinks.m_element[QuickLinkSlots::Style] = 2;
    inlineLinks.m_element[QuickLinkSlots::Horizontal] = true;
    inlineLinks.m_element[QuickLinkSlots::Separator] = " &middot; ";
    inlineLinks.m_element[QuickLinkSlots::FontSize] = 12;
    inlineLinks.m_element.m_vecRows = { "Home", "index.html?a=1&b=2", "About", "info/about.html" };

    CLayoutBox search = element("search", ElementType::SearchBar, 30);
    search.m_element[SearchBarSlots::InputBox] = RECT { 2, 2, 150, 18 };
    search.m_element[SearchBarSlots::BoxFontSize] = 12;
    search.m_element[SearchBarSlots::BoxBorderColor] = RGB(0x80, 0x80, 0x90);
    search.m_element[SearchBarSlots::BoxBackColor] = RGB(0xFF, 0xFF, 0xF0);
    search.m_element[SearchBarSlots::HasLabel] = true;
    search.m_element[SearchBarSlots::Label] = "Find";
    // This search bar has a picture for its button and a label, while the next one sets a caption
    // with quotes instead and another order of its parts. Together they cover both ways of making
    // the button.
    search.m_element[SearchBarSlots::ButtonKind] = 2;
    search.m_element[SearchBarSlots::ButtonImage] = picture;
    CLayoutBox textSearch = element("search2", ElementType::SearchBar, 30);
    textSearch.m_element[SearchBarSlots::Order] = 3;
    textSearch.m_element[SearchBarSlots::Caption] = "Go \"now\"";
    textSearch.m_element[SearchBarSlots::InputBox] = RECT { 4, 2, 120, 16 };
    textSearch.m_element[SearchBarSlots::BoxFontSize] = 12;
    textSearch.m_element[SearchBarSlots::BoxBackColor] = RGB(0xF0, 0xFF, 0xFF);

    CLayoutBox tags = element("tags", ElementType::Tag, 40);
    tags.m_element[TagSlots::LinkColorSet] = true;
    tags.m_element[TagSlots::Separator] = " | ";
    // Pairs of text and address again, but the middle pair holds a line break tag and an empty
    // address, so it stands between the two links without being one.
    tags.m_element.m_vecRows = { "one", "index.html", "<br>", "", "two", "info/about.html" };

    CLayoutBox comment = element("comment", ElementType::CommentLine, 24);
    comment.m_element[CommentLineSlots::Text] = "Read \"more\" & more";
    comment.m_element[CommentLineSlots::Type] = 1;
    comment.m_element[CommentLineSlots::Link] = "info/about.html";

    CLayoutBox script = element("script", ElementType::JavaScript, 24);
    // The script looks up the id script, which is this box's own name, and marks the element with
    // data-ran. A browser can thus tell that the code ran, and not just that it was written. The
    // box and the id in the code have to be renamed together.
    script.m_element[JavaScriptSlots::Code]
        = "<script type=\"text/javascript\">document.getElementById(\"script\").setAttribute(\"data-ran\", "
          "\"1\");"
          "</script>";

    CLayoutBox colourful = element("colourful", ElementType::ColorfulText, 40);
    colourful.m_element[ColorfulTextSlots::Align] = 3;
    // Eighteen strings make two runs of nine. In both, the eighth string is the text and the ninth
    // its address: the first run is Big red without an address, the second a link to index.html.
    // The double space in one text and the leading space in the other must not get lost in the
    // page.
    colourful.m_element.m_vecRows = { "14", "1", "b", "", "", "", "200010010", "Big  red", "", "", "", "", "",
        "", "", "001002200", " and a link", "index.html" };

    CLayoutBox freeStyle = element("free", ElementType::FreeStyle, 60);
    // The path is put into the markup as it is, so the caller's picture path must hold no double
    // quote.
    freeStyle.m_element[FreeStyleSlots::Html] = "<p>Own <b>markup</b> <img src=\"" + picture
        + "\" alt=\"\"> and <a href=\"index.html\">a link</a></p>";

    CLayoutBox icons = element("icons", ElementType::IconList, 30);
    // The three vectors run in parallel: picture, address and number at one index belong to one
    // icon. Adding an icon means adding to all three.
    icons.m_element.m_vecRows = { picture, picture };
    icons.m_element.m_vecRows2 = { "index.html", "info/about.html" };
    icons.m_element.m_vecNumbers = { 1, 1 };
    icons.m_element[IconListSlots::EachSpace] = 6;

    CLayoutBox image = element("image", ElementType::Image, 30);
    image.m_element[ImageSlots::Path] = picture;
    image.m_element[ImageSlots::WidthMode] = 2;
    image.m_element[ImageSlots::Width] = 20;
    image.m_element[ImageSlots::HeightMode] = 2;
    image.m_element[ImageSlots::Height] = 20;

    CLayoutBox customList = element("list", ElementType::CustomList, 60);
    customList.m_element[CustomListSlots::SymbolSource] = 1;
    customList.m_element[CustomListSlots::PicturePath] = picture;
    // Three strings to an item, text first and address second. The second item has an empty
    // address, which covers a line that is no link.
    customList.m_element.m_vecRows = { "First & \"best\"", "index.html", "", "Plain line", "", "" };

    CLayoutBox flash = element("flash", ElementType::FlashFrame, 60);
    flash.m_element[FlashFrameSlots::Align] = 1;
    flash.m_element[FlashFrameSlots::Place] = 1;
    // The movie is the caller's file, as the picture is; this function just stores the paths and
    // checks neither.
    flash.m_element[FlashFrameSlots::File] = movie;
    flash.m_element[FlashFrameSlots::Width] = 100;
    flash.m_element[FlashFrameSlots::Height] = 50;

    CLayoutBox hover = element("hover", ElementType::RichHover, 30);
    hover.m_font.m_nAlign = 1;
    // The double space and the ampersand test how plain text becomes HTML, where spaces collapse
    // and the ampersand starts an entity.
    hover.m_element[RichHoverSlots::LinkText] = "Hover  me & see";
    hover.m_element[RichHoverSlots::Address] = "info/about.html";
    hover.m_element[RichHoverSlots::SideSpace] = 6;
    hover.m_element[RichHoverSlots::TopSpace] = 5;
    hover.m_element[RichHoverSlots::HoverBackground] = 1;
    hover.m_element[RichHoverSlots::Background1] = RGB(0xFF, 0xEE, 0xAA);

    CLayoutBox smallBox = element("small", ElementType::SmallImageComment, 150);
    smallBox.m_element[SmallBoxSlots::HasContents] = true;
    smallBox.m_element[SmallBoxSlots::TitleStyle] = 3;
    smallBox.m_element[SmallBoxSlots::TitleHeight] = 24;
    smallBox.m_element[SmallBoxSlots::TitleBack1] = RGB(0x30, 0x60, 0x90);
    smallBox.m_element[SmallBoxSlots::TitleColor] = RGB(0xFF, 0xFF, 0xFF);
    smallBox.m_element[SmallBoxSlots::TitleLink] = 1;
    smallBox.m_element[SmallBoxSlots::TextType] = 7;
    smallBox.m_element[SmallBoxSlots::ImageSource] = 2;
    smallBox.m_element[SmallBoxSlots::ImageFile] = picture;
    smallBox.m_element[SmallBoxSlots::Title] = "News & more";
    smallBox.m_element[SmallBoxSlots::LinkText] = "all";
    smallBox.m_element[SmallBoxSlots::LinkTarget] = "info/about.html";
    // The strings form pairs of text and address: a heading, a linked line and a plain one.
    smallBox.m_element.m_vecRows = { "Heading", "", "First", "index.html", "Plain", "" };

    CLayoutBox menu = element("menu", ElementType::Menu, 30);
    menu.m_element[MenuSlots::Horizontal] = true;
    menu.m_element[MenuSlots::SubMenusMade] = true;
    menu.m_element[MenuSlots::FontSize] = 13;
    menu.m_element[MenuSlots::EachSpace] = RECT { 8, 4, 8, 4 };
    menu.m_element[MenuSlots::TextColor] = RGB(0x20, 0x30, 0x40);
    menu.m_element[MenuSlots::Hover] = 2;
    menu.m_element[MenuSlots::HoverColor] = RGB(0xD0, 0x10, 0x20);
    menu.m_element.m_vecRows
        = { "Home", "index.html", "", "More", "elements.html", "O", "About", "info/about.html", "" };
    // Counts per item as in the hostile-name menus: Home has 0 sub-items, More has 2, namely Home
    // again and About us, and About has 0. There must be three counts because m_vecRows above
    // holds three items of three strings.
    menu.m_element.m_vecRows2 = { "0", "2", "Home again", "index.html", "About us", "info/about.html", "0" };

    // The order in this list is the order on the page, so the menu comes first although it is
    // built last. The nineteen boxes are 808 pixels high together, within the root's 848.
    page.m_root = MakeBox("sitemain", 760, 848, true,
        { menu, logo, advert, quickLinks, inlineLinks, search, textSearch, tags, comment,
            element("bar", ElementType::EmptyBar, 10), script, colourful, freeStyle, icons, image, customList,
            flash, hover, smallBox });
    page.m_root.LinkParents(nullptr);
}

// A table cell behind its 20-character prefix: plain, merged into its left
// neighbour ('1') or the cell above ('2') or not ('0'), optionally with a
// text colour (the COLORREF's six digits).
inline std::string TableCell(const std::string& text, char merge = '0', const COLORREF* colour = nullptr)
{
    // Builds the prefix from left to right: 1 character, the merge mark, 4 zeros, a colour flag, 6
    // colour digits and 7 zeros, 20 in all before the text. Merge '0' with red 0xE0, green 0x10
    // and blue 0x10 gives 30000011010E00000000.
    static const char kHex[] = "0123456789ABCDEF";
    std::string cell = std::string("3") + merge + "0000";
    cell += colour ? '1' : '0';
    // Takes four bits at a time from the top of the 24. A COLORREF holds blue highest and red
    // lowest, so the digits come out as blue, green, red, not in the order HTML uses. Without a
    // colour the flag and all six digits are zero.
    for (int shift = 20; shift >= 0; shift -= 4) {
        cell += kHex[colour ? (*colour >> shift) & 15 : 0];
    }
    return cell + "0000000" + text;
}

// A page, "more-elements.html", with the element kinds that the element page
// lacks: the small boxes bold (with a bulleted list), shade, image, comment
// and image link, the big text box, two big mixed boxes, two big text boxes
// II (one with a table of joined cells, one with the sample), combo options,
// a simple image link, a big list box and a big two panel. With the element
// page, a project holds every element kind.
inline void AddMoreElementsPage(CProject& project, const std::string& picture)
{
    CProjectPage& page = *project.GetPage(project.AddPage());
    page.m_strFileName = "more-elements.html";
    page.m_strTitle = "More elements";
    // As on the element page, the first page must have its charset before this function is called.
    page.m_strCharset = project.GetPage(0)->m_strCharset;
    page.m_rcSpace = RECT { 4, 6, 4, 6 };
    auto element = [](const char* name, ElementType type, int height) {
        return WithType(MakeBox(name, 760, height), type);
    };
    // Shared by the rich texts below, so the same picture turns up inside several kinds of
    // element. The path is not escaped here either and must hold no double quote.
    const std::string image = "<img src=\"" + picture + "\" alt=\"\">";

    // A bulleted list whose bullets stand out from the page.
    CLayoutBox bullets = element("bullets", ElementType::SmallBold, 70);
    bullets.m_element[SmallBoxSlots::HasContents] = true;
    // Text type 3 is the one for which ElementJson reports a bullet colour, so this box is how the
    // oracle comes to check bullets.
    bullets.m_element[SmallBoxSlots::TextType] = 3;
    bullets.m_element[SmallBoxSlots::PartColor] = RGB(0xD0, 0x20, 0x60);
    // The first pair, here empty, stands where other small boxes have their heading; the pairs
    // after it are the list's lines with their addresses.
    bullets.m_element.m_vecRows = { "", "", "Home", "index.html", "About", "info/about.html" };

    CLayoutBox shade = element("shade", ElementType::SmallShade, 90);
    shade.m_element[SmallBoxSlots::HasContents] = true;
    shade.m_element[SmallBoxSlots::TitleStyle] = 3;
    shade.m_element[SmallBoxSlots::TitleHeight] = 22;
    shade.m_element[SmallBoxSlots::TitleBack1] = RGB(0x20, 0x50, 0x30);
    shade.m_element[SmallBoxSlots::TitleLink] = 1;
    shade.m_element[SmallBoxSlots::Title] = "Shade & more";
    shade.m_element[SmallBoxSlots::LinkText] = "more";
    shade.m_element[SmallBoxSlots::LinkTarget] = "info/about.html";
    shade.m_element.m_vecRows = { "", "", "A line", "", "A link", "index.html" };

    CLayoutBox smallImage = element("smallimage", ElementType::SmallImage, 90);
    smallImage.m_element[SmallBoxSlots::HasContents] = true;
    smallImage.m_element[SmallBoxSlots::TextType] = 7;
    smallImage.m_element.m_vecRows = { "Heading", picture, "Line", "index.html" };

    // Unlike the three small boxes above, this one and smalllink below set neither HasContents nor
    // rows, so they cover the case of a box whose contents the user has not filled in.
    CLayoutBox smallComment = element("smallcomment", ElementType::SmallComment, 80);
    smallComment.m_element[SmallBoxSlots::TitleStyle] = 1;
    smallComment.m_element[SmallBoxSlots::TitleHeight] = 18;
    smallComment.m_element[SmallBoxSlots::TextType] = 4;

    CLayoutBox smallLink = element("smalllink", ElementType::SmallImageLink, 90);
    smallLink.m_element[SmallBoxSlots::TitleStyle] = 2;
    smallLink.m_element[SmallBoxSlots::TitleHeight] = 18;
    smallLink.m_element[SmallBoxSlots::TitleLink] = 2;
    smallLink.m_element[SmallBoxSlots::TextType] = 8;

    CLayoutBox bigText = element("bigtext", ElementType::BigTextBox, 120);
    bigText.m_element[BigTextBoxSlots::Frame] = RECT { 6, 4, 6, 0 };
    bigText.m_element[BigTextBoxSlots::BigTitlePlace] = RECT { 4, 2, 0, 1 };
    bigText.m_element[BigTextBoxSlots::MiddleTitlePlace] = RECT { 4, 0, 8, 2 };
    bigText.m_element[BigTextBoxSlots::BigTitleSize] = 18;
    bigText.m_element[BigTextBoxSlots::BigTitleSizeUnit] = 1;
    bigText.m_element[BigTextBoxSlots::ContentsLineHeight] = 16;
    bigText.m_element[BigTextBoxSlots::ContentsLetterSpacing] = 1;
    // The first string stands alone; after it come pairs of a part's name and its text. The big
    // list and the two panel below start with the pairs at once. The part names are data the
    // element is read by, so they must be spelled as here.
    bigText.m_element.m_vecRows = { "Rows", "Big Title", "A big title", "Middle Title", "A middle  title",
        "Contents", "<p>Some <b>text</b> " + image + "</p>" };

    CLayoutBox mixed = element("mixed", ElementType::BigMixedBox, 90);
    mixed.m_element[BigMixedBoxSlots::Shape] = 2;
    mixed.m_element[BigMixedBoxSlots::Spacer] = RECT { 4, 4, 4, 0 };
    mixed.m_element[BigMixedBoxSlots::StockPicture] = 11;
    mixed.m_element[BigMixedBoxSlots::CustomWidth] = 60;
    mixed.m_element[BigMixedBoxSlots::CustomHeight] = 40;
    mixed.m_element[BigMixedBoxSlots::LinkedParts] = 7;
    mixed.m_element[BigMixedBoxSlots::HoverEffect] = 3;
    mixed.m_element[BigMixedBoxSlots::HoverColor] = RGB(0xC0, 0x10, 0x10);
    // The title packs an ampersand, quotes, a double space and a line break into one plain text,
    // while the text below it is markup. The two have to be treated differently when written.
    mixed.m_element[BigMixedBoxSlots::Title] = "Fish & \"Chips\"  to\r\ngo";
    mixed.m_element[BigMixedBoxSlots::Text] = "<b>Fresh</b> " + image;
    mixed.m_element[BigMixedBoxSlots::Link] = "index.html?a=1&b=2";
    CLayoutBox mixedRight = element("mixed2", ElementType::BigMixedBox, 70);
    mixedRight.m_element[BigMixedBoxSlots::Shape] = 11;
    // Here the picture comes from the user's file, whereas the box above names a stock picture by
    // number.
    mixedRight.m_element[BigMixedBoxSlots::ImageSource] = 10;
    mixedRight.m_element[BigMixedBoxSlots::ImageFile] = picture;
    mixedRight.m_element[BigMixedBoxSlots::Text] = "Under the picture, on the right";

    // A table of four columns whose cells join: one over three columns, one
    // down three rows; the first column and row cannot join.
    const COLORREF red = RGB(0xE0, 0x10, 0x10);
    CLayoutBox table = element("table", ElementType::BigTextBox2, 200);
    CElementData& cells = table.m_element;
    cells[BigTextBox2Slots::HasContents] = true;
    cells[BigTextBox2Slots::CustomWidths] = true;
    cells[BigTextBox2Slots::PixelWidths] = true;
    cells[BigTextBox2Slots::Arrangement] = 1;
    cells[BigTextBox2Slots::Columns] = 4;
    // Twenty digits for four columns, five to a column: 120, 80, 90 and 100. The string has to
    // grow or shrink by five digits when the number of columns changes.
    cells[BigTextBox2Slots::ColumnWidths] = "00120000800009000100";
    cells[BigTextBox2Slots::TitleSize] = 13;
    cells[BigTextBox2Slots::TitleSizeUnit] = 1;
    cells[BigTextBox2Slots::ListSize] = 12;
    cells[BigTextBox2Slots::ListSizeUnit] = 1;
    cells[BigTextBox2Slots::TableSize] = 12;
    cells[BigTextBox2Slots::TableSizeUnit] = 1;
    cells[BigTextBox2Slots::Frame] = RECT { 4, 2, 4, 1 };
    cells[BigTextBox2Slots::BorderStyle] = 1;
    cells[BigTextBox2Slots::CellPadding] = RECT { 2, 2, 2, 2 };
    cells[BigTextBox2Slots::TitleBack] = RGB(0xDD, 0xE8, 0xF4);
    cells[BigTextBox2Slots::TitleColor] = RGB(0x20, 0x30, 0x60);
    cells[BigTextBox2Slots::TableColor] = RGB(0x10, 0x10, 0x10);
    cells[BigTextBox2Slots::BorderColor] = RGB(0x60, 0x70, 0x80);
    cells[BigTextBox2Slots::Title] = "Points";
    cells[BigTextBox2Slots::TableTitle] = "Joined cells";
    cells.m_vecRows = { "one", "two " + image };
    // The cells run row by row, and 16 cells in 4 columns make 4 rows. The marks '1' on r0c2 and
    // r0c3 join them to r0c1, and the marks '2' on r2c3 and r3c3 join them to r1c3. r0c0 asks for
    // the cell above and r1c0 for its left neighbour, where there is none, so both must stay
    // single.
    cells.m_vecRows2 = { TableCell("r0c0", '2'), TableCell("r0c1"), TableCell("r0c2", '1'),
        TableCell("r0c3", '1'), TableCell("r1c0", '1'), TableCell("r1c1", '0', &red), TableCell("r1c2"),
        TableCell("r1c3"), TableCell("r2c0"), TableCell("r2c1"), TableCell("r2c2"), TableCell("r2c3", '2'),
        TableCell("r3c0"), TableCell("r3c1"), TableCell("r3c2"), TableCell("r3c3", '2') };
    // Sets sizes and colours but neither HasContents nor cells, which makes it the table with the
    // sample; ElementJson writes cells just for tables with HasContents.
    CLayoutBox sampleTable = element("table2", ElementType::BigTextBox2, 200);
    sampleTable.m_element[BigTextBox2Slots::TitleSize] = 13;
    sampleTable.m_element[BigTextBox2Slots::TitleSizeUnit] = 1;
    sampleTable.m_element[BigTextBox2Slots::ListSize] = 12;
    sampleTable.m_element[BigTextBox2Slots::ListSizeUnit] = 1;
    sampleTable.m_element[BigTextBox2Slots::TableSize] = 12;
    sampleTable.m_element[BigTextBox2Slots::TableSizeUnit] = 1;
    sampleTable.m_element[BigTextBox2Slots::TitleBack] = RGB(0xF4, 0xE8, 0xDD);
    sampleTable.m_element[BigTextBox2Slots::TableColor] = RGB(0x30, 0x20, 0x10);

    CLayoutBox combo = element("combo", ElementType::ComboOptions, 30);
    combo.m_element[ComboOptionsSlots::Arrangement] = 1;
    combo.m_element[ComboOptionsSlots::Place] = RECT { 10, 4, 0, 0 };
    combo.m_element[ComboOptionsSlots::Width] = 160;
    combo.m_element[ComboOptionsSlots::Height] = 20;
    combo.m_element[ComboOptionsSlots::BackColor] = RGB(0xFF, 0xFF, 0xF0);
    combo.m_element[ComboOptionsSlots::Label] = "Go to";
    combo.m_element[ComboOptionsSlots::LabelSpace] = RECT { 6, 2, 0, 0 };
    combo.m_element[ComboOptionsSlots::OpenAs] = 1;
    // Three strings to an option, like a menu item: text, address and a third that is empty or the
    // letter O. The second address has an ampersand to be escaped.
    combo.m_element.m_vecRows = { "Home", "index.html", "", "About", "info/about.html?a=1&b=2", "O" };

    CLayoutBox imageLink = element("imagelink", ElementType::SimpleImageLink, 60);
    imageLink.m_element[ImageLinkSlots::Linked] = true;
    imageLink.m_element[ImageLinkSlots::HasCaption] = true;
    imageLink.m_element[ImageLinkSlots::NewWindow] = true;
    imageLink.m_element[ImageLinkSlots::CustomSize] = true;
    imageLink.m_element[ImageLinkSlots::Source] = 1;
    imageLink.m_element[ImageLinkSlots::Picture] = picture;
    imageLink.m_element[ImageLinkSlots::Place] = RECT { 6, 4, 20, 20 };
    imageLink.m_element[ImageLinkSlots::Border] = 1;
    imageLink.m_element[ImageLinkSlots::BorderStyle] = 1;
    imageLink.m_element[ImageLinkSlots::CaptionPosition] = 1;
    // The caption's double space and the quotes in the hover text below cover text in the page and
    // text in an attribute.
    imageLink.m_element[ImageLinkSlots::Caption] = "A  caption";
    imageLink.m_element[ImageLinkSlots::CaptionFontSize] = 12;
    imageLink.m_element[ImageLinkSlots::Link] = "info/about.html";
    imageLink.m_element[ImageLinkSlots::HoverText] = "About \"us\"";

    CLayoutBox bigList = element("biglist", ElementType::BigListBox, 150);
    bigList.m_element[BigListBoxSlots::Padding] = RECT { 4, 2, 4, 2 };
    // Sets the top alone; the other three sides keep the values the element started with.
    bigList.m_element[BigListBoxSlots::TopSpace].top = 4;
    bigList.m_element[BigListBoxSlots::TitleSpace] = RECT { 0, 6, 0, 2 };
    bigList.m_element[BigListBoxSlots::LineSpace] = RECT { 18, 1, 0, 1 };
    bigList.m_element[BigListBoxSlots::TitleHasBackground] = true;
    bigList.m_element[BigListBoxSlots::TitleBackground] = RGB(0xDD, 0xEE, 0xFF);
    bigList.m_element[BigListBoxSlots::LineStyle] = 1;
    // Pairs of a part's name and its text, shown in this order. A description stands between two
    // list lines, so the list is interrupted and has to be taken up again after it.
    bigList.m_element.m_vecRows = { "Title", "Lists", "List", "first", "Description", "Between", "List",
        "second " + image, "List", "third" };

    CLayoutBox twoPanel = element("twopanel", ElementType::BigTwoPanel, 150);
    twoPanel.m_element[BigTwoPanelSlots::LeftWidth] = 200;
    twoPanel.m_element[BigTwoPanelSlots::LineWidth] = 1;
    twoPanel.m_element[BigTwoPanelSlots::LineStyle] = 1;
    twoPanel.m_element[BigTwoPanelSlots::LineMargin] = RECT { 0, 3, 0, 3 };
    // Pairs once more. Separators carry an empty text, which must stay in place to keep the pairs
    // in step, and a left part follows after the right ones, so the parts do not come sorted by
    // side.
    twoPanel.m_element.m_vecRows = { "Title", "Two panels", "Left", "On the left " + image, "Separator", "",
        "Right Title", "On the right", "Right Contents", "Its text", "Separator", "", "Left", "Again" };

    // The fourteen heights add up to exactly 1490, so a box added or resized here calls for a new
    // root height.
    page.m_root = MakeBox("sitemain", 760, 1490, true,
        { bullets, shade, smallImage, smallComment, smallLink, bigText, mixed, mixedRight, table, sampleTable,
            combo, imageLink, bigList, twoPanel });
    page.m_root.LinkParents(nullptr);
}

inline std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there, count as less than 0x20 and index kHex out of range.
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
    // Written as red, green, blue whatever the order inside the COLORREF: RGB(250, 0, 0) gives
    // [250,0,0].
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
        // The comma goes before a colour once the string holds one, so none is left over at the
        // end.
        colours += (colours.empty() ? "" : ",") + ColourJson(colour);
    }
    return "{\"widths\":" + rect(border.m_rcWidth) + ",\"styles\":" + rect(border.m_rcStyle)
        + ",\"colours\":[" + colours + "],\"corners\":" + rect(border.m_rcCornerType) + "}";
}

// What the oracle checks of an element's contents: the cells of a table
// with its column count, and the colour of a small box's list bullets.
inline std::string ElementJson(const CLayoutBox& box)
{
    // The result either is empty or starts with a comma, because BoxTreeJson puts it straight
    // after the value of kind. At most one of the three members is written: the first case that
    // fits returns.
    const CElementData& data = box.m_element;
    if (box.m_nType == int32_t(ElementType::BigTextBox2) && data[BigTextBox2Slots::HasContents]) {
        std::string cells;
        for (const std::string& cell : data.m_vecRows2) {
            // The cells are written with their 20-character prefixes, so the reader works out
            // joins and colours itself, using the column count to split the list into rows.
            cells += (cells.empty() ? "" : ",") + JsonString(cell);
        }
        return ",\"table\":{\"columns\":" + std::to_string(data[BigTextBox2Slots::Columns]) + ",\"cells\":["
            + cells + "]}";
    }
    // A range check, which relies on the small box types lying next to each other in ElementType
    // between these two.
    const bool smallBox = box.m_nType >= int32_t(ElementType::SmallBold)
        && box.m_nType <= int32_t(ElementType::SmallImageComment);
    if (smallBox && data[SmallBoxSlots::TextType] == 3) {
        // Returning here means that a small box with both a bulleted list and a title gradient
        // reports just the bullets.
        return ",\"bullet\":" + ColourJson(data[SmallBoxSlots::PartColor]);
    }
    const int32_t title = data[SmallBoxSlots::TitleStyle];
    if (smallBox && (title == 3 || title == 6 || title == 7 || title == 8)
        && data[SmallBoxSlots::TitleBackShape] > 0) {
        // The shape in the slot is one higher than the style reported, and 0 stands for no
        // gradient. The strip fixture's shapes 3 to 9 therefore come out as the styles 2 to 8.
        return ",\"titleGradient\":{\"style\":" + std::to_string(data[SmallBoxSlots::TitleBackShape] - 1)
            + ",\"colours\":[" + ColourJson(data[SmallBoxSlots::TitleBack1]) + ","
            + ColourJson(data[SmallBoxSlots::TitleBack2]) + "]}";
    }
    return {};
}

inline std::string BoxTreeJson(const CLayoutBox& box)
{
    // Writes the box and then, by calling itself, its children in their order, so the nesting of
    // the JSON is that of the tree. The element flag is true for any type other than 0, and the
    // type itself follows as kind.
    std::string json = "{\"name\":" + JsonString(box.m_strName) + ",\"width\":" + std::to_string(box.m_nWidth)
        + ",\"height\":" + std::to_string(box.m_nHeight) + ",\"vertical\":"
        + (box.m_bVertical ? "true" : "false") + ",\"flexible\":" + (box.m_bFlexibleHeight ? "true" : "false")
        + ",\"element\":" + (box.m_nType != 0 ? "true" : "false")
        + ",\"bottomSpace\":" + std::to_string(box.m_nBottomSpace) + ",\"space\":["
        + std::to_string(box.m_rcSpace.left) + "," + std::to_string(box.m_rcSpace.top) + ","
        + std::to_string(box.m_rcSpace.right) + "," + std::to_string(box.m_rcSpace.bottom)
        + "],\"background\":" + BackgroundJson(box.m_background) + ",\"frame\":" + FrameJson(box.m_border)
        + ",\"kind\":" + std::to_string(box.m_nType) + ElementJson(box) + ",\"children\":[";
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
    // A project with the flag set but no file name counts as having no style sheet. The
    // std::string around the choice is needed because two character pointers cannot be added.
    std::string json = "{\"styleSheet\":"
        + std::string(project.m_bHaveCssFile && !project.m_strCssFile.empty() ? "true" : "false")
        + ",\"keywords\":" + JsonString(project.m_strSiteKeywords) + ",\"pages\":[";
    bool first = true;
    for (const CProjectPage& page : project.m_listPages) {
        // A page in a sub-folder gets its path with a slash, such as info/about.html; one without
        // stays a bare file name.
        const std::string file
            = (page.m_strSubPath.empty() ? "" : page.m_strSubPath + "/") + page.m_strFileName;
        // The file goes between the quotes without JsonString, so fixture file names and
        // sub-folders must hold no quotes, backslashes or control characters. Of the page's space
        // just left and top are written, which is enough to tell where the root box starts.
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
