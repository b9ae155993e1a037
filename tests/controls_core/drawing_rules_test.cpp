// The rules of the shared drawing aids without a display: the clip test,
// the shading pens, the rounded boxes, and the group box's parts.
#include "controls/core/group_box_layout.h"
#include "controls/core/shade_fill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the arithmetic behind the shared drawing aids by comparing rectangles and colours
// exactly, so no window is needed. Two parameterised fixtures take their rows from tables, where
// the name field becomes the suffix of the test's name; the other tests call the functions
// directly. The shading tests build on one another: MakeShadePens gives the list of colours,
// ShadePenIndex picks a place in it, and the pixel functions are compared with both.
struct SClipCase
{
    const char* name;
    int x, y, w, h;
    bool drawn;
};

class ClipTestTest : public testing::TestWithParam<SClipCase>
{
};

TEST_P(ClipTestTest, SkipsShapesWhollyOutsideAndDrawsTouchingOnes)
{
    // The limits count as part of the clip here. A shape from x 10 with width 90 ends at 100 and
    // is drawn, with width 89 it ends at 99 and is skipped; on the right, a start at 200 is drawn
    // and one at 201 is not.
    const RECT clip { 100, 100, 200, 150 };
    const SClipCase& c = GetParam();
    EXPECT_EQ(ShapeMeetsClip(clip, c.x, c.y, c.w, c.h), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClipTestTest,
    testing::Values(SClipCase { "Inside", 120, 110, 10, 10, true },
        SClipCase { "Covering", 0, 0, 500, 500, true }, SClipCase { "WhollyLeft", 10, 110, 89, 10, false },
        SClipCase { "TouchingLeft", 10, 110, 90, 10, true },
        SClipCase { "WhollyRight", 201, 110, 10, 10, false },
        SClipCase { "TouchingRight", 200, 110, 10, 10, true },
        SClipCase { "WhollyAbove", 120, 10, 10, 89, false },
        SClipCase { "TouchingTop", 120, 10, 10, 90, true },
        SClipCase { "WhollyBelow", 120, 151, 10, 10, false },
        SClipCase { "TouchingBottom", 120, 150, 10, 10, true },
        // Regression: x + w overflowed and a far shape passed the test.
        SClipCase { "FarLeftWithHugeWidthDoesNotWrap", -2147483647, 110, 2147483647, 10, false }),
    [](const testing::TestParamInfo<SClipCase>& info) { return std::string(info.param.name); });

TEST(ShadeFillTest, DarkeningStepsThirtyTimesAndStopsAtBlack)
{
    const std::vector<COLORREF> pens = MakeShadePens(RGB(100, 20, 5), 1);
    // A fatal check, because reading front(), back() or pens[4] of a shorter list would be
    // undefined.
    ASSERT_EQ(pens.size(), 30u);
    EXPECT_EQ(pens.front(), RGB(99, 19, 4));
    // Pen i is i + 1 darker in each channel, held at 0: pen 4 gives 100 - 5, 20 - 5 and 5 - 5, and
    // the last pen takes 30 off, which leaves 70, 0, 0.
    EXPECT_EQ(pens[4], RGB(95, 15, 0));
    EXPECT_EQ(pens.back(), RGB(70, 0, 0));
    for (COLORREF pen : MakeShadePens(RGB(0, 0, 0), 2))
        EXPECT_EQ(pen, RGB(0, 0, 0));
}

TEST(ShadeFillTest, LighteningStepsTwentyTimesAndStopsAtWhite)
{
    const std::vector<COLORREF> pens = MakeShadePens(RGB(240, 100, 250), 3);
    ASSERT_EQ(pens.size(), 20u);
    EXPECT_EQ(pens.front(), RGB(241, 101, 251));
    // Twenty steps of one: 100 becomes 120, while 240 and 250 would pass 255 and are held there
    // instead of wrapping round.
    EXPECT_EQ(pens.back(), RGB(255, 120, 255));
    for (COLORREF pen : MakeShadePens(RGB(255, 255, 255), 4))
        EXPECT_EQ(pen, RGB(255, 255, 255));
}

TEST(ShadeFillTest, OddStylesShadeRowsAndEvenStylesColumns)
{
    const COLORREF colour = RGB(200, 120, 60);
    const std::vector<COLORREF> pens = MakeShadePens(colour, 1);
    const std::vector<COLORREF> rows = ShadedRectPixels(4, 60, colour, 1);
    ASSERT_EQ(rows.size(), 240u);
    // Row i takes pen (i x 30) / height: two rows per pen over 60 rows.
    EXPECT_EQ(rows[0], pens[0]);
    EXPECT_EQ(rows[3], pens[0]);
    // The pixels lie row by row, four to a row, so index 2 * 4 is the start of row 2, whose pen is
    // 2 x 30 / 60 = 1.
    EXPECT_EQ(rows[2 * 4], pens[1]);
    EXPECT_EQ(rows[59 * 4 + 3], pens[29]);
    const std::vector<COLORREF> columns = ShadedRectPixels(60, 2, colour, 2);
    EXPECT_EQ(columns[0], pens[0]);
    // Index 60 is the first pixel of the second row. It has the pen of index 0 because an even
    // style shades by x alone.
    EXPECT_EQ(columns[60], pens[0]);
    EXPECT_EQ(columns[2], pens[1]);
    EXPECT_EQ(columns[59], pens[29]);
    // 5 x 20 / 7 is 14.28, and the fraction is dropped.
    EXPECT_EQ(ShadePenIndex(5, 7, 20), 14);
}

TEST(ShadeFillTest, EmptyRectanglesGiveNoPixels)
{
    EXPECT_TRUE(ShadedRectPixels(10, 0, RGB(1, 2, 3), 1).empty());
    EXPECT_TRUE(ShadedRectPixels(0, 10, RGB(1, 2, 3), 2).empty());
    // A negative side counts as empty; it must not reach an unsigned size, where it would become
    // huge.
    EXPECT_TRUE(ShadedRectPixels(-3, 10, RGB(1, 2, 3), 2).empty());
}

TEST(ShadeFillTest, RoundBoxCutsItsCornersOnly)
{
    EXPECT_FALSE(IsInsideRoundRect(0, 0, 48, 48, kRoundBoxCorner));
    EXPECT_FALSE(IsInsideRoundRect(47, 47, 48, 48, kRoundBoxCorner));
    EXPECT_FALSE(IsInsideRoundRect(47, 0, 48, 48, kRoundBoxCorner));
    EXPECT_TRUE(IsInsideRoundRect(8, 0, 48, 48, kRoundBoxCorner));
    EXPECT_TRUE(IsInsideRoundRect(0, 24, 48, 48, kRoundBoxCorner));
    EXPECT_TRUE(IsInsideRoundRect(24, 24, 48, 48, kRoundBoxCorner));
    EXPECT_TRUE(IsInsideRoundRect(4, 4, 48, 48, kRoundBoxCorner));
    // Valid places run from 0 to 47, so x 48 is outside whatever the corners do.
    EXPECT_FALSE(IsInsideRoundRect(48, 10, 48, 48, kRoundBoxCorner));
    // A box smaller than the corners is an ellipse.
    EXPECT_TRUE(IsInsideRoundRect(5, 3, 10, 6, kRoundBoxCorner));
    EXPECT_FALSE(IsInsideRoundRect(0, 0, 10, 6, kRoundBoxCorner));
}

TEST(ShadeFillTest, RoundBoxPutsTheBorderOnTheEdgeAndTheBackgroundOutside)
{
    const COLORREF fill = RGB(30, 140, 220);
    const COLORREF border = RGB(200, 20, 10);
    const COLORREF background = RGB(255, 255, 255);
    const SRoundBoxPixels box = RoundBoxPixels(40, 30, fill, 1, &border, &background);
    // The colours are stored row by row, 40 to a row.
    auto at = [&](int x, int y) { return box.colours[size_t(y) * 40 + x]; };
    EXPECT_EQ(at(0, 0), background);
    EXPECT_EQ(at(20, 0), border);
    EXPECT_EQ(at(0, 15), border);
    // The row just inside the border is shaded by its place in the full height: 1 x 30 / 30 = 1,
    // the second pen, RGB(28, 138, 218).
    EXPECT_EQ(at(20, 1), MakeShadePens(fill, 1)[ShadePenIndex(1, 30, 30)]);
    EXPECT_TRUE(box.opaque[0]);

    const SRoundBoxPixels plain = RoundBoxPixels(40, 30, fill, 0, &border, nullptr);
    // Without a background colour the cut corner is marked as not opaque, so a caller must look at
    // the flag before using the colour there.
    EXPECT_FALSE(plain.opaque[0]);
    EXPECT_EQ(plain.colours[15 * 40 + 20], fill);
}

struct SGroupLayoutCase
{
    const char* name;
    int style;
    int alignment;
    RECT text;
};

class GroupBoxLayoutTest : public testing::TestWithParam<SGroupLayoutCase>
{
};

TEST_P(GroupBoxLayoutTest, PlacesTheCaptionByStyleAndAlignment)
{
    // A 200 x 100 box with a caption of 50 x 12.
    const SGroupBoxLayout layout = LayoutGroupBox(200, 100, 50, 12, GetParam().style, GetParam().alignment);
    EXPECT_EQ(layout.text, GetParam().text);
}

// Centred text starts at (200 - 50) / 2 = 75 in both looks. The rounded look keeps 11 free at
// either side (200 - 11 = 189) and makes the text 3 higher than the caption; style 5 is laid out
// like style 1.
INSTANTIATE_TEST_SUITE_P(Captions, GroupBoxLayoutTest,
    testing::Values(SGroupLayoutCase { "RoundedLeft", 0, 0, RECT { 11, 1, 61, 16 } },
        SGroupLayoutCase { "RoundedCentre", 0, 1, RECT { 75, 1, 125, 16 } },
        SGroupLayoutCase { "RoundedRight", 0, 2, RECT { 139, 1, 189, 16 } },
        SGroupLayoutCase { "RoundedUnknownIsLeft", 0, 3, RECT { 11, 1, 61, 16 } },
        SGroupLayoutCase { "WindowLeft", 1, 0, RECT { 2, 1, 52, 13 } },
        SGroupLayoutCase { "WindowCentre", 1, 1, RECT { 75, 1, 125, 13 } },
        SGroupLayoutCase { "WindowRight", 5, 2, RECT { 147, 1, 197, 13 } }),
    [](const testing::TestParamInfo<SGroupLayoutCase>& info) { return std::string(info.param.name); });

TEST(GroupBoxLayoutTest, RoundedFrameHangsFromTheCaptionsMiddle)
{
    const SGroupBoxLayout layout = LayoutGroupBox(200, 100, 50, 12, kGroupBoxRounded, kGroupAlignLeft);
    // The frame's top is 1 + 12 / 2 = 7. The tab is the text's 11 to 61 widened by 2 on both
    // sides.
    EXPECT_EQ(layout.frame, (RECT { 1, 7, 199, 99 }));
    EXPECT_EQ(layout.tab, (RECT { 9, 1, 63, 16 }));
}

TEST(GroupBoxLayoutTest, EmptyCaptionLeavesATabFourWide)
{
    const SGroupBoxLayout layout = LayoutGroupBox(200, 100, 0, 0, kGroupBoxRounded, kGroupAlignLeft);
    EXPECT_EQ(layout.tab.right - layout.tab.left, 4);
}

TEST(GroupBoxLayoutTest, WindowLookHasACaptionBarOverTheClient)
{
    const SGroupBoxLayout layout = LayoutGroupBox(200, 100, 50, 12, kGroupBoxWindow, kGroupAlignLeft);
    EXPECT_EQ(layout.captionBar, (RECT { 1, 1, 199, 15 }));
    // The client starts at 15, where the bar ends, so the two meet without a gap or an overlap.
    EXPECT_EQ(layout.client, (RECT { 1, 15, 199, 99 }));
}

TEST(GroupBoxLayoutTest, GradientLightensByTwoPerStepUpToWhite)
{
    const std::vector<COLORREF> colours = MakeCaptionGradient(RGB(100, 200, 240));
    ASSERT_EQ(colours.size(), 30u);
    EXPECT_EQ(colours[0], RGB(102, 202, 242));
    EXPECT_EQ(colours[5], RGB(112, 212, 252));
    // 240 + 14 reaches 254 and becomes 255.
    EXPECT_EQ(colours[6], RGB(114, 214, 255));
    // Step 29 adds 60: 100 becomes 160, and the other two channels stop at 255.
    EXPECT_EQ(colours[29], RGB(160, 255, 255));
    EXPECT_EQ(CaptionGradientIndex(0, 90), 0);
    // 89 x 30 / 90 is 29.67, cut to 29, so the last column stays within the 30 colours.
    EXPECT_EQ(CaptionGradientIndex(89, 90), 29);
    EXPECT_EQ(CaptionGradientIndex(3, 90), 1);
}

} // namespace
