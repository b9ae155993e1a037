// The running program's Element Tool shows the current box's page after
// every move of the box, also between two boxes whose kinds have the same
// tabs and when the site scope is chosen again: by the Next button, a click
// in the layout view, Ctrl+Down, the scope list (with the pointer, and with
// Down and Enter) and "Site & Page", each a real click or key.
#include "controls/hover_button.h"
#include "controls/layout_combo.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/menu_page.h"
#include "element_tool/core/page_pages.h"
#include "element_tool/element_tool_window.h"
#include "layout_editor/core/layout_drawing.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <wx/uiaction.h>
#include <wx/vlbox.h>

namespace {

// How the user moves from the first box to the second.
enum class EMove
{
    NextButton,
    ViewClick,
    CtrlDown,
    ScopeList,
    // The scope list opened with the pointer, the box chosen with the keys.
    ScopeListKeys,
    SitePageButton,
};

struct SPageShownCase
{
    const char* m_pszName;
    // The box the tool opens on (null: none, the site scope) and the one it
    // moves to (null: the site scope).
    const char* m_pszFrom;
    const char* m_pszTo;
    EMove m_move;
    // The page shown then, and one of its controls.
    PageKind m_page;
    int m_nControl;
};

const SPageShownCase kPageShownCases[] = {
    { "MenuToSideMenuByNext", "menu", "sidemenu", EMove::NextButton, PageKind::Menu, kMenuDirection },
    { "BoldToShadeByViewClick", "bold", "shade", EMove::ViewClick, PageKind::Box, kBoxTheme },
    { "MenuToSideMenuByCtrlDown", "menu", "sidemenu", EMove::CtrlDown, PageKind::Menu, kMenuDirection },
    { "BoldToShadeByScopeList", "bold", "shade", EMove::ScopeList, PageKind::Box, kBoxTheme },
    { "MenuToSideMenuByScopeListKeys", "menu", "sidemenu", EMove::ScopeListKeys, PageKind::Menu, kMenuDirection },
    { "SiteToSiteBySitePage", nullptr, nullptr, EMove::SitePageButton, PageKind::Website, kSiteKeywords },
};

void PrintTo(const SPageShownCase& c, std::ostream* os)
{
    *os << c.m_pszName;
}

class ElementToolPageShown : public CShellTest, public testing::WithParamInterface<SPageShownCase>
{
protected:
    ElementToolPageShown() { m_pToolWindows = &m_program; }

    CLayoutBox* Box(const char* name)
    {
        return name ? m_pMain->GetProject().m_pCurrentPage->m_root.FindByName(name) : nullptr;
    }

    // The screen point at the middle of the box in the tool's layout view.
    wxPoint ViewPoint(CDialogElementTool* tool, const CLayoutBox* box)
    {
        std::unique_ptr<CBoxGeometry> tree
            = BuildBoxGeometryTree(nullptr, tool->GetPreviewRect(), m_pMain->GetProject().m_pCurrentPage->m_root);
        const CBoxGeometry* node = FindBoxGeometryOfBox(*tree, box);
        EXPECT_NE(node, nullptr);
        const RECT r = node ? GetBoxGeometryRect(*node) : RECT {};
        return tool->ClientToScreen(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }

    void Click(const wxPoint& at)
    {
        m_input.MouseMove(at);
        FlushEvents();
        m_input.MouseClick();
    }

    void ClickCentre(wxWindow* window)
    {
        Click(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    }

    // One of the tool's two buttons clicked: it has run its command once it
    // lets go of the pointer.
    void ClickButton(CDialogElementTool* tool, int id)
    {
        auto* button = dynamic_cast<CHoverButton*>(tool->FindWindow(id));
        ASSERT_NE(button, nullptr);
        m_input.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        ASSERT_TRUE(RunEventLoopUntil([button] { return button->IsHovered(); }, std::chrono::seconds(10)));
        m_input.MouseDown();
        ASSERT_TRUE(RunEventLoopUntil([button] { return button->HasCapture(); }, std::chrono::seconds(10)));
        m_input.MouseUp();
        ASSERT_TRUE(RunEventLoopUntil([button] { return !button->HasCapture(); }, std::chrono::seconds(10)));
    }

    CProgramToolWindowFactory m_program;
    wxUIActionSimulator m_input;
};

TEST_P(ElementToolPageShown, TheNewBoxShowsItsPage)
{
    const SPageShownCase& c = GetParam();
    CDialogMain* main = OpenMainWindow();
    {
        CCurrentBox::CChange change(&main->GetCurrentBox());
        using namespace boxtest;
        CLayoutBox root = Group("sitemain", true, 760, 600,
            { Leaf("menu", 760, 60, {}, 2), Leaf("sidemenu", 760, 60, {}, 2), Leaf("bold", 760, 160, {}, 9),
                Leaf("shade", 760, 160, {}, 10), Leaf("footer", 760, 160, {}, 8) });
        root.LinkParents(nullptr);
        main->GetProject().m_pCurrentPage->m_root = std::move(root);
    }
    PressPanelButton(main, EPanel::Layout);
    main->GetLayoutTool()->SetSelectedBox(Box(c.m_pszFrom));
    PressPanelButton(main, EPanel::Element);
    auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
    ASSERT_NE(tool, nullptr);
    tool->Raise();
    ASSERT_TRUE(RunEventLoopUntil([tool] { return tool->IsShownOnScreen(); }, std::chrono::seconds(10)));
    ASSERT_EQ(tool->GetCurrentBox(), Box(c.m_pszFrom));
    const int scopeBefore = tool->Core().GetScopeIndex();

    switch (c.m_move) {
    case EMove::NextButton:
        ClickButton(tool, kElementNext);
        break;
    case EMove::ViewClick:
        Click(ViewPoint(tool, Box(c.m_pszTo)));
        break;
    case EMove::CtrlDown: {
        // The keys move the box while one of the tool's own controls has
        // the focus.
        wxWindow* next = tool->FindWindow(kElementNext);
        next->SetFocus();
        ASSERT_TRUE(RunEventLoopUntil([next] { return wxWindow::FindFocus() == next; }, std::chrono::seconds(10)));
        m_input.Char(WXK_DOWN, wxMOD_CONTROL);
        break;
    }
    case EMove::ScopeList:
    case EMove::ScopeListKeys: {
        CComboLayout* scope = tool->Scope();
        ClickCentre(scope);
        ASSERT_TRUE(RunEventLoopUntil([scope] { return scope->IsPopupShown(); }, std::chrono::seconds(10)));
        auto* list = dynamic_cast<wxVListBox*>(scope->GetPopupControl()->GetControl());
        ASSERT_NE(list, nullptr);
        if (c.m_move == EMove::ScopeListKeys) {
            m_input.Char(WXK_DOWN);
            ASSERT_TRUE(RunEventLoopUntil([list, scopeBefore] { return list->GetSelection() == scopeBefore + 1; }));
            m_input.Char(WXK_RETURN);
            break;
        }
        const wxRect item = list->GetItemRect(size_t(scopeBefore + 1));
        Click(list->ClientToScreen(item.GetPosition() + item.GetSize() / 2));
        break;
    }
    case EMove::SitePageButton:
        ClickButton(tool, kElementSitePage);
        break;
    }
    const CLayoutBox* to = Box(c.m_pszTo);
    const bool siteAgain = c.m_move == EMove::SitePageButton;
    ASSERT_TRUE(RunEventLoopUntil(
        [&] { return tool->GetCurrentBox() == to && (siteAgain || tool->Core().GetScopeIndex() != scopeBefore); },
        std::chrono::seconds(10)));
    EXPECT_EQ(tool->Core().GetCurrentPageKind(), c.m_page);
    ASSERT_NE(tool->Surface(c.m_page), nullptr);
    wxWindow* control = tool->Surface(c.m_page)->Find(c.m_nControl);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(RunEventLoopUntil([control] { return control->IsShownOnScreen(); }, std::chrono::seconds(5)))
        << "the page area is empty";
    SaveWindowScreenshot(tool, std::string("element_tool_page_shown_") + c.m_pszName);
}

INSTANTIATE_TEST_SUITE_P(EachMove, ElementToolPageShown, testing::ValuesIn(kPageShownCases),
    [](const testing::TestParamInfo<SPageShownCase>& info) { return info.param.m_pszName; });

} // namespace
