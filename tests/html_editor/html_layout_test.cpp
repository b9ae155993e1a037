// Lines, wrapping, alignment, sizes and the display list, measured with the
// fixed-width fake: a 12-pixel character is 6 wide and 16 high, with a
// descent of 3.
#include "html_editor/core/html_layout.h"
#include "tests/html_editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using html_editor_test::Parse;

// The layout writes positions and sizes into the caller's tokens, so they are passed by reference
// and tests read them after the call. In the tables below an alignment of 0 starts lines at the
// left, 1 centres them and 2 puts them to the right.
CHtmlLayoutResult Layout(std::vector<CHtmlToken>& tokens, int32_t width, int32_t align = 0)
{
    CFixedWidthMeasurer measurer;
    CHtmlLayoutSettings settings;
    settings.contentWidth = width;
    settings.defaultAlign = align;
    return LayoutHtmlTokens(tokens, settings, measurer);
}

// Each line as "first-last@x", x being the left of its first token.
std::string Lines(const std::string& html, int32_t width, int32_t align)
{
    // The tokens must outlive the layout call, since a line holds only token indices and its x is
    // looked up in them. Both indices are inclusive, so a break that ends a line is the last token
    // of that line.
    std::vector<CHtmlToken> tokens = Parse(html);
    const CHtmlLayoutResult result = Layout(tokens, width, align);
    std::string text;
    for (const CHtmlLine& line : result.lines) {
        text += (text.empty() ? "" : " ") + std::to_string(line.m_nFirst) + "-" + std::to_string(line.m_nLast)
            + "@" + std::to_string(tokens[size_t(line.m_nFirst)].m_nX);
    }
    return text;
}

// The alignment is the default one, which applies where no division sets its own. The expected
// lines are in the form that Lines builds.
struct CLineCase
{
    const char* name;
    const char* html;
    int32_t width;
    int32_t align;
    const char* lines;
};

// It has to stay in the namespace of CLineCase, where GoogleTest looks it up to print a failing
// row.
void PrintTo(const CLineCase& row, std::ostream* out)
{
    *out << row.name;
}

class LineLayoutTest : public testing::TestWithParam<CLineCase>
{
};

TEST_P(LineLayoutTest, BreaksLines)
{
    const CLineCase& row = GetParam();
    EXPECT_EQ(Lines(row.html, row.width, row.align), row.lines);
}

// A line must be narrower than the width, not equal to it: five characters are 30 wide and wrap at
// 30. In WrapsAtTheLastBlankThatFits the text up to the second blank is 8 x 6 = 48, below 50, so
// the line ends with token 7. Centring gives (100 - 12) / 2 = 44 for two characters. A line of 72
// at width 30 starts at 0 when centred, but at 30 - 72 = -42 when aligned right. Closing a
// paragraph, list item or division ends a line; closing the list does not.
const CLineCase kLineCases[] = {
    { "Empty", "", 100, 0, "" },
    { "OneLine", "abc", 100, 0, "0-2@0" },
    { "BreakEndsALine", "ab<br>c", 100, 0, "0-2@0 3-3@0" },
    { "BlockEndsEndLines", "<p>a</p><ul><li>b</li></ul><div>c</div>d", 100, 0, "0-2@0 3-6@0 7-10@0 11-11@0" },
    { "WrapsAtTheLastBlankThatFits", "aaa bbb ccc", 50, 0, "0-7@0 8-10@0" },
    { "FirstWordTooWideBreaksAfterTheFirstBlank", "aaaaaaaaaa bb cc", 30, 0, "0-10@0 11-13@0 14-15@0" },
    { "NoBlankStaysOneLine", "aaaaaaaaaaaa", 30, 0, "0-11@0" },
    { "AWidthEqualToTheContentWrapsToo", "ab cd", 30, 0, "0-2@0 3-4@0" },
    { "CentredLine", "<div style=\"text-align:center\">ab</div>", 100, 0, "0-3@44" },
    { "CentredByDefault", "abcd", 100, 1, "0-3@38" },
    { "CentredWiderLineStartsAtZero", "aaaaaaaaaaaa", 30, 1, "0-11@0" },
    { "RightAlignedWiderLineStartsLeftOfZero", "aaaaaaaaaaaa", 30, 2, "0-11@-42" },
    { "RightAligned", "<div style=\"text-align:right\">ab</div>c", 100, 0, "0-3@88 4-4@0" },
    { "AlignmentEndsWithItsDivision", "<div style=\"text-align:center\">a<br>b</div>c", 100, 0,
        "0-2@47 3-4@47 5-5@0" },
};

INSTANTIATE_TEST_SUITE_P(Table, LineLayoutTest, testing::ValuesIn(kLineCases),
    [](const testing::TestParamInfo<CLineCase>& info) { return std::string(info.param.name); });

TEST(LayoutTest, PlacesTokensBelowTheToolbar)
{
    std::vector<CHtmlToken> tokens = Parse("ab<br><br>c");
    const CHtmlLayoutResult result = Layout(tokens, 100);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(tokens[0].m_nY, 29);
    EXPECT_EQ(tokens[1].m_nX, 6);
    EXPECT_EQ(tokens[2].m_nX, 12); // a break sits at the end of its line
    EXPECT_EQ(tokens[2].m_nHeight, 16);
    EXPECT_EQ(tokens[3].m_nY, 45);
    EXPECT_EQ(tokens[3].m_nHeight, 15); // an empty line has the smallest height
    EXPECT_EQ(tokens[4].m_nY, 60);
    // The height counts from the top of the window: 29 for the toolbar, then 16, 15 and 16 for the
    // three lines.
    EXPECT_EQ(result.contentHeight, 76);
}

TEST(LayoutTest, AClosingBreakCountsItsEmptyLine)
{
    std::vector<CHtmlToken> tokens = Parse("a<br>");
    // The line after the closing break has no token, yet it takes 16, so that the caret has room
    // there.
    EXPECT_EQ(Layout(tokens, 100).contentHeight, 29 + 16 + 16);
}

TEST(LayoutTest, SmallTextSitsOnTheBaseLineOfLargerText)
{
    // A 20-pixel character (24 high, descent 5) beside 12-pixel ones: the
    // small ones are raised by the line's descent.
    std::vector<CHtmlToken> tokens = Parse("<span style=\"font-size:20px\">A</span>b<br>");
    const CHtmlLayoutResult result = Layout(tokens, 100);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0].m_nHeight, 24);
    EXPECT_EQ(result.lines[0].m_nDescent, 5);
    EXPECT_EQ(tokens[1].m_nY, 29);
    // The large A fills the line from 29 to 53. The b is 16 high and ends 5 above the bottom of
    // the line, which puts its top at 32.
    EXPECT_EQ(tokens[3].m_nY, 29 + 24 - 16 - 5);
}

// The descent is a running maximum over the lines of one pass, and only the last line differs, so
// the second line is checked once as the last and once in the middle.
TEST(LayoutTest, TheDescentIsNeverResetWithinAPass)
{
    std::vector<CHtmlToken> tokens = Parse("<span style=\"font-size:20px\">A</span><br>b");
    const CHtmlLayoutResult result = Layout(tokens, 100);
    ASSERT_EQ(result.lines.size(), 2u);
    // The last line takes the descent of the font then in effect.
    EXPECT_EQ(result.lines[1].m_nDescent, 3);
    std::vector<CHtmlToken> three = Parse("<span style=\"font-size:20px\">A</span><br>b<br>c");
    const CHtmlLayoutResult again = Layout(three, 100);
    ASSERT_EQ(again.lines.size(), 3u);
    // The middle line holds only small text, but keeps the 5 of the 20-pixel A above it.
    EXPECT_EQ(again.lines[1].m_nDescent, 5);
}

TEST(LayoutTest, ASizeOfZeroDrawsAtTheDefaultSize)
{
    // The size has no digits and is read as 0, as SpansCarryTheirColoursAndSizes shows. The layout
    // then uses 12 pixels, hence 6 by 16.
    std::vector<CHtmlToken> tokens = Parse("<span style=\"font-size:xpx\">a</span>");
    Layout(tokens, 100);
    EXPECT_EQ(tokens[1].m_nWidth, 6);
    EXPECT_EQ(tokens[1].m_nHeight, 16);
}

TEST(LayoutTest, NestedSizesReturnToTheOuterSize)
{
    std::vector<CHtmlToken> tokens
        = Parse("<span style=\"font-size:20px\">a<span style=\"font-size:8px\">b</span>c"
                "</span>d");
    Layout(tokens, 200);
    // The fake makes a character half as wide as its size, so the widths tell the sizes: 20, 8, 20
    // again after the inner span closes, and 12 after the outer one.
    EXPECT_EQ(tokens[1].m_nWidth, 10);
    EXPECT_EQ(tokens[3].m_nWidth, 4);
    EXPECT_EQ(tokens[5].m_nWidth, 10);
    EXPECT_EQ(tokens[7].m_nWidth, 6);
}

TEST(LayoutTest, PointSizes)
{
    // A pixel is three quarters of a point at 96 per inch, so 12 gives 9.0 points, or 90 tenths.
    // These results are whole half points: 15 pixels would be 11.25 and give 110.
    EXPECT_EQ(HtmlFontPointTenths(12), 90);
    EXPECT_EQ(HtmlFontPointTenths(14), 105);
    EXPECT_EQ(HtmlFontPointTenths(15), 110);
    EXPECT_EQ(HtmlFontPointTenths(18), 135);
}

TEST(LayoutTest, DisplayListDrawsFormatsColoursAndSelection)
{
    std::vector<CHtmlToken> tokens
        = Parse("<strong>a</strong><span style=\"color:#FF0000\">b</span>"
                "<span style=\"background-color:#00FF00\">c</span><a href=\"x\">d</a>"
                "<img src=\"p\">e");
    CFixedWidthMeasurer measurer;
    CHtmlLayoutSettings settings;
    settings.contentWidth = 300;
    settings.textColour = RGB(1, 2, 3);
    // Each tag is a token: a is 1, b 4, c 7, d 10, the image 12 and e 13, so this selects the e
    // alone.
    settings.selStart = 13;
    settings.selEnd = 14;
    const CHtmlLayoutResult result = LayoutHtmlTokens(tokens, settings, measurer);
    std::vector<const CHtmlDisplayItem*> texts;
    std::vector<const CHtmlDisplayItem*> fills;
    for (const CHtmlDisplayItem& item : result.items) {
        (item.type == CHtmlDisplayItem::Type::Text ? texts : fills).push_back(&item);
    }
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_TRUE(texts[0]->font.bold);
    EXPECT_EQ(texts[0]->colour, RGB(1, 2, 3));
    EXPECT_FALSE(texts[1]->font.bold);
    EXPECT_EQ(texts[1]->colour, RGB(0xFF, 0, 0));
    // The c has a background but no colour of its own, so it must fall back to the default and not
    // keep the red of the b.
    EXPECT_EQ(texts[2]->colour, RGB(1, 2, 3));
    EXPECT_EQ(texts[3]->colour, kPlaceholderColour);
    EXPECT_TRUE(texts[3]->font.underline);
    EXPECT_EQ(texts[4]->text, "[IMG]");
    EXPECT_EQ(texts[4]->colour, kPlaceholderColour);
    EXPECT_FALSE(texts[4]->font.underline);
    // The e is the selected character: selection adds a fill behind it and leaves the text colour
    // alone.
    EXPECT_EQ(texts[5]->colour, RGB(1, 2, 3));
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->colour, RGB(0, 0xFF, 0));
    EXPECT_EQ(fills[0]->token, 7);
    EXPECT_EQ(fills[1]->colour, kSelectionColour);
    EXPECT_EQ(fills[1]->token, 13);
}

// The wrap as first written, which walked back from the end of a line for
// every piece it broke off: the oracle the one-walk wrap must equal, line
// for line, in tokens, width, height and descent.
std::vector<CHtmlLine> WrapByWalkingBack(
    std::vector<CHtmlLine> lines, const std::vector<CHtmlToken>& tokens, int32_t contentWidth)
{
    const auto blank = [&](int32_t i) {
        return tokens[size_t(i)].m_nKind == HTK_TEXT && tokens[size_t(i)].m_strDisplay == " ";
    };
    const auto fit = [&](CHtmlLine& line) {
        line.m_nHeight = 0;
        line.m_nDescent = 0;
        for (int32_t i = line.m_nFirst; i <= line.m_nLast; ++i) {
            line.m_nHeight = std::max(line.m_nHeight, tokens[size_t(i)].m_nHeight);
            line.m_nDescent = std::max(line.m_nDescent, tokens[size_t(i)].m_nDescent);
        }
    };
    // The size is read anew in each round. A piece inserted behind line n is the next one looked
    // at, so it is split again until it fits or has no blank to break at.
    for (size_t n = 0; n < lines.size(); ++n) {
        CHtmlLine& line = lines[n];
        if (line.m_nWidth < contentWidth) {
            continue;
        }
        int32_t breakAfter = -1;
        int32_t w = line.m_nWidth;
        // At each step w is the width from the first token up to and including i. For the three
        // words of three letters at width 50 it runs 66, 60, 54, 48 and stops at token 7, the
        // second blank.
        for (int32_t i = line.m_nLast; i > line.m_nFirst; --i) {
            if (w < contentWidth && blank(i)) {
                breakAfter = i;
                break;
            }
            w -= tokens[size_t(i)].m_nWidth;
        }
        // No blank leaves a short enough first piece, so the line breaks after its first blank,
        // however wide that is, and w is summed from the left.
        if (breakAfter < 0) {
            w = 0;
            for (int32_t i = line.m_nFirst; i < line.m_nLast; ++i) {
                w += tokens[size_t(i)].m_nWidth;
                if (blank(i)) {
                    breakAfter = i;
                    break;
                }
            }
        }
        // Without a blank the line stays whole, wider than the content width, as in
        // NoBlankStaysOneLine.
        if (breakAfter < 0 || breakAfter >= line.m_nLast) {
            continue;
        }
        // The rest is copied before the line is shortened, because it needs the old last token and
        // the old width.
        CHtmlLine rest = line;
        rest.m_nFirst = breakAfter + 1;
        rest.m_nWidth = line.m_nWidth - w;
        fit(rest);
        line.m_nLast = breakAfter;
        line.m_nWidth = w;
        fit(line);
        // The insert may move the elements and invalidate the reference to the line, so it comes
        // last.
        lines.insert(lines.begin() + std::ptrdiff_t(n + 1), rest);
    }
    return lines;
}

// Random fragments of words, blanks, sizes, bold runs and breaks, at widths
// from one character to wider than any line.
TEST(LayoutTest, TheWrapBreaksWhereWalkingBackFromTheLineEndDid)
{
    // A fixed seed gives the same fragments on every run, so a failure can be repeated. The
    // unsigned arithmetic wraps, and the upper half is used because the low bits of such a
    // generator repeat quickly.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    // The single blank is listed three times to make places to break more frequent.
    static const char* const kParts[] = { " ", " ", " ", "a", "word", "longerword", "x y", "<br>",
        "<b>bold</b>", "<span style=\"font-size:24px\">big text</span>", "&nbsp;", " <i>it</i> ", "  " };
    for (int round = 0; round < 300; ++round) {
        std::string html;
        const uint32_t parts = 1 + next(60);
        for (uint32_t i = 0; i < parts; ++i) {
            html += kParts[next(sizeof kParts / sizeof kParts[0])];
        }
        const int32_t width = int32_t(1 + next(200));
        std::vector<CHtmlToken> tokens = Parse(html);
        std::vector<CHtmlToken> unwrapped = tokens;
        const std::vector<CHtmlLine> expected
            = WrapByWalkingBack(Layout(unwrapped, INT32_MAX).lines, unwrapped, width);
        const std::vector<CHtmlLine> lines = Layout(tokens, width).lines;
        // A different count must stop the test here, as the loop below would read past the end of
        // the shorter list.
        ASSERT_EQ(lines.size(), expected.size()) << html << " at " << width;
        for (size_t n = 0; n < lines.size(); ++n) {
            EXPECT_EQ(lines[n].m_nFirst, expected[n].m_nFirst) << html << " at " << width << ", line " << n;
            EXPECT_EQ(lines[n].m_nLast, expected[n].m_nLast) << html << " at " << width << ", line " << n;
            EXPECT_EQ(lines[n].m_nWidth, expected[n].m_nWidth) << html << " at " << width << ", line " << n;
            EXPECT_EQ(lines[n].m_nHeight, expected[n].m_nHeight) << html << " at " << width << ", line " << n;
            EXPECT_EQ(lines[n].m_nDescent, expected[n].m_nDescent) << html << " at " << width << ", line " << n;
        }
    }
}

} // namespace
