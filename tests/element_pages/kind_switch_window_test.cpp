// A click on a box of another kind in the Element Tool's layout view, with
// every page made, as GTK sees it: every change of a widget's state flags
// (sensitivity, selection, check, ...) is counted. A switch changes only
// what differs: a control that ends the switch as it began changed nothing
// on the way (each change restyles it, and GTK's theme animates it).
#include "bench/every_kind_page.h"
#include "controls/layout_combo.h"
#include "element_pages/element_pages.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bookctrl.h>
#include <wx/eventfilter.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every state-flag change of the widgets below a window, by widget.
class CStateChanges
{
public:
    explicit CStateChanges(wxWindow* top) { Watch(static_cast<GtkWidget*>(top->GetHandle())); }
    ~CStateChanges()
    {
        for (const auto& [widget, handler] : m_handlers)
            g_signal_handler_disconnect(widget, handler);
    }

    void Begin()
    {
        for (auto& [widget, watched] : m_widgets) {
            watched.m_begin = gtk_widget_get_state_flags(widget);
            watched.m_changes.clear();
        }
    }

    // The widgets that changed and ended as they began, as text.
    std::string ChangedBack() const
    {
        std::ostringstream text;
        for (const auto& [widget, watched] : m_widgets) {
            if (!watched.m_changes.empty() && gtk_widget_get_state_flags(widget) == watched.m_begin) {
                text << "  " << G_OBJECT_TYPE_NAME(widget) << " " << (gtk_widget_get_name(widget) ?: "") << ":";
                for (const auto& [from, to] : watched.m_changes)
                    text << " " << std::hex << from << "->" << to << std::dec;
                text << "\n";
            }
        }
        return text.str();
    }

private:
    struct CWatched
    {
        GtkStateFlags m_begin {};
        std::vector<std::pair<unsigned, unsigned>> m_changes;
    };

    void Watch(GtkWidget* widget)
    {
        CWatched& watched = m_widgets[widget];
        m_handlers.emplace_back(widget,
            g_signal_connect(widget, "state-flags-changed", G_CALLBACK(&CStateChanges::Changed), &watched));
        if (GTK_IS_CONTAINER(widget)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
            for (GList* child = children; child; child = child->next)
                Watch(GTK_WIDGET(child->data));
            g_list_free(children);
        }
    }
    static void Changed(GtkWidget* widget, GtkStateFlags previous, gpointer data)
    {
        // The pointer over a control, and the window's focus, are the
        // user's, not the switch's.
        const unsigned ignored = GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_BACKDROP | GTK_STATE_FLAG_FOCUSED;
        const unsigned now = gtk_widget_get_state_flags(widget);
        if ((previous ^ now) & ~ignored)
            static_cast<CWatched*>(data)->m_changes.emplace_back(unsigned(previous), now);
    }

    std::map<GtkWidget*, CWatched> m_widgets;
    std::vector<std::pair<GtkWidget*, gulong>> m_handlers;
};

// The size events of the tab strip's pages (each lays out the page's
// sizer and moves every control of it), by page.
class CPageSizes : public wxEventFilter
{
public:
    explicit CPageSizes(wxBookCtrlBase* book)
        : m_pBook(book)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~CPageSizes() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (event.GetEventType() == wxEVT_SIZE && window && window->GetParent() == m_pBook)
            ++m_sizes[window];
        return Event_Skip;
    }

    // The pages out of view that were sized since the last call, as text.
    std::string OutOfView()
    {
        std::ostringstream text;
        for (const auto& [page, count] : m_sizes) {
            if (page != m_pBook->GetCurrentPage())
                text << " page " << m_pBook->FindPage(page) << " sized " << count << " times;";
        }
        m_sizes.clear();
        return text.str();
    }

private:
    wxBookCtrlBase* m_pBook;
    std::map<wxWindow*, int> m_sizes;
};

class KindSwitchWindow : public CElementToolWindowFixture
{
protected:
    KindSwitchWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
        {
            CCurrentBox::CChange change(&m_owner);
            m_project.m_pCurrentPage->m_root = EveryKindPage();
        }
        m_window->SetCurrentBox(nullptr);
        EXPECT_TRUE(RunEventLoopUntil([this] { return m_window->IsPageAreaFitted(); }, std::chrono::seconds(60)));
        FlushEvents();
    }

    // A click on the kind's box in the layout view, as the user clicks.
    void Click(int32_t kind)
    {
        CLayoutBox& page = m_project.m_pCurrentPage->m_root;
        const wxPoint centre = KindBoxCentres(page, m_window->GetPreviewRect()).at(kind);
        wxWindow* client = m_window->Scope()->GetParent();
        m_input.MouseMove(client->ClientToScreen(centre));
        FlushEvents();
        m_input.MouseClick();
        RunEventLoopUntil(
            [&] { return m_window->GetCurrentBox() && m_window->GetCurrentBox()->m_nType == kind; },
            std::chrono::seconds(5));
        FlushEvents();
    }

    wxUIActionSimulator m_input;
};

} // namespace

// From kind to kind, to each kind's own page and staying on the Common
// tab: no widget changes its state and back within a switch.
TEST_F(KindSwitchWindow, ASwitchChangesNoControlThatEndsAsItBegan)
{
    CStateChanges changes(m_window);
    for (bool stayOnCommon : { false, true }) {
        // The Group's first tab is Common; a Logo box's its own page.
        Click(stayOnCommon ? 0 : 1);
        for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
            changes.Begin();
            Click(kind);
            ASSERT_EQ(m_window->GetCurrentBox()->m_nType, kind);
            const std::string back = changes.ChangedBack();
            EXPECT_TRUE(back.empty()) << "to kind " << kind << (stayOnCommon ? " on Common" : "") << ":\n" << back;
        }
    }
}


// Staying on the Common tab from kind to kind, through kinds with other
// tabs: the Common page stays in view all along (GTK never unmaps it), and
// the strip holds the new kind's tabs over their pages.
TEST_F(KindSwitchWindow, TheCommonPageStaysInViewWhenTheTabsChange)
{
    Click(0);
    ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common);
    wxWindow* common = m_window->Panel(PageKind::Common);
    ASSERT_TRUE(common);
    int unmaps = 0;
    const gulong handler = g_signal_connect(static_cast<GtkWidget*>(common->GetHandle()), "unmap",
        G_CALLBACK(+[](GtkWidget*, gpointer count) { ++*static_cast<int*>(count); }), &unmaps);
    CMyTabCtrl* strip = m_window->Tabs();
    const auto captions = [strip] {
        std::vector<std::string> shown;
        for (size_t i = 0; i < strip->GetPageCount(); ++i)
            shown.push_back(strip->GetPageText(i));
        return shown;
    };
    int otherTabs = 0;
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        const std::vector<std::string> before = captions();
        Click(kind);
        ASSERT_EQ(m_window->GetCurrentBox()->m_nType, kind);
        const std::vector<CElementTab>& tabs = m_window->Core().GetTabs();
        std::vector<std::string> expected;
        for (const CElementTab& tab : tabs)
            expected.push_back(tab.m_strCaption);
        otherTabs += before != expected;
        EXPECT_EQ(captions(), expected) << "kind " << kind;
        ASSERT_EQ(strip->Book()->GetPageCount(), tabs.size());
        for (size_t i = 0; i < tabs.size(); ++i) {
            wxWindow* page = strip->Book()->GetPage(i);
            EXPECT_EQ(page, m_window->Panel(tabs[i].m_page)) << "kind " << kind << " tab " << i;
            EXPECT_EQ(page->IsShown(), page == common) << "kind " << kind << " tab " << i;
        }
        EXPECT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common) << "kind " << kind;
        EXPECT_EQ(strip->Book()->GetCurrentPage(), common) << "kind " << kind;
        EXPECT_TRUE(common->IsShown()) << "kind " << kind;
        EXPECT_EQ(unmaps, 0) << "to kind " << kind;
    }
    EXPECT_GT(otherTabs, 0) << "some kind brings other tabs";
    g_signal_handler_disconnect(common->GetHandle(), handler);
}

// From kind to kind, to each kind's own page and staying on the Common tab,
// then with the tool resized: no page out of view is sized. A page shown
// after the resize has the book's whole area and is laid out in it.
TEST_F(KindSwitchWindow, NoPageOutOfViewIsSized)
{
    wxBookCtrlBase* book = m_window->Tabs()->Book();
    CPageSizes sizes(book);
    for (bool stayOnCommon : { false, true }) {
        Click(stayOnCommon ? 0 : 1);
        sizes.OutOfView();
        for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
            Click(kind);
            ASSERT_EQ(m_window->GetCurrentBox()->m_nType, kind);
            const std::string sized = sizes.OutOfView();
            EXPECT_TRUE(sized.empty()) << "to kind " << kind << (stayOnCommon ? " on Common" : "") << ":" << sized;
        }
    }

    m_window->SetSize(m_window->GetSize() + wxSize(40, 30));
    FlushEvents();
    EXPECT_EQ(sizes.OutOfView(), "") << "the tool resized";
    const int other = m_window->Tabs()->GetSelection() == 0 ? 1 : 0;
    m_window->Tabs()->SetSelection(other, true);
    FlushEvents();
    wxWindow* page = book->GetCurrentPage();
    ASSERT_EQ(page, book->GetPage(size_t(other)));
    EXPECT_EQ(page->GetRect(), wxRect(book->GetClientSize()));
    ASSERT_NE(page->GetSizer(), nullptr);
    EXPECT_EQ(page->GetSizer()->GetSize(), page->GetClientSize()) << "laid out at its size";
    EXPECT_EQ(sizes.OutOfView(), "") << "a tab chosen";
}
