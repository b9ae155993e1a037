// Snapping distances and the main window's move tracking, without a display.
#include "shell/window_snapping.h"

#include <gtest/gtest.h>

namespace {

// SnapOffset gets two edge positions and gives the shift that lines them up, or nothing when they
// should stay apart. CMainWindowMoveTracker turns the main window's successive positions into the
// distances by which it was dragged. Its answers depend on the earlier calls, so the order of the
// moves in its tests matters.
struct SSnapCase
{
    const char* name;
    int reference;
    int window;
    bool referenceSizable;
    bool windowSizable;
    // Zero means already in line, while no value means no snapping.
    std::optional<int> offset;
};

class CSnapOffsetTest : public testing::TestWithParam<SSnapCase>
{
};

TEST_P(CSnapOffsetTest, MovesTheEdgeOntoTheReferenceWithinFourPixels)
{
    const SSnapCase& c = GetParam();
    EXPECT_EQ(SnapOffset(c.reference, c.window, c.referenceSizable, c.windowSizable), c.offset);
}

// The offset is reference minus window, so 100 and 103 give -3. Four pixels still snap and five do
// not, and the two windows must be alike in having a sizing frame or not.
INSTANTIATE_TEST_SUITE_P(Edges, CSnapOffsetTest,
    testing::Values(SSnapCase { "ThreeBelow", 100, 103, true, true, -3 },
        SSnapCase { "FourBelow", 100, 104, true, true, -4 },
        SSnapCase { "FiveBelowStays", 100, 105, true, true, std::nullopt },
        SSnapCase { "ThreeAbove", 100, 97, true, true, 3 },
        SSnapCase { "FiveAboveStays", 100, 95, true, true, std::nullopt },
        SSnapCase { "AlreadyInLine", 100, 100, true, true, 0 },
        SSnapCase { "BothWithoutSizingFrame", 100, 102, false, false, -2 },
        SSnapCase { "OnlyReferenceSizable", 100, 102, true, false, std::nullopt },
        SSnapCase { "OnlyWindowSizable", 100, 102, false, true, std::nullopt },
        SSnapCase { "FarEdgesDoNotOverflow", INT32_MIN, INT32_MAX, true, true, std::nullopt }),
    [](const testing::TestParamInfo<SSnapCase>& info) { return std::string(info.param.name); });

TEST(MainWindowMoveTrackerTest, FirstMoveArmsSecondStoresLaterMovesDrag)
{
    CMainWindowMoveTracker tracker;
    EXPECT_FALSE(tracker.OnMove(10, 10, false)); // the first placement
    EXPECT_FALSE(tracker.HasPosition());
    EXPECT_FALSE(tracker.OnMove(20, 30, false)); // stored
    EXPECT_TRUE(tracker.HasPosition());
    const auto drag = tracker.OnMove(60, 30, false);
    ASSERT_TRUE(drag);
    // Measured from the stored position: 60 - 20 = 40.
    EXPECT_EQ(drag->dx, 40);
    EXPECT_EQ(drag->dy, 0);
    EXPECT_FALSE(tracker.OnMove(60, 30, false)); // no change, no drag
}

TEST(MainWindowMoveTrackerTest, MinimisingAndRestoringDoesNotShiftTheToolWindows)
{
    CMainWindowMoveTracker tracker;
    tracker.OnMove(0, 0, false);
    tracker.OnMove(100, 100, false);
    // The minimised position is neither reported nor stored. Otherwise the restore below would
    // look like a drag of 32100 pixels.
    EXPECT_FALSE(tracker.OnMove(-32000, -32000, true));
    EXPECT_FALSE(tracker.OnMove(100, 100, false));
}

} // namespace
