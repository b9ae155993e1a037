/*
 * Runs a table of HTML fragments through CompactHtml, which changes the string in place, and
 * compares the whole result.
 */
#include "model/project/compact_html.h"

#include <gtest/gtest.h>

namespace {

struct CompactCase
{
    const char* name;
    const char* input;
    const char* expected;
};

void PrintTo(const CompactCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompactHtmlTest : public testing::TestWithParam<CompactCase>
{
};

TEST_P(CompactHtmlTest, Compacts)
{
    std::string html = GetParam().input;
    CompactHtml(html);
    EXPECT_EQ(html, GetParam().expected);
}

// A run of blanks shrinks to its first character, so a tab may be what stays. A line end becomes
// one blank next to text, but vanishes between two tags, at either end of the text and after a
// blank. In "ScriptKeptAsWritten" the line end before the script goes, while the blanks after it
// leave one. From a script's opening tag to its closing tag nothing may change, since line ends
// can matter there.
const CompactCase kCompactCases[] = {
    { "BlanksAndLineEndsShrink", "a  b\r\n  c", "a b c" },
    { "TabsCountAsBlanks", "a\t\t b", "a\tb" },
    { "LineEndBetweenWordsKeepsThemApart", "word\r\nword", "word word" },
    { "BareLineFeedBetweenWords", "one\ntwo\rthree", "one two three" },
    { "SeveralLineEndsGiveOneBlank", "a\r\n\r\n  \r\n b", "a b" },
    { "LineEndAfterBlankAddsNothing", "a \r\nb", "a b" },
    { "LineEndBetweenTagsVanishes", "<div>\r\n<p>", "<div><p>" },
    { "LineEndBetweenTextAndTagKeepsBlank", "text\r\n<b>bold</b>\r\nmore", "text <b>bold</b> more" },
    { "LeadingAndTrailingLineEndsVanish", "\r\nx\r\n", "x" },
    { "ScriptKeptAsWritten", "<p>a  b</p>\r\n<script>\r\n  var x;\r\n</script>  \r\n<p>c  d</p>",
        "<p>a b</p><script>\r\n  var x;\r\n</script> <p>c d</p>" },
    { "ScriptMatchIgnoresCase", "<ScRiPt>a  \r\nb</sCrIpT>x  y", "<ScRiPt>a  \r\nb</sCrIpT>x y" },
    { "UnclosedScriptRunsToTheEnd", "<script>a  \r\n  b", "<script>a  \r\n  b" },
    { "Empty", "", "" },
};

INSTANTIATE_TEST_SUITE_P(Cases, CompactHtmlTest, testing::ValuesIn(kCompactCases),
    [](const testing::TestParamInfo<CompactCase>& info) { return info.param.name; });

} // namespace
