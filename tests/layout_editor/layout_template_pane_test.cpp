// The template list pane in the Layout Tool under a real display: its three
// views, the view buttons, and a template dragged from the grid into the
// layout view.
#include "model/box/element_type.h"
#include "tests/layout_editor/layout_tool_on_screen.h"
#include "tests/support/gui/screenshot.h"

using namespace layouttest;

namespace {

class LayoutTemplatePane : public CLayoutToolOnScreen
{
protected:
    LayoutTemplatePane()
        : CLayoutToolOnScreen(
            {
                { "logo", "Logo with a long name", RGB(200, 40, 40), int(ElementType::Logo) },
                { "spc", "-----", 0, int(ElementType::Logo) },
                { "menu", "Menu", RGB(250, 230, 120), int(ElementType::Menu) },
                { "links", "Quick links", RGB(40, 90, 200), int(ElementType::QuickLink) },
                { "search", "Search bar", RGB(230, 230, 230), int(ElementType::SearchBar) },
            },
            2, kLayoutListBoxes, 300)
    {
    }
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
