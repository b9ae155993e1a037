/*
 * Checks the UTF-8 decoder and the escaping of names for CSS and HTML. The parametrised test steps
 * through a byte string by the lengths DecodeUtf8At reports, collects the code points and requires
 * IsValidUtf8 to reach the same verdict. The name test puts one text through both escapers, which
 * change different characters.
 */
#include "model/text/code_page.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"
#include "model/text/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct CDecodeCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* m_pName;
    std::string m_strBytes;
    std::vector<char32_t> m_vecCodes;
};

void PrintTo(const CDecodeCase& value, std::ostream* out)
{
    *out << value.m_pName;
}

class Utf8Decoding : public testing::TestWithParam<CDecodeCase>
{
};

// Every code point the decoder reads, one per call; an invalid byte gives
// U+FFFD and moves on by one byte.
TEST_P(Utf8Decoding, ReadsOnlyWellFormedSequences)
{
    const std::string& bytes = GetParam().m_strBytes;
    std::vector<char32_t> codes;
    for (size_t at = 0; at < bytes.size();) {
        size_t length = 0;
        codes.push_back(DecodeUtf8At(bytes, at, length));
        // A length of 0 would keep the loop in place for ever.
        ASSERT_GE(length, 1u);
        at += length;
    }
    EXPECT_EQ(codes, GetParam().m_vecCodes);
    // U+FFFD marks bad input unless the bytes encode that character itself. The exception covers
    // only this exact string, so a case that mixes it with other text would be expected to be
    // invalid.
    const bool valid
        = std::find(codes.begin(), codes.end(), char32_t(0xFFFD)) == codes.end() || bytes == "\xEF\xBF\xBD";
    EXPECT_EQ(IsValidUtf8(bytes), valid);
}

// Several refused sequences sit at the edges: E0 80 AF would come to 2F, which fits in one byte,
// ED A0 80 to the surrogate D800, and F4 90 80 80 to 110000, one past 10FFFF. Some literals are
// split because a hex escape takes in the hex digits after it, so \xFF followed by a would be one
// longer number.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decoding,
    testing::Values(CDecodeCase { "Ascii", "ab", { 'a', 'b' } },
        CDecodeCase {
            "TwoThreeAndFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", { 0xE9, 0x20AC, 0x1F600 } },
        CDecodeCase { "ReplacementCharacterItself", "\xEF\xBF\xBD", { 0xFFFD } },
        CDecodeCase { "HighestCodePoint", "\xF4\x8F\xBF\xBF", { 0x10FFFF } },
        // Regression: F5 to FF were taken as lead bytes, F8 80 80 as U+8000.
        CDecodeCase { "LeadByteF8", "\xF8\x80\x80", { 0xFFFD, 0xFFFD, 0xFFFD } },
        CDecodeCase { "LeadByteFF",
            "\xFF"
            "a",
            { 0xFFFD, 'a' } },
        CDecodeCase { "LeadByteF5", "\xF5\x80\x80\x80", { 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD } },
        CDecodeCase { "OverlongSlash", "\xC0\xAF", { 0xFFFD, 0xFFFD } },
        CDecodeCase { "OverlongThreeBytes", "\xE0\x80\xAF", { 0xFFFD, 0xFFFD, 0xFFFD } },
        CDecodeCase { "Surrogate", "\xED\xA0\x80", { 0xFFFD, 0xFFFD, 0xFFFD } },
        CDecodeCase { "AboveTheLastCodePoint", "\xF4\x90\x80\x80", { 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD } },
        CDecodeCase { "StrayContinuation",
            "a\x80"
            "b",
            { 'a', 0xFFFD, 'b' } },
        CDecodeCase { "CutShort", "\xE2\x82", { 0xFFFD, 0xFFFD } }),
    [](const testing::TestParamInfo<CDecodeCase>& info) { return std::string(info.param.m_pName); });

struct CEscapeCase
{
    const char* m_pName;
    const char* m_pText;
    const char* m_pCss;
    const char* m_pHtml;
};

// Box names a user can type, as a CSS identifier and as an attribute value.
TEST(NameEscaping, NamesBecomeIdentifiersAndAttributeValues)
{
    // A CSS hex escape ends at the blank after it. In a\7b b the blank keeps the next b from being
    // read as a third hex digit of 7b. A digit is escaped where it would start the name, alone or
    // after a dash.
    const CEscapeCase cases[] = {
        { "plain", "header", "header", "header" },
        { "leading digit", "1st", "\\31 st", "1st" },
        { "digit after a dash", "-2x", "-\\32 x", "-2x" },
        { "lone dash", "-", "\\-", "-" },
        { "dot", "a.b", "a\\.b", "a.b" },
        { "double quote", "q\"uote", "q\\\"uote", "q&quot;uote" },
        { "single quote", "a'b", "a\\'b", "a&#39;b" },
        { "angles", "x<y>", "x\\<y\\>", "x&lt;y&gt;" },
        { "hash", "h#sh", "h\\#sh", "h#sh" },
        { "reference stays text", "a&amp;b", "a\\&amp\\3b b", "a&amp;amp;b" },
        { "blank", "a b", "a\\20 b", "a b" },
        { "braces and semicolon", "a{b;c}", "a\\7b b\\3b c\\7d ", "a{b;c}" },
        { "control character", "a\tb", "a\\9 b", "a\tb" },
        { "non-ASCII", "caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9" },
        { "underscore and dash", "_a-b", "_a-b", "_a-b" },
    };
    for (const CEscapeCase& c : cases) {
        EXPECT_EQ(EscapeCssIdentifier(c.m_pText), c.m_pCss) << c.m_pName;
        EXPECT_EQ(EscapeHtmlText(c.m_pText), c.m_pHtml) << c.m_pName;
    }
}

} // namespace
