// Showing and hiding top-level windows.
#include "shell/window_visibility.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <memory>

namespace {

bool IsFramedOnScreen(wxTopLevelWindow* window)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    return widget && gtk_widget_get_mapped(widget) && window->GetSize() != window->GetClientSize();
}

} // namespace

void CallWhenFramed(wxTopLevelWindow* window, std::function<void()> action)
{
    if (IsFramedOnScreen(window)) {
        action();
        return;
    }
    // The window manager's answer comes as a size or a place.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    auto check = [window, pending](wxEvent& event) {
        event.Skip();
        if (*pending && IsFramedOnScreen(window)) {
            // After wx has finished with what it is telling.
            window->CallAfter(std::move(*pending));
            *pending = nullptr;
        }
    };
    window->Bind(wxEVT_SIZE, check);
    window->Bind(wxEVT_MOVE, check);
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
