// A top-level window's frame rectangle as the program keeps it.
#include "shell/window_frame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <utility>

namespace {

constexpr char kFrameExtents[] = "_NET_FRAME_EXTENTS";
constexpr char kRequestFrameExtents[] = "_NET_REQUEST_FRAME_EXTENTS";

} // namespace

CWindowFrame::CWindowFrame(wxTopLevelWindow* window)
    : m_window(window)
    , m_pWidget(static_cast<GtkWidget*>(window->GetHandle()))
    , m_topLeft(window->GetPosition())
{
    g_signal_connect(m_pWidget, "show", G_CALLBACK(OnShow), this);
    g_signal_connect(m_pWidget, "map-event", G_CALLBACK(OnMap), this);
    g_signal_connect(m_pWidget, "configure-event", G_CALLBACK(OnConfigure), this);
    // The window manager may tell the frame only after the window is on
    // the screen, with no configure event after it.
    gtk_widget_add_events(m_pWidget, GDK_PROPERTY_CHANGE_MASK);
    g_signal_connect(m_pWidget, "property-notify-event", G_CALLBACK(OnProperty), this);
    // Without a window manager that tells the frames it puts around windows
    // there is no frame.
    GdkScreen* screen = gtk_widget_get_screen(m_pWidget);
    if (!GDK_IS_X11_SCREEN(screen)
        || !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string(kFrameExtents))) {
        m_bBordersKnown = true;
        return;
    }
    // wx puts off the first showing of a window that exists only in GTK
    // until the window manager has told its frame, and meanwhile lays it
    // out at 2 x 1 pixels, too small for a scroll bar (a GTK critical
    // message): made on the X server now, it shows at once.
    if (!gtk_widget_get_realized(m_pWidget))
        gtk_widget_realize(m_pWidget);
    // The borders before the window shows, so that it shows at once at the
    // frame it is given, not first with the borders around it.
    RequestBorders();
}

void CWindowFrame::RequestBorders()
{
    GdkWindow* gdk = gtk_widget_get_window(m_pWidget);
    GdkScreen* screen = gtk_widget_get_screen(m_pWidget);
    if (!gdk || !GDK_IS_X11_WINDOW(gdk)
        || !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string(kRequestFrameExtents)))
        return;
    // The window manager leaves the resize handles off a window whose
    // smallest and largest sizes are one, and answers by what the window
    // tells when asked: GTK tells that only as it shows the window.
    if (!gtk_window_get_resizable(GTK_WINDOW(m_pWidget))) {
        GdkGeometry fixed {};
        gtk_window_get_size(GTK_WINDOW(m_pWidget), &fixed.min_width, &fixed.min_height);
        fixed.max_width = fixed.min_width;
        fixed.max_height = fixed.min_height;
        gdk_window_set_geometry_hints(gdk, &fixed, GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    }
    Display* display = GDK_WINDOW_XDISPLAY(gdk);
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = GDK_WINDOW_XID(gdk);
    request.xclient.message_type = XInternAtom(display, kRequestFrameExtents, False);
    request.xclient.format = 32;
    XSendEvent(
        display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    m_bBordersRequested = true;
}

CWindowFrame::~CWindowFrame()
{
    // A window that went first took its signal handlers along.
    if (m_window)
        g_signal_handlers_disconnect_by_data(m_pWidget, this);
}

bool CWindowFrame::IsOnScreen() const
{
    GdkWindow* gdk = m_window ? gtk_widget_get_window(m_pWidget) : nullptr;
    return gdk && gdk_window_is_viewable(gdk);
}

bool CWindowFrame::IsAtRest() const
{
    if (!IsOnScreen() || !m_bBordersKnown || m_borders.IsEmpty())
        return true;
    GdkWindow* gdk = gtk_widget_get_window(m_pWidget);
    if (!GDK_IS_X11_WINDOW(gdk))
        return true;
    // The frame is the window manager's window that holds ours, a child of
    // the root window; at rest it is our window with its borders around it.
    GdkDisplay* gdkDisplay = gtk_widget_get_display(m_pWidget);
    Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
    const Window window = GDK_WINDOW_XID(gdk);
    gdk_x11_display_error_trap_push(gdkDisplay);
    Window frame = window;
    bool found = false;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == 0) {
            found = true;
            break;
        }
        frame = parent;
    }
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned frameWidth = 0;
    unsigned frameHeight = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    found = found && frame != window
        && XGetGeometry(display, frame, &root, &x, &y, &frameWidth, &frameHeight, &border, &depth)
        && XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (!found)
        return true;
    return wxSize(int(frameWidth), int(frameHeight)) == wxSize(int(width), int(height)) + m_borders.Size();
}

wxSize CWindowFrame::ClientSize() const
{
    // What GTK holds or asks for, also while the window does not show.
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(m_pWidget), &width, &height);
    return wxSize(width, height);
}

wxPoint CWindowFrame::OriginOnScreen() const
{
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(m_pWidget), &x, &y);
    return wxPoint(x, y);
}

wxPoint CWindowFrame::TopLeftOnScreen() const
{
    return OriginOnScreen() - wxPoint(m_borders.left, m_borders.top);
}

void CWindowFrame::AskToMove(const wxPoint& topLeft)
{
    // The screen shows the move once the window manager has carried it out.
    if (IsOnScreen() && !m_bPlacePending)
        m_originBeforeMove = OriginOnScreen();
    gtk_window_move(GTK_WINDOW(m_pWidget), topLeft.x, topLeft.y);
}

wxRect CWindowFrame::GetRect() const
{
    const wxPoint topLeft
        = IsOnScreen() && m_bBordersKnown && !m_bPlacePending ? TopLeftOnScreen() : m_topLeft;
    if (m_pendingSize)
        return wxRect(topLeft, *m_pendingSize);
    return wxRect(topLeft, ClientSize() + m_borders.Size());
}

void CWindowFrame::SetRect(const wxRect& frame, bool sized)
{
    if (!m_window)
        return;
    if (sized)
        Resize(frame.GetSize() - m_borders.Size());
    if (!m_bBordersKnown) {
        m_pendingSize = frame.GetSize();
        m_bPendingSized = sized;
        m_sizeAskedUnframed = sized ? std::optional(ClientSize()) : std::nullopt;
    } else if (sized) {
        m_pendingSize.reset();
        m_sizeBeforeAnswer.reset();
    }
    Move(frame.GetTopLeft());
}

void CWindowFrame::Resize(const wxSize& client)
{
    const wxSize size(std::max(1, client.x), std::max(1, client.y));
    if (m_window)
        m_window->SetClientSize(size);
    // Straight to GTK too: wx works the size out with the frame it believes
    // in, which may be far off while a window shows again.
    gtk_window_resize(GTK_WINDOW(m_pWidget), size.x, size.y);
}

void CWindowFrame::Move(const wxPoint& topLeft)
{
    m_topLeft = topLeft;
    if (!m_window)
        return;
    // Straight to GTK first: wx passes a place on only when it differs from
    // the one it believes the window has.
    AskToMove(topLeft);
    m_window->Move(topLeft);
}

void CWindowFrame::MoveBy(const wxPoint& distance)
{
    Move(m_topLeft + distance);
}

void CWindowFrame::AssumeBorders(const SFrameBorders& borders)
{
    if (m_bBordersKnown || m_pendingSize)
        return;
    m_borders = borders;
}

void CWindowFrame::CallWhenBordersKnown(std::function<void()> action)
{
    if (m_bBordersKnown)
        action();
    else
        m_whenBordersKnown = std::move(action);
}

void CWindowFrame::ReadBorders()
{
    GdkWindow* gdk = gtk_widget_get_window(m_pWidget);
    if (!gdk || !GDK_IS_X11_WINDOW(gdk))
        return;
    GdkDisplay* gdkDisplay = gtk_widget_get_display(m_pWidget);
    Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(gdkDisplay);
    const int status = XGetWindowProperty(display, GDK_WINDOW_XID(gdk), XInternAtom(display, kFrameExtents, False),
        0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
        // Left, right, top, bottom. A window manager clears them when it
        // lets go of a hidden window: what it told before still holds.
        const auto* values = reinterpret_cast<const long*>(data);
        const SFrameBorders borders { int(values[0]), int(values[2]), int(values[1]), int(values[3]) };
        if (!borders.IsEmpty()) {
            m_borders = borders;
            m_bBordersKnown = true;
        }
    }
    if (data)
        XFree(data);
}

void CWindowFrame::SettlePendingSize()
{
    if (!m_pendingSize)
        return;
    if (m_sizeBeforeAnswer) {
        // The window manager gave the size asked for, or one of its own;
        // the size asked before the borders were known may come first.
        if (ClientSize() != *m_sizeBeforeAnswer && ClientSize() != m_sizeAskedUnframed) {
            m_sizeBeforeAnswer.reset();
            m_pendingSize.reset();
        }
        return;
    }
    if (m_bPendingSized) {
        const wxSize client = *m_pendingSize - m_borders.Size();
        const wxSize before = ClientSize();
        Resize(client);
        // GTK keeps a window to its smallest size without asking the
        // window manager, and asks nothing for the size the window has:
        // then there is no answer to wait for.
        wxSize asked = client;
        asked.IncTo(wxSize(1, 1));
        if (m_window)
            asked.IncTo(m_window->GetMinSize() - m_borders.Size());
        if (asked != before) {
            m_sizeBeforeAnswer = before;
            return;
        }
    }
    m_pendingSize.reset();
}

void CWindowFrame::FollowScreen()
{
    if (!IsOnScreen())
        return;
    // Nothing on the screen is taken before the frame around it is known.
    ReadBorders();
    if (!m_bBordersKnown)
        return;
    SettlePendingSize();
    if (m_whenBordersKnown && m_window)
        m_window->CallAfter(std::exchange(m_whenBordersKnown, nullptr));
    // Until the window shown again is on the screen, what is told is the
    // window manager's own place for it; then ours replaces it.
    if (m_bPlacePending) {
        if (!m_bMapSeen)
            return;
        m_bPlacePending = false;
        if (TopLeftOnScreen() != m_topLeft)
            AskToMove(m_topLeft);
        return;
    }
    // Moved by the user or the window manager; a maximised window keeps
    // the place it goes back to.
    if (gdk_window_get_state(gtk_widget_get_window(m_pWidget))
        & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN))
        return;
    if (m_originBeforeMove) {
        if (OriginOnScreen() == *m_originBeforeMove)
            return;
        m_originBeforeMove.reset();
    }
    const wxPoint onScreen = TopLeftOnScreen();
    if (onScreen == m_topLeft)
        return;
    m_topLeft = onScreen;
    if (m_onMoved)
        m_onMoved(onScreen);
}

void CWindowFrame::OnShow(GtkWidget*, CWindowFrame* self)
{
    // GTK forgets where a window was when it hides it, and the window
    // manager places a window shown again by its own rules.
    self->m_bPlacePending = true;
    self->m_bMapSeen = false;
    self->m_originBeforeMove.reset();
    gtk_window_move(GTK_WINDOW(self->m_pWidget), self->m_topLeft.x, self->m_topLeft.y);
}

int CWindowFrame::OnMap(GtkWidget*, void*, CWindowFrame* self)
{
    self->m_bMapSeen = true;
    self->FollowScreen();
    return FALSE;
}

int CWindowFrame::OnConfigure(GtkWidget*, void*, CWindowFrame* self)
{
    self->FollowScreen();
    return FALSE;
}

int CWindowFrame::OnProperty(GtkWidget*, void* event, CWindowFrame* self)
{
    if (static_cast<GdkEventProperty*>(event)->atom != gdk_atom_intern_static_string(kFrameExtents))
        return FALSE;
    if (self->IsOnScreen() || self->m_bBordersKnown) {
        self->FollowScreen();
        return FALSE;
    }
    // The window manager's answer for a window not shown yet: the frame
    // given meanwhile gets its client area now, so that the window shows
    // at that frame at once.
    self->ReadBorders();
    if (!self->m_bBordersKnown)
        return FALSE;
    self->SettlePendingSize();
    if (self->m_whenBordersKnown && self->m_window)
        self->m_window->CallAfter(std::exchange(self->m_whenBordersKnown, nullptr));
    return FALSE;
}
