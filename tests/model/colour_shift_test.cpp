// The hue, saturation and intensity shift of colours and boxes.
#include "model/box/colour_shift.h"
#include "model/box/layout_box.h"
#include "model/formats/element_record_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// One row of the table. Hue is in degrees; saturation and intensity are offsets around 0, where
// -128 takes everything away and an intensity of 128 gives white.
struct ShiftCase
{
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    COLORREF colour;
    int32_t hue;
    int32_t saturation;
    int32_t intensity;
    COLORREF expected;
};

class ColourShiftTable : public testing::TestWithParam<ShiftCase>
{
};

TEST_P(ColourShiftTable, GivesTheExpectedColour)
{
    const ShiftCase& c = GetParam();
    const COLORREF got = ShiftColourHsi(c.colour, c.hue, c.saturation, c.intensity);
    // Printed in hex, a COLORREF reads blue, green, red from left to right.
    EXPECT_EQ(got, c.expected) << std::hex << "got 0x" << got << ", expected 0x" << c.expected;
}

// Intensity is the mean of the three channels, which explains the odd-looking results. Red has 255
// / 3 = 85, and a cyan of the same mean has two channels of about 127. RGB(200, 40, 90) without
// saturation becomes its mean, 330 / 3 = 110. Turning by 180 or -180 ends at the same hue.
INSTANTIATE_TEST_SUITE_P(ColourShift, ColourShiftTable,
    testing::Values(ShiftCase { "RedHalfTurnIsDarkCyan", RGB(255, 0, 0), 180, 0, 0, RGB(0, 127, 127) },
        ShiftCase { "RedHalfTurnBackIsDarkCyan", RGB(255, 0, 0), -180, 0, 0, RGB(0, 127, 127) },
        ShiftCase { "SaturationDownIsGrey", RGB(200, 40, 90), 0, -128, 0, RGB(110, 110, 110) },
        ShiftCase { "IntensityDownIsBlack", RGB(30, 140, 220), 0, 0, -128, RGB(0, 0, 0) },
        ShiftCase { "IntensityUpIsWhite", RGB(30, 140, 220), 0, 0, 128, RGB(255, 255, 255) },
        ShiftCase { "BlackStaysBlackUnderHue", RGB(0, 0, 0), 90, 0, 0, RGB(0, 0, 0) }),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

// Regression: 99, 99, 99 was taken for "no shift" (the centre of other
// sliders) and skipped a real shift.
TEST(ColourShift, NinetyNineShiftsAtAll)
{
    // For this function 0 is the neutral value. 99 is the middle only for ShiftColorByHsi, which
    // takes slider positions.
    EXPECT_NE(ShiftColourHsi(RGB(255, 0, 0), 99, 99, 99), RGB(255, 0, 0));
}

// Regression: no shift passed every colour through the conversions, which
// changed many of them.
TEST(ColourShift, NoShiftLeavesEveryColourUnchanged)
{
    // Black, white and twelve full colours around the wheel, about 30 degrees apart, written as
    // 0xBBGGRR.
    const COLORREF samples[] = { 0x000000, 0xFFFFFF, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF80, 0x00FF00,
        0x80FF00, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0080, 0xFF00FF, 0x8000FF };
    for (COLORREF colour : samples) {
        EXPECT_EQ(ShiftColourHsi(colour, 0, 0, 0), colour) << std::hex << colour;
    }
    // The fixed seed gives the same colours on each run, so a failure can be repeated.
    std::mt19937 random(27);
    for (int i = 0; i < 500; ++i) {
        // Keeps the three channels and leaves the top byte zero.
        const COLORREF colour = random() & 0xFFFFFF;
        EXPECT_EQ(ShiftColourHsi(colour, 0, 0, 0), colour) << std::hex << colour;
    }
}

TEST(ColourShift, ConversionsRoundTripClosely)
{
    std::mt19937 random(4);
    for (int i = 0; i < 500; ++i) {
        const int r = int(random() % 256), g = int(random() % 256), b = int(random() % 256);
        const CHsiColour hsi = RgbToHsi(r, g, b);
        // Stops at once, because channels computed from a NaN hue would mean nothing.
        ASSERT_FALSE(std::isnan(hsi.m_fHue)) << r << "," << g << "," << b;
        // RgbToHsi returns saturation and intensity on a scale to 255, while HsiToRgb takes them
        // from 0 to 1. Leaving out the division would feed it values far out of range.
        const CRgbColour back = HsiToRgb(hsi.m_fHue, hsi.m_fSaturation / 255, hsi.m_fIntensity / 255);
        EXPECT_NEAR(back.m_nRed, r, 2);
        EXPECT_NEAR(back.m_nGreen, g, 2);
        EXPECT_NEAR(back.m_nBlue, b, 2);
    }
}

TEST(ColourShift, HueOfPrimariesAndGreys)
{
    EXPECT_NEAR(RgbToHsi(255, 0, 0).m_fHue, 0, 1e-6);
    EXPECT_NEAR(RgbToHsi(0, 255, 0).m_fHue, 120, 1e-4);
    EXPECT_NEAR(RgbToHsi(0, 0, 255).m_fHue, 240, 1e-4);
    // A grey has no hue of its own; it must come out as exactly 0, not as the NaN of a division by
    // zero.
    EXPECT_EQ(RgbToHsi(90, 90, 90).m_fHue, 0);
    EXPECT_EQ(RgbToHsi(90, 90, 90).m_fSaturation, 0);
    // Without saturation the hue of 200 has no effect. 0.5 * 255 is 127.5 and gives 127, so
    // channels are cut, not rounded.
    EXPECT_EQ(HsiToRgb(200, 0, 0.5), (CRgbColour { 127, 127, 127 }));
}

// Two equal channels put the arc cosine's argument on its bounds, where
// rounding must not leave its range.
TEST(ColourShift, HueOnTheArcCosineBounds)
{
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            if (a == b)
                continue;
            // Green and blue are equal, so the hue lies on the red axis: 0 when red is the larger,
            // 180 when it is the smaller. An argument even slightly beyond 1 or -1 would make the
            // arc cosine NaN.
            const double hue = RgbToHsi(a, b, b).m_fHue;
            ASSERT_FALSE(std::isnan(hue)) << a << "," << b;
            EXPECT_NEAR(hue, a > b ? 0 : 180, 1e-4) << a << "," << b;
        }
    }
}

TEST(ColourShift, BoxShiftTouchesEveryColourOfTheBoxOnly)
{
    CLayoutBox box;
    box.m_background.m_clrColor = RGB(255, 0, 0);
    box.m_background.m_clrUnderColor = RGB(255, 0, 0);
    box.m_border.m_aclrOuter[3] = RGB(255, 0, 0);
    box.m_font.m_clrColor = RGB(255, 0, 0);
    CElementRecordPositions::Colors(box.m_element)[11] = RGB(255, 0, 0);
    CLayoutBox child;
    // The child gets the same red, so a shift that went down into the children would show in the
    // last check.
    child.m_background.m_clrColor = RGB(255, 0, 0);
    box.m_vecChildren.push_back(child);

    ShiftBoxColours(box, 180, 0, 0);

    const COLORREF cyan = RGB(0, 127, 127);
    EXPECT_EQ(box.m_background.m_clrColor, cyan);
    EXPECT_EQ(box.m_background.m_clrUnderColor, cyan);
    EXPECT_EQ(box.m_border.m_aclrOuter[3], cyan);
    EXPECT_EQ(box.m_font.m_clrColor, cyan);
    EXPECT_EQ(CElementRecordPositions::Colors(box.m_element)[11], cyan);
    EXPECT_EQ(box.m_vecChildren[0].m_background.m_clrColor, RGB(255, 0, 0));
}

} // namespace

// The Background page's slider shift: positions 0..198, 99 the middle.
namespace {

// One row of the slider table. Most expectations depend on the base colour's own values, so a row
// carries a check function instead of a fixed colour. The lambdas capture nothing and therefore
// convert to plain function pointers.
struct CSliderShiftCase
{
    const char* m_pszName;
    int32_t m_nHue, m_nSaturation, m_nIntensity;
    // Checks the shifted colour against the original's hue, saturation
    // and intensity.
    void (*m_check)(const CHsiColour& before, COLORREF after);
};

// Its intensity is (200 + 120 + 40) / 3 = 120 and its hue is about 30 degrees; the checks below
// build on these values.
const COLORREF kShiftBase = RGB(200, 120, 40);

const CSliderShiftCase kSliderShifts[] = {
    { "AllInTheMiddleKeepTheColourExactly", 99, 99, 99,
        [](const CHsiColour&, COLORREF after) { EXPECT_EQ(after, kShiftBase); } },
    { "HueAtTheTopTurnsHalfWay", 198, 99, 99,
        [](const CHsiColour& before, COLORREF after) {
            const CHsiColour hsi = RgbToHsi(GetRValue(after), GetGValue(after), GetBValue(after));
            // The hue is expected to be cut to whole degrees before the half turn, and fmod brings
            // the sum back below 360. Here about 30 becomes about 210.
            EXPECT_NEAR(hsi.m_fHue, std::fmod(std::trunc(before.m_fHue) + 180, 360), 2.0);
            EXPECT_NEAR(hsi.m_fIntensity, before.m_fIntensity, 1.5);
        } },
    { "SaturationAtTheBottomGivesGrey", 99, 0, 99,
        [](const CHsiColour& before, COLORREF after) {
            EXPECT_EQ(GetRValue(after), GetGValue(after));
            EXPECT_EQ(GetGValue(after), GetBValue(after));
            // Without saturation each channel equals the intensity, here 120.
            EXPECT_NEAR(GetRValue(after), before.m_fIntensity, 1.0);
        } },
    { "IntensityAtTheBottomKeeps29Of128", 99, 99, 0,
        [](const CHsiColour& before, COLORREF after) {
            const CHsiColour hsi = RgbToHsi(GetRValue(after), GetGValue(after), GetBValue(after));
            // The bottom of this slider does not reach black: 120 * 29 / 128 is about 27.
            EXPECT_NEAR(hsi.m_fIntensity, before.m_fIntensity * 29 / 128, 1.5);
            // The channels are down to about 45, 27 and 9, where one step of rounding turns the
            // hue by more than a degree, hence the wider tolerance.
            EXPECT_NEAR(hsi.m_fHue, before.m_fHue, 3.0);
        } },
    { "IntensityAtTheTopGivesWhite", 99, 99, 198,
        [](const CHsiColour&, COLORREF after) { EXPECT_EQ(after, RGB(255, 255, 255)); } },
};

class SliderShift : public ::testing::TestWithParam<CSliderShiftCase>
{
};

TEST_P(SliderShift, FollowsTheSliders)
{
    const CSliderShiftCase& c = GetParam();
    const CHsiColour before = RgbToHsi(GetRValue(kShiftBase), GetGValue(kShiftBase), GetBValue(kShiftBase));
    // Takes slider positions, where ShiftColourHsi takes offsets around 0.
    c.m_check(before, ShiftColorByHsi(kShiftBase, c.m_nHue, c.m_nSaturation, c.m_nIntensity));
}

INSTANTIATE_TEST_SUITE_P(Table, SliderShift, ::testing::ValuesIn(kSliderShifts),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
