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
    // Shown in a shown parent, the widgets are realized and mapped at once;
    // their styles and sizes are worked out as they are measured and given
    // their room, here rather than at the next frame, which finds the
    // window hidden again and draws nothing of it.
    window.Show();
    GtkRequisition natural;
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    const wxRect place = window.GetRect();
    GtkAllocation room { place.x, place.y, place.width, place.height };
    gtk_widget_size_allocate(widget, &room);
    window.Hide();
    return true;
}
