// The picture picker, the side-order list, the tab strip and a choice fitted
// to its entries under a real display.
#include "controls/control_widths.h"
#include "controls/first_show.h"
#include "controls/side_order_list.h"
#include "controls/tab_strip.h"
#include "controls/thumbnail_picker.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

class SmallControlsWindow : public testing::Test
{
protected:
    SmallControlsWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Controls", wxPoint(30, 30), wxSize(520, 300));
        m_frame->SetBackgroundColour(*wxWHITE);
    }
    ~SmallControlsWindow() override
    {
        m_frame->Destroy();
        FlushEvents();
    }
    void Show()
    {
        m_frame->Show();
        FlushEvents();
    }
    // A small window of the frame below the others, made before the frame
    // takes its last size; PaintAFrame draws it anew.
    void AddWitness()
    {
        m_witness = new wxPanel(m_frame, wxID_ANY, wxPoint(0, 205), wxSize(20, 20));
        m_witness->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_nWitnessPaints;
            event.Skip();
        });
    }
    // Shows the frame until the window whose paints are counted was drawn,
    // and then for up to twenty frames until two frames in a row left it
    // undrawn (on a busy machine the server may answer the frame's last
    // size only after a first quiet frame); false when it was never drawn
    // or a frame never came.
    bool ShowUntilStill(const int& paints)
    {
        Show();
        if (!RunEventLoopUntil([&] { return paints > 0; })) {
            return false;
        }
        int still = 0;
        for (int frame = 0; frame < 20 && still < 2; ++frame) {
            const int before = paints;
            if (!PaintAFrame()) {
                return false;
            }
            still = paints == before ? still + 1 : 0;
        }
        return true;
    }
    // The witness's drawing comes in the same frame as any other drawing of
    // the frame asked for before it: such drawings are done when this
    // returns true.
    bool PaintAFrame()
    {
        const int before = m_nWitnessPaints;
        m_witness->Refresh();
        return RunEventLoopUntil([&] { return m_nWitnessPaints > before; });
    }

    tessellon_test::CScratchFolder m_scratch;
    wxFrame* m_frame = nullptr;
    wxPanel* m_witness = nullptr;
    int m_nWitnessPaints = 0;
};

void WritePicture(const std::string& path, int width, int height, bool halfTransparent)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 40, 120, 200);
    image.InitAlpha();
    for (int x = 0; x < width; ++x) {
        image.SetAlpha(x, 0, halfTransparent ? 128 : 255);
    }
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

TEST_F(SmallControlsWindow, PickerShowsThePicturesOfAFolderSorted)
{
    const std::string folder = m_scratch.Path("search");
    std::filesystem::create_directories(folder);
    wxInitAllImageHandlers();
    WritePicture(folder + "/b.png", 32, 40, true);
    WritePicture(folder + "/a.png", 16, 10, false);
    WritePicture(folder + "/c.png", 48, 20, false);
    std::ofstream(folder + "/notes.txt") << "not a picture";

    auto* picker = new CMyImageSelect;
    picker->LoadFolderImages({ folder });
    ASSERT_TRUE(picker->Create(m_frame, 51, wxPoint(10, 10), wxSize(100, 90)));
    const auto& pictures = picker->Strip().Pictures();
    ASSERT_EQ(pictures.size(), 3u) << "the text file is no picture";
    EXPECT_EQ(pictures[0].m_strFileName, "a.png");
    EXPECT_TRUE(pictures[1].m_bHalfTransparent);
    EXPECT_FALSE(pictures[2].m_bHalfTransparent);
    EXPECT_EQ(picker->Strip().TotalWidth(), 136);

    int told = 0;
    m_frame->Bind(EVT_IMAGE_SELECTED, [&](wxCommandEvent&) { ++told; });
    picker->SelectImage("b.png");
    Show();
    SaveWindowScreenshot(m_frame, "thumbnail_picker");
    EXPECT_EQ(picker->GetSelectedFileName(), "b.png");
    picker->ClickAt(12 - picker->Strip().ScrollPos());
    EXPECT_EQ(picker->GetSelectedFileName(), "a.png");
    EXPECT_EQ(told, 1);
}

TEST_F(SmallControlsWindow, SideOrderListWritesTheDraggedOrder)
{
    int32_t order = 123;
    auto* list = new CMyDragListBox(m_frame, wxID_ANY, wxPoint(10, 10), wxSize(120, 100));
    list->LoadSideOrder(&order);
    EXPECT_EQ(list->Items(), (std::vector<std::string> { "left", "top", "right", "bottom" }));
    list->Dropped(3, 0);
    EXPECT_EQ(order, 3012);
    Show();
    SaveWindowScreenshot(m_frame, "side_order_list");
    list->LoadSideOrder(nullptr);
    list->Dropped(0, 4);
    EXPECT_EQ(order, 3012) << "unbound: only the list changes";
    EXPECT_EQ(list->Items().back(), "left");
}

TEST_F(SmallControlsWindow, TabStripWrapsAndAClickChangesThePage)
{
    auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
    std::vector<CMyTabCtrl::CTab> pages;
    for (const char* caption : { "Common", "Background", "Border", "Border (II)", "Custom", "Links" }) {
        pages.push_back({ new wxStaticText(tabs->Book(), wxID_ANY, wxString("Page ") + caption), caption });
    }
    tabs->SetPages(pages, 0);
    // The frame's only child fills it: make it narrow enough to wrap.
    m_frame->SetClientSize(260, 200);
    int changed = -1;
    tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& event) { changed = event.GetSelection(); });
    Show();
    EXPECT_GT(tabs->GetTabRect(5).y, 0) << "the tabs wrap into a second row";
    SaveWindowScreenshot(m_frame, "element_tab_strip");

    const wxRect border = tabs->GetTabRect(2);
    EXPECT_EQ(tabs->HitTest(border.GetPosition() + wxPoint(3, 3)), 2);
    tabs->SetSelection(2, true);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(tabs->GetSelection(), 2);
    EXPECT_EQ(tabs->Book()->GetSelection(), 2);
}

// A page made in the book while another shows (as the Element Tool makes
// its pages while the program is idle) waits hidden for its tab: the page
// in view is not drawn again for it.
TEST_F(SmallControlsWindow, APageMadeWhileAnotherShowsLeavesItUndrawn)
{
    auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
    auto* shown = new wxPanel(tabs->Book(), wxID_ANY);
    shown->SetBackgroundColour(*wxWHITE);
    tabs->SetPages({ { shown, "Common" } }, 0);
    m_frame->SetClientSize(260, 200);
    AddWitness();
    m_frame->SetClientSize(260, 230);
    int shownPaints = 0;
    shown->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++shownPaints;
        event.Skip();
    });
    ASSERT_TRUE(ShowUntilStill(shownPaints));
    const int before = shownPaints;

    auto* made = new wxPanel(tabs->Book(), wxID_ANY, wxPoint(0, 0), wxSize(200, 150));
    made->SetBackgroundColour(wxColour(200, 230, 250));
    new wxStaticText(made, wxID_ANY, "Made later", wxPoint(10, 10));
    made->Hide();
    ASSERT_TRUE(PaintAFrame());
    EXPECT_FALSE(made->IsShown());
    EXPECT_EQ(shownPaints, before);

    // Its tab shows it.
    tabs->SetPages({ { shown, "Common" }, { made, "Links" } }, 1);
    EXPECT_TRUE(RunEventLoopUntil([&] { return made->IsShownOnScreen(); }));
}

// A page waiting hidden in the book is shown once, undrawn, ahead of its
// tab: its widgets are realized and given their room, nothing of it is
// drawn and the page in view looks as before. When its tab shows it, it
// stands at its place with its controls where they were laid out.
TEST_F(SmallControlsWindow, APageShownOnceUndrawnIsLaidOutAndThePageInViewLooksAsBefore)
{
    auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
    auto* shown = new wxPanel(tabs->Book(), wxID_ANY);
    shown->SetBackgroundColour(*wxWHITE);
    new wxStaticText(shown, wxID_ANY, "In view", wxPoint(10, 10));
    tabs->SetPages({ { shown, "Common" } }, 0);
    // Made small, as a page made before the book had its size.
    auto* waiting = new wxPanel(tabs->Book(), wxID_ANY, wxPoint(0, 0), wxSize(40, 30));
    waiting->SetBackgroundColour(wxColour(200, 230, 250));
    auto* label = new wxStaticText(waiting, wxID_ANY, "Waiting", wxPoint(10, 10));
    auto* edit = new wxTextCtrl(waiting, wxID_ANY, "Ready", wxPoint(30, 60), wxSize(150, -1));
    AddWitness();
    m_frame->SetClientSize(260, 230);
    int shownPaints = 0;
    int waitingPaints = 0;
    shown->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++shownPaints;
        event.Skip();
    });
    waiting->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++waitingPaints;
        event.Skip();
    });
    // What the caller sets before the page shows: it comes only when the
    // page shows, while it is still hidden.
    int prepared = 0;
    const auto prepare = [&] {
        EXPECT_FALSE(waiting->IsShown());
        ++prepared;
    };
    EXPECT_FALSE(ShowOnceUndrawn(*waiting, tabs->Book()->GetClientSize(), prepare))
        << "the frame is not on screen yet";
    EXPECT_EQ(prepared, 0);
    ASSERT_TRUE(ShowUntilStill(shownPaints));
    auto* editWidget = static_cast<GtkWidget*>(edit->GetHandle());
    ASSERT_FALSE(gtk_widget_get_realized(editWidget));
    const wxImage inViewBefore = CaptureWindow(tabs);
    ASSERT_TRUE(inViewBefore.IsOk());

    ASSERT_TRUE(ShowOnceUndrawn(*waiting, tabs->Book()->GetClientSize(), prepare));
    EXPECT_EQ(prepared, 1);
    const wxRect place(wxPoint(0, 0), tabs->Book()->GetClientSize());
    EXPECT_FALSE(waiting->IsShown());
    EXPECT_EQ(waiting->GetRect(), place);
    EXPECT_TRUE(gtk_widget_get_realized(editWidget));
    GtkAllocation room;
    gtk_widget_get_allocation(editWidget, &room);
    EXPECT_EQ(wxRect(room.x, room.y, room.width, room.height), edit->GetRect()) << "placed as laid out";
    ASSERT_TRUE(PaintAFrame());
    ASSERT_TRUE(PaintAFrame());
    EXPECT_EQ(waitingPaints, 0);
    const wxImage inViewAfter = CaptureWindow(tabs);
    ASSERT_TRUE(inViewAfter.IsOk());
    EXPECT_EQ(inViewAfter.GetSize(), inViewBefore.GetSize());
    EXPECT_TRUE(std::equal(inViewAfter.GetData(),
        inViewAfter.GetData() + 3 * inViewAfter.GetWidth() * inViewAfter.GetHeight(), inViewBefore.GetData()))
        << "the page in view looks as before";
    EXPECT_FALSE(ShowOnceUndrawn(*shown, tabs->Book()->GetClientSize(), prepare)) << "a page in view is left as it is";
    EXPECT_EQ(prepared, 1);

    // Its controls learnt their styles while it showed undrawn: its first
    // look tells them none anew, which would measure them all again.
    int restyled = 0;
    const auto countRestyle = +[](GtkWidget*, gpointer count) { ++*static_cast<int*>(count); };
    for (wxWindow* control : { static_cast<wxWindow*>(label), static_cast<wxWindow*>(edit) }) {
        g_signal_connect(control->GetHandle(), "style-updated", G_CALLBACK(countRestyle), &restyled);
    }

    tabs->SetPages({ { shown, "Common" }, { waiting, "Links" } }, 1);
    ASSERT_TRUE(RunEventLoopUntil([&] { return waitingPaints > 0; }));
    ASSERT_TRUE(PaintAFrame());
    EXPECT_EQ(restyled, 0) << "styles told at the first look";
    for (wxWindow* control : { static_cast<wxWindow*>(label), static_cast<wxWindow*>(edit) }) {
        g_signal_handlers_disconnect_by_data(control->GetHandle(), &restyled);
    }
    EXPECT_EQ(waiting->GetRect(), place);
    EXPECT_EQ(label->GetScreenPosition() - waiting->GetScreenPosition(), wxPoint(10, 10));
    gtk_widget_get_allocation(editWidget, &room);
    EXPECT_EQ(wxRect(room.x, room.y, room.width, room.height), edit->GetRect());
    SaveWindowScreenshot(m_frame, "page_shown_once_undrawn");
    const wxImage picture = CaptureWindow(tabs);
    ASSERT_TRUE(picture.IsOk());
    const wxPoint inside = waiting->GetScreenPosition() - tabs->GetScreenPosition() + wxPoint(5, 120);
    EXPECT_EQ(wxColour(picture.GetRed(inside.x, inside.y), picture.GetGreen(inside.x, inside.y),
                  picture.GetBlue(inside.x, inside.y)),
        wxColour(200, 230, 250))
        << "the page's background in its place";
}

} // namespace

// From one set of tabs to another, pages named by letters: the strip holds
// the new tabs over their pages; the selected page is the one in view, the
// page shown before stays in view (never unmapped) when it stays selected,
// and no page but the selected one is shown on the way.
TEST_F(SmallControlsWindow, TabStripChangesOnlyTheTabsThatDiffer)
{
    struct CCase
    {
        std::string m_from;
        int m_nFromSelected;
        std::string m_to;
        int m_nToSelected;
    };
    const CCase cases[] = {
        { "CAB", 0, "CBD", 0 }, // the page shown stays first; one goes, one comes
        { "ACB", 1, "XYCB", 2 }, // pages come before the page shown
        { "CAB", 0, "BAC", 2 }, // the page shown moves to the end
        { "CAB", 1, "CD", 0 }, // the page shown goes
        { "CA", 1, "DE", 1 }, // every page anew
        { "CAB", 2, "CAB", 0 }, // the same tabs, another selected
        { "CA", 0, "CAA", 0 }, // a page under two tabs
    };
    Show();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_from + " to " + c.m_to);
        auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
        std::map<char, wxWindow*> pages;
        std::map<char, int> maps;
        std::map<char, int> unmaps;
        for (char name : c.m_from + c.m_to) {
            if (!pages.count(name)) {
                pages[name] = new wxPanel(tabs->Book(), wxID_ANY);
                pages[name]->Hide();
            }
        }
        const auto tabsOf = [&](const std::string& names) {
            std::vector<CMyTabCtrl::CTab> list;
            for (char name : names)
                list.push_back({ pages[name], std::string(1, name) });
            return list;
        };
        tabs->SetPages(tabsOf(c.m_from), c.m_nFromSelected);
        m_frame->SendSizeEvent();
        FlushEvents();
        ASSERT_TRUE(pages[c.m_from[size_t(c.m_nFromSelected)]]->IsShownOnScreen());
        std::vector<gulong> handlers;
        const auto count = +[](GtkWidget*, gpointer counter) { ++*static_cast<int*>(counter); };
        for (auto& [name, page] : pages) {
            auto* widget = static_cast<GtkWidget*>(page->GetHandle());
            handlers.push_back(g_signal_connect(widget, "map", G_CALLBACK(count), &maps[name]));
            handlers.push_back(g_signal_connect(widget, "unmap", G_CALLBACK(count), &unmaps[name]));
        }

        tabs->SetPages(tabsOf(c.m_to), c.m_nToSelected);
        const char before = c.m_from[size_t(c.m_nFromSelected)];
        const char selected = c.m_to[size_t(c.m_nToSelected)];
        ASSERT_EQ(tabs->GetPageCount(), c.m_to.size());
        ASSERT_EQ(tabs->Book()->GetPageCount(), c.m_to.size());
        for (size_t i = 0; i < c.m_to.size(); ++i) {
            EXPECT_EQ(tabs->GetPageText(i), std::string(1, c.m_to[i]));
            EXPECT_EQ(tabs->Book()->GetPage(i), pages[c.m_to[i]]) << "tab " << i;
        }
        EXPECT_EQ(tabs->GetSelection(), c.m_nToSelected);
        EXPECT_EQ(tabs->Book()->GetSelection(), c.m_nToSelected);
        for (auto& [name, page] : pages) {
            EXPECT_EQ(page->IsShown(), name == selected) << name;
            if (name != selected)
                EXPECT_EQ(maps[name], 0) << name << " was shown on the way";
        }
        const bool twice = std::set<char>(c.m_to.begin(), c.m_to.end()).size() < c.m_to.size();
        if (before == selected && !twice)
            EXPECT_EQ(unmaps[selected], 0) << "the page shown was hidden";
        size_t i = 0;
        for (auto& [name, page] : pages) {
            g_signal_handler_disconnect(page->GetHandle(), handlers[i++]);
            g_signal_handler_disconnect(page->GetHandle(), handlers[i++]);
        }
        tabs->Destroy();
        FlushEvents();
    }
}

// The book sizes only the page in view. A page out of view gets no size
// (each would lay out its sizer and move every control of it), wherever it
// comes from: taken in from outside the book, moved within it, or left
// behind while the strip was resized or its rows of tabs changed height.
// The page shown has the book's whole area, with its controls laid out in
// it (a button kept at its right edge).
// The strip is drawn for every box the Element Tool shows: it is drawn
// again only when its tabs or the tab chosen change, and a tab chosen is
// drawn raised.
TEST_F(SmallControlsWindow, TheStripIsDrawnAgainOnlyWhenItsTabsChange)
{
    auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
    std::vector<CMyTabCtrl::CTab> list;
    for (const char* caption : { "Common", "Background", "Border" }) {
        list.push_back({ new wxPanel(tabs->Book(), wxID_ANY), caption });
    }
    tabs->SetPages(list, 0);
    m_frame->SetClientSize(260, 200);
    AddWitness();
    m_frame->SetClientSize(260, 230);
    wxWindow* strip = tabs->GetChildren().GetFirst()->GetData();
    int stripPaints = 0;
    strip->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++stripPaints;
        event.Skip();
    });
    ASSERT_TRUE(ShowUntilStill(stripPaints));
    const wxImage first = CaptureWindow(strip);

    const int before = stripPaints;
    tabs->SetPages(list, 0);
    ASSERT_TRUE(PaintAFrame());
    EXPECT_EQ(stripPaints, before) << "the same tabs, the same chosen";

    tabs->SetPages(list, 1);
    ASSERT_TRUE(RunEventLoopUntil([&] { return stripPaints > before; }));
    ASSERT_TRUE(PaintAFrame());
    const wxImage second = CaptureWindow(strip);
    const wxRect common = tabs->GetTabRect(0);
    const wxRect background = tabs->GetTabRect(1);
    // The chosen tab reaches the strip's top; one behind starts lower.
    const auto rowDiffers = [](const wxImage& a, const wxImage& b, const wxRect& tab, int y) {
        for (int x = tab.x + 4; x < tab.GetRight() - 4; ++x) {
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y)
                || a.GetBlue(x, y) != b.GetBlue(x, y)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(rowDiffers(first, second, common, 0)) << "Common no longer chosen";
    EXPECT_TRUE(rowDiffers(first, second, background, 0)) << "Background chosen";
    SaveWindowScreenshot(m_frame, "element_tab_strip_second_chosen");
}

TEST_F(SmallControlsWindow, TheBookSizesOnlyThePageInView)
{
    struct CCase
    {
        const char* m_pszWhat;
        std::string m_from;
        int m_nFromSelected;
        // The strip's new size before the change (none when 0x0).
        wxSize m_resize;
        std::string m_to;
        int m_nToSelected;
    };
    const CCase cases[] = {
        { "a page comes after the page shown", "CAB", 0, {}, "CABD", 0 },
        { "pages come before the page shown", "ACB", 1, {}, "XYCB", 2 },
        { "every page anew", "CA", 1, {}, "DE", 1 },
        { "pages move round the page shown", "CAB", 0, {}, "BAC", 2 },
        { "the strip grows, then a page left behind shows", "CAB", 0, { 300, 230 }, "CAB", 1 },
        { "the strip grows, then the pages move", "CAB", 0, { 300, 230 }, "BCA", 1 },
        { "the rows of tabs grow higher", "C", 0, {}, "CABDEFGHIJ", 0 },
    };
    Show();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_pszWhat);
        auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
        std::map<char, wxWindow*> pages;
        std::map<char, wxWindow*> buttons;
        std::map<char, int> sizes;
        for (char name : c.m_from + c.m_to) {
            if (pages.count(name)) {
                continue;
            }
            auto* page = new wxPanel(tabs->Book(), wxID_ANY);
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            buttons[name] = new wxButton(page, wxID_ANY, std::string(1, name));
            sizer->Add(buttons[name], 0, wxALIGN_RIGHT);
            page->SetSizer(sizer);
            page->Bind(wxEVT_SIZE, [&sizes, name](wxSizeEvent& event) {
                ++sizes[name];
                event.Skip();
            });
            pages[name] = page;
        }
        const auto tabsOf = [&](const std::string& names) {
            std::vector<CMyTabCtrl::CTab> list;
            for (char name : names)
                list.push_back({ pages[name], std::string(1, name) + (names.size() > 5 ? " long caption" : "") });
            return list;
        };
        tabs->SetPages(tabsOf(c.m_from), c.m_nFromSelected);
        FlushEvents();
        if (c.m_resize != wxSize()) {
            tabs->SetSize(c.m_resize);
            FlushEvents();
        }
        const wxSize area = tabs->Book()->GetClientSize();
        sizes.clear();

        tabs->SetPages(tabsOf(c.m_to), c.m_nToSelected);
        FlushEvents();
        const char shown = c.m_to[size_t(c.m_nToSelected)];
        for (const auto& [name, page] : pages) {
            if (name != shown)
                EXPECT_EQ(sizes[name], 0) << "page " << name << " out of view was sized";
        }
        if (c.m_to.size() > 5)
            EXPECT_LT(tabs->Book()->GetClientSize().y, area.y) << "the rows of tabs grow higher";
        wxWindow* page = pages[shown];
        ASSERT_EQ(tabs->Book()->GetCurrentPage(), page);
        EXPECT_TRUE(page->IsShownOnScreen());
        EXPECT_EQ(page->GetRect(), wxRect(tabs->Book()->GetClientSize())) << "page " << shown;
        EXPECT_EQ(buttons[shown]->GetRect().GetRight(), page->GetClientSize().x - 1) << "page " << shown;
        if (&c == &cases[1]) {
            SaveWindowScreenshot(m_frame, "element_tab_strip_page_shown");
        }
        tabs->Destroy();
        FlushEvents();
    }
}

// A choice fitted to its entries is as wide as its widest entry, and
// showing another entry lays out only that entry, whether its list was the
// first measured, one measured before or a new one.
TEST_F(SmallControlsWindow, AFittedChoiceShowingAnotherEntryMeasuresOnlyThatEntry)
{
    const auto entries = [](const std::string& stem, int count) {
        wxArrayString texts;
        for (int i = 0; i < count; ++i) {
            texts.Add(wxString::FromUTF8(stem + " " + std::to_string(i) + (i == count / 2 ? " the widest" : "")));
        }
        return texts;
    };
    struct CCase
    {
        const char* m_pszWhat;
        wxArrayString m_entries;
        wxChoice* m_pChoice = nullptr;
        int m_nRowsLaidOut = 0;
    };
    CCase cases[] = {
        { "the first list", entries("Entry", 30) },
        { "the same list again", entries("Entry", 30) },
        { "another list", entries("Other entry", 25) },
    };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (CCase& c : cases) {
        c.m_pChoice = new wxChoice(m_frame, wxID_ANY);
        c.m_pChoice->Set(c.m_entries);
        c.m_pChoice->SetSelection(0);
        FitChoiceToEntries(*c.m_pChoice);
        sizer->Add(c.m_pChoice, 0, wxALL, 4);
    }
    m_frame->SetSizer(sizer);
    m_frame->Layout();
    Show();
    SaveWindowScreenshot(m_frame, "fitted_choices");
    for (CCase& c : cases) {
        SCOPED_TRACE(c.m_pszWhat);
        auto* combo = GTK_CELL_LAYOUT(c.m_pChoice->GetHandle());
        GList* cells = gtk_cell_layout_get_cells(combo);
        ASSERT_NE(cells, nullptr);
        gtk_cell_layout_set_cell_data_func(
            combo, GTK_CELL_RENDERER(cells->data),
            [](GtkCellLayout*, GtkCellRenderer*, GtkTreeModel*, GtkTreeIter*, gpointer rows) {
                ++*static_cast<int*>(rows);
            },
            &c.m_nRowsLaidOut, nullptr);
        g_list_free(cells);
        const wxString widest = c.m_entries[c.m_entries.size() / 2];
        EXPECT_GT(c.m_pChoice->GetSize().x, c.m_pChoice->GetTextExtent(widest).x);

        c.m_nRowsLaidOut = 0;
        c.m_pChoice->SetSelection(3);
        int minimum = 0;
        int natural = 0;
        gtk_widget_get_preferred_width(c.m_pChoice->GetHandle(), &minimum, &natural);
        EXPECT_GE(c.m_nRowsLaidOut, 1) << "the entry shown was not measured";
        EXPECT_LE(c.m_nRowsLaidOut, 3) << "every entry was measured again";
        EXPECT_GE(minimum, c.m_pChoice->GetTextExtent(widest).x);
    }
}
