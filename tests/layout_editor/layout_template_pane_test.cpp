// The template list pane in the Layout Tool under a real display: its three
// views, the view buttons, and a template dragged from the grid into the
// layout view.
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/box/element_type.h"
#include "model/options/global_option.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

using namespace layouttest;

namespace {

class LayoutTemplatePane : public testing::Test
{
protected:
    LayoutTemplatePane()
        : m_project(CProject::WorkFolder::kNone)
        , m_options(m_harness.Make())
    {
        m_project.m_pCurrentPage->m_nWidth = 760;
        m_project.m_pCurrentPage->m_nHeight = 600;
        m_project.m_pCurrentPage->m_root = MakeStandardPage();
        m_options->m_nLayoutListMode = kLayoutListBoxes;
        m_options->m_nLayoutListRightX = 300;

        auto templates = std::make_unique<CLayoutTemplateLibrary>(nullptr,
            CLayoutTemplateFolders {
                m_scratch.Path("data/Layouts"), m_scratch.Path("home/user"), m_scratch.Path("data") });
        const struct
        {
            const char* name;
            const char* title;
            COLORREF colour;
            int type;
        } rows[] = {
            { "logo", "Logo with a long name", RGB(200, 40, 40), int(ElementType::Logo) },
            { "spc", "-----", 0, int(ElementType::Logo) },
            { "menu", "Menu", RGB(250, 230, 120), int(ElementType::Menu) },
            { "links", "Quick links", RGB(40, 90, 200), int(ElementType::QuickLink) },
            { "search", "Search bar", RGB(230, 230, 230), int(ElementType::SearchBar) },
        };
        for (const auto& row : rows) {
            CLayoutBox box = boxtest::Leaf(row.name, 300, 80, {}, row.type);
            box.m_strTitle = row.title;
            box.m_background.m_nKind = 1;
            box.m_background.m_clrColor = row.colour;
            templates->m_vecTemplates.push_back(box);
        }
        templates->m_nBuiltInCount = 2;

        CLayoutToolWindowServices services;
        services.m_pProject = &m_project;
        services.m_pOptions = m_options.get();
        services.m_pOwnTemplates = std::move(templates);
        services.m_pDrawStyle = &m_harness.m_style;
        services.m_pQuestions = &m_questions;
        services.m_pClock = &m_clock;
        m_window = new CDialogLayoutTool(
            nullptr, std::move(services), CLayoutToolSettings::FromOptions(*m_options));
        m_window->SetClientSize(900, 640);
        m_window->Move(20, 20);
        m_window->Show();
        m_window->Raise();
        FlushEvents();
        m_window->ArrangeControls();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~LayoutTemplatePane() override
    {
        m_window->Destroy();
        FlushEvents();
    }

    CMultiLayoutList& Pane() { return *m_window->TemplateList(); }
    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }
    void MoveTo(wxPoint point)
    {
        m_input.MouseMove(point);
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    COptionHarness m_harness;
    CProject m_project;
    std::unique_ptr<CGlobalOption> m_options;
    CScriptedPrompter m_questions;
    CFakeClock m_clock;
    CDialogLayoutTool* m_window = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(LayoutTemplatePane, ShowsEachViewAndTheButtonsSwitchThem)
{
    ASSERT_NE(m_window->TemplateList(), nullptr);
    EXPECT_EQ(Pane().GetViewMode(), kLayoutListBoxes);
    EXPECT_EQ(Pane().ImageList()->Entries().size(), 4u) << "the separator is left out";
    SaveWindowScreenshot(m_window, "layout_tool_list_boxes");

    const wxRect pictures = CMultiLayoutList::ModeButton(kLayoutListPictures);
    MoveTo(Pane().ClientToScreen(pictures.GetPosition() + wxPoint(12, 12)));
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetViewMode() == kLayoutListPictures; }));
    EXPECT_EQ(m_options->m_nLayoutListMode, kLayoutListPictures);
    EXPECT_TRUE(Pane().ImageList()->IsPictureView());
    Pane().ImageList()->SetSelected(0);
    m_window->Refresh();
    SaveWindowScreenshot(m_window, "layout_tool_list_pictures");

    const wxRect names = CMultiLayoutList::ModeButton(kLayoutListNames);
    MoveTo(Pane().ClientToScreen(names.GetPosition() + wxPoint(12, 12)));
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetViewMode() == kLayoutListNames; }));
    EXPECT_TRUE(Pane().NameList()->IsShown());
    EXPECT_FALSE(Pane().ImageList()->IsShown());
    Pane().SelectTemplate(1);
    EXPECT_TRUE(Pane().IsSeparatorSelected());
    SaveWindowScreenshot(m_window, "layout_tool_list_names");
}

TEST_F(LayoutTemplatePane, AThumbnailDraggedIntoTheViewLandsThere)
{
    CBoxGeometry* tree = m_window->Core().GetGeometry();
    if (!tree) {
        m_window->Client()->Update();
        tree = m_window->Core().GetGeometry();
    }
    ASSERT_NE(tree, nullptr);
    CBoxGeometry* footer = FindBoxGeometryOfBox(*tree, Box("footer"));
    ASSERT_NE(footer, nullptr);
    const wxPoint target = m_window->Client()->ClientToScreen(
        wxPoint(int(footer->m_fX + footer->m_fWidth * 0.5), int(footer->m_fY + footer->m_fHeight * 0.9)));

    CImageLayoutList* grid = Pane().ImageList();
    const wxPoint cell = grid->ClientToScreen(grid->CellOrigin(2) + wxPoint(24, 24));
    MoveTo(cell);
    m_input.MouseDown();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetSelectedTemplate() == 3; }));
    m_clock.Advance(400);
    MoveTo(target - wxPoint(0, 10));
    MoveTo(target);
    m_input.MouseUp();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Box("links") != nullptr; })) << boxtest::Describe(Root());
    EXPECT_EQ(boxtest::CheckTree(Root(), true), "");
    SaveWindowScreenshot(m_window, "layout_tool_after_list_drop");
}

} // namespace
