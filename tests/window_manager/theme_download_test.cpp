// "Themes on Internet" in the running program, against the loopback server:
// the question is a real message box over the window that asks, and while
// thousands of downloaded themes install, one click of the system's pointer
// on Cancel ends the job.
#include "controls/status_toast.h"
#include "model/files/message_display.h"
#include "model/files/program_folders.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/loopback_http_server.h"
#include "tests/themes/theme_server_fixture.h"
#include "themes/core/theme_download_job.h"
#include "themes/core/theme_server_settings.h"
#include "themes/dialog_theme.h"
#include "themes/theme_download_dialog.h"
#include "themes/theme_view.h"
// Last: X11's headers define macros (Status, None) that the names above use.
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/timer.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using tessellon_test::CLoopbackHttpServer;

// The message box GTK shows for a question, while one shows.
GtkWindow* ShownMessageBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* found = nullptr;
    for (GList* it = windows; it && !found; it = it->next) {
        if (GTK_IS_MESSAGE_DIALOG(it->data) && gtk_widget_get_visible(GTK_WIDGET(it->data))) {
            found = GTK_WINDOW(it->data);
        }
    }
    g_list_free(windows);
    return found;
}

// A status toast showing, the kind aside.
CDialogMsg* ShownToast()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* toast = dynamic_cast<CDialogMsg*>(window); toast && toast->IsShown()) {
            return toast;
        }
    }
    return nullptr;
}

int InstalledMarkers()
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(GetUserThemeFolder(), error)) {
        count += entry.path().extension() == ".t2i" ? 1 : 0;
    }
    return count;
}

// The program on its own display: its test runs beside the main window's.
class ThemeDownloadUnderWindowManager : public MainWindowUnderWindowManager
{
};

// The faults: each poll that saw a theme installed showed "A theme
// successfully installed." as a modal toast, which disabled the window, so a
// click on Cancel was lost and the install ran on to its end; and the
// question opened over the main window, away from the window that asked.
TEST_F(ThemeDownloadUnderWindowManager, Regression_OneClickOnCancelEndsTheInstallsAndTheQuestionAsksOverItsWindow)
{
    constexpr int kThemes = 2000;
    theme_server_fixture::UseNoProxy(m_scratch.Env());
    CLoopbackHttpServer server;
    m_settings.WriteString("", kThemeServerSetting, server.BaseUrl());
    // Every theme lies complete in the Download folder: after the question
    // the job goes straight to installing.
    theme_server_fixture::ServeCompleteDownloads(
        server, kThemes, theme_server_fixture::HundredBoxThemeBytes(m_scratch.Path("source.t3")));

    // The program's own message boxes and toasts, over its shipped data
    // folder, so that it starts without a message.
    m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CMainWindowServices services = Services();
    services.pPrompter = nullptr;
    m_pMain = new CDialogMain(services, "");
    m_pMain->Show();
    CToastMessageDisplay toasts(m_pMain);
    SetMessageDisplay(&toasts);
    const std::unique_ptr<CToastMessageDisplay, void (*)(CToastMessageDisplay*)> uninstall(
        &toasts, [](CToastMessageDisplay*) { SetMessageDisplay(nullptr); });
    m_pMain->ShowThemePanel();
    Settle();
    auto* themeWindow = dynamic_cast<CDialogTheme*>(m_pMain->GetThemeWindow()->GetWindow());
    ASSERT_NE(themeWindow, nullptr);
    CViewTheme& view = themeWindow->View();
    const auto press = [&](int x, int y) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(&view);
        view.ProcessWindowEvent(event);
    };
    const int width = view.GetClientSize().GetWidth();
    press(width - 10, 30); // the Internet tab
    FlushEvents();

    // What happens while the window runs, seen from a timer that ticks in
    // every loop, the message box's and a modal toast's included.
    bool askedOverTheWindow = false;
    bool asked = false;
    bool clicked = false;
    bool missed = false;
    // The themes installed when the window handled the click; none yet.
    int installedAtCancel = -1;
    std::chrono::steady_clock::time_point clickedAt;
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CDialogThemeDownload* dialog = themeWindow->GetDownloadDialog();
        if (!dialog) {
            return;
        }
        if (!asked) {
            if (GtkWindow* box = ShownMessageBox()) {
                asked = true;
                askedOverTheWindow = gtk_window_get_transient_for(box) == GTK_WINDOW(dialog->GetHandle());
                SaveScreenScreenshot("theme_download_question");
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_YES);
            }
            return;
        }
        if (!clicked) {
            // Cancel, once, while the toast for an installed theme shows.
            if (CDialogMsg* toast = ShownToast()) {
                clicked = true;
                SaveScreenScreenshot("theme_download_installing");
                SaveWindowScreenshot(toast, "status_toast_in_passing");
                wxWindow* cancelButton = dialog->FindWindow(wxID_CANCEL);
                cancelButton->Bind(wxEVT_BUTTON, [&, dialog](wxCommandEvent& event) {
                    // The window takes the click first, and the installs are
                    // counted once it has told the job to stop: on a starved
                    // machine the job may install many while the click waits
                    // between the count and the window.
                    dialog->GetEventHandler()->ProcessEvent(event);
                    installedAtCancel = InstalledMarkers();
                });
                const wxRect cancel = ControlOnScreen(cancelButton);
                m_input.MouseMove(cancel.GetLeft() + cancel.GetWidth() / 2, cancel.GetTop() + cancel.GetHeight() / 2);
                m_input.MouseClick();
                clickedAt = std::chrono::steady_clock::now();
            }
            return;
        }
        // A click the window did not take: the job is stopped by hand, and
        // the window closed once no toast's loop runs inside its own.
        if (std::chrono::steady_clock::now() - clickedAt > std::chrono::seconds(20)) {
            missed = true;
            dialog->Job().Cancel();
            CDialogMsg* toast = ShownToast();
            if (!toast || !toast->IsModal()) {
                dialog->FinishAndClose(wxID_CANCEL);
            }
        }
    });
    watcher.Start(20);
    press(width - 50, 50); // Refresh: runs the window until it closes
    watcher.Stop();

    EXPECT_TRUE(asked);
    EXPECT_TRUE(askedOverTheWindow) << "the question was not put over \"Themes on Internet\"";
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(missed) << "Cancel did not take the click";
    // The job ends in the background, between two installs.
    CThemeDownloadJob* job = themeWindow->GetEndingDownload();
    ASSERT_NE(job, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (job->IsBusy() && std::chrono::steady_clock::now() < deadline) {
        job->WaitForChange(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(job->IsBusy());
    // Nothing but the install under way when the window took the click
    // follows it.
    ASSERT_GE(installedAtCancel, 0) << "the click never reached Cancel";
    EXPECT_LE(InstalledMarkers(), installedAtCancel + 5);
}

} // namespace
