// The stored window-state text and the rule that brings a window back onto
// a display, without a display.
#include "shell/auto_save_interval.h"
#include "shell/window_placement.h"

#include <gtest/gtest.h>

namespace {

// A window's place is stored as one line of text, which ParseWindowState turns into an
// SWindowState and StoredRectOnDisplays into a rectangle on one of the given displays. The tests
// follow that path from the text format through the clamping rule to damaged texts that still
// parse. The auto-save period is checked here too, as another stored number that must be brought
// into range.
TEST(WindowStateTextTest, HoldsElevenNumbersAndReadsBack)
{
    SWindowState state;
    state.flags = 2;
    state.showCommand = kShowMaximized;
    state.left = -10;
    state.top = 20;
    state.right = 790;
    state.bottom = 620;
    state.visible = 1;
    const std::string text = FormatWindowState(state);
    // The order is flags, show command, four numbers left at their default of -1, then left, top,
    // right, bottom and visible.
    EXPECT_EQ(text, "2,3,-1,-1,-1,-1,-10,20,790,620,1");
    const auto read = ParseWindowState(text);
    ASSERT_TRUE(read);
    // Comparing the texts covers all eleven fields at once.
    EXPECT_EQ(FormatWindowState(*read), text);
}

struct SBadText
{
    const char* name;
    const char* text;
};

class CBadWindowStateTest : public testing::TestWithParam<SBadText>
{
};

TEST_P(CBadWindowStateTest, IsNotUsed)
{
    EXPECT_FALSE(ParseWindowState(GetParam().text));
}

// One bad part rejects the whole text. MissingComma does hold eleven numbers, but a blank stands
// where a comma must be, and HugeNumber is too large even for 64 bits.
INSTANTIATE_TEST_SUITE_P(Texts, CBadWindowStateTest,
    testing::Values(SBadText { "Empty", "" }, SBadText { "TenNumbers", "0,1,-1,-1,-1,-1,1,2,3,4" },
        SBadText { "Words", "0,1,a,-1,-1,-1,1,2,3,4,1" },
        SBadText { "MissingComma", "0,1,-1,-1,-1,-1,1,2,3 4,1" },
        SBadText { "HugeNumber", "0,1,-1,-1,-1,-1,1,2,3,99999999999999999999,1" }),
    [](const testing::TestParamInfo<SBadText>& info) { return std::string(info.param.name); });

struct SClampCase
{
    const char* name;
    wxRect rect;
    wxRect expected;
    // The default of 0 x 0 sets no lower bound on shrinking.
    wxSize minimum = wxSize();
};

class CClampToDisplayTest : public testing::TestWithParam<SClampCase>
{
};

TEST_P(CClampToDisplayTest, KeepsTheWindowOnADisplay)
{
    // The second display is shorter than the first, and its right and bottom edges lie at 2624 and
    // 768.
    const std::vector<wxRect> displays = { wxRect(0, 0, 1600, 1200), wxRect(1600, 0, 1024, 768) };
    EXPECT_EQ(ClampRectToDisplays(GetParam().rect, displays, GetParam().minimum), GetParam().expected);
}

// A window keeps its size if it fits and moves just far enough: from x 9000 with width 500 it goes
// to 2624 - 500 = 2124. One that is too big shrinks to the display, but not below its minimum, so
// 1100 x 800 stays larger than the 1024 x 768 display and sits at its top left. In the last case
// the right edge would pass the 32-bit range if it were added up in 32 bits.
INSTANTIATE_TEST_SUITE_P(Rects, CClampToDisplayTest,
    testing::Values(SClampCase { "InsideStays", wxRect(100, 100, 500, 400), wxRect(100, 100, 500, 400) },
        SClampCase { "OffToTheRightComesBackOntoTheNearestDisplay", wxRect(9000, 100, 500, 400),
            wxRect(2124, 100, 500, 400) },
        SClampCase { "OffToTheLeftComesBackOntoTheNearestDisplay", wxRect(-9000, 900, 500, 400),
            wxRect(0, 800, 500, 400) },
        SClampCase { "TitleBarAboveTheScreenComesDown", wxRect(300, -20, 700, 720), wxRect(300, 0, 700, 720) },
        SClampCase { "BelowTheSecondDisplayComesUpOntoIt", wxRect(2000, 800, 500, 300),
            wxRect(2000, 468, 500, 300) },
        SClampCase { "ShrinksToTheDisplayAboveTheSmallestSize", wxRect(1650, 10, 1200, 900),
            wxRect(1600, 0, 1024, 768), wxSize(900, 700) },
        SClampCase { "SmallestSizeBiggerThanTheDisplayStaysAtItsTopLeft", wxRect(1700, 100, 1200, 900),
            wxRect(1600, 0, 1100, 800), wxSize(1100, 800) },
        SClampCase { "AboveTheTopComesDown", wxRect(100, -300, 500, 400), wxRect(100, 0, 500, 400) },
        SClampCase {
            "MostlyOnSecondDisplayStaysThere", wxRect(2400, 600, 500, 400), wxRect(2124, 368, 500, 400) },
        SClampCase { "BiggerThanTheDisplayShrinks", wxRect(-50, -50, 3000, 2000), wxRect(0, 0, 1600, 1200) },
        SClampCase { "RightEdgePastTheLargestIntegerComesBack", wxRect(INT32_MAX - 10, INT32_MAX - 10, 100, 100),
            wxRect(2524, 668, 100, 100) }),
    [](const testing::TestParamInfo<SClampCase>& info) { return std::string(info.param.name); });

// A damaged stored text may hold any edges: the size is worked out without
// overflowing and the window still lands on a display.
TEST(StoredRectOnDisplaysTest, RegressionExtremeEdgesLandOnADisplay)
{
    const std::vector<wxRect> displays = { wxRect(0, 0, 1600, 1200) };
    const struct
    {
        const char* text;
        // The first width would be 4294967295, which does not fit in 32 bits. In the second text
        // the edges are swapped, so the negative size becomes 1 x 1, placed in the display's last
        // pixel. The third is an ordinary text: 700 - 100 = 600 wide and 600 - 200 = 400 high.
        wxRect expected;
    } kCases[] = {
        { "0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647,1", wxRect(0, 0, 1600, 1200) },
        { "0,1,-1,-1,-1,-1,2147483647,2147483647,-2147483648,-2147483648,1", wxRect(1599, 1199, 1, 1) },
        { "0,1,-1,-1,-1,-1,100,200,700,600,1", wxRect(100, 200, 600, 400) },
    };
    for (const auto& c : kCases) {
        const std::optional<SWindowState> state = ParseWindowState(c.text);
        // The extreme edges still fit in 32 bits, so the parser must accept them and leave the
        // correction to the next step.
        ASSERT_TRUE(state) << c.text;
        EXPECT_EQ(StoredRectOnDisplays(*state, displays), c.expected) << c.text;
    }
}

TEST(AutoSaveIntervalTest, IsKeptToOneMinuteToOneDayIn64Bits)
{
    EXPECT_EQ(AutoSavePeriodMilliseconds(0), 60000);
    EXPECT_EQ(AutoSavePeriodMilliseconds(-5), 60000);
    EXPECT_EQ(AutoSavePeriodMilliseconds(20), 1200000);
    EXPECT_EQ(AutoSavePeriodMilliseconds(1440), 86400000);
    // In 32 bits the multiplication by 60000 would overflow; the result must be the cap of one
    // day.
    EXPECT_EQ(AutoSavePeriodMilliseconds(INT32_MAX), 86400000);
}

} // namespace
