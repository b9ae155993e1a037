// Runs every GUI test inside one wx application that is started without a
// main loop: windows are created and driven directly, events are pumped by
// the tests (event_loop.h). A wx assertion fails the running test instead
// of showing a dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/toplevel.h>

#include <cstdlib>

namespace {

class CGuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailTestOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
    const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

class CGuiTestEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // As the program does: window positions only hold under X11.
        setenv("GDK_BACKEND", "x11", 0);
        wxApp::SetInstance(new CGuiTestApp);
        static int argc = 1;
        static char name[] = "tessellon_gui_tests";
        static char* argv[] = { name, nullptr };
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "wx could not start: is there a display (run under xvfb-run)?";
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(FailTestOnAssert);
        wxInitAllImageHandlers();
        m_started = true;
    }

    void TearDown() override
    {
        if (!m_started)
            return;
        for (wxWindow* window : wxTopLevelWindows)
            window->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle(); // deletes the destroyed windows
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    bool m_started = false;
};

const testing::Environment* const g_guiEnvironment = testing::AddGlobalTestEnvironment(new CGuiTestEnvironment);

} // namespace
