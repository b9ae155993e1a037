// A click on a box of another kind in the Element Tool's layout view, with
// every page made, as GTK sees it: every change of a widget's state flags
// (sensitivity, selection, check, ...) is counted. A switch changes only
// what differs: a control that ends the switch as it began changed nothing
// on the way (each change restyles it, and GTK's theme animates it).
#include "bench/every_kind_page.h"
#include "controls/layout_combo.h"
#include "controls/tab_strip.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/link_pair_pages.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "model/box/element_type.h"
#include "model/box/slots/small_box_slots.h"
#include "element_pages/element_pages.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bookctrl.h>
#include <wx/eventfilter.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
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

    // A click on the tab of the page in the strip, as the user clicks.
    void ClickTabOf(PageKind page)
    {
        const std::vector<CElementTab>& tabs = m_window->Core().GetTabs();
        const auto tab = std::find_if(tabs.begin(), tabs.end(), [page](const CElementTab& t) { return t.m_page == page; });
        ASSERT_NE(tab, tabs.end());
        CMyTabCtrl* strip = m_window->Tabs();
        // The strip lies at the top of the tab control.
        m_input.MouseMove(strip->ClientToScreen(strip->GetTabRect(size_t(tab - tabs.begin())).GetPosition() + wxPoint(6, 6)));
        FlushEvents();
        m_input.MouseClick();
        RunEventLoopUntil([&] { return m_window->Core().GetCurrentPageKind() == page; }, std::chrono::seconds(5));
        FlushEvents();
        ASSERT_EQ(m_window->Core().GetCurrentPageKind(), page);
    }

    // The text the control of the shown page shows.
    std::string Shown(PageKind page, int id) const
    {
        CWxControlSurface* surface = m_window->Surface(page);
        wxWindow* control = surface ? surface->Find(id) : nullptr;
        EXPECT_TRUE(control && control->IsShownOnScreen()) << id;
        return surface ? surface->GetText(id) : std::string();
    }

    // Types the text into the edit of the shown page, over what it holds.
    void Type(PageKind page, int id, const std::string& text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(m_window->Surface(page)->Find(id));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->IsShownOnScreen());
        edit->SetFocus();
        edit->SelectAll();
        FlushEvents();
        m_input.Text(text.c_str());
        RunEventLoopUntil([&] { return edit->GetValue() == text; }, std::chrono::seconds(2));
        FlushEvents();
    }

    CLayoutBox& KindBox(int32_t kind) { return m_project.m_pCurrentPage->m_root.m_vecChildren.at(size_t(kind)); }

    wxUIActionSimulator m_input;
};

} // namespace

// The pages of a box's other tabs show its values when their tabs are
// clicked: an edit on a page, a move to another box of the same pages and
// back while on the Common tab, and the tab clicked again. The looking
// changes nothing.
TEST_F(KindSwitchWindow, APageOutOfViewShowsTheBoxMovedToWhenItsTabIsClicked)
{
    struct CEdit
    {
        PageKind m_page;
        int m_nId;
        int32_t& (*m_field)(CLayoutBox&);
    };
    const CEdit edits[] = {
        { PageKind::Box, kBoxWholeLeft,
            [](CLayoutBox& b) -> int32_t& { return b.m_element[SmallBoxSlots::TextSpace].left; } },
        { PageKind::Border, kBorderWidthLeft, [](CLayoutBox& b) -> int32_t& { return b.m_border.m_rcWidth.left; } },
    };
    // Two boxes with the same tabs, the Box page first.
    const int32_t first = int32_t(ElementType::SmallBold);
    const int32_t second = int32_t(ElementType::SmallShade);
    for (const CEdit& edit : edits) {
        SCOPED_TRACE(int(edit.m_page));
        int value = 31;
        for (const int32_t kind : { first, second }) {
            Click(kind);
            ClickTabOf(edit.m_page);
            Type(edit.m_page, edit.m_nId, std::to_string(value));
            EXPECT_EQ(edit.m_field(KindBox(kind)), value);
            value += 16;
        }
        for (const int32_t kind : { first, second, first }) {
            ClickTabOf(PageKind::Common);
            Click(kind);
            ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common);
            const int modified = m_nModified;
            ClickTabOf(edit.m_page);
            EXPECT_EQ(Shown(edit.m_page, edit.m_nId), std::to_string(edit.m_field(KindBox(kind)))) << "kind " << kind;
            EXPECT_EQ(m_nModified, modified) << "kind " << kind;
        }
    }
    EXPECT_EQ(KindBox(first).m_element[SmallBoxSlots::TextSpace].left, 31);
    EXPECT_EQ(KindBox(second).m_border.m_rcWidth.left, 47);
}

// An edit on one page changes what another of the box's tabs shows (the
// Quick Link size is the box's font size): the other tab, clicked, shows
// it, also when its page showed the box before.
TEST_F(KindSwitchWindow, AnEditShowsOnTheOtherTabOfTheSameBox)
{
    const int32_t quick = int32_t(ElementType::QuickLink);
    Click(0);
    Click(quick);
    ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common);
    ClickTabOf(PageKind::QuickLink);
    Type(PageKind::QuickLink, kQuickSize, "23");
    ASSERT_EQ(KindBox(quick).m_font.m_fSize, 23.0F);
    ClickTabOf(PageKind::Common);
    EXPECT_EQ(std::stof(Shown(PageKind::Common, kCommonFontSize)), 23.0F);
}

// A page filled for the box as it comes into view would change its
// controls' state in view, and GTK's theme animates each such change: a
// tab clicked fills its page before it shows.
TEST_F(KindSwitchWindow, ATabClickedFillsItsPageOutOfView)
{
    // Each state change of a widget below the page, while it is drawable.
    struct CWatch
    {
        int m_nInView = 0;
        std::vector<std::pair<GtkWidget*, gulong>> m_handlers;
        void Watch(GtkWidget* widget)
        {
            m_handlers.emplace_back(widget,
                g_signal_connect(widget, "state-flags-changed",
                    G_CALLBACK(+[](GtkWidget* changed, GtkStateFlags previous, gpointer data) {
                        const unsigned ignored
                            = GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_BACKDROP | GTK_STATE_FLAG_FOCUSED;
                        if (((previous ^ gtk_widget_get_state_flags(changed)) & ~ignored)
                            && gtk_widget_is_drawable(changed))
                            ++static_cast<CWatch*>(data)->m_nInView;
                    }),
                    this));
            if (GTK_IS_CONTAINER(widget)) {
                GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
                for (GList* child = children; child; child = child->next)
                    Watch(GTK_WIDGET(child->data));
                g_list_free(children);
            }
        }
        ~CWatch()
        {
            for (const auto& [widget, handler] : m_handlers)
                g_signal_handler_disconnect(widget, handler);
        }
    };
    int filled = 0;
    Click(0);
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        Click(kind);
        ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common) << "kind " << kind;
        const PageKind own = m_window->Core().GetTabs().front().m_page;
        if (own == PageKind::Common) {
            continue;
        }
        CWatch watch;
        watch.Watch(static_cast<GtkWidget*>(m_window->Panel(own)->GetHandle()));
        ClickTabOf(own);
        EXPECT_EQ(watch.m_nInView, 0) << "kind " << kind;
        ++filled;
        ClickTabOf(PageKind::Common);
    }
    EXPECT_GT(filled, 0);
}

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
