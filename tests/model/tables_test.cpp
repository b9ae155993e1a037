/*
 * These tests check the character set table, the named colour table and the name field of a colour
 * entry. The character set tests share the global g_charsetTable, which their fixture fills before
 * each test and empties after it. The named colour tests read g_namedColorTable without filling it
 * first. Exact sizes and positions are checked, so adding or moving an entry means changing the
 * numbers here.
 */
#include "model/tables/charset_table.h"
#include "model/tables/colour_entry.h"
#include "model/tables/named_colour_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CharsetTableTest : public testing::Test
{
protected:
    void SetUp() override { FillCharsetTable(); }
    void TearDown() override { g_charsetTable.clear(); }
};

TEST_F(CharsetTableTest, HoldsTheCharacterSetsInListOrder)
{
    // An assertion that stops the test, because front(), back() and [14] are undefined on a table
    // that is too short.
    ASSERT_EQ(g_charsetTable.size(), 27u);
    EXPECT_EQ(g_charsetTable.front().m_strDisplayName, "Universal Alphabet (UTF-8)");
    EXPECT_EQ(g_charsetTable.front().m_strCharsetName, "utf-8");
    EXPECT_EQ(g_charsetTable[14].m_strCharsetName, "iso-8859-1");
    EXPECT_EQ(g_charsetTable.back().m_strDisplayName, "Vietnamese Alphabet (Windows)");
    EXPECT_EQ(g_charsetTable.back().m_strCharsetName, "windows-1258");
}

TEST_F(CharsetTableTest, FindsCharsetNamesExactly)
{
    EXPECT_EQ(FindCharsetIndex("utf-8"), 0);
    // The match is case-sensitive, and a name that isn't found gives -1, not an exception.
    EXPECT_EQ(FindCharsetIndex("UTF-8"), -1);
    EXPECT_EQ(FindCharsetIndex("windows-1258"), 26);
    EXPECT_EQ(FindCharsetIndex("shift-jis"), 21);
    EXPECT_EQ(FindCharsetIndex("utf-16"), -1);
    EXPECT_EQ(FindCharsetIndex(""), -1);
}

TEST_F(CharsetTableTest, EntryOutsideTheTableThrows)
{
    EXPECT_EQ(GetCharsetEntry(26).m_strCharsetName, "windows-1258");
    EXPECT_THROW(GetCharsetEntry(27), std::out_of_range);
    EXPECT_THROW(GetCharsetEntry(-1), std::out_of_range);
}

TEST_F(CharsetTableTest, FillingAgainRestoresTheTable)
{
    // Leaves 13 surplus entries and a damaged first one. A fill that only appended would end at 67
    // entries, not 27.
    g_charsetTable.resize(40);
    g_charsetTable[0].m_strCharsetName = "changed";
    FillCharsetTable();
    EXPECT_EQ(g_charsetTable.size(), 27u);
    EXPECT_EQ(FindCharsetIndex("utf-8"), 0);
}

TEST(NamedColorTableTest, HoldsTheNamedColoursThenCustomAndMore)
{
    ASSERT_EQ(g_namedColorTable.size(), 151u);
    EXPECT_EQ(g_namedColorTable.front().GetName(), "black");
    EXPECT_EQ(g_namedColorTable.front().m_clrColor, RGB(0, 0, 0));
    EXPECT_EQ(g_namedColorTable[148].GetName(), "azure");
    EXPECT_EQ(g_namedColorTable[149].GetName(), "custom");
    EXPECT_EQ(g_namedColorTable[149].m_clrColor, RGB(0, 0, 0));
    EXPECT_EQ(g_namedColorTable[150].GetName(), "more");
    EXPECT_EQ(g_namedColorTable[150].m_clrColor, RGB(255, 255, 255));
}

TEST(NamedColorTableTest, ColoursAreStoredRedInTheLowByte)
{
    // "red(medium-violet)" is #C71585.
    EXPECT_EQ(g_namedColorTable[17].GetName(), "red(medium-violet)");
    // Red 0xC7 is the low byte, green 0x15 the next and blue 0x85 the third, the reverse of the
    // order in #C71585.
    EXPECT_EQ(g_namedColorTable[17].m_clrColor, 0x008515C7u);
}

TEST(NamedColorTableTest, DeepSkyBlueIsThereTwiceWithTwoColours)
{
    std::vector<COLORREF> colours;
    for (const CColorEntry& entry : g_namedColorTable) {
        if (entry.GetName() == "blue(deep-sky)") {
            colours.push_back(entry.m_clrColor);
        }
    }
    EXPECT_EQ(colours, (std::vector<COLORREF> { RGB(0x00, 0x3E, 0xCD), RGB(0x00, 0xBF, 0xFF) }));
}

TEST(ColorEntryTest, LongNamesKeepWholeCharactersWithinTheField)
{
    CColorEntry entry;
    entry.SetName(std::string(50, 'a'));
    EXPECT_EQ(entry.GetName(), std::string(47, 'a'));

    // A two-byte character across the 47-byte limit is left out whole.
    entry.SetName(std::string(46, 'a') + "\xC3\xA9" + "b");
    // 46 letters and the two bytes of the character make 48, one over the limit, so the name ends
    // after the letters.
    EXPECT_EQ(entry.GetName(), std::string(46, 'a'));

    entry.SetName("short");
    EXPECT_EQ(entry.GetName(), "short");
    // The shorter name must end with its own zero, or the tail of the previous 46 letters would
    // show.
    EXPECT_EQ(entry.m_szName[5], '\0');
}

} // namespace
