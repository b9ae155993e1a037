// The box-style presets on a box whose frame holds other values first.
#include "model/box/box_style_preset.h"
#include "model/box/layout_box.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBackground = RGB(250, 20, 100);
constexpr COLORREF kBorder = RGB(10, 200, 40);
constexpr COLORREF kOld = RGB(1, 2, 3);

RECT Sides(int32_t value)
{
    return { value, value, value, value };
}

// Fills the frame with values that the table's presets never write to the same field, so an
// untouched field can be told from an overwritten one. The corner size of 9 becomes 6 under preset
// 3, for example, and still reads 9 under preset 1.
CLayoutBox FramedBox()
{
    CLayoutBox box;
    box.m_background.m_nKind = 3;
    box.m_background.m_clrColor = kOld;
    CBorderStyle& frame = box.m_border;
    frame.m_rcWidth = Sides(5);
    frame.m_aclrColor.fill(kOld);
    frame.m_rcCornerType = Sides(1);
    frame.m_rcCornerSize = Sides(9);
    frame.m_rcInnerWidth = Sides(3);
    frame.m_rcOuterWidth = Sides(4);
    frame.m_rcOuterStyle = Sides(5);
    frame.m_aclrOuter.fill(kOld);
    return box;
}

// One row holds a preset number and the frame expected afterwards. A value equal to the one from
// FramedBox means the preset must leave that field alone.
struct CPresetCase
{
    int32_t m_nPreset;
    int32_t m_nWidth;
    COLORREF m_clrSide;
    int32_t m_nCorner;
    int32_t m_nCornerSize;
    int32_t m_nInner;
    int32_t m_nOuter;
    int32_t m_nOuterStyle;
    COLORREF m_clrOuter;
};

TEST(BoxStylePreset, SetsTheFrameOfEachPreset)
{
    // Each channel is the average of kBackground and kBorder: (250 + 10) / 2 = 130, (20 + 200) / 2
    // = 110 and (100 + 40) / 2 = 70.
    const COLORREF mean = RGB(130, 110, 70);
    // Presets 7 and -1 have no name in the list of five and expect the same as preset 0: the frame
    // stays as it was and only the background changes.
    const CPresetCase cases[] = {
        { 0, 5, kOld, 1, 9, 3, 4, 5, kOld },
        { 1, 0, kOld, 0, 9, 0, 0, 5, kOld },
        { 2, 1, kBorder, 0, 9, 0, 0, 5, kOld },
        { 3, 0, kOld, 2, 6, 0, 0, 5, kOld },
        { 4, 2, kBorder, 2, 6, 0, 2, 0, mean },
        { 7, 5, kOld, 1, 9, 3, 4, 5, kOld },
        { -1, 5, kOld, 1, 9, 3, 4, 5, kOld },
    };
    for (const CPresetCase& c : cases) {
        SCOPED_TRACE(c.m_nPreset);
        CLayoutBox box = FramedBox();
        ApplyBoxStylePreset(box, kBackground, c.m_nPreset, kBorder);
        // The background always turns solid.
        EXPECT_EQ(box.m_background.m_nKind, 1);
        EXPECT_EQ(box.m_background.m_clrColor, kBackground);
        const CBorderStyle& frame = box.m_border;
        EXPECT_EQ(frame.m_rcWidth, Sides(c.m_nWidth));
        EXPECT_EQ(frame.m_aclrColor[0], c.m_clrSide);
        EXPECT_EQ(frame.m_aclrColor[3], c.m_clrSide);
        EXPECT_EQ(frame.m_rcCornerType, Sides(c.m_nCorner));
        EXPECT_EQ(frame.m_rcCornerSize, Sides(c.m_nCornerSize));
        EXPECT_EQ(frame.m_rcInnerWidth, Sides(c.m_nInner));
        EXPECT_EQ(frame.m_rcOuterWidth, Sides(c.m_nOuter));
        EXPECT_EQ(frame.m_rcOuterStyle, Sides(c.m_nOuterStyle));
        EXPECT_EQ(frame.m_aclrOuter[1], c.m_clrOuter);
        EXPECT_EQ(frame.m_aclrOuter[2], c.m_clrOuter);
    }
}

TEST(BoxStylePreset, DoubleRoundAveragesBlackAndWhite)
{
    CLayoutBox box = FramedBox();
    ApplyBoxStylePreset(box, RGB(255, 255, 255), 4, RGB(0, 0, 0));
    // 255 / 2 is 127.5, so the average has to round down rather than up to 128.
    EXPECT_EQ(box.m_border.m_aclrOuter[0], RGB(127, 127, 127));
}

TEST(BoxStylePreset, NamesInPresetOrder)
{
    // This has to stop the test on failure, because the lines below index the list up to 4.
    ASSERT_EQ(kBoxStylePresetNames.size(), 5u);
    EXPECT_STREQ(kBoxStylePresetNames[0], "Set Color and Select");
    EXPECT_STREQ(kBoxStylePresetNames[4], "Double Round ");
}

} // namespace
