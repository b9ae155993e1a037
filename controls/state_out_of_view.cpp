#include "controls/state_out_of_view.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

// The style class of a control whose state changed out of view; the rule
// below, above the theme's, takes its transitions away, also from the parts
// inside it (an entry's text, a button's label, a check box's mark).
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

// The control's widget and the widgets inside it (a combo's button).
void ForEachPart(GtkWidget* widget, void (*action)(GtkWidget* part, GtkWidget* control), GtkWidget* control)
{
    action(widget, control);
    if (GTK_IS_CONTAINER(widget)) {
        struct CVisit
        {
            void (*m_action)(GtkWidget*, GtkWidget*);
            GtkWidget* m_control;
        } visit { action, control };
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                const auto* visit = static_cast<CVisit*>(data);
                ForEachPart(child, visit->m_action, visit->m_control);
            },
            &visit);
    }
}

void OnPartStateChanged(GtkWidget* part, GtkStateFlags, gpointer control);

void ListenToPart(GtkWidget* part, GtkWidget* control)
{
    g_signal_connect(part, "state-flags-changed", G_CALLBACK(&OnPartStateChanged), control);
}

void StopListeningToPart(GtkWidget* part, GtkWidget* control)
{
    g_signal_handlers_disconnect_by_func(part, reinterpret_cast<gpointer>(&OnPartStateChanged), control);
}

// The class stays until the control's state (or a part's: hovered,
// pressed, enabled, checked) changes in view. Its going restyles the
// control, and the theme's pictures (a disabled button's background, a
// check box's mark) never compare equal to themselves: a restyle with the
// theme's transitions plays them through again although nothing changed.
// Going as a state changes in view, the class is gone before the control
// is styled for the change, and the change shows as the theme plays it.
void OnPartStateChanged(GtkWidget*, GtkStateFlags, gpointer data)
{
    auto* control = static_cast<GtkWidget*>(data);
    if (!gtk_widget_is_drawable(control)) {
        return;
    }
    ForEachPart(control, &StopListeningToPart, control);
    gtk_style_context_remove_class(gtk_widget_get_style_context(control), kAtOnce);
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
    ForEachPart(widget, &ListenToPart, widget);
}
