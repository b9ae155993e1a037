// A box name typed into the running program's Element Tool and not yet
// committed (no Enter, the focus still in the edit) is in the file that the
// main window's Save button, or File > Save As, writes.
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

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class ElementToolSave : public CShellTest, public testing::WithParamInterface<bool>
{
protected:
    ElementToolSave() { m_pToolWindows = &m_program; }

    void Press(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        FlushEvents();
    }

    CProgramToolWindowFactory m_program;
};

TEST_P(ElementToolSave, SavesANameStillBeingTyped)
{
    const bool saveAs = GetParam();
    CDialogMain* main = OpenMainWindow();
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
    ASSERT_NE(tool, nullptr);
    tool->ShowCommonTab();
    auto* name = dynamic_cast<wxTextCtrl*>(tool->Surface(PageKind::Common)->Find(kCommonName));
    ASSERT_NE(name, nullptr);
    // The keys go where the focus is: a loaded display may show the tool late.
    name->SetFocus();
    RunEventLoopUntil([name] { return wxWindow::FindFocus() == name; }, std::chrono::seconds(10));
    name->SelectAll();
    FlushEvents();
    wxUIActionSimulator input;
    input.Text("hero");
    RunEventLoopUntil([name] { return name->GetValue() == "hero"; }, std::chrono::seconds(10));
    ASSERT_EQ(name->GetValue(), "hero");
    ASSERT_NE(project.m_pCurrentPage->m_root.FindByName("content"), nullptr);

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

} // namespace
