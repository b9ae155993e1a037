#include "controls/state_out_of_view.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

// The style class of a control whose state changed out of view; the rule
// below, above the theme's, takes its transitions away, also from the parts
// inside it (an entry's text, a button's label).
constexpr const char* kAtOnce = "tessellon-state-at-once";

void InstallRuleOnce()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
        ".tessellon-state-at-once, .tessellon-state-at-once * { transition-duration: 0s; transition-delay: 0s; }", -1,
        nullptr);
    gtk_style_context_add_provider_for_screen(
        gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

// Once the frame that drew the control in view is painted, its style was
// worked out without transitions; the class goes, and with it nothing else
// changes (the same colours), so no transition starts then either.
void DropClassAfterPaint(GdkFrameClock* clock, gpointer data)
{
    auto* widget = static_cast<GtkWidget*>(data);
    g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(&DropClassAfterPaint), data);
    gtk_style_context_remove_class(gtk_widget_get_style_context(widget), kAtOnce);
}

gboolean OnDrawnInView(GtkWidget* widget, cairo_t*, gpointer)
{
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(&OnDrawnInView), nullptr);
    if (GdkFrameClock* clock = gtk_widget_get_frame_clock(widget)) {
        g_signal_connect_object(clock, "after-paint", G_CALLBACK(&DropClassAfterPaint), widget, GConnectFlags(0));
    } else {
        gtk_style_context_remove_class(gtk_widget_get_style_context(widget), kAtOnce);
    }
    return FALSE;
}

} // namespace

void PrepareStateChangeOutOfView(wxWindow& control)
{
    auto* widget = static_cast<GtkWidget*>(control.GetHandle());
    if (!widget || control.IsShownOnScreen()) {
        return;
    }
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    if (gtk_style_context_has_class(context, kAtOnce)) {
        return;
    }
    InstallRuleOnce();
    gtk_style_context_add_class(context, kAtOnce);
    g_signal_connect(widget, "draw", G_CALLBACK(&OnDrawnInView), nullptr);
}
