/*
 * These tests check small text conversions: list style numbers to CSS keywords, colours to and
 * from decimal and hex digits, and two kinds of HTML escaping. They also check where help popups
 * are placed. Most are tables of input and expected output run through one loop or one
 * parameterised test, so a new case is usually one more row. The popup tests put a recording host
 * behind the global host pointer and then work out the window origin from the recorded request.
 */
#include "model/text/colour_text.h"
#include "model/text/help_popup.h"
#include "model/text/html_escape.h"
#include "model/text/list_style_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(ListStyleNamesTest, NumbersGiveTheirKeywords)
{
    // The numbers 1 to 20 have keywords of their own. 0, 21 and negative numbers fall outside and
    // give "none", down to the smallest integer, which would catch an index calculation that
    // overflows.
    const std::vector<std::pair<int32_t, const char*>> cases = {
        { 1, "disc" },
        { 4, "decimal" },
        { 5, "decimal-leading-zero" },
        { 11, "lower-latin" },
        { 16, "cjk-ideographic" },
        { 20, "katakana-iroha" },
        { 0, "none" },
        { 21, "none" },
        { -1, "none" },
        { std::numeric_limits<int32_t>::min(), "none" },
    };
    for (const auto& [number, keyword] : cases) {
        EXPECT_EQ(GetCssListStyleTypeName(number), keyword) << number;
    }
}

TEST(ColourTextTest, NineDigitsAreRedGreenBlue)
{
    EXPECT_EQ(FormatColorAsDigits(RGB(1, 2, 3)), "001002003");
    EXPECT_EQ(FormatColorAsDigits(RGB(255, 0, 128)), "255000128");
    // The fourth byte of a COLORREF never shows.
    EXPECT_EQ(FormatColorAsDigits(0xFF000000 | RGB(10, 20, 30)), "010020030");
}

struct ParseDigitsCase
{
    const char* text;
    COLORREF colour;
};

TEST(ColourTextTest, ParsesDigitsPartByPart)
{
    // Blue is in effect read from the last three characters, so "7" gives red 7, no green, and
    // blue 7 again. Each part skips leading blanks, accepts a sign and stops at the first
    // character that isn't a digit: "12x" is 12, and "-02" is -2, whose low eight bits are 254.
    const std::vector<ParseDigitsCase> cases = {
        { "001002003", RGB(1, 2, 3) },
        { "255000128", RGB(255, 0, 128) },
        // Six characters: blue comes from the fourth to sixth again.
        { "010020", RGB(10, 20, 20) },
        { "", RGB(0, 0, 0) },
        { "7", RGB(7, 0, 7) },
        { " 5 6 7", RGB(5, 6, 6) },
        { "-02010+03", RGB(254, 10, 3) },
        // Only the low eight bits of each part count: 999 is 0x3E7.
        { "999999999", RGB(0xE7, 0xE7, 0xE7) },
        { "abcdefghi", RGB(0, 0, 0) },
        { "12x045067", RGB(12, 45, 67) },
    };
    for (const ParseDigitsCase& c : cases) {
        EXPECT_EQ(ParseColorDigits(c.text), c.colour) << '"' << c.text << '"';
    }
    // Nine digits give each part its own three characters, so formatting and parsing are exact
    // inverses here.
    for (COLORREF colour : { RGB(1, 2, 3), RGB(200, 100, 50), RGB(255, 255, 255) }) {
        EXPECT_EQ(ParseColorDigits(FormatColorAsDigits(colour)), colour);
    }
}

TEST(ColourTextTest, HexTexts)
{
    EXPECT_EQ(FormatHex6(0), "000000");
    // Red sits in the low byte of a COLORREF, so it comes out as the last two digits, not the
    // first two as in an HTML colour.
    EXPECT_EQ(FormatHex6(RGB(255, 0, 0)), "0000ff");
    EXPECT_EQ(FormatHex6(RGB(0, 0, 255)), "ff0000");
    // Six is a minimum width, not a limit: seven digits are kept whole, and -1 shows all eight
    // digits of its bit pattern.
    EXPECT_EQ(FormatHex6(0x1234567), "1234567");
    EXPECT_EQ(FormatHex6(-1), "ffffffff");

    // Blanks, a sign and a 0x prefix may come before the digits, and reading stops at the first
    // character that isn't a hex digit, so "12g4" is 0x12. Values out of range are held at the
    // nearest 32-bit limit. "ffffffff" therefore gives the maximum and not -1, and the text
    // FormatHex6 makes from -1 doesn't read back as -1.
    const std::vector<std::pair<const char*, int32_t>> cases = {
        { "0000ff", 255 },
        { "FF0000", 0xFF0000 },
        { "  0x1A", 26 },
        { "-ff", -255 },
        { "+1f", 31 },
        { "12g4", 0x12 },
        { "zz", 0 },
        { "", 0 },
        { "0x", 0 },
        { "0xg", 0 },
        { "7fffffff", 0x7FFFFFFF },
        { "ffffffff", std::numeric_limits<int32_t>::max() },
        { "-80000000", std::numeric_limits<int32_t>::min() },
        { "123456789abcdef", std::numeric_limits<int32_t>::max() },
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseHexNumber(text), value) << '"' << text << '"';
    }
}

// The name becomes part of the GoogleTest test name, so it may hold only letters and digits and
// must be unique within its suite.
struct EscapeCase
{
    const char* name;
    const char* text;
    const char* escaped;
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EscapeHtmlTest : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(EscapeHtmlTest, Escapes)
{
    // The function changes its argument in place, so it needs a copy of the parameter's text.
    std::string text = GetParam().text;
    EscapeHtmlSpecialChars(text);
    EXPECT_EQ(text, GetParam().escaped);
}

// An ampersand is escaped only when a blank follows, which leaves entities already in the text
// alone, and angle brackets pass through so that markup survives. The last four cases guard
// against matching byte pairs inside UTF-8: U+00A2 U+04C1 is C2 A2 D3 81, which holds A2 D3 across
// the boundary of two characters.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeHtmlTest,
    testing::Values(EscapeCase { "AmpersandBeforeBlank", "black & white", "black &amp; white" },
        EscapeCase { "EntityStays", "&nbsp;", "&nbsp;" },
        EscapeCase { "AmpersandBeforeLetterStays", "black&white", "black&white" },
        EscapeCase { "TrailingAmpersandStays", "a &", "a &" },
        EscapeCase { "DoubleQuote", "say \"hi\"", "say &quot;hi&quot;" },
        EscapeCase { "AnglesStay", "<b>", "<b>" }, EscapeCase { "Dagger", "a\u2020b", "a&dagger;b" },
        EscapeCase { "DoubleDagger", "\u2021", "&Dagger;" },
        EscapeCase { "PerMille", "5\u2030", "5&permil;" },
        EscapeCase { "Euro", "\u20AC 5 & up", "&euro; 5 &amp; up" },
        // UTF-8 text whose bytes hold the Korean code page's pairs
        // must come through untouched.
        EscapeCase { "CentThenCyrillicKeepsA2D3", "\u00A2\u04C1", "\u00A2\u04C1" },
        EscapeCase { "CentThenCyrillicKeepsA2D4", "\u00A2\u0500", "\u00A2\u0500" },
        EscapeCase { "BrailleKeepsA2B6", "\u28B6", "\u28B6" },
        EscapeCase { "CentThenKanjiKeepsA2E6", "\u00A2\u65E5", "\u00A2\u65E5" }),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

// A fixture of its own lets the same case type run against the attribute function with a different
// list of cases.
class EscapeHtmlAttributeTest : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(EscapeHtmlAttributeTest, Escapes)
{
    EXPECT_EQ(EscapeHtmlAttribute(GetParam().text), GetParam().escaped);
}

// Stricter than the in-place function: angle brackets are escaped too, and an ampersand stays only
// when it begins a complete reference, by name, decimal or hex number, closed by a semicolon. So
// "&amp" without its semicolon becomes "&amp;amp".
INSTANTIATE_TEST_SUITE_P(Cases, EscapeHtmlAttributeTest,
    testing::Values(EscapeCase { "QuoteAndAngles", "a \"b\" <c>", "a &quot;b&quot; &lt;c&gt;" },
        EscapeCase { "LoneAmpersand", "Tom & Jerry&co", "Tom &amp; Jerry&amp;co" },
        EscapeCase { "ReferencesStay", "&copy; &#169; &#xA9;", "&copy; &#169; &#xA9;" },
        EscapeCase {
            "UnfinishedReferences", "&; &#; &#x; &#12 &amp", "&amp;; &amp;#; &amp;#x; &amp;#12 &amp;amp" },
        EscapeCase { "Utf8Stays", "caf\u00E9", "caf\u00E9" }),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

// Records what the windows would have been asked to show.
class FakeHelpPopupHost : public CHelpPopupHost
{
public:
    // Stores a copy, so the tests can look at the request after the call that made it has
    // returned.
    void ShowHelpPopup(const CHelpPopupRequest& request) override { requests.push_back(request); }
    std::vector<CHelpPopupRequest> requests;
};

class HelpPopupTest : public testing::Test
{
protected:
    void SetUp() override { SetHelpPopupHost(&host); }
    // The host is a member of the fixture and dies with it, so the global pointer must be cleared
    // before then.
    void TearDown() override { SetHelpPopupHost(nullptr); }
    FakeHelpPopupHost host;
};

TEST_F(HelpPopupTest, RightAlignedPopupEndsTenPixelsLeftAndStartsTenBelow)
{
    ShowHelpBitmapRightAligned("helplayout.bmp", 500, 300);
    ASSERT_EQ(host.requests.size(), 1u);
    const CHelpPopupRequest& request = host.requests[0];
    EXPECT_EQ(request.m_strBitmapName, "helplayout.bmp");
    EXPECT_FALSE(request.m_bLeftAligned);

    // A 200 x 100 window: right edge at 490, top at 310.
    CHelpPopupOrigin origin = GetHelpPopupOrigin(request, 200);
    // The left edge is 500 - 10 - 200 = 290. It depends on the window's width, which is why the
    // origin is worked out from the request and a width together.
    EXPECT_EQ(origin.m_nLeft + 200, 490);
    EXPECT_EQ(origin.m_nTop, 310);
}

TEST_F(HelpPopupTest, LeftAlignedPopupStartsAtThePoint)
{
    ShowHelpBitmapLeftAligned("helpinnerborder.bmp", 40, 70);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_TRUE(host.requests[0].m_bLeftAligned);
    // The width of 200 has no effect here: a left-aligned popup takes the point as its top left
    // corner, with no ten-pixel gap.
    CHelpPopupOrigin origin = GetHelpPopupOrigin(host.requests[0], 200);
    EXPECT_EQ(origin.m_nLeft, 40);
    EXPECT_EQ(origin.m_nTop, 70);
}

// Clears the host itself, so it doesn't depend on which tests ran before. It passes if the call
// returns without using the null pointer.
TEST(HelpPopupWithoutHostTest, DoesNothing)
{
    SetHelpPopupHost(nullptr);
    ShowHelpBitmapRightAligned("helptitle.bmp", 1, 2);
}

} // namespace
