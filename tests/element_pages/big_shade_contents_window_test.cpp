// The Big Text Box II contents page in the Element Tool under a real
// display, its table dialogs given by the page services: a double-click on
// a table line and the "Edit" button open the row editor over that line,
// its answer reaches the box and the view, and "Set Width" opens the width
// editor over the box's own fields.
#include "element_pages/big_shade_contents_window.h"
#include "element_pages/core/big_shade_contents_page.h"
#include "model/box/element_type.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "tests/element_pages_core/big_shade_support.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

namespace {

using Cells = std::vector<std::string>;

// A cell's stored text: its style digits, then its text.
std::string ShadeCell(const std::string& text)
{
    return "30000000000000000000" + text;
}

class BigShadeContentsWindow : public CElementToolWindowFixture
{
protected:
    BigShadeContentsWindow()
        : CElementToolWindowFixture(
              [this](IElementPageHost& host) { AddBigShadeContentsPage(host, m_dialogs.Serve()); })
    {
    }

    // The "header" box made a Big Text Box II, current, with its contents
    // tab shown (the first use fills the sample table: four columns, four
    // lines).
    CWxControlSurface& ShowContents()
    {
        CLayoutBox& box = Shade();
        box.m_nType = int32_t(ElementType::BigTextBox2);
        box.m_element.Reset();
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&box);
        SelectTabOf(PageKind::BigShadeBoxContents);
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        CWxControlSurface* surface = m_window->Surface(PageKind::BigShadeBoxContents);
        EXPECT_NE(surface, nullptr);
        return *surface;
    }
    CLayoutBox& Shade() { return Box("header"); }
    static wxListCtrl* Table(CWxControlSurface& surface)
    {
        return dynamic_cast<wxListCtrl*>(surface.Find(kShadeContentsTable));
    }
    static void Press(CWxControlSurface& surface, int id)
    {
        wxWindow* button = surface.Find(id);
        ASSERT_TRUE(button && button->IsEnabled());
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // A real double-click on a line of the list.
    void DoubleClickLine(wxListCtrl* list, int line)
    {
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(line, rect));
        m_input.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        FlushEvents();
        m_input.MouseDblClick();
        RunEventLoopUntil([this] { return !m_dialogs.m_vecRows.empty(); }, std::chrono::milliseconds(2000));
    }

    pagestest::CScriptedTableDialogs m_dialogs;
    wxUIActionSimulator m_input;
};

TEST_F(BigShadeContentsWindow, ARowEditedThroughTheServicesDialogReachesTheBoxAndTheView)
{
    CWxControlSurface& surface = ShowContents();
    wxListCtrl* table = Table(surface);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetItemCount(), 4);
    const Cells stored = Shade().m_element.m_vecRows2;
    ASSERT_EQ(stored.size(), 16u);
    const int modified = m_nModified;

    // A double-click on the second line opens the editor over it, with the
    // lines below and above; Cancel changes nothing.
    DoubleClickLine(table, 1);
    ASSERT_EQ(m_dialogs.m_vecRows.size(), 1u);
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_row, Cells(stored.begin() + 4, stored.begin() + 8));
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_above, Cells(stored.begin(), stored.begin() + 4));
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_below, Cells(stored.begin() + 8, stored.begin() + 12));
    EXPECT_EQ(Shade().m_element.m_vecRows2, stored);
    EXPECT_EQ(m_nModified, modified);

    // "Edit" on the selected line, answered with new cells.
    table->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const Cells answer = { ShadeCell("A"), ShadeCell("B"), ShadeCell("C"), ShadeCell("D") };
    m_dialogs.m_rowAnswers.push_back(answer);
    Press(surface, kShadeContentsEditRow);
    ASSERT_EQ(m_dialogs.m_vecRows.size(), 2u);
    EXPECT_EQ(Cells(Shade().m_element.m_vecRows2.begin() + 4, Shade().m_element.m_vecRows2.begin() + 8), answer);
    EXPECT_EQ(table->GetItemText(1, 0), "A");
    EXPECT_EQ(table->GetItemText(1, 3), "D");
    EXPECT_GT(m_nModified, modified);
    SaveWindowScreenshot(m_window, "big_shade_contents_row_edited");
}

TEST_F(BigShadeContentsWindow, SetWidthOpensTheServicesWidthEditorOverTheBoxsFields)
{
    CWxControlSurface& surface = ShowContents();
    CElementData& data = Shade().m_element;
    Press(surface, kShadeContentsSetWidth);
    EXPECT_EQ(m_dialogs.m_nColumns, 4);
    EXPECT_EQ(m_dialogs.m_pCustom, &data[BigTextBox2Slots::CustomWidths]);
    EXPECT_EQ(m_dialogs.m_pWidths, &data[BigTextBox2Slots::ColumnWidths]);
    EXPECT_EQ(m_dialogs.m_vecOpenLines.front(), "Column1: 25%");
}

} // namespace
