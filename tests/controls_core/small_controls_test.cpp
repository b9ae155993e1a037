// The small shared controls without windows: the picture picker's strip,
// the border sides' order, the tab colours and the tab rows.
#include "controls/core/side_order_and_tabs.h"
#include "controls/core/thumbnail_picker_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


// Checks the picture picker's strip, the order of the border sides, the tab colours and the
// wrapping of tabs as plain calculations. The strip tests share the pictures made here, whose
// differing widths make a mistake in a left edge visible in the ones after it. They set the
// pictures first and then the client width, because scrolling and centring depend on both.
std::vector<CPickerPicture> ThreePictures()
{
    return { { "a.png", 16, 10, false }, { "b.png", 32, 40, true }, { "c.png", 48, 20, false } };
}

TEST(ThumbnailPicker, LaysOutPicturesTenPixelsApart)
{
    CThumbnailPickerStrip strip;
    strip.SetPictures(ThreePictures());
    EXPECT_EQ(strip.LeftOf(0), 10);
    // Each left edge is the previous one plus that picture's width plus 10: 10 + 16 + 10 = 36,
    // then 36 + 32 + 10 = 78. The total has the gap at the end too: 78 + 48 + 10 = 136.
    EXPECT_EQ(strip.LeftOf(1), 36);
    EXPECT_EQ(strip.LeftOf(2), 78);
    EXPECT_EQ(strip.TotalWidth(), 136);
    EXPECT_EQ(strip.MaxHeight(), 40);

    strip.SetPictures({});
    EXPECT_EQ(strip.TotalWidth(), 0);
    strip.SetClientWidth(100);
    // An empty strip is narrower than the client, and the maximum is held at 0 instead of going to
    // -100.
    EXPECT_EQ(strip.ScrollMax(), 0);
    EXPECT_FALSE(strip.ClickAt(20));
}

TEST(ThumbnailPicker, ClickSelectsThePictureUnderIt)
{
    CThumbnailPickerStrip strip;
    strip.SetPictures(ThreePictures());
    strip.SetClientWidth(60);
    EXPECT_EQ(strip.Selected(), 0);
    EXPECT_TRUE(strip.ClickAt(40));
    EXPECT_EQ(strip.Selected(), 1);
    // The second picture covers 36 up to 68 and the third starts at 78, so 70 hits neither and the
    // selection stays.
    EXPECT_FALSE(strip.ClickAt(70)) << "between pictures";
    EXPECT_EQ(strip.Selected(), 1);
    strip.SetScrollPos(50);
    EXPECT_TRUE(strip.ClickAt(30)) << "x 80 of the strip";
    EXPECT_EQ(strip.Selected(), 2);
}

TEST(ThumbnailPicker, SelectImageByExactNameAndScroll)
{
    CThumbnailPickerStrip strip;
    strip.SetPictures(ThreePictures());
    strip.SetClientWidth(60);
    // The total of 136 less the client's 60.
    EXPECT_EQ(strip.ScrollMax(), 76);
    EXPECT_EQ(strip.HalfPage(), 30);

    strip.SelectImage("C.PNG");
    EXPECT_EQ(strip.Selected(), 0) << "letter case counts";
    strip.SelectImage("b.png");
    EXPECT_EQ(strip.Selected(), 1);
    // The picture's left edge, not its middle, is brought to half the client width.
    EXPECT_EQ(strip.ScrollPos(), 36 - 30);
    strip.SelectImage("c.png");
    EXPECT_EQ(strip.ScrollPos(), 78 - 30) << "centred";
    strip.SetScrollPos(40);
    strip.SelectImage("a.png");
    EXPECT_EQ(strip.ScrollPos(), 40) << "the first picture never scrolls";
    strip.ScrollBy(500);
    // 40 + 500 is held at the maximum.
    EXPECT_EQ(strip.ScrollPos(), 76);
}

struct SideCase
{
    const char* name;
    // One decimal digit per place: 0 left, 1 top, 2 right, 3 bottom. Missing leading digits count
    // as 0, so 123 is read as 0123.
    int32_t code;
    std::vector<std::string> items;
};

class SideOrderTable : public testing::TestWithParam<SideCase>
{
};

TEST_P(SideOrderTable, ListsTheSidesInOrder)
{
    EXPECT_EQ(SideOrderItems(GetParam().code), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(SideOrder, SideOrderTable,
    testing::Values(SideCase { "Default123", 123, { "left", "top", "right", "bottom" } },
        SideCase { "Reverse3210", 3210, { "bottom", "right", "top", "left" } },
        SideCase { "Mixed3012", 3012, { "bottom", "left", "top", "right" } },
        SideCase { "DigitFourSkipped", 3412, { "bottom", "top", "right" } },
        SideCase { "AllLeftWhenZero", 0, { "left", "left", "left", "left" } }),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST(SideOrder, DraggingBottomToTheTopGives3012)
{
    std::vector<std::string> items = SideOrderItems(123);
    MoveSideOrderItem(items, 3, 0);
    EXPECT_EQ(items, (std::vector<std::string> { "bottom", "left", "top", "right" }));
    EXPECT_EQ(SideOrderCode(items), 3012);
    // The target 4 is one past the last item and means the end.
    MoveSideOrderItem(items, 0, 4);
    EXPECT_EQ(SideOrderCode(items), 123);
    // An unknown name keeps its place as a 0: 3, 0, 1.
    EXPECT_EQ(SideOrderCode({ "bottom", "nonsense", "top" }), 301);
}

TEST(TabColours, ByExactCaptionShortFormsIncluded)
{
    EXPECT_EQ(TabColourForCaption("Common"), 0xFFEBFAu);
    EXPECT_EQ(TabColourForCaption("Co.."), 0xFFEBFAu);
    EXPECT_EQ(TabColourForCaption("B.G."), 0xFFF5F0u);
    EXPECT_EQ(TabColourForCaption("Bo..2"), 0xF0F0FFu);
    EXPECT_EQ(TabColourForCaption("Border (II)"), 0xF0F0FFu);
    EXPECT_EQ(TabColourForCaption("Custom"), 0xF0FFF0u);
    EXPECT_EQ(TabColourForCaption("common"), 0xFFFFFFu);
    EXPECT_EQ(TabColourForCaption("Links"), 0xFFFFFFu);
}

TEST(TabStrip, RowsWrapWhenTheNextTabDoesNotFit)
{
    const std::vector<RECT> tabs = LayOutTabRows({ 60, 80, 50, 200, 40 }, 200, 24);
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[0], (RECT { 0, 0, 60, 24 }));
    EXPECT_EQ(tabs[2], (RECT { 140, 0, 190, 24 }));
    // 60 + 80 + 50 leaves 10 free, so the 200 wide tab opens a row, which it fills exactly.
    EXPECT_EQ(tabs[3], (RECT { 0, 24, 200, 48 }));
    EXPECT_EQ(tabs[4], (RECT { 0, 48, 40, 72 }));
}

} // namespace
