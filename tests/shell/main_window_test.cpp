// The main window: the start-up sequence, the panel buttons, window
// placements kept between runs, snapping, and the auto-save timer.
#include "controls/hover_button.h"
#include "controls/tool_windows.h"
#include "imaging/jpeg_writer.h"
#include "imaging/pictures/pattern_cache.h"
#include "model/options/global_option.h"
#include "shell/main_window_ids.h"
#include "shell/options/dialog_option_new.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/display.h>

#include <climits>
#include <filesystem>

namespace {

using CMainWindowTest = CShellTest;

// Whether the window system shows the window at the rectangle: wx's own
// record of it and the X window's frame both agree.
bool IsPlacedAt(wxTopLevelWindow* window, const wxRect& rect)
{
    if (window->GetRect() != rect)
        return false;
    GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    if (!gdk || !gdk_window_is_visible(gdk))
        return true; // a hidden window has no frame; wx's record is what gets stored
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    if (frame.x != rect.x || frame.y != rect.y || frame.width != rect.width || frame.height != rect.height)
        return false;
    // GTK takes the size from the X server's answer, which a busy machine
    // hands over later than the server takes it; what is stored is GTK's.
    // (No window manager here: no frame around the client area.)
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(window->GetHandle()), &width, &height);
    return width == rect.width && height == rect.height;
}

// Runs the event loop until the window is where it was put (the window
// system handles moves and sizes in its own time).
bool WaitUntilPlaced(wxTopLevelWindow* window, const wxRect& rect)
{
    return RunEventLoopUntil([&] { return IsPlacedAt(window, rect); });
}

TEST_F(CMainWindowTest, StartUpBuildsEveryWindowInOrderAndShowsTheLayoutPanel)
{
    CDialogMain* main = OpenMainWindow();

    EXPECT_EQ(m_factory.m_made,
        (std::vector<std::string> { "Page View", "Theme", "Color", "Layout Tool", "Element Tool" }));
    ASSERT_GE(m_progress.m_steps.size(), 3u);
    EXPECT_EQ(m_progress.m_steps[0].rfind("begin Loading Tessellon v", 0), 0u) << m_progress.m_steps[0];
    const std::vector<std::string> steps(m_progress.m_steps.begin() + 1, m_progress.m_steps.end());
    EXPECT_EQ(steps,
        (std::vector<std::string> { "Loading Images. 10", "Loading Buttons. 15", "Loading Dialogs. 20",
            "Loading Preview Dialog. 25", "Loading Preview Dialog. 30", "Loading Preview Dialog. 35",
            "Loading Theme Dialog. 40", "Loading Layout Dialog. 45", "Loading Element Dialog. 50",
            "Loading Dialog Position. 95", "100", "end" }));

    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Layout);
    EXPECT_TRUE(main->GetPanelButton(EPanel::Layout)->IsPressed());
    EXPECT_EQ(main->GetTitle(), "Tessellon - Untitled");

    // No stored placements: the Page View below the main window, the
    // Theme window and the Layout Tool to its right, the Element Tool at
    // the same corner.
    const wxRect mainRect = main->GetScreenRect();
    const wxRect pageView = main->GetPageView()->GetWindow()->GetScreenRect();
    EXPECT_EQ(pageView, wxRect(mainRect.GetLeft(), mainRect.GetBottom() + 1 + 5, 500, 800));
    const wxRect theme = main->GetThemeWindow()->GetWindow()->GetScreenRect();
    EXPECT_EQ(theme, wxRect(pageView.GetRight() + 1 + 5, pageView.GetTop(), 700, 800));
    EXPECT_EQ(main->GetLayoutTool()->GetWindow()->GetScreenRect(), theme);
    EXPECT_EQ(main->GetElementTool()->GetWindow()->GetScreenRect().GetTopLeft(), theme.GetTopLeft());

    SaveWindowScreenshot(main, "main_window");
    SaveWindowScreenshot(main->GetPageView()->GetWindow(), "main_window_page_view_placeholder");
    SaveWindowScreenshot(main->GetLayoutTool()->GetWindow(), "main_window_layout_tool_placeholder");
}

// Regression: the options were given no pattern loader, so the numbered
// patterns never had their pictures.
TEST_F(CMainWindowTest, TheOptionsDecodeTheBuiltInPatternsAtStartUp)
{
    const std::vector<uint8_t> grey(4 * 4 * 3, 0x80);
    std::filesystem::create_directories(m_scratch.Path("data/resource"));
    ASSERT_TRUE(CJpegWriter().WriteJpegFile(grey, 4, m_scratch.Path("data/resource/pattern1.jpg"), 4, 2));
    CDialogMain* main = OpenMainWindow();
    const auto* pattern = dynamic_cast<const CPatternImage*>(main->GetOptions().GetPatternImage(0));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->m_nWidth, 4);
    EXPECT_EQ(main->GetOptions().GetPatternImage(1), nullptr) << "pattern2.jpg is not there";
}

struct SPanelCase
{
    const char* name;
    int buttonId;
    EPanel panel;
};

class CPanelButtonTest : public CShellTest, public testing::WithParamInterface<SPanelCase>
{
};

TEST_P(CPanelButtonTest, ShowsExactlyOneToolWindowAndPressesOnlyItsButton)
{
    CDialogMain* main = OpenMainWindow();
    wxWindow* button = main->FindWindow(GetParam().buttonId);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, GetParam().buttonId);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    FlushEvents();

    const EPanel panel = GetParam().panel;
    EXPECT_EQ(main->GetCurrentPanel(), panel);
    const std::pair<EPanel, IToolWindow*> tools[]
        = { { EPanel::Theme, main->GetThemeWindow() }, { EPanel::Color, main->GetColorWindow() },
              { EPanel::Layout, main->GetLayoutTool() }, { EPanel::Element, main->GetElementTool() } };
    for (const auto& [toolPanel, tool] : tools) {
        EXPECT_EQ(tool->GetWindow()->IsShown(), toolPanel == panel) << tool->GetWindow()->GetTitle();
        EXPECT_EQ(main->GetPanelButton(toolPanel)->IsPressed(), toolPanel == panel);
    }
    EXPECT_TRUE(main->GetPageView()->GetWindow()->IsShown());
    EXPECT_EQ(Placeholder(main->GetPageView())->IsAutoBoxEnabled(), panel == EPanel::Layout);
    // Showing a tool window changes nothing in the project.
    EXPECT_FALSE(main->IsProjectModified());
    SaveWindowScreenshot(main, std::string("main_window_panel_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Panels, CPanelButtonTest,
    testing::Values(SPanelCase { "Theme", kIdThemeButton, EPanel::Theme },
        SPanelCase { "Color", kIdColorButton, EPanel::Color },
        SPanelCase { "Layout", kIdLayoutButton, EPanel::Layout },
        SPanelCase { "Element", kIdElementButton, EPanel::Element }),
    [](const testing::TestParamInfo<SPanelCase>& info) { return std::string(info.param.name); });

TEST_F(CMainWindowTest, ThemeButtonStoresThePageAsCurrentThenRestoresItBeforeShowing)
{
    CDialogMain* main = OpenMainWindow();
    main->ShowThemePanel();
    const auto& calls = Placeholder(main->GetThemeWindow())->GetCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "SaveCurrentDesign");
    EXPECT_EQ(calls.back(), "RestoreCurrentDesign");
    // Leaving the Color panel reverts what was not applied.
    EXPECT_EQ(Placeholder(main->GetColorWindow())->GetCalls().back(), "RevertUnapplied");
}

TEST_F(CMainWindowTest, ElementTakesTheLayoutToolsSelectedBoxAndLayoutTakesItBack)
{
    CDialogMain* main = OpenMainWindow();
    CLayoutBox* root = &main->GetProject().m_pCurrentPage->m_root;
    main->GetLayoutTool()->SetSelectedBox(root);
    main->ShowElementPanel();
    EXPECT_EQ(main->GetElementTool()->GetCurrentBox(), root);
    EXPECT_EQ(main->GetTitle(), "Tessellon - Untitled");
}

TEST_F(CMainWindowTest, WindowStatesSurviveARestart)
{
    CDialogMain* main = OpenMainWindow();
    const wxRect themeRect(300, 250, 640, 480);
    const wxRect layoutRect(320, 260, 600, 450);
    // Each window put where it shows; the window system moves and sizes
    // windows when it gets to it, so the states are stored once both
    // windows are where they were put.
    main->GetLayoutTool()->GetWindow()->SetSize(layoutRect);
    ASSERT_TRUE(WaitUntilPlaced(main->GetLayoutTool()->GetWindow(), layoutRect));
    main->ShowThemePanel();
    FlushEvents();
    main->GetThemeWindow()->GetWindow()->SetSize(themeRect);
    ASSERT_TRUE(WaitUntilPlaced(main->GetThemeWindow()->GetWindow(), themeRect));
    CloseMainWindow();

    main = OpenMainWindow();
    // The states are stored as they were at closing; the start-up then
    // shows the Layout panel again.
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Layout);
    EXPECT_TRUE(WaitUntilPlaced(main->GetLayoutTool()->GetWindow(), layoutRect))
        << "Layout Tool at " << main->GetLayoutTool()->GetWindow()->GetRect().x << ","
        << main->GetLayoutTool()->GetWindow()->GetRect().y;
    EXPECT_EQ(main->GetThemeWindow()->GetWindow()->GetRect(), themeRect);
    SaveWindowScreenshot(main->GetLayoutTool()->GetWindow(), "main_window_restored_layout_tool_placeholder");
}

TEST_F(CMainWindowTest, RestoredWindowsOffTheScreenComeBackOntoIt)
{
    m_settings.WriteString("WindowStates", "Layout Tool", "0,1,-1,-1,-1,-1,9000,9000,9600,9400,1");
    m_settings.WriteString("WindowStates", "Page View", "0,1,-1,-1,-1,-1,-5000,-4000,-4500,-3500,1");
    CDialogMain* main = OpenMainWindow();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    for (IToolWindow* tool : { static_cast<IToolWindow*>(main->GetLayoutTool()),
             static_cast<IToolWindow*>(main->GetPageView()) }) {
        const wxRect r = tool->GetWindow()->GetRect();
        EXPECT_TRUE(screen.Contains(r)) << tool->GetWindow()->GetTitle() << " at " << r.x << "," << r.y;
    }
    EXPECT_EQ(main->GetLayoutTool()->GetWindow()->GetSize(), wxSize(600, 400));
}

// Option (Global): OK writes the preview again (the options say how it is
// written); Cancel leaves it.
TEST_F(CMainWindowTest, GlobalOptionsOkRefreshesThePreviewAndCancelDoesNot)
{
    CDialogMain* main = OpenMainWindow();
    CPlaceholderToolWindow* pageView = Placeholder(main->GetPageView());
    for (const int button : { wxID_CANCEL, wxID_OK }) {
        pageView->ClearCalls();
        wxTheApp->CallAfter([button] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<CDialogOptionNew*>(window);
                wxWindow* control = dialog ? dialog->FindWindow(button) : nullptr;
                if (!control)
                    continue;
                wxCommandEvent click(wxEVT_BUTTON, button);
                click.SetEventObject(control);
                control->ProcessWindowEvent(click);
            }
        });
        main->RunCommand(kCmdGlobalOptions);
        const std::vector<std::string>& calls = pageView->GetCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "RefreshPreview"), button == wxID_OK ? 1 : 0)
            << (button == wxID_OK ? "OK" : "Cancel");
    }
}

TEST_F(CMainWindowTest, PageViewHiddenByItsStoredStateIsPutAtTheFixedPlace)
{
    m_settings.WriteString("WindowStates", "Page View", "0,1,-1,-1,-1,-1,10,10,410,310,0");
    CDialogMain* main = OpenMainWindow();
    wxTopLevelWindow* pageView = main->GetPageView()->GetWindow();
    EXPECT_TRUE(pageView->IsShown());
    EXPECT_EQ(pageView->GetRect(), wxRect(100, 200, 750, 700));
}

TEST_F(CMainWindowTest, LayoutToolSnapsToTheMainWindowAt4PixelsButNot5)
{
    CDialogMain* main = OpenMainWindow();
    wxTopLevelWindow* layout = main->GetLayoutTool()->GetWindow();
    const int mainTop = main->GetScreenRect().GetTop();
    layout->Move(900, mainTop + 3);
    main->SnapTopEdge(main, layout);
    EXPECT_EQ(layout->GetScreenRect().GetTop(), mainTop);
    layout->Move(900, mainTop + 5);
    main->SnapTopEdge(main, layout);
    EXPECT_EQ(layout->GetScreenRect().GetTop(), mainTop + 5);
}

TEST_F(CMainWindowTest, MainWindowKeepsItsSmallestClientArea)
{
    CDialogMain* main = OpenMainWindow();
    main->SetClientSize(200, 50);
    FlushEvents();
    EXPECT_GE(main->GetClientSize().x, 705);
    EXPECT_GE(main->GetClientSize().y, 113);
}

TEST_F(CMainWindowTest, CommandLineThemeIsOfferedForImport)
{
    m_prompter.Push(PromptAnswer::Yes);
    CDialogMain* main = OpenMainWindow("\"/somewhere/blue.tm2\"");
    main->OpenCommandLineFile();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Import the theme?\r\n(/somewhere/blue.tm2)");
    EXPECT_EQ(Placeholder(main->GetThemeWindow())->GetCalls().back(), "RestoreCurrentDesign");
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Theme);
    // Handled once only.
    main->OpenCommandLineFile();
    EXPECT_EQ(m_prompter.Asked().size(), 1u);
}

// The fault: every quote was dropped from the name, so a"b.tm2 became ab.tm2.
TEST_F(CMainWindowTest, CommandLineKeepsAQuoteInsideTheName)
{
    m_prompter.Push(PromptAnswer::No);
    CDialogMain* main = OpenMainWindow("\"/somewhere/a\"b.tm2\"");
    main->OpenCommandLineFile();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Import the theme?\r\n(/somewhere/a\"b.tm2)");
}

// Regression: a name shorter than the extension was read before its start.
TEST_F(CMainWindowTest, CommandLineNameShorterThanAnExtensionIsOfferedAsATheme)
{
    m_prompter.Push(PromptAnswer::No);
    CDialogMain* main = OpenMainWindow("vp");
    main->OpenCommandLineFile();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Layout);
}

TEST_F(CMainWindowTest, CommandLineProjectThatDoesNotReadKeepsTheActiveProject)
{
    CDialogMain* main = OpenMainWindow("\"" + m_scratch.Path("missing.KVP") + "\"");
    main->OpenCommandLineFile();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(main->GetProject().m_strName, "Untitled");
}

struct SAutoSaveCase
{
    const char* name;
    bool use;
    int32_t minutes;
    int expectedPeriod; // 0: no timer
};

class CAutoSaveTimerTest : public CShellTest, public testing::WithParamInterface<SAutoSaveCase>
{
};

TEST_P(CAutoSaveTimerTest, IsArmedWithTheClampedInterval)
{
    m_settings.WriteInt("", "Use Auto Save", GetParam().use ? 1 : 0);
    m_settings.WriteInt("", "Auto Save Interval", GetParam().minutes);
    CDialogMain* main = OpenMainWindow();
    ASSERT_EQ(main->GetOptions().m_bUseAutoSave, GetParam().use);
    EXPECT_EQ(main->IsAutoSaveTimerRunning(), GetParam().expectedPeriod != 0);
    if (GetParam().expectedPeriod != 0) {
        EXPECT_EQ(main->GetAutoSaveTimerPeriod(), GetParam().expectedPeriod);
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, CAutoSaveTimerTest,
    testing::Values(SAutoSaveCase { "Off", false, 5, 0 }, SAutoSaveCase { "Zero", true, 0, 0 },
        SAutoSaveCase { "FiveMinutes", true, 5, 300000 },
        SAutoSaveCase { "NegativeBecomesOneMinute", true, -3, 60000 },
        SAutoSaveCase { "OverflowBecomesOneDay", true, INT_MAX, 86400000 }),
    [](const testing::TestParamInfo<SAutoSaveCase>& info) { return std::string(info.param.name); });

} // namespace
