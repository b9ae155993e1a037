// The Colorful Text item's rows and the editor's six members: rows 0, 1, 2,
// 6, 7 and 8 map to them, rows 3 to 5 stay as they are.
#include "element_tool/dialogs/core/colorful_item.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Two items; rows 3 to 5 hold marks that nothing may touch.
std::vector<std::string> TwoItems(std::string size, std::string unit, std::string bold, std::string colour)
{
    // Each item takes nine rows, so item 0 fills rows 0 to 8 and item 1 starts at row 9.
    std::vector<std::string> rows = { "1", "1", "", "keep3", "keep4", "keep5", "000000000", "first", "" };
    const std::vector<std::string> second
        = { std::move(size), std::move(unit), std::move(bold), "k3", "k4", "k5", std::move(colour), "Hot", "" };
    // Row r of item 1 is now rows[9 + r]: size at 9, unit at 10, bold at 11, colour at 15, text at
    // 16 and link at 17.
    rows.insert(rows.end(), second.begin(), second.end());
    return rows;
}

TEST(ColorfulItem, PureRedRowUnchangedThroughTheEditor)
{
    std::vector<std::string> rows = TwoItems("12", "1", "O", "255000000");
    const std::vector<std::string> before = rows;
    ASSERT_TRUE(HasColorfulItem(rows, 1));
    const CColorfulItem item = ReadColorfulItem(rows, 1);
    EXPECT_EQ(item.m_fSize, 12.0f);
    EXPECT_EQ(item.m_nUnit, 1);
    EXPECT_TRUE(item.m_bBold);
    // The stored colour is three decimal digits each for red, green and blue, so "255000000" is
    // red 255, which lands in the lowest byte.
    EXPECT_EQ(item.m_clrColor, 0x0000FFu) << "red in the low byte";
    EXPECT_EQ(item.m_strText, "Hot");
    EXPECT_EQ(item.m_strLink, "");
    WriteColorfulItem(rows, 1, item);
    // Comparing the whole vector also covers item 0 and the marks in rows 3 to 5, not just the six
    // mapped rows.
    EXPECT_EQ(rows, before);
}

struct SizeCase
{
    const char* name;
    std::string stored;
    float size;
    std::string written;
};

class ColorfulSize : public testing::TestWithParam<SizeCase>
{
};

TEST_P(ColorfulSize, ShownAndStoredBack)
{
    const SizeCase& c = GetParam();
    std::vector<std::string> rows = TwoItems(c.stored, "3", "", "000000000");
    CColorfulItem item = ReadColorfulItem(rows, 1);
    EXPECT_EQ(item.m_fSize, c.size);
    EXPECT_EQ(FormatColorfulSize(item.m_fSize), c.written);
    WriteColorfulItem(rows, 1, item);
    // The size is row 0 of item 1, hence 9 x 1 + 0. It holds the formatted text, so "big" comes
    // back as "0".
    EXPECT_EQ(rows[9], c.written);
}

// "inf" and "nan" are spellings that the standard float parsers accept, so they need their own
// cases beside "big", which holds no number. The lambda turns each name into the test's suffix, so
// names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Sizes, ColorfulSize,
    testing::Values(SizeCase { "Fraction", "10.5", 10.5f, "10.5" }, SizeCase { "Whole", "10", 10.0f, "10" },
        SizeCase { "Negative", "-2", -2.0f, "-2" }, SizeCase { "NotANumber", "big", 0.0f, "0" },
        SizeCase { "Infinite", "inf", 0.0f, "0" }, SizeCase { "Nan", "nan", 0.0f, "0" }),
    [](const auto& info) { return std::string(info.param.name); });

// Regression: a size that is no finite number is stored as 0, whatever
// put it into the member.
TEST(ColorfulItem, NonFiniteMemberIsStoredAsZero)
{
    std::vector<std::string> rows = TwoItems("12", "1", "O", "255000000");
    CColorfulItem item = ReadColorfulItem(rows, 1);
    // Setting the member directly bypasses the reading side, so the write itself has to turn the
    // value into 0.
    item.m_fSize = std::numeric_limits<float>::infinity();
    WriteColorfulItem(rows, 1, item);
    EXPECT_EQ(rows[9], "0");
    item.m_fSize = std::numeric_limits<float>::quiet_NaN();
    WriteColorfulItem(rows, 1, item);
    EXPECT_EQ(rows[9], "0");
}

TEST(ColorfulItem, BoldReleasedStoresAnEmptyRow)
{
    std::vector<std::string> rows = TwoItems("12", "1", "O", "001002003");
    CColorfulItem item = ReadColorfulItem(rows, 1);
    item.m_bBold = false;
    // The low byte is red: 0x01, 0x02 and 0x03 read from the low end give 001, 002 and 003.
    item.m_clrColor = 0x030201;
    item.m_strLink = "http://example.org/";
    WriteColorfulItem(rows, 1, item);
    EXPECT_EQ(rows[11], "");
    EXPECT_EQ(rows[15], "001002003");
    EXPECT_EQ(rows[17], "http://example.org/");
    // Rows 12 to 14 are rows 3 to 5 of item 1, which have no member and must survive a write.
    EXPECT_EQ(rows[12], "k3");
    EXPECT_EQ(rows[13], "k4");
    EXPECT_EQ(rows[14], "k5");
    EXPECT_EQ(rows[8], "") << "the first item is not touched";
}

TEST(ColorfulItem, OnlyWholeItemsExist)
{
    std::vector<std::string> rows = TwoItems("12", "1", "O", "255000000");
    EXPECT_TRUE(HasColorfulItem(rows, 0));
    // Two items make 18 rows, while index 2 would need row 9 x 2 + 8 = 26.
    EXPECT_FALSE(HasColorfulItem(rows, 2));
    EXPECT_FALSE(HasColorfulItem(rows, -1));
    // With 17 rows left, item 1 lacks only its link row 17, and that is enough for it not to count
    // as an item.
    rows.pop_back();
    EXPECT_FALSE(HasColorfulItem(rows, 1)) << "9 x index + 8 must be below the row count";
}

} // namespace
