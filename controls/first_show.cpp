#include "controls/first_show.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

// Far beyond any parent's area: the window's own surface and what it
// marks for drawing fall outside the parent's, so nothing is drawn.
constexpr int kOutOfView = -30000;

} // namespace

bool ShowOnceOutOfView(wxWindow& window)
{
    wxWindow* parent = window.GetParent();
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (!widget || window.IsShown() || !parent || !parent->IsShownOnScreen()) {
        return false;
    }
    const wxRect place = window.GetRect();
    window.Move(kOutOfView, kOutOfView);
    // Shown in a shown parent, the widgets are realized and mapped at once;
    // the styles and sizes are worked out as they are measured and given
    // their room, here rather than at the next frame, which would find the
    // window hidden again.
    window.Show();
    GtkRequisition natural;
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    GtkAllocation room { kOutOfView, kOutOfView, place.width, place.height };
    gtk_widget_size_allocate(widget, &room);
    window.Hide();
    window.Move(place.GetPosition());
    return true;
}
