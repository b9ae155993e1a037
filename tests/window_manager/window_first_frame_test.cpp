// Windows as the window manager first shows them: the Element Tool at its
// stored rectangle from its first frame on, and at a first start no window
// that moves or changes size once it shows. The frames are read from the
// window manager's own windows on a connection of the test's own, which
// sees every frame the manager maps and every move it makes, however
// short.
#include "element_tool/element_tool_window.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every frame the window manager puts around a window of the program: where
// it is each time it maps it, and where it moves it while it shows.
class CFrameRecorder
{
public:
    // One time a frame showed: its rectangle when mapped, and each other
    // one it took while it showed.
    struct SShowing
    {
        wxRect first;
        std::vector<wxRect> later;
    };

    CFrameRecorder()
        : m_display(XOpenDisplay(DisplayString(gdk_x11_get_default_xdisplay())))
    {
        if (!m_display)
            return;
        // Heard from now on, not from the first reading.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~CFrameRecorder()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    CFrameRecorder(const CFrameRecorder&) = delete;
    CFrameRecorder& operator=(const CFrameRecorder&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // Takes in what the X server told so far.
    void Read()
    {
        if (!m_display)
            return;
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            Take(event);
        }
    }

    // The showings of the frame around the window, first to last.
    const std::vector<SShowing>& ShowingsOf(wxTopLevelWindow* window)
    {
        Read();
        static const std::vector<SShowing> none;
        const auto client = m_frameOf.find(XidOf(window));
        if (client == m_frameOf.end())
            return none;
        return m_frames[client->second].showings;
    }

    // Each frame that moved or changed size while it showed, as text.
    std::string Moves(wxTopLevelWindow* window)
    {
        std::ostringstream text;
        for (const SShowing& showing : ShowingsOf(window))
            for (const wxRect& later : showing.later)
                text << window->GetTitle() << " shown at " << Text(showing.first) << " then at " << Text(later)
                     << "\n";
        return text.str();
    }

    static std::string Text(const wxRect& rect)
    {
        return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x"
            + std::to_string(rect.height);
    }

private:
    struct SFrame
    {
        wxRect rect;
        bool mapped = false;
        std::vector<SShowing> showings;
    };

    static unsigned long XidOf(wxTopLevelWindow* window)
    {
        GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
        return gdk && GDK_IS_X11_WINDOW(gdk) ? GDK_WINDOW_XID(gdk) : 0;
    }

    void Take(const XEvent& event)
    {
        switch (event.type) {
        case CreateNotify:
            // Every window of the root: the frames among them show once
            // they hold a window of the program.
            m_frames[event.xcreatewindow.window].rect = wxRect(
                event.xcreatewindow.x, event.xcreatewindow.y, event.xcreatewindow.width, event.xcreatewindow.height);
            break;
        case ReparentNotify:
            // The window manager takes a window of the program into a frame
            // of its own, a child of the root window.
            if (m_frames.count(event.xreparent.parent))
                m_frameOf[event.xreparent.window] = event.xreparent.parent;
            break;
        case ConfigureNotify: {
            const auto found = m_frames.find(event.xconfigure.window);
            if (found == m_frames.end())
                break;
            SFrame& frame = found->second;
            frame.rect = wxRect(event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                event.xconfigure.height);
            if (frame.mapped) {
                SShowing& showing = frame.showings.back();
                if (frame.rect != (showing.later.empty() ? showing.first : showing.later.back()))
                    showing.later.push_back(frame.rect);
            }
            break;
        }
        case MapNotify: {
            const auto found = m_frames.find(event.xmap.window);
            if (found == m_frames.end())
                break;
            found->second.mapped = true;
            found->second.showings.push_back({ found->second.rect, {} });
            break;
        }
        case UnmapNotify:
            if (const auto found = m_frames.find(event.xunmap.window); found != m_frames.end())
                found->second.mapped = false;
            break;
        default:
            break;
        }
    }

    Display* m_display = nullptr;
    std::map<unsigned long, SFrame> m_frames;
    // The frame that holds each window of the program.
    std::map<unsigned long, unsigned long> m_frameOf;
};

class WindowsFirstShownUnderWindowManager : public MainWindowUnderWindowManager
{
protected:
    WindowsFirstShownUnderWindowManager() { m_pToolWindows = &m_programWindows; }

    CDialogElementTool* ElementTool() const
    {
        return dynamic_cast<CDialogElementTool*>(m_pMain->GetElementTool()->GetWindow());
    }

    // Runs the program until the Element Tool has made all its pages (the
    // last work it does once it is up) and the window manager has answered.
    void WaitUntilTheElementToolIsComplete()
    {
        CDialogElementTool* tool = ElementTool();
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(RunEventLoopUntil([&] { return tool->IsPageAreaFitted(); }, std::chrono::seconds(120)));
        Settle();
    }

    std::vector<wxTopLevelWindow*> Windows() const
    {
        std::vector<wxTopLevelWindow*> windows { m_pMain };
        for (IToolWindow* tool : { static_cast<IToolWindow*>(m_pMain->GetPageView()),
                 static_cast<IToolWindow*>(m_pMain->GetThemeWindow()),
                 static_cast<IToolWindow*>(m_pMain->GetColorWindow()),
                 static_cast<IToolWindow*>(m_pMain->GetLayoutTool()),
                 static_cast<IToolWindow*>(m_pMain->GetElementTool()) })
            windows.push_back(tool->GetWindow());
        return windows;
    }

    CProgramToolWindowFactory m_programWindows;
    CFrameRecorder m_recorder;
};

// The Element Tool shows at the rectangle it was left at from its first
// frame on: it neither grows while it makes its pages nor moves.
TEST_F(WindowsFirstShownUnderWindowManager, TheElementToolShowsAtItsStoredRectangle)
{
    ASSERT_TRUE(m_recorder.IsOpen());
    const wxRect stored(320, 180, 1120, 820);
    m_settings.WriteString("WindowStates", "Element Tool",
        "0,1,-1,-1,-1,-1," + std::to_string(stored.GetLeft()) + "," + std::to_string(stored.GetTop()) + ","
            + std::to_string(stored.GetRight() + 1) + "," + std::to_string(stored.GetBottom() + 1) + ",0");
    CDialogMain* main = Start();
    main->ShowPanel(EPanel::Element);
    WaitUntilTheElementToolIsComplete();
    CDialogElementTool* tool = ElementTool();
    SaveScreenScreenshot("element_tool_at_its_stored_rectangle");
    const std::vector<CFrameRecorder::SShowing>& showings = m_recorder.ShowingsOf(tool);
    ASSERT_FALSE(showings.empty()) << "the Element Tool never showed";
    for (const CFrameRecorder::SShowing& showing : showings)
        EXPECT_EQ(CFrameRecorder::Text(showing.first), CFrameRecorder::Text(stored)) << "first frame";
    EXPECT_EQ(m_recorder.Moves(tool), "");
    EXPECT_EQ(FrameOnScreen(static_cast<wxTopLevelWindow*>(tool)), stored);
}

// At a first start the Element Tool, asked for as soon as the main window
// shows and while it still has pages to make, shows at the size it keeps:
// its frame neither grows nor moves while the pages come.
TEST_F(WindowsFirstShownUnderWindowManager, AtAFirstStartTheElementToolKeepsItsFirstFrame)
{
    ASSERT_TRUE(m_recorder.IsOpen());
    m_pMain = new CDialogMain(Services(), "");
    CDialogMain* main = m_pMain;
    main->Show();
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_recorder.ShowingsOf(main).empty(); }, std::chrono::seconds(30)));
    main->ShowPanel(EPanel::Element);
    CDialogElementTool* tool = ElementTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->IsPageAreaFitted()) << "every page was made before the tool was asked for";
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_recorder.ShowingsOf(tool).empty(); }, std::chrono::seconds(30)));
    SaveScreenScreenshot("first_start_element_tool_at_once");
    WaitUntilTheElementToolIsComplete();
    SaveScreenScreenshot("first_start_element_tool_complete");
    const std::vector<CFrameRecorder::SShowing>& showings = m_recorder.ShowingsOf(tool);
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(m_recorder.Moves(tool), "");
    EXPECT_EQ(CFrameRecorder::Text(FrameOnScreen(static_cast<wxTopLevelWindow*>(tool))),
        CFrameRecorder::Text(showings.front().first));
}

// At a first start no window moves or changes size once it shows, neither
// while the program starts nor when a panel shows its window for the
// first time, before or after the Element Tool has made its pages.
TEST_F(WindowsFirstShownUnderWindowManager, AtAFirstStartNoWindowMovesOnceItShows)
{
    ASSERT_TRUE(m_recorder.IsOpen());
    // The Element Tool at once, before the window manager has answered
    // anything, and while it makes its pages.
    m_pMain = new CDialogMain(Services(), "");
    CDialogMain* main = m_pMain;
    main->Show();
    main->ShowPanel(EPanel::Element);
    Settle();
    SaveScreenScreenshot("first_start_as_shown");
    WaitUntilTheElementToolIsComplete();
    SaveScreenScreenshot("first_start_element_tool");
    for (EPanel panel : { EPanel::Theme, EPanel::Color, EPanel::Layout, EPanel::Element }) {
        main->ShowPanel(panel);
        Settle();
    }
    for (wxTopLevelWindow* window : Windows()) {
        EXPECT_FALSE(m_recorder.ShowingsOf(window).empty()) << window->GetTitle() << " never showed";
        EXPECT_EQ(m_recorder.Moves(window), "");
    }
}

} // namespace
