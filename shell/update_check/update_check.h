// The update check without windows: where the update server lives, when the
// start-up check is due, which replies count, and a worker that reads the
// server's version line in a thread of its own. The start-up check and the
// "Check Now..." dialog both run on it; their windows only show what it
// reports.
#pragma once

#include "platform/http_client.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class ISettingsStore;

// The setting that names the update server: "http[s]://host[:port]" in the
// main section. Unset or malformed, a reserved name that reaches no server
// stands in.
inline constexpr char kUpdateServerSetting[] = "Update Server";
inline constexpr char kDefaultUpdateServer[] = "http://update.tessellon.invalid";

inline constexpr char kStartUpVersionPath[] = "/version.txt";
inline constexpr char kManualVersionPath[] = "/version.htm";
inline constexpr char kDownloadPagePath[] = "/download/index.html";

// The longest version line taken; a longer first line is no version.
inline constexpr size_t kMaxVersionLineBytes = 256;

std::string ReadUpdateServer(const ISettingsStore& store);

// Whether the start-up check runs: switched on, and at least the interval
// of start days has passed (a day interval below 1 counts as 1), so a
// start that missed the exact day still checks.
bool IsStartUpUpdateCheckDue(bool useCheck, int32_t pastDays, int32_t dayInterval);

// The version line of a reply's first bytes: the first line, blanks and
// line ends trimmed, when it is 1 to kMaxVersionLineBytes printable ASCII
// characters and the first line ended within the bytes given or with them
// (complete tells whether the body ended there).
std::optional<std::string> VersionLineFromReply(std::string_view firstBytes, bool complete);

// Connect within 15 s, everything within 30 s, up to 3 redirects.
CHttpLimits DefaultUpdateCheckLimits();

enum class EUpdateCheckResult
{
    Error, // no connection, no file, or no usable first line
    Cancelled,
    SameVersion,
    NewVersion, // the server's line differs from ours, older versions too
};

struct CUpdateCheckOutcome
{
    EUpdateCheckResult result = EUpdateCheckResult::Error;
    // The server's version line; set for SameVersion and NewVersion.
    std::string strServerVersion;

    // Whether a line was read: only then do the past days start again.
    bool ReadALine() const
    {
        return result == EUpdateCheckResult::SameVersion || result == EUpdateCheckResult::NewVersion;
    }
};

// The steps the manual check shows: progress 10, 30, 50 and 70 with their
// status texts, before the outcome.
struct CUpdateCheckStep
{
    int nProgress = 0;
    std::string strStatus;
};

// Reads the first line of the URL and compares it with the program's
// version text. Steps are reported as they are reached (may be null).
// Runs on the calling thread; limits.cancel stops it.
CUpdateCheckOutcome CheckForUpdate(const std::string& url, const std::string& programVersion,
    const CHttpLimits& limits, const std::function<void(const CUpdateCheckStep&)>& onStep);

// Runs CheckForUpdate in a thread of its own. The callbacks are called on
// that thread; a window forwards them to its own thread. Stop (and the
// destructor) cancels a running check and waits for its thread, after
// which no callback comes any more.
class CUpdateCheckWorker
{
public:
    using StepFn = std::function<void(const CUpdateCheckStep&)>;
    using DoneFn = std::function<void(const CUpdateCheckOutcome&)>;

    CUpdateCheckWorker() = default;
    ~CUpdateCheckWorker() { Stop(); }
    CUpdateCheckWorker(const CUpdateCheckWorker&) = delete;
    CUpdateCheckWorker& operator=(const CUpdateCheckWorker&) = delete;

    // Starts a check unless one is running; false when one is.
    bool Start(std::string url, std::string programVersion, CHttpLimits limits, StepFn onStep, DoneFn onDone);
    void Stop();
    // True from Start until the check has ended (its done callback returned).
    bool IsRunning() const { return m_bRunning.load(); }

private:
    std::thread m_thread;
    std::atomic<bool> m_bCancel = false;
    std::atomic<bool> m_bRunning = false;
};

// What the start-up check does with its outcome: the question to ask, if
// any ("A new version(...) of Tessellon is available, Update?").
std::optional<std::string> StartUpUpdateQuestion(const CUpdateCheckOutcome& outcome);

// What the "Check Now..." dialog shows: the message, the status line, the
// progress and whether OK may close it, from the start through each step
// to the outcome.
struct CUpdateCheckDisplay
{
    std::string strMessage = "Checking updates.";
    std::string strStatus = "Connecting Brambleco server for updates.";
    int nProgress = 0;
    bool bOkEnabled = false;

    void ShowStep(const CUpdateCheckStep& step);
    // Shows the outcome; returns the download question to ask when the
    // server has another version.
    std::optional<std::string> ShowOutcome(const CUpdateCheckOutcome& outcome, const std::string& programVersion);
};
