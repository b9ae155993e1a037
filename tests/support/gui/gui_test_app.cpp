// Runs every GUI test inside one wx application that is started without a
// main loop: windows are created and driven directly, events are pumped by
// the tests (event_loop.h). A wx assertion fails the running test instead
// of showing a dialog, and so does a critical message of GTK or GLib.
#include "controls/idle_events.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>
// Last: its macros (Bool, Status, None) would clash with the others.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Idle time as the program hands it out.
class CGuiTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        SendIdleEventsOnlyWhereAsked();
        return true;
    }
    bool ProcessIdle() override
    {
        const bool appMore = wxAppConsole::ProcessIdle();
        const bool windowsMore = SendIdleEventsToEachWindowOnce();
        return appMore || windowsMore;
    }
};

void FailTestOnAssert(
    const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

// A critical message is a broken precondition inside the toolkit (a control
// given less room than it needs, a call on a widget that is gone): it fails
// the running test and is written as usual.
GLogWriterOutput FailTestOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer)
{
    if (level & G_LOG_LEVEL_CRITICAL) {
        std::string domain;
        std::string message;
        for (gsize i = 0; i < count; ++i) {
            const auto* value = static_cast<const char*>(fields[i].value);
            const size_t length = fields[i].length < 0 ? std::strlen(value) : size_t(fields[i].length);
            if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
                domain.assign(value, length);
            else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
                message.assign(value, length);
        }
        if (CaptureRefusedByLayout(message))
            return G_LOG_WRITER_HANDLED;
        ADD_FAILURE() << domain << "-CRITICAL: " << message;
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

// The display every GUI test shares is a busy server while other test
// programs start beside this one: a connection it cannot take at once is
// tried again for a while before the toolkit is started on it. The
// connection is held until the toolkit has its own: an X server that loses
// its last client resets, and refuses the connections that arrive meanwhile.
struct SCloseDisplay
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHold = std::unique_ptr<Display, SCloseDisplay>;

DisplayHold WaitForDisplay()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr))
            return DisplayHold(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}

class CGuiTestEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // As the program does: window positions only hold under X11.
        setenv("GDK_BACKEND", "x11", 0);
        g_log_set_writer_func(FailTestOnCritical, nullptr, nullptr);
        // GLib reads the data home (the trash, the toolkit's recent files)
        // once per process, and the toolkit reads it as it starts: every
        // test of this process shares one in the scratch folder, never the
        // real user's.
        std::filesystem::create_directories(TESSELLON_TEST_SCRATCH_DIR);
        std::string home = std::string(TESSELLON_TEST_SCRATCH_DIR) + "/gui-data-home-XXXXXX";
        ASSERT_NE(mkdtemp(home.data()), nullptr);
        m_dataHome = home;
        m_env.Set("XDG_DATA_HOME", m_dataHome);
        // The tests give each case a data folder of its own; the windows'
        // bitmaps stay those the build copied into its data folder.
        m_env.Set("TESSELLON_BITMAP_DIR", TESSELLON_TEST_BITMAP_DIR);
        g_get_user_data_dir();
        const DisplayHold display = WaitForDisplay();
        ASSERT_TRUE(display) << "no X display answers at DISPLAY=" << (getenv("DISPLAY") ? getenv("DISPLAY") : "")
                                      << " (run under xvfb-run)";
        wxApp::SetInstance(new CGuiTestApp);
        static int argc = 1;
        static char name[] = "tessellon_gui_tests";
        static char* argv[] = { name, nullptr };
        // Whatever stops wx from starting is written out: with the
        // application object made, wx would keep it for a message box.
        // (wx deletes this target once it has started.)
        delete wxLog::SetActiveTarget(new wxLogStderr);
        ASSERT_TRUE(wxEntryStart(argc, argv))
            << "wx could not start: is there a display (run under xvfb-run)?";
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(FailTestOnAssert);
        wxInitAllImageHandlers();
        m_started = true;
    }

    void TearDown() override
    {
        if (m_started) {
            for (wxWindow* window : wxTopLevelWindows)
                window->Destroy();
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle(); // deletes the destroyed windows
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
        if (!m_dataHome.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_dataHome, error);
        }
    }

private:
    bool m_started = false;
    std::string m_dataHome;
    tessellon_test::CEnvironmentOverride m_env;
};

const testing::Environment* const g_guiEnvironment
    = testing::AddGlobalTestEnvironment(new CGuiTestEnvironment);

} // namespace
