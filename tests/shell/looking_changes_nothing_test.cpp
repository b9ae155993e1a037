// Looking at a box changes nothing: every element template goes onto the
// page through the Layout Tool's insert button, the project is saved and its
// site generated; then the running program's Element Tool shows every box,
// by its Next button and by clicks on its layout view, and every tab of each
// box is clicked, without an edit. The project is not modified, and saved
// and generated again it gives the same bytes.
#include "controls/layout_combo.h"
#include "controls/tab_strip.h"
#include "element_tool/element_tool_window.h"
#include "generator/site_generator.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/box/box_geometry.h"
#include "model/box/element_type.h"
#include "model/formats/layout_template_library.h"
#include "shell/dialog_main.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <wx/bookctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <set>

namespace {

using tessellon_test::ReadFile;
using tessellon_test::SnapshotTree;

constexpr std::chrono::seconds kArrival(20);

// Where a site's file changed: the first line where the texts part, as
// "before | after", or that the pictures' bytes differ; empty when the file
// is the same.
std::string FirstDifference(const std::string& name, const std::string& before, const std::string& after)
{
    if (before == after) {
        return "";
    }
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension != ".html" && extension != ".css" && extension != ".js") {
        return "the bytes differ";
    }
    size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        ++at;
    }
    const auto line = [at](const std::string& text) {
        const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t begin = start == std::string::npos ? 0 : start + 1;
        return text.substr(begin, text.find('\n', at) - begin);
    };
    return line(before) + " | " + line(after);
}

class LookingChangesNothing : public CShellTest
{
protected:
    LookingChangesNothing()
    {
        m_pToolWindows = &m_program;
        // The Layout Tool's list holds the templates the build ships.
        m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    }

    // The user's pointer clicks at a point of the window; the test goes on
    // once the click has done what it is for.
    void Click(wxWindow* window, wxPoint at, const std::function<bool()>& done)
    {
        m_input.MouseMove(window->ClientToScreen(at));
        m_input.MouseClick();
        ASSERT_TRUE(RunEventLoopUntil(done, kArrival));
    }

    // Every tab of the tool's current box, clicked in turn.
    void ClickEveryTab(CDialogElementTool& tool)
    {
        CMyTabCtrl* tabs = tool.Tabs();
        wxWindow* strip = nullptr;
        for (wxWindow* child : tabs->GetChildren()) {
            if (child != tabs->Book()) {
                strip = child;
            }
        }
        ASSERT_NE(strip, nullptr);
        for (size_t tab = 0; tab < tool.Core().GetTabs().size(); ++tab) {
            SCOPED_TRACE(tabs->GetPageText(tab));
            if (int(tab) == tool.Core().GetTab()) {
                continue;
            }
            const wxRect rect = tabs->GetTabRect(tab);
            Click(strip, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2),
                [&] { return tool.Core().GetTab() == int(tab); });
        }
    }

    static void PressSave(CDialogMain& main)
    {
        wxWindow* save = main.FindWindow(kIdSaveButton);
        ASSERT_NE(save, nullptr);
        wxCommandEvent pressed(wxEVT_BUTTON, kIdSaveButton);
        pressed.SetEventObject(save);
        save->ProcessWindowEvent(pressed);
    }

    // The site of the project as it is now, generated into its output folder.
    std::map<std::string, std::string> GenerateSite(CDialogMain& main)
    {
        CProject& project = main.GetProject();
        std::filesystem::remove_all(project.m_strOutputFolder);
        CSiteGenerator generator(&project, GenerationSettingsFromOptions(&main.GetOptions()), nullptr);
        EXPECT_TRUE(generator.Generate(false));
        return SnapshotTree(project.m_strOutputFolder);
    }

    CProgramToolWindowFactory m_program;
    wxUIActionSimulator m_input;
};

TEST_F(LookingChangesNothing, StepsThroughEveryElementTemplateAndKeepsTheFileAndTheSite)
{
    CDialogMain* main = OpenMainWindow();
    CProject& project = main->GetProject();
    CLayoutBox& root = project.m_pCurrentPage->m_root;
    project.m_strOutputFolder = m_scratch.Path("site");

    // The element templates, each inserted at the bottom of the page.
    PressPanelButton(main, EPanel::Layout);
    auto* layout = dynamic_cast<CDialogLayoutTool*>(main->GetLayoutTool());
    ASSERT_NE(layout, nullptr);
    CLayoutTemplateLibrary library(nullptr,
        { std::string(TESSELLON_SHIPPED_DATA_DIR) + "/Layouts", m_scratch.Path("library"),
            TESSELLON_SHIPPED_DATA_DIR });
    ASSERT_TRUE(library.Load());
    wxWindow* insert = layout->Client()->FindWindow(layout_tool_id::kInsertBottom);
    ASSERT_NE(insert, nullptr);
    layout->Raise();
    // The element templates are the built-in ones of a single box.
    std::set<int32_t> kinds;
    size_t inserted = 0;
    for (int index = 0; index < library.m_nBuiltInCount; ++index) {
        const CLayoutBox& entry = library.m_vecTemplates[size_t(index)];
        if (CLayoutTemplateLibrary::IsSeparator(entry) || !entry.m_vecChildren.empty()) {
            continue;
        }
        SCOPED_TRACE(entry.m_strTitle);
        kinds.insert(entry.m_nType);
        layout->TemplateList()->SelectTemplate(index);
        ++inserted;
        Click(insert, wxPoint(insert->GetSize().x / 2, insert->GetSize().y / 2),
            [&] { return root.m_vecChildren.size() >= inserted; });
    }
    EXPECT_EQ(kinds.size(), size_t(kElementTypeCount - 1)) << "a template of every element kind";
    SaveWindowScreenshot(main, "looking_changes_nothing_main_window");
    SaveWindowScreenshot(main->GetPageView()->GetWindow(), "looking_changes_nothing_page_view");
    SaveWindowScreenshot(layout, "looking_changes_nothing_layout_tool");

    // Saved under a name, then saved as every later save writes it.
    const std::string path = m_scratch.Path("templates.kvp");
    m_dialogs.m_savePaths.push_back(path);
    main->RunCommand(kCmdSaveAs);
    PressSave(*main);
    ASSERT_FALSE(main->IsProjectModified());
    const std::string saved = ReadFile(path);
    ASSERT_FALSE(saved.empty());
    const std::map<std::string, std::string> site = GenerateSite(*main);

    // Every box by Next, with each of its tabs.
    PressPanelButton(main, EPanel::Element);
    auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(RunEventLoopUntil([tool] { return tool->IsPageAreaFitted(); }, std::chrono::seconds(60)));
    tool->Raise();
    wxWindow* client = tool->Scope()->GetParent();
    wxWindow* next = client->FindWindow(kElementNext);
    ASSERT_NE(next, nullptr);
    std::set<const CLayoutBox*> shown;
    const size_t boxes = tool->Core().GetScopeItems().size() - size_t(kFirstBoxItem);
    for (size_t step = 0; step <= boxes; ++step) {
        const CLayoutBox* before = tool->GetCurrentBox();
        Click(next, wxPoint(next->GetSize().x / 2, next->GetSize().y / 2),
            [&] { return tool->GetCurrentBox() && tool->GetCurrentBox() != before; });
        SCOPED_TRACE(tool->GetCurrentBox()->m_strName);
        shown.insert(tool->GetCurrentBox());
        ClickEveryTab(*tool);
        if (HasFatalFailure()) {
            return;
        }
        if (tool->GetCurrentBox()->m_nType == int32_t(ElementType::FreeStyle)) {
            SaveWindowScreenshot(tool, "looking_changes_nothing_free_style");
        }
    }
    EXPECT_EQ(shown.size(), boxes);

    // Every box big enough to be hit by a click in the layout view.
    const RECT preview = tool->GetPreviewRect();
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, preview, root);
    ASSERT_NE(tree, nullptr);
    size_t clicked = 0;
    for (const CLayoutBox& box : root.m_vecChildren) {
        const CBoxGeometry* drawn = FindBoxGeometryOfBox(*tree, &box);
        ASSERT_NE(drawn, nullptr);
        if (drawn->m_fWidth < 6 || drawn->m_fHeight < 6 || tool->GetCurrentBox() == &box) {
            continue;
        }
        SCOPED_TRACE(box.m_strName);
        Click(client,
            wxPoint(int(drawn->m_fX + drawn->m_fWidth / 2), int(drawn->m_fY + drawn->m_fHeight / 2)),
            [&] { return tool->GetCurrentBox() == &box; });
        ++clicked;
    }
    EXPECT_GT(clicked, boxes / 2);
    SaveWindowScreenshot(tool, "looking_changes_nothing_element_tool");
    // The Layout panel hides the tool, as a user leaves it.
    PressPanelButton(main, EPanel::Layout);

    EXPECT_FALSE(main->IsProjectModified());
    PressSave(*main);
    EXPECT_TRUE(ReadFile(path) == saved) << "the saved file changed";
    const std::map<std::string, std::string> again = GenerateSite(*main);
    for (const auto& [name, bytes] : site) {
        const auto found = again.find(name);
        EXPECT_NE(found, again.end()) << name << " is gone";
        if (found != again.end()) {
            EXPECT_EQ(FirstDifference(name, bytes, found->second), "") << name;
        }
    }
    EXPECT_EQ(again.size(), site.size());
}

} // namespace
