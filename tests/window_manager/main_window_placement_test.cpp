// The main window and its tool windows as a window manager places,
// decorates and sizes them: the first start's arrangement, placements that
// hold over restarts, the main window's smallest client size, and the way
// back to a minimised Page View.
#include "model/options/settings_store.h"
#include "shell/page_view/dialog_page.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/display.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

wxRect ScreenRect(IToolWindow* tool)
{
    return tool->GetWindow()->GetScreenRect();
}

TEST_F(MainWindowUnderWindowManager, TheFirstStartPlacesTheToolWindowsAroundTheMainWindow)
{
    CDialogMain* main = Start();
    const wxRect frame = main->GetScreenRect();
    const wxRect pageView = ScreenRect(main->GetPageView());
    const wxRect layoutTool = ScreenRect(main->GetLayoutTool());
    EXPECT_EQ(pageView.GetTopLeft(), wxPoint(frame.GetLeft(), frame.GetBottom() + 1 + 5));
    EXPECT_EQ(pageView.GetSize(), wxSize(500, 800));
    EXPECT_EQ(layoutTool.GetTopLeft(), wxPoint(pageView.GetRight() + 1 + 5, pageView.GetTop()));
    for (IToolWindow* tool : std::initializer_list<IToolWindow*> {
             main->GetPageView(), main->GetThemeWindow(), main->GetLayoutTool(), main->GetElementTool() }) {
        EXPECT_FALSE(frame.Intersects(ScreenRect(tool))) << tool->GetWindow()->GetTitle();
    }
}

// One run of the program for the restarts below, in a process of its own as
// every run of the program is: the placements come from the file that
// TESSELLON_TEST_PLACEMENTS names and go back to it; the rectangles shown
// go to standard output. With TESSELLON_TEST_USER_MOVES set, a user moves
// the main window and the Layout Tool first.
TEST_F(MainWindowUnderWindowManager, DISABLED_OneRunOfTheRestarts)
{
    const char* file = std::getenv("TESSELLON_TEST_PLACEMENTS");
    ASSERT_NE(file, nullptr);
    {
        std::ifstream in(file);
        std::string name;
        std::string text;
        while (std::getline(in, name, '\t') && std::getline(in, text))
            m_settings.WriteString("WindowStates", name, text);
    }
    CDialogMain* main = Start();
    if (std::getenv("TESSELLON_TEST_USER_MOVES")) {
        // The tool windows follow the main window.
        main->Move(main->GetPosition() - wxPoint(40, 60));
        Settle();
        main->GetLayoutTool()->GetWindow()->SetSize(900, 260, 640, 520);
        Settle();
    }
    for (const auto& [name, rect] : std::initializer_list<std::pair<const char*, wxRect>> {
             { "Main", main->GetScreenRect() }, { "Page View", ScreenRect(main->GetPageView()) },
             { "Layout Tool", ScreenRect(main->GetLayoutTool()) } })
        std::cout << name << " " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << "\n";
    CloseMainWindow();
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [name, text] : StoredPlacements())
        out << name << '\t' << text << '\n';
}

TEST_F(MainWindowUnderWindowManager, PlacementsHoldOverTenRestarts)
{
    const std::string file = m_scratch.Path("placements.txt");
    auto run = [&file](bool userMoves) {
        tessellon_test::CEnvironmentOverride environment;
        environment.Set("TESSELLON_TEST_PLACEMENTS", file);
        if (userMoves)
            environment.Set("TESSELLON_TEST_USER_MOVES", "1");
        const tessellon_test::CProgramRun child = tessellon_test::RunProgram({ "/proc/self/exe",
            "--gtest_also_run_disabled_tests", "--gtest_filter=*.DISABLED_OneRunOfTheRestarts" });
        EXPECT_EQ(child.exitCode, 0) << child.output;
        std::ifstream in(file);
        const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The rectangles shown, without gtest's report around them.
        std::string shown;
        std::istringstream lines(child.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Main ", 0) == 0 || line.rfind("Page View ", 0) == 0 || line.rfind("Layout Tool ", 0) == 0)
                shown += line + "\n";
        return std::pair { shown, stored };
    };
    const auto [placed, placedStored] = run(true);
    EXPECT_NE(placed.find("Layout Tool 900,260 640x520"), std::string::npos) << placed;
    const auto [first, firstStored] = run(false);
    // The main window and the Layout Tool come back where the user left
    // them (the Page View, which followed the main window off the bottom of
    // the screen, comes back onto it).
    for (const char* name : { "Main ", "Layout Tool " }) {
        const size_t at = placed.find(name);
        ASSERT_NE(at, std::string::npos) << placed;
        EXPECT_NE(first.find(placed.substr(at, placed.find('\n', at) - at)), std::string::npos) << first;
    }
    for (int restart = 2; restart <= 10; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        const auto [shown, stored] = run(false);
        EXPECT_EQ(shown, first);
        EXPECT_EQ(stored, firstStored);
    }
}

TEST_F(MainWindowUnderWindowManager, TheMainWindowKeepsItsSmallestClientSize)
{
    CDialogMain* main = Start();
    main->SetClientSize(300, 40);
    Settle();
    const wxSize client = main->GetClientSize();
    EXPECT_GE(client.x, 705);
    EXPECT_GE(client.y, 113);
    SaveWindowScreenshot(main, "main_window_smallest");
}

// The Page View's toolbar lies whole inside the window's client area.
void ExpectToolbarWhole(wxTopLevelWindow* pageView)
{
    const int clientWidth = pageView->GetClientSize().x;
    wxWindow* option = pageView->FindWindow(kIdPageViewOption);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->IsShownOnScreen());
    EXPECT_LE(option->GetRect().GetRight(), clientWidth - 1) << "Option is cut off";
}

TEST_F(MainWindowUnderWindowManager, TheResetButtonBringsAMinimisedPageViewBack)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    wxTopLevelWindow* pageView = main->GetPageView()->GetWindow();
    ExpectToolbarWhole(pageView);

    pageView->Iconize(true);
    ASSERT_TRUE(RunEventLoopUntil([&] { return pageView->IsIconized(); }));
    Settle();
    main->ResetPageViewPlacement();
    Settle();
    EXPECT_FALSE(pageView->IsIconized());
    EXPECT_TRUE(pageView->IsShownOnScreen());
    EXPECT_EQ(pageView->GetScreenRect().GetSize(), wxSize(750, 700));
    ExpectToolbarWhole(pageView);
    SaveWindowScreenshot(pageView, "page_view_after_reset");
    CloseMainWindow();
}

} // namespace
