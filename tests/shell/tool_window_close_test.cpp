// The program's tool windows live as long as the main window: a close
// request, forced or not, only hides them while it lives, and they go with
// it.
#include "shell/program_tool_windows.h"
#include "tests/shell/shell_fixture.h"

#include <gtk/gtk.h>
#include <wx/weakref.h>

namespace {

using CToolWindowCloseTest = CShellTest;

// Whether the toolkit shows the window. (wx's own flag turns true again
// when the window's map from before its hiding reaches the program late,
// as it does on a busy machine.)
bool IsVisible(wxTopLevelWindow* window)
{
    return gtk_widget_get_visible(static_cast<GtkWidget*>(window->GetHandle()));
}

TEST_F(CToolWindowCloseTest, ToolWindowsRefuseToCloseWhileTheMainWindowLives)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = OpenMainWindow();
    const std::pair<EPanel, IToolWindow*> tools[] = { { EPanel::Layout, main->GetPageView() },
        { EPanel::Theme, main->GetThemeWindow() }, { EPanel::Color, main->GetColorWindow() },
        { EPanel::Layout, main->GetLayoutTool() }, { EPanel::Element, main->GetElementTool() } };
    std::vector<wxWeakRef<wxTopLevelWindow>> windows;
    for (auto [panel, tool] : tools) {
        wxTopLevelWindow* window = tool->GetWindow();
        windows.emplace_back(window);
        SCOPED_TRACE(window->GetTitle().utf8_string());
        for (bool force : { false, true }) {
            main->ShowPanel(panel);
            FlushEvents();
            ASSERT_TRUE(IsVisible(window));
            const bool closed = window->Close(force);
            FlushEvents();
            EXPECT_FALSE(!force && closed) << "the close request was not refused";
            EXPECT_TRUE(windows.back()) << "the window was destroyed";
            EXPECT_FALSE(window->IsBeingDeleted());
            EXPECT_FALSE(IsVisible(window));
        }
        main->ShowPanel(panel);
        FlushEvents();
        EXPECT_TRUE(IsVisible(window));
    }
    CloseMainWindow();
    for (const wxWeakRef<wxTopLevelWindow>& window : windows)
        EXPECT_FALSE(window) << "a tool window outlived the main window";
}

} // namespace
