// The Page View's browser.
#include "shell/page_view/html_web_view.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/filename.h>
#include <wx/webview.h>

namespace {

// WebKit draws the page into the window through OpenGL, and the toolkit
// gets a drawing of only a part of the view wrong: drawing the place a
// window over the view uncovered (a dialog closed, a button's tip went)
// left a strip of it blank, as high as the view lies below its window's
// top, until the next load. A drawing of the whole view comes out right, so
// whenever X reports a part of the view's window uncovered, the whole view
// is drawn again from the picture WebKit holds (the page is not loaded
// again). Every window that closes or moves over the view passes here,
// under a window manager or not.
GdkFilterReturn DrawViewWhole(GdkXEvent* xevent, GdkEvent*, gpointer view)
{
    const auto* event = static_cast<const XEvent*>(xevent);
    // The last rectangle of those one change uncovered.
    if (event->type == Expose && event->xexpose.count == 0)
        gtk_widget_queue_draw(static_cast<GtkWidget*>(view));
    return GDK_FILTER_CONTINUE;
}

// The X window that holds the view: its top-level window's.
GdkWindow* HoldingWindow(GtkWidget* view)
{
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(view));
    return window && GDK_IS_X11_WINDOW(window) ? window : nullptr;
}

void WatchUncoveredPlaces(GtkWidget* view, gpointer)
{
    if (GdkWindow* window = HoldingWindow(view))
        gdk_window_add_filter(window, DrawViewWhole, view);
}

void StopWatchingUncoveredPlaces(GtkWidget* view, gpointer)
{
    if (GdkWindow* window = HoldingWindow(view))
        gdk_window_remove_filter(window, DrawViewWhole, view);
}

} // namespace

std::unique_ptr<CHTMLWebView> CHTMLWebView::Create(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition,
        wxDefaultSize, wxWebViewBackendDefault, wxBORDER_NONE);
    if (!view)
        return nullptr;
    auto* widget = static_cast<GtkWidget*>(view->GetHandle());
    g_signal_connect(widget, "realize", G_CALLBACK(WatchUncoveredPlaces), nullptr);
    g_signal_connect(widget, "unrealize", G_CALLBACK(StopWatchingUncoveredPlaces), nullptr);
    if (gtk_widget_get_realized(widget))
        WatchUncoveredPlaces(widget, nullptr);
    return std::unique_ptr<CHTMLWebView>(new CHTMLWebView(view));
}

void CHTMLWebView::NavigateToFile(const std::string& path)
{
    m_pWebView->LoadURL(wxFileName::FileNameToURL(wxFileName(wxString::FromUTF8(path))));
}

void CHTMLWebView::Reload()
{
    m_pWebView->Reload(wxWEBVIEW_RELOAD_NO_CACHE);
}

std::string CHTMLWebView::GetLocationUrl() const
{
    return m_pWebView->GetCurrentURL().utf8_string();
}
