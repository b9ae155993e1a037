/*
 * Builds the window of a running theme download and keeps it in step with the job. The constructor
 * lays out the controls, binds the handlers and starts the job and then the timer, whose ticks
 * land in PollJob. Each update flows from there into the gauges and edits, and a request to read
 * the theme list again is held in m_bRefreshPending until RefreshThemeList may run. FinishAndClose
 * is the common exit of all buttons, and its m_bFinished flag keeps later or interrupted polls
 * away from the controls.
 */
#include "themes/theme_download_dialog.h"

#include "controls/dialog_buttons.h"
#include "themes/core/theme_download_job.h"
#include "themes/core/theme_log_feed.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

// The job's texts break lines with "\r\n"; the edits show "\n".
wxString Shown(const std::string& text)
{
    wxString shown = wxString::FromUTF8(text);
    shown.Replace("\r\n", "\n");
    return shown;
}

// Shows the job's log in the edit again, changing only what changed.
void ShowLog(wxTextCtrl* edit, CThemeLogFeed& feed, const CThemeDownloadUpdate& update)
{
    // The feed compares the job's log with what this edit already holds, so each edit needs its
    // own feed. The answer is either a full replacement or a piece to cut at the top and a piece
    // to add at the end.
    const CThemeLogFeed::CChange change = feed.Take(update.strLog, update.nLogEnd);
    if (change.bReplace) {
        edit->ChangeValue(Shown(change.text));
        return;
    }
    // The log drops whole lines, so no line end is cut in two.
    if (!change.dropped.empty()) {
        edit->Remove(0, long(Shown(change.dropped).length()));
    }
    if (!change.appended.empty()) {
        edit->AppendText(Shown(change.appended));
    }
}

} // namespace

CDialogThemeDownload::CDialogThemeDownload(
    wxWindow* parent, std::unique_ptr<CThemeDownloadJob> job, std::function<void()> onThemeInstalled)
    : wxDialog(parent, wxID_ANY, "Themes on Internet")
    , m_pJob(std::move(job))
    , m_fnThemeInstalled(std::move(onThemeInstalled))
    , m_timer(this)
{
    SetBackgroundColour(*wxWHITE);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* check = new wxStaticBoxSizer(wxVERTICAL, this, "Check");
    wxWindow* checkBox = check->GetStaticBox();
    m_pCheckBar = new wxGauge(checkBox, kIdCheckProgress, 100);
    check->Add(m_pCheckBar, 0, wxEXPAND | wxALL, 6);
    m_pCheckLog = new wxTextCtrl(checkBox, kIdCheckLog, wxString(), wxDefaultPosition, wxSize(420, 90),
        wxTE_MULTILINE | wxTE_READONLY);
    check->Add(m_pCheckLog, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    top->Add(check, 0, wxEXPAND | wxALL, 8);

    auto* download = new wxStaticBoxSizer(wxVERTICAL, this, "Download");
    wxWindow* downloadBox = download->GetStaticBox();
    m_pCounter = new wxTextCtrl(downloadBox, kIdCounter, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    download->Add(m_pCounter, 0, wxEXPAND | wxALL, 6);
    m_pTotalBar = new wxGauge(downloadBox, kIdTotalProgress, 100);
    download->Add(m_pTotalBar, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_pCurrentTheme
        = new wxTextCtrl(downloadBox, kIdCurrentTheme, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    download->Add(m_pCurrentTheme, 0, wxEXPAND | wxALL, 6);
    m_pCurrentBar = new wxGauge(downloadBox, kIdCurrentProgress, 100);
    download->Add(m_pCurrentBar, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_pDownloadLog = new wxTextCtrl(downloadBox, kIdDownloadLog, wxString(), wxDefaultPosition, wxSize(420, 120),
        wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    download->Add(m_pDownloadLog, 1, wxEXPAND | wxALL, 6);
    top->Add(download, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(CreateOkCancelButtons(this, [this] { FinishAndClose(wxID_OK); }), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishAndClose(wxID_CANCEL); }, wxID_CANCEL);
    // The event is not skipped, so FinishAndClose alone decides what closing does.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { FinishAndClose(wxID_CANCEL); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PollJob(); });
    // The job starts last, when the controls and handlers that its updates need are in place.
    m_pJob->Start();
    m_timer.Start(100);
}

CDialogThemeDownload::~CDialogThemeDownload()
{
    m_timer.Stop();
}

// Leaves m_pJob null. PollJob checks for that, but Job() and a first FinishAndClose use the
// pointer, so take the job after the window has finished.
std::unique_ptr<CThemeDownloadJob> CDialogThemeDownload::ReleaseJob()
{
    return std::move(m_pJob);
}

wxTextCtrl* CDialogThemeDownload::Text(int id) const
{
    return dynamic_cast<wxTextCtrl*>(FindWindow(id));
}

wxGauge* CDialogThemeDownload::Bar(int id) const
{
    return dynamic_cast<wxGauge*>(FindWindow(id));
}

void CDialogThemeDownload::PollJob()
{
    // The download question runs its own message loop: a tick inside it
    // waits, so an older update never covers a newer one.
    if (m_bPolling || m_bFinished || !m_pJob) {
        return;
    }
    m_bPolling = true;
    const CThemeDownloadUpdate update = m_pJob->Poll();
    m_bPolling = false;
    // The user may have closed the window from within Poll's message loop; the update is then
    // dropped.
    if (m_bFinished) {
        return;
    }
    if (update.bCheckChanged) {
        ShowLog(m_pCheckLog, m_checkLogFeed, update);
        m_pCheckBar->SetValue(update.nCheckProgress);
    }
    if (update.bDownloadChanged) {
        m_pCounter->ChangeValue(Shown(update.strCounter));
        m_pTotalBar->SetValue(update.nTotalProgress);
        m_pCurrentTheme->ChangeValue(Shown(update.strCurrentTheme));
        m_pCurrentBar->SetValue(update.nCurrentProgress);
        ShowLog(m_pDownloadLog, m_downloadLogFeed, update);
        m_pDownloadLog->SetInsertionPointEnd();
        m_pDownloadLog->ShowPosition(m_pDownloadLog->GetLastPosition());
    }
    // The request stays set until it is served. After a refresh at 0 ms, installs seen at 100 and
    // 300 ms share one refresh at the first tick from 400 ms on, or sooner if the job stops being
    // busy.
    m_bRefreshPending = m_bRefreshPending || update.bRefreshThemeList;
    if (m_bRefreshPending
        && (std::chrono::steady_clock::now() - m_lastRefresh >= kRefreshInterval || !m_pJob->IsBusy())) {
        RefreshThemeList();
    }
}

void CDialogThemeDownload::RefreshThemeList()
{
    // Flag and time are set before the callback, so the interval runs from the start of the
    // reading.
    m_bRefreshPending = false;
    m_lastRefresh = std::chrono::steady_clock::now();
    if (m_fnThemeInstalled) {
        m_fnThemeInstalled();
    }
}

void CDialogThemeDownload::FinishAndClose(int id)
{
    // A second call skips the cancelling but still closes the window.
    if (!m_bFinished) {
        m_bFinished = true;
        m_timer.Stop();
        m_pJob->Cancel();
    }
    if (IsModal()) {
        EndModal(id);
    } else {
        Hide();
    }
    // The window goes first: the list takes a moment to read.
    if (m_bRefreshPending) {
        // The timer has stopped, so a waiting refresh would otherwise never be served; the
        // interval is ignored here.
        RefreshThemeList();
    }
}
