// The entity table read both ways.
#include "html_editor/core/entity_coder.h"

#include <gtest/gtest.h>

namespace {

struct CDecodeCase
{
    const char* name;
    const char* text;
    const char* entity; // empty when nothing is recognised
    // What the editor gets in place of the entity, which need not be the Unicode character:
    // "&nbsp;" gives a plain blank and "&copy;" the three characters "(C)".
    const char* character;
};

// gtest finds this by argument-dependent lookup and prints the case's name in its messages;
// otherwise it would dump the struct's raw bytes.
void PrintTo(const CDecodeCase& row, std::ostream* out)
{
    *out << row.name;
}

class DecodeEntityTest : public testing::TestWithParam<CDecodeCase>
{
};

TEST_P(DecodeEntityTest, Decodes)
{
    const CDecodeCase& row = GetParam();
    // Only the start of the text is read, so "&amp;rest" gives "&amp;". The entity comes back in
    // the table's lower-case spelling, not as typed: "&AMP;" also gives "&amp;".
    const CEntityPair pair = DecodeEntity(row.text);
    EXPECT_EQ(pair.entity, row.entity);
    EXPECT_EQ(pair.character, row.character);
}

// "&there4;" takes up eight characters with its ampersand and semicolon and is still recognised;
// "&nbspxxx;" has its semicolon in ninth place and is not. Numeric references are not decoded
// here.
const CDecodeCase kDecodeCases[] = {
    { "Amp", "&amp;rest", "&amp;", "&" },
    { "UpperCaseName", "&AMP;", "&amp;", "&" },
    { "MixedCaseName", "&lT;", "&lt;", "<" },
    { "Quot", "&quot;", "&quot;", "\"" },
    { "NbspDecodesToBlank", "&nbsp;", "&nbsp;", " " },
    { "CopyIsThreeCharacters", "&copy;", "&copy;", "(C)" },
    { "Reg", "&reg;x", "&reg;", "(R)" },
    { "EightCharacterName", "&there4;", "&there4;", "\u2234" },
    { "ForallAtEightWithSemicolon", "&forall;", "&forall;", "\u2200" },
    { "Rdquo", "&rdquo;", "&rdquo;", "\u201D" },
    { "Iexcl", "&iexcl;", "&iexcl;", "\u00A1" },
    { "ShortestName", "&ne;", "&ne;", "\u2260" },
    { "MissingSemicolon", "&amp ", "", "" },
    { "NineCharacters", "&thereee4;", "", "" },
    { "SemicolonBeyondEight", "&nbspxxx;", "", "" },
    { "UnknownName", "&euro;", "", "" },
    { "NumericReference", "&#169;", "", "" },
    { "HexReference", "&#xA9;", "", "" },
    { "TooShort", "&;", "", "" },
    { "CutShort", "&am", "", "" },
};

INSTANTIATE_TEST_SUITE_P(Table, DecodeEntityTest, testing::ValuesIn(kDecodeCases),
    [](const testing::TestParamInfo<CDecodeCase>& info) { return std::string(info.param.name); });

struct CEncodeCase
{
    const char* name;
    uint32_t codePoint;
    const char* entity;
    const char* character;
};

void PrintTo(const CEncodeCase& row, std::ostream* out)
{
    *out << row.name;
}

class EncodeEntityTest : public testing::TestWithParam<CEncodeCase>
{
};

TEST_P(EncodeEntityTest, Encodes)
{
    const CEncodeCase& row = GetParam();
    // A code point without an entity gives two empty strings. The blank is one of them although
    // "&nbsp;" decodes to it, so the two directions are not mirror images.
    const CEntityPair pair = EncodeEntity(row.codePoint);
    EXPECT_EQ(pair.entity, row.entity);
    EXPECT_EQ(pair.character, row.character);
}

const CEncodeCase kEncodeCases[] = {
    { "LessThan", '<', "&lt;", "<" },
    { "Ampersand", '&', "&amp;", "&" },
    { "Quote", '"', "&quot;", "\"" },
    { "GreaterThan", '>', "&gt;", ">" },
    { "BlankIsNotEncoded", ' ', "", "" },
    { "LetterIsNotEncoded", 'a', "", "" },
    { "RightDoubleQuote", 0x201D, "&rdquo;", "\u201D" },
    { "InvertedExclamation", 0x00A1, "&iexcl;", "\u00A1" },
    { "Product", 0x220F, "&prod;", "\u220F" },
    // Keyed by Unicode, never by the old double-byte codes or their bytes.
    { "PlusMinusByteOfOldPairIsNothing", 0x00B1, "", "" },
    { "OldDoubleByteCodeIsNothing", 0xA1B1, "", "" },
    { "CopyrightSignIsNotEncoded", 0x00A9, "", "" },
    { "NulIsNothing", 0, "", "" },
};

INSTANTIATE_TEST_SUITE_P(Table, EncodeEntityTest, testing::ValuesIn(kEncodeCases),
    [](const testing::TestParamInfo<CEncodeCase>& info) { return std::string(info.param.name); });

// Every entity that is encoded decodes back to the same pair.
TEST(EntityCoderTest, EncodedEntitiesDecodeBack)
{
    int encoded = 0;
    // Starts past NUL, which has no entity. A table row for a code point of 0x2300 or above would
    // escape both the round trip and the count below unless this bound is raised.
    for (uint32_t codePoint = 1; codePoint < 0x2300; ++codePoint) {
        const CEntityPair pair = EncodeEntity(codePoint);
        if (pair.IsEmpty()) {
            continue;
        }
        ++encoded;
        // Compares the whole pair, so the encoder has to return the same spelling and character
        // that the decoder does.
        EXPECT_EQ(DecodeEntity(pair.entity), pair) << pair.entity;
        // An encoded character must be the UTF-8 form of its own code point. "(C)" and "(R)" could
        // not meet this.
        EXPECT_EQ(pair.character, EncodeUtf8(codePoint));
    }
    // Guards against a loop that passes because nothing was encoded. Adding or removing an
    // encodable row in the table changes this number.
    EXPECT_EQ(encoded, 38); // all rows but "&nbsp;", "&copy;" and "&reg;"
}

} // namespace
