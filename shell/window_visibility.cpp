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
        // The size GTK is asked to give the window, a size set just before
        // included (wx's record of it is no guide while GTK lags behind).
        int width = 0;
        int height = 0;
        gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
        window->Hide();
        window->Show();
        // GTK sizes a window that it maps again by itself (its place is
        // the window's CWindowFrame's care).
        if (width > 0 && height > 0)
            gtk_window_resize(GTK_WINDOW(widget), width, height);
        return;
    }
    window->Show(show);
}
