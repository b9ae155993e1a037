/*
 * Bridges the GTK input context of an editor's window to the editor. Attaching subscribes two
 * signals that hand the composition text, or an empty string once it ends, to OnPreedit; detaching
 * drops both. Each entry point fetches the context anew and does nothing while it is null.
 */
#include "html_editor/html_editor_input_method.h"

#include "html_editor/html_editor.h"

#include <gtk/gtk.h>

namespace {

GtkIMContext* ContextOf(CHTMLEditor* editor)
{
    return static_cast<GtkIMContext*>(editor->InputContext());
}

void OnPreeditChanged(GtkIMContext* context, gpointer data)
{
    gchar* text = nullptr;
    gtk_im_context_get_preedit_string(context, &text, nullptr, nullptr);
    static_cast<CHTMLEditor*>(data)->OnPreedit(text ? text : "");
    // The caller owns the string it was given and must free it, after OnPreedit has used it.
    g_free(text);
}

void OnPreeditEnd(GtkIMContext*, gpointer data)
{
    static_cast<CHTMLEditor*>(data)->OnPreedit("");
}

} // namespace

bool AttachHtmlEditorInputMethod(CHTMLEditor* editor)
{
    GtkIMContext* context = ContextOf(editor);
    if (!context) {
        return false;
    }
    gtk_im_context_set_use_preedit(context, TRUE);
    g_signal_connect(context, "preedit-changed", G_CALLBACK(OnPreeditChanged), editor);
    g_signal_connect(context, "preedit-end", G_CALLBACK(OnPreeditEnd), editor);
    return true;
}

void DetachHtmlEditorInputMethod(CHTMLEditor* editor)
{
    if (GtkIMContext* context = ContextOf(editor)) {
        g_signal_handlers_disconnect_by_data(context, editor);
    }
}

void SetHtmlEditorInputCursor(CHTMLEditor* editor, int x, int y, int height)
{
    if (GtkIMContext* context = ContextOf(editor)) {
        GdkRectangle area { x, y, 2, height };
        gtk_im_context_set_cursor_location(context, &area);
    }
}
