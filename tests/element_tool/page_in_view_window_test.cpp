// The Element Tool's pages as they come into view under a real display with
// GTK's own theme: the page of the box clicked is drawn as it comes and then
// stands still. The theme's transitions (some 200 to 400 ms of frames, each
// laying out and drawing the control again) would otherwise play for the
// checked radio buttons and disabled buttons of a page styled anew as it
// shows, although nothing on it changed in view.
#include "element_pages/core/free_style_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/element_pages.h"
#include "model/box/element_type.h"
#include "model/box/slots/free_style_slots.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/frame_drawings.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include <algorithm>
#include <vector>

namespace {

class PageInView : public CElementToolWindowFixture
{
protected:
    PageInView()
        : CElementToolWindowFixture(AddElementPages)
    {
        // Frames come as this corner of the tool is drawn; no page lies
        // under it.
        m_ticker = new wxPanel(m_window->Tabs()->GetParent(), wxID_ANY, wxPoint(0, 0), wxSize(4, 4));
        // Every page made while the tool is idle: the tool stays as it is.
        EXPECT_TRUE(RunEventLoopUntil([this] { return m_window->IsPageAreaFitted(); }, std::chrono::seconds(60)));
        FlushEvents();
    }

    // The pages other than the one in view.
    std::vector<wxWindow*> WaitingPages() const
    {
        wxWindow* inView = m_window->Tabs()->Book()->GetCurrentPage();
        std::vector<wxWindow*> waiting;
        for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
            if (wxWindow* page = m_window->Panel(PageKind(kind)); page && page != inView) {
                waiting.push_back(page);
            }
        }
        return waiting;
    }

    // Whether the toolkit has given the page's controls their room: a
    // control never shown has none.
    static bool IsLaidOut(wxWindow* page)
    {
        return std::all_of(page->GetChildren().begin(), page->GetChildren().end(), [](wxWindow* control) {
            GtkAllocation room;
            gtk_widget_get_allocation(static_cast<GtkWidget*>(control->GetHandle()), &room);
            return !control->IsShown() || wxRect(room.x, room.y, room.width, room.height) == control->GetRect();
        });
    }

    // Until the tool has shown every page once, undrawn, while idle.
    bool WaitUntilEveryPageWasShownOnce() const
    {
        const std::vector<wxWindow*> waiting = WaitingPages();
        return RunEventLoopUntil(
            [&] { return std::all_of(waiting.begin(), waiting.end(), &IsLaidOut); }, std::chrono::seconds(30));
    }

    // Each check and radio button of the page: checked, and enabled.
    static std::vector<std::pair<bool, bool>> ToggleStates(wxWindow* page)
    {
        std::vector<wxWindow*> controls;
        AddBelow(page, controls);
        std::vector<std::pair<bool, bool>> states;
        for (wxWindow* control : controls) {
            if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
                states.emplace_back(check->GetValue(), check->IsEnabled());
            } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
                states.emplace_back(radio->GetValue(), radio->IsEnabled());
            }
        }
        return states;
    }

    // Whether each control of the page is enabled.
    static std::vector<bool> EnabledStates(wxWindow* page)
    {
        std::vector<wxWindow*> controls;
        AddBelow(page, controls);
        std::vector<bool> enabled;
        for (wxWindow* control : controls) {
            enabled.push_back(control->IsThisEnabled());
        }
        return enabled;
    }

    static void AddBelow(wxWindow* window, std::vector<wxWindow*>& windows)
    {
        for (wxWindow* child : window->GetChildren()) {
            windows.push_back(child);
            AddBelow(child, windows);
        }
    }

    bool IsChecked(PageKind page, int id) const { return m_window->Surface(page)->IsChecked(id); }

    wxPanel* m_ticker = nullptr;
};

} // namespace

// The Image page, made while the tool was idle and never shown, comes into
// view when an Image box becomes the current one: its choice of "Original" shows
// checked, and once drawn no control of it is drawn again.
TEST_F(PageInView, APageShownTheFirstTimeStandsStillOnceDrawn)
{
    ASSERT_TRUE(WaitUntilEveryPageWasShownOnce());
    Box("news").m_nType = int32_t(ElementType::Image);
    wxWindow* page = m_window->Panel(PageKind::Image);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->IsShownOnScreen());
    std::vector<wxWindow*> controls;
    AddBelow(page, controls);

    m_window->SetCurrentBox(&Box("news"));
    ASSERT_TRUE(page->IsShownOnScreen());
    EXPECT_GE(DrawingsInFrames(controls, *m_ticker, 2), 1) << "drawn as the page comes into view";
    EXPECT_EQ(DrawingsInFrames(controls, *m_ticker, 30), 0) << "still once drawn";
    auto* original = dynamic_cast<wxRadioButton*>(m_window->Surface(PageKind::Image)->Find(kImageWidthOriginal));
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(original->GetHandle())));
}

// With every page made, each page not shown yet is shown once, undrawn,
// while the tool is up, so that the user's first look at it costs no
// first-time work: its widgets are realized and laid out for the page
// area, and it waits hidden at its place in the book. The page in view
// looks as before, and the project is not marked modified.
TEST_F(PageInView, EveryPageIsShownOnceUndrawnWhileThePageInViewLooksAsBefore)
{
    const wxImage before = CaptureWindow(m_window->Tabs());
    ASSERT_TRUE(before.IsOk());
    const std::vector<wxWindow*> waiting = WaitingPages();
    ASSERT_GE(waiting.size(), 20u);
    std::vector<wxPoint> places;
    for (wxWindow* page : waiting) {
        places.push_back(page->GetPosition());
    }

    EXPECT_FALSE(std::all_of(waiting.begin(), waiting.end(), &IsLaidOut)) << "some page never shown";
    EXPECT_TRUE(WaitUntilEveryPageWasShownOnce());
    for (size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_FALSE(waiting[i]->IsShown());
        EXPECT_EQ(waiting[i]->GetPosition(), places[i]);
    }
    FlushEvents();
    const wxImage after = CaptureWindow(m_window->Tabs());
    ASSERT_TRUE(after.IsOk());
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_TRUE(std::equal(after.GetData(), after.GetData() + 3 * after.GetWidth() * after.GetHeight(), before.GetData()))
        << "the page in view looks as before";
    EXPECT_EQ(m_nModified, 0);
}

// A font list holds its names from when its page is made, so that the
// toolkit measures them while the tool is idle, not at the page's first
// showing; the box's load leaves them as they are.
TEST_F(PageInView, AFontListHoldsItsNamesBeforeItsPageFirstShows)
{
    auto* family = dynamic_cast<wxChoice*>(m_window->Surface(PageKind::FreeStyle)->Find(kFreeStyleFamily));
    ASSERT_NE(family, nullptr);
    ASSERT_FALSE(family->IsShownOnScreen());
    const wxArrayString names = family->GetStrings();
    EXPECT_FALSE(names.empty());

    Box("news").m_nType = int32_t(ElementType::FreeStyle);
    m_window->SetCurrentBox(&Box("news"));
    ASSERT_TRUE(family->IsShownOnScreen());
    EXPECT_EQ(family->GetStrings(), names);
}

// A page waiting out of view shows a new box of its kind, so that the first
// box of that kind to come into view, a new one, changes none of its checks
// and radio buttons: the toolkit styles a button that takes another state
// anew, drawing the theme's picture for it, in the click. The new box's
// first-use settings are its own, and the project hears of nothing before.
TEST_F(PageInView, TheFirstNewBoxOfAKindChangesNoButtonOfItsPage)
{
    ASSERT_TRUE(WaitUntilEveryPageWasShownOnce());
    EXPECT_EQ(m_nModified, 0);
    EXPECT_TRUE(IsChecked(PageKind::FreeStyle, kFreeStyleUnderline)) << "as a new Free Style box has it";
    wxWindow* page = m_window->Panel(PageKind::FreeStyle);
    const std::vector<std::pair<bool, bool>> before = ToggleStates(page);
    ASSERT_GE(before.size(), 2u);

    Box("news").m_nType = int32_t(ElementType::FreeStyle);
    m_window->SetCurrentBox(&Box("news"));
    ASSERT_TRUE(page->IsShownOnScreen());
    EXPECT_EQ(ToggleStates(page), before);
    SaveWindowScreenshot(m_window, "element_tool_first_new_free_style_box");
    EXPECT_TRUE(Box("news").m_element[FreeStyleSlots::Underline]);
    EXPECT_TRUE(Box("news").m_element[FreeStyleSlots::UnderlineGiven]);
}

// The first box a waiting page shows after a new one is loaded in full:
// where it differs from a new box, the page shows the box's settings.
TEST_F(PageInView, TheFirstBoxUnlikeANewOneShowsItsOwnSettings)
{
    ASSERT_TRUE(WaitUntilEveryPageWasShownOnce());
    ASSERT_TRUE(IsChecked(PageKind::FreeStyle, kFreeStyleUnderline));
    CLayoutBox& box = Box("news");
    box.m_nType = int32_t(ElementType::FreeStyle);
    box.m_element[FreeStyleSlots::UnderlineGiven] = true;
    box.m_element[FreeStyleSlots::Underline] = false;
    box.m_element[FreeStyleSlots::Bold] = true;

    m_window->SetCurrentBox(&box);
    ASSERT_TRUE(m_window->Panel(PageKind::FreeStyle)->IsShownOnScreen());
    SaveWindowScreenshot(m_window, "element_tool_first_free_style_box_unlike_a_new_one");
    EXPECT_FALSE(IsChecked(PageKind::FreeStyle, kFreeStyleUnderline));
    EXPECT_TRUE(IsChecked(PageKind::FreeStyle, kFreeStyleBold));
    EXPECT_FALSE(box.m_element[FreeStyleSlots::Underline]);
    EXPECT_EQ(m_nModified, 0);
}

// A page that serves every box shows, while it waits out of view, a box as
// the model makes it (a group): the first group to come into view on it
// enables and disables none of its controls and changes none of its checks
// and radio buttons (each would take another look in the click), and the
// project hears of nothing.
TEST_F(PageInView, APageServingEveryBoxWaitsWithANewBoxShown)
{
    ASSERT_TRUE(WaitUntilEveryPageWasShownOnce());
    wxWindow* page = m_window->Panel(PageKind::Common);
    ASSERT_FALSE(page->IsShownOnScreen());
    const std::vector<std::pair<bool, bool>> toggles = ToggleStates(page);
    const std::vector<bool> enabled = EnabledStates(page);
    ASSERT_GE(toggles.size(), 2u);

    ASSERT_EQ(Box("content").m_nType, int32_t(ElementType::Group));
    m_window->SetCurrentBox(&Box("content"));
    SelectTabOf(PageKind::Common);
    ASSERT_TRUE(page->IsShownOnScreen());
    EXPECT_EQ(ToggleStates(page), toggles);
    EXPECT_EQ(EnabledStates(page), enabled);
    EXPECT_EQ(m_nModified, 0);
}
