// The splash bar's ramps, geometry, animation order and text cut, without
// a display.
#include "shell/light_progress_ramps.h"

#include <gtest/gtest.h>

namespace {

struct SBarCase
{
    const char* name;
    int clientWidth;
    int percent;
    SBarGeometry expected;
};

class CLightProgressGeometryTest : public testing::TestWithParam<SBarCase>
{
};

TEST_P(CLightProgressGeometryTest, LeavesAnEighthFreeOnEachSide)
{
    EXPECT_EQ(LightProgressBarGeometry(GetParam().clientWidth, GetParam().percent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bars, CLightProgressGeometryTest,
    testing::Values(SBarCase { "Empty", 318, 0, { 39, 240, 0 } },
        SBarCase { "Half", 318, 50, { 39, 240, 120 } }, SBarCase { "Full", 318, 100, { 39, 240, 240 } },
        SBarCase { "PastFull", 318, 250, { 39, 240, 240 } }, SBarCase { "NoWindow", 0, 50, { 0, 0, 0 } }),
    [](const testing::TestParamInfo<SBarCase>& info) { return std::string(info.param.name); });

TEST(LightProgressRampsTest, PaintsGoDarkAndBackEveryTwentyTicks)
{
    std::vector<int> ramps;
    for (int phase = 0; phase < 20; ++phase)
        ramps.push_back(AnimationRampOfPhase(phase));
    EXPECT_EQ(
        ramps, (std::vector<int> { 19, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18 }));
}

TEST(LightProgressRampsTest, RampsRunBetweenTheirColours)
{
    const CColourRamp header = MakeHeaderRamp(25);
    ASSERT_EQ(header.size(), 25u);
    EXPECT_EQ(header.front(), (SRampColour { 173, 255, 45 }));
    EXPECT_EQ(header.back(), (SRampColour { 0, 128, 0 }));

    // The top colour first, down to about the middle of the two at the fold.
    const CColourRamp track = MakeTwoToneRamp({ 100, 100, 100 }, 21, { 200, 200, 200 });
    ASSERT_EQ(track.size(), 21u);
    EXPECT_EQ(track.front(), (SRampColour { 200, 200, 200 }));
    EXPECT_EQ(track[10], (SRampColour { 150, 150, 150 }));
    EXPECT_EQ(track.back(), (SRampColour { 149, 149, 149 }));
    EXPECT_EQ(MakeTwoToneRamp({ 1, 2, 3 }, 1, { 4, 5, 6 }).size(), 1u);

    const CLightProgressRamps ramps;
    // The darkest animation ramp starts at the top colour RGB(173, 255, 45);
    // the brightest has moved on by nineteen steps, capped at 255.
    EXPECT_EQ(ramps.Animation(0).front(), (SRampColour { 173, 255, 45 }));
    EXPECT_EQ(ramps.Animation(19).front(), (SRampColour { 255, 255, 235 }));
    EXPECT_EQ(ramps.Ramp(40), ramps.Animation(0));
    EXPECT_EQ(ramps.Ramp(21), ramps.Animation(19));
}

TEST(LightProgressRampsTest, LongTextIsCutAtACharacterBoundary)
{
    EXPECT_EQ(CutAtCharacterBoundary("Loading.", 510), "Loading.");
    // "é" is two bytes: a cut after the first would leave half of it.
    EXPECT_EQ(CutAtCharacterBoundary("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(CutAtCharacterBoundary("ab\xC3\xA9", 4), "ab\xC3\xA9");
    EXPECT_EQ(CutAtCharacterBoundary("\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
    EXPECT_EQ(CutAtCharacterBoundary(std::string(600, 'x'), 510).size(), 510u);
}

} // namespace
