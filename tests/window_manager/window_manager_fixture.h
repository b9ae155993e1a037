// The main window on a desktop with a window manager: started as the
// program starts it, with what the X server and the window manager say
// about where the windows are (not what wx believes), a close request as the
// title bar's close box sends it, and clicks of the real pointer.
#pragma once

#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>

inline const char* const kPlacementNames[] = { "Main", "Page View", "Theme", "Color", "Layout Tool", "Element Tool" };

class MainWindowUnderWindowManager : public CShellTest
{
public:
    // Opens the main window as the program does (no position of its own)
    // and lets the window manager map and place it and its tool windows.
    CDialogMain* Start()
    {
        m_pMain = new CDialogMain(Services(), "");
        m_pMain->Show();
        Settle();
        return m_pMain;
    }

    // Lets the window manager answer what was asked of it: runs the loop
    // until no window has moved or changed size for a while (counted in
    // time as well as in looks), and until a question put to the window
    // manager after that finds nothing changed: a busy machine may starve
    // the manager for longer than any quiet time.
    static void Settle()
    {
        std::vector<wxRect> before = WaitUntilQuiet();
        for (int round = 0; round < 10; ++round) {
            // Twice: once for what the program asked, once for what the
            // answers made the toolkit ask.
            bool same = true;
            for (int question = 0; question < 2 && same; ++question) {
                if (!WindowManagerRoundTrip())
                    return;
                FlushEvents();
                same = Frames() == before;
            }
            if (same)
                return;
            before = WaitUntilQuiet();
        }
    }

    // Every top-level window's frame on the screen.
    static std::vector<wxRect> Frames()
    {
        std::vector<wxRect> frames;
        for (wxWindow* window : wxTopLevelWindows)
            frames.push_back(FrameOnScreen(dynamic_cast<wxTopLevelWindow*>(window)));
        return frames;
    }

    // The frames once none has moved or changed size for a while.
    static std::vector<wxRect> WaitUntilQuiet()
    {
        std::vector<wxRect> last;
        int quiet = 0;
        auto since = std::chrono::steady_clock::now();
        RunEventLoopUntil(
            [&] {
                std::vector<wxRect> now = Frames();
                if (now != last) {
                    quiet = 0;
                    since = std::chrono::steady_clock::now();
                } else {
                    ++quiet;
                }
                last = std::move(now);
                return quiet >= 20 && std::chrono::steady_clock::now() - since >= std::chrono::milliseconds(300);
            },
            std::chrono::milliseconds(8000));
        return last;
    }

    // Asks the window manager for the frame a window of our own would get,
    // and waits for the answer: the manager handles what it is sent in
    // order, so by then it has handled every request the program made
    // before. False when no answer comes.
    static bool WindowManagerRoundTrip()
    {
        // A connection of its own, so that the toolkit never sees the answer.
        static Display* display = XOpenDisplay(DisplayString(gdk_x11_get_default_xdisplay()));
        if (!display)
            return false;
        const Window root = DefaultRootWindow(display);
        static const Window probe = XCreateWindow(
            display, root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, 0, nullptr);
        const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        XDeleteProperty(display, probe, extents);
        XEvent request {};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe;
        request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        request.xclient.format = 32;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XFlush(display);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display, probe, extents, 0, 4, False, AnyPropertyType, &type, &format, &count,
                &after, &data);
            if (data)
                XFree(data);
            if (type != None)
                return true;
            FlushEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The window's frame on the screen as the X server has it; empty while
    // the window does not show.
    static wxRect FrameOnScreen(wxTopLevelWindow* window)
    {
        GdkWindow* gdk = window ? gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())) : nullptr;
        if (!gdk || !gdk_window_is_viewable(gdk) || !GDK_IS_X11_WINDOW(gdk))
            return wxRect();
        // GDK counts a window as viewable once the program asks to map it;
        // the X server shows it only once the window manager has framed,
        // placed and mapped it. Until then its frame is the bare window
        // where it was made, which no one sees.
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(GDK_WINDOW_XDISPLAY(gdk), GDK_WINDOW_XID(gdk), &attributes)
            || attributes.map_state != IsViewable)
            return wxRect();
        GdkRectangle frame;
        gdk_window_get_frame_extents(gdk, &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }
    static wxRect FrameOnScreen(IToolWindow* tool) { return FrameOnScreen(tool->GetWindow()); }

    // The window's frame once it is the one expected, or after half a
    // minute the frame it has then: the window manager may animate a
    // window there (a minimised one restored), the more slowly the busier
    // the machine, and a quiet time tells nothing of that.
    static wxRect FrameOnceItIs(wxTopLevelWindow* window, const wxRect& expected)
    {
        RunEventLoopUntil([&] { return FrameOnScreen(window) == expected; }, std::chrono::seconds(30));
        return FrameOnScreen(window);
    }


    // Asks the window manager to close the window, as its close box, Alt+F4
    // and the window menu do.
    static void CloseThroughWindowManager(wxTopLevelWindow* window)
    {
        Display* display = gdk_x11_get_default_xdisplay();
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window
            = GDK_WINDOW_XID(gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())));
        event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // as a pager or a task bar asks
        XSendEvent(
            display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
    }

protected:
    std::map<std::string, std::string> StoredPlacements()
    {
        std::map<std::string, std::string> stored;
        for (const char* name : kPlacementNames) {
            std::string text;
            m_settings.ReadString("WindowStates", name, text);
            stored[name] = text;
        }
        return stored;
    }

    // Clicks the middle of the control with the system's pointer.
    void Click(wxWindow* control)
    {
        const wxRect rect = ControlOnScreen(control);
        m_input.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        FlushEvents();
        m_input.MouseClick();
        Settle();
    }

    wxUIActionSimulator m_input;
};
