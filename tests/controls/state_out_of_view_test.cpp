// A control's state changed while it is hidden, under a real display with
// GTK's own theme: when it shows, it has its new look at once. Without care,
// the theme's transition from the look it had when hidden begins when it is
// next styled, and the first frames draw the old look.
#include "controls/state_out_of_view.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/frame_drawings.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <functional>
#include <string>

namespace {

std::string ColourNow(GtkWidget* widget)
{
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    GdkRGBA colour {};
    gtk_style_context_get_color(context, gtk_style_context_get_state(context), &colour);
    gchar* text = gdk_rgba_to_string(&colour);
    std::string result = text;
    g_free(text);
    return result;
}

// The text colour the theme gives a disabled entry at rest: an entry made
// disabled before its style was first worked out has no transition.
std::string RestingDisabledEntryColour()
{
    GtkWidget* window = gtk_offscreen_window_new();
    GtkWidget* entry = gtk_entry_new();
    gtk_widget_set_sensitive(entry, FALSE);
    gtk_container_add(GTK_CONTAINER(window), entry);
    gtk_widget_show_all(window);
    const std::string colour = ColourNow(entry);
    gtk_widget_destroy(window);
    return colour;
}

class StateOutOfView : public testing::Test
{
protected:
    StateOutOfView()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "State", wxPoint(30, 30), wxSize(400, 200));
        m_page = new wxPanel(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        m_ticker = new wxPanel(m_frame, wxID_ANY, wxPoint(320, 0), wxSize(40, 40));
        m_frame->Show();
        FlushEvents();
    }
    ~StateOutOfView() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    // An edit drawn in view, then hidden with its page, disabled and shown
    // again: its text colour as soon as it shows, before any frame.
    std::string ColourWhenShownAgain(bool prepared)
    {
        auto* edit = new wxTextCtrl(m_page, wxID_ANY, "text");
        FlushEvents();
        m_enabled = ColourNow(static_cast<GtkWidget*>(edit->GetHandle()));
        m_page->Hide();
        FlushEvents();
        if (prepared) {
            PrepareStateChangeOutOfView(*edit);
        }
        edit->Disable();
        m_page->Show();
        m_edit = edit;
        return ColourNow(static_cast<GtkWidget*>(edit->GetHandle()));
    }

    int DrawingsInFrames(wxWindow& control, int frames) { return ::DrawingsInFrames({ &control }, *m_ticker, frames); }

    wxFrame* m_frame = nullptr;
    wxPanel* m_page = nullptr;
    // A window beside the page, drawn to make frames come.
    wxPanel* m_ticker = nullptr;
    wxTextCtrl* m_edit = nullptr;
    std::string m_enabled;
};

} // namespace

// Prepared, the edit shows its disabled look at once, and keeps it once
// drawn.
TEST_F(StateOutOfView, AnEditDisabledOutOfViewShowsItsDisabledLookAtOnce)
{
    const std::string resting = RestingDisabledEntryColour();
    const std::string shown = ColourWhenShownAgain(true);
    ASSERT_NE(m_enabled, resting) << "the theme gives a disabled edit another colour";
    EXPECT_EQ(shown, resting);
    FlushEvents();
    EXPECT_EQ(ColourNow(static_cast<GtkWidget*>(m_edit->GetHandle())), resting);
}

// What the mend works against, as the toolkit does it: unprepared, the edit
// shows its enabled look first and fades.
TEST_F(StateOutOfView, AnEditDisabledOutOfViewUnpreparedFadesFromItsEnabledLook)
{
    EXPECT_EQ(ColourWhenShownAgain(false), m_enabled);
}

namespace {

// A control whose state changes out of view, and the change it then sees
// in view.
struct CStateChange
{
    const char* m_pszName;
    std::function<wxWindow*(wxWindow* page)> m_fnMake;
    std::function<void(wxWindow& control)> m_fnOutOfView;
    std::function<void(wxWindow& control)> m_fnInView;
};

const CStateChange kStateChanges[] = {
    { "a disabled button", [](wxWindow* page) { return new wxToggleButton(page, wxID_ANY, "Button"); },
        [](wxWindow& control) { control.Disable(); }, [](wxWindow& control) { control.Enable(); } },
    { "a checked check box", [](wxWindow* page) { return new wxCheckBox(page, wxID_ANY, "Check"); },
        [](wxWindow& control) { static_cast<wxCheckBox&>(control).SetValue(true); },
        [](wxWindow& control) { control.Disable(); } },
    { "a disabled choice",
        [](wxWindow* page) {
            const wxString items[] = { "one", "two" };
            return new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, items);
        },
        [](wxWindow& control) { control.Disable(); }, [](wxWindow& control) { control.Enable(); } },
};

} // namespace

// Shown again after its state changed out of view, a control is drawn in
// the frame it comes in and then stays still: the theme plays no transition
// then, neither as it comes nor after it was drawn (a disabled button's
// background and a check box's mark would play theirs again at any restyle
// with the theme's transitions). A change in view after that plays as the
// theme has it (drawn over several frames).
TEST_F(StateOutOfView, AControlChangedOutOfViewStaysStillOnceShownAndAnimatesChangesInView)
{
    for (const CStateChange& change : kStateChanges) {
        SCOPED_TRACE(change.m_pszName);
        wxWindow* control = change.m_fnMake(m_page);
        DrawingsInFrames(*control, 2);
        m_page->Hide();
        FlushEvents();
        PrepareStateChangeOutOfView(*control);
        change.m_fnOutOfView(*control);
        m_page->Show();
        EXPECT_GE(DrawingsInFrames(*control, 2), 1) << "drawn as it comes into view";
        // A transition draws the control in nearly every one of these
        // frames; a busy X server's late exposure may draw it once or twice.
        EXPECT_LT(DrawingsInFrames(*control, 30), 5) << "still once drawn";
        change.m_fnInView(*control);
        EXPECT_GT(DrawingsInFrames(*control, 30), 1) << "the change in view plays as the theme has it";
        control->Destroy();
        FlushEvents();
    }
}
