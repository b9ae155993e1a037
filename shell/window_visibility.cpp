// Showing and hiding top-level windows.
#include "shell/window_visibility.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

void ShowTopLevelWindow(wxTopLevelWindow* window, bool show)
{
    if (!window)
        return;
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (show && window->IsShown() && widget && !gtk_widget_get_visible(widget)) {
        const wxRect rect = window->GetRect();
        window->Hide();
        window->Show();
        // GTK places a window that it maps again by itself; wx still holds
        // the old position and would not move it there.
        gtk_window_move(GTK_WINDOW(widget), rect.x, rect.y);
        return;
    }
    window->Show(show);
}
