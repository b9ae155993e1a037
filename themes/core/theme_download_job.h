// The theme download job behind the "Themes on Internet" window: a list
// worker reads the server's theme list and asks each new theme's size; the
// window's 100 ms timer polls the job, which copies the changed texts out
// and, once the list is done, asks whether to download; a download worker
// then fetches the new themes into the Download folder and installs them
// as downloaded user themes. Both workers share one state under one mutex
// and stop at fixed points once the job is finished.
#pragma once

#include "platform/http_client.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class IQuestionPrompter;

inline constexpr uint64_t kMaxThemeListBytes = 1024 * 1024;
inline constexpr uint64_t kMaxThemeDownloadBytes = 64 * 1024 * 1024;
// The shared log keeps at most its last this many bytes, from a line start.
inline constexpr size_t kThemeLogBytes = 102400;

// Appends the text to the log; a log grown past kThemeLogBytes loses its
// oldest lines, so that what stays starts with a whole line.
void AppendThemeLog(std::string& log, std::string_view text);

// Installs downloaded theme exchange files, in order, as downloaded user
// themes, asking stop before each one. The User Theme folder is listed
// once for all of them, and what they write reaches the disk with one sync
// at the end, so the time per theme does not grow with the folder. done
// follows each file: installed or not, and the reason of a failed write
// (empty when there is none to tell; a file that is no theme is not
// reported). The count installed, and the system's reason when the final
// sync failed.
struct CThemeInstallResult
{
    int nInstalled = 0;
    std::string strSyncError;
};
CThemeInstallResult InstallDownloadedThemes(const std::vector<std::string>& paths, const std::function<bool()>& stop,
    const std::function<void(bool installed, const std::string& error)>& done);

struct CThemeServerLimits
{
    CHttpLimits list; // the list file
    CHttpLimits size; // each size query
    CHttpLimits download; // each theme file; its body cap is the theme's size
    // The whole of each worker's network work: the list with every size
    // query, and all the downloads; 0 for no limit.
    std::chrono::milliseconds listJobTime { 0 };
    std::chrono::milliseconds downloadJobTime { 0 };
    // Each theme whose size is to be asked adds this much to the list
    // worker's time, so that a long list gets the time it needs, up to
    // listJobCeiling from the worker's start, which nothing the server sends
    // stretches (0 for no ceiling).
    std::chrono::milliseconds listTimePerTheme { 0 };
    std::chrono::milliseconds listJobCeiling { 0 };
};

// Connect 15 s everywhere; the list and size queries 60 s each and 2
// minutes in all, a quarter of a second more for each size to ask, never
// more than 10 minutes; a
// download fails when it receives less than 256 bytes a second over 30 s,
// receives 10 240 bytes a second at most, and all downloads end within an
// hour; up to 3 redirects.
CThemeServerLimits DefaultThemeServerLimits();

// What the window shows, copied out by Poll.
struct CThemeDownloadUpdate
{
    // The Check group: the log and bar 1420.
    bool bCheckChanged = false;
    int nCheckProgress = 0;
    // The Download group: counter text and bar 1421, the current theme's
    // text and bar 1422, and the log.
    bool bDownloadChanged = false;
    std::string strCounter;
    int nTotalProgress = 0;
    std::string strCurrentTheme;
    int nCurrentProgress = 0;
    // The shared log, when either group changed, and how many bytes were
    // ever appended to it: where its end lies in all the job logged.
    std::string strLog;
    uint64_t nLogEnd = 0;
    // A theme was installed since the last poll: the theme list needs
    // refreshing.
    bool bRefreshThemeList = false;
};

class CThemeDownloadJob
{
public:
    // serverBase is "http[s]://host[:port]"; the prompter asks the
    // download question on the thread that polls.
    CThemeDownloadJob(std::string serverBase, IQuestionPrompter& prompter,
        CThemeServerLimits limits = DefaultThemeServerLimits());
    // Finishes the job.
    ~CThemeDownloadJob();
    CThemeDownloadJob(const CThemeDownloadJob&) = delete;
    CThemeDownloadJob& operator=(const CThemeDownloadJob&) = delete;

    // Reads the installed set and starts the list worker; once only.
    void Start();

    // For the window's timer: copies out what changed. After the list
    // worker has ended and its last texts were copied out, asks the
    // question (no new theme, or whether to download them) and on Yes
    // starts the download worker. A theme installed since the last poll
    // shows the status message "A theme successfully installed." in
    // passing (ShowPassingMessage), so the window keeps its clicks.
    CThemeDownloadUpdate Poll();

    // Tells both workers to stop at their next checkpoint, without waiting
    // for them; no question is asked afterwards. A theme being installed is
    // installed whole first.
    void Cancel();
    // Cancels and waits for the workers.
    void Finish();

    // Whether a worker runs or the question is still to be asked.
    bool IsBusy() const;
    // Waits until a worker changed something or the time is up.
    void WaitForChange(std::chrono::milliseconds timeout);

private:
    void ListThread();
    void DownloadThread();
    bool DownloadThemeFile(const std::string& name, const std::string& folder, uint64_t expected,
        std::optional<std::chrono::steady_clock::time_point> deadline);

    void SetCheckText(int progress, const std::string& text);
    void AppendDownloadLog(const std::string& text);
    void ReportThemeCounter(const std::string& suffix, int counter);
    void ReportCurrentThemeSize(uint64_t done, uint64_t expected);
    void Notify();

    const std::string m_strServerBase;
    IQuestionPrompter& m_prompter;
    const CThemeServerLimits m_limits;
    std::atomic<bool> m_bCancel = false;
    std::thread m_listThread;
    std::thread m_downloadThread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Everything below is guarded by m_mutex.
    bool m_bListRunning = false;
    bool m_bDownloadRunning = false;
    bool m_bQuestionPending = false;
    std::string m_strLog;
    uint64_t m_nLogEnd = 0;
    int m_nCheckProgress = 0;
    bool m_bCheckTextChanged = false;
    std::string m_strCounter;
    int m_nTotalProgress = 0;
    std::string m_strCurrentTheme;
    int m_nCurrentProgress = 0;
    bool m_bDownloadTextChanged = false;
    bool m_bRefreshThemeList = false;
    int m_nUninstalledThemes = 0;
    std::vector<std::string> m_vecServerThemes;
    // Parallel to m_vecServerThemes; 0 = installed, unreachable, empty or
    // too large.
    std::vector<uint64_t> m_vecThemeSizes;
    std::set<std::string> m_setInstalledThemes;
};
