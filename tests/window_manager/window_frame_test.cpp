// A window's frame as the program keeps it while the window manager is slow
// to answer: the tests hold the window manager still by grabbing the X
// server (just after the window was framed and asked for the size that fits
// its borders, or just after the program moved it), as a busy desktop may
// hold it.
#include "shell/window_frame.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

std::string FrameText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x"
        + std::to_string(rect.height);
}

class WindowFrameUnderWindowManager : public MainWindowUnderWindowManager
{
};

// Grabs the server once the frame knows its borders, in the same event
// that told them: before GTK sends the window manager the size asked for.
struct SHoldWindowManager
{
    CWindowFrame* frame = nullptr;
    bool held = false;
    bool released = false;

    static int OnEvent(GtkWidget*, GdkEvent*, SHoldWindowManager* self)
    {
        if (!self->held && !self->released && !self->frame->GetBorders().IsEmpty()) {
            Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
            XGrabServer(display);
            XSync(display, False);
            self->held = true;
        }
        return FALSE;
    }

    void Release()
    {
        if (!held)
            return;
        Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
        XUngrabServer(display);
        XSync(display, False);
        held = false;
        released = true;
    }
};

TEST_F(WindowFrameUnderWindowManager, AFrameGivenBeforeItsBordersKeepsItsSizeUntilTheWindowManagerAnswers)
{
    auto* window = new wxFrame(nullptr, wxID_ANY, "Framed");
    CWindowFrame frame(window);
    const wxRect given(200, 150, 520, 380);
    frame.SetRect(given);
    SHoldWindowManager hold { &frame };
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    for (const char* signal : { "map-event", "property-notify-event", "configure-event" })
        g_signal_connect(widget, signal, G_CALLBACK(SHoldWindowManager::OnEvent), &hold);
    window->Show();
    const bool held = RunEventLoopUntil([&] { return hold.held; });
    FlushEvents();
    const wxRect whileHeld = frame.GetRect();
    const wxRect onScreenWhileHeld = FrameOnScreen(window);
    hold.Release();
    ASSERT_TRUE(held) << "the window manager told no borders";
    // The screen still shows the client area at the whole frame's size...
    EXPECT_NE(FrameText(onScreenWhileHeld), FrameText(given));
    // ...and the frame is the one given, not that client area framed.
    EXPECT_EQ(FrameText(whileHeld), FrameText(given));

    Settle();
    EXPECT_EQ(FrameText(FrameOnScreen(window)), FrameText(given));
    EXPECT_EQ(FrameText(frame.GetRect()), FrameText(given));
    SaveScreenScreenshot("window_frame_answered");
    g_signal_handlers_disconnect_by_data(widget, &hold);
    window->Destroy();
}

// Counts the configure events the window took.
int OnConfigureSeen(GtkWidget*, GdkEvent*, int* seen)
{
    ++*seen;
    return FALSE;
}

// The window manager carries out a move the program asked for a while
// later. A configure event that comes before then (here one the window
// manager would send, while it is held still) finds the window where it
// was: no move of the user's, to be told to those who follow the window
// (the main window drags its tool windows along).
TEST_F(WindowFrameUnderWindowManager, AReadingOfTheOldPlaceBeforeTheWindowManagerMovesTheWindowIsNoMove)
{
    auto* window = new wxFrame(nullptr, wxID_ANY, "Moved");
    CWindowFrame frame(window);
    const wxRect first(200, 150, 400, 300);
    frame.SetRect(first);
    window->Show();
    Settle();
    ASSERT_EQ(FrameText(FrameOnScreen(window)), FrameText(first));
    std::vector<wxPoint> told;
    frame.SetMovedHandler([&](const wxPoint& topLeft) { told.push_back(topLeft); });
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    int configures = 0;
    g_signal_connect(widget, "configure-event", G_CALLBACK(OnConfigureSeen), &configures);

    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XGrabServer(display);
    const wxPoint asked(420, 260);
    frame.Move(asked);
    FlushEvents();
    GdkWindow* gdk = gtk_widget_get_window(widget);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    XEvent event {};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = GDK_WINDOW_XID(gdk);
    event.xconfigure.window = GDK_WINDOW_XID(gdk);
    event.xconfigure.x = x;
    event.xconfigure.y = y;
    event.xconfigure.width = gdk_window_get_width(gdk);
    event.xconfigure.height = gdk_window_get_height(gdk);
    XSendEvent(display, GDK_WINDOW_XID(gdk), False, StructureNotifyMask, &event);
    XSync(display, False);
    const bool seen = RunEventLoopUntil([&] { return configures > 0; });
    const wxRect onScreenWhileHeld = FrameOnScreen(window);
    XUngrabServer(display);
    XSync(display, False);
    ASSERT_TRUE(seen) << "the configure event never came";
    EXPECT_EQ(onScreenWhileHeld.GetTopLeft(), first.GetTopLeft()) << "the window manager moved the window at once";

    Settle();
    EXPECT_EQ(FrameOnScreen(window).GetTopLeft(), asked);
    EXPECT_EQ(frame.GetRect().GetTopLeft(), asked);
    EXPECT_TRUE(told.empty()) << "told of a move to " << told.front().x << "," << told.front().y;
    SaveScreenScreenshot("window_frame_moved");
    g_signal_handlers_disconnect_by_data(widget, &configures);
    window->Destroy();
}

} // namespace
