// The update check's windows against a loopback server: the "Check Now..."
// dialog shows each outcome, stays responsive while the server stalls and
// stops its worker when closed; the main window's start-up check asks only
// when due and resets the past days only after reading a line.
#include "controls/list_controls.h"
#include "controls/xp_group_box.h"
#include "model/files/version_text.h"
#include "model/options/global_option.h"
#include "shell/update_check/dialog_check_updates.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/loopback_http_server.h"

#include <wx/timer.h>

namespace {

using namespace tessellon_test;
using namespace std::chrono_literals;

// Waits until the window has painted itself once, so that its picture
// shows what it shows on screen.
void WaitUntilPainted(wxWindow* window)
{
    // The flag is shared, not a plain local, because the handler stays bound after this function
    // returns; a later paint would otherwise write through a dangling reference.
    auto painted = std::make_shared<bool>(false);
    window->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        // Skipping hands the event on to the window's own paint handling. Without it this handler,
        // bound last and so called first, would swallow the event.
        event.Skip();
    });
    // Asks for a fresh paint, so that the wait also ends for a window that was painted before the
    // handler was bound.
    window->Refresh();
    RunEventLoopUntil([painted] { return *painted; }, std::chrono::seconds(5));
}

class CCheckDialogTest : public testing::Test
{
protected:
    CCheckDialogTest()
    {
        m_services.strServerBase = m_server.BaseUrl();
        m_services.pPrompter = &m_prompter;
        m_services.fnOpenUrl = [this](const std::string& url) {
            m_opened.push_back(url);
            return true;
        };
        m_services.pPastDays = &m_pastDays;
        // Longer than the 10 seconds the tests wait for an outcome and far longer than the 3
        // seconds allowed for closing, so a quick close over a stalled server cannot be this limit
        // running out.
        m_services.limits.totalTimeout = 20s;
    }

    CDialogCheckUpdates* Open()
    {
        m_pDialog = new CDialogCheckUpdates(nullptr, m_services);
        m_pDialog->Show();
        return m_pDialog;
    }

    // Destroy defers the deletion of a top-level window, so the events are flushed here, while the
    // server, the prompter and the counter that the dialog points to still exist.
    ~CCheckDialogTest() override
    {
        if (m_pDialog)
            m_pDialog->Destroy();
        FlushEvents();
    }

    CLoopbackHttpServer m_server;
    CScriptedPrompter m_prompter;
    CUpdateCheckServices m_services;
    // Starts at 9 so that a reset to 0 can be told from a value left alone. It is atomic, so a
    // change made on one thread can be read on another without a data race.
    std::atomic<int32_t> m_pastDays = 9;
    std::vector<std::string> m_opened;
    CDialogCheckUpdates* m_pDialog = nullptr;
};

TEST_F(CCheckDialogTest, NewVersionOffersTheDownloadPage)
{
    // The reply ends in a carriage return and a line feed; the texts expected below hold the bare
    // 99.99, so the line break must be gone before the version is shown.
    m_server.Serve(kManualVersionPath, CLoopbackReply::Ok("99.99\r\n"));
    m_prompter.Push(PromptAnswer::Yes);
    CDialogCheckUpdates* dialog = Open();
    // The event loop has not run since Open, so the dialog must still be in its starting state,
    // with OK disabled.
    EXPECT_FALSE(dialog->IsOkEnabled());
    EXPECT_EQ(dialog->GetMessageText(), "Checking updates.");
    // An assertion that ends the test, since nothing below has meaning until the check is over.
    ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsChecking(); }, 10s));
    EXPECT_TRUE(dialog->IsOkEnabled());
    EXPECT_EQ(dialog->GetProgress(), 100);
    EXPECT_EQ(dialog->GetStatusText(), "Check Complete.");
    EXPECT_EQ(dialog->GetMessageText(),
        "New version detected.\nCurrent Version -> " + GetProgramVersionText() + "\nNew Version -> 99.99");
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "A new version(99.99) of Tessellon is available, open the download site?");
    EXPECT_EQ(m_opened, std::vector<std::string> { m_server.BaseUrl() + "/download/index.html" });
    EXPECT_EQ(m_pastDays, 0);
    WaitUntilPainted(dialog);
    SaveWindowScreenshot(dialog, "update_check_new_version");
}

TEST_F(CCheckDialogTest, SameVersionSaysSo)
{
    // The reply has no line break at all. It still counts as a line read, which the past days
    // going to 0 confirms.
    m_server.Serve(kManualVersionPath, CLoopbackReply::Ok(GetProgramVersionText()));
    CDialogCheckUpdates* dialog = Open();
    ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsChecking(); }, 10s));
    EXPECT_TRUE(dialog->GetMessageText().StartsWith("No new Tessellon are available."));
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(m_pastDays, 0);

    // The step shows black on white in the coloured edit, and one group
    // frame lies around the message, the bar and the step.
    auto* status = dynamic_cast<CEditColor*>(dialog->FindWindow(kIdUpdateStatus));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetForegroundColour(), *wxBLACK);
    EXPECT_EQ(status->GetBackgroundColour(), *wxWHITE);
    CXPGroupBox* frame = nullptr;
    // The frame is found by its type among the dialog's direct children; if several matched, the
    // last would be used.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* box = dynamic_cast<CXPGroupBox*>(child))
            frame = box;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetClientBackColor(), 0xFFFFFFu);
    // GetRect is relative to a window's parent, so the rectangles compare directly for siblings of
    // the frame. The casts give the braced list a single element type, which the loop needs to
    // deduce it.
    for (int id : { int(kIdUpdateMessage), int(kIdUpdateProgress), int(kIdUpdateStatus) })
        EXPECT_TRUE(frame->GetRect().Contains(dialog->FindWindow(id)->GetRect())) << id;
}

TEST_F(CCheckDialogTest, NotFoundIsAConnectionErrorAndKeepsThePastDays)
{
    // The body holds a version that would count as new, so the test fails if the body is used
    // without regard to the status 404.
    m_server.Serve(kManualVersionPath, CLoopbackReply::Status(404, "99.99"));
    CDialogCheckUpdates* dialog = Open();
    ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsChecking(); }, 10s));
    EXPECT_EQ(dialog->GetStatusText(), "Error found.");
    EXPECT_TRUE(dialog->GetMessageText().StartsWith("Error on connecting Brambleco server for updates."));
    EXPECT_TRUE(dialog->IsOkEnabled());
    EXPECT_EQ(m_pastDays, 9);
    WaitUntilPainted(dialog);
    SaveWindowScreenshot(dialog, "update_check_error");
}

TEST_F(CCheckDialogTest, StalledServerLeavesTheWindowResponsiveAndCloseStopsTheWorker)
{
    m_server.Serve(kManualVersionPath, CLoopbackReply::Silent());
    CDialogCheckUpdates* dialog = Open();
    // The window's own loop goes on while the worker waits.
    int ticks = 0;
    // Without an owner the timer sends its events to itself, so the handler is bound on the timer.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(10);
    // Twenty ticks of 10 ms take at least about 200 ms. They arrive through the event loop, so a
    // check that blocked the window's thread would let none through.
    EXPECT_TRUE(RunEventLoopUntil([&] { return ticks >= 20; }, 10s));
    timer.Stop();
    EXPECT_TRUE(dialog->IsChecking());
    EXPECT_FALSE(dialog->IsOkEnabled());
    // Makes sure the request has reached the stalled server, so that Close interrupts a real wait
    // and not one that has yet to begin.
    ASSERT_TRUE(m_server.WaitForStalls(1));

    const auto started = std::chrono::steady_clock::now();
    dialog->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_FALSE(dialog->IsShown());
    // Delivers whatever was still queued at the close; none of it may ask a question or reset the
    // days.
    FlushEvents();
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(m_pastDays, 9);
}

// The main window's start-up check, over the settings store's server.
class CStartUpCheckTest : public CShellTest
{
protected:
    // Fills the settings before the window is built, as the check belongs to its start. The last
    // day is set to today, so that no day is added to pastDays: in NotDueMakesNoRequest 3 is still
    // 3 afterwards.
    CDialogMain* OpenWithServer(int32_t pastDays, int32_t interval)
    {
        m_settings.m_values[kUpdateServerSetting] = m_server.BaseUrl();
        m_settings.m_values["Use Auto Updates Check"] = "1";
        m_settings.m_values["Auto Updates Check Day Interval"] = std::to_string(interval);
        m_settings.m_values["Auto Updates Check Past Days"] = std::to_string(pastDays);
        m_settings.m_values["Auto Updates Check Last Day"] = std::to_string(GetLocalDayOfMonth());
        CMainWindowServices services;
        services.pSettings = &m_settings;
        services.pPrompter = &m_prompter;
        services.pToolWindows = &m_factory;
        services.pStartUpProgress = &m_progress;
        services.fnOpenUrl = [this](const std::string& url) {
            m_opened.push_back(url);
            return true;
        };
        m_pMain = new CDialogMain(services, "");
        m_pMain->Show();
        FlushEvents();
        return m_pMain;
    }

    CLoopbackHttpServer m_server;
    std::vector<std::string> m_opened;
};

TEST_F(CStartUpCheckTest, MissedDayStillChecksAndAsksToUpdate)
{
    m_server.Serve(kStartUpVersionPath, CLoopbackReply::Ok("99.99\n"));
    m_prompter.Push(PromptAnswer::Yes);
    // Nine days past with an interval of seven: the check is due from the interval on, not just on
    // the exact day.
    CDialogMain* main = OpenWithServer(9, 7);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !main->IsUpdateCheckPending(); }, 10s));
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/version.txt" });
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "A new version(99.99) of Tessellon is available, Update?");
    EXPECT_EQ(m_opened, std::vector<std::string> { m_server.BaseUrl() + "/download/index.html" });
    EXPECT_EQ(main->GetOptions().m_nUpdateCheckPastDays, 0);
}

TEST_F(CStartUpCheckTest, SameVersionIsSilent)
{
    m_server.Serve(kStartUpVersionPath, CLoopbackReply::Ok(GetProgramVersionText()));
    CDialogMain* main = OpenWithServer(7, 7);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !main->IsUpdateCheckPending(); }, 10s));
    // One request proves that the silence comes from equal versions and not from a check that was
    // never made. Seven days of seven is the first due value.
    EXPECT_EQ(m_server.RequestedTargets().size(), 1u);
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(main->GetOptions().m_nUpdateCheckPastDays, 0);
}

TEST_F(CStartUpCheckTest, NotDueMakesNoRequest)
{
    // Three days of seven is not due. No reply is set up, as no request may arrive.
    CDialogMain* main = OpenWithServer(3, 7);
    EXPECT_FALSE(main->IsUpdateCheckPending());
    FlushEvents();
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(main->GetOptions().m_nUpdateCheckPastDays, 3);
}

TEST_F(CStartUpCheckTest, ClosingWhileTheServerStallsStopsTheCheck)
{
    m_server.Serve(kStartUpVersionPath, CLoopbackReply::Silent());
    CDialogMain* main = OpenWithServer(7, 7);
    // Waits for the stall first, so that the pending state and the time to close are measured
    // while the request hangs.
    ASSERT_TRUE(m_server.WaitForStalls(1));
    EXPECT_TRUE(main->IsUpdateCheckPending());
    const auto started = std::chrono::steady_clock::now();
    CloseMainWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(m_prompter.Asked().empty());
}

} // namespace
