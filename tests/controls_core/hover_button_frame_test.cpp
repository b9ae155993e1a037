// Which frame a hover button shows, and its grey levels, without a display.
#include "controls/hover_button.h"

#include <gtest/gtest.h>

namespace {

// Checks two pure functions of the hover button: the choice of a frame from five flags, and the
// grey level of a colour. The table fixes which flag wins: a press, or a latch in toggle mode,
// comes before hovering, and hovering comes before the disabled look.
struct SFrameCase
{
    const char* name;
    bool mouseDown;
    bool toggleMode;
    bool pressed;
    bool hover;
    bool disabled;
    EHoverFrame frame;
};

class CHoverFrameTest : public testing::TestWithParam<SFrameCase>
{
};

TEST_P(CHoverFrameTest, ChoosesTheFrame)
{
    const SFrameCase& c = GetParam();
    EXPECT_EQ(ChooseHoverFrame(c.mouseDown, c.toggleMode, c.pressed, c.hover, c.disabled), c.frame);
}

INSTANTIATE_TEST_SUITE_P(States, CHoverFrameTest,
    testing::Values(SFrameCase { "Resting", false, false, false, false, false, EHoverFrame::Normal },
        SFrameCase { "Hovered", false, false, false, true, false, EHoverFrame::Hover },
        SFrameCase {
            "PressedWhileHoveredShowsPressed", true, false, false, true, false, EHoverFrame::Pressed },
        SFrameCase { "LatchedInToggleMode", false, true, true, false, false, EHoverFrame::Pressed },
        SFrameCase { "LatchedAndHoveredShowsPressed", false, true, true, true, false, EHoverFrame::Pressed },
        SFrameCase {
            "LatchWithoutToggleModeIsIgnored", false, false, true, false, false, EHoverFrame::Normal },
        SFrameCase { "Disabled", false, false, false, false, true, EHoverFrame::Grey },
        SFrameCase { "DisabledButHoveredShowsHover", false, false, false, true, true, EHoverFrame::Hover }),
    [](const testing::TestParamInfo<SFrameCase>& info) { return std::string(info.param.name); });

TEST(HoverGreyLevelTest, WeighsGreenMostAndTruncates)
{
    EXPECT_EQ(HoverGreyLevel(0, 0, 0), 0);
    // White pins down the order of the rounding. The single channels below give 76, 149 and 29,
    // which add up to only 254, so the weighted parts must be summed before the fraction is
    // dropped.
    EXPECT_EQ(HoverGreyLevel(255, 255, 255), 255);
    EXPECT_EQ(HoverGreyLevel(255, 0, 0), 76); // 76.245
    EXPECT_EQ(HoverGreyLevel(0, 255, 0), 149); // 149.685
    EXPECT_EQ(HoverGreyLevel(0, 0, 255), 29); // 29.07
}

} // namespace
