// The main window and its tool windows as a window manager places,
// decorates and sizes them: the first start's arrangement, placements that
// hold over restarts, and the main window's smallest client size.
#include "model/options/settings_store.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <wx/display.h>

#include <map>

namespace {

const char* const kPlacementNames[] = { "Main", "Page View", "Theme", "Color", "Layout Tool", "Element Tool" };

class MainWindowUnderWindowManager : public CShellTest
{
protected:
    // Opens the main window as the program does (no position of its own)
    // and lets the window manager map and place it and its tool windows.
    CDialogMain* Start()
    {
        CMainWindowServices services;
        services.pSettings = &m_settings;
        services.pPrompter = &m_prompter;
        services.pToolWindows = &m_factory;
        services.pStartUpProgress = &m_progress;
        services.pProjectDialogs = &m_dialogs;
        m_pMain = new CDialogMain(services, "");
        m_pMain->Show();
        Settle();
        return m_pMain;
    }

    // Lets the window manager answer what was asked of it: runs the loop
    // until no window has moved or changed size for a while.
    void Settle()
    {
        std::vector<wxRect> last;
        int quiet = 0;
        RunEventLoopUntil(
            [&] {
                std::vector<wxRect> now;
                for (wxWindow* window : wxTopLevelWindows)
                    now.push_back(window->IsShown() ? window->GetScreenRect() : wxRect());
                quiet = now == last ? quiet + 1 : 0;
                last = now;
                return quiet >= 20;
            },
            std::chrono::milliseconds(8000));
    }

    std::map<std::string, std::string> StoredPlacements()
    {
        std::map<std::string, std::string> stored;
        for (const char* name : kPlacementNames) {
            std::string text;
            m_settings.ReadString("WindowStates", name, text);
            stored[name] = text;
        }
        return stored;
    }

    wxRect ScreenRect(IToolWindow* tool) { return tool->GetWindow()->GetScreenRect(); }
};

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

TEST_F(MainWindowUnderWindowManager, PlacementsHoldOverTenRestarts)
{
    CDialogMain* main = Start();
    // Where a user put the windows.
    main->Move(150, 90);
    main->GetLayoutTool()->GetWindow()->SetSize(700, 420, 640, 520);
    Settle();
    CloseMainWindow();
    const std::map<std::string, std::string> first = StoredPlacements();
    EXPECT_EQ(first.at("Main").substr(0, 12), "0,1,-1,-1,-1") << first.at("Main");

    std::map<std::string, wxRect> shown;
    for (int run = 1; run <= 10; ++run) {
        SCOPED_TRACE("restart " + std::to_string(run));
        main = Start();
        std::map<std::string, wxRect> now { { "Main", main->GetScreenRect() },
            { "Page View", ScreenRect(main->GetPageView()) },
            { "Layout Tool", ScreenRect(main->GetLayoutTool()) } };
        if (run == 1)
            shown = now;
        for (const auto& [name, rect] : now)
            EXPECT_EQ(rect, shown.at(name)) << name;
        CloseMainWindow();
        EXPECT_EQ(StoredPlacements(), first);
    }
    EXPECT_EQ(shown.at("Main").GetTopLeft(), wxPoint(150, 90));
    EXPECT_EQ(shown.at("Layout Tool"), wxRect(700, 420, 640, 520));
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

} // namespace
