// The parser's kinds and the writer's text for the fragment forms, and
// html5lib's reading of each fragment against its written form.
#include "tests/html_editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using html_editor_test::JsonString;
using html_editor_test::Kinds;
using html_editor_test::Parse;

// Kinds are listed in token order, with 0 for a character. A closing tag is mostly the opening
// kind plus 1000, as in 100 and 1100, but the three aligned divisions 150, 151 and 152 share the
// closing kind 1150.
struct CParseCase
{
    const char* name;
    const char* html;
    const char* kinds;
    const char* written;
    // "same": html5lib reads the fragment and the written text as one tree;
    // "dropped": html5lib drops input that the editor keeps as text;
    // "same-tree": one tree, but the editor shows a placeholder or text
    // that a browser hides.
    const char* oracle = "same";
};

// GoogleTest looks this up in the namespace of CParseCase, so both must stay together.
void PrintTo(const CParseCase& row, std::ostream* out)
{
    *out << row.name;
}

class ParserTest : public testing::TestWithParam<CParseCase>
{
};

TEST_P(ParserTest, ParsesAndWrites)
{
    const CParseCase& row = GetParam();
    const std::vector<CHtmlToken> tokens = Parse(row.html);
    EXPECT_EQ(Kinds(tokens), row.kinds);
    // The writer gets the tokens alone, not the source text, so everything that must survive has
    // to be kept in them.
    EXPECT_EQ(CHtmlParser::WriteHtml(tokens), row.written);
}

// Tags with a fixed kind are written in one form, so an upper-case B comes back as a lower-case
// strong. Tags of kind 900, breaks and images keep their text as typed. A closing tag takes its
// kind from the opening it ends, which is why a closing b gives 1900 after a b with a class but
// 1100 after a plain one. With no opening, a division end gives 1190 and a span end 1140. An
// ampersand or less-than sign that starts nothing complete becomes characters and is written as an
// entity.
const CParseCase kParseCases[] = {
    { "Empty", "", "", "" },
    { "BoldBecomesStrong", "<b>x</b>", "100 0 1100", "<strong>x</strong>" },
    { "UpperCaseFixedTags", "<B>x</B><I>y</I><EM>z</EM><BR>", "100 0 1100 101 0 1101 101 0 1101 1",
        "<strong>x</strong><em>y</em><em>z</em><br>" },
    { "BreakForms", "a<br/>b<br />c<BR>", "0 1 0 1 0 1", "a<br/>b<br />c<br>" },
    { "CentredDivision", "<div style=\"text-align:center\">a</div>", "151 0 1150",
        "<div style=\"text-align:center\">a</div>" },
    { "AlignedDivisionsInAnyCase",
        "<DIV STYLE=\"TEXT-ALIGN:LEFT\">a</DIV><div style=\"text-align:right\">b</div>",
        "150 0 1150 152 0 1150",
        "<div style=\"text-align:left\">a</div><div style=\"text-align:right\">b</div>" },
    { "DivisionWithClass", "<div class=\"k\">a</div>", "190 0 1190", "<div class=\"k\">a</div>" },
    { "NestedDivisionsTakeTheirOwnEnds", "<div>a<div style=\"text-align:center\">b</div>c</div>",
        "190 0 151 0 1150 0 1190", "<div>a<div style=\"text-align:center\">b</div>c</div>" },
    { "StrayDivisionEnd", "a</div>", "0 1190", "a</div>" },
    { "ColourThenPlainSpan", "<span style=\"color:#FF0000\">a</span><span class=\"k\">b</span>",
        "121 0 1121 140 0 1140", "<span style=\"color:#FF0000\">a</span><span class=\"k\">b</span>" },
    { "StraySpanEnd", "a</span>", "0 1140", "a</span>" },
    { "SizeSpanTwoDigits", "<span style=\"font-size:14px\">a</span>", "123 0 1123",
        "<span style=\"font-size:14px\">a</span>" },
    { "OneDigitSizeAtTheEndIsPlain", "<span style=\"font-size:5px\">", "140",
        "<span style=\"font-size:5px\">" },
    { "ThreeDigitSizeIsPlain", "<span style=\"font-size:100px\">a</span>", "140 0 1140",
        "<span style=\"font-size:100px\">a</span>" },
    { "UnderlineSpan", "<SPAN STYLE=\"TEXT-DECORATION:UNDERLINE\">a</SPAN>", "120 0 1120",
        "<span style=\"text-decoration:underline\">a</span>" },
    { "BackgroundSpan", "<span style=\"background-color:#00ff80\">a</span>", "122 0 1122",
        "<span style=\"background-color:#00ff80\">a</span>" },
    { "Image", "<IMG src=\"a.png\">", "3", "<IMG src=\"a.png\">" },
    { "Link", "<a href=\"x\">l</a>", "300 0 1300", "<a href=\"x\">l</a>" },
    { "LinkAfterLineEnd", "<a\nhref=\"x\">l</A>", "300 0 1300", "<a\nhref=\"x\">l</a>" },
    { "AbbrIsNoLink", "<abbr>ab</abbr>", "900 0 0 1900", "<abbr>ab</abbr>" },
    { "AddressIsNoLink", "<address>a</address>", "900 0 1900", "<address>a</address>" },
    { "Comment", "a<!-- <b> -->b", "0 5 0", "a<!-- <b> -->b" },
    { "UnclosedComment", "<!-- a", "0 0 0 0 0 0", "&lt;!-- a", "dropped" },
    { "Script", "<script>if (a < b) x = '</b>';</script>c", "4 0",
        "<script>if (a < b) x = '</b>';</script>c" },
    { "ScriptEndInAnyCase", "<script>x</SCRIPT>c", "4 0", "<script>x</SCRIPT>c" },
    { "ScriptWithoutEndIsATag", "<script>x", "900 0", "<script>x", "same-tree" },
    { "KnownEntities", "&AMP;&lt;&copy;&nbsp;", "0 0 0 0", "&amp;&lt;&copy;&nbsp;" },
    { "UnknownEntity", "&foo;", "80", "&foo;", "same-tree" },
    { "NumericReferences", "&#169;&#xA9;", "80 80", "&#169;&#xA9;", "same-tree" },
    { "AmpersandAndBlank", "a & b", "0 0 0 0 0", "a &amp; b" },
    { "TomAndJerryIsText", "Tom & Jerry;", "0 0 0 0 0 0 0 0 0 0 0 0", "Tom &amp; Jerry;" },
    { "LessThanAndBlank", "a < b", "0 0 0 0 0", "a &lt; b" },
    { "UnclosedTagAtTheEnd", "a<x", "0 0 0", "a&lt;x", "dropped" },
    { "GreaterThanStaysText", "a>b", "0 0 0", "a>b" },
    { "LineEndsAreCharacters", "a\r\nb", "0 0 0 0", "a\r\nb" },
    { "TwoByteCharacterIsOneToken", "\xC3\xA9t\xC3\xA9", "0 0 0", "\xC3\xA9t\xC3\xA9" },
    { "FourByteCharacterIsOneToken", "\xF0\x9F\x98\x80", "0", "\xF0\x9F\x98\x80" },
    { "FixedBlockTags", "<p>a</p><h1>b</h1><ul><li>c</li></ul><table><tr><td>d</td></tr></table>",
        "400 0 1400 401 0 1401 411 410 0 1410 1411 500 501 503 0 1503 1501 1500",
        "<p>a</p><h1>b</h1><ul><li>c</li></ul><table><tr><td>d</td></tr></table>" },
    { "OtherFormats", "<u>a</u><tt>b</tt><big>c</big><SMALL>d</SMALL>",
        "104 0 1104 107 0 1107 110 0 1110 111 0 1111", "<u>a</u><tt>b</tt><big>c</big><small>d</small>" },
    // A closing "</b>" of a bold tag kept as written keeps its name.
    { "VerbatimBoldKeepsItsClosing", "<b class=\"x\">a</b>b", "900 0 1900 0", "<b class=\"x\">a</b>b" },
    { "VerbatimItalicKeepsItsClosing", "<i id=\"y\">a</I>", "900 0 1900", "<i id=\"y\">a</I>" },
    { "PlainBoldInsideVerbatimBold", "<b class=\"x\"><b>a</b>b</b>c", "900 100 0 1100 0 1900 0",
        "<b class=\"x\"><strong>a</strong>b</b>c" },
    { "OtherTagAndClosing", "<font color=\"red\">a</font>", "900 0 1900", "<font color=\"red\">a</font>" },
};

// Row names become part of the test names and must be unique, with letters and digits only; the
// oracle rows below carry the same names.
INSTANTIATE_TEST_SUITE_P(Table, ParserTest, testing::ValuesIn(kParseCases),
    [](const testing::TestParamInfo<CParseCase>& info) { return std::string(info.param.name); });

// A byte that starts no valid UTF-8 sequence is a token of its own and is
// written back unchanged (not part of the oracle's table: not UTF-8).
TEST(ParserBytesTest, InvalidBytesStayAsTheyAre)
{
    // FF can start no sequence. C3 needs a second byte, but a less-than sign follows, so it stands
    // alone and must not swallow the tag. E2 82 is a three-byte character cut short, and its two
    // bytes become two tokens.
    const std::string html = "a\xFF\xC3<b>\xE2\x82";
    const std::vector<CHtmlToken> tokens = Parse(html);
    EXPECT_EQ(Kinds(tokens), "0 0 0 100 0 0");
    EXPECT_EQ(tokens[1].m_strMarkup, "\xFF");
    EXPECT_EQ(CHtmlParser::WriteHtml(tokens), "a\xFF\xC3<strong>\xE2\x82");
}

TEST(ParserValuesTest, SpansCarryTheirColoursAndSizes)
{
    const std::vector<CHtmlToken> tokens = Parse("<span style=\"color:#1z8040\">a</span>"
                                                 "<span style=\"background-color:#z1A0ff\">b</span>"
                                                 "<span style=\"font-size:7px\">c</span>"
                                                 "<span style=\"font-size:xpx\">d</span>"
                                                 "<span style=\"font-size:3xpx\">e</span>");
    // Every span takes three tokens, so the opening tags are at 0, 3, 6, 9 and 12. The kinds are
    // asserted first because those indices are used below.
    ASSERT_EQ(Kinds(tokens), "121 0 1121 122 0 1122 123 0 1123 123 0 1123 123 0 1123");
    EXPECT_EQ(tokens[0].m_nColor, RGB(0x01, 0x80, 0x40)); // "1z" reads as far as it goes
    EXPECT_EQ(tokens[3].m_nColor, RGB(0x00, 0xA0, 0xFF)); // "z1" reads nothing
    // One digit is enough here because text follows the tag; the table has a one-digit size at the
    // end of the input, which is a plain span.
    EXPECT_EQ(tokens[6].m_nValue, 7);
    EXPECT_EQ(tokens[9].m_nValue, 0);
    // Reading stops at the first character that is no digit, so 3x gives 3, while a size that
    // starts with x gives 0.
    EXPECT_EQ(tokens[12].m_nValue, 3);
}

TEST(ParserValuesTest, DisplayTexts)
{
    const std::vector<CHtmlToken> tokens = Parse("<img src=x>&foo;&lt;<!--c--><script>s</script>");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].m_strDisplay, "[IMG]");
    // The display text is only what the editor shows. The unknown entity is still written back as
    // typed, as UnknownEntity in the table checks.
    EXPECT_EQ(tokens[1].m_strDisplay, "[T]");
    EXPECT_EQ(tokens[2].m_strDisplay, "<");
    EXPECT_EQ(tokens[3].m_strDisplay, "[COMMENT]");
    EXPECT_EQ(tokens[4].m_strDisplay, "[SCRIPT]");
}

// html5lib reads every fragment of the table and its written text as one
// tree, and shows the text the editor shows.
TEST(ParserOracleTest, Html5libReadsTheWrittenTextAsTheFragment)
{
    std::string rows = "[";
    for (const CParseCase& row : kParseCases) {
        // Only characters and breaks count as shown text. Placeholders such as those for images,
        // comments and scripts have kinds of their own and are left out, as a browser shows no
        // such text.
        std::string shown;
        for (const CHtmlToken& token : Parse(row.html)) {
            if (token.m_nKind == HTK_TEXT) {
                shown += token.m_strDisplay;
            } else if (token.m_nKind == HTK_BREAK) {
                shown += "\n";
            }
        }
        // The string already holds the opening bracket, so a size above 1 means that a row came
        // before and a comma is needed. JsonString quotes and escapes the values, which contain
        // quotes and line ends.
        rows += std::string(rows.size() > 1 ? "," : "") + "{\"name\":" + JsonString(row.name)
            + ",\"fragment\":" + JsonString(row.html) + ",\"written\":" + JsonString(row.written)
            + ",\"expect\":" + JsonString(row.oracle) + ",\"shown\":" + JsonString(shown) + "}";
    }
    rows += "]";
    std::string report;
    // The report is printed when the call fails, and the name sent with each row makes it possible
    // to tell which fragment is meant.
    EXPECT_TRUE(html_editor_test::RunOracle("trees", "parser", rows, report)) << report;
}

} // namespace
