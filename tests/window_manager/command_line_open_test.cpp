// The file named on the command line opens after what the window system
// sent before it: the window manager's pings are answered first, so that
// the windows' first drawing and the opening never make one stall.
#include "model/formats/project_file.h"
#include "model/project/project.h"
#include "tests/window_manager/window_manager_fixture.h"
// After the others: Xlib's macros (None, Bool) would clash with them.
#include "tests/support/gui/wm_ping.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace {

// A connection of its own that pings a window as the window manager does
// and reads, in the order the X server sent them, the answers and the
// changes of the window's title.
class CPingWatcher
{
public:
    explicit CPingWatcher(Window window)
        : m_pDisplay(XOpenDisplay(DisplayString(gdk_x11_get_default_xdisplay())), &XCloseDisplay)
        , m_window(window)
    {
        if (!m_pDisplay)
            return;
        m_ping.emplace(m_pDisplay.get());
        m_title = XInternAtom(m_pDisplay.get(), "_NET_WM_NAME", False);
        // The answers go to the root window; the title is the window's.
        XSelectInput(m_pDisplay.get(), DefaultRootWindow(m_pDisplay.get()), SubstructureNotifyMask);
        XSelectInput(m_pDisplay.get(), window, PropertyChangeMask);
        XSync(m_pDisplay.get(), False);
    }

    bool IsOpen() const { return m_pDisplay != nullptr; }

    // Sends the pings and waits until the X server has them queued for the
    // program.
    void Ping(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_ping->Send(m_window, ++m_nSent);
        }
        XSync(m_pDisplay.get(), False);
    }

    // What came so far: each ping answered, and each change of the title.
    void Read()
    {
        XSync(m_pDisplay.get(), False);
        while (XPending(m_pDisplay.get())) {
            XEvent event;
            XNextEvent(m_pDisplay.get(), &event);
            if (m_ping->Answer(event, m_window)) {
                ++m_nAnswered;
            } else if (event.type == PropertyNotify && event.xproperty.window == m_window
                && event.xproperty.atom == m_title && m_nAnsweredBeforeTitle < 0) {
                m_nAnsweredBeforeTitle = m_nAnswered;
            }
        }
    }

    int Answered() const { return m_nAnswered; }
    // The pings answered before the title first changed (-1: it did not).
    int AnsweredBeforeTitle() const { return m_nAnsweredBeforeTitle; }

private:
    std::unique_ptr<Display, int (*)(Display*)> m_pDisplay;
    Window m_window;
    std::optional<CWmPing> m_ping;
    Atom m_title = None;
    long m_nSent = 0;
    int m_nAnswered = 0;
    int m_nAnsweredBeforeTitle = -1;
};

class CommandLineOpenUnderWindowManager : public MainWindowUnderWindowManager
{
};

// The open timer fires with the window manager's pings still waiting for
// the program (as when the windows' first drawing kept the main loop busy):
// every ping is answered before the project opens, and the project still
// opens. The start-up sequence has just run; the main loop has not.
TEST_F(CommandLineOpenUnderWindowManager, PingsWaitingWhenTheOpenTimerFiresAreAnsweredBeforeTheProjectOpens)
{
    CProject project(CProject::WorkFolder::kNone);
    const std::string path = m_scratch.Path("Shop.kvp");
    ASSERT_TRUE(WriteProjectFile(project, path));
    m_pMain = new CDialogMain(Services(), "\"" + path + "\"");
    m_pMain->Show();
    auto* widget = static_cast<GtkWidget*>(m_pMain->GetHandle());
    gtk_widget_realize(widget);
    // What the program asked of the X server so far (the title set as the
    // window was made) is done before the watcher looks.
    XSync(gdk_x11_get_default_xdisplay(), False);
    ASSERT_EQ(m_pMain->GetProject().m_strName, "Untitled");

    CPingWatcher watcher(GDK_WINDOW_XID(gtk_widget_get_window(widget)));
    ASSERT_TRUE(watcher.IsOpen());
    constexpr int kPings = 5;
    watcher.Ping(kPings);
    // The timer's work, with the pings in the program's connection.
    m_pMain->OpenCommandLineFileWhenIdle();
    EXPECT_TRUE(RunEventLoopUntil([&] {
        watcher.Read();
        return m_pMain->GetProject().m_strName == "Shop" && watcher.Answered() == kPings
            && watcher.AnsweredBeforeTitle() >= 0;
    }));
    EXPECT_EQ(m_pMain->GetTitle(), "Tessellon - Shop");
    EXPECT_EQ(watcher.AnsweredBeforeTitle(), kPings);
}

} // namespace
