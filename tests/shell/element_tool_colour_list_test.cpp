// The colour lists of the running program's Element Tool, opened with the
// pointer or F4 and answered with the keys: Enter takes the highlighted colour
// into the box and closes the list, Esc closes it and keeps the colour; the
// open list shows every colour's name whole. "more" whose colour dialog is
// cancelled picks nothing: a Colorful Text piece without a colour keeps none.
#include "controls/combo_color_picker.h"
#include "controls/tab_strip.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/dialogs/dialog_edit_colorful.h"
#include "element_tool/element_tool_window.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scripted_color_dialog.h"

#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>
#include <wx/weakref.h>

namespace {

class ElementToolColourList : public CShellTest
{
protected:
    ElementToolColourList() { m_pToolWindows = &m_program; }

    // The Element Tool on the "content" box of the kind, the tab of the page
    // chosen.
    CDialogElementTool* ShowPage(CDialogMain* main, ElementType kind, PageKind page,
        const std::vector<std::string>& rows = {})
    {
        {
            CCurrentBox::CChange change(&main->GetCurrentBox());
            using namespace boxtest;
            CLayoutBox root = Group("sitemain", true, 760, 600, { Leaf("content", 760, 600, {}, int32_t(kind)) });
            root.m_vecChildren[0].m_element.m_vecRows = rows;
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
        const std::vector<CElementTab>& tabs = tool->Core().GetTabs();
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].m_page == page)
                tool->Tabs()->SetSelection(int(i), true);
        }
        FlushEvents();
        EXPECT_EQ(tool->Core().GetCurrentPageKind(), page);
        EXPECT_TRUE(RunEventLoopUntil([tool] { return tool->IsShownOnScreen(); }, std::chrono::seconds(10)));
        return tool;
    }

    // The colour list of the box's left border.
    CComboColorPicker* LeftBorderColours(CDialogMain* main)
    {
        CDialogElementTool* tool = ShowPage(main, ElementType::EmptyBar, PageKind::Border);
        return tool ? dynamic_cast<CComboColorPicker*>(tool->Surface(PageKind::Border)->Find(kBorderColorLeft))
                    : nullptr;
    }

    void ClickCentre(wxWindow* window, const wxRect& rect)
    {
        m_input.MouseMove(window->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        FlushEvents();
        m_input.MouseClick();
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
    CComboColorPicker* picker = LeftBorderColours(main);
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
    EXPECT_TRUE(main->GetElementTool()->GetWindow()->IsShown());
    SaveWindowScreenshot(main->GetElementTool()->GetWindow(), "element_tool_colour_list_closed");
}

// The open list is wide enough for each name beside its swatch.
TEST_F(ElementToolColourList, TheOpenListShowsEveryNameWhole)
{
    CComboColorPicker* picker = LeftBorderColours(OpenMainWindow());
    ASSERT_NE(picker, nullptr);
    wxVListBox* list = OpenList(picker, true);
    ASSERT_NE(list, nullptr);
    const int width = list->GetClientSize().x;
    const SColorItemLayout layout = LayoutColorItem(RECT { 0, 0, width, 20 }, false);
    for (const CColorEntry& entry : picker->GetModel().GetEntries()) {
        const std::string name(entry.GetName());
        EXPECT_LE(layout.textX + list->GetTextExtent(wxString::FromUTF8(name)).x, width) << name;
    }
    SaveScreenScreenshot("element_tool_colour_list_names");
    m_input.Char(WXK_ESCAPE);
    RunEventLoopUntil([picker] { return !picker->IsPopupShown(); });
}

// The colour dialog answers Cancel while the test runs.
struct SCancellingColourDialog
{
    SCancellingColourDialog() { SetSharedColorDialog(&m_dialog); }
    ~SCancellingColourDialog() { SetSharedColorDialog(nullptr); }
    CScriptedColorDialog m_dialog;
};

TEST_F(ElementToolColourList, MoreThenCancelLeavesAPieceWithoutColour)
{
    SCancellingColourDialog colours;
    CDialogMain* main = OpenMainWindow();
    CDialogElementTool* tool = ShowPage(main, ElementType::ColorfulText, PageKind::ColorfulText,
        { "12", "1", "", "", "", "", "", "Plain", "" });
    ASSERT_NE(tool, nullptr);
    const std::vector<std::string> rows = Content(main)->m_element.m_vecRows;
    ASSERT_EQ(rows[6], "");
    auto* list = dynamic_cast<wxListCtrl*>(tool->Surface(PageKind::ColorfulText)->Find(kColorfulList));
    ASSERT_NE(list, nullptr);
    wxRect line;
    ASSERT_TRUE(list->GetItemRect(0, line));
    ClickCentre(list, line);
    ASSERT_TRUE(RunEventLoopUntil([list] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == 0; }));

    // The piece's dialog: "more" chosen from its colour list with the keys,
    // the colour dialog cancelled, then OK.
    wxWeakRef<CDialogEditColorful> shown;
    wxTimer steps;
    steps.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CDialogEditColorful* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* edit = dynamic_cast<CDialogEditColorful*>(window); edit && edit->IsModal())
                dialog = edit;
        }
        if (!dialog || !dialog->IsShownOnScreen())
            return;
        steps.Stop();
        shown = dialog;
        CComboColorPicker* picker = dialog->ColorPicker();
        const int start = picker->GetSelection();
        wxVListBox* choices = OpenList(picker, true);
        ASSERT_NE(choices, nullptr);
        m_input.Char(WXK_END);
        const int more = picker->GetModel().GetMoreIndex();
        ASSERT_TRUE(RunEventLoopUntil([choices, more] { return choices->GetSelection() == more; }));
        m_input.Char(WXK_RETURN);
        ASSERT_TRUE(RunEventLoopUntil([&] { return !colours.m_dialog.m_starts.empty(); }))
            << "Enter on \"more\" opens the colour dialog";
        FlushEvents();
        EXPECT_EQ(picker->GetSelection(), start);
        SaveWindowScreenshot(dialog, "colorful_piece_after_cancelled_more");
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        ClickCentre(ok, wxRect(ok->GetClientSize()));
    });
    steps.Start(10);
    wxWindow* edit = tool->Surface(PageKind::ColorfulText)->Find(kColorfulEdit);
    ClickCentre(edit, wxRect(edit->GetClientSize()));
    // The dialog is gone once the page has taken its answer.
    ASSERT_TRUE(RunEventLoopUntil([&] { return shown.get() == nullptr && !steps.IsRunning(); },
        std::chrono::seconds(30)));
    EXPECT_EQ(Content(main)->m_element.m_vecRows, rows);
}

} // namespace
