#include "model/text/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Restores the default legacy code page after tests that change it.
class CodePageTest : public testing::Test
{
protected:
    void TearDown() override { ASSERT_TRUE(SetLegacyCodePage(kDefaultLegacyCodePage)); }
};

struct ConversionCase
{
    const char* name;
    std::string text;
    std::string utf8;
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnsiToUtf8Test : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(AnsiToUtf8Test, Converts)
{
    EXPECT_EQ(ConvertAnsiToUtf8(GetParam().text), GetParam().utf8);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Cases, AnsiToUtf8Test,
    testing::Values(
        // Valid UTF-8 stays exactly as it is.
        ConversionCase { "Empty", "", "" }, ConversionCase { "Ascii", "index.html", "index.html" },
        ConversionCase { "Utf8Accent", "caf\xC3\xA9", "caf\xC3\xA9" },
        ConversionCase { "Utf8FourBytes", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82" },
        ConversionCase { "Utf8Euro", "\xE2\x82\xAC", "\xE2\x82\xAC" },
        ConversionCase { "NulIsKept", "a\0b"s, "a\0b"s },
        // Anything else is read as windows-1252.
        ConversionCase { "LatinAccent", "caf\xE9", "caf\xC3\xA9" },
        ConversionCase { "EuroSign", "\x80", "\xE2\x82\xAC" },
        ConversionCase { "CurlyQuotes", "\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D" },
        ConversionCase { "NulBeforeLegacyByteIsKept", "a\0\xE9"s, "a\0\xC3\xA9"s },
        ConversionCase { "YDiaeresisLast", "\xFF", "\xC3\xBF" },
        // The five bytes windows-1252 leaves undefined keep their numbers.
        ConversionCase { "Undefined81", "\x81", "\xC2\x81" },
        ConversionCase { "Undefined8D", "\x8D", "\xC2\x8D" },
        ConversionCase { "Undefined8F", "\x8F", "\xC2\x8F" },
        ConversionCase { "Undefined90", "\x90", "\xC2\x90" },
        ConversionCase { "Undefined9D", "x\x9Dy\x81", "x\xC2\x9Dy\xC2\x81" },
        // One bad byte makes the whole text legacy, the valid-looking pair included.
        ConversionCase { "MixedIsReadAsLegacy", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9" },
        ConversionCase { "OverlongSlash", "\xC0\xAF", "\xC3\x80\xC2\xAF" },
        ConversionCase { "Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC" },
        ConversionCase { "CutSequence", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A" }),
    [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(Utf8ValidityTest, RejectsMalformedSequences)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        { "", true },
        { "\x7F", true },
        { "\xC2\x80", true },
        { "\xEF\xBF\xBF", true },
        { "\xF4\x8F\xBF\xBF", true },
        { "\x80", false },
        { "\xC1\xBF", false },
        { "\xE0\x9F\xBF", false },
        { "\xED\xBF\xBF", false },
        { "\xF0\x8F\xBF\xBF", false },
        { "\xF4\x90\x80\x80", false },
        { "\xF5\x80\x80\x80", false },
        { "\xE2\x82", false },
        { "\xC3\x28", false },
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(text);
    }
}

TEST(AnsiToUtf8Test, EveryHighByteBecomesItsOwnCharacter)
{
    std::set<std::string> seen;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        std::string utf8 = ConvertAnsiToUtf8(std::string(1, char(byte)));
        EXPECT_TRUE(IsValidUtf8(utf8)) << byte;
        EXPECT_GE(utf8.size(), 2u) << byte;
        seen.insert(utf8);
    }
    EXPECT_EQ(seen.size(), 128u);
}

TEST_F(CodePageTest, KoreanCodePageTurnsItsPairsIntoCharacters)
{
    ASSERT_TRUE(SetLegacyCodePage("CP949"));
    EXPECT_EQ(GetLegacyCodePage(), "CP949");
    // Dagger, double dagger, per mille, euro.
    EXPECT_EQ(ConvertAnsiToUtf8("\xA2\xD3\xA2\xD4\xA2\xB6\xA2\xE6"), "\u2020\u2021\u2030\u20AC");
    // A lead byte without its partner at the end is kept, not dropped.
    EXPECT_EQ(ConvertAnsiToUtf8("\xA2\xD3\xB0"), "\u2020\u00B0");
    // glibc converts this unassigned pair to nothing; its bytes must stay.
    EXPECT_EQ(ConvertAnsiToUtf8("\xA2\xE8/"), "\u00A2\u00E8/");
}

TEST_F(CodePageTest, StatefulCodePageEscapesProduceNoBytes)
{
    ASSERT_TRUE(SetLegacyCodePage("ISO-2022-JP"));
    // The escapes switch into and out of JIS X 0208; 0x80 marks the text as not UTF-8.
    EXPECT_EQ(ConvertAnsiToUtf8("a\x1B$B$3\x1B(Bb\x80"), "a\u3053b\u0080");
}

TEST_F(CodePageTest, UnknownCodePageIsRefused)
{
    EXPECT_FALSE(SetLegacyCodePage("no-such-code-page"));
    EXPECT_EQ(GetLegacyCodePage(), "windows-1252");
    EXPECT_EQ(ConvertAnsiToUtf8("\xE9"), "\xC3\xA9");
}

} // namespace
