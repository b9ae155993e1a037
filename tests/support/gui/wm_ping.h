// The window manager's question whether a program still answers
// (_NET_WM_PING), asked of the program's window from an X connection of
// one's own, and its answer known among that connection's events: for the
// tests and benchmarks that watch the program from outside. The answers
// come to the root window (SubstructureNotifyMask on it).
#pragma once

#include <X11/Xlib.h>

#include <optional>

class CWmPing
{
public:
    explicit CWmPing(Display* display)
        : m_pDisplay(display)
        , m_protocols(XInternAtom(display, "WM_PROTOCOLS", False))
        , m_ping(XInternAtom(display, "_NET_WM_PING", False))
    {
    }

    // Asks the window; its answer carries the serial back. Not flushed.
    void Send(Window window, long serial) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = m_protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(m_ping);
        event.xclient.data.l[1] = serial;
        event.xclient.data.l[2] = long(window);
        XSendEvent(m_pDisplay, window, False, NoEventMask, &event);
    }

    // The serial of the ping the event answers, if it is an answer (from
    // the given window, or any).
    std::optional<long> Answer(const XEvent& event, Window from = None) const
    {
        if (event.type != ClientMessage || event.xclient.message_type != m_protocols
            || Atom(event.xclient.data.l[0]) != m_ping) {
            return std::nullopt;
        }
        if (from != None && event.xclient.data.l[2] != long(from)) {
            return std::nullopt;
        }
        return event.xclient.data.l[1];
    }

private:
    Display* m_pDisplay;
    Atom m_protocols;
    Atom m_ping;
};
