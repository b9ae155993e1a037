// A control's state changed while it is hidden, under a real display with
// GTK's own theme: when it shows, it has its new look at once. Without care,
// the theme's transition from the look it had when hidden begins when it is
// next styled, and the first frames draw the old look.
#include "controls/state_out_of_view.h"
#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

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
        m_page = new wxPanel(m_frame, wxID_ANY);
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

    wxFrame* m_frame = nullptr;
    wxPanel* m_page = nullptr;
    wxTextCtrl* m_edit = nullptr;
    std::string m_enabled;
};

} // namespace

// Prepared, the edit shows its disabled look at once, and keeps it once
// drawn (the rule that took the transition away is gone then, and its
// going starts nothing).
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
