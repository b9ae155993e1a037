/*
 * Fetches new themes from a server with two workers in turn, while the window follows along
 * through Poll. ListThread reads the server's list, asks the size of each theme not yet installed
 * and leaves a question pending. Poll hands over changed texts, asks that question and on a yes
 * starts DownloadThread, which downloads the files and then installs them. The workers and Poll
 * exchange texts, flags and results under m_mutex, while m_bCancel is read without it. The thread
 * objects have no lock, so Start, Poll and Finish belong on one thread.
 */
#include "themes/core/theme_download_job.h"

#include "model/files/folder_index.h"
#include "model/files/message_display.h"
#include "model/files/program_folders.h"
#include "model/files/question_prompter.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "themes/core/theme_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The texts the user reads, as the program has always written them.
constexpr char kConnecting[] = "Connectting to Brambleco Theme Server...\r\n";
constexpr char kConnectError[] = "Error on connectting to Internet.\r\n";
constexpr char kConnected[] = "Successfully connectted to Brambleco Theme Server.\r\n";
constexpr char kNoNewTheme[] = "There is no new theme on the server.";
constexpr char kInstalled[] = "A theme successfully installed.";

// Clears a running flag when a worker ends, however it ends.
class CRunningFlag
{
public:
    CRunningFlag(std::mutex& mutex, bool& flag, std::condition_variable& changed)
        : m_mutex(mutex)
        , m_flag(flag)
        , m_changed(changed)
    {
    }
    // Runs on each return of a worker, early ones included. It only clears the flag; the starting
    // side sets it before the thread exists.
    ~CRunningFlag()
    {
        {
            std::lock_guard lock(m_mutex);
            m_flag = false;
        }
        // Wakes WaitForChange, whose condition includes that no worker runs. The lock is released
        // first, so the woken thread can take it at once.
        m_changed.notify_all();
    }
    CRunningFlag(const CRunningFlag&) = delete;
    CRunningFlag& operator=(const CRunningFlag&) = delete;

private:
    std::mutex& m_mutex;
    bool& m_flag;
    std::condition_variable& m_changed;
};

// The length of the regular file at path; 0 for anything else (a link is
// not followed).
uint64_t RegularFileLength(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return uint64_t(info.st_size);
}

bool WriteAll(int fd, std::string_view bytes)
{
    // A write may take only part of the bytes, so the rest is offered again. An interrupted call
    // is repeated, while a result of 0 counts as failure and cannot loop forever.
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// The end of a job that may take this long; none for 0.
std::optional<std::chrono::steady_clock::time_point> JobDeadline(std::chrono::milliseconds time)
{
    if (time.count() <= 0) {
        return std::nullopt;
    }
    return std::chrono::steady_clock::now() + time;
}

} // namespace

CThemeInstallResult InstallDownloadedThemes(const std::vector<std::string>& paths, const std::function<bool()>& stop,
    const std::function<void(bool installed, const std::string& error)>& done)
{
    CThemeInstallResult result;
    CFolderIndexRun run;
    {
        const CFolderIndexRun::CScope scope(run);
        for (const std::string& path : paths) {
            // Asked before each theme and not during one, so an install that has begun is carried
            // through.
            if (stop()) {
                break;
            }
            CThemeData theme;
            std::vector<uint8_t> thumbnail;
            std::string error;
            // A file that cannot be read is not written back. It is still reported to done, as not
            // installed and with an empty error, since only WriteThemeFile is given the error
            // text.
            const bool installed
                = theme.ReadExchangeFile(path, thumbnail) && WriteThemeFile(theme, thumbnail, path, &error);
            result.nInstalled += installed ? 1 : 0;
            done(installed, error);
        }
    }
    int failure = 0;
    // Runs after the scope has closed, once for the whole batch, and also after a stop, so the
    // themes installed before it are included.
    if (!run.SyncToDisk(&failure)) {
        result.strSyncError = std::strerror(failure);
    }
    return result;
}

CThemeServerLimits DefaultThemeServerLimits()
{
    CThemeServerLimits limits;
    limits.list.connectTimeout = 15s;
    limits.list.totalTimeout = 60s;
    limits.list.maxRedirects = 3;
    limits.list.maxBodyBytes = kMaxThemeListBytes;
    // Copies the timeouts and redirects set above, so it has to follow them; only the body limit
    // then differs.
    limits.size = limits.list;
    limits.size.maxBodyBytes = kMaxThemeDownloadBytes;
    limits.listJobTime = 2min;
    limits.listTimePerTheme = 250ms;
    limits.listJobCeiling = 10min;
    limits.download.connectTimeout = 15s;
    limits.download.stallTime = 30s;
    limits.download.minBytesPerSecond = 256;
    // This hour is for the whole worker, not for one theme. At 10240 bytes a second it allows
    // 36,864,000 bytes at most.
    limits.downloadJobTime = 1h;
    limits.download.maxRedirects = 3;
    limits.download.maxBodyBytes = kMaxThemeDownloadBytes;
    // The pace of the program's downloads: 1024 bytes every 100 ms.
    limits.download.maxReceiveBytesPerSecond = 10240;
    return limits;
}

void AppendThemeLog(std::string& log, std::string_view text)
{
    log += text;
    if (log.size() <= kThemeLogBytes) {
        return;
    }
    // Drops the oldest text but keeps whole lines. With a limit of 10, the 12 characters
    // "abc\ndefgh\nij" would be cut at 2, inside "abc", so the cut moves to 4 and "defgh\nij"
    // remains. If no line ends in the kept part, the log becomes empty.
    size_t start = log.size() - kThemeLogBytes;
    if (log[start - 1] != '\n') {
        const size_t lineEnd = log.find('\n', start);
        start = lineEnd == std::string::npos ? log.size() : lineEnd + 1;
    }
    log.erase(0, start);
}

CThemeDownloadJob::CThemeDownloadJob(
    std::string serverBase, IQuestionPrompter& prompter, CThemeServerLimits limits)
    : m_strServerBase(std::move(serverBase))
    , m_prompter(prompter)
    , m_limits(limits)
{
}

CThemeDownloadJob::~CThemeDownloadJob()
{
    // A std::thread destroyed while joinable ends the program, so both workers are joined here.
    Finish();
}

void CThemeDownloadJob::Start()
{
    // A worker that has ended but was not joined is still joinable, so this refuses a new start
    // until Poll or Finish has joined it.
    if (m_listThread.joinable() || m_downloadThread.joinable()) {
        return;
    }
    std::set<std::string> installed = LoadInstalledThemeSet();
    {
        std::lock_guard lock(m_mutex);
        m_setInstalledThemes = std::move(installed);
        // Set before the worker starts, so that a finish right after the
        // start waits for it.
        m_bListRunning = true;
    }
    m_listThread = std::thread(&CThemeDownloadJob::ListThread, this);
}

void CThemeDownloadJob::Cancel()
{
    // Set before the question is withdrawn. Poll checks it as well, so a question it has just
    // picked up is not asked either.
    m_bCancel = true;
    {
        std::lock_guard lock(m_mutex);
        m_bQuestionPending = false;
    }
    Notify();
}

void CThemeDownloadJob::Finish()
{
    // Cancelling first keeps the joins from waiting for the rest of the job. The caller must not
    // hold m_mutex, which the workers need in order to end.
    Cancel();
    if (m_listThread.joinable()) {
        m_listThread.join();
    }
    if (m_downloadThread.joinable()) {
        m_downloadThread.join();
    }
}

bool CThemeDownloadJob::IsBusy() const
{
    std::lock_guard lock(m_mutex);
    // A question not yet asked counts as busy, since the list worker may have ended while the job
    // still waits for the user.
    return m_bListRunning || m_bDownloadRunning || m_bQuestionPending;
}

void CThemeDownloadJob::WaitForChange(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // Only looks at the flags; Poll clears them. Without a Poll in between, the next call returns
    // at once.
    m_changed.wait_for(lock, timeout, [this] {
        return m_bCheckTextChanged || m_bDownloadTextChanged || m_bRefreshThemeList || m_bQuestionPending
            || (!m_bListRunning && !m_bDownloadRunning);
    });
}

void CThemeDownloadJob::Notify()
{
    m_changed.notify_all();
}

CThemeDownloadUpdate CThemeDownloadJob::Poll()
{
    CThemeDownloadUpdate update;
    bool ask = false;
    int count = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_bCheckTextChanged) {
            update.bCheckChanged = true;
            update.nCheckProgress = m_nCheckProgress;
            m_bCheckTextChanged = false;
        }
        if (m_bDownloadTextChanged) {
            update.bDownloadChanged = true;
            update.strCounter = m_strCounter;
            update.nTotalProgress = m_nTotalProgress;
            update.strCurrentTheme = m_strCurrentTheme;
            update.nCurrentProgress = m_nCurrentProgress;
            m_bDownloadTextChanged = false;
        }
        if (update.bCheckChanged || update.bDownloadChanged) {
            update.strLog = m_strLog;
            // Counts the bytes ever appended, also those trimmed from the log, so a reader can
            // tell what is new: if the end went from 900 to 1000, the last 100 bytes were added.
            update.nLogEnd = m_nLogEnd;
        }
        if (m_bRefreshThemeList) {
            update.bRefreshThemeList = true;
            m_bRefreshThemeList = false;
        }
        // The question waits for a poll that has no list text left to
        // show, so the window shows the count before asking. Clearing the
        // flag first keeps a poll from inside the question's own message
        // loop from asking again.
        if (m_bQuestionPending && !update.bCheckChanged) {
            m_bQuestionPending = false;
            ask = !m_bCancel;
            count = m_nUninstalledThemes;
        }
    }
    // The window stays the user's meanwhile: its Cancel must take a click.
    if (update.bRefreshThemeList) {
        ShowPassingMessage(kInstalled);
    }
    if (!ask) {
        return update;
    }
    // The list worker has nothing left to do but end.
    if (m_listThread.joinable()) {
        // Must happen without m_mutex, which the worker's CRunningFlag still takes on its way out.
        m_listThread.join();
    }
    if (count == 0) {
        m_prompter.Ask(kNoNewTheme, PromptIcon::Question, PromptButtons::Ok);
        return update;
    }
    const std::string question = "There are total " + std::to_string(count)
        + " uninstalled themes on the server.\r\nDownload and install?";
    // Cancel may have been called while the question was open, so the flag is read again. The
    // joinable test matters because assigning to a joinable std::thread ends the program.
    if (m_prompter.Ask(question, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes
        && !m_bCancel && !m_downloadThread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            // Set before the thread starts, so that IsBusy does not report an idle job in between.
            m_bDownloadRunning = true;
        }
        m_downloadThread = std::thread(&CThemeDownloadJob::DownloadThread, this);
    }
    return update;
}

void CThemeDownloadJob::SetCheckText(int progress, const std::string& text)
{
    {
        std::lock_guard lock(m_mutex);
        m_nCheckProgress = progress;
        AppendThemeLog(m_strLog, text);
        m_nLogEnd += text.size();
        m_bCheckTextChanged = true;
    }
    Notify();
}

void CThemeDownloadJob::AppendDownloadLog(const std::string& text)
{
    {
        std::lock_guard lock(m_mutex);
        AppendThemeLog(m_strLog, text);
        m_nLogEnd += text.size();
        m_bDownloadTextChanged = true;
    }
    Notify();
}

void CThemeDownloadJob::ReportThemeCounter(const std::string& suffix, int counter)
{
    {
        std::lock_guard lock(m_mutex);
        m_strCounter
            = "Theme " + std::to_string(counter) + " / " + std::to_string(m_nUninstalledThemes) + suffix;
        // Rounded down: 3 of 8 themes gives 37. With no themes the bar stays at 0 instead of
        // dividing by zero.
        m_nTotalProgress = m_nUninstalledThemes > 0 ? int(counter * 100.0 / m_nUninstalledThemes) : 0;
        m_bDownloadTextChanged = true;
    }
    Notify();
}

void CThemeDownloadJob::ReportCurrentThemeSize(uint64_t done, uint64_t expected)
{
    {
        std::lock_guard lock(m_mutex);
        m_strCurrentTheme = "Current Theme: " + std::to_string(done) + " bytes";
        // Capped at 100 and 0 for an unknown size; 1500 of 4000 bytes gives 37.
        m_nCurrentProgress = expected > 0 ? int(std::min<uint64_t>(done * 100 / expected, 100)) : 0;
        m_bDownloadTextChanged = true;
    }
    Notify();
}

void CThemeDownloadJob::ListThread()
{
    CRunningFlag running(m_mutex, m_bListRunning, m_changed);
    std::set<std::string> installed;
    {
        std::lock_guard lock(m_mutex);
        m_vecServerThemes.clear();
        m_vecThemeSizes.clear();
        m_strLog.clear();
        // A private copy, so the long loop below can look names up without holding the lock.
        installed = m_setInstalledThemes;
    }
    SetCheckText(20, kConnecting);

    // The worker's time, which the list's length may lengthen, never past the ceiling.
    const std::optional<std::chrono::steady_clock::time_point> ceiling = JobDeadline(m_limits.listJobCeiling);
    std::optional<std::chrono::steady_clock::time_point> deadline = JobDeadline(m_limits.listJobTime);
    // Without a ceiling the deadline stays as it is; with a ceiling but no deadline, the ceiling
    // becomes the deadline.
    const auto capDeadline = [&] {
        if (ceiling) {
            deadline = deadline ? std::min(*deadline, *ceiling) : *ceiling;
        }
    };
    capDeadline();
    CHttpLimits listLimits = m_limits.list;
    listLimits.cancel = &m_bCancel;
    listLimits.deadline = deadline;
    std::string text;
    const CHttpResult listed = HttpGetText(m_strServerBase + "/theme/theme.txt", listLimits, text);
    // Tested before the result, so a request ended by the user is not shown as a connection error.
    if (m_bCancel) {
        return;
    }
    // No list at all, one too large or a broken answer: all the same to the user.
    if (!listed.Succeeded()) {
        SetCheckText(100, kConnectError);
        return;
    }
    SetCheckText(40, kConnected);
    // A name listed again is the same theme: asked, offered and installed once.
    std::vector<std::string> names = ParseThemeList(text);
    {
        std::set<std::string> seen;
        std::erase_if(names, [&](const std::string& name) { return !seen.insert(name).second; });
    }
    if (m_bCancel) {
        return;
    }
    const int total = int(names.size());
    SetCheckText(
        60, "Total themes on the server: " + std::to_string(total) + "\r\nGet the themes information...");

    if (deadline) {
        // Only themes that need a request add time. With the default limits, 400 new ones add 100
        // seconds to the 2 minutes, and the ceiling of 10 minutes is reached at 1920.
        const auto toAsk = std::count_if(
            names.begin(), names.end(), [&](const std::string& name) { return !installed.contains(name); });
        *deadline += toAsk * m_limits.listTimePerTheme;
        capDeadline();
    }
    CHttpLimits sizeLimits = m_limits.size;
    sizeLimits.cancel = &m_bCancel;
    sizeLimits.deadline = deadline;
    // Runs parallel to names. A 0 marks a theme that is not offered: already installed, its size
    // query failed, or not reached in time. DownloadThread skips these.
    std::vector<uint64_t> sizes(names.size(), 0);
    int count = 0;
    int checked = 0;
    for (; checked < total; ++checked) {
        // Moves from 60 towards 100: the fourth of 8 themes shows 60 + 120 / 8 = 75. An empty list
        // never gets here, so total is not 0.
        SetCheckText(60 + checked * 40 / total, ".");
        if (m_bCancel) {
            return;
        }
        if (!installed.contains(names[checked])) {
            uint64_t size = 0;
            const CHttpResult queried
                = HttpQuerySize(m_strServerBase + "/theme/" + names[checked], sizeLimits, size);
            if (queried.Succeeded()) {
                sizes[checked] = size;
            } else if (queried.failure == EHttpFailure::TimedOut && deadline
                && std::chrono::steady_clock::now() >= *deadline) {
                break;
            }
        }
        if (sizes[checked] != 0) {
            ++count;
        }
    }
    if (checked < total) {
        // What is known is offered; with nothing known there is nothing to ask.
        SetCheckText(100,
            "\r\nTime ran out after " + std::to_string(checked) + " of " + std::to_string(total)
                + " themes were checked; the others are not offered this time.");
        if (count == 0) {
            return;
        }
    }
    {
        // Stored before the question is raised below, because Poll takes the count from here and
        // DownloadThread the names and sizes.
        std::lock_guard lock(m_mutex);
        m_vecServerThemes = names;
        m_vecThemeSizes = sizes;
        m_nUninstalledThemes = count;
    }
    SetCheckText(100, "\r\nTotal uninstalled themes: " + std::to_string(count));
    {
        std::lock_guard lock(m_mutex);
        // The text flag and the question rise under one lock, so the first poll that sees the
        // question still has text to deliver, and a later one asks.
        m_nCheckProgress = 100;
        m_bCheckTextChanged = true;
        m_bQuestionPending = !m_bCancel;
    }
    Notify();
}

bool CThemeDownloadJob::DownloadThemeFile(const std::string& name, const std::string& folder,
    uint64_t expected, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    // The bytes go to a side file, so a broken download never stands under the theme's own name,
    // where its length would be compared later.
    const std::string partPath = folder + "/" + name + ".part";
    // Text left from an earlier try is discarded, not continued, and a link at this path makes the
    // open fail.
    const int fd = open(partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    uint64_t done = 0;
    if (!m_bCancel) {
        CHttpLimits limits = m_limits.download;
        // The announced size is also the body limit for this request, in place of the general one.
        limits.maxBodyBytes = expected;
        limits.cancel = &m_bCancel;
        limits.deadline = deadline;
        const CHttpResult result
            = HttpGet(m_strServerBase + "/theme/" + name, limits, [&](std::string_view bytes) {
                  if (!WriteAll(fd, bytes)) {
                      // Keeps a failed disk write apart from the outcome of the request, so the
                      // file is rejected whatever HttpGet returns.
                      written = false;
                      return false;
                  }
                  done += bytes.size();
                  ReportCurrentThemeSize(done, expected);
                  return !m_bCancel.load();
              });
        written = written && result.Succeeded();
    }
    // Closed in each case and before the rename, because close can still report a write error.
    const bool closed = close(fd) == 0;
    // Only a file of exactly the announced size counts as the theme.
    if (!m_bCancel && written && closed && done == expected
        && rename(partPath.c_str(), (folder + "/" + name).c_str()) == 0) {
        return true;
    }
    // Reached after a cancel, a failure or a wrong size, and removes the partial file.
    unlink(partPath.c_str());
    return false;
}

void CThemeDownloadJob::DownloadThread()
{
    CRunningFlag running(m_mutex, m_bDownloadRunning, m_changed);
    const std::string folder = GetDownloadFolder();
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    {
        std::lock_guard lock(m_mutex);
        // Empties the text but leaves m_nLogEnd running, so positions from the list phase stay
        // comparable.
        m_strLog.clear();
        names = m_vecServerThemes;
        sizes = m_vecThemeSizes;
    }
    // One deadline for downloads and installs together: if the downloads use it up, no install
    // begins.
    const std::optional<std::chrono::steady_clock::time_point> deadline
        = JobDeadline(m_limits.downloadJobTime);
    ReportThemeCounter("", 0);
    AppendDownloadLog("Start downloading...\r\n");
    std::vector<std::string> downloaded;
    int counter = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (sizes[i] == 0) {
            continue;
        }
        const std::string& name = names[i];
        AppendDownloadLog("Downloading the theme " + name + "...\r\n");
        const std::string local = folder + "/" + name;
        const uint64_t have = folder.empty() ? 0 : RegularFileLength(local);
        // Counts only the offered themes, to match the total from the list worker, and includes
        // those that need no download.
        ++counter;
        ReportThemeCounter("", counter);
        bool failed = false;
        // For an announced 5000 bytes, a local file of 1200 is downloaded anew from the start, and
        // one of exactly 5000 is installed as it is.
        if (have < sizes[i]) {
            if (!folder.empty() && DownloadThemeFile(name, folder, sizes[i], deadline)) {
                downloaded.push_back(local);
            } else {
                failed = true;
            }
        } else if (have == sizes[i]) {
            downloaded.push_back(local);
        }
        // A larger local file is left alone: neither downloaded nor installed.
        ReportCurrentThemeSize(sizes[i], sizes[i]);
        AppendDownloadLog("Downloading the theme " + name + (failed ? " failed.\r\n" : " complete.\r\n"));
        if (m_bCancel) {
            return;
        }
    }
    ReportThemeCounter(" (Complete)", counter);
    if (m_bCancel) {
        return;
    }
    // Cancel and the job's time are heeded between installs: a theme is
    // installed whole or not at all.
    const CThemeInstallResult result = InstallDownloadedThemes(
        downloaded, [&] { return m_bCancel || (deadline && std::chrono::steady_clock::now() >= *deadline); },
        [&](bool installed, const std::string& error) {
            if (!error.empty()) {
                AppendDownloadLog(error + "\r\n");
            }
            if (!installed) {
                return;
            }
            AppendDownloadLog(std::string(kInstalled) + "\r\n");
            {
                std::lock_guard lock(m_mutex);
                // Several installs between two polls merge into one refresh, since Poll clears the
                // flag when it reports it.
                m_bRefreshThemeList = true;
            }
            Notify();
        });
    if (!result.strSyncError.empty()) {
        AppendDownloadLog("Error on saving the installed themes: " + result.strSyncError + "\r\n");
    }
    if (m_bCancel) {
        return;
    }
    AppendDownloadLog("Installed " + std::to_string(result.nInstalled) + " / " + std::to_string(downloaded.size())
        + " theme(s) complete.\r\n");
}
