// The main window and its tool windows as a window manager places,
// decorates and sizes them: the first start's arrangement on a large and a
// small screen, placements that hold over restarts whichever windows show,
// stored places off the screen, the main window's smallest client size,
// and the Option window's way back to a Page View the user moved away.
#include "model/options/settings_store.h"
#include "shell/main_window_ids.h"
#include "shell/options/dialog_option_new.h"
#include "shell/options/option_pages.h"
#include "shell/page_view/dialog_page.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

namespace {

// The panels in turn, each with the windows it shows.
const EPanel kPanels[] = { EPanel::Layout, EPanel::Theme, EPanel::Color, EPanel::Element };

IToolWindow* PanelWindow(CDialogMain* main, EPanel panel)
{
    switch (panel) {
    case EPanel::Theme:
        return main->GetThemeWindow();
    case EPanel::Color:
        return main->GetColorWindow();
    case EPanel::Layout:
        return main->GetLayoutTool();
    case EPanel::Element:
        return main->GetElementTool();
    }
    return nullptr;
}

// Shows each panel and checks that its window and the Page View lie whole
// inside the work area and cover none of the main window's buttons.
void ExpectEveryWindowOnTheScreen(CDialogMain* main, const std::string& screenName)
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    std::vector<wxRect> buttons;
    for (int id : { kIdMenuButton, kIdSaveButton, kIdThemeButton, kIdColorButton, kIdLayoutButton,
             kIdElementButton, kIdGenerateButton })
        buttons.push_back(ControlOnScreen(main->FindWindow(id)));
    const wxRect mainFrame = MainWindowUnderWindowManager::FrameOnScreen(main);
    EXPECT_TRUE(work.Contains(mainFrame)) << "main window at " << mainFrame.x << "," << mainFrame.y;
    for (EPanel panel : kPanels) {
        main->ShowPanel(panel);
        MainWindowUnderWindowManager::Settle();
        for (IToolWindow* tool : { static_cast<IToolWindow*>(main->GetPageView()), PanelWindow(main, panel) }) {
            const wxString title = tool->GetWindow()->GetTitle();
            const wxRect frame = MainWindowUnderWindowManager::FrameOnScreen(tool);
            ASSERT_FALSE(frame.IsEmpty()) << title << " does not show";
            const std::string where = " at " + std::to_string(frame.x) + "," + std::to_string(frame.y) + " "
                + std::to_string(frame.width) + "x" + std::to_string(frame.height);
            if (frame.width > work.width || frame.height > work.height) {
                // A window larger than the screen stays at its top-left.
                EXPECT_EQ(frame.GetTopLeft(), work.GetTopLeft()) << title << where;
                continue;
            }
            EXPECT_TRUE(work.Contains(frame)) << title << where;
            for (const wxRect& button : buttons)
                EXPECT_FALSE(frame.Intersects(button)) << title << " covers a button of the main window";
        }
        if (panel == EPanel::Layout)
            SaveScreenScreenshot(screenName);
    }
}

TEST_F(MainWindowUnderWindowManager, TheFirstStartPlacesTheToolWindowsAroundTheMainWindow)
{
    CDialogMain* main = Start();
    const wxRect frame = FrameOnScreen(main);
    const wxRect pageView = FrameOnScreen(main->GetPageView());
    const wxRect layoutTool = FrameOnScreen(main->GetLayoutTool());
    EXPECT_EQ(frame.GetTop(), wxDisplay(0u).GetClientArea().GetTop());
    EXPECT_EQ(pageView.GetTopLeft(), wxPoint(frame.GetLeft(), frame.GetBottom() + 1 + 5));
    EXPECT_EQ(pageView.GetSize(), wxSize(500, 800));
    EXPECT_EQ(layoutTool, wxRect(pageView.GetRight() + 1 + 5, pageView.GetTop(), 700, 800));
    for (EPanel panel : kPanels) {
        main->ShowPanel(panel);
        Settle();
        const wxRect tool = FrameOnScreen(PanelWindow(main, panel));
        EXPECT_EQ(tool.GetTopLeft(), layoutTool.GetTopLeft()) << PanelWindow(main, panel)->GetWindow()->GetTitle();
        EXPECT_FALSE(frame.Intersects(tool)) << PanelWindow(main, panel)->GetWindow()->GetTitle();
    }
}

TEST_F(MainWindowUnderWindowManager, TheFirstStartOn1600By1200ShowsEveryWindowWhole)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    ASSERT_EQ(wxDisplay(0u).GetGeometry().GetSize(), wxSize(1600, 1200));
    ExpectEveryWindowOnTheScreen(Start(), "first_start_1600x1200");
}

// The first start on a screen of the size TESSELLON_TEST_SCREEN says, run
// on a display of its own by the test below.
TEST_F(MainWindowUnderWindowManager, DISABLED_FirstStartOnThisScreen)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
    ExpectEveryWindowOnTheScreen(Start(), "first_start_" + std::to_string(screen.x) + "x" + std::to_string(screen.y));
}

TEST_F(MainWindowUnderWindowManager, TheFirstStartOn1024By768ShowsEveryWindowWhole)
{
    tessellon_test::CEnvironmentOverride environment;
    environment.Set("TESSELLON_TEST_SCREEN", "1024x768x24");
    const tessellon_test::CProgramRun child = tessellon_test::RunProgram({ TESSELLON_OWN_DISPLAY_SCRIPT, "--window-manager",
        std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_also_run_disabled_tests",
        "--gtest_filter=*.DISABLED_FirstStartOnThisScreen" });
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
}

// One run of the program for the restarts below, in a process of its own as
// every run of the program is: the placements come from the file that
// TESSELLON_TEST_PLACEMENTS names and go back to it. TESSELLON_TEST_PANELS
// names the panels shown in this run ("TCE" for Theme, Color, Element);
// the frames of every window shown go to standard output. With
// TESSELLON_TEST_USER_MOVES set, a user moves the main window and the
// Layout Tool first; with TESSELLON_TEST_CLOSE_PAGE_VIEW set, a user moves
// and resizes the Page View first and closes it with its close box last.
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
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    if (std::getenv("TESSELLON_TEST_USER_MOVES")) {
        // The tool windows follow the main window.
        main->Move(main->GetPosition() + wxPoint(40, 60));
        Settle();
        main->GetLayoutTool()->GetWindow()->SetSize(760, 300, 820, 640);
        Settle();
    }
    wxTopLevelWindow* pageView = main->GetPageView()->GetWindow();
    const bool closesPageView = std::getenv("TESSELLON_TEST_CLOSE_PAGE_VIEW") != nullptr;
    if (closesPageView) {
        auto* gtkWindow = GTK_WINDOW(pageView->GetHandle());
        gtk_window_move(gtkWindow, 640, 330);
        gtk_window_resize(gtkWindow, 560, 470);
        Settle();
    }
    auto print = [](const char* name, const wxRect& rect) {
        std::cout << name << " " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << "\n";
    };
    print("Main", FrameOnScreen(main));
    print("Page View", FrameOnScreen(main->GetPageView()));
    print("Layout Tool", FrameOnScreen(main->GetLayoutTool()));
    const std::string panels = std::getenv("TESSELLON_TEST_PANELS") ? std::getenv("TESSELLON_TEST_PANELS") : "";
    for (auto [letter, panel, name] : { std::tuple { 'T', EPanel::Theme, "Theme" },
             std::tuple { 'C', EPanel::Color, "Color" }, std::tuple { 'E', EPanel::Element, "Element Tool" } }) {
        if (panels.find(letter) == std::string::npos)
            continue;
        main->ShowPanel(panel);
        Settle();
        print(name, FrameOnScreen(PanelWindow(main, panel)));
    }
    if (closesPageView) {
        CloseThroughWindowManager(pageView);
        ASSERT_TRUE(RunEventLoopUntil([&] { return FrameOnScreen(pageView).IsEmpty(); }));
        Settle();
    }
    CloseMainWindow();
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [name, text] : StoredPlacements())
        out << name << '\t' << text << '\n';
}

// What a user does in one run of the program besides starting and closing it.
struct SRunSteps
{
    bool userMoves = false;
    // The panels shown, as TESSELLON_TEST_PANELS names them.
    std::string panels {};
    bool closesPageView = false;
};

// Runs the program once over the placements in the file: the frames shown
// by name, and the stored texts.
std::pair<std::map<std::string, std::string>, std::string> RunTheProgramOnce(
    const std::string& file, const SRunSteps& steps)
{
    tessellon_test::CEnvironmentOverride environment;
    environment.Set("TESSELLON_TEST_PLACEMENTS", file);
    environment.Set("TESSELLON_TEST_PANELS", steps.panels);
    if (steps.userMoves)
        environment.Set("TESSELLON_TEST_USER_MOVES", "1");
    if (steps.closesPageView)
        environment.Set("TESSELLON_TEST_CLOSE_PAGE_VIEW", "1");
    const tessellon_test::CProgramRun child = tessellon_test::RunProgram({ "/proc/self/exe",
        "--gtest_also_run_disabled_tests", "--gtest_filter=*.DISABLED_OneRunOfTheRestarts" });
    EXPECT_EQ(child.exitCode, 0) << child.output;
    // The stored rectangles, without whether each window was shown at the
    // end.
    std::ifstream in(file);
    std::string stored;
    for (std::string line; std::getline(in, line);)
        stored += line.substr(0, line.rfind(',')) + "\n";
    std::map<std::string, std::string> shown;
    std::istringstream lines(child.output);
    for (std::string line; std::getline(lines, line);)
        for (const char* name : kPlacementNames)
            if (line.rfind(std::string(name) + " ", 0) == 0 && line.find_first_of("0123456789") == strlen(name) + 1)
                shown[name] = line.substr(strlen(name) + 1);
    return std::pair { shown, stored };
}

TEST_F(MainWindowUnderWindowManager, PlacementsHoldOverTenRestarts)
{
    const std::string file = m_scratch.Path("placements.txt");
    auto run = [&file](bool userMoves, const std::string& panels) {
        return RunTheProgramOnce(file, { .userMoves = userMoves, .panels = panels });
    };
    // The first run shows every window once, so that each has been framed
    // (a window never shown is taken to have the main window's frame).
    const auto [placed, placedStored] = run(true, "TCE");
    EXPECT_EQ(placed.at("Layout Tool"), "760,300 820x640");
    // Every run shows the windows where the first one left them, whichever
    // windows it shows, and stores the same rectangles.
    const char* const panels[] = { "", "T", "C", "TC", "E", "", "CE", "T", "TCE", "" };
    std::map<std::string, std::string> frames = placed;
    std::string firstStored;
    for (int restart = 1; restart <= 10; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart) + " showing \"" + panels[restart - 1] + "\"");
        const auto [shown, stored] = run(false, panels[restart - 1]);
        for (const auto& [name, frame] : shown) {
            if (frames.count(name)) {
                EXPECT_EQ(frame, frames[name]) << name;
            }
            frames[name] = frame;
        }
        if (restart == 1)
            firstStored = stored;
        EXPECT_EQ(stored, firstStored);
    }
    // The stored rectangles are the frames shown.
    for (const auto& [name, frame] : frames) {
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(frame.c_str(), "%d,%d %dx%d", &x, &y, &width, &height), 4) << frame;
        const std::string text = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + width) + ","
            + std::to_string(y + height) + "\n";
        EXPECT_NE(firstStored.find(name + "\t0,1,-1,-1,-1,-1," + text), std::string::npos) << name << " " << frame
                                                                                              << "\n" << firstStored;
    }
}

// A Page View closed with its close box comes back at the next start where
// the user left it, not at the place it takes when it comes back hidden.
TEST_F(MainWindowUnderWindowManager, APageViewClosedWithItsCloseBoxComesBackWhereItWas)
{
    const std::string file = m_scratch.Path("placements.txt");
    const auto [closing, closingStored] = RunTheProgramOnce(file, { .closesPageView = true });
    ASSERT_TRUE(closing.count("Page View")) << closingStored;
    EXPECT_EQ(closing.at("Page View").rfind("640,330 ", 0), 0u) << closing.at("Page View");
    const auto [next, nextStored] = RunTheProgramOnce(file, {});
    ASSERT_TRUE(next.count("Page View")) << nextStored;
    EXPECT_EQ(next.at("Page View"), closing.at("Page View"))
        << nextStored << "stored by the run that closed it:\n" << closingStored;
}

// A title bar stored above the screen comes back onto it.
TEST_F(MainWindowUnderWindowManager, AStoredTitleBarAboveTheScreenComesBackOntoIt)
{
    m_settings.WriteString("WindowStates", "Theme", "0,1,-1,-1,-1,-1,300,-20,1000,700,0");
    m_settings.WriteString("WindowStates", "Color", "0,1,-1,-1,-1,-1,-900,-3000,-300,-2400,0");
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    const wxRect work = wxDisplay(0u).GetClientArea();
    for (EPanel panel : { EPanel::Theme, EPanel::Color }) {
        main->ShowPanel(panel);
        Settle();
        const wxRect frame = FrameOnScreen(PanelWindow(main, panel));
        EXPECT_FALSE(frame.IsEmpty());
        EXPECT_TRUE(work.Contains(frame)) << PanelWindow(main, panel)->GetWindow()->GetTitle() << " at " << frame.x
                                          << "," << frame.y;
        if (panel == EPanel::Theme) {
            EXPECT_EQ(frame, wxRect(300, work.GetTop(), 700, 720));
        }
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

// The Option window's reset button brings the Page View back to its home
// place and size from wherever the user left it: minimised, moved and
// resized, or closed. The Option window stays above it, so its Cancel
// button still takes the pointer's click.
TEST_F(MainWindowUnderWindowManager, TheResetButtonBringsThePageViewHome)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    wxTopLevelWindow* pageView = main->GetPageView()->GetWindow();
    ExpectToolbarWhole(pageView);
    const wxRect home(100, 200, 750, 700);

    // Option (Global), its Preview page, the reset button, then Cancel: each
    // clicked with the system's pointer.
    const auto modalOptions = [] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<CDialogOptionNew*>(window); dialog && dialog->IsModal())
                return dialog;
        }
        return static_cast<CDialogOptionNew*>(nullptr);
    };
    const auto pressReset = [&] {
        bool missed = false;
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (CDialogOptionNew* options = modalOptions()) {
                missed = true;
                options->EndModal(wxID_CANCEL);
            }
        });
        guard.StartOnce(30000);
        wxTheApp->CallAfter([&] {
            CDialogOptionNew* options = modalOptions();
            ASSERT_NE(options, nullptr);
            Settle();
            Click(options->GetPageButton(1));
            Click(options->GetOptionPage(1)->FindWindow(kIdResetPageView));
            SaveWindowScreenshot(options, "option_window_after_reset");
            // Cancel ends the window's own loop, so its click is left to
            // that loop rather than to a nested one.
            const wxRect cancel = ControlOnScreen(options->FindWindow(wxID_CANCEL));
            m_input.MouseMove(cancel.GetLeft() + cancel.GetWidth() / 2, cancel.GetTop() + cancel.GetHeight() / 2);
            FlushEvents();
            m_input.MouseClick();
        });
        main->ShowGlobalOptions();
        EXPECT_FALSE(missed) << "the Option window's Cancel did not take the click";
    };

    auto* gtkWindow = GTK_WINDOW(pageView->GetHandle());
    const std::pair<const char*, std::function<void()>> leavings[] = {
        { "minimised",
            [&] {
                pageView->Iconize(true);
                EXPECT_TRUE(RunEventLoopUntil([&] { return pageView->IsIconized(); }));
            } },
        { "moved and resized",
            [&] {
                gtk_window_move(gtkWindow, 700, 320);
                gtk_window_resize(gtkWindow, 420, 330);
                Settle();
                EXPECT_NE(FrameOnScreen(pageView), home);
            } },
        { "closed",
            [&] {
                CloseThroughWindowManager(pageView);
                EXPECT_TRUE(RunEventLoopUntil([&] { return !pageView->IsShown(); }));
            } },
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        leave();
        Settle();
        pressReset();
        Settle();
        EXPECT_EQ(FrameOnceItIs(pageView, home), home);
        EXPECT_FALSE(pageView->IsIconized());
        EXPECT_TRUE(pageView->IsShownOnScreen());
        ExpectToolbarWhole(pageView);
    }
    SaveWindowScreenshot(pageView, "page_view_after_reset");
    CloseMainWindow();
}

} // namespace
