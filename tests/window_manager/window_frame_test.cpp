// A window's frame as the program keeps it while the window manager is slow
// to answer: the test holds the window manager still by grabbing the X
// server, just after the window was framed and asked for the size that fits
// its borders, as a busy desktop may hold it.
#include "shell/window_frame.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/frame.h>

#include <string>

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

} // namespace
