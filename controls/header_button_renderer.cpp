#include "controls/header_button_renderer.h"

#include <gtk/gtk.h>
#include <wx/dc.h>
#include <wx/graphics.h>

namespace {

// One node of a style path, its context a child of parent (whose reference
// it takes over).
GtkStyleContext* AddNode(GtkWidgetPath* path, GtkStyleContext* parent, int scale, bool scaled = true)
{
    GtkStyleContext* context = gtk_style_context_new();
    if (scaled) {
        gtk_style_context_set_scale(context, scale);
    }
    gtk_style_context_set_path(context, path);
    if (parent) {
        gtk_style_context_set_parent(context, parent);
        g_object_unref(parent);
    }
    return context;
}

GtkStyleContext* AppendNode(GtkWidgetPath* path, GtkStyleContext* parent, int scale, GType type, const char* name,
    const char* styleClass)
{
    gtk_widget_path_append_type(path, type);
    gtk_widget_path_iter_set_object_name(path, -1, name);
    if (styleClass) {
        gtk_widget_path_iter_add_class(path, -1, styleClass);
    }
    return AddNode(path, parent, scale);
}

} // namespace

CKeptStyleHeaderRenderer::CKeptStyleHeaderRenderer()
    : wxDelegateRendererNative(wxRendererNative::GetDefault())
{
}

// A kept context follows the theme by itself: the toolkit works its style
// out anew when the theme or its settings change.
CKeptStyleHeaderRenderer::~CKeptStyleHeaderRenderer()
{
    for (auto& [key, context] : m_styles) {
        g_object_unref(context);
    }
}

// The path the toolkit's renderer describes a header button by: a button
// of three in a tree view's header, in a window.
GtkStyleContext* CKeptStyleHeaderRenderer::StyleFor(const Key& key)
{
    if (auto found = m_styles.find(key); found != m_styles.end()) {
        return found->second;
    }
    const auto [position, state, scale] = key;
    GtkWidgetPath* path = gtk_widget_path_new();
    GtkStyleContext* context = AppendNode(path, nullptr, scale, GTK_TYPE_WINDOW, "window", "background");
    context = AppendNode(path, context, scale, GTK_TYPE_TREE_VIEW, "treeview", "view");
    context = AppendNode(path, context, scale, G_TYPE_NONE, "header", nullptr);
    GtkWidgetPath* siblings = gtk_widget_path_new();
    for (int i = 0; i < 3; ++i) {
        gtk_widget_path_append_type(siblings, GTK_TYPE_BUTTON);
        gtk_widget_path_iter_set_object_name(siblings, -1, "button");
    }
    gtk_widget_path_append_with_siblings(path, siblings, guint(position));
    gtk_widget_path_free(siblings);
    // The button's own node takes no scale of its own, as the toolkit's
    // renderer makes it.
    context = AddNode(path, context, scale, false);
    gtk_widget_path_free(path);
    gtk_style_context_set_state(context, GtkStateFlags(state));
    m_styles.emplace(key, context);
    return context;
}

int CKeptStyleHeaderRenderer::DrawHeaderButton(
    wxWindow* win, wxDC& dc, const wxRect& rect, int flags, wxHeaderSortIconType sortArrow, wxHeaderButtonParams* params)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    if (params || !graphics || gtk_check_version(3, 20, 0) != nullptr) {
        return wxDelegateRendererNative::DrawHeaderButton(win, dc, rect, flags, sortArrow, params);
    }
    auto* cr = static_cast<cairo_t*>(graphics->GetNativeContext());
    int position = 1;
    if (flags & wxCONTROL_SPECIAL) {
        position = 0;
    }
    if (flags & wxCONTROL_DIRTY) {
        position = 2;
    }
    GtkStateFlags state = GTK_STATE_FLAG_NORMAL;
    if (flags & wxCONTROL_DISABLED) {
        state = GTK_STATE_FLAG_INSENSITIVE;
    } else if (flags & wxCONTROL_CURRENT) {
        state = GTK_STATE_FLAG_PRELIGHT;
    }
    GtkStyleContext* context = StyleFor({ position, int(state), int(dc.GetContentScaleFactor()) });
    gtk_render_background(context, cr, rect.x, rect.y, rect.width, rect.height);
    gtk_render_frame(context, cr, rect.x, rect.y, rect.width, rect.height);
    return DrawHeaderButtonContents(win, dc, rect, flags, sortArrow, params);
}

void DrawHeaderButtonsWithKeptStyles()
{
    // wx takes the renderer its application traits make at the first use,
    // dropping one set before: so it is used once first.
    wxRendererNative::Get();
    delete wxRendererNative::Set(new CKeptStyleHeaderRenderer);
}
