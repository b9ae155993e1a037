// A box name typed into the running program's Element Tool and not yet
// committed (no Enter, the focus still in the edit) is in the file that the
// main window's Save button, or File > Save As, writes, and in the page that
// the Theme window takes when a panel switch leaves the Element Tool.
#include "controls/hover_button.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/formats/project_file.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class CTypedNameTest : public CShellTest
{
protected:
    CTypedNameTest() { m_pToolWindows = &m_program; }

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

class ElementToolSave : public CTypedNameTest, public testing::WithParamInterface<bool>
{
};

TEST_P(ElementToolSave, SavesANameStillBeingTyped)
{
    const bool saveAs = GetParam();
    CDialogMain* main = OpenMainWindow();
    CDialogElementTool* tool = TypeNameOfContent(main);
    ASSERT_NE(tool, nullptr);

    const std::string path = m_scratch.Path("typed.kvp");
    m_dialogs.m_savePaths.push_back(path);
    if (saveAs) {
        main->RunCommand(kCmdSaveAs);
    } else {
        Press(main->FindWindow(kIdSaveButton));
    }
    CProject saved(CProject::WorkFolder::kNone);
    std::string error;
    ASSERT_TRUE(ReadProjectFile(saved, path, &error)) << error;
    EXPECT_NE(saved.m_pCurrentPage->m_root.FindByName("hero"), nullptr);
    EXPECT_EQ(saved.m_pCurrentPage->m_root.FindByName("content"), nullptr);
    EXPECT_EQ(tool->Core().GetScopeItems()[size_t(tool->Core().GetScopeIndex())].m_strName, "hero");
}

INSTANTIATE_TEST_SUITE_P(SaveButtonAndSaveAs, ElementToolSave, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "SaveAs" : "SaveButton"; });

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
