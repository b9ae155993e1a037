// "Themes on Internet" (314): the theme download job's window. A 100 ms
// timer polls the job and shows its texts and bars; the job asks its
// questions (over this window) and shows the installation toast in passing
// from that poll, on the main thread. The logs get only what changed
// (CThemeLogFeed), and the theme list is read again at most every
// kRefreshInterval while themes are installed and once more when the job or
// the window ends, so that the window's thread stays free for the user.
// OK, Cancel and closing cancel the job and close the window at once: the
// workers end at their next checkpoint in the background, and whoever takes
// the job from the window (ReleaseJob) waits for them later.
#pragma once

#include "themes/core/theme_log_feed.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <memory>

class CThemeDownloadJob;
class wxGauge;
class wxTextCtrl;

class CDialogThemeDownload : public wxDialog
{
public:
    enum EId : int
    {
        kIdCheckProgress = 1420,
        kIdCheckLog = 1094,
        kIdCounter = 1423,
        kIdTotalProgress = 1421,
        kIdCurrentTheme = 1424,
        kIdCurrentProgress = 1422,
        kIdDownloadLog = 1095,
    };

    // job: not started yet; it starts with the window. onThemeInstalled:
    // the theme list to read again after each installed theme.
    CDialogThemeDownload(
        wxWindow* parent, std::unique_ptr<CThemeDownloadJob> job, std::function<void()> onThemeInstalled);
    ~CDialogThemeDownload() override;

    // The timer's tick: shows what the job changed.
    void PollJob();
    // OK and Cancel: cancel the job, then end the window with the id.
    void FinishAndClose(int id);

    CThemeDownloadJob& Job() { return *m_pJob; }
    // The job, which may still be ending; a job left with the window is
    // waited for when the window goes.
    std::unique_ptr<CThemeDownloadJob> ReleaseJob();
    wxTextCtrl* Text(int id) const;
    wxGauge* Bar(int id) const;

private:
    // Reading every theme file's header again after each of thousands of
    // installs would keep the window's thread from the user's clicks.
    static constexpr std::chrono::milliseconds kRefreshInterval { 400 };

    void RefreshThemeList();

    std::unique_ptr<CThemeDownloadJob> m_pJob;
    std::function<void()> m_fnThemeInstalled;
    wxTimer m_timer;
    bool m_bPolling = false;
    bool m_bFinished = false;
    // Installed themes not yet in the theme list, and when it was last read.
    bool m_bRefreshPending = false;
    std::chrono::steady_clock::time_point m_lastRefresh;
    wxGauge* m_pCheckBar = nullptr;
    wxTextCtrl* m_pCheckLog = nullptr;
    wxTextCtrl* m_pCounter = nullptr;
    wxGauge* m_pTotalBar = nullptr;
    wxTextCtrl* m_pCurrentTheme = nullptr;
    wxGauge* m_pCurrentBar = nullptr;
    wxTextCtrl* m_pDownloadLog = nullptr;
    CThemeLogFeed m_checkLogFeed;
    CThemeLogFeed m_downloadLogFeed;
};
