// The element writers of the logo, advert, quick link, search bar, tag,
// comment line, empty bar, script, colourful text, free style, icon list and
// image: their exact rules and markup, written for one small box each.
#include "generator/elements/element_code_generator.h"
#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "generator/site_generator.h"
#include "model/box/layout_box.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/box/slots/tag_slots.h"
#include "model/formats/element_record_positions.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include "tests/generator/box_tree_builder.h"
#include "tests/generator/element_writer_fixture.h"
#include "tests/generator/site_fixtures.h"
#include "tests/support/file_signatures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace {

using namespace tessellon_test;

// One golden case: the box, the settings it needs, and the exact texts.
struct CGoldenCase
{
    const char* m_pName;
    // The box comes from a function because the table is built before any test runs, while the
    // scratch folder, and with it the path of the user's picture, exists only once a fixture
    // object does.
    std::function<CLayoutBox(const ElementWriterFixture&)> m_make;
    std::string m_strStyle;
    std::string m_strMarkup;
    // This field and the two after it may be left out of an entry. An entry that needs a later one
    // has to spell out those before it, as in false, 0, true for drawn pictures.
    bool m_bXhtml = false;
    // 0 gives the window.open handlers and 1 a target of _blank. The number shows only in a case
    // whose box also has its own NewWindow slot set.
    int m_nNewWindowType = 0;
    // The image generator draws the element's pictures.
    bool m_bDrawnPictures = false;
};

// GoogleTest makes a new object for each case, so each starts with its own scratch site, settings
// and recorder. The exact picture names rely on this: in a folder that already held photo.gif a
// later case could get a numbered name.
class ElementWriterGolden : public testing::TestWithParam<CGoldenCase>, public ElementWriterFixture
{
};

TEST_P(ElementWriterGolden, WritesExactRulesAndMarkup)
{
    const CGoldenCase& golden = GetParam();
    m_settings.m_nNewWindowType = golden.m_nNewWindowType;
    // Neither table has a case with a type that writes this code, so data-popup turning up in an
    // output means that the wrong branch was taken.
    m_settings.m_strNewWindowCode = "data-popup=\"1\"";
    if (golden.m_bDrawnPictures) {
        // Without this the site's own generator draws. The recorder names pictures the same way,
        // which is enough here because only the texts are compared.
        m_settings.m_pImageBuilders = &m_builders;
    }
    CLayoutBox box = golden.m_make(*this);
    const CWritten written = Write(box, golden.m_bXhtml);
    EXPECT_EQ(written.m_strStyle, golden.m_strStyle);
    EXPECT_EQ(written.m_strMarkup, golden.m_strMarkup);
}

// Alignment 1 floats the picture left, 2 floats it right, 3 wraps it in a centring div and 0 does
// none of these. The left member of the space is the distance from the side the picture floats to,
// so 4 gives right:4px with alignment 2. The link slots are left unset, which the writer takes as
// first use and answers with a link to index.html.
CLayoutBox Logo(const ElementWriterFixture& fixture, int align, RECT space)
{
    CLayoutBox box = Element(ElementType::Logo, "logo");
    box.m_element[LogoSlots::Image] = fixture.Picture();
    box.m_element[LogoSlots::Align] = align;
    box.m_element[LogoSlots::Space] = space;
    return box;
}

// Form 0 writes a list of block links, forms 1 and 2 a div of running links. In the cases below
// form 1, vertical, parts the links with a line break and form 2, horizontal, with the Separator
// text. The rows are pairs of text and address.
CLayoutBox QuickLink(int form, bool horizontal, std::vector<std::string> rows)
{
    CLayoutBox box = Element(ElementType::QuickLink, "ql", 300, 30);
    CElementData& data = box.m_element;
    data[QuickLinkSlots::Style] = form;
    data[QuickLinkSlots::Horizontal] = horizontal;
    // In the list form these two are the padding of the first link alone. In the running forms
    // they place the whole div, as left:4px and top:2px.
    data[QuickLinkSlots::FirstTextLeft] = 4;
    data[QuickLinkSlots::FirstTextTop] = 2;
    // Left 3, top 5, right 7 and bottom 1 come out in CSS order, as padding:5px 7px 1px 3px. In
    // the horizontal list the bottom becomes 0 and the link's height is the box height less the
    // top, 30 - 5 = 25.
    data[QuickLinkSlots::EachSpace] = RECT { 3, 5, 7, 1 };
    data[QuickLinkSlots::FontSize] = 12;
    data[QuickLinkSlots::TextColor] = RGB(0x12, 0x34, 0x56);
    // Hover numbers differ between element kinds. Here 2 changes the text colour, whereas the free
    // style element does that for 3 and the comment line writes a background for 3, so a number
    // cannot simply be moved to another helper.
    data[QuickLinkSlots::Hover] = 2;
    data[QuickLinkSlots::HoverColor] = RGB(0xAB, 0xCD, 0xEF);
    data[QuickLinkSlots::Separator] = " / ";
    data.m_vecRows = std::move(rows);
    return box;
}

// Type 0 writes text, type 1 makes the whole line a link and type 2 leaves the links to the text
// itself. Quotes become entities in types 0 and 1, though the bold tags of the type 0 case pass
// through; type 2 keeps the text as the user wrote it. An empty text, tried with type 1, writes
// neither rules nor markup.
CLayoutBox CommentLine(int type, int linkKind, const std::string& text)
{
    CLayoutBox box = Element(ElementType::CommentLine, "cm", 300, 30);
    CElementData& data = box.m_element;
    data[CommentLineSlots::Text] = text;
    data[CommentLineSlots::Type] = type;
    data[CommentLineSlots::LinkKind] = linkKind;
    // The address has no scheme of its own. Link kind 1 puts mailto: before it; in the type 2 case
    // the slot does not show in the output at all.
    data[CommentLineSlots::Link] = "someone@example.test";
    data[CommentLineSlots::Align] = 2;
    // Align 2 is right, so the left member 6 is measured from the right edge as right:6px. The top
    // of 4 also shortens the link: 30 - 4 = 26.
    data[CommentLineSlots::Space] = RECT { 6, 4, 0, 0 };
    data[CommentLineSlots::Underline] = true;
    data[CommentLineSlots::LinkColor] = RGB(0x01, 0x02, 0x03);
    data[CommentLineSlots::Hover] = 3;
    data[CommentLineSlots::HoverColor] = RGB(0xF0, 0xE0, 0xD0);
    return box;
}

// Order 0 floats the form left with the text box before the button. Order 3 floats it right,
// writes the button first and turns the left margins into right ones. Button kind 0 is a submit
// button with the caption, kind 1 a stock picture.
CLayoutBox SearchBar(int order, int buttonKind)
{
    CLayoutBox box = Element(ElementType::SearchBar, "sb", 300, 30);
    CElementData& data = box.m_element;
    data[SearchBarSlots::Order] = order;
    data[SearchBarSlots::FormSpace] = RECT { 8, 3, 5, 2 };
    data[SearchBarSlots::BoxFontSize] = 11;
    data[SearchBarSlots::BoxFontUnit] = 0; // px
    // Not a rectangle in the usual sense: left and top are the margins of the text box, 4px and
    // 1px, while right and bottom hold its width and height, 120px and 18px.
    data[SearchBarSlots::InputBox] = RECT { 4, 1, 120, 18 };
    data[SearchBarSlots::BoxTextColor] = RGB(0x11, 0x22, 0x33);
    data[SearchBarSlots::BoxBorderColor] = RGB(0x44, 0x55, 0x66);
    data[SearchBarSlots::BoxBackColor] = RGB(0x77, 0x88, 0x99);
    data[SearchBarSlots::ButtonSpace] = RECT { 6, 2, 0, 0 };
    data[SearchBarSlots::ButtonKind] = buttonKind;
    data[SearchBarSlots::Caption] = "Find \"it\"";
    return box;
}

// Three cases share these rules, since the kind of button changes only the markup. The constant
// has to stay above the golden table: both are initialised at start-up in source order, and the
// table copies the string.
const std::string kSearchStyleLeft
    = "#sb .search { position:relative; float:left; left:8px; top:3px; z-index:101;}\r\n"
      "#sb .search p { float:left; margin:0}\r\n"
      "#sb .search input { float:left;  font-size:11px;}\r\n"
      "#sb .search .sbox { width:120px; height:18px; margin-left:4px; margin-top:1px; "
      "color:#112233; border:solid 1px #445566; background:#778899;}\r\n"
      "#sb .search .sbtn { margin-left:6px; margin-top:2px; border:0;}\r\n";

// The slots set the look of the whole paragraph and of its links, and each piece in the rows may
// override size, boldness and colour. Unit 1 is px, align 3 is centred and hover 4 is an underline
// with a colour.
CLayoutBox ColorfulText(std::vector<std::string> rows)
{
    CLayoutBox box = Element(ElementType::ColorfulText, "ct", 300, 60);
    CElementData& data = box.m_element;
    data[ColorfulTextSlots::Font] = "Georgia";
    data[ColorfulTextSlots::Size] = 13;
    data[ColorfulTextSlots::Unit] = 1;
    data[ColorfulTextSlots::Weight] = 2;
    data[ColorfulTextSlots::Align] = 3;
    data[ColorfulTextSlots::TextColor] = RGB(0x10, 0x20, 0x30);
    // Four different numbers show a swapped side: they are written in CSS order as padding:2px 3px
    // 4px 1px.
    data[ColorfulTextSlots::Space] = RECT { 1, 2, 3, 4 };
    data[ColorfulTextSlots::Underline] = true;
    data[ColorfulTextSlots::Bold] = true;
    data[ColorfulTextSlots::LinkColor] = RGB(0xC0, 0x00, 0x01);
    data[ColorfulTextSlots::Hover] = 4;
    data[ColorfulTextSlots::HoverColor] = RGB(0x00, 0x80, 0xFF);
    data.m_vecRows = std::move(rows);
    return box;
}

// Nine strings of one colourful text piece.
std::vector<std::string> Piece(const std::string& size, const std::string& unit, const std::string& bold,
    const std::string& colour, const std::string& text, const std::string& link)
{
    // The colour is nine decimal digits, three for each channel: 255000010 is 255, 0, 10 and comes
    // out as #FF000A. An empty size, bold or colour field leaves that look to the paragraph. The
    // three empty strings keep the count at nine, by which the writer cuts the rows into pieces.
    return { size, unit, bold, "", "", "", colour, text, link };
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    // The element keeps its pieces as one flat list without marks between them. A part need not
    // have nine strings, which lets a case add an incomplete tail.
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Icons, links and kinds run in parallel, one entry of each for an icon; kind 0 names a stock icon
// and 1 gives a user's file. Arrangement 0 floats left, 5 floats right and 10 centres, while 3 is
// none of these and writes neither float nor padding.
CLayoutBox IconList(
    int align, std::vector<std::string> icons, std::vector<std::string> links, std::vector<int32_t> kinds)
{
    CLayoutBox box = Element(ElementType::IconList, "il", 300, 40);
    CElementData& data = box.m_element;
    data[IconListSlots::Arrangement] = align;
    data[IconListSlots::Space] = RECT { 2, 3, 4, 0 };
    // Replaces the outer space before each icon after the first: aligned left, the first gets 2px
    // and the others 9px. When centred it moves to the top, as 9px 4px 0 2px.
    data[IconListSlots::EachSpace] = 9;
    data.m_vecRows = std::move(icons);
    data.m_vecRows2 = std::move(links);
    data.m_vecNumbers = std::move(kinds);
    return box;
}

// Width mode 0 takes the picture's own width, 1 gives 100% and 2 uses the Width slot. Height mode
// 0 takes the own height, 2 uses the Height slot, and 7 writes no height. As the units differ, a
// mix-up would show: 50 comes out as 50% and 30 as 30px.
CLayoutBox ImageBox(const ElementWriterFixture& fixture, int align, int widthMode, int heightMode)
{
    CLayoutBox box = Element(ElementType::Image, "im", 300, 40);
    CElementData& data = box.m_element;
    data[ImageSlots::Path] = fixture.Picture();
    data[ImageSlots::Align] = align;
    data[ImageSlots::Space] = RECT { 2, 3, 4, 0 };
    data[ImageSlots::WidthMode] = widthMode;
    data[ImageSlots::Width] = 50;
    data[ImageSlots::WidthUnit] = 1;
    data[ImageSlots::HeightMode] = heightMode;
    data[ImageSlots::Height] = 30;
    data[ImageSlots::HeightUnit] = 0;
    return box;
}

// A custom list with two lines (a link and a plain line) and a lone
// string that makes no line.
CLayoutBox CustomList(int source, int symbol, int place)
{
    // Source 0 asks the image generator for the symbol with the given number, source 1 takes the
    // user's picture. Place 0 puts the symbol before the text and 1 after it; either way it stays
    // inside the link or paragraph of its line.
    CLayoutBox box = Element(ElementType::CustomList, "cl", 300, 80);
    CElementData& data = box.m_element;
    data[CustomListSlots::SymbolSource] = source;
    data[CustomListSlots::Shape] = symbol;
    data[CustomListSlots::SymbolSize] = 7;
    data[CustomListSlots::SymbolColor1] = RGB(1, 1, 2);
    data[CustomListSlots::SymbolColor2] = RGB(3, 3, 4);
    data[CustomListSlots::Frame] = 1;
    data[CustomListSlots::FrameColor] = RGB(5, 5, 6);
    data[CustomListSlots::SymbolAlign] = 2;
    data[CustomListSlots::Order] = place;
    data[CustomListSlots::Space] = RECT { 1, 2, 3, 4 };
    data[CustomListSlots::Font] = "Arial";
    data[CustomListSlots::FontSize] = 12;
    data[CustomListSlots::FontUnit] = 1;
    data[CustomListSlots::LinkColorSet] = true;
    data[CustomListSlots::LinkColor] = RGB(0x0A, 0x0B, 0x0C);
    data[CustomListSlots::Hover] = 5;
    data[CustomListSlots::HoverColor1] = RGB(0xD0, 0x00, 0x00);
    data[CustomListSlots::HoverColor2] = RGB(0x00, 0xE0, 0x00);
    // Three strings make a line, so these seven are two lines and a dropped remainder. The link's
    // text is escaped, yet an entity already in it is kept. The line without an address is written
    // as it stands, with its bare ampersand and quotes.
    data.m_vecRows = { "Tom & Jerry \"x\"&nbsp;", "a.html?x=1&y=2", "", "Plain & \"y\"", "", "", "lone" };
    return box;
}

// The rules are the same for a drawn symbol, a user's picture and no picture. Like the search
// rules, this string must be defined before the table that copies it.
const std::string kCustomListStyle
    = "#cl .lst { position:relative;  font-family:Arial; font-size:12px; color:#0A0B0C; margin:0; "
      "padding:2px 3px 4px 1px;}\r\n"
      "#cl .lst .sym { position:relative; border:0; margin:0; padding:0; vertical-align:middle;}\r\n"
      "#cl .lst p { position:relative; margin:0; padding:0;}\r\n"
      "#cl .lst a { position:relative; text-decoration:none; color:#0A0B0C; margin:0; padding:0;}\r\n"
      "#cl .lst a:hover{text-decoration:underline; color:#D00000; background:#00E000;}\r\n";

// A rich hover of 200 x 40 with the hover background and font alignment given.
CLayoutBox RichHover(int background, int align)
{
    // Alignment 1 puts the side space on the left, 2 on the right and 3 uses none. The link's size
    // is the box less its paddings, 200 - 8 = 192 wide and 40 - 4 = 36 high; centred, it keeps the
    // full width of 200.
    CLayoutBox box = Element(ElementType::RichHover, "rh", 200, 40);
    box.m_font.m_nAlign = align;
    CElementData& data = box.m_element;
    // Holds what the writer has to convert: an ampersand, two blanks, of which the second becomes
    // a non-breaking one, and a line break.
    data[RichHoverSlots::LinkText] = "A & B  C\r\nD";
    data[RichHoverSlots::Address] = "next.html?a=1&b=2";
    data[RichHoverSlots::SideSpace] = 8;
    data[RichHoverSlots::TopSpace] = 4;
    data[RichHoverSlots::ColorSet] = true;
    data[RichHoverSlots::Color] = RGB(0x10, 0x20, 0x30);
    data[RichHoverSlots::HoverUnderline] = true;
    data[RichHoverSlots::HoverColorSet] = true;
    data[RichHoverSlots::HoverColor] = RGB(0x40, 0x50, 0x60);
    // 0 is no background and 1 the plain Background1. From 2 on it is a gradient whose style is
    // the number less 2, so 5 is style 3. The picture is shifted by the box's width or height and
    // moved to 0 0 on hover, so the hover rule changes only its position.
    data[RichHoverSlots::HoverBackground] = background;
    data[RichHoverSlots::Background1] = RGB(0x70, 0x80, 0x90);
    data[RichHoverSlots::Background2] = RGB(0xA0, 0xB0, 0xC0);
    return box;
}

// Entries run in the order name, box, rules, markup, then the optional XHTML flag, new window type
// and drawn pictures flag. Nothing is matched loosely: a writer that changes a single blank of its
// output needs its entry changed too.
const CGoldenCase kGoldenCases[] = {
    { "LogoLeftFirstUseLinksHome",
        [](const auto& f) {
            return Logo(f, 1, RECT { 5, 7, 0, 0 });
        },
        "#logo img{position:relative; float:left; left:5px; top:7px; border:0;}\r\n",
        "    <a href=\"index.html\"><img src=\"images/photo.gif\" alt=\"\"></a>\r\n" },
    { "LogoRightSpaceXhtml",
        [](const auto& f) {
            // The left member 4 becomes right:4px. A top of 0 is left out of a logo's rule and not
            // written as top:0.
            return Logo(f, 2, RECT { 4, 0, 0, 0 });
        },
        "#logo img{position:relative; float:right; right:4px; border:0;}\r\n",
        "    <a href=\"index.html\"><img src=\"images/photo.gif\" alt=\"\" /></a>\r\n", true },
    { "LogoCentredOwnLinkNewWindow",
        [](const auto& f) {
            // A centred logo ignores the left space of 9: the rule has no offset, and the centring
            // comes from the div around the link.
            CLayoutBox box = Logo(f, 3, RECT { 9, 0, 0, 0 });
            box.m_element[LogoSlots::LinkGiven] = true;
            box.m_element[LogoSlots::Linked] = true;
            box.m_element[LogoSlots::NewWindow] = true;
            box.m_element[LogoSlots::Link] = "home.html?a=1&b=\"2\"";
            return box;
        },
        "#logo img{position:relative; border:0;}\r\n",
        "    <div style=\"text-align:center\">\r\n"
        "    <a href=\"home.html?a=1&amp;b=&quot;2&quot;\" target=\"_blank\"><img src=\"images/photo.gif\" "
        "alt=\"\"></a>\r\n"
        "    </div>\r\n",
        false, 1 },
    { "LogoLinkSwitchedOffStaysOff",
        [](const auto& f) {
            // LinkGiven is set and Linked is not, which means that the user has turned the link
            // off; the first-use default must not bring it back.
            CLayoutBox box = Logo(f, 0, RECT {});
            box.m_element[LogoSlots::LinkGiven] = true;
            return box;
        },
        "#logo img{position:relative; border:0;}\r\n", "    <img src=\"images/photo.gif\" alt=\"\">\r\n" },
    { "LogoWithoutPictureWritesRuleOnly",
        [](const auto&) {
            // With no picture there is nothing to put a link around, so not even the default link
            // is written. The rule comes out all the same.
            CLayoutBox box = Element(ElementType::Logo, "logo");
            box.m_element[LogoSlots::TextImage] = true; // a text picture without text
            return box;
        },
        "#logo img{position:relative; border:0;}\r\n", "" },
    { "AdvertLinkKeepsItsBlanksAndStretches",
        [](const auto& f) {
            // This case keeps the new window type 0, so the NewWindow slot brings the two
            // window.open handlers and not a target. The advert has no rules of its own; Stretch
            // goes into the style attribute of the picture.
            CLayoutBox box = Element(ElementType::Advert, "ad");
            box.m_element[AdvertSlots::Image] = f.Picture();
            box.m_element[AdvertSlots::Link] = " http://example.test/ ";
            box.m_element[AdvertSlots::Stretch] = true;
            box.m_element[AdvertSlots::NewWindow] = true;
            return box;
        },
        "",
        "    <a href=\" http://example.test/ \" onclick=\"window.open(this.href); return false;\" "
        "onkeypress=\"window.open(this.href); return false;\"><img src=\"images/photo.gif\" "
        "style=\"border:0;width:100%;height:100%;\" alt=\"\"></a>\r\n" },
    { "AdvertBlankLinkIsNoLink",
        [](const auto& f) {
            CLayoutBox box = Element(ElementType::Advert, "ad");
            box.m_element[AdvertSlots::Image] = f.Picture();
            // Blanks alone count as no address, although blanks around a real address are kept.
            box.m_element[AdvertSlots::Link] = "   ";
            return box;
        },
        "", "    <img src=\"images/photo.gif\" style=\"border:0;\" alt=\"\" />\r\n", true },
    { "QuickLinkBlockVertical",
        [](const auto&) {
            // Five strings make two links; Lone has no address string after it and is dropped.
            return QuickLink(0, false, { "Home", "index.html", "News", "news.html", "Lone" });
        },
        "#ql ul{margin:0; padding:0;}\r\n"
        "#ql li{overflow:inherit; list-style-type:none; margin:0; padding:0; } \r\n"
        "#ql a{text-decoration:none; display:block; height:18px; padding:5px 7px 1px 3px; color:#123456;}\r\n"
        "#ql a.first{padding-left:4px; padding-top:2px; } \r\n"
        "#ql a:hover{color:#ABCDEF;}\r\n",
        "    <ul><li><a href=\"index.html\" class=\"first\">Home</a></li><li><a "
        "href=\"news.html\">News</a></li>"
        "</ul>\r\n" },
    { "QuickLinkBlockHorizontal", [](const auto&) { return QuickLink(0, true, {}); },
        "#ql ul{margin:0; padding:0;}\r\n"
        "#ql li{overflow:inherit; list-style-type:none; margin:0; padding:0; float:left; } \r\n"
        "#ql a{text-decoration:none; display:block; height:25px; padding:5px 7px 0 3px; color:#123456; "
        "float:left;}\r\n"
        "#ql a.first{padding-left:4px; padding-top:2px; } \r\n"
        "#ql a:hover{color:#ABCDEF;}\r\n",
        "    <ul></ul>\r\n" },
    { "QuickLinkInlineVertical",
        [](const auto&) {
            return QuickLink(1, false, { "A", "a.html", "B", "b.html" });
        },
        "#ql .qlk { position:relative; left:4px; top:2px; font-size:12px;}\r\n"
        "#ql .qlk a{text-decoration:none; color:#123456;}\r\n"
        "#ql .qlk a:hover{color:#ABCDEF;}\r\n",
        "    <div class=\"qlk\">\r\n      "
        "  <a href=\"a.html\">A</a><br>  <a href=\"b.html\">B</a>\r\n"
        "    </div>\r\n" },
    { "QuickLinkInlineHorizontalCustomSeparator",
        [](const auto&) {
            // The separator keeps its own blanks and each link brings two in front, which is why
            // three blanks follow the slash.
            return QuickLink(2, true, { "A", "a.html", "B", "b.html" });
        },
        "#ql .qlk { position:relative; left:4px; top:2px; font-size:12px;}\r\n"
        "#ql .qlk a{text-decoration:none; color:#123456;}\r\n"
        "#ql .qlk a:hover{color:#ABCDEF;}\r\n",
        "    <div class=\"qlk\">\r\n      "
        "  <a href=\"a.html\">A</a> /   <a href=\"b.html\">B</a>\r\n"
        "    </div>\r\n" },
    { "TagScopesVisitedLinksAndSkipsSeparatorsAtBreaks",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::Tag, "tg");
            CElementData& data = box.m_element;
            // Pairs of text and address. The second pair is a break, and no separator is put on
            // either side of it, so the only one stands between b and c, its blanks made
            // non-breaking. b has no address and stays plain text.
            data.m_vecRows = { "a", "a.html", "<br>", "", "b", "", "c", "c.html" };
            data[TagSlots::Align] = 0;
            data[TagSlots::Space] = RECT { 3, 2, 0, 0 };
            data[TagSlots::Separator] = " | ";
            data[TagSlots::LinkColorSet] = true;
            data[TagSlots::LinkColor] = RGB(1, 2, 3);
            data[TagSlots::HoverBackSet] = true;
            data[TagSlots::HoverBackColor] = RGB(4, 5, 6);
            data[TagSlots::HoverUnderline] = true;
            return box;
        },
        "#tg .tagi { position:relative; text-align:left; left:3px; top:2px; clear:both;}\r\n"
        "#tg .tagi a:link, #tg .tagi a:visited { text-decoration:none; color:#010203;}\r\n"
        "#tg .tagi a:hover { text-decoration:underline;background:#040506;}\r\n",
        "    <div class=\"tagi\">\r\n      "
        "  <a href=\"a.html\">a</a> <br> b&nbsp;|&nbsp;  <a href=\"c.html\">c</a>\r\n"
        "    </div>\r\n" },
    { "TagCentredWithoutRows",
        [](const auto&) {
            // Centred, the rule has no left offset, and here a top of 0 is written out, unlike in
            // the logo's rule. The div stays even without rows.
            CLayoutBox box = Element(ElementType::Tag, "tg");
            box.m_element[TagSlots::Align] = 1;
            return box;
        },
        "#tg .tagi { position:relative; text-align:center; top:0; clear:both;}\r\n"
        "#tg .tagi a:link, #tg .tagi a:visited { text-decoration:none; }\r\n"
        "#tg .tagi a:hover { text-decoration:none;}\r\n",
        "    <div class=\"tagi\">\r\n          </div>\r\n" },
    { "CommentLineSimpleTextEscaped", [](const auto&) { return CommentLine(0, 0, "Say \"hi\" & <b>go</b>"); },
        "#cm .comment { position:relative; text-align:right; right:6px; top:4px;}\r\n",
        "    <div class=\"comment\">\r\n      Say &quot;hi&quot; &amp; <b>go</b>\r\n    </div>\r\n" },
    { "CommentLineWholeLinkMail", [](const auto&) { return CommentLine(1, 1, "Mail \"us\""); },
        "#cm .comment { position:relative; text-align:right; right:6px; top:4px;}\r\n"
        "#cm a{text-decoration:underline; margin:0; padding:0; display:block; height:26px; "
        "color:#010203;}\r\n"
        "#cm a:hover{background:#F0E0D0;}\r\n",
        "    <div class=\"comment\">\r\n        <a href=\"mailto:someone@example.test\">Mail "
        "&quot;us&quot;</a>\r\n"
        "    </div>\r\n" },
    { "CommentLineLinkInTextIsUserMarkup",
        [](const auto&) { return CommentLine(2, 2, "See <a href=\"x.html\">\"this\"</a>"); },
        "#cm .comment { position:relative; text-align:right; right:6px; top:4px;}\r\n"
        "#cm a{text-decoration:underline; margin:0; padding:0; height:26px; color:#010203;}\r\n"
        "#cm a:hover{background:#F0E0D0;}\r\n",
        "    <div class=\"comment\">\r\n      See <a href=\"x.html\">\"this\"</a>\r\n    </div>\r\n" },
    { "CommentLineEmptyWritesNothing", [](const auto&) { return CommentLine(1, 0, ""); }, "", "" },
    { "SearchBarBoxFirstTextButton", [](const auto&) { return SearchBar(0, 0); }, kSearchStyleLeft,
        "    <form class=\"search\" method=\"get\" action=\"https://duckduckgo.com/\"><p>\r\n"
        "    <input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\">\r\n"
        "    <input type=\"submit\" name=\"sa\" value=\"Find &quot;it&quot;\" class=\"sbtn\">\r\n"
        "    </p></form>\r\n" },
    { "SearchBarRightButtonFirstStockPictureLabelXhtml",
        [](const auto&) {
            // The markup runs label, button, box. Stock number 0 selects zarrb.gif, which the
            // fixture has put among the search icons.
            CLayoutBox box = SearchBar(3, 1);
            box.m_element[SearchBarSlots::StockButtonNumber] = 0;
            box.m_element[SearchBarSlots::HasLabel] = true;
            box.m_element[SearchBarSlots::Label] = "Search:";
            // The fraction comes out as 1.5em, without the trailing zeros that the colourful text
            // writer leaves in 12.500000em.
            box.m_element[SearchBarSlots::LabelFontSize] = 1.5f;
            box.m_element[SearchBarSlots::LabelFontUnit] = 3; // em
            return box;
        },
        "#sb .search { position:relative; float:right; right:8px; top:3px; z-index:101;}\r\n"
        "#sb .search p { float:left; margin:0}\r\n"
        "#sb .search input { float:left;  font-size:11px;}\r\n"
        "#sb .search .sbox { width:120px; height:18px; margin-right:4px; margin-top:1px; "
        "color:#112233; border:solid 1px #445566; background:#778899;}\r\n"
        "#sb .search .sbtn { margin-right:6px; margin-top:2px; border:0;}\r\n"
        "#sb .search label { float:left;  font-size:1.5em; margin-right:5px; margin-top:2px;}\r\n",
        "    <form class=\"search\" method=\"get\" action=\"https://duckduckgo.com/\"><p>\r\n"
        "    <label>Search:</label>\r\n"
        "    <input type=\"image\" src=\"images/zarrb.gif\" name=\"submit\" alt=\"\" class=\"sbtn\" />\r\n"
        "    <input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\" />\r\n"
        "    </p></form>\r\n",
        true },
    { "SearchBarStockNameFromText",
        [](const auto&) {
            CLayoutBox box = SearchBar(0, 1);
            box.m_element[SearchBarSlots::StockButtonNumber] = 12;
            // With number 12 the name is taken from this slot. The blank in it becomes an
            // underscore in the copy, own_button.gif.
            box.m_element[SearchBarSlots::StockButton] = "own button.gif";
            box.m_element[SearchBarSlots::HasLabel] = true; // a label switched on but empty
            return box;
        },
        kSearchStyleLeft,
        "    <form class=\"search\" method=\"get\" action=\"https://duckduckgo.com/\"><p>\r\n"
        "    <input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\">\r\n"
        "    <input type=\"image\" src=\"images/own_button.gif\" name=\"submit\" alt=\"\" class=\"sbtn\">\r\n"
        "    </p></form>\r\n" },
    // Regression: a stock name joined to the program folder must not lead
    // out of it; the button is left out.
    { "SearchBarStockNameWithParentFolderRefused",
        [](const auto&) {
            CLayoutBox box = SearchBar(0, 1);
            box.m_element[SearchBarSlots::StockButtonNumber] = -1;
            // Joined to the folder of the search icons this name leads to Icons/secret.gif, a file
            // the fixture does create. The button is thus left out because of its name and not
            // because the file is missing.
            box.m_element[SearchBarSlots::StockButton] = "../secret.gif";
            return box;
        },
        kSearchStyleLeft,
        "    <form class=\"search\" method=\"get\" action=\"https://duckduckgo.com/\"><p>\r\n"
        "    <input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\">\r\n"
        "    </p></form>\r\n" },
    { "JavaScriptLeftWithCode",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::JavaScript, "js");
            box.m_element[JavaScriptSlots::Space] = RECT { 5, 6, 7, 0 };
            // The user's script goes out unescaped, tags and quotes included, because entities
            // inside a script element would not be turned back into characters.
            box.m_element[JavaScriptSlots::Code] = "<script>var a = \"<b>\";</script>";
            return box;
        },
        "#js .frms { position:relative; text-align:left; left:5px; top:6px;}\r\n",
        "    <div class=\"frms\">\r\n      <script>var a = \"<b>\";</script>\r\n    </div>\r\n" },
    { "JavaScriptRightEmpty",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::JavaScript, "js");
            box.m_element[JavaScriptSlots::Align] = 2;
            // Aligned right, this element takes the right member, 7, for right:7px. The logo,
            // search bar and comment line use the left member there, so the two conventions must
            // be kept apart.
            box.m_element[JavaScriptSlots::Space] = RECT { 5, 0, 7, 0 };
            return box;
        },
        "#js .frms { position:relative; text-align:right; right:7px; top:0;}\r\n",
        "    <div class=\"frms\">\r\n    </div>\r\n" },
    { "ColorfulTextPieces",
        [](const auto&) {
            // Four pieces and a tail of two strings, which is too short and dropped. With unit 1
            // the size 12.5 is cut to 12px, while unit 4 keeps the fraction as 12.500000em. The
            // last piece has neither a look nor an address, so its text gets no element around it.
            return ColorfulText(Join({ Piece("12.5", "1", "", "", "Big  text\r\nnext", ""),
                Piece("12.5", "4", "b", "255000010", "em", ""),
                Piece("", "", "", "001002003", "go", "a.html?x=1&y=2"), Piece("", "", "", "", "plain", ""),
                { "8", "1" } }));
        },
        "#ct p{ font-family:Georgia; font-size:13px; font-weight:bold; text-align:center; color:#102030; "
        "margin:0; "
        "padding:2px 3px 4px 1px;}\r\n"
        "#ct a {text-decoration:underline; font-weight:bold; color:#C00001;}\r\n"
        "#ct a:hover {text-decoration:underline;color:#0080FF}\r\n",
        "    <p>\r\n      <span style=\"font-size:12px;\">Big &nbsp;text<br>next</span>"
        "<span style=\"font-size:12.500000em;color:#FF000A\"><strong>em</strong></span>"
        "<a href=\"a.html?x=1&amp;y=2\" style=\"color:#010203\">go</a>plain\r\n    </p>\r\n" },
    { "ColorfulTextWithoutCompletePieceIsEmptyParagraph",
        [](const auto&) {
            // Eight strings are one short of a piece; the paragraph is still written, with nothing
            // in it.
            return ColorfulText({ "1", "2", "3", "4", "5", "6", "7", "8" });
        },
        "#ct p{ font-family:Georgia; font-size:13px; font-weight:bold; text-align:center; color:#102030; "
        "margin:0; "
        "padding:2px 3px 4px 1px;}\r\n"
        "#ct a {text-decoration:underline; font-weight:bold; color:#C00001;}\r\n"
        "#ct a:hover {text-decoration:underline;color:#0080FF}\r\n",
        "    <p>\r\n      </p>\r\n" },
    { "FreeStyleFirstUseUnderlinesLinks",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::FreeStyle, "fs");
            box.m_element[FreeStyleSlots::Html] = "<p>Hi <img src=\"pics/a.gif\"></p>";
            // UnderlineGiven is not set, so the writer takes this as first use and turns the
            // underline on. Hover 1 is bold, and the four equal spaces fold into one padding:4px.
            box.m_element[FreeStyleSlots::Hover] = 1;
            box.m_element[FreeStyleSlots::Space] = RECT { 4, 4, 4, 4 };
            return box;
        },
        "#fs a {text-decoration:underline;}\r\n#fs a:hover {font-weight:bold;}\r\n"
        "#fs .fstyl { position:relative; margin:0; padding:4px;}\r\n",
        "    <div class=\"fstyl\">\r\n      <p>Hi <img src=\"pics/a.gif\"></p>\r\n    </div>\r\n" },
    { "FreeStyleKeepsUsersChoice",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::FreeStyle, "fs");
            // Says that the user has decided on the underline. As the Underline slot is off, the
            // links get text-decoration:none and not the default.
            box.m_element[FreeStyleSlots::UnderlineGiven] = true;
            box.m_element[FreeStyleSlots::LinkColorSet] = true;
            box.m_element[FreeStyleSlots::Bold] = true;
            box.m_element[FreeStyleSlots::LinkColor] = RGB(0x0A, 0x0B, 0x0C);
            box.m_element[FreeStyleSlots::Hover] = 3;
            box.m_element[FreeStyleSlots::HoverColor] = RGB(0xFF, 0x00, 0x80);
            return box;
        },
        "#fs a {text-decoration:none; font-weight:bold; color:#0A0B0C;}\r\n#fs a:hover {color:#FF0080}\r\n"
        "#fs .fstyl { position:relative; margin:0; padding:0;}\r\n",
        "    <div class=\"fstyl\">\r\n    </div>\r\n" },
    { "IconListLeftStockAndUser",
        [](const auto& f) {
            // The third icon is a stock one, but no such file is in the Icons folder, so neither
            // the icon nor its link is written.
            return IconList(0, { "home.gif", f.Picture(), "missing.gif" },
                { "index.html", "b&c.html", "x.html" }, { 0, 1, 0 });
        },
        "#il .first {position:relative; float:left; margin:0; padding:3px 0 0 2px;}\r\n"
        "#il .first img {border:0;}\r\n"
        "#il .each {position:relative; float:left; margin:0; padding:3px 0 0 9px;}\r\n"
        "#il .each img {border:0;}\r\n",
        "  <div class=\"first\"><a href=\"index.html\"><img src=\"images/home.gif\" "
        "alt=\"Icon\"></a></div>\r\n"
        "  <div class=\"each\"><a href=\"b&amp;c.html\"><img src=\"images/photo.gif\" "
        "alt=\"Icon\"></a></div>\r\n" },
    { "IconListRightXhtml", [](const auto&) { return IconList(5, { "home.gif" }, { "index.html" }, { 0 }); },
        "#il .first {position:relative; float:right; margin:0; padding:3px 4px 0 0;}\r\n"
        "#il .first img {border:0;}\r\n"
        "#il .each {position:relative; float:right; margin:0; padding:3px 9px 0 0;}\r\n"
        "#il .each img {border:0;}\r\n",
        "  <div class=\"first\"><a href=\"index.html\"><img src=\"images/home.gif\" alt=\"Icon\" "
        "/></a></div>\r\n",
        true },
    { "IconListCentred", [](const auto&) { return IconList(10, {}, {}, {}); },
        "#il .first {position:relative; float:none; margin:0; padding:3px 4px 0 2px;}\r\n"
        "#il .first img {border:0;}\r\n"
        "#il .each {position:relative; float:none; margin:0; padding:9px 4px 0 2px;}\r\n"
        "#il .each img {border:0;}\r\n",
        "" },
    // Regression: a stock icon name with a separator names no file outside
    // the Icons folder; the icon is left out.
    { "IconListOtherAlignAndUnsafeStockName",
        [](const auto&) { return IconList(3, { "../secret.gif" }, { "x.html" }, { 0 }); },
        "#il .first {position:relative; }\r\n#il .first img {border:0;}\r\n"
        "#il .each {position:relative; }\r\n#il .each img {border:0;}\r\n",
        "" },
    { "ImageNaturalSize", [](const auto& f) { return ImageBox(f, 0, 0, 0); },
        "#im .imgwo {position:relative; float:left; margin:0; padding:3px 0 0 2px;}\r\n",
        "    <img src=\"images/photo.gif\" width=\"1px\" height=\"1px\" alt=\"\" class=\"imgwo\">\r\n" },
    { "ImageFullWidthCustomHeightXhtml", [](const auto& f) { return ImageBox(f, 5, 1, 2); },
        "#im .imgwo {position:relative; float:right; margin:0; padding:3px 4px 0 0;}\r\n",
        "    <img src=\"images/photo.gif\" width=\"100%\" height=\"30px\" alt=\"\" class=\"imgwo\"/>\r\n",
        true },
    { "ImageCustomPercentWidthNoHeight", [](const auto& f) { return ImageBox(f, 10, 2, 7); },
        "#im .imgwo {position:relative; }\r\n",
        "    <img src=\"images/photo.gif\" width=\"50%\" alt=\"\" class=\"imgwo\">\r\n" },
    { "ImageMissingFileWritesNoImg",
        [](const auto& f) {
            CLayoutBox box = ImageBox(f, 0, 0, 0);
            box.m_element[ImageSlots::Path] = "/no/such/picture.gif";
            return box;
        },
        "#im .imgwo {position:relative; float:left; margin:0; padding:3px 0 0 2px;}\r\n", "" },
    { "CustomListGeneratedSymbolBeforeText", [](const auto&) { return CustomList(0, 5, 0); },
        kCustomListStyle,
        "  <div class=\"lst\">\r\n"
        "    <a href=\"a.html?x=1&amp;y=2\"><img src=\"images/sym1.gif\" alt=\"\" class=\"sym\">Tom &amp; "
        "Jerry "
        "&quot;x&quot;&nbsp;</a><br>\r\n"
        "    <p><img src=\"images/sym1.gif\" alt=\"\" class=\"sym\">Plain & \"y\"</p>\r\n"
        "  </div>\r\n",
        false, 0, true },
    { "CustomListUserPictureAfterTextXhtml",
        [](const auto& f) {
            CLayoutBox box = CustomList(1, 0, 1);
            box.m_element[CustomListSlots::PicturePath] = f.Picture();
            return box;
        },
        kCustomListStyle,
        "  <div class=\"lst\">\r\n"
        "    <a href=\"a.html?x=1&amp;y=2\">Tom &amp; Jerry &quot;x&quot;&nbsp;<img src=\"images/photo.gif\" "
        "alt=\"\" class=\"sym\"></a><br>\r\n"
        "    <p>Plain & \"y\"<img src=\"images/photo.gif\" alt=\"\" class=\"sym\"></p>\r\n"
        "  </div>\r\n",
        true },
    // Regression: a symbol number outside the table wrote src="".
    { "CustomListSymbolOutOfRangeHasNoPicture", [](const auto&) { return CustomList(0, 22, 0); },
        kCustomListStyle,
        "  <div class=\"lst\">\r\n"
        "    <a href=\"a.html?x=1&amp;y=2\">Tom &amp; Jerry &quot;x&quot;&nbsp;</a><br>\r\n"
        "    <p>Plain & \"y\"</p>\r\n"
        "  </div>\r\n",
        false, 0, true },
    { "FlashFrameMovieAddress",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::FlashFrame, "fl");
            box.m_element[FlashFrameSlots::Align] = 1;
            box.m_element[FlashFrameSlots::Space] = RECT { 3, 4, 5, 0 };
            // No Place is set, so the movie comes from this address and no file is needed. It is
            // written twice, in the param and in the embed element, and must be escaped in both.
            box.m_element[FlashFrameSlots::Address] = "movie.swf?a=1&b=\"2\"";
            box.m_element[FlashFrameSlots::Width] = 300;
            box.m_element[FlashFrameSlots::Height] = 200;
            return box;
        },
        "#fl .fsh { position:relative; text-align:center; top:4px;}\r\n",
        "    <div class=\"fsh\">\r\n"
        "      <object width=\"300\" height=\"200\">\r\n"
        "      <param name=\"movie\" value=\"movie.swf?a=1&amp;b=&quot;2&quot;\" />\r\n"
        "      <param name=\"wmode\" value=\"transparent\" />\r\n"
        "      <embed src=\"movie.swf?a=1&amp;b=&quot;2&quot;\" width=\"300\" height=\"200\" "
        "wmode=\"transparent\" "
        "type=\"application/x-shockwave-flash\" pluginspage=\"https://get.adobe.com/flashplayer/\" />\r\n"
        "      </object>\r\n"
        "    </div>\r\n" },
    { "FlashFrameEmbedCodeAsWritten",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::FlashFrame, "fl");
            box.m_element[FlashFrameSlots::Align] = 5;
            box.m_element[FlashFrameSlots::Source] = 1;
            // Source 1 replaces the whole object element by the user's own embed code, which is
            // written unescaped and without indentation.
            box.m_element[FlashFrameSlots::Code] = "<iframe src=\"x.html\"></iframe>";
            return box;
        },
        "#fl .fsh { position:relative; text-align:; top:0;}\r\n",
        "    <div class=\"fsh\">\r\n<iframe src=\"x.html\"></iframe>\r\n    </div>\r\n" },
    { "FlashFrameEmptyEmbedCode",
        [](const auto&) {
            CLayoutBox box = Element(ElementType::FlashFrame, "fl");
            box.m_element[FlashFrameSlots::Space] = RECT { 3, 0, 5, 0 };
            box.m_element[FlashFrameSlots::Source] = 1;
            return box;
        },
        "#fl .fsh { position:relative; text-align:left; left:3px; top:0;}\r\n",
        "    <div class=\"fsh\">\r\n    </div>\r\n" },
    { "RichHoverGradientAcrossLeftAligned", [](const auto&) { return RichHover(2, 1); },
        "#rh a { float:left; width:192px; height:36px; text-decoration:none; display:block; "
        "background:url(\"images/lrs200.gif\") repeat-y; background-position:200px 0; color:#102030; "
        "margin:0; "
        "padding:4px 0 0 8px;}\r\n"
        "#rh a:hover{ text-decoration:underline; color:#405060; background-position:0 0;}\r\n",
        "    <a href=\"next.html?a=1&amp;b=2\">A &amp; B &nbsp;C<br>D</a>\r\n", false, 0, true },
    { "RichHoverGradientDownCentred", [](const auto&) { return RichHover(5, 3); },
        "#rh a { float:left; width:200px; height:36px; text-decoration:none; display:block; "
        "background:url(\"images/strip1-40.gif\") repeat-x; background-position:0 40px; color:#102030; "
        "margin:0; padding:4px 0 0;}\r\n"
        "#rh a:hover{ text-decoration:underline; color:#405060; background-position:0 0;}\r\n",
        "    <a href=\"next.html?a=1&amp;b=2\">A &amp; B &nbsp;C<br>D</a>\r\n", false, 0, true },
    { "RichHoverSolidRightAlignedNewWindow",
        [](const auto&) {
            CLayoutBox box = RichHover(1, 2);
            box.m_element[RichHoverSlots::NewWindow] = true;
            // Color still holds the helper's value, but with ColorSet off it must not be written.
            // The hover colour has its own flag and stays.
            box.m_element[RichHoverSlots::ColorSet] = false;
            return box;
        },
        "#rh a { float:left; width:192px; height:36px; text-decoration:none; display:block; margin:0; "
        "padding:4px 8px 0 0;}\r\n"
        "#rh a:hover{ text-decoration:underline; color:#405060; background:#708090}\r\n",
        "    <a href=\"next.html?a=1&amp;b=2\" target=\"_blank\">A &amp; B &nbsp;C<br>D</a>\r\n", false, 1 },
    { "RichHoverWithoutTextHasRulesOnly",
        [](const auto&) {
            CLayoutBox box = RichHover(0, 4);
            // An address alone makes no link: without text the markup is empty, yet both rules are
            // written. Alignment 4 is treated like left, with the side space of 8 on the left.
            box.m_element[RichHoverSlots::LinkText].clear();
            box.m_element[RichHoverSlots::HoverUnderline] = false;
            return box;
        },
        "#rh a { float:left; width:192px; height:36px; text-decoration:none; display:block; color:#102030; "
        "margin:0; padding:4px 0 0 8px;}\r\n"
        "#rh a:hover{ text-decoration:none; color:#405060;}\r\n",
        "" },
};

// The last argument names each test after its case instead of a running number. GoogleTest wants
// such names unique within the instantiation and made of letters, digits and underscores only, so
// each m_pName must keep to that.
INSTANTIATE_TEST_SUITE_P(Kinds, ElementWriterGolden, testing::ValuesIn(kGoldenCases),
    [](const testing::TestParamInfo<CGoldenCase>& info) { return std::string(info.param.m_pName); });

// The tests without a table. Each one again gets a new scratch site, but several writes inside one
// test share it, so settings and copied pictures carry over between them.
class ElementWriters : public testing::Test, public ElementWriterFixture
{
};

TEST_F(ElementWriters, EmptyBarIsItsDivAlone)
{
    CLayoutBox box = Element(ElementType::EmptyBar);
    CElementRecordPositions::Texts(box.m_element)[0] = "text";
    const CWritten written = Write(box);
    EXPECT_EQ(written.m_strStyle, "");
    EXPECT_EQ(written.m_strMarkup, "");
}

// Each element kind's row of writers: a box of every element kind but the
// empty bar, its record filled with a picture, texts and rows, writes
// markup of its own.
TEST_F(ElementWriters, EveryElementKindWritesItsMarkup)
{
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        if (ElementType(kind) == ElementType::EmptyBar) {
            continue;
        }
        CLayoutBox box = Element(ElementType(kind));
        CElementData& data = box.m_element;
        // A real picture path in each text slot satisfies the kinds that look for a file as well
        // as those that merely print text.
        CElementRecordPositions::Texts(data).fill(Picture());
        // Kinds cut their rows into groups of two, three or nine strings, as the golden cases
        // show. 18 is a multiple of each, so none of these ends with an incomplete group.
        data.m_vecRows.assign(18, Picture());
        data.m_vecRows2.assign(18, "1");
        data.m_vecNumbers.assign(18, 1);
        CElementRecordPositions::Values(data).fill(1);
        EXPECT_NE(Write(box).m_strMarkup, "") << "kind " << kind;
    }
}

TEST_F(ElementWriters, LogoDefaultLinkIsAppliedOnceAndKept)
{
    CLayoutBox box = Logo(*this, 0, RECT {});
    // Plays the first generation: the writer finds LinkGiven unset, fills in the link and marks it
    // as given. The texts are thrown away, as only the slots left in the box matter here.
    Write(box);
    EXPECT_TRUE(box.m_element[LogoSlots::LinkGiven]);
    EXPECT_TRUE(box.m_element[LogoSlots::Linked]);
    EXPECT_EQ(box.m_element[LogoSlots::Link], "index.html");
    // The user switches the link off; the next generation leaves it off.
    box.m_element[LogoSlots::Linked] = false;
    const CLayoutBox before = box;
    const CWritten again = Write(box);
    EXPECT_EQ(again.m_strMarkup.find("<a "), std::string::npos);
    EXPECT_FALSE(box.m_element[LogoSlots::Linked]);
    EXPECT_EQ(box.m_element[LogoSlots::Link], before.m_element[LogoSlots::Link]);
}

TEST_F(ElementWriters, TextPicturesGetTheirSlots)
{
    CRecordingBuilders builders;
    // With the recorder in place each slot can be followed to its field in the drawing request.
    // The logo and the advert share one recorder, which keeps their requests apart.
    m_settings.m_pImageBuilders = &builders;
    CLayoutBox logo = Element(ElementType::Logo, "logo");
    CElementData& data = logo.m_element;
    data[LogoSlots::TextImage] = true;
    data[LogoSlots::Text] = "Brand";
    data[LogoSlots::Face] = "Verdana";
    data[LogoSlots::FontSize] = 24;
    data[LogoSlots::Bold] = true;
    data[LogoSlots::ColorLeft] = RGB(1, 0, 0);
    data[LogoSlots::ColorBottom] = RGB(0, 0, 4);
    EXPECT_EQ(Write(logo).m_strMarkup,
        "    <a href=\"index.html\"><img src=\"images/logo1.gif\" alt=\"\"></a>\r\n");
    EXPECT_EQ(builders.m_logo.m_strText, "Brand");
    EXPECT_EQ(builders.m_logo.m_strFace, "Verdana");
    EXPECT_EQ(builders.m_logo.m_nPointSize, 24);
    EXPECT_TRUE(builders.m_logo.m_bBold);
    EXPECT_EQ(builders.m_logo.m_aclrFill[0], RGB(1, 0, 0));
    EXPECT_EQ(builders.m_logo.m_aclrFill[3], RGB(0, 0, 4));

    CLayoutBox advert = Element(ElementType::Advert, "ad", 234, 60);
    CElementData& ad = advert.m_element;
    ad[AdvertSlots::TextImage] = true;
    ad[AdvertSlots::Text] = "Sale\r\nnow";
    ad[AdvertSlots::TextPosition] = 4;
    // The space of a text picture goes into the drawing request: left 6 becomes its horizontal and
    // top 3 its vertical space. The markup carries no offset.
    ad[AdvertSlots::Space] = RECT { 6, 3, 0, 0 };
    ad[AdvertSlots::Quality] = 2;
    ad[AdvertSlots::Effect] = 5;
    ad[AdvertSlots::EffectColor] = RGB(9, 9, 1);
    ad[AdvertSlots::LineSpace] = -3;
    ad[AdvertSlots::ColorArrangement] = 1;
    // Slot names count from 1 and the request's array from 0, so BackColor3 is checked at index 2.
    ad[AdvertSlots::BackColor3] = RGB(7, 1, 1);
    EXPECT_EQ(
        Write(advert).m_strMarkup, "    <img src=\"images/adv1.jpg\" style=\"border:0;\" alt=\"\">\r\n");
    const CAdvertTextPicture& picture = builders.m_advert;
    EXPECT_EQ(picture.m_nWidth, 234);
    EXPECT_EQ(picture.m_nHeight, 60);
    EXPECT_EQ(picture.m_strText, "Sale\r\nnow");
    EXPECT_EQ(picture.m_nAlignment, 4);
    EXPECT_EQ(picture.m_nSpaceX, 6);
    EXPECT_EQ(picture.m_nSpaceY, 3);
    EXPECT_EQ(picture.m_nQuality, 2);
    EXPECT_EQ(picture.m_nEffect, 5);
    EXPECT_EQ(picture.m_clrEffect, RGB(9, 9, 1));
    EXPECT_EQ(picture.m_nLineSpacing, -3);
    EXPECT_EQ(picture.m_nColourArrangement, 1);
    EXPECT_EQ(picture.m_aclrBackground[2], RGB(7, 1, 1));
}

TEST_F(ElementWriters, TextPicturesAreDrawnWithTheirText)
{
    // No image generator set: the site's own draws the pictures.
    CLayoutBox logo = Element(ElementType::Logo, "logo");
    logo.m_element[LogoSlots::TextImage] = true;
    // The accented letter is two bytes of UTF-8. The blank after the second escape also ends it,
    // since a hexadecimal escape runs on over any digit or letter from A to F that follows.
    logo.m_element[LogoSlots::Text] = "Caf\xC3\xA9 Brand";
    logo.m_element[LogoSlots::Face] = "Verdana";
    logo.m_element[LogoSlots::FontSize] = 20;
    logo.m_element[LogoSlots::ColorLeft] = RGB(200, 0, 30);
    EXPECT_EQ(Write(logo).m_strMarkup,
        "    <a href=\"index.html\"><img src=\"images/logo1.gif\" alt=\"\"></a>\r\n");

    CLayoutBox advert = Element(ElementType::Advert, "ad", 234, 60);
    advert.m_element[AdvertSlots::TextImage] = true;
    advert.m_element[AdvertSlots::Text] = "Sale\r\n\r\nnow";
    advert.m_element[AdvertSlots::Face] = "Times New Roman";
    advert.m_element[AdvertSlots::FontSize] = 14;
    advert.m_element[AdvertSlots::Effect] = 1;
    EXPECT_EQ(
        Write(advert).m_strMarkup, "    <img src=\"images/adv1.jpg\" style=\"border:0;\" alt=\"\">\r\n");

    std::ifstream gif(m_scratch.Path("site/images/logo1.gif"), std::ios::binary);
    // A missing or empty file leaves the zero bytes in place, so the comparison with the signature
    // fails.
    std::string head(6, '\0');
    gif.read(head.data(), 6);
    EXPECT_EQ(head, "GIF89a");
    std::ifstream jpeg(m_scratch.Path("site/images/adv1.jpg"), std::ios::binary);
    // Only the first three bytes of head are overwritten and the rest still holds GIF text, hence
    // the comparison of three. FF D8 FF is how a JPEG file starts.
    jpeg.read(head.data(), 3);
    EXPECT_EQ(head.substr(0, 3), "\xFF\xD8\xFF");

    // Text of blanks only draws no picture, and the element shows none.
    CLayoutBox empty = Element(ElementType::Advert, "ad2", 100, 30);
    empty.m_element[AdvertSlots::TextImage] = true;
    empty.m_element[AdvertSlots::Text] = "\r\n";
    EXPECT_EQ(Write(empty).m_strMarkup, "");
}

TEST_F(ElementWriters, CustomListKeepsItsSymbolSpacesPositive)
{
    m_settings.m_pImageBuilders = &m_builders;
    CLayoutBox box = CustomList(0, 17, 0);
    box.m_element[CustomListSlots::FrameWidth] = 0;
    // After the write both slots hold 2, the 5 given here included, and the drawing request gets
    // the same 2. The new numbers stay in the box, so a later write starts from them. Symbol 17
    // reaches the request as family 6, variant 2.
    box.m_element[CustomListSlots::FrameHeight] = 5;
    Write(box);
    EXPECT_EQ(box.m_element[CustomListSlots::FrameWidth], 2);
    EXPECT_EQ(box.m_element[CustomListSlots::FrameHeight], 2);
    EXPECT_EQ(m_builders.m_symbol.m_nFamily, 6);
    EXPECT_EQ(m_builders.m_symbol.m_nVariant, 2);
    EXPECT_EQ(m_builders.m_symbol.m_nSize, 7);
    EXPECT_EQ(m_builders.m_symbol.m_nFrameKind, 1);
    EXPECT_EQ(m_builders.m_symbol.m_clrSecond, RGB(3, 3, 4));
    EXPECT_EQ(m_builders.m_symbol.m_nSpaceX, 2);
}

TEST_F(ElementWriters, GradientBackgroundOfEveryStyle)
{
    m_settings.m_pImageBuilders = &m_builders;
    CLayoutBox box = RichHover(0, 0);
    // The file name tells the style and one side of the box: style 0 carries the width 200, the
    // others here the height 40. A strip's number is the style less 2, so style 2 is strip0 and
    // style 8 is strip6.
    const std::pair<int, const char*> styles[] = {
        { 0, "lrs200.gif\") repeat-y;" },
        { 1, "uds40.gif\") repeat-x;" },
        { 2, "strip0-40.gif\") repeat-x;" },
        { 8, "strip6-40.gif\") repeat-x;" },
    };
    for (const auto& [style, end] : styles) {
        // The slot also counts no background and plain colour, hence the shift by 2.
        box.m_element[RichHoverSlots::HoverBackground] = style + 2;
        const std::string rule = Write(box).m_strStyle;
        EXPECT_NE(rule.find(std::string(" background:url(\"images/") + end), std::string::npos)
            << style << rule;
    }
    // Style 9 has no strip: the rule goes on without a background.
    box.m_element[RichHoverSlots::HoverBackground] = 11;
    EXPECT_EQ(Write(box).m_strStyle.find("url("), std::string::npos);
}

TEST_F(ElementWriters, FlashMovieFileIsCopiedOnlyWhenItIsAMovie)
{
    // The movie lies outside the site, so images/intro.swf in the markup shows that the writer
    // refers to a copy in the image folder. Place 1 makes it read the File slot.
    WriteFile(m_scratch.Path("movies/intro.swf"), TinyMovie());
    CLayoutBox box = Element(ElementType::FlashFrame, "fl");
    box.m_element[FlashFrameSlots::Place] = 1;
    box.m_element[FlashFrameSlots::File] = m_scratch.Path("movies/intro.swf");
    EXPECT_NE(Write(box).m_strMarkup.find("<embed src=\"images/intro.swf\""), std::string::npos);
    // Regression: a file that is no movie wrote src="".
    box.m_element[FlashFrameSlots::File] = Picture();
    // The picture exists, so it is not refused for being missing. The div stays, without an object
    // element.
    EXPECT_EQ(Write(box).m_strMarkup, "    <div class=\"fsh\">\r\n    </div>\r\n");
}

// The element's rules select its box by the same escaped name as the box's
// own rules; an odd name once left them selecting nothing.
TEST_F(ElementWriters, RulesSelectTheBoxByItsEscapedName)
{
    // A CSS name may not begin with a digit unless it is escaped. The 1 is written as a backslash
    // with its code, 31 in hexadecimal, and the blank behind it ends the escape.
    CLayoutBox box = Element(ElementType::FlashFrame, "1st");
    const std::string style = Write(box).m_strStyle;
    EXPECT_EQ(style.rfind("#\\31 st .fsh {", 0), 0u) << style;
}

TEST_F(ElementWriters, NewWindowAttributeFollowsTheOption)
{
    // The second argument is the user's own code and is ignored for 0 and 1. Each result begins
    // with a blank, so it can be put straight after another attribute.
    EXPECT_EQ(MakeNewWindowAttribute(0, "x"),
        " onclick=\"window.open(this.href); return false;\" onkeypress=\"window.open(this.href); return "
        "false;\"");
    EXPECT_EQ(MakeNewWindowAttribute(1, "x"), " target=\"_blank\"");
    EXPECT_EQ(MakeNewWindowAttribute(5, "rel=\"external\""), " rel=\"external\"");
}

TEST_F(ElementWriters, FreeStyleCopiesItsLocalPictures)
{
    CLayoutBox box = Element(ElementType::FreeStyle, "fs");
    // Three spellings of a reference: a bare path in single quotes, a file address under an
    // upper-case tag, and a web address. The first two become images/photo.gif with quotes and
    // case kept; the third is no local file and stays.
    box.m_element[FreeStyleSlots::Html] = "<p><img src='" + Picture() + "'> and <IMG SRC=\"file://"
        + Picture() + "\" alt=x> and <img src=\"http://example.test/a.gif\"></p>";
    const CWritten written = Write(box);
    // Both name the same picture: one copy serves both.
    EXPECT_EQ(written.m_strMarkup,
        "    <div class=\"fstyl\">\r\n      <p><img src='images/photo.gif'> and <IMG "
        "SRC=\"images/photo.gif\" "
        "alt=x> and <img src=\"http://example.test/a.gif\"></p>\r\n    </div>\r\n");
    EXPECT_TRUE(fs::is_regular_file(m_scratch.Path("site/images/photo.gif")));
    // A second copy would need a name of its own, such as photo1.gif.
    EXPECT_FALSE(fs::exists(m_scratch.Path("site/images/photo1.gif")));
}

// A small box of 200 x 150 with a title bar of 24 px, a frame of 1 px and
// distinctive colours.
CLayoutBox SmallBox(int title, int link, int body, bool contents)
{
    // The body's height in the rules is what the title height and the body's own paddings leave:
    // 150 - 24 - 5 - 5 = 116. An underline or a lower bar takes more from it.
    CLayoutBox box = Element(ElementType::SmallBold, "sm", 200, 150);
    box.m_border.m_rcWidth = RECT { 1, 1, 1, 1 };
    CElementData& data = box.m_element;
    // Without contents the writer shows sample texts in place of the title, link text and rows set
    // below.
    data[SmallBoxSlots::HasContents] = contents;
    data[SmallBoxSlots::TitleStyle] = title;
    data[SmallBoxSlots::TitleLink] = link;
    data[SmallBoxSlots::TextType] = body;
    data[SmallBoxSlots::TitleHeight] = 24;
    data[SmallBoxSlots::LinkColor] = RGB(0x22, 0x00, 0x00);
    data[SmallBoxSlots::TitleColor] = RGB(0x44, 0x00, 0x00);
    data[SmallBoxSlots::TitleBack1] = RGB(0x55, 0x00, 0x00);
    data[SmallBoxSlots::PartColor] = RGB(0x66, 0x00, 0x00);
    data[SmallBoxSlots::TextColor] = RGB(0x88, 0x00, 0x00);
    // Two pairs in one RECT: left 6 and top 4 place the title, while right 8 and bottom 5 are the
    // side and top distances of the link.
    data[SmallBoxSlots::TitleSpaces] = RECT { 6, 4, 8, 5 };
    data[SmallBoxSlots::TextSpace] = RECT { 5, 5, 5, 5 };
    data[SmallBoxSlots::ListSymbol] = RECT { 1, 7, 3, 2 };
    data[SmallBoxSlots::Title] = "News & \"more\"";
    data[SmallBoxSlots::LinkText] = "all";
    data[SmallBoxSlots::LinkTarget] = "news.html?a=1&b=2";
    // The first pair is the heading, which the list body does not show; the pairs after it are
    // items of text and address. For Two, which has no address, the list writes an empty href and
    // the picture body plain text.
    data.m_vecRows = { "Heading", "", "One", "one.html", "Two", "", "Three", "three.html" };
    return box;
}

const CGoldenCase kSmallBoxCases[] = {
    { "SampleBoldTitleWithTextLink", [](const auto&) { return SmallBox(2, 1, 0, false); },
        "#sm .ttl { position:relative; height:24px; background:transparent;}\r\n"
        "#sm .ttl p{position:relative; margin:0; padding:0; left:6px; top:4px;}\r\n"
        "#sm .ttl a{text-decoration:none; color:#440000;}\r\n"
        "#sm .lnk {position:absolute; right:8px; top:5px;}\r\n"
        "#sm .lnk a{text-decoration:none; color:#220000;}\r\n"
        "#sm .lnk img{vertical-align:middle; border:0;}\r\n"
        "#sm .bod { position:relative; color:#660000; background:transparent; height:116px; margin:0; "
        "padding:5px;}\r\n"
        "#sm .bod a {text-decoration:none; color:#660000;}\r\n"
        "#sm .bod p { color:#880000;margin:0; padding:0}\r\n"
        "#sm .bod img { vertical-align:middle; border:0;}\r\n",
        "    <div class=\"ttl\"><p><a href=\"#\">Title</a></p>\r\n"
        "    <div class=\"lnk\"><a href=\"#\">more</a></div>\r\n"
        "    </div>\r\n"
        "    <div class=\"bod\">\r\n"
        "      <a href=\"#\">This is a simple text.</a><br>\r\n"
        "      <a href=\"#\">This is a simple text.</a><br>\r\n"
        "      <a href=\"#\">This is a simple text.</a><br>\r\n"
        "      <a href=\"#\">This is a simple text.</a><br>\r\n"
        "    </div>\r\n" },
    // Title style 8 doubles the title height the body loses and adds the
    // lower bar; a link style stored as 3 becomes 5 on first use.
    { "UserListWithSymbolsAndLowerBar",
        [](const auto&) {
            // The body's height is 150 - 2 * 24 - 5 - 5 = 92. The changed link style also places
            // the link on the left, so the 8 of the title spaces becomes left:8px.
            CLayoutBox box = SmallBox(8, 3, 2, true);
            box.m_element[SmallBoxSlots::TitleBackShape] = 0;
            return box;
        },
        "#sm .ttl { position:relative; height:24px; background:#550000;}\r\n"
        "#sm .ttl p{position:relative; margin:0; padding:0; left:6px; top:4px;}\r\n"
        "#sm .ttl a{text-decoration:none; color:#440000;}\r\n"
        "#sm .lnk {position:absolute; left:8px; top:5px;}\r\n"
        "#sm .lnk a{text-decoration:none; color:#220000;}\r\n"
        "#sm .lnk img{vertical-align:middle; border:0;}\r\n"
        "#sm .uder { position:relative; height:24px; background:#550000;}\r\n"
        "#sm .bod { position:relative; color:#660000; background:transparent; height:92px; margin:0; "
        "padding:5px;}\r\n"
        "#sm .bod a {text-decoration:none; color:#660000;}\r\n"
        "#sm .bod .sym {position:relative; border:0; margin:0; padding:6px 3px 0 0; "
        "vertical-align:text-top;}\r\n"
        "#sm .bod img { vertical-align:middle; border:0;}\r\n",
        "    <div class=\"ttl\"><p><a href=\"#\">News & \"more\"</a></p>\r\n"
        "    <div class=\"lnk\"><a href=\"news.html?a=1&amp;b=2\">all</a></div>\r\n"
        "    </div>\r\n"
        "    <div class=\"bod\">\r\n"
        "        <img src=\"images/sym1.gif\" class=\"sym\" alt=\"\"><a href=\"one.html\">One</a><br>\r\n"
        "        <img src=\"images/sym1.gif\" class=\"sym\" alt=\"\"><a href=\"\">Two</a><br>\r\n"
        "        <img src=\"images/sym1.gif\" class=\"sym\" alt=\"\"><a href=\"three.html\">Three</a><br>\r\n"
        "    </div>\r\n"
        "        <div class=\"uder\"></div>\r\n",
        false, 0, true },
    { "UserPictureLeftHeadingTitleBelow",
        [](const auto&) {
            CLayoutBox box = SmallBox(5, 0, 7, true);
            // Defaults already applied; an underline of 1 counts as 2.
            box.m_element[SmallBoxSlots::DefaultsSet] = true;
            // The bottom member is the thickness of the underline. At 2px it costs the body as
            // much: 150 - 24 - 2 - 10 = 114. The frame of 1px on each side gives the line its
            // width of 198 and its left of 1px.
            box.m_element[SmallBoxSlots::LinkLook].bottom = 1;
            box.m_element[SmallBoxSlots::UnderlineColor] = RGB(0xAA, 0x00, 0x00);
            box.m_element[SmallBoxSlots::ImageSource] = 1;
            box.m_element[SmallBoxSlots::StockPicture] = 3;
            return box;
        },
        "#sm .ttl { position:relative; height:24px; background:transparent;}\r\n"
        "#sm .ttl p{position:relative; margin:0; padding:0; left:6px; top:4px;}\r\n"
        "#sm .ttl a{text-decoration:none; color:#440000;}\r\n"
        "#sm .udl {position:relative; height:2px; font-size:0; background:#AA0000; width:198px; "
        "left:1px;}\r\n"
        "#sm .bod { position:relative; color:#660000; background:transparent; height:114px; margin:0; "
        "padding:5px;}\r\n"
        "#sm .bod a {text-decoration:none; color:#660000;}\r\n"
        "#sm .bod img {float:left; border:0; padding-right:10px;}\r\n"
        "#sm .bod h6 {float:none; margin:0; font-weight:bold; font-size:110%;  padding:0 10px 0 0;}\r\n"
        "#sm .bod p {float:none; color:#880000;margin:0;  padding:0 10px 0 0;}\r\n",
        "    <div class=\"bod\">\r\n"
        "        <img src=\"images/64x64.jpg\" width=\"64\" height=\"64\" alt=\"\">\r\n"
        "        <h6>Heading</h6>\r\n"
        "        <p>\r\n"
        "          <a href=\"one.html\">One</a><br>\r\n"
        "          Two<br>\r\n"
        "          <a href=\"three.html\">Three</a><br>\r\n"
        "        </p>\r\n"
        "    </div>\r\n"
        "    <div class=\"udl\"></div>\r\n"
        "    <div class=\"ttl\"><p><a href=\"#\">News & \"more\"</a></p>\r\n"
        "    </div>\r\n" },
    // Regression: a stock picture number outside the list wrote src="".
    { "StockPictureOutOfRangeHasNoImg",
        [](const auto&) {
            CLayoutBox box = SmallBox(0, 0, 6, true);
            box.m_element[SmallBoxSlots::ImageSource] = 1;
            // The body's height is still 116 although title style 0 writes no title bar: the title
            // height is taken off all the same.
            box.m_element[SmallBoxSlots::StockPicture] = 11;
            // The heading pair is empty and must leave no heading element behind.
            box.m_element.m_vecRows = { "", "", "One", "" };
            return box;
        },
        "#sm .bod { position:relative; color:#660000; background:transparent; height:116px; margin:0; "
        "padding:5px;}\r\n"
        "#sm .bod a {text-decoration:none; color:#660000;}\r\n"
        "#sm .bod img {float:left; border:0; padding-right:5px;}\r\n"
        "#sm .bod p {float:left; font-size:100%; margin:0;  padding:0 10px 0 5px;}\r\n",
        "    <div class=\"bod\">\r\n"
        "        <p>\r\n"
        "          One<br>\r\n"
        "        </p>\r\n"
        "    </div>\r\n" },
    { "SampleLinksWithStrongFirsts", [](const auto&) { return SmallBox(0, 0, 5, false); },
        "#sm .bod { position:relative; color:#660000; background:transparent; height:116px; margin:0; "
        "padding:5px;}\r\n"
        "#sm .bod a {text-decoration:none; color:#660000;}\r\n",
        "    <div class=\"bod\">\r\n"
        "      <a href=\"#\"><strong>Link1</strong></a>&nbsp;<a href=\"#\">Link2</a>&nbsp;<a "
        "href=\"#\">Link3</a>"
        "&nbsp;<a href=\"#\">Link4</a><br>\r\n"
        "      <a href=\"#\"><strong>Link5</strong></a>&nbsp;<a href=\"#\">Link6</a>&nbsp;<a "
        "href=\"#\">Link7</a>"
        "&nbsp;<a href=\"#\">Link8</a><br>\r\n"
        "      <a href=\"#\"><strong>Link9</strong></a>&nbsp;<a href=\"#\">Link10</a>&nbsp;<a "
        "href=\"#\">Link11</a>"
        "&nbsp;<a href=\"#\">Link12</a><br>\r\n"
        "    </div>\r\n" },
};

// A second instantiation of the same suite. Its prefix has to differ from Kinds, as GoogleTest
// tells the two sets apart by it.
INSTANTIATE_TEST_SUITE_P(SmallBoxes, ElementWriterGolden, testing::ValuesIn(kSmallBoxCases),
    [](const testing::TestParamInfo<CGoldenCase>& info) { return std::string(info.param.m_pName); });

// Moves on by one character after each find. The test below uses it to compare the numbers of
// opening and closing tags, which shows a lost tag but not a wrong nesting.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Every title style with every link style and every body style, with and
// without the user's contents: the parts present match the styles, tags
// balance, and no picture is asked for with an empty source.
TEST_F(ElementWriters, SmallBoxesOfEveryStyleAreWellFormed)
{
    // The loops write 9 * 9 * 12 * 2 = 1944 boxes; with the recorder their pictures are requested
    // but not drawn.
    m_settings.m_pImageBuilders = &m_builders;
    for (int title = 0; title <= 8; ++title) {
        for (int link = 0; link <= 8; ++link) {
            for (int body = 0; body <= 11; ++body) {
                for (const bool contents : { false, true }) {
                    // A new box for each turn, because the write stores defaults and changed
                    // styles in it, which would leak into the next combination.
                    CLayoutBox box = SmallBox(title, link, body, contents);
                    box.m_element[SmallBoxSlots::DefaultsSet] = true; // keeps the underline below
                    // A thickness above 0 gives each box with a title an underline, so its
                    // presence can be tied to the title style alone.
                    box.m_element[SmallBoxSlots::LinkLook].bottom = 3;
                    const CWritten written = Write(box);
                    const std::string where = std::to_string(title) + "/" + std::to_string(link) + "/"
                        + std::to_string(body) + (contents ? " with contents" : " sample");
                    const std::string& markup = written.m_strMarkup;
                    const std::string& style = written.m_strStyle;
                    EXPECT_EQ(Count(markup, "class=\"ttl\""), title != 0 ? 1u : 0u) << where;
                    EXPECT_EQ(Count(style, " .ttl {"), title != 0 ? 1u : 0u) << where;
                    // The link sits in the title bar, so a link style without a title writes
                    // nothing.
                    EXPECT_EQ(Count(markup, "class=\"lnk\""), title != 0 && link != 0 ? 1u : 0u) << where;
                    EXPECT_EQ(Count(markup, "class=\"udl\""), title != 0 ? 1u : 0u) << where;
                    EXPECT_EQ(Count(markup, "class=\"uder\""), title == 8 ? 1u : 0u) << where;
                    EXPECT_EQ(Count(markup, "class=\"bod\""), 1u) << where;
                    EXPECT_EQ(Count(markup, "<div"), Count(markup, "</div>")) << where;
                    EXPECT_EQ(Count(markup, "<p>"), Count(markup, "</p>")) << where;
                    EXPECT_EQ(Count(markup, "<a "), Count(markup, "</a>")) << where;
                    EXPECT_EQ(Count(markup, "src=\"\""), 0u) << where;
                    EXPECT_EQ(Count(style, "{"), Count(style, "}")) << where;
                    const bool bodyFirst = title == 5 || title == 6;
                    // Without a title there is nothing to find, and npos would make the body seem
                    // to come first.
                    if (title != 0) {
                        EXPECT_EQ(markup.find("class=\"bod\"") < markup.find("class=\"ttl\""), bodyFirst)
                            << where;
                    }
                    // The marks must be on after a write, so that the next one does not apply the
                    // defaults again. DefaultsSet was on before, so for it the check is that it
                    // stays on.
                    EXPECT_TRUE(box.m_element[SmallBoxSlots::PartSpacesSet]
                        && box.m_element[SmallBoxSlots::LinkSymbolSet]
                        && box.m_element[SmallBoxSlots::DefaultsSet])
                        << where;
                }
            }
        }
    }
}

// A horizontal block menu of three items, the second with a prepared
// sub-menu of two links.
CLayoutBox Menu()
{
    CLayoutBox box = Element(ElementType::Menu, "mn", 300, 30);
    CElementData& data = box.m_element;
    data[MenuSlots::Horizontal] = true;
    // The sub-menus come from the second row list and the numbers; when this is off the writer
    // makes up sample ones.
    data[MenuSlots::SubMenusMade] = true;
    data[MenuSlots::FontSize] = 12;
    data[MenuSlots::TextColor] = RGB(0x10, 0x20, 0x30);
    data[MenuSlots::SpaceSide] = 5;
    data[MenuSlots::SpaceTop] = 2;
    data[MenuSlots::SpaceBottom] = 1;
    data[MenuSlots::FirstTextSide] = 3;
    data[MenuSlots::FirstTextTop] = 4;
    // Written as padding:2px 7px 0 6px; the bottom 3 becomes 0 in the horizontal menu. The first
    // link has its own left and top, 3 and 4, and shares the right of 7.
    data[MenuSlots::EachSpace] = RECT { 6, 2, 7, 3 };
    data[MenuSlots::Hover] = 2;
    data[MenuSlots::HoverColor] = RGB(0xA0, 0xB0, 0xC0);
    // Three strings for an item: text, address and a mark, where a capital O opens a sub-menu.
    data.m_vecRows = { "Home", "index.html", "", "More", "more.html", "O", "Contact", "c.html", "" };
    // For each item a count and then that many pairs: 0 for Home, 2 and two pairs for More, 0 for
    // Contact. A wrong count shifts the reading of the items after it, as nothing else marks where
    // one ends.
    data.m_vecRows2 = { "0", "2", "A", "a.html", "B", "b.html", "0" };
    // One number for each item, the width of its sub-menu: 120 goes into the style attribute, over
    // the 140px of the general rule.
    data.m_vecNumbers = { 0, 120, 0 };
    return box;
}

TEST_F(ElementWriters, MenuWithPreparedSubMenu)
{
    // The ids are the box's name with main or sub and a number, and the script calls have to use
    // the same ones. Home and Contact open no sub-menu and so get neither id nor handlers.
    CLayoutBox box = Menu();
    const CWritten written = Write(box);
    EXPECT_EQ(box.m_element[MenuSlots::ZIndex], 90) << "the z-index base 0 becomes 90 and is kept";
    EXPECT_EQ(written.m_strStyle,
        "#mn ul{margin:0; padding:2px 0 0 5px; font-size:12px;}\r\n"
        "#mn li{float:left; overflow:inherit; list-style-type:none; margin:0; padding:0;} \r\n"
        "#mn a{float:left; height:25px; text-decoration:none; margin:0; padding:2px 7px 0 6px; "
        "display:block; "
        "color:#102030;}\r\n"
        "#mn a.first{margin:0; padding:4px 7px 0 3px;} \r\n"
        "#mn a:hover{color:#A0B0C0;}\r\n"
        "#mn .SubMenu {position:absolute; display:none; z-index:101; font-size:12px;}\r\n"
        "#mn .SubMenu ul{float:left; width:140px; margin:0;  padding:0; background:#FFFFFF; font-size:12px; "
        "border:0;}\r\n"
        "#mn .SubMenu li{list-style-type:none; margin:0; padding:0; float:none;}\r\n"
        "#mn .SubMenu a{float:none; text-decoration:none;  display:block; height:20px; margin:0; padding:5px "
        "0 0 10px; "
        "color:#102030; background:#FFFFFF; border:0;}\r\n"
        "#mn .SubMenu a:hover{color:#A0B0C0;}\r\n");
    EXPECT_EQ(written.m_strMarkup,
        "    <ul><li><a href=\"index.html\" class=\"first\">Home</a></li><li><a href=\"more.html\" "
        "id=\"mnmain1\" "
        "onMouseOver=\"setshw(this,'mnsub1',0,27,'#A0B0C0');\" "
        "onMouseOut=\"hidlay('mnmain1','mnsub1','#102030',0,0);\" "
        "onClick=\"hidlay('mnmain1','mnsub1','#102030',0,0);\">More</a></li><li><a "
        "href=\"c.html\">Contact</a></li>"
        "</ul>\r\n"
        "    <div id=\"mnsub1\" class=\"SubMenu\" onMouseOver=\"shwlay('mnmain1','mnsub1','#A0B0C0',0,0);\" "
        "onMouseOut=\"hidlay('mnmain1','mnsub1','#102030',0,0);\" "
        "onClick=\"hidlay('mnmain1','mnsub1','#102030',0,0);"
        "\">\r\n"
        "    <ul style=\"width:120px;\">\r\n"
        "      <li><a href=\"a.html\">A</a></li>\r\n"
        "      <li><a href=\"b.html\">B</a></li>\r\n"
        "    </ul>\r\n"
        "    </div>\r\n");
}

// The number k counts sub-menu items only; the frame shim and its script
// argument come only with a select list on the page.
TEST_F(ElementWriters, MenuSubMenuNumbersAndFrameShim)
{
    CLayoutBox box = Menu();
    box.m_element[MenuSlots::SubMenusMade] = false; // sample sub-menus
    // Only the exact mark counts: the small o of B and the O with a blank of C open nothing, so D
    // gets number 2 and there is no number 3.
    box.m_element.m_vecRows
        = { "A", "a.html", "O", "B", "b.html", "o", "C", "c.html", "O ", "D", "d.html", "O" };
    const std::string plain = Write(box).m_strMarkup;
    EXPECT_NE(plain.find("<a href=\"a.html\" class=\"first\" id=\"mnmain1\""), std::string::npos) << plain;
    EXPECT_NE(plain.find("<a href=\"d.html\" id=\"mnmain2\""), std::string::npos) << plain;
    EXPECT_EQ(plain.find("mnmain3"), std::string::npos);
    EXPECT_NE(plain.find("<li><a href=\"#\">SubMenu 2-4</a></li>"), std::string::npos);
    EXPECT_EQ(plain.find("IFRAME"), std::string::npos);
    EXPECT_EQ(plain.find("ifm1"), std::string::npos);

    CRenderNode node;
    CRenderNode::Build(box, node, nullptr);
    // Write has no parameter for a select list on the page, so the generator is made by hand; the
    // last true before the settings is that flag.
    CElementCodeGenerator withSelect(&node, m_scratch.Path("site"), m_scratch.Path("site/images"), 1, true,
        false, false, true, &m_settings);
    withSelect.WriteMarkup();
    const std::string shim = withSelect.GetMarkup();
    EXPECT_EQ(
        shim.rfind("    <IFRAME id=\"mnifm1\" style=\"position:absolute; width:0; height:0; border:0;\">"
                   "</IFRAME>\r\n    <ul>",
            0),
        0u)
        << shim;
    // The frame's id goes in after the sub-menu's id and shifts the later arguments, which has to
    // match the longer setshw in the page's script.
    EXPECT_NE(shim.find("setshw(this,'mnsub1','mnifm1',0,27,"), std::string::npos);
    EXPECT_NE(shim.find("shwlay('mnmain2','mnsub2','mnifm1',"), std::string::npos);
}

TEST_F(ElementWriters, MenuHoverTextsAndAlignment)
{
    CLayoutBox box = Menu();
    box.m_element[MenuSlots::Hover] = 3; // background colour: the script changes no text colour
    box.m_element[MenuSlots::Align] = 2;
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("setshw(this,'mnsub1',0,27,0);"), std::string::npos) << markup;
    EXPECT_NE(markup.find("hidlay('mnmain1','mnsub1',0,0,0);"), std::string::npos);
    EXPECT_NE(markup.find("<a href=\"c.html\" class=\"first\">Contact"), std::string::npos)
        << "first on the right";

    // Hover 12 is a picture background, for which the recorder is set below. The box is the one
    // written before, so its alignment of 2 still holds.
    box.m_element[MenuSlots::Hover] = 12;
    box.m_element[MenuSlots::Horizontal] = false; // vertical
    m_settings.m_pImageBuilders = &m_builders;
    // A vertical menu opens its sub-menu to the side: the offset is the width less the side space,
    // 300 - 5 = 295, and 0 down. On leaving, the script puts the background back to 300px 0, as in
    // the rule.
    const CWritten vertical = Write(box);
    EXPECT_NE(vertical.m_strMarkup.find("setshw(this,'mnsub1',295,0,'#A0B0C0');"), std::string::npos)
        << vertical.m_strMarkup;
    EXPECT_NE(
        vertical.m_strMarkup.find("hidlay('mnmain1','mnsub1','#102030',0,'300px 0');"), std::string::npos);
    EXPECT_NE(vertical.m_strStyle.find(
                  " background:url(\"images/brl.gif\") repeat-y; background-position:300px 0;"),
        std::string::npos)
        << vertical.m_strStyle;
}

TEST_F(ElementWriters, MenuSeparatorStyle)
{
    CLayoutBox box = Menu();
    // Style 1 writes a bar after each link but the last, inside the list item. No row has a mark
    // here, so no sub-menu parts get in between.
    box.m_element[MenuSlots::Style] = 1;
    box.m_element.m_vecRows = { "A", "a.html", "", "B", "b.html", "", "C", "c.html", "" };
    EXPECT_EQ(Write(box).m_strMarkup,
        "    <ul><li><a href=\"a.html\" class=\"first\">A</a> |</li><li><a href=\"b.html\">B</a> |</li>"
        "<li><a href=\"c.html\">C</a>\r\n    </li></ul>\r\n");
    // Without rows there must be no closing tag for an item that was never opened.
    box.m_element.m_vecRows.clear();
    EXPECT_EQ(Write(box).m_strMarkup, "    <ul></ul>\r\n");
}

// Regression: sub-menu counts read from text could be negative or larger
// than the pairs present and led the writer past the list.
TEST_F(ElementWriters, MenuSubMenuCountsAreHeldToThePairsPresent)
{
    CLayoutBox box = Menu();
    // -7 counts as none, so nothing is skipped for Home. The huge count is cut to what is left in
    // the list: A with its address makes one pair, and B, without one, is dropped.
    box.m_element.m_vecRows2 = { "-7", "99999999999999999999", "A", "a.html", "B" };
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("<li><a href=\"a.html\">A</a></li>\r\n    </ul>"), std::string::npos) << markup;
    // The third item has no count at all, which must be taken as none.
    box.m_element.m_vecRows2 = { "0", "0" };
    EXPECT_EQ(Write(box).m_strMarkup.find("SubMenu"), std::string::npos) << "a count of 0 opens no sub-menu";
}

// The text with every "pictures/<name>.gif" reference cut to "pictures/".
std::string WithoutPictureNames(std::string text)
{
    for (size_t at = text.find("pictures/"); at != std::string::npos; at = text.find("pictures/", at + 1)) {
        const size_t end = text.find(".gif", at);
        if (end != std::string::npos) {
            // The 9 characters of pictures/ stay and the 4 of .gif go with the name, so
            // pictures/photo1.gif becomes pictures/. Pages that differ only in the names of copied
            // GIF files then compare equal.
            text.erase(at + 9, end + 4 - (at + 9));
        }
    }
    return text;
}

// Generating a site stores the first-use defaults in the project once; a
// second generation changes nothing more, and the pages come out the same.
TEST_F(ElementWriters, SecondGenerationChangesNothingMore)
{
    CProject project;
    FillSiteFixture(project, m_scratch.Path("out"), Picture(), {});
    WriteFile(m_scratch.Path("my pictures/intro.swf"), TinyMovie());
    AddElementPage(project, Picture(), m_scratch.Path("my pictures/intro.swf"));
    AddMoreElementsPage(project, Picture());
    // The project is saved before, after the first generation and after the second. Comparing the
    // files also covers slots that no check here names.
    const std::string before = m_scratch.Path("before.kvp");
    ASSERT_TRUE(WriteProjectFile(project, before));

    CSiteGenerator first(&project, m_settings, nullptr);
    ASSERT_TRUE(first.Generate(false));
    const std::string once = m_scratch.Path("once.kvp");
    ASSERT_TRUE(WriteProjectFile(project, once));
    EXPECT_NE(ReadFile(once), ReadFile(before)) << "the logo and free style defaults are kept";
    // The generator has to store the defaults in the project's own boxes; had it worked on copies,
    // these slots would be unchanged.
    const CLayoutBox* logo = project.GetPage(2)->m_root.FindByName("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_element[LogoSlots::Link], "index.html");
    const CLayoutBox* freeStyle = project.GetPage(2)->m_root.FindByName("free");
    ASSERT_NE(freeStyle, nullptr);
    EXPECT_TRUE(freeStyle->m_element[FreeStyleSlots::Underline]);
    // Read now, because the second generation writes its pages to the same folder.
    const std::string page = ReadFile(m_scratch.Path("out/elements.html"));
    const std::string more = ReadFile(m_scratch.Path("out/more-elements.html"));

    // A new generator on the same project, so what the second run knows of the first comes from
    // the project and the output folder.
    CSiteGenerator second(&project, m_settings, nullptr);
    ASSERT_TRUE(second.Generate(false));
    const std::string twice = m_scratch.Path("twice.kvp");
    ASSERT_TRUE(WriteProjectFile(project, twice));
    EXPECT_EQ(ReadFile(twice), ReadFile(once));
    // The pictures may be copied anew under new names; the rest is the same.
    EXPECT_EQ(WithoutPictureNames(ReadFile(m_scratch.Path("out/elements.html"))), WithoutPictureNames(page));
    EXPECT_EQ(
        WithoutPictureNames(ReadFile(m_scratch.Path("out/more-elements.html"))), WithoutPictureNames(more));
}

// The symbols of a custom list and a small box's body are drawn by the image
// generator into the image folder, and their img elements refer to the file.
TEST_F(ElementWriters, SymbolPicturesAreDrawnAndReferredTo)
{
    // The loop copies each box because the elements of the list are const and Write changes its
    // box. No recorder is set, so real files are drawn.
    for (CLayoutBox box : { CustomList(0, 17, 0), SmallBox(1, 0, 2, true) }) {
        const std::string markup = Write(box).m_strMarkup;
        const size_t at = markup.find("<img src=\"images/sym");
        ASSERT_NE(at, std::string::npos) << markup;
        // Skips the 10 characters up to and including the opening quote, which leaves a reference
        // such as images/sym1.gif up to the closing one.
        const size_t start = at + 10;
        const std::string reference = markup.substr(start, markup.find('"', start) - start);
        const std::string gif = ReadFile(m_scratch.Path("site/" + reference));
        // A GIF header holds the width in bytes 6 and 7 and the height in 8 and 9; without this
        // check the reads below could run past the end of a short file.
        ASSERT_GE(gif.size(), 10u) << reference;
        EXPECT_EQ(gif.substr(0, 4), "GIF8");
        // As wide as the symbol with the spaces of its frame, if it has one.
        EXPECT_GT(uint8_t(gif[6]) | uint8_t(gif[7]) << 8, 0);
    }
}

} // namespace
