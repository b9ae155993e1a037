// The "Check Now..." dialog: reads the update server's version line in a
// worker thread and shows the steps and the outcome. The worker reports
// through CallAfter, can be cancelled, and is joined before the dialog
// goes; closing the dialog while it runs cancels it.
#pragma once

#include "shell/update_check/update_check.h"

#include <wx/dialog.h>

#include <atomic>
#include <functional>
#include <string>

class CEditColor;
class CHoverButton;
class IQuestionPrompter;
class wxGauge;
class wxTextCtrl;

// What the update checks need from the program.
struct CUpdateCheckServices
{
    // "http[s]://host[:port]" of the update server.
    std::string strServerBase = kDefaultUpdateServer;
    IQuestionPrompter* pPrompter = nullptr;
    // Opens the download page in the desktop's browser.
    std::function<bool(const std::string& url)> fnOpenUrl;
    CHttpLimits limits = DefaultUpdateCheckLimits();
    // Set back to 0 once a check has read a version line.
    std::atomic<int32_t>* pPastDays = nullptr;
};

// Opens the URL with the desktop's default browser.
bool OpenUrlInDesktopBrowser(const std::string& url);

// Does what the start-up check's outcome asks, on the main thread: starts
// the past days again after a line was read, and asks whether to update
// when the server has another version.
void HandleStartUpUpdateOutcome(const CUpdateCheckOutcome& outcome, const CUpdateCheckServices& services);

enum ECheckUpdatesId : int
{
    kIdUpdateMessage = 1310,
    kIdUpdateProgress = 1309,
    kIdUpdateStatus = 1094,
};

class CDialogCheckUpdates : public wxDialog
{
public:
    // Starts the check at once.
    CDialogCheckUpdates(wxWindow* parent, CUpdateCheckServices services);
    ~CDialogCheckUpdates() override;

    bool IsChecking() const { return m_worker.IsRunning() || !m_bOutcomeShown; }
    wxString GetMessageText() const;
    wxString GetStatusText() const;
    int GetProgress() const;
    bool IsOkEnabled() const;

private:
    void ShowDisplay();
    void OnStep(const CUpdateCheckStep& step);
    void OnOutcome(const CUpdateCheckOutcome& outcome);
    void OnClose(wxCloseEvent& event);
    void OnCancel(wxCommandEvent& event);

    CUpdateCheckServices m_services;
    std::string m_strVersion;
    CUpdateCheckDisplay m_display;
    bool m_bOutcomeShown = false;
    wxTextCtrl* m_editMessage = nullptr;
    wxGauge* m_progress = nullptr;
    CEditColor* m_editStatus = nullptr;
    CHoverButton* m_btnOK = nullptr;
    // Last, so that it stops before the rest goes.
    CUpdateCheckWorker m_worker;
};
