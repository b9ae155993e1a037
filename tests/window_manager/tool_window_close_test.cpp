// A tool window closed through the window manager (its close box, Alt+F4,
// the window menu) only hides: every panel button and the page strip go on
// working, and the window's panel button brings it back where it was.
#include "controls/hover_button.h"
#include "shell/main_window_ids.h"
#include "shell/page_manager.h"
#include "shell/program_tool_windows.h"
#include "tests/window_manager/window_manager_fixture.h"

namespace {

struct SToolCase
{
    const char* name;
    // The panel that shows the window; none for the Page View, which every
    // panel shows.
    std::optional<EPanel> panel;
};

const SToolCase kTools[] = {
    { "PageView", std::nullopt },
    { "Theme", EPanel::Theme },
    { "Color", EPanel::Color },
    { "LayoutTool", EPanel::Layout },
    { "ElementTool", EPanel::Element },
};

class AClosedToolWindow : public MainWindowUnderWindowManager, public testing::WithParamInterface<SToolCase>
{
protected:
    IToolWindow* Tool(std::optional<EPanel> panel) const
    {
        if (!panel)
            return m_pMain->GetPageView();
        switch (*panel) {
        case EPanel::Theme:
            return m_pMain->GetThemeWindow();
        case EPanel::Color:
            return m_pMain->GetColorWindow();
        case EPanel::Layout:
            return m_pMain->GetLayoutTool();
        case EPanel::Element:
            return m_pMain->GetElementTool();
        }
        return nullptr;
    }

    // Clicks the first page's tab in the page strip.
    void ClickThePageStrip()
    {
        auto* strip = dynamic_cast<CPageManager*>(m_pMain->FindWindow(kIdPageStrip));
        ASSERT_NE(strip, nullptr);
        ASSERT_FALSE(strip->GetModel().GetTabs().empty());
        const RECT hit = strip->GetModel().GetTabs().front().hit;
        const wxRect onScreen = ControlOnScreen(strip);
        m_input.MouseMove(onScreen.x + (hit.left + hit.right) / 2, onScreen.y + (hit.top + hit.bottom) / 2);
        FlushEvents();
        m_input.MouseClick();
        Settle();
    }
};

TEST_P(AClosedToolWindow, HidesAndComesBackWhereItWasWithItsPanelButton)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    const std::optional<EPanel> own = GetParam().panel;
    if (own) {
        Click(main->GetPanelButton(*own));
        ASSERT_EQ(main->GetCurrentPanel(), *own);
    }
    wxTopLevelWindow* window = Tool(own)->GetWindow();
    const wxRect frame = FrameOnScreen(window);
    ASSERT_FALSE(frame.IsEmpty());

    CloseThroughWindowManager(window);
    ASSERT_TRUE(RunEventLoopUntil([&] { return FrameOnScreen(window).IsEmpty(); }));
    Settle();
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->IsBeingDeleted());

    for (EPanel panel : { EPanel::Theme, EPanel::Color, EPanel::Layout, EPanel::Element }) {
        Click(main->GetPanelButton(panel));
        EXPECT_EQ(main->GetCurrentPanel(), panel);
        if (!own || *own == panel) {
            EXPECT_TRUE(window->IsShown()) << "after the " << int(panel) << " button";
            EXPECT_EQ(FrameOnceItIs(window, frame), frame) << "after the " << int(panel) << " button";
        }
    }
    // The page strip on the Element panel (on the Color panel a page change
    // shows that panel again a moment later).
    ClickThePageStrip();
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Element);
    EXPECT_EQ(window->IsShown(), !own || *own == EPanel::Element);
}

INSTANTIATE_TEST_SUITE_P(Windows, AClosedToolWindow, testing::ValuesIn(kTools),
    [](const testing::TestParamInfo<SToolCase>& info) { return std::string(info.param.name); });

} // namespace
