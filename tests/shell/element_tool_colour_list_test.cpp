// The colour lists of the running program's Element Tool, opened with the
// pointer or F4 and answered with the keys: Enter takes the highlighted colour
// into the box and closes the list, Esc closes it and keeps the colour; the
// open list shows every colour's name whole.
#include "controls/combo_color_picker.h"
#include "controls/tab_strip.h"
#include "element_tool/core/border_page.h"
#include "element_tool/element_tool_window.h"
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

class ElementToolColourList : public CShellTest
{
protected:
    ElementToolColourList() { m_pToolWindows = &m_program; }

    // The Element Tool on the "content" box's Border page.
    CDialogElementTool* ShowBorderPage(CDialogMain* main)
    {
        {
            CCurrentBox::CChange change(&main->GetCurrentBox());
            using namespace boxtest;
            CLayoutBox root = Group("sitemain", true, 760, 600, { Leaf("content", 760, 600, {}, 8) });
            root.LinkParents(nullptr);
            main->GetProject().m_pCurrentPage->m_root = std::move(root);
        }
        PressPanelButton(main, EPanel::Layout);
        main->GetLayoutTool()->SetSelectedBox(Content(main));
        PressPanelButton(main, EPanel::Element);
        auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return nullptr;
        tool->Raise();
        tool->ShowCommonTab();
        tool->Tabs()->SetSelection(tool->Core().GetTab() + 2, true);
        FlushEvents();
        EXPECT_EQ(tool->Core().GetCurrentPageKind(), PageKind::Border);
        EXPECT_TRUE(RunEventLoopUntil([tool] { return tool->IsShownOnScreen(); }, std::chrono::seconds(10)));
        return tool;
    }

    static CLayoutBox* Content(CDialogMain* main)
    {
        return main->GetProject().m_pCurrentPage->m_root.FindByName("content");
    }

    // The list opened with a click on the combo, or with F4 while the combo
    // has the focus.
    wxVListBox* OpenList(CComboColorPicker* picker, bool click)
    {
        if (click) {
            m_input.MouseMove(picker->GetScreenRect().GetPosition() + picker->GetSize() / 2);
            FlushEvents();
            m_input.MouseClick();
        } else {
            EXPECT_TRUE(RunEventLoopUntil([picker] { return wxWindow::FindFocus() == picker; }));
            m_input.Char(WXK_F4);
        }
        EXPECT_TRUE(RunEventLoopUntil([picker] { return picker->IsPopupShown(); }, std::chrono::seconds(10)));
        return dynamic_cast<wxVListBox*>(picker->GetPopupControl()->GetControl());
    }

    CProgramToolWindowFactory m_program;
    wxUIActionSimulator m_input;
};

TEST_F(ElementToolColourList, EnterTakesTheHighlightedColourAndEscKeepsTheColour)
{
    CDialogMain* main = OpenMainWindow();
    CDialogElementTool* tool = ShowBorderPage(main);
    ASSERT_NE(tool, nullptr);
    auto* picker = dynamic_cast<CComboColorPicker*>(tool->Surface(PageKind::Border)->Find(kBorderColorLeft));
    ASSERT_NE(picker, nullptr);
    const int start = picker->GetSelection();
    ASSERT_GE(start, 0);
    const COLORREF next = picker->GetModel().GetEntries()[size_t(start + 1)].m_clrColor;
    ASSERT_NE(Content(main)->m_border.m_aclrColor[0], next);

    wxVListBox* list = OpenList(picker, true);
    ASSERT_NE(list, nullptr);
    m_input.Char(WXK_DOWN);
    ASSERT_TRUE(RunEventLoopUntil([list, start] { return list->GetSelection() == start + 1; }))
        << "the arrow keys move the highlight";
    SaveScreenScreenshot("element_tool_colour_list_open");
    m_input.Char(WXK_RETURN);
    EXPECT_TRUE(RunEventLoopUntil([picker] { return !picker->IsPopupShown(); })) << "Enter closes the list";
    // The list tells of its pick once the key is handled.
    EXPECT_TRUE(RunEventLoopUntil([&] { return Content(main)->m_border.m_aclrColor[0] == next; }));
    EXPECT_EQ(picker->GetSelection(), start + 1);

    // The closed list gives the combo the focus back.
    ASSERT_TRUE(OpenList(picker, false));
    m_input.Char(WXK_DOWN);
    ASSERT_TRUE(RunEventLoopUntil([list, start] { return list->GetSelection() == start + 2; }));
    m_input.Char(WXK_ESCAPE);
    EXPECT_TRUE(RunEventLoopUntil([picker] { return !picker->IsPopupShown(); })) << "Esc closes the list";
    EXPECT_EQ(picker->GetSelection(), start + 1);
    EXPECT_EQ(Content(main)->m_border.m_aclrColor[0], next);
    EXPECT_TRUE(tool->IsShown());
    SaveWindowScreenshot(tool, "element_tool_colour_list_closed");
}

// The open list is wide enough for each name beside its swatch.
TEST_F(ElementToolColourList, TheOpenListShowsEveryNameWhole)
{
    CDialogMain* main = OpenMainWindow();
    CDialogElementTool* tool = ShowBorderPage(main);
    ASSERT_NE(tool, nullptr);
    auto* picker = dynamic_cast<CComboColorPicker*>(tool->Surface(PageKind::Border)->Find(kBorderColorLeft));
    ASSERT_NE(picker, nullptr);
    wxVListBox* list = OpenList(picker, true);
    ASSERT_NE(list, nullptr);
    const int width = list->GetClientSize().x;
    for (const CColorEntry& entry : picker->GetModel().GetEntries()) {
        const SColorItemLayout layout = LayoutColorItem(RECT { 0, 0, width, 20 }, false);
        const std::string name(entry.GetName());
        EXPECT_LE(layout.textX + list->GetTextExtent(wxString::FromUTF8(name)).x, width) << name;
    }
    SaveScreenScreenshot("element_tool_colour_list_names");
    m_input.Char(WXK_ESCAPE);
    RunEventLoopUntil([picker] { return !picker->IsPopupShown(); });
}

} // namespace
