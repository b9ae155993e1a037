// A box name typed into the running program's Element Tool and not yet
// committed (no Enter, the focus still in the edit) is in what every command
// that reads the project writes or copies (the Save button, File > Save As,
// Save As Theme, the auto-saved copy, a copied page), and in the page that
// the Theme window takes when a panel switch leaves the Element Tool.
#include "controls/hover_button.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/files/program_folders.h"
#include "model/formats/project_file.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/theme_dialogs.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace {

class CTypedNameTest : public CShellTest
{
protected:
    CTypedNameTest()
    {
        m_pToolWindows = &m_program;
        m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    }

    void Press(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        FlushEvents();
    }

    // The Element Tool on the "content" box, with "hero" typed over its name
    // and no Enter yet.
    CDialogElementTool* TypeNameOfContent(CDialogMain* main)
    {
        CProject& project = main->GetProject();
        {
            CCurrentBox::CChange change(&main->GetCurrentBox());
            using namespace boxtest;
            CLayoutBox root = Group("sitemain", true, 760, 600, { Leaf("header", 760, 100, {}, 0), Leaf("content", 760, 500, {}, 0) });
            root.LinkParents(nullptr);
            project.m_pCurrentPage->m_root = std::move(root);
        }
        Press(main->GetPanelButton(EPanel::Layout));
        main->GetLayoutTool()->SetSelectedBox(project.m_pCurrentPage->m_root.FindByName("content"));
        Press(main->GetPanelButton(EPanel::Element));
        auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return nullptr;
        tool->ShowCommonTab();
        auto* name = dynamic_cast<wxTextCtrl*>(tool->Surface(PageKind::Common)->Find(kCommonName));
        EXPECT_NE(name, nullptr);
        if (!name)
            return nullptr;
        // The keys go where the focus is: a loaded display may show the tool late.
        name->SetFocus();
        RunEventLoopUntil([name] { return wxWindow::FindFocus() == name; }, std::chrono::seconds(10));
        name->SelectAll();
        FlushEvents();
        m_input.Text("hero");
        RunEventLoopUntil([name] { return name->GetValue() == "hero"; }, std::chrono::seconds(10));
        EXPECT_EQ(name->GetValue(), "hero");
        EXPECT_NE(project.m_pCurrentPage->m_root.FindByName("content"), nullptr);
        return tool;
    }

    CProgramToolWindowFactory m_program;
    wxUIActionSimulator m_input;
};

// A command that reads the project while the name waits, started by a
// click or by the program itself (no focus change): the root of the page
// as the command wrote or copied it.
struct SReadingCommand
{
    const char* name;
    CLayoutBox (*run)(CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs);
};

CLayoutBox SavedRoot(const std::string& path)
{
    CProject saved(CProject::WorkFolder::kNone);
    std::string error;
    EXPECT_TRUE(ReadProjectFile(saved, path, &error)) << path << ": " << error;
    return saved.m_pCurrentPage->m_root;
}

const SReadingCommand kReadingCommands[] = {
    { "SaveButton",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs) {
            dialogs.m_savePaths.push_back(scratch.Path("typed.kvp"));
            wxWindow* button = main->FindWindow(kIdSaveButton);
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            FlushEvents();
            return SavedRoot(scratch.Path("typed.kvp"));
        } },
    { "SaveAs",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs) {
            dialogs.m_savePaths.push_back(scratch.Path("typed.kvp"));
            main->RunCommand(kCmdSaveAs);
            return SavedRoot(scratch.Path("typed.kvp"));
        } },
    { "SaveAsTheme",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&) {
            wxTheApp->CallAfter([] {
                for (wxWindow* window : wxTopLevelWindows) {
                    if (auto* dialog = dynamic_cast<CDialogThemeInputName*>(window)) {
                        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDialogThemeInputName::kIdName))
                            ->ChangeValue("Typed");
                        dialog->OnOk();
                    }
                }
            });
            main->RunCommand(kCmdSaveAsTheme);
            CThemeData theme;
            for (const auto& entry : std::filesystem::directory_iterator(GetUserThemeFolder()))
                if (entry.path().extension() == ".tm2")
                    EXPECT_TRUE(ReadThemeFile(entry.path().string(), nullptr, theme)) << entry.path();
            return theme.m_pRoot ? *theme.m_pRoot : CLayoutBox();
        } },
    { "AutoSave",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&) {
            wxTimer timer(main, kTimerAutoSave);
            wxTimerEvent tick(timer);
            main->ProcessWindowEvent(tick);
            FlushEvents();
            for (const auto& entry : std::filesystem::directory_iterator(GetAutoSaveFolder()))
                if (entry.path().extension() == ".kvp")
                    return SavedRoot(entry.path().string());
            ADD_FAILURE() << "no auto-saved copy";
            return CLayoutBox();
        } },
    { "ClonePage",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&) {
            main->GetCommands().ClonePage(0);
            FlushEvents();
            CLayoutBox root = main->GetProject().GetPage(1)->m_root;
            root.LinkParents(nullptr);
            return root;
        } },
};

class ElementToolSave : public CTypedNameTest, public testing::WithParamInterface<SReadingCommand>
{
};

// The fault (Save As Theme, auto-save and the copy of a page): only the
// commands listed stored the waiting edit first; every command that reads
// the project now passes the one gate that stores it.
TEST_P(ElementToolSave, Regression_EveryReadingCommandStoresANameStillBeingTyped)
{
    CDialogMain* main = OpenMainWindow();
    CDialogElementTool* tool = TypeNameOfContent(main);
    ASSERT_NE(tool, nullptr);

    CLayoutBox root = GetParam().run(main, m_scratch, m_dialogs);
    EXPECT_NE(root.FindByName("hero"), nullptr);
    EXPECT_EQ(root.FindByName("content"), nullptr);
    EXPECT_NE(main->GetProject().GetPage(0)->m_root.FindByName("hero"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Commands, ElementToolSave, testing::ValuesIn(kReadingCommands),
    [](const testing::TestParamInfo<SReadingCommand>& info) { return std::string(info.param.name); });

// How the Theme panel is asked for while the name waits.
enum class EThemeSwitch
{
    // The main window's Theme button clicked with the pointer, which takes
    // the focus from the name first.
    Click,
    // The program switches the panel itself, as after New or a theme
    // import: the focus stays in the name.
    Program,
};

class ElementToolPanelSwitch : public CTypedNameTest, public testing::WithParamInterface<EThemeSwitch>
{
};

// The Theme window copies the page as the panel opens and shows that copy:
// the name typed is in the page it copied.
TEST_P(ElementToolPanelSwitch, KeepsANameStillBeingTyped)
{
    CDialogMain* main = OpenMainWindow();
    CProject& project = main->GetProject();
    ASSERT_NE(TypeNameOfContent(main), nullptr);
    CHoverButton* theme = main->GetPanelButton(EPanel::Theme);
    switch (GetParam()) {
    case EThemeSwitch::Click:
        m_input.MouseMove(theme->GetScreenRect().GetPosition() + theme->GetSize() / 2);
        ASSERT_TRUE(RunEventLoopUntil([theme] { return theme->IsHovered(); }, std::chrono::seconds(10)));
        m_input.MouseClick();
        break;
    case EThemeSwitch::Program:
        main->ShowThemePanel();
        break;
    }
    ASSERT_TRUE(RunEventLoopUntil(
        [main] { return main->GetThemeWindow()->GetWindow()->IsShown(); }, std::chrono::seconds(10)));
    FlushEvents();
    EXPECT_NE(project.m_pCurrentPage->m_root.FindByName("hero"), nullptr);
    EXPECT_EQ(project.m_pCurrentPage->m_root.FindByName("content"), nullptr);
    SaveWindowScreenshot(main->GetThemeWindow()->GetWindow(),
        GetParam() == EThemeSwitch::Click ? "theme_window_after_a_typed_name_click" : "theme_window_after_a_typed_name");
}

INSTANTIATE_TEST_SUITE_P(EachWay, ElementToolPanelSwitch,
    testing::Values(EThemeSwitch::Click, EThemeSwitch::Program),
    [](const testing::TestParamInfo<EThemeSwitch>& info) {
        switch (info.param) {
        case EThemeSwitch::Click:
            return "Click";
        case EThemeSwitch::Program:
            return "Program";
        }
        return "";
    });

} // namespace
