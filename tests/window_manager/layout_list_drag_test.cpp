// A template held from the Layout List over the layout view when the Layout
// Tool is closed through the window manager: the window takes the pointer
// with it, and the drag ends without a drop.
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/box/box_geometry.h"
#include "model/formats/layout_file.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <filesystem>

namespace {

struct SListCase
{
    const char* name;
    int mode;
};

const SListCase kLists[] = {
    { "NameList", kLayoutListNames },
    { "BoxGrid", kLayoutListBoxes },
};

class ALayoutListDrag : public MainWindowUnderWindowManager, public testing::WithParamInterface<SListCase>
{
protected:
    ALayoutListDrag()
    {
        const std::string layouts = m_scratch.Path("data/Layouts");
        std::filesystem::create_directories(layouts);
        CLayoutBox logo = boxtest::Leaf("logo", 300, 80);
        EXPECT_TRUE(WriteLayoutFile(layouts + "/0001Logo.ly3", &logo));
    }

    // The middle of the list's only template on the screen.
    static wxPoint TemplateOnScreen(CMultiLayoutList& list)
    {
        if (list.GetViewMode() == kLayoutListNames) {
            const wxRect row = list.NameList()->GetItemRect(0);
            return ControlOnScreen(list.NameList()).GetTopLeft() + row.GetPosition()
                + wxPoint(row.width / 2, row.height / 2);
        }
        return ControlOnScreen(list.ImageList()).GetTopLeft() + list.ImageList()->CellOrigin(0)
            + wxPoint(24, 24);
    }
};

TEST_P(ALayoutListDrag, EndsWithoutADropWhenTheLayoutToolClosesMidDrag)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    auto* tool = dynamic_cast<CDialogLayoutTool*>(main->GetLayoutTool());
    ASSERT_NE(tool, nullptr);
    wxTopLevelWindow* window = tool->GetWindow();
    CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
    {
        CCurrentBox::CChange change(&main->GetCurrentBox());
        using namespace boxtest;
        root = Group("sitemain", true, 760, 600, { Leaf("header", 760, 100), Leaf("footer", 760, 500) });
        root.LinkParents(nullptr);
    }
    CMultiLayoutList* list = tool->TemplateList();
    ASSERT_NE(list, nullptr);
    list->SetViewMode(GetParam().mode);
    tool->Client()->Refresh();
    Settle();
    const std::string before = boxtest::Describe(root);
    const bool modifiedBefore = main->IsProjectModified();

    // Pressed on the template, held over the footer until the view shows
    // where it would land (a drag starts once the press is 0.3 s old).
    m_input.MouseMove(TemplateOnScreen(*list));
    FlushEvents();
    m_input.MouseDown();
    // The display outlives the test: a failure must not leave the button
    // held for the next one.
    bool held = true;
    struct SRelease
    {
        wxUIActionSimulator& input;
        bool& held;
        ~SRelease()
        {
            if (held)
                input.MouseUp();
        }
    } release { m_input, held };
    ASSERT_TRUE(
        RunEventLoopUntil([&] { return list->GetSelectedTemplate() == 0; }, std::chrono::seconds(20)));
    tool->Client()->Update();
    CBoxGeometry* tree = tool->Core().GetGeometry();
    ASSERT_NE(tree, nullptr);
    CBoxGeometry* footer = FindBoxGeometryOfBox(*tree, root.FindByName("footer"));
    ASSERT_NE(footer, nullptr);
    const wxPoint over = ControlOnScreen(tool->Client()).GetTopLeft()
        + wxPoint(int(footer->m_fX + footer->m_fWidth / 2), int(footer->m_fY + footer->m_fHeight / 2));
    int step = 0;
    ASSERT_TRUE(RunEventLoopUntil(
        [&] {
            m_input.MouseMove(over + wxPoint(0, step++ % 2));
            return tool->Core().GetDragPreview() != nullptr;
        },
        std::chrono::seconds(20)))
        << "the template never showed over the view";
    SaveWindowScreenshot(window, std::string("layout_list_drag_held_") + GetParam().name);

    // Closed as a task bar closes it: Alt+F4 typed on a display the window
    // manager had only just taken now and then reached the program instead
    // of the manager.
    CloseThroughWindowManager(window);
    ASSERT_TRUE(RunEventLoopUntil([&] { return FrameOnScreen(window).IsEmpty(); }, std::chrono::seconds(20)))
        << "the window manager's close left it open";
    m_input.MouseUp();
    held = false;
    Settle();
    EXPECT_FALSE(tool->Core().IsDragging());
    EXPECT_EQ(tool->Core().GetDragPreview(), nullptr);
    EXPECT_EQ(boxtest::Describe(root), before);
    EXPECT_EQ(main->IsProjectModified(), modifiedBefore);

    // Shown again, the tool holds nothing and the page is as it was.
    Click(main->GetPanelButton(EPanel::Layout));
    ASSERT_FALSE(FrameOnScreen(window).IsEmpty());
    m_input.MouseMove(over);
    FlushEvents();
    Settle();
    EXPECT_EQ(tool->Core().GetDragPreview(), nullptr);
    EXPECT_EQ(boxtest::Describe(root), before);
    SaveWindowScreenshot(window, std::string("layout_list_drag_closed_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Lists, ALayoutListDrag, testing::ValuesIn(kLists),
    [](const testing::TestParamInfo<SListCase>& info) { return std::string(info.param.name); });

} // namespace
