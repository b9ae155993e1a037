// The windows' places at a first start, without a display: inside the work
// area, clear of the main window's buttons, scaled down on small screens.
#include "shell/window_arrangement.h"

#include <gtest/gtest.h>

namespace {

// The frames openbox gives the program's windows with its default theme.
SFirstStartWindows Windows(const wxRect& workArea)
{
    SFirstStartWindows w;
    w.workArea = workArea;
    w.main = { wxSize(944, 178), wxSize(707, 138) };
    w.mainButtons = wxRect(1, 20, 942, 57);
    w.pageView = { wxSize(500, 800), wxSize(460, 325) };
    w.theme = { wxSize(700, 800), wxSize(402, 325) };
    w.color = { wxSize(561, 593), wxSize(561, 593) };
    w.layoutTool = { wxSize(700, 800), wxSize(402, 300) };
    w.elementTool = { wxSize(841, 672), wxSize(841, 672) };
    return w;
}

std::string Describe(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x"
        + std::to_string(r.height);
}

struct SScreenCase
{
    const char* name;
    wxRect workArea;
};

class CFirstStartTest : public testing::TestWithParam<SScreenCase>
{
};

TEST_P(CFirstStartTest, EveryWindowLiesInTheWorkAreaClearOfTheButtonsAtLeastAtItsSmallest)
{
    const SFirstStartWindows windows = Windows(GetParam().workArea);
    const SFirstStartPlaces places = ArrangeFirstStart(windows);
    wxRect buttons = windows.mainButtons;
    buttons.Offset(places.main.GetTopLeft());
    EXPECT_TRUE(windows.workArea.Contains(places.main)) << Describe(places.main);
    EXPECT_EQ(places.main.GetTop(), windows.workArea.GetTop());
    const std::pair<const char*, std::pair<wxRect, SFrameSizes>> tools[] = {
        { "Page View", { places.pageView, windows.pageView } }, { "Theme", { places.theme, windows.theme } },
        { "Color", { places.color, windows.color } }, { "Layout Tool", { places.layoutTool, windows.layoutTool } },
        { "Element Tool", { places.elementTool, windows.elementTool } } };
    for (const auto& [name, placed] : tools) {
        const auto& [rect, sizes] = placed;
        EXPECT_TRUE(windows.workArea.Contains(rect)) << name << " at " << Describe(rect);
        EXPECT_FALSE(rect.Intersects(buttons)) << name << " at " << Describe(rect);
        EXPECT_GE(rect.width, sizes.minimum.x) << name;
        EXPECT_GE(rect.height, sizes.minimum.y) << name;
        EXPECT_LE(rect.width, sizes.preferred.x) << name;
        EXPECT_LE(rect.height, sizes.preferred.y) << name;
    }
    // The Page View on the left; the others no further left than it.
    for (const wxRect& rect : { places.theme, places.color, places.layoutTool, places.elementTool })
        EXPECT_GE(rect.x, places.pageView.x);
}

INSTANTIATE_TEST_SUITE_P(Screens, CFirstStartTest,
    testing::Values(SScreenCase { "Large", wxRect(0, 0, 1600, 1200) },
        SScreenCase { "Small", wxRect(0, 0, 1024, 768) },
        SScreenCase { "PanelOnTheLeftAndAtTheTop", wxRect(64, 30, 1536, 1170) },
        SScreenCase { "SecondDisplay", wxRect(1600, 0, 1280, 1024) }),
    [](const testing::TestParamInfo<SScreenCase>& info) { return std::string(info.param.name); });

TEST(FirstStartTest, ALargeScreenGetsTheWholeArrangement)
{
    const SFirstStartPlaces places = ArrangeFirstStart(Windows(wxRect(0, 0, 1600, 1200)));
    // The group (Page View, gap, Element Tool) centred, the main window at
    // the top; the Page View 5 pixels below it, the tool windows 5 pixels
    // to its right at its top, the Theme window and the Layout Tool as tall.
    EXPECT_EQ(places.main, wxRect((1600 - (500 + 5 + 841)) / 2, 0, 944, 178));
    EXPECT_EQ(places.pageView, wxRect(places.main.x, 183, 500, 800));
    EXPECT_EQ(places.theme, wxRect(places.main.x + 505, 183, 700, 800));
    EXPECT_EQ(places.layoutTool, places.theme);
    EXPECT_EQ(places.color, wxRect(places.theme.GetTopLeft(), wxSize(561, 593)));
    EXPECT_EQ(places.elementTool, wxRect(places.theme.GetTopLeft(), wxSize(841, 672)));
}

TEST(FirstStartTest, ASmallScreenShrinksThePageViewAndLiftsTheElementToolBelowTheButtons)
{
    const SFirstStartWindows windows = Windows(wxRect(0, 0, 1024, 768));
    const SFirstStartPlaces places = ArrangeFirstStart(windows);
    EXPECT_EQ(places.main.GetTopLeft(), wxPoint(0, 0));
    EXPECT_EQ(places.pageView, wxRect(0, 183, 460, 768 - 183));
    // Too wide for the room beside the Page View: over its right part,
    // against the work area's right edge; too tall for the room below the
    // main window: up over the main window's lower part.
    EXPECT_EQ(places.elementTool, wxRect(1024 - 841, 768 - 672, 841, 672));
    EXPECT_GE(places.elementTool.y, windows.mainButtons.GetBottom() + 1);
    EXPECT_EQ(places.theme, wxRect(465, 183, 1024 - 465, 768 - 183));
}

TEST(FirstStartTest, AWindowBiggerThanTheWorkAreaKeepsItsSmallestSizeAtTheTopLeft)
{
    const SFirstStartPlaces places = ArrangeFirstStart(Windows(wxRect(10, 20, 800, 600)));
    EXPECT_EQ(places.elementTool, wxRect(10, 20, 841, 672));
    // The main window narrowed to the screen, not below its smallest width.
    EXPECT_EQ(places.main, wxRect(10, 20, 800, 178));
}

TEST(FirstStartTest, AMainWindowInItsPlaceHasTheToolWindowsAroundIt)
{
    SFirstStartWindows windows = Windows(wxRect(0, 0, 1600, 1200));
    windows.mainPlaced = wxRect(300, 100, 944, 178);
    const SFirstStartPlaces places = ArrangeFirstStart(windows);
    EXPECT_EQ(places.main, *windows.mainPlaced);
    EXPECT_EQ(places.pageView, wxRect(300, 283, 500, 800));
    EXPECT_EQ(places.layoutTool.GetTopLeft(), wxPoint(805, 283));
}

} // namespace
