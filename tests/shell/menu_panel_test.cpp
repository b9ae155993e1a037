// The Menu panel of the main window: it drops below the Menu button, runs
// commands and opens files by click and by key, hides, and takes recent
// files off the list, sending them to the trash when asked.
#include "model/files/program_folders.h"
#include "shell/main_window_ids.h"
#include "shell/recent_file_list.h"
#include "shell/tova_ui_menu.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <glib.h>

#include <filesystem>

namespace {

using namespace tessellon_test;

void SendMouse(wxWindow* canvas, wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
}

void MoveTo(CTovaUIMenu* panel, int x, int y)
{
    SendMouse(panel->GetCanvas(), wxEVT_MOTION, x, y);
}

void ClickAt(CTovaUIMenu* panel, int x, int y)
{
    SendMouse(panel->GetCanvas(), wxEVT_MOTION, x, y);
    SendMouse(panel->GetCanvas(), wxEVT_LEFT_DOWN, x, y);
    FlushEvents();
}

void Press(CTovaUIMenu* panel, int keyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetEventObject(panel->GetCanvas());
    panel->GetCanvas()->ProcessWindowEvent(event);
    FlushEvents();
}

class CMenuPanelTest : public CShellTest
{
protected:
    CTovaUIMenu* OpenMenu(CDialogMain* main)
    {
        wxWindow* button = main->FindWindow(kIdMenuButton);
        wxCommandEvent click(wxEVT_BUTTON, kIdMenuButton);
        click.SetEventObject(button);
        // Without a window manager the keyboard moves between the windows
        // on its own; the one test of hiding sends the activation itself.
        main->GetMenuPanel()->SetHideWhenDeactivated(false);
        button->ProcessWindowEvent(click);
        FlushEvents();
        return main->GetMenuPanel();
    }

    // A project file on disk, named for the project it holds.
    std::string SaveProject(CDialogMain* main, const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(main->GetCommands().SaveProjectToFile(path));
        return path;
    }
};

TEST_F(CMenuPanelTest, MenuButtonDropsThePanelWithTheRecentAndAutoSavedFiles)
{
    CDialogMain* main = OpenMainWindow();
    for (const char* name : { "sites/garden club.kvp", "sites/bakery.kvp", "sites/portfolio.kvp" })
        main->GetRecentFileList().Add(m_scratch.Path(name));
    for (const char* name : { "Untitled (Mar 5, 14h 7m).kvp", "bakery (Mar 4, 9h 30m).kvp" })
        WriteFile(GetAutoSaveFolder() + "/" + name, "copy");
    main->GetCommands().RefreshAutoSaveList();

    CTovaUIMenu* panel = OpenMenu(main);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    const wxRect button = main->FindWindow(kIdMenuButton)->GetScreenRect();
    EXPECT_TRUE(RunEventLoopUntil([&] {
        return panel->GetScreenPosition() == wxPoint(button.GetLeft() - 11, button.GetBottom());
    })) << "at "
        << panel->GetScreenPosition().x << "," << panel->GetScreenPosition().y;
    EXPECT_EQ(panel->GetSize(), wxSize(569, 376));
    EXPECT_TRUE(panel->GetState().IsRecentTab());

    // The pointer over the second recent file, then over "Open...".
    MoveTo(panel, 400, 60);
    EXPECT_EQ(panel->GetState().GetHotRow(), 1);
    SaveWindowScreenshot(panel, "menu_panel_recent");
    MoveTo(panel, 100, 60);
    EXPECT_EQ(panel->GetState().GetHotCommand(), 1);
    SaveWindowScreenshot(panel, "menu_panel_command");

    // Over the "Auto" head the list switches without a click.
    MoveTo(panel, 450, 10);
    EXPECT_FALSE(panel->GetState().IsRecentTab());
    MoveTo(panel, 400, 36);
    SaveWindowScreenshot(panel, "menu_panel_auto");
}

TEST_F(CMenuPanelTest, KeyOpensTheRecentProjectAndHides)
{
    CDialogMain* main = OpenMainWindow();
    main->GetProject().m_strName = "bakery";
    const std::string bakery = SaveProject(main, m_scratch.Path("bakery.kvp"));
    main->GetProject().m_strName = "garden";
    SaveProject(main, m_scratch.Path("garden.kvp"));
    ASSERT_EQ(main->GetRecentFileList()[1], bakery);

    CTovaUIMenu* panel = OpenMenu(main);
    // The pointer last rested on the first row's remove box: a key still
    // only opens the row it names.
    MoveTo(panel, 545, 40);
    ASSERT_TRUE(panel->GetState().IsOnRemoveBox());
    Press(panel, '2');

    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(main->GetTitle(), "Tessellon - bakery");
    EXPECT_EQ(main->GetRecentFileList()[0], bakery);
}

TEST_F(CMenuPanelTest, KeyRunsACommand)
{
    CDialogMain* main = OpenMainWindow();
    CTovaUIMenu* panel = OpenMenu(main);
    Press(panel, 'N');
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(m_dialogs.m_asked, std::vector<std::string> { "New" });

    // A key without a row does nothing, and the panel stays.
    panel = OpenMenu(main);
    Press(panel, '7');
    Press(panel, 'Z');
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(m_dialogs.m_asked.size(), 1u);
}

TEST_F(CMenuPanelTest, ClickRunsACommandAndOpensAnAutoSavedCopy)
{
    CDialogMain* main = OpenMainWindow();
    CTovaUIMenu* panel = OpenMenu(main);
    ClickAt(panel, 120, 180); // "Option (Active Project)..."
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(m_dialogs.m_asked, std::vector<std::string> { "Options" });

    main->GetProject().m_strName = "bakery";
    const std::string copy = SaveProject(main, GetAutoSaveFolder() + "/bakery (Mar 4, 9h 30m).kvp");
    main->GetRecentFileList().Remove(0);
    main->GetProject().m_strName = "Untitled";
    main->GetCommands().RefreshAutoSaveList();
    panel = OpenMenu(main);
    MoveTo(panel, 450, 10);
    ClickAt(panel, 400, 40);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_GE(main->GetRecentFileList().GetSize(), 1);
    EXPECT_EQ(main->GetRecentFileList()[0], copy);
    // The copy takes the default name, so that Save asks for a file name.
    EXPECT_EQ(main->GetTitle(), "Tessellon - Untitled");
}

TEST_F(CMenuPanelTest, ClickOutsideAnyRowKeepsThePanelAndAnotherWindowHidesIt)
{
    CDialogMain* main = OpenMainWindow();
    main->GetRecentFileList().Add(m_scratch.Path("sites/bakery.kvp"));
    CTovaUIMenu* panel = OpenMenu(main);
    ClickAt(panel, 300, 10); // the Recent head
    ClickAt(panel, 400, 200); // an empty list row
    ClickAt(panel, 100, 310); // between two command rows
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(main->GetRecentFileList().GetSize(), 1);

    // The panel had the keyboard and another window takes it.
    panel->SetHideWhenDeactivated(true);
    for (bool active : { true, false }) {
        wxActivateEvent activate(wxEVT_ACTIVATE, active);
        activate.SetEventObject(panel);
        panel->ProcessWindowEvent(activate);
    }
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->GetState().GetHotRow(), -1);
    EXPECT_TRUE(m_dialogs.m_asked.empty());
}

struct SRemoveCase
{
    const char* name;
    PromptAnswer answer;
    bool trashed;
};

class CMenuPanelRemoveTest : public CMenuPanelTest, public testing::WithParamInterface<SRemoveCase>
{
};

TEST_P(CMenuPanelRemoveTest, RemoveBoxTakesTheEntryOffAndTrashesTheFileOnYes)
{
    // GLib finds the trash once per process: in the data home that the GUI
    // tests' process keeps in the scratch folder, shared by its tests.
    const std::filesystem::path trashHome = std::filesystem::path(g_get_user_data_dir()) / "Trash";
    ASSERT_EQ(trashHome.string().rfind(TESSELLON_TEST_SCRATCH_DIR, 0), 0u) << trashHome;
    std::filesystem::remove_all(trashHome);
    const std::string trash = (trashHome / "files/").string();
    CDialogMain* main = OpenMainWindow();
    const std::string old = m_scratch.Path("sites/old site.kvp");
    WriteFile(old, "project");
    main->GetRecentFileList().Add(old);
    main->GetRecentFileList().Add(m_scratch.Path("sites/bakery.kvp"));

    CTovaUIMenu* panel = OpenMenu(main);
    MoveTo(panel, 545, 60);
    SaveWindowScreenshot(panel, "menu_panel_remove_box");
    m_prompter.Push(GetParam().answer);
    ClickAt(panel, 545, 60);

    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text,
        "The recent link is removed.\r\nBut the file is not removed yet.\r\n"
        "Do you want to send the file (old site.kvp) to trash?");
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(
        main->GetRecentFileList().Entries(), std::vector<std::string> { m_scratch.Path("sites/bakery.kvp") });
    EXPECT_EQ(std::filesystem::exists(old), !GetParam().trashed);
    EXPECT_EQ(std::filesystem::exists(trash + "old site.kvp"), GetParam().trashed);
    // The panel stays open for the next choice.
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(m_dialogs.m_asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, CMenuPanelRemoveTest,
    testing::Values(
        SRemoveCase { "Yes", PromptAnswer::Yes, true }, SRemoveCase { "No", PromptAnswer::No, false }),
    [](const testing::TestParamInfo<SRemoveCase>& info) { return std::string(info.param.name); });

} // namespace
