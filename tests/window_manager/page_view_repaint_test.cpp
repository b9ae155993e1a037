// The Page View under a window manager: where a window over the shown page
// went (a button's tip, a dialog), the screen shows the page again without
// the user's Refresh (the Page View's own tests show it on a display
// without a window manager).
#include "shell/program_tool_windows.h"
#include "tests/shell/page_view_uncovered.h"
#include "tests/window_manager/window_manager_fixture.h"

namespace {

class CPageViewUncoveredTest : public MainWindowUnderWindowManager,
                               public testing::WithParamInterface<page_view_uncovered::SCoverCase>
{
};

TEST_P(CPageViewUncoveredTest, ShowsThePageAgainWithoutARefresh)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    page_view_uncovered::ExpectThePageWhereItWasCovered(Start(), GetParam(), "window_manager");
}

INSTANTIATE_TEST_SUITE_P(Covered, CPageViewUncoveredTest, testing::ValuesIn(page_view_uncovered::kCovers),
    [](const testing::TestParamInfo<page_view_uncovered::SCoverCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
