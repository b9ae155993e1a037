// Showing and hiding top-level windows.
#include "shell/window_visibility.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace {

struct SMappedAction
{
    wxTopLevelWindow* window;
    std::function<void()> action;
};

gboolean OnMapped(GtkWidget* widget, GdkEvent*, gpointer data)
{
    auto* pending = static_cast<SMappedAction*>(data);
    wxTopLevelWindow* window = pending->window;
    std::function<void()> action = std::move(pending->action);
    // Frees the record.
    g_signal_handlers_disconnect_by_data(widget, data);
    // After wx has handled what came with the mapping.
    window->CallAfter(std::move(action));
    return FALSE;
}

} // namespace

void CallWhenMapped(wxTopLevelWindow* window, std::function<void()> action)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (!widget || gtk_widget_get_mapped(widget)) {
        action();
        return;
    }
    g_signal_connect_data(widget, "map-event", G_CALLBACK(OnMapped), new SMappedAction { window, std::move(action) },
        [](gpointer data, GClosure*) { delete static_cast<SMappedAction*>(data); }, GConnectFlags(0));
}

void ShowTopLevelWindow(wxTopLevelWindow* window, bool show)
{
    if (!window)
        return;
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (show && window->IsShown() && widget && !gtk_widget_get_visible(widget)) {
        const wxRect rect = window->GetRect();
        // The size GTK is asked to give the window, a size set just before
        // included (wx's record of it is no guide while GTK lags behind).
        int width = 0;
        int height = 0;
        gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
        window->Hide();
        window->Show();
        // GTK places and sizes a window that it maps again by itself; wx
        // still holds the old rectangle and would not set it again.
        gtk_window_move(GTK_WINDOW(widget), rect.x, rect.y);
        if (width > 0 && height > 0)
            gtk_window_resize(GTK_WINDOW(widget), width, height);
        return;
    }
    window->Show(show);
}
