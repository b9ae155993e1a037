// The element writers of the big text boxes, the big mixed box, the combo
// options, the simple image link, the big list box and the big two panel:
// exact rules and markup for one box each, the table's span grid and column
// widths, and every arrangement of the mixed box.
#include "generator/elements/element_code_generator.h"
#include "generator/generation_settings.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/box/slots/image_link_slots.h"

#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "tests/generator/element_writer_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using namespace tessellon_test;

// A table cell with its prefix: bold, merge mark ('1' left, '2' up, '0'
// none), alignment digit, font size, colours as stored (COLORREF digits),
// then the text.
std::string Cell(const std::string& text, char merge = '0', bool bold = false, int align = 0, int size = 0,
    const COLORREF* colour = nullptr, const COLORREF* background = nullptr)
{
    // The prefix has 20 characters: weight, merge mark, a fixed 0, alignment, two for the size,
    // then twice a flag with six hex digits. The alignment must stay one digit and the size below
    // 100, or the fields after them shift. Cell("A") gives "3", nineteen zeros and "A".
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%c%c0%d%02d%c%06X%c%06X", bold ? '4' : '3', merge, align, size,
        colour ? '1' : '0', unsigned(colour ? *colour : 0), background ? '1' : '0',
        unsigned(background ? *background : 0));
    return std::string(prefix) + text;
}

// A big text box II of 300 px with a border, user cells and the given
// column settings.
CLayoutBox TextTable(int32_t columns, std::vector<std::string> cells, bool widthsSet = false,
    bool pixels = false, std::string widths = {})
{
    CLayoutBox box = Element(ElementType::BigTextBox2, "tb", 300, 200);
    CElementData& data = box.m_element;
    // With this set the writer takes the cells given here; without it, it writes its own sample
    // table.
    data[BigTextBox2Slots::HasContents] = true;
    data[BigTextBox2Slots::CustomWidths] = widthsSet;
    data[BigTextBox2Slots::PixelWidths] = pixels;
    data[BigTextBox2Slots::TableTitleHidden] = true; // no title row
    data[BigTextBox2Slots::Arrangement] = 3; // table only
    data[BigTextBox2Slots::Columns] = columns;
    data[BigTextBox2Slots::ColumnWidths] = std::move(widths);
    // The cells go into m_vecRows2 row after row, with the column count deciding where a row ends.
    // The items of the list part live in m_vecRows.
    data.m_vecRows2 = std::move(cells);
    return box;
}

// Every piece of the text from an opening text to the first closing text
// after it, openings and closings included, that holds no other opening.
std::vector<std::string> Pieces(const std::string& text, const std::string& open, const std::string& close)
{
    std::vector<std::string> pieces;
    // The search goes on one character after the last opening, not after its closing, so that an
    // opening nested in a dropped piece is still found.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t end = text.find(close, at + open.size());
        // No closing after this opening means none after a later one either, so the search can
        // end.
        if (end == std::string::npos) {
            break;
        }
        // A piece holds no further opening.
        if (text.find(open, at + 1) > end) {
            // When another opening comes before the closing, this one is passed over and the inner
            // one yields the piece. At the last opening find returns npos, which is greater than
            // any position, so the piece is kept.
            pieces.push_back(text.substr(at, end + close.size() - at));
        }
    }
    return pieces;
}

// The opening tags of the cells of the markup.
std::vector<std::string> CellTags(const std::string& markup)
{
    // The tags come with their attributes in the order of the markup, which is row by row. A title
    // cell is a th and is not among them.
    return Pieces(markup, "<td", ">");
}

// The names between an opening and a closing text, joined by blanks.
std::string Names(const std::string& text, const std::string& open, const std::string& close)
{
    std::string names;
    for (const std::string& piece : Pieces(text, open, close)) {
        // Opening and closing text are cut off both ends: "<div class="btt">" leaves "btt". The
        // blank goes before each name but the first, so the result has none at its ends.
        names += (names.empty() ? "" : " ")
            + piece.substr(open.size(), piece.size() - open.size() - close.size());
    }
    return names;
}

// The classes of the divs of the markup, in order.
std::string DivClasses(const std::string& markup)
{
    return Names(markup, "<div class=\"", "\">");
}

// The writer fixture is a second base, which puts Write, Picture, the settings and the scratch
// folder at hand in the test bodies.
class BigElementWriters : public testing::Test, public ElementWriterFixture
{
};

// One box with the complete rules and markup expected of it. Both are compared as whole texts, so
// a changed blank or line end fails the case.
struct CBigGolden
{
    const char* m_pName;
    // A function and not a finished box: the table is built before a test runs, while the path of
    // the user's picture comes from the fixture of the running test.
    std::function<CLayoutBox(const ElementWriterFixture&)> m_make;
    std::string m_strStyle;
    // May hold %PICTURE% once, where the path of the fixture's picture is expected.
    std::string m_strMarkup;
    // In XHTML the img tags are expected to end in "/>".
    bool m_bXhtml = false;
};

class BigElementGolden : public testing::TestWithParam<CBigGolden>, public ElementWriterFixture
{
};

TEST_P(BigElementGolden, WritesExactRulesAndMarkup)
{
    const CBigGolden& golden = GetParam();
    // The writers get the image builders and the kind of new window through the settings, so both
    // are set before the box is written. With this window type a link marked NewWindow is expected
    // to carry target="_blank".
    m_settings.m_pImageBuilders = &m_builders;
    m_settings.m_nNewWindowType = 1;
    CLayoutBox box = golden.m_make(*this);
    const CWritten written = Write(box, golden.m_bXhtml);
    EXPECT_EQ(written.m_strStyle, golden.m_strStyle);
    // The user's picture as the box holds it, where it is written unchanged.
    std::string markup = golden.m_strMarkup;
    // Only the first mark is replaced, and 9 is the length of "%PICTURE%". A case with a second
    // mark would be compared with the mark still in its text.
    const size_t at = markup.find("%PICTURE%");
    if (at != std::string::npos) {
        markup.replace(at, 9, Picture());
    }
    EXPECT_EQ(written.m_strMarkup, markup);
}

CLayoutBox BigTextBox()
{
    CLayoutBox box = Element(ElementType::BigTextBox, "bt", 300, 200);
    CElementData& data = box.m_element;
    // RECT runs left, top, right, bottom, and CSS padding top, right, bottom, left: this becomes
    // "6px 8px 0 4px". The bottom value is not written, and 99 would make it show.
    data[BigTextBoxSlots::Frame] = RECT { 4, 6, 8, 99 };
    // The last number is no distance but the alignment: 3 centres the big title, and 2 sets the
    // middle title below to the right. The middle title's left 5 turns into padding, because its
    // position is given by right:7px.
    data[BigTextBoxSlots::BigTitlePlace] = RECT { 5, 2, 0, 3 };
    data[BigTextBoxSlots::MiddleTitlePlace] = RECT { 5, 0, 7, 2 };
    data[BigTextBoxSlots::BigTitleFont] = "Georgia";
    data[BigTextBoxSlots::BigTitleSize] = 20;
    data[BigTextBoxSlots::BigTitleSizeUnit] = 1;
    data[BigTextBoxSlots::BigTitleWeight] = 2;
    // The size is a float because unit 4 is em, so the rule reads font-size:1.5em, while unit 1
    // gives whole pixels.
    data[BigTextBoxSlots::MiddleTitleSize] = 1.5f;
    data[BigTextBoxSlots::MiddleTitleSizeUnit] = 4;
    data[BigTextBoxSlots::ContentsSize] = 12;
    data[BigTextBoxSlots::ContentsSizeUnit] = 1;
    data[BigTextBoxSlots::ContentsLineHeight] = 18;
    data[BigTextBoxSlots::ContentsLetterSpacing] = 1;
    data[BigTextBoxSlots::BigTitleColor] = RGB(0x10, 0x20, 0x30);
    data[BigTextBoxSlots::MiddleTitleColor] = RGB(0x40, 0x50, 0x60);
    data[BigTextBoxSlots::ContentsColor] = RGB(0x70, 0x80, 0x90);
    // After the caption the strings go in pairs of a part's name and its text. "Other" is no known
    // part and its text is left out, and the last "Contents" has no text after it and writes
    // nothing. The double blank in "Sub  title" stays as it is, since these texts are markup.
    data.m_vecRows = { "caption", "Big Title", "Hello", "Middle Title", "Sub  title", "Contents",
        "<p>Text</p>", "Other", "ignored", "Contents" };
    return box;
}

CLayoutBox BigTextBox2Sample()
{
    CLayoutBox box = Element(ElementType::BigTextBox2, "b2", 300, 200);
    CElementData& data = box.m_element;
    // Left and right come off the box: 300 - 10 - 10 = 280 px for the table. The title also loses
    // its own padding of 3 on both sides, which leaves 274 px. The bottom value does not appear in
    // the padding.
    data[BigTextBox2Slots::Frame] = RECT { 10, 4, 10, 1 };
    data[BigTextBox2Slots::TitlePadding] = RECT { 3, 3, 3, 3 };
    data[BigTextBox2Slots::BorderStyle] = 1;
    data[BigTextBox2Slots::TitleBack] = RGB(0xEE, 0xEE, 0x01);
    data[BigTextBox2Slots::TitleColor] = RGB(1, 2, 3);
    data[BigTextBox2Slots::TableColor] = RGB(4, 5, 6);
    data[BigTextBox2Slots::BorderColor] = RGB(7, 8, 9);
    data[BigTextBox2Slots::CellColor] = RGB(0x0A, 0x0B, 0x0C);
    // The sample table has four columns, hence the width of 25% in its cell rule; a read 7 would
    // give another share.
    data[BigTextBox2Slots::Columns] = 7; // not read without contents
    return box;
}

CLayoutBox MixedBox(int layout)
{
    CLayoutBox box = Element(ElementType::BigMixedBox, "mx", 300, 120);
    CElementData& data = box.m_element;
    // Chooses which parts are written, in which order and on which side the picture stands; 0 to
    // 13 are known to the writer and other numbers give no parts.
    data[BigMixedBoxSlots::Shape] = layout;
    data[BigMixedBoxSlots::TitleSize] = 14;
    data[BigMixedBoxSlots::TitleSizeUnit] = 1;
    data[BigMixedBoxSlots::TitleWeight] = 2;
    data[BigMixedBoxSlots::TextSize] = 11;
    data[BigMixedBoxSlots::TextSizeUnit] = 1;
    data[BigMixedBoxSlots::StockPicture] = 11; // the placeholder picture
    // The size of the placeholder, which also gives its file name, tem80x60.gif. A stock picture
    // keeps its own size, as the case with the 50 x 50 picture shows.
    data[BigMixedBoxSlots::CustomWidth] = 80;
    data[BigMixedBoxSlots::CustomHeight] = 60;
    data[BigMixedBoxSlots::TitleColor] = RGB(0x11, 0x00, 0x00);
    data[BigMixedBoxSlots::TextColor] = RGB(0x22, 0x00, 0x00);
    data[BigMixedBoxSlots::HoverColor] = RGB(0x33, 0x00, 0x00);
    // Four different numbers, so that swapped sides show. With the picture on the left the title
    // gets left:1px and a padding of "2px 3px 4px 0"; a centred title keeps only top and bottom,
    // "2px 0 4px".
    data[BigMixedBoxSlots::TitleSpace] = RECT { 1, 2, 3, 4 };
    data[BigMixedBoxSlots::ImageSpace] = RECT { 5, 5, 5, 5 };
    // The side the text keeps to becomes the offset and the other stays padding: left:6px with
    // "7px 8px 9px 0", or right:8px with "7px 0 9px 6px".
    data[BigMixedBoxSlots::TextSpace] = RECT { 6, 7, 8, 9 };
    // The title is plain text and is escaped: & and quotes become entities, the second of two
    // blanks becomes &nbsp; and the line end <br>. The text below is markup and keeps its tags.
    data[BigMixedBoxSlots::Title] = "Fish & \"Chips\"  to\r\ngo";
    data[BigMixedBoxSlots::Text] = "<b>Fresh</b> daily";
    // The & must come out as &amp; in the href.
    data[BigMixedBoxSlots::Link] = "menu.html?a=1&b=2";
    return box;
}

CLayoutBox ComboOptions(int placement, const char* label)
{
    CLayoutBox box = Element(ElementType::ComboOptions, "co", 300, 40);
    CElementData& data = box.m_element;
    // Gives the side and the order. In the cases here 1 counts from the left, 4 counts from the
    // right with the label first, and 5 counts from the right with the list first.
    data[ComboOptionsSlots::Arrangement] = placement;
    // The first number is the distance from the side the arrangement chooses, so the same 10 is
    // written as left:10px or right:10px.
    data[ComboOptionsSlots::Place] = RECT { 10, 5, 0, 0 };
    data[ComboOptionsSlots::Width] = 120;
    data[ComboOptionsSlots::Height] = 20;
    data[ComboOptionsSlots::FontSize] = 12;
    data[ComboOptionsSlots::FontUnit] = 1;
    data[ComboOptionsSlots::TextColor] = RGB(0x11, 0x22, 0x33);
    data[ComboOptionsSlots::BackColor] = RGB(0x44, 0x55, 0x66);
    data[ComboOptionsSlots::Label] = label;
    data[ComboOptionsSlots::LabelFontSize] = 11;
    data[ComboOptionsSlots::LabelFontUnit] = 1;
    data[ComboOptionsSlots::LabelColor] = RGB(0x77, 0x88, 0x99);
    // The 4 is the gap between label and list: margin-right when the label stands first,
    // margin-left when it stands last. The 2 is its top margin.
    data[ComboOptionsSlots::LabelSpace] = RECT { 4, 2, 0, 0 };
    // With 1 the choice is loaded by parent.location, with 0 by window.open.
    data[ComboOptionsSlots::OpenAs] = 1;
    // Only the exact marker selects; the last two strings make no option.
    data.m_vecRows = { "One", "one.html", "O", "Two", "two.html?a=1&b=2", "", "Three", "three.html", "o",
        "Four", "four.html", "OO", "Five", "five.html" };
    return box;
}

// A simple image link of the stock picture 2 ("50x50.jpg"), floated left,
// linked, with a caption after the picture.
CLayoutBox ImageLink()
{
    CLayoutBox box = Element(ElementType::SimpleImageLink, "il", 300, 100);
    CElementData& data = box.m_element;
    data[ImageLinkSlots::Linked] = true;
    data[ImageLinkSlots::HasCaption] = true;
    data[ImageLinkSlots::NewWindow] = true;
    data[ImageLinkSlots::StockSize] = 2;
    data[ImageLinkSlots::Align] = 1;
    // Left and top are the place of the link, while right and bottom hold a width of 40 and a
    // height of 30 that count only when CustomSize is set.
    data[ImageLinkSlots::Place] = RECT { 5, 3, 40, 30 };
    data[ImageLinkSlots::Border] = 2;
    data[ImageLinkSlots::BorderStyle] = 1;
    data[ImageLinkSlots::BorderColor] = RGB(0x01, 0x02, 0x03);
    // With 1 the caption follows the picture and with 2 it comes before it.
    data[ImageLinkSlots::CaptionPosition] = 1;
    data[ImageLinkSlots::Caption] = "Nice  view\r\nhere";
    data[ImageLinkSlots::CaptionSpace] = RECT { 1, 2, 3, 4 };
    data[ImageLinkSlots::CaptionFontSize] = 12;
    data[ImageLinkSlots::CaptionWeight] = 2;
    data[ImageLinkSlots::CaptionColor] = RGB(0x04, 0x05, 0x06);
    // With 2 the hover colour is written as the text colour, with 5 as the background.
    data[ImageLinkSlots::CaptionHover] = 2;
    data[ImageLinkSlots::HoverColor] = RGB(0x07, 0x08, 0x09);
    data[ImageLinkSlots::Link] = "page.html?a=1&b=2";
    // Written as the title attribute of the picture, where the quotes must be escaped to keep the
    // attribute whole.
    data[ImageLinkSlots::HoverText] = "Tip \"x\"";
    return box;
}

CLayoutBox BigListBox(std::vector<std::string> rows)
{
    CLayoutBox box = Element(ElementType::BigListBox, "bl", 300, 200);
    CElementData& data = box.m_element;
    // The widths in the rules follow from these spaces: 300 - 5 - 5 = 290 px for the list, less 3
    // + 3 for the title, 284 px, and less 1 + 1 for the description, 288 px.
    data[BigListBoxSlots::Padding] = RECT { 5, 2, 5, 2 };
    data[BigListBoxSlots::TitleSpace] = RECT { 3, 0, 3, 4 };
    data[BigListBoxSlots::DescriptionMargin] = RECT { 1, 1, 1, 1 };
    data[BigListBoxSlots::ListMargin] = RECT { 0, 6, 0, 6 };
    // The numbers are shared between two rules: the left 20 indents the whole list in the ul rule,
    // and the other three become the padding of the li, "1px 2px 3px 0".
    data[BigListBoxSlots::LineSpace] = RECT { 20, 1, 2, 3 };
    data[BigListBoxSlots::TitleSize] = 16;
    data[BigListBoxSlots::TitleUnit] = 1;
    data[BigListBoxSlots::TitleWeight] = 2;
    data[BigListBoxSlots::TitleAlign] = 3;
    data[BigListBoxSlots::TitleColor] = RGB(0x10, 0x00, 0x00);
    data[BigListBoxSlots::DescriptionColor] = RGB(0x20, 0x00, 0x00);
    data[BigListBoxSlots::ListColor] = RGB(0x30, 0x00, 0x00);
    data[BigListBoxSlots::TitleHasBackground] = true;
    data[BigListBoxSlots::TitleBackground] = RGB(0x40, 0x00, 0x00);
    data[BigListBoxSlots::ListHasBackground] = true;
    data[BigListBoxSlots::ListBackground] = RGB(0x60, 0x00, 0x00);
    // The inner top and bottom go into the padding of the ul only while the list has a background;
    // the case with the spacers turns it off and expects 0 for both.
    data[BigListBoxSlots::ListInnerTop] = 7;
    data[BigListBoxSlots::ListInnerBottom] = 8;
    data[BigListBoxSlots::LineStyle] = 3;
    // Pairs of a section's name and its text, read in order, so a section may come back several
    // times.
    data.m_vecRows = std::move(rows);
    return box;
}

CLayoutBox BigTwoPanel(std::vector<std::string> rows)
{
    CLayoutBox box = Element(ElementType::BigTwoPanel, "tp", 400, 200);
    CElementData& data = box.m_element;
    data[BigTwoPanelSlots::TitleSize] = 18;
    data[BigTwoPanelSlots::TitleUnit] = 1;
    data[BigTwoPanelSlots::TitleColor] = RGB(0x10, 0x00, 0x00);
    data[BigTwoPanelSlots::TitleMargin] = RECT { 0, 4, 0, 4 };
    // Only the left part has a width; the rule of the right part is written without one.
    data[BigTwoPanelSlots::LeftWidth] = 150;
    data[BigTwoPanelSlots::LeftColor] = RGB(0x20, 0x00, 0x00);
    data[BigTwoPanelSlots::LeftMargin] = RECT { 2, 2, 2, 2 };
    data[BigTwoPanelSlots::RightFont] = "Verdana";
    // Becomes the top margin of the wrapper around the right part, "6px 0 0", not of the single
    // texts in it.
    data[BigTwoPanelSlots::RightTop] = 6;
    data[BigTwoPanelSlots::RightTitleSize] = 13;
    data[BigTwoPanelSlots::RightTitleUnit] = 1;
    data[BigTwoPanelSlots::RightTitleWeight] = 2;
    data[BigTwoPanelSlots::RightTitleColor] = RGB(0x30, 0x00, 0x00);
    data[BigTwoPanelSlots::RightTextColor] = RGB(0x40, 0x00, 0x00);
    // The separator has a margin above and below, and its line is drawn as a bottom border; line
    // style 4 is expected as dotted.
    data[BigTwoPanelSlots::LineMargin] = RECT { 0, 3, 0, 3 };
    data[BigTwoPanelSlots::LineWidth] = 1;
    data[BigTwoPanelSlots::LineStyle] = 4;
    data[BigTwoPanelSlots::LineColor] = RGB(0x50, 0x00, 0x00);
    data.m_vecRows = std::move(rows);
    return box;
}

// The blank before the line end of the second item belongs to the expected text. This string and
// the table after it must stay above the golden cases, which join them at start-up: within a file
// such objects are set up in the order they are written.
const std::string kSampleItems
    = "      <li>A sentence is a group of words.</li>\r\n"
      "      <li>The voting session marked the end of tumultuous weeks of debate between the rival "
      "parties.</li> \r\n"
      "      <li>The fact is that even elementary school students know many of the facts.</li>\r\n"
      "      <li>Tessellon is really amazing tool for website developer.</li>\r\n";

// The sample as a full table with its title row. It opens a second txtfrm div, after the one of
// the title and the list has been closed.
const std::string kSampleTable = "  <div class=\"txtfrm\">\r\n"
                                 "    <table>\r\n"
                                 "      <tr>\r\n"
                                 "        <th colspan=\"4\">Table Big Title</th>\r\n"
                                 "      </tr>\r\n"
                                 "      <tr>\r\n"
                                 "        <td><strong>Header1</strong></td>\r\n"
                                 "        <td><strong>Header2</strong></td>\r\n"
                                 "        <td><strong>Header3</strong></td>\r\n"
                                 "        <td><strong>Header4</strong></td>\r\n"
                                 "      </tr>\r\n"
                                 "      <tr>\r\n"
                                 "        <td>Left1</td>\r\n"
                                 "        <td>Good</td>\r\n"
                                 "        <td>Good</td>\r\n"
                                 "        <td>Good</td>\r\n"
                                 "      </tr>\r\n"
                                 "      <tr>\r\n"
                                 "        <td>Left2</td>\r\n"
                                 "        <td>Good</td>\r\n"
                                 "        <td>Excellent</td>\r\n"
                                 "        <td>Excellent</td>\r\n"
                                 "      </tr>\r\n"
                                 "      <tr>\r\n"
                                 "        <td>Left3</td>\r\n"
                                 "        <td>Excellent</td>\r\n"
                                 "        <td>Excellent</td>\r\n"
                                 "        <td>Excellent</td>\r\n"
                                 "      </tr>\r\n"
                                 "    </table>\r\n"
                                 "    </div>\r\n";

// The expected rules follow from the slot numbers set in the functions above, so a changed number
// there changes the texts of several cases here. Each function returns a new box, and the changes
// one case makes do not reach another.
const CBigGolden kBigGoldenCases[] = {
    { "BigTextBoxWithContents", [](const ElementWriterFixture&) { return BigTextBox(); },
        "#bt .box{ position:relative; margin:0; padding:6px 8px 0 4px;}\r\n"
        "#bt .btt{ position:relative;  top:2px; left:5px; font-family:Georgia; font-size:20px; "
        "font-weight:bold; text-align:center; color:#102030; margin:0;}\r\n"
        "#bt .mtt{ position:relative;  padding-left:5px; right:7px; font-size:1.5em; text-align:right; "
        "color:#405060; margin:0;}\r\n"
        "#bt .cnts{ font-size:12px; line-height:18px; letter-spacing:1px; color:#708090; margin:0;}\r\n"
        "#bt br {letter-spacing:0;}\r\n",
        "    <div class=\"box\">\r\n"
        "      <div class=\"btt\">Hello</div>\r\n"
        "      <div class=\"mtt\">Sub  title</div>\r\n"
        "      <div class=\"cnts\"><p>Text</p></div>\r\n"
        "          </div>\r\n" },
    { "BigTextBoxSample",
        [](const ElementWriterFixture&) { return Element(ElementType::BigTextBox, "bs", 300, 200); },
        "#bs .box{ position:relative; margin:0; padding:0;}\r\n"
        "#bs .btt{ color:#000000; margin:0;}\r\n"
        "#bs .mtt{ color:#000000; margin:0;}\r\n"
        "#bs .cnts{ color:#000000; margin:0;}\r\n",
        "    <div class=\"box\">\r\n"
        "      <div class=\"btt\">Support</div>\r\n"
        "      <div class=\"mtt\">Support</div>\r\n"
        "      <div class=\"cnts\">The type and name of layout is not important. You can create a menu by "
        "using the image link layout or the link line layout. And you can create a box by using body text "
        "box layout or custom list layout. The name and type exists only for distinguish each layout. Use "
        "the "
        "layouts freely to create your amazing website.</div><br><br>\r\n"
        "      <div class=\"cnts\">The type and name of layout is not important. You can create a menu by "
        "using the image link layout or the link line layout. And you can create a box by using body text "
        "box layout or custom list layout. The name and type exists only for distinguish each layout. Use "
        "the "
        "layouts freely to create your amazing website.</div>\r\n"
        "    </div>\r\n" },
    { "BigTextBoxCaptionOnly",
        [](const ElementWriterFixture&) {
            CLayoutBox box = Element(ElementType::BigTextBox, "bc", 300, 200);
            // One string is enough to count as the user's contents: the box comes out empty, where
            // a box without any strings gets the sample text.
            box.m_element.m_vecRows = { "caption" };
            return box;
        },
        "#bc .box{ position:relative; margin:0; padding:0;}\r\n"
        "#bc .btt{ color:#000000; margin:0;}\r\n"
        "#bc .mtt{ color:#000000; margin:0;}\r\n"
        "#bc .cnts{ color:#000000; margin:0;}\r\n",
        "    <div class=\"box\">\r\n    </div>\r\n" },
    { "BigTextBox2Sample", [](const ElementWriterFixture&) { return BigTextBox2Sample(); },
        "#b2 .txtfrm{ font-size:0; margin:0; padding:4px 10px 0;} \r\n"
        "#b2 .txtfrm .midtlt{ position:relative; background:#EEEE01; width:274px; color:#010203; margin:0; "
        "padding:3px;}\r\n"
        "#b2 .txtfrm ul{ margin:0;  padding:0;}\r\n"
        "#b2 .txtfrm li{ list-style-type:none; margin:0; padding:0;}\r\n"
        "#b2 .txtfrm table{ position:relative; width:280px; border-collapse:collapse; border:1px solid "
        "#070809; "
        "color:#040506; margin:0; padding:0;}\r\n"
        "#b2 .txtfrm tr{ vertical-align:middle;}\r\n"
        "#b2 .txtfrm th{ background:#EEEE01; border:1px solid #070809; margin:0; padding:0; "
        "color:#040506;}\r\n"
        "#b2 .txtfrm td{ border:1px solid #070809; width:25%; margin:0; padding:0; color:#0A0B0C;}\r\n",
        "  <div class=\"txtfrm\">\r\n"
        "    <div class=\"midtlt\">Middle Title</div>\r\n"
        "    <ul>\r\n"
            + kSampleItems
            + "    </ul>\r\n"
              "    </div>\r\n"
            + kSampleTable },
    { "BigTextBox2ListOfUser",
        [](const ElementWriterFixture& fixture) {
            CLayoutBox box = BigTextBox2Sample();
            // The side padding of 10 + 10 exceeds these 16 px, and the title is still expected to
            // get a positive width, 4px.
            box.m_nWidth = 16; // narrower than its padding
            box.m_element[BigTextBox2Slots::HasContents] = true;
            // With 2 only the list is written, so the rules for table, tr, th and td are absent as
            // well.
            box.m_element[BigTextBox2Slots::Arrangement] = 2;
            box.m_element[BigTextBox2Slots::Title] = "Things";
            // The item keeps its own markup, but the picture's path is expected as
            // images/photo.gif, the place within the site.
            box.m_element.m_vecRows = { "one", "<img src=\"" + fixture.Picture() + "\" alt=\"\"> two" };
            return box;
        },
        "#b2 .txtfrm{ font-size:0; margin:0; padding:4px 10px 0;} \r\n"
        "#b2 .txtfrm .midtlt{ position:relative; background:#EEEE01; width:4px; color:#010203; margin:0; "
        "padding:3px;}\r\n"
        "#b2 .txtfrm ul{ margin:0;  padding:0;}\r\n"
        "#b2 .txtfrm li{ list-style-type:none; margin:0; padding:0;}\r\n",
        "  <div class=\"txtfrm\">\r\n"
        "    <div class=\"midtlt\">Things</div>\r\n"
        "    <ul>\r\n"
        "      <li>one</li>\r\n"
        "      <li><img src=\"images/photo.gif\" alt=\"\"> two</li>\r\n"
        "    </ul>\r\n"
        "    </div>\r\n" },
    { "MixedBoxTitlePictureTextInSpacer",
        [](const ElementWriterFixture&) {
            CLayoutBox box = MixedBox(2);
            // A top space alone is enough for the wrapping spc div and its rule, and the parts are
            // then indented by one more step.
            box.m_element[BigMixedBoxSlots::Spacer] = RECT { 0, 3, 0, 0 };
            // The number is a choice and not a set of bits: 2 links the picture, while 6 links
            // title and text and leaves the picture without a link.
            box.m_element[BigMixedBoxSlots::LinkedParts] = 6; // title and text linked
            // With 3 a hover rule with the hover colour is expected for each of the two linked
            // texts, and none for the picture.
            box.m_element[BigMixedBoxSlots::HoverEffect] = 3;
            return box;
        },
        "#mx .spc{ padding:3px 0 0;}\r\n"
        "#mx .ttl {position:relative; font-size:14px; font-weight:bold; color:#110000; left:1px;  "
        "padding:2px "
        "3px 4px 0;}\r\n"
        "#mx .ttl a {text-decoration:none;  color:#110000;}\r\n"
        "#mx .ttl a:hover {color:#330000}\r\n"
        "#mx .imag {position:relative; float:left; margin:0; padding:5px;}\r\n"
        "#mx .imag img {border:0;}\r\n"
        "#mx .txt {position:relative; font-size:11px; color:#220000; left:6px;  padding:7px 8px 9px 0;}\r\n"
        "#mx .txt a {text-decoration:none;  color:#220000;}\r\n"
        "#mx .txt a:hover {color:#330000}\r\n",
        "    <div class=\"spc\">\r\n"
        "      <div class=\"ttl\"><a href=\"menu.html?a=1&amp;b=2\">Fish &amp; &quot;Chips&quot; "
        "&nbsp;to<br>go</a>"
        "</div>\r\n"
        "      <div class=\"imag\"><img src=\"images/tem80x60.gif\" alt=\"\"></div>\r\n"
        "      <div class=\"txt\"><a href=\"menu.html?a=1&amp;b=2\"><b>Fresh</b> daily</a></div>\r\n"
        "    </div>\r\n" },
    { "MixedBoxPictureAtTheRightLinkedXhtml",
        [](const ElementWriterFixture&) {
            // The picture stands at the right, so the text is aligned to the right and its offset
            // is counted from there.
            CLayoutBox box = MixedBox(7);
            box.m_element[BigMixedBoxSlots::TitleAlign] = 3; // centred title
            // A stock picture is written with its own 50 x 50 in the tag, and the 80 x 60 of the
            // box is not used.
            box.m_element[BigMixedBoxSlots::StockPicture] = 2; // stock 50x50
            box.m_element[BigMixedBoxSlots::LinkedParts] = 2;
            box.m_element[BigMixedBoxSlots::HoverEffect] = 1; // no linked title or text: no hover rules
            return box;
        },
        "#mx .imag {position:relative; float:right; margin:0; padding:5px;}\r\n"
        "#mx .imag img {border:0;}\r\n"
        "#mx .ttl {position:relative; font-size:14px; font-weight:bold; text-align:center; color:#110000; "
        "padding:2px 0 4px;}\r\n"
        "#mx .txt {position:relative; font-size:11px; text-align:right; color:#220000; right:8px;  "
        "padding:7px "
        "0 9px 6px;}\r\n",
        "    <div class=\"imag\"><a href=\"menu.html?a=1&amp;b=2\"><img src=\"images/50x50.jpg\" "
        "width=\"50\" "
        "height=\"50\" alt=\"\"/></a></div>\r\n"
        "    <div class=\"ttl\">Fish &amp; &quot;Chips&quot; &nbsp;to<br>go</div>\r\n"
        "    <div class=\"txt\"><b>Fresh</b> daily</div>\r\n",
        true },
    { "ComboOptionsLabelFirstFromTheRight",
        [](const ElementWriterFixture&) { return ComboOptions(4, "Go to"); },
        "#co .opt { position:absolute; top:5px; right:10px; z-index:101;}\r\n"
        "#co .opt select { float:left; width:120px; height:20px;  font-size:12px; color:#112233; "
        "background:#445566;}\r\n"
        "#co .opt label { float:left;  font-size:11px; color:#778899; margin-right:4px; margin-top:2px;}\r\n",
        "      <div class=\"opt\">\r\n"
        "        <label>Go to</label>\r\n"
        "        <select name=\"url\" onChange=\"if(this.value != '') parent.location = this.value;\">\r\n"
        "          <option value=\"one.html\" selected>One</option>\r\n"
        "          <option value=\"two.html?a=1&amp;b=2\">Two</option>\r\n"
        "          <option value=\"three.html\">Three</option>\r\n"
        "          <option value=\"four.html\">Four</option>\r\n"
        "        </select>\r\n"
        "      </div>\r\n" },
    { "ComboOptionsListBeforeLabel",
        [](const ElementWriterFixture&) {
            CLayoutBox box = ComboOptions(5, "Pick");
            // Without strings the select is still written, with no option in it; there is no
            // sample for this element.
            box.m_element.m_vecRows.clear();
            box.m_element[ComboOptionsSlots::OpenAs] = 0;
            return box;
        },
        "#co .opt { position:absolute; top:5px; right:10px; z-index:101;}\r\n"
        "#co .opt select { float:left; width:120px; height:20px;  font-size:12px; color:#112233; "
        "background:#445566;}\r\n"
        "#co .opt label { float:left;  font-size:11px; color:#778899; margin-left:4px; margin-top:2px;}\r\n",
        "      <div class=\"opt\">\r\n"
        "        <select name=\"url\" onChange=\"if(this.value != '') window.open(this.value, '_blank', "
        "'');\">\r\n"
        "        </select>\r\n"
        "        <label>Pick</label>\r\n"
        "      </div>\r\n" },
    { "ComboOptionsEmptyLabelIsLeftOut",
        [](const ElementWriterFixture&) {
            // An empty label takes away both the label tag and its rule, so no empty label shifts
            // the list.
            CLayoutBox box = ComboOptions(1, "");
            box.m_element.m_vecRows = { "Only", "only.html", "" };
            return box;
        },
        "#co .opt { position:absolute; top:5px; left:10px; z-index:101;}\r\n"
        "#co .opt select { float:left; width:120px; height:20px;  font-size:12px; color:#112233; "
        "background:#445566;}\r\n",
        "      <div class=\"opt\">\r\n"
        "        <select name=\"url\" onChange=\"if(this.value != '') parent.location = this.value;\">\r\n"
        "          <option value=\"only.html\">Only</option>\r\n"
        "        </select>\r\n"
        "      </div>\r\n" },
    { "ComboOptionsAtDefaults",
        [](const ElementWriterFixture&) { return Element(ElementType::ComboOptions, "cz"); },
        "#cz .opt { position:absolute; top:0; left:0; z-index:101;}\r\n"
        "#cz .opt select { float:left; width:0; height:0;  color:#000000; background:#000000;}\r\n",
        "      <div class=\"opt\">\r\n"
        "        <select name=\"url\" onChange=\"if(this.value != '') window.open(this.value, '_blank', "
        "'');\">\r\n"
        "        </select>\r\n"
        "      </div>\r\n" },
    { "ImageLinkCaptionAfterPicture", [](const ElementWriterFixture&) { return ImageLink(); },
        "#il .alink { position:relative; float:left; text-align:left; left:5px; top:3px; }\r\n"
        "#il .alink p { position:relative; float:left; margin:0; padding:2px 3px 4px 1px; font-size:12px; "
        "font-weight:bold;}\r\n"
        "#il .alink a { text-decoration:none; margin:0; padding:0; color:#040506;}\r\n"
        "#il .alink a:hover{color:#070809;}\r\n"
        "#il .alink img { position:relative; float:left; border:2px solid #010203;}\r\n",
        "    <div class=\"alink\">\r\n"
        "      <a href=\"page.html?a=1&amp;b=2\" target=\"_blank\"><img src=\"images/50x50.jpg\" "
        "width=\"50\" "
        "height=\"50\" alt=\"\" title=\"Tip &quot;x&quot;\"><p>Nice &nbsp;view<br>here</p></a>\r\n"
        "    </div>\r\n" },
    { "ImageLinkOffsetFromTheLeftCustomSizeXhtml",
        [](const ElementWriterFixture&) {
            CLayoutBox box = ImageLink();
            // Without a link the two rules for a and a:hover go, and the caption's colour moves
            // into the rule of its p.
            box.m_element[ImageLinkSlots::Linked] = false;
            // The picture is now written as 40 x 30, the right and bottom of Place, though the
            // file is still the 50 x 50 one.
            box.m_element[ImageLinkSlots::CustomSize] = true;
            box.m_element[ImageLinkSlots::Align] = 0;
            // No border is written as "border:0" and not left out, since browsers may draw a
            // border of their own around linked pictures.
            box.m_element[ImageLinkSlots::Border] = 0;
            box.m_element[ImageLinkSlots::CaptionPosition] = 2;
            // Without a hover text the title attribute is left out and not written empty.
            box.m_element[ImageLinkSlots::HoverText].clear();
            return box;
        },
        "#il .alink { position:relative; left:5px; ; top:3px; }\r\n"
        "#il .alink p { position:relative; margin:0; padding:2px 3px 4px 1px; font-size:12px; "
        "font-weight:bold; "
        "color:#040506;}\r\n"
        "#il .alink img { position:relative; border:0;}\r\n",
        "    <div class=\"alink\">\r\n"
        "      <p>Nice &nbsp;view<br>here</p><img src=\"images/50x50.jpg\" width=\"40\" height=\"30\" "
        "alt=\"\"/>\r\n"
        "    </div>\r\n",
        true },
    { "ImageLinkUnknownCaptionPlaceWritesTheLinkAlone",
        [](const ElementWriterFixture&) {
            CLayoutBox box = ImageLink();
            box.m_element[ImageLinkSlots::Align] = 3;
            // For a place that is neither before nor after the picture, the link is written with
            // nothing in it. The caption's rules are still written, because they depend on the
            // caption and not on its place.
            box.m_element[ImageLinkSlots::CaptionPosition] = 7;
            box.m_element[ImageLinkSlots::NewWindow] = false;
            box.m_element[ImageLinkSlots::CaptionHover] = 5;
            return box;
        },
        "#il .alink { position:relative; left:5px; text-align: center; top:3px; }\r\n"
        "#il .alink p { position:relative; margin:0; padding:2px 3px 4px 1px; font-size:12px; "
        "font-weight:bold;}\r\n"
        "#il .alink a { text-decoration:none; margin:0; padding:0; color:#040506;}\r\n"
        "#il .alink a:hover{background:#070809;}\r\n"
        "#il .alink img { position:relative; border:2px solid #010203;}\r\n",
        "    <div class=\"alink\">\r\n"
        "      <a href=\"page.html?a=1&amp;b=2\"></a>\r\n"
        "    </div>\r\n" },
    { "ImageLinkUserPictureWithoutCaptionText",
        [](const ElementWriterFixture& fixture) {
            CLayoutBox box = ImageLink();
            // With 1 the picture comes from the user's file. It is written as images/photo.gif
            // without width and height, which the stock picture has.
            box.m_element[ImageLinkSlots::Source] = 1;
            box.m_element[ImageLinkSlots::Picture] = fixture.Picture();
            // An empty caption takes away the p as well as the rules for p, a and a:hover, so the
            // link holds the picture alone.
            box.m_element[ImageLinkSlots::Caption].clear();
            // With 2 the link floats to the right and its distance is written as right:5px, from
            // the same left value of Place.
            box.m_element[ImageLinkSlots::Align] = 2;
            box.m_element[ImageLinkSlots::NewWindow] = false;
            return box;
        },
        "#il .alink { position:relative; float:right; text-align:right; right:5px; top:3px; }\r\n"
        "#il .alink img { position:relative; float:left; border:2px solid #010203;}\r\n",
        "    <div class=\"alink\">\r\n"
        "      <a href=\"page.html?a=1&amp;b=2\"><img src=\"images/photo.gif\" alt=\"\" title=\"Tip "
        "&quot;x&quot;\"></a>\r\n"
        "    </div>\r\n" },
    { "BigListBoxRunsOfItems",
        [](const ElementWriterFixture&) {
            // A name that is not known counts as a list item: "Item" and the lower-case "title"
            // both do. Items that follow each other share one ul, so "second" and "third" stand
            // together, while "About" and "Head" end the run before them. The last "List" has no
            // text and opens no list.
            return BigListBox({ "List", "first", "Description", "About", "Item", "second", "title", "third",
                "Title", "Head", "List" });
        },
        "#bl .ttl { position:relative; width:284px; background:#400000; font-size:16px; font-weight:bold; "
        "text-align:center; color:#100000; margin:0 3px 4px; padding:2px 5px;}\r\n"
        "#bl .dscp { position:relative; width:288px; color:#200000; margin:1px; padding:2px 5px;}\r\n"
        "#bl .lst { position:relative; width:290px; background:#600000; color:#300000; margin:6px 0; "
        "padding:2px "
        "5px;}\r\n"
        "#bl ul { margin:0;  padding:7px 0 8px 20px;}\r\n"
        "#bl li { list-style-type:square; margin:0;  padding:1px 2px 3px 0;}\r\n",
        "    <div class=\"lst\">\r\n"
        "      <ul>\r\n"
        "        <li>first</li>\r\n"
        "      </ul>\r\n"
        "    </div>\r\n"
        "    <div class=\"dscp\">About</div>\r\n"
        "    <div class=\"lst\">\r\n"
        "      <ul>\r\n"
        "        <li>second</li>\r\n"
        "        <li>third</li>\r\n"
        "      </ul>\r\n"
        "    </div>\r\n"
        "    <div class=\"ttl\">Head</div>\r\n" },
    { "BigListBoxSpacers",
        [](const ElementWriterFixture&) {
            CLayoutBox box = BigListBox({ "Title", "Head", "List", "item" });
            // Adds a div of 9 px at the very top of the box, once and outside any section.
            box.m_element[BigListBoxSlots::TopSpace].top = 9;
            // The space above the title is written as a div of its own, tspttl, with a height of
            // 5px; the margin of the title keeps 0 at the top.
            box.m_element[BigListBoxSlots::TitleSpace].top = 5;
            box.m_element[BigListBoxSlots::TitleHasBackground] = false;
            // This drops the background from the rule and also the inner 7 and 8 from the padding
            // of the ul, which is now "0 0 0 20px".
            box.m_element[BigListBoxSlots::ListHasBackground] = false;
            return box;
        },
        "#bl .spacetp { position:relative; width:290px; height:9px; margin:0; padding:0; font-size:0;}\r\n"
        "#bl .tspttl { position:relative; width:290px; height:5px; margin:0; padding:0}\r\n"
        "#bl .ttl { position:relative; width:284px; font-size:16px; font-weight:bold; text-align:center; "
        "color:#100000; margin:0 3px 4px; padding:2px 5px;}\r\n"
        "#bl .dscp { position:relative; width:288px; color:#200000; margin:1px; padding:2px 5px;}\r\n"
        "#bl .lst { position:relative; width:290px; color:#300000; margin:6px 0; padding:2px 5px;}\r\n"
        "#bl ul { margin:0;  padding:0 0 0 20px;}\r\n"
        "#bl li { list-style-type:square; margin:0;  padding:1px 2px 3px 0;}\r\n",
        "    <div class=\"spacetp\">&nbsp;</div>\r\n"
        "    <div class=\"tspttl\"></div>\r\n"
        "    <div class=\"ttl\">Head</div>\r\n"
        "    <div class=\"lst\">\r\n"
        "      <ul>\r\n"
        "        <li>item</li>\r\n"
        "      </ul>\r\n"
        "    </div>\r\n" },
    { "BigTwoPanelEndingOnTheRight",
        [](const ElementWriterFixture& fixture) {
            const std::string picture = "<img src=\"" + fixture.Picture() + "\" alt=\"\">";
            // The same picture goes into the left text and into the separator, and only the left
            // text gets it as images/photo.gif. The right wrapper opens at "Right Title" and takes
            // "Right Contents" and the unknown "Other" as further texts. No section follows, so
            // the wrapper has to be closed at the end of the strings.
            return BigTwoPanel({ "Title", "Head", "Left", picture, "Separator", picture, "Right Title", "Sub",
                "Right Contents", "Body", "Other", "More" });
        },
        "#tp .ttl { position:relative;  font-size:18px; color:#100000; margin:4px 0; padding:0}\r\n"
        "#tp .leftw { position:relative; width:150px; color:#200000; margin:2px; padding:0}\r\n"
        "#tp .rightw { position:relative; font-family:Verdana; margin:6px 0 0; padding:0}\r\n"
        "#tp .rightt { position:relative; font-size:13px; font-weight:bold; color:#300000; margin:0; "
        "padding:0}\r\n"
        "#tp .rightb { position:relative; color:#400000; margin:0; padding:0}\r\n"
        "#tp .sep {font-size:0; margin:3px 0; border-bottom:1px dotted #500000;}\r\n",
        "    <div class=\"ttl\">Head</div>\r\n"
        "    <div class=\"leftw\"><img src=\"images/photo.gif\" alt=\"\"></div>\r\n"
        "    <div class=\"sep\"><img src=\"%PICTURE%\" alt=\"\"></div>\r\n"
        "      <div class=\"rightw\">\r\n"
        "        <div class=\"rightt\">Sub</div>\r\n"
        "        <div class=\"rightb\">Body</div>\r\n"
        "        <div class=\"rightb\">More</div>\r\n"
        "      </div>\r\n" },
};

INSTANTIATE_TEST_SUITE_P(Kinds, BigElementGolden, testing::ValuesIn(kBigGoldenCases),
    [](const testing::TestParamInfo<CBigGolden>& info) { return std::string(info.param.m_pName); });

// Column widths of the table: pixels or percent on every cell (a wide cell
// the sum of its columns), or, when they do not fit the columns, one share
// of 100 per cell in the rule.
struct CWidthCase
{
    // Used as the name of the test, so it holds only letters and digits and does not repeat within
    // the table.
    const char* m_pName;
    int32_t m_nColumns;
    bool m_bWidthsSet;
    bool m_bPixels;
    // Five characters for each column, padded with zeros or blanks: "00050 0070  080" is cut into
    // "00050", " 0070" and "  080", which give 50, 70 and 80. A text whose length is not five
    // times the column count is not used.
    std::string m_strWidths;
    std::vector<std::string> m_vecCells;
    // The sum of the columns when pixel widths are used, else the full 300 px of the box.
    std::string m_strTableWidth;
    // The width as it stands in the td rule, with its leading blank. It is empty when the widths
    // stand on the cells or when there are no columns to share between.
    std::string m_strCellRuleWidth;
    std::vector<std::string> m_vecCellTags;
};

// Two rows of three; the second cell of the first row joins the first.
const std::vector<std::string> kSixCells
    = { Cell("A"), Cell("B", '1'), Cell("C"), Cell("D"), Cell("E"), Cell("F") };

class TableWidths : public testing::TestWithParam<CWidthCase>, public ElementWriterFixture
{
};

TEST_P(TableWidths, StandOnTheCellsOrInTheRule)
{
    const CWidthCase& test = GetParam();
    CLayoutBox box
        = TextTable(test.m_nColumns, test.m_vecCells, test.m_bWidthsSet, test.m_bPixels, test.m_strWidths);
    const CWritten written = Write(box);
    EXPECT_NE(written.m_strStyle.find(" table{ position:relative; width:" + test.m_strTableWidth + ";"),
        std::string::npos)
        << written.m_strStyle;
    // The pattern runs from the start of the rule to the margin without a gap, so an empty width
    // text also proves that no width was written.
    EXPECT_NE(written.m_strStyle.find("#tb .txtfrm td{ border:0 none #000000;" + test.m_strCellRuleWidth
                  + " margin:0; padding:0;"),
        std::string::npos)
        << written.m_strStyle;
    // Whole tags are compared, so a width that stands on a cell as well as in the rule fails here.
    EXPECT_EQ(CellTags(written.m_strMarkup), test.m_vecCellTags);
}

// In pixels the joined cell gets 50 + 70 = 120 and the table 50 + 70 + 80 = 200. In percent it
// gets 50 + 30 = 80 and the table stays at 300 px. Shares are whole numbers rounded down: 100 / 3
// gives 33 and 100 / 40 gives 2. Zero or negative columns write no cells at all.
const CWidthCase kWidthCases[] = {
    { "Pixels", 3, true, true, "00050 0070  080", kSixCells, "200px", "",
        { "<td colspan=\"2\" style=\"width:120px;\">", "<td style=\"width:80px;\">",
            "<td style=\"width:50px;\">", "<td style=\"width:70px;\">", "<td style=\"width:80px;\">" } },
    { "Percent", 3, true, false, "000500003000020", kSixCells, "300px", "",
        { "<td colspan=\"2\" style=\"width:80%;\">", "<td style=\"width:20%;\">", "<td style=\"width:50%;\">",
            "<td style=\"width:30%;\">", "<td style=\"width:20%;\">" } },
    { "WidthTextOfTheWrongLength", 3, true, true, "0005000070", kSixCells, "300px", " width:33%;",
        { "<td colspan=\"2\">", "<td>", "<td>", "<td>", "<td>" } },
    { "WidthsNotSet", 3, false, true, "000500007000080", kSixCells, "300px", " width:33%;",
        { "<td colspan=\"2\">", "<td>", "<td>", "<td>", "<td>" } },
    // Regression: no columns divided 100 by zero.
    { "NoColumnsWritesNoWidth", 0, true, true, "", kSixCells, "300px", "", {} },
    { "NegativeColumnsWriteNoWidth", -3, false, false, "", kSixCells, "300px", "", {} },
    // A column count from a file is held to the 40 columns a table may have.
    { "ColumnsHeldToForty", 100000, false, false, "", std::vector<std::string>(40, Cell("x")), "300px",
        " width:2%;", std::vector<std::string>(40, "<td>") },
};

INSTANTIATE_TEST_SUITE_P(BigTextBox2, TableWidths, testing::ValuesIn(kWidthCases),
    [](const testing::TestParamInfo<CWidthCase>& info) { return std::string(info.param.m_pName); });

// Cells joined to the left and upwards: spans add up along a chain, and the
// first column and row have no neighbour to join.
TEST_F(BigElementWriters, SpanGridJoinsCellsLeftAndUp)
{
    // The marks of r0c0 and r1c0 have no neighbour to join, so both stay cells. The two marks
    // after r0c1 make it three columns wide, and the two below r1c3 make it three rows high. The
    // 17th cell would start a fifth row that is not full, and it is left out.
    CLayoutBox box = TextTable(4,
        { Cell("r0c0", '2'), Cell("r0c1"), Cell("r0c2", '1'), Cell("r0c3", '1'), //
            Cell("r1c0", '1'), Cell("r1c1"), Cell("r1c2"), Cell("r1c3"), //
            Cell("r2c0"), Cell("r2c1"), Cell("r2c2"), Cell("r2c3", '2'), //
            Cell("r3c0"), Cell("r3c1"), Cell("r3c2"), Cell("r3c3", '2'), //
            Cell("beyond the last row") });
    // The title row is needed here to show that it spans the full four columns, whatever is joined
    // below it.
    box.m_element[BigTextBox2Slots::TableTitleHidden] = false;
    box.m_element[BigTextBox2Slots::TableTitle] = "Title";
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("<th colspan=\"4\">Title</th>"), std::string::npos);
    // The rows hold 2, 4, 3 and 3 tags; the cells covered by a span get no tag of their own.
    EXPECT_EQ(CellTags(markup),
        (std::vector<std::string> { "<td>", "<td colspan=\"3\">", "<td>", "<td>", "<td>",
            "<td rowspan=\"3\">", "<td>", "<td>", "<td>", "<td>", "<td>", "<td>" }));
    // The text of a covered cell is dropped and not added to the cell that covers it.
    for (const char* covered : { "r0c2", "r0c3", "r2c3", "r3c3", "beyond" }) {
        EXPECT_EQ(markup.find(covered), std::string::npos) << covered;
    }
    EXPECT_NE(markup.find("<td>r0c0</td>"), std::string::npos);
    EXPECT_NE(markup.find("<td>r1c0</td>"), std::string::npos);
}

// A cell's prefix: bold, alignment, font size and the two colours, stored
// as the digits of the COLORREF (blue first).
TEST_F(BigElementWriters, CellPrefixGivesItsLook)
{
    const COLORREF text = RGB(0x11, 0x22, 0x33);
    const COLORREF back = RGB(0xA0, 0xB0, 0xC0);
    // With two columns, "31" and the string of nineteen 1s stand in the second one, where a merge
    // mark read from them would join them to the left. Nineteen characters is one short of the
    // prefix, the longest text that still has to be treated as having none.
    CLayoutBox box = TextTable(2,
        { Cell("Bold  text\r\nline", '0', true, 2, 14, &text, &back), Cell("plain"),
            // Shorter than the prefix: no look, no text, never read past it.
            "3", "31", Cell(""), std::string(19, '1') });
    // Guards the helper: the colour starts at index 7, after six characters of look and one flag.
    // RGB(0x11, 0x22, 0x33) is stored as 332211, and the markup below must turn it back into
    // #112233.
    ASSERT_EQ(box.m_element.m_vecRows2[0].substr(7, 6), "332211");
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("<td style=\"color:#112233;background:#A0B0C0;font-size:14px;text-align:right;\">"
                          "<strong>Bold &nbsp;text<br>line</strong></td>"),
        std::string::npos)
        << markup;
    EXPECT_NE(markup.find("<td>plain</td>"), std::string::npos);
    // All six cells have a tag, so none of the short ones was taken for a joined cell.
    EXPECT_EQ(CellTags(markup).size(), 6u);
    size_t empty = 0;
    for (size_t at = markup.find("<td></td>"); at != std::string::npos;
         at = markup.find("<td></td>", at + 1)) {
        ++empty;
    }
    // The three short strings and the prefix without text give an empty cell each.
    EXPECT_EQ(empty, 4u) << markup;
}

// Cells of older versions are brought to the prefix form before the table
// is written, and the box keeps them so.
TEST_F(BigElementWriters, OldCellsAreUpgradedFirst)
{
    // These cells have three characters before their text. A leading 0 stands for plain and
    // becomes 3, a leading 1 for bold and becomes 4.
    CLayoutBox box = TextTable(2, { "0xxOld", "1yyHead" });
    const std::string markup = Write(box).m_strMarkup;
    // Checked on the box itself, after writing: the other two characters are gone and the nineteen
    // zeros stand for no merge, no size and no colour.
    EXPECT_EQ(box.m_element.m_vecRows2[0], "3" + std::string(19, '0') + "Old");
    EXPECT_NE(markup.find("<td>Old</td>"), std::string::npos) << markup;
    EXPECT_NE(markup.find("<td><strong>Head</strong></td>"), std::string::npos) << markup;
}

TEST_F(BigElementWriters, PartsOfTheBigTextBox2FollowTheOrder)
{
    struct CCase
    {
        int32_t m_nParts;
        const char* m_pOrder;
        // Kept apart from the order, because rules and markup need not agree: the unknown 9 writes
        // the table alone but the rules of both parts.
        bool m_bListRules;
        bool m_bTableRules;
    };
    for (const CCase& test : { CCase { 0, "ul table", true, true }, CCase { 1, "table ul", true, true },
             CCase { 2, "ul", true, false }, CCase { 3, "table", false, true },
             CCase { 9, "table", true, true } }) {
        // A new box for each case, so that nothing a previous write changed in the box can reach
        // the next one.
        CLayoutBox box = BigTextBox2Sample();
        box.m_element[BigTextBox2Slots::Arrangement] = test.m_nParts;
        const CWritten written = Write(box);
        std::string order;
        for (const std::string& tag : Pieces(written.m_strMarkup, "    <", ">\r\n")) {
            // The pieces are the ends of all lines that have four blanks before a tag, list items
            // and cells included; only the two opening tags count here.
            if (tag == "    <ul>\r\n" || tag == "    <table>\r\n") {
                // Cuts the five characters before the name and the three after it: "    <ul>" with
                // its line end has 10 characters and leaves 10 - 8 = 2, "ul".
                order += (order.empty() ? "" : " ") + tag.substr(5, tag.size() - 8);
            }
        }
        EXPECT_EQ(order, test.m_pOrder) << test.m_nParts;
        EXPECT_NE(written.m_strStyle.find(".txtfrm{"), std::string::npos);
        EXPECT_EQ(written.m_strStyle.find(" li{") != std::string::npos, test.m_bListRules) << test.m_nParts;
        EXPECT_EQ(written.m_strStyle.find(" td{") != std::string::npos, test.m_bTableRules) << test.m_nParts;
    }
}

// Every arrangement of the mixed box: its parts in order, in the rules as in
// the markup, where the picture stands and which side the text keeps to.
struct CArrangement
{
    int32_t m_nLayout;
    // The class names joined by blanks, in the form in which DivClasses and Names return them;
    // empty when no part is written.
    const char* m_pParts;
    // The text between position and margin in the picture's rule. When it is empty the check is
    // left out.
    const char* m_pPicturePlace;
    // Looked for only when the arrangement has a text part, as is the side in the next field.
    const char* m_pOffset;
    bool m_bTextRight;
};

class MixedBoxArrangements : public testing::TestWithParam<CArrangement>, public ElementWriterFixture
{
};

TEST_P(MixedBoxArrangements, WriteTheirPartsInOrder)
{
    const CArrangement& test = GetParam();
    m_settings.m_pImageBuilders = &m_builders;
    // The box has no spacer, so the divs found in the markup are those of the parts alone.
    CLayoutBox box = MixedBox(test.m_nLayout);
    const CWritten written = Write(box);
    EXPECT_EQ(DivClasses(written.m_strMarkup), test.m_pParts);
    // The rules of the parts themselves ("#mx .ttl {"), not of their links.
    EXPECT_EQ(Names(written.m_strStyle, "#mx .", " {position"), test.m_pParts);
    if (*test.m_pPicturePlace) {
        EXPECT_NE(written.m_strStyle.find(
                      std::string(".imag {position:relative; ") + test.m_pPicturePlace + "margin:0;"),
            std::string::npos)
            << written.m_strStyle;
    }
    // The brace right after the name keeps the search from stopping at a rule for the links in the
    // text, " .txt a {".
    const size_t text = written.m_strStyle.find(" .txt {");
    if (text != std::string::npos) {
        // The rule is cut at its closing brace, or the alignment of a later rule could be taken
        // for this one.
        const std::string rule = written.m_strStyle.substr(text, written.m_strStyle.find('}', text) - text);
        EXPECT_EQ(rule.find("text-align:right;") != std::string::npos, test.m_bTextRight) << rule;
        EXPECT_NE(rule.find(test.m_pOffset), std::string::npos) << rule;
    }
}

// The picture floats left in 0 to 3 and right in 4 to 7, and does not float in 8 to 13, where its
// own alignment is left up to 10 and right from 11 on. Layouts 8 to 10 keep the text at the left
// but still count its offset from the right. The rows 14 and -1 lie just outside the range at both
// ends.
const CArrangement kArrangements[] = {
    { 0, "imag txt", "float:left; ", " left:6px;", false },
    { 1, "imag ttl", "float:left; ", "", false },
    { 2, "ttl imag txt", "float:left; ", " left:6px;", false },
    { 3, "imag ttl txt", "float:left; ", " left:6px;", false },
    { 4, "imag txt", "float:right; ", " right:8px;", true },
    { 5, "imag ttl", "float:right; ", "", true },
    { 6, "ttl imag txt", "float:right; ", " right:8px;", true },
    { 7, "imag ttl txt", "float:right; ", " right:8px;", true },
    { 8, "imag txt", "float:none; text-align:left;", " right:8px;", false },
    { 9, "ttl imag txt", "float:none; text-align:left;", " right:8px;", false },
    { 10, "imag ttl txt", "float:none; text-align:left;", " right:8px;", false },
    { 11, "imag txt", "float:none; text-align:right;", " right:8px;", true },
    { 12, "ttl imag txt", "float:none; text-align:right;", " right:8px;", true },
    { 13, "imag ttl txt", "float:none; text-align:right;", " right:8px;", true },
    { 14, "", "", "", false },
    { -1, "", "", "", false },
};

INSTANTIATE_TEST_SUITE_P(Layouts, MixedBoxArrangements, testing::ValuesIn(kArrangements),
    [](const testing::TestParamInfo<CArrangement>& info) {
        // A minus sign is not allowed in a test name, so -1 gets a word. A second negative layout
        // would need a name of its own.
        return info.param.m_nLayout < 0 ? std::string("Negative")
                                        : "Layout" + std::to_string(info.param.m_nLayout);
    });

TEST_F(BigElementWriters, MixedBoxSpacerStandsWithoutParts)
{
    // A layout without parts leaves the wrapper alone to be seen, in the rules and in the markup.
    CLayoutBox box = MixedBox(14);
    box.m_element[BigMixedBoxSlots::Spacer] = RECT { 2, 0, 0, 0 };
    CWritten written = Write(box);
    EXPECT_EQ(written.m_strStyle, "#mx .spc{ padding:0 0 0 2px;}\r\n");
    EXPECT_EQ(written.m_strMarkup, "    <div class=\"spc\">\r\n    </div>\r\n");
    // A bottom padding alone makes no spacer.
    box.m_element[BigMixedBoxSlots::Spacer] = RECT { 0, 0, 0, 5 };
    written = Write(box);
    EXPECT_EQ(written.m_strStyle, "");
    EXPECT_EQ(written.m_strMarkup, "");
}

// Regression: a stock number without a picture wrote src="", which fetches
// the page itself; a user picture that is not there likewise.
TEST_F(BigElementWriters, MixedBoxWithoutPictureWritesNoEmptySource)
{
    CLayoutBox box = MixedBox(0);
    box.m_element[BigMixedBoxSlots::LinkedParts] = 2;
    box.m_element[BigMixedBoxSlots::StockPicture] = 12;
    // The link is gone together with the picture, since the div is expected to be quite empty
    // although the picture is marked as linked.
    EXPECT_NE(Write(box).m_strMarkup.find("<div class=\"imag\"></div>"), std::string::npos);
    // With 10 the picture comes from ImageFile, and the stock number above no longer matters.
    box.m_element[BigMixedBoxSlots::ImageSource] = 10;
    box.m_element[BigMixedBoxSlots::ImageFile] = m_scratch.Path("my pictures/gone.gif");
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("<div class=\"imag\"></div>"), std::string::npos) << markup;
    EXPECT_EQ(markup.find("src="), std::string::npos);
    // The same box with a picture that is there brings back both the link and the img, so it was
    // the absent file that emptied the div.
    box.m_element[BigMixedBoxSlots::ImageFile] = Picture();
    EXPECT_NE(Write(box).m_strMarkup.find(
                  "<a href=\"menu.html?a=1&amp;b=2\"><img src=\"images/photo.gif\" alt=\"\">"),
        std::string::npos);
}

// The placeholder picture is drawn by the image generator at the asked size.
TEST_F(BigElementWriters, MixedBoxPlaceholderIsDrawn)
{
    CLayoutBox box = MixedBox(1);
    const std::string markup = Write(box).m_strMarkup;
    // The piece is the full address with its size, images/tem80x60.gif, and serves below as the
    // path of the file under the site folder.
    const std::vector<std::string> sources = Pieces(markup, "images/tem", ".gif");
    ASSERT_EQ(sources.size(), 1u) << markup;
    const std::string gif = ReadFile(m_scratch.Path("site/" + sources[0]));
    // The four bytes of the size end at index 9, so a shorter file must stop the test before they
    // are read.
    ASSERT_GE(gif.size(), 10u);
    EXPECT_EQ(gif.substr(0, 4), "GIF8");
    // A GIF file stores its width at bytes 6 and 7 and its height at 8 and 9, low byte first. The
    // casts are needed because a plain char may be negative and would then spoil the sum.
    EXPECT_EQ(uint8_t(gif[6]) | uint8_t(gif[7]) << 8, 80);
    EXPECT_EQ(uint8_t(gif[8]) | uint8_t(gif[9]) << 8, 60);
}

// Regression: a stock number outside the table wrote src="".
TEST_F(BigElementWriters, ImageLinkWithoutPictureWritesNoEmptySource)
{
    CLayoutBox box = ImageLink();
    box.m_element[ImageLinkSlots::StockSize] = 11;
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_EQ(markup.find("src="), std::string::npos) << markup;
    // Without its picture the link still stands and holds the caption's place. The blank after the
    // address shows that more attributes follow it, as the box asks for a new window.
    EXPECT_NE(markup.find("<a href=\"page.html?a=1&amp;b=2\" "), std::string::npos) << markup;
}

} // namespace
