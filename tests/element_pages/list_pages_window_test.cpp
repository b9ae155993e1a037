// The list pages in the Element Tool under a real display: each opens on a
// box of its kind, a double-click opens the edit dialog, the Delete key asks
// before removing; a picture of every page.
#include "controls/tab_strip.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/link_list_pages.h"
#include "element_pages/core/link_pair_pages.h"
#include "element_pages/list_page_windows.h"
#include "model/box/element_type.h"
#include "tests/element_pages_core/list_page_support.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace {

// Drives the list pages in a real tool window with simulated mouse and keys. One box, found by
// name, is given a kind and rows; the tool is then handed the box afresh, the page's tab is
// chosen, and the page's list control comes back for the checks. Input goes in through that
// control, and the results are read from the list, the box's rows, the scripted dialogs and the
// prompter. The scripted answers must be queued before the input that opens a dialog or a
// question.
class ListPagesWindow : public CElementToolWindowFixture
{
protected:
    ListPagesWindow()
        : CElementToolWindowFixture([this](IElementPageHost& host) {
            AddListPages(
                host, [this](CLayoutBox&, COLORREF, int, COLORREF) { ++m_nPresets; }, m_dialogs.Services());
        })
    {
    }

    // Looked up at each call and dereferenced, so the page tree must hold a box of this name.
    CLayoutBox& News() { return *m_project.m_pCurrentPage->m_root.FindByName("news"); }

    // The box becomes of the kind and the page's tab is chosen.
    wxListCtrl* ShowPage(ElementType kind, PageKind page, int listId)
    {
        // The kind changes in the box itself, so the tool is given no box and then this one again
        // before its tabs are read.
        News().m_nType = int32_t(kind);
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&News());
        // A copy, so the loop keeps its own list while the selection changes. A tab's place in it
        // serves as its index in the strip.
        const std::vector<CElementTab> tabs = m_window->Core().GetTabs();
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].m_page == page) {
                m_window->Tabs()->SetSelection(int(i), true);
            }
        }
        FlushEvents();
        // The condition is never true, so this runs the event loop for the full 150 ms and lets
        // the page settle.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        CWxControlSurface* surface = m_window->Surface(page);
        // Null when the page has no surface or the control is no list; the tests assert on it
        // before using the list.
        return surface ? dynamic_cast<wxListCtrl*>(surface->Find(listId)) : nullptr;
    }

    void DoubleClickLine(wxListCtrl* list, int line)
    {
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(line, rect));
        // The item's rectangle is in the list's own coordinates, while the simulator moves in
        // screen ones. The point lies 20 pixels into the line at half its height.
        m_input.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        FlushEvents();
        m_input.MouseDblClick();
        // Either kind of dialog ends the wait. The records are not emptied here, so a second call
        // in one test would return at once after a dialog has been recorded.
        RunEventLoopUntil([this] { return !m_dialogs.m_vecHtml.empty() || !m_dialogs.m_vecTextAndLink.empty(); },
            std::chrono::milliseconds(2000));
    }

    pagestest::CScriptedDialogs m_dialogs;
    int m_nPresets = 0;
    wxUIActionSimulator m_input;
};

TEST_F(ListPagesWindow, EachPageOpensOnABoxOfItsKind)
{
    struct CCase
    {
        ElementType m_kind;
        PageKind m_page;
        int m_nList;
        const char* m_pszName;
        size_t m_nLines;
    };
    News().m_element.m_vecRows.clear();
    // The order matters, as the cases share one box and its rows carry over. The Tag case, for
    // one, reads the pair set for the Quick Link: two strings, one line.
    const CCase cases[] = {
        { ElementType::BigTextBox, PageKind::BigBoxContents, kContentsList, "big_box_contents", 4 },
        { ElementType::BigListBox, PageKind::BigListBoxContents, kContentsList, "big_list_box_contents", 4 },
        { ElementType::BigTwoPanel, PageKind::BigListBoxContents, kContentsList, "big_two_panel_contents", 4 },
        { ElementType::ComboOptions, PageKind::ComboOptions, kComboList, "combo_options", 3 },
        { ElementType::CustomList, PageKind::CustomListContents, kCustomListList, "custom_list_contents", 3 },
        { ElementType::ColorfulText, PageKind::ColorfulText, kContentsList, "colorful_text", 1 },
        { ElementType::IconList, PageKind::IconList, 1296, "icon_list", 2 },
        { ElementType::QuickLink, PageKind::QuickLink, kQuickList, "quick_link", 1 },
        { ElementType::Tag, PageKind::Tag, kTagList, "tag", 1 },
    };
    for (const CCase& c : cases) {
        // The rows the Big Text Box's samples leave serve the other kinds.
        if (c.m_kind == ElementType::ColorfulText) {
            News().m_element.m_vecRows = { "12", "1", "O", "", "", "", "255000000", "Hello", "" };
        }
        if (c.m_kind == ElementType::IconList) {
            // One entry of each of the three lists belongs to a line, so two entries give the two
            // lines expected.
            News().m_element.m_vecRows = { "a.gif", "/pics/b.png" };
            News().m_element.m_vecRows2 = { "http://a", "mailto:b" };
            News().m_element.m_vecNumbers = { 0, 1 };
        }
        if (c.m_kind == ElementType::QuickLink) {
            News().m_element.m_vecRows = { "Home", "index.html" };
        }
        wxListCtrl* list = ShowPage(c.m_kind, c.m_page, c.m_nList);
        ASSERT_NE(list, nullptr) << c.m_pszName;
        // Checked apart from the pointer, since a list can exist on a page whose tab was not
        // chosen.
        EXPECT_TRUE(list->IsShownOnScreen()) << c.m_pszName;
        EXPECT_EQ(size_t(list->GetItemCount()), c.m_nLines) << c.m_pszName;
        SaveWindowScreenshot(m_window, std::string("element_page_") + c.m_pszName);
    }
}

TEST_F(ListPagesWindow, ADoubleClickEditsAndDeleteAsks)
{
    News().m_element.m_vecRows = { "Title", "<b>t</b>", "List", "one", "List", "two" };
    wxListCtrl* list = ShowPage(ElementType::BigListBox, PageKind::BigListBoxContents, kContentsList);
    ASSERT_NE(list, nullptr);
    // The text the scripted dialog gives back in place of the one it is opened with.
    m_dialogs.m_html.push_back("ONE");
    DoubleClickLine(list, 1);
    ASSERT_EQ(m_dialogs.m_vecHtml.size(), 1u);
    EXPECT_EQ(m_dialogs.m_vecHtml[0].m_strHtml, "one");
    EXPECT_EQ(News().m_element.m_vecRows[3], "ONE");
    EXPECT_EQ(list->GetItemText(1, 1), "ONE");

    // Other keys move the selection and ask nothing.
    list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->SetFocus();
    FlushEvents();
    m_input.Char(WXK_DOWN);
    RunEventLoopUntil([list] { return list->GetItemState(2, wxLIST_STATE_SELECTED) != 0; }, std::chrono::milliseconds(2000));
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(News().m_element.m_vecRows.size(), 6u);

    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetFocus();
    FlushEvents();
    m_prompter.Push(PromptAnswer::Yes);
    m_input.Char(WXK_DELETE);
    RunEventLoopUntil([this] { return !m_prompter.Asked().empty(); }, std::chrono::milliseconds(2000));
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Remove 2 conetents?");
    // One question covers both lines. Two lines of two strings go, which leaves 6 - 4 = 2 strings
    // and one line.
    EXPECT_EQ(News().m_element.m_vecRows, (std::vector<std::string> { "Title", "<b>t</b>" }));
    EXPECT_EQ(list->GetItemCount(), 1);
}

// A load writes only the lines that differ: a line the load leaves as it was
// keeps what the list holds beside its text (here a mark in its item data),
// every line shows its record, and no line stays selected.
TEST_F(ListPagesWindow, ALoadRewritesOnlyTheLinesThatDiffer)
{
    const std::vector<std::string> start = { "A", "a.html", "B", "b.html", "C", "c.html" };
    struct CCase
    {
        const char* m_pszName;
        std::vector<std::string> m_rows;
        // By line after the load: whether the mark set before it is still there.
        std::vector<bool> m_kept;
    };
    // A line whose text differs is still expected to keep its mark, because it is rewritten in
    // place and not removed and inserted. Only the added fourth line has none.
    const CCase cases[] = {
        { "no line differs", start, { true, true, true } },
        { "one line differs", { "A", "a.html", "B", "x.html", "C", "c.html" }, { true, true, true } },
        { "every line differs", { "X", "x", "Y", "y", "Z", "z" }, { true, true, true } },
        { "one line fewer", { "A", "a.html", "B", "b.html" }, { true, true } },
        { "one line more", { "A", "a.html", "B", "b.html", "C", "c.html", "D", "d.html" }, { true, true, true, false } },
        { "no line", {}, {} },
    };
    for (const CCase& c : cases) {
        News().m_element.m_vecRows = start;
        wxListCtrl* list = ShowPage(ElementType::Tag, PageKind::Tag, kTagList);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 3);
        // Marks 100, 101 and 102, set after the first load so that only the second can lose them.
        for (long line = 0; line < 3; ++line) {
            list->SetItemData(line, 100 + line);
        }
        // Gives the load a selection and a focused line to clear; without it the last two checks
        // would prove nothing.
        list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);

        News().m_element.m_vecRows = c.m_rows;
        // The same box again, with no null between: the load must pick up the new rows though the
        // pointer has not changed.
        m_window->SetCurrentBox(&News());
        FlushEvents();

        ASSERT_EQ(size_t(list->GetItemCount()), c.m_rows.size() / 2) << c.m_pszName;
        for (long line = 0; line < list->GetItemCount(); ++line) {
            EXPECT_EQ(list->GetItemText(line, 0).utf8_string(), c.m_rows[size_t(2 * line)]) << c.m_pszName << line;
            EXPECT_EQ(list->GetItemText(line, 1).utf8_string(), c.m_rows[size_t(2 * line + 1)]) << c.m_pszName << line;
            EXPECT_EQ(list->GetItemData(line) == wxUIntPtr(100 + line), bool(c.m_kept[size_t(line)]))
                << c.m_pszName << line;
        }
        EXPECT_EQ(list->GetSelectedItemCount(), 0) << c.m_pszName;
        // The search starts before the first line, and -1 means that no line has the focus.
        EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), -1) << c.m_pszName;
    }
}

} // namespace
