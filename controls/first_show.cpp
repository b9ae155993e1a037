#include "controls/first_show.h"

#include <gtk/gtk.h>
#include <wx/window.h>

bool ShowOnceUndrawn(wxWindow& window, const wxSize& size, const std::function<void()>& prepare)
{
    wxWindow* parent = window.GetParent();
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (!widget || window.IsShown() || !parent || !parent->IsShownOnScreen()) {
        return false;
    }
    if (prepare) {
        prepare();
    }
    // Its controls are placed for that size before they are measured.
    window.SetSize(size);
    // Shown in a shown parent, the widgets are realized and mapped at once.
    window.Show();
    // A widget learns its style (and is measured anew for it) only in a
    // frame's layout step, and only while it is shown: the widgets would
    // learn it at the first frame that finds them shown, the user's first
    // look. So that step runs here, with the update step before it that
    // asks for it: styles, sizes and places are worked out now, and the
    // next frame finds the window hidden again and draws nothing of it.
    if (GdkFrameClock* clock = gtk_widget_get_frame_clock(widget)) {
        g_signal_emit_by_name(clock, "update");
        g_signal_emit_by_name(clock, "layout");
    }
    window.Hide();
    return true;
}
