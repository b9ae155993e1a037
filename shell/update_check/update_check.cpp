/*
 * Fetches the first line of the server's version page, compares it with the program's version and
 * words the result for the user. CheckForUpdate does the whole check in the calling thread and
 * reports its progress through a callback; CUpdateCheckWorker runs it in a thread of its own, with
 * a cancel flag that the request watches. VersionLineFromReply decides whether the bytes received
 * hold a usable line. StartUpUpdateQuestion and CUpdateCheckDisplay turn the outcome into text
 * without touching any window.
 */
#include "shell/update_check/update_check.h"

#include "platform/server_address.h"

#include <limits>

std::string ReadUpdateServer(const ISettingsStore& store)
{
    return ReadServerAddress(store, kUpdateServerSetting, kDefaultUpdateServer);
}

// An interval below 1 counts as 1, so a check is not due again on day 0. With an interval of 7, 6
// past days are too few and 7 are enough.
bool IsStartUpUpdateCheckDue(bool useCheck, int32_t pastDays, int32_t dayInterval)
{
    return useCheck && pastDays >= std::max<int32_t>(dayInterval, 1);
}

// `complete` tells that the reply ended by itself, in which case a last line without a line feed
// is accepted. With "2.1\r\n" the carriage return goes as a blank and "2.1" is left.
std::optional<std::string> VersionLineFromReply(std::string_view firstBytes, bool complete)
{
    const size_t end = firstBytes.find('\n');
    if (end == std::string_view::npos && !complete) {
        return std::nullopt; // the first line goes on past the bytes read
    }
    // Without a line feed `end` is npos, and substr then takes all the bytes.
    std::string_view line = firstBytes.substr(0, end);
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    if (line.empty() || line.size() > kMaxVersionLineBytes) {
        return std::nullopt;
    }
    for (char c : line) {
        // Bytes above 0x7F are refused whether char is signed or not: they are either negative,
        // thus below 0x20, or above 0x7E.
        if (c < 0x20 || c > 0x7E) {
            return std::nullopt;
        }
    }
    return std::string(line);
}

CHttpLimits DefaultUpdateCheckLimits()
{
    CHttpLimits limits;
    limits.connectTimeout = std::chrono::seconds(15);
    limits.totalTimeout = std::chrono::seconds(30);
    limits.maxRedirects = 3;
    // Only the first line is read; the rest of a long page is never fetched.
    limits.maxBodyBytes = std::numeric_limits<uint64_t>::max();
    return limits;
}

// Steps are reported at 10, 30, 50 and 70 percent; a failure ends the series early and returns the
// outcome as far as it was filled. `onStep` may be empty, and is called in the thread that runs
// the check.
CUpdateCheckOutcome CheckForUpdate(const std::string& url, const std::string& programVersion,
    const CHttpLimits& limits, const std::function<void(const CUpdateCheckStep&)>& onStep)
{
    const auto step = [&onStep](int progress, const char* status) {
        if (onStep) {
            onStep({ progress, status });
        }
    };
    step(10, "Connecting Brambleco server for updates.");

    // Enough for the longest line, its line end and one byte more, which
    // tells a line at the cap from a longer one.
    const size_t wanted = kMaxVersionLineBytes + 3;
    std::string firstBytes;
    bool connectedShown = false;
    bool stoppedEarly = false;
    const HttpBodySink sink = [&](std::string_view bytes) {
        if (!connectedShown) {
            connectedShown = true;
            step(30, "Connected Brambleco server.");
        }
        // The append never takes firstBytes past `wanted`, so the subtraction cannot wrap below
        // zero.
        firstBytes.append(bytes.substr(0, wanted - firstBytes.size()));
        // A line feed or a full buffer is all that is needed; returning false makes HttpGet give
        // up the rest of the page.
        if (firstBytes.find('\n') != std::string::npos || firstBytes.size() >= wanted) {
            stoppedEarly = true;
            return false;
        }
        return true;
    };
    const CHttpResult reply = HttpGet(url, limits, sink);

    CUpdateCheckOutcome outcome;
    // The flag is looked at as well as the failure, so a cancel that came too late to stop the
    // request still counts.
    if (reply.failure == EHttpFailure::Cancelled || (limits.cancel && limits.cancel->load())) {
        outcome.result = EUpdateCheckResult::Cancelled;
        return outcome;
    }
    // A refusal is a success here if this sink caused it by stopping early; any other failure is
    // an error.
    const bool gotFile = reply.Succeeded() || (reply.failure == EHttpFailure::Refused && stoppedEarly);
    if (!gotFile) {
        return outcome;
    }
    // With an empty body the sink may never have run, so the step is made up for here and the
    // order stays the same.
    if (!connectedShown) {
        step(30, "Connected Brambleco server.");
    }
    step(50, "Get Tessellon version information.");
    // A reply stopped early is not complete: if it filled the buffer without a line feed, the line
    // is too long and is refused.
    const std::optional<std::string> line = VersionLineFromReply(firstBytes, !stoppedEarly);
    if (!line) {
        return outcome;
    }
    step(70, "Comparing version information.");
    outcome.strServerVersion = *line;
    // The versions are compared as text, not by order. A program at "2.10" and a server at "2.9"
    // give NewVersion, just as a higher number would.
    outcome.result = *line == programVersion ? EUpdateCheckResult::SameVersion : EUpdateCheckResult::NewVersion;
    return outcome;
}

// Refuses to start while a check is running. The worker object must outlive the thread, which uses
// its members; Stop sees to that by joining.
bool CUpdateCheckWorker::Start(
    std::string url, std::string programVersion, CHttpLimits limits, StepFn onStep, DoneFn onDone)
{
    if (m_bRunning.load()) {
        return false;
    }
    // A finished thread stays joinable until joined, and assigning a new one over it would end the
    // program.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Both flags are set before the thread exists; set afterwards, m_bRunning could overwrite the
    // false of a check that had already ended.
    m_bCancel = false;
    m_bRunning = true;
    limits.cancel = &m_bCancel;
    m_thread = std::thread([this, url = std::move(url), programVersion = std::move(programVersion), limits,
                               onStep = std::move(onStep), onDone = std::move(onDone)] {
        const CUpdateCheckOutcome outcome = CheckForUpdate(url, programVersion, limits, onStep);
        if (onDone) {
            onDone(outcome);
        }
        // Cleared after onDone returns, so a Start called from within onDone is refused.
        m_bRunning = false;
    });
    return true;
}

// Blocks until the thread has ended, so it must not be called from the worker's own callbacks.
// Without a thread it just sets the flags, and the next Start clears the cancel.
void CUpdateCheckWorker::Stop()
{
    m_bCancel = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_bRunning = false;
}

// Anything but a new version gives no question, which keeps the start-up check silent about errors
// and equal versions.
std::optional<std::string> StartUpUpdateQuestion(const CUpdateCheckOutcome& outcome)
{
    if (outcome.result != EUpdateCheckResult::NewVersion) {
        return std::nullopt;
    }
    return "A new version(" + outcome.strServerVersion + ") of Tessellon is available, Update?";
}

void CUpdateCheckDisplay::ShowStep(const CUpdateCheckStep& step)
{
    nProgress = step.nProgress;
    strStatus = step.strStatus;
}

// Every outcome fills the bar and enables OK. The returned question, given for a new version
// alone, is left for the caller to ask.
std::optional<std::string> CUpdateCheckDisplay::ShowOutcome(
    const CUpdateCheckOutcome& outcome, const std::string& programVersion)
{
    bOkEnabled = true;
    nProgress = 100;
    switch (outcome.result) {
    case EUpdateCheckResult::SameVersion:
        strMessage = "No new Tessellon are available.\r\nCurrent Version -> " + programVersion
            + "\r\nServer Version -> " + outcome.strServerVersion;
        strStatus = "Check Complete.";
        return std::nullopt;
    case EUpdateCheckResult::NewVersion:
        strMessage = "New version detected.\r\nCurrent Version -> " + programVersion + "\r\nNew Version -> "
            + outcome.strServerVersion;
        strStatus = "Check Complete.";
        return "A new version(" + outcome.strServerVersion
            + ") of Tessellon is available, open the download site?";
    // Changes the status alone; the message keeps its earlier text.
    case EUpdateCheckResult::Cancelled:
        strStatus = "Cancelled.";
        return std::nullopt;
    // Leaves the switch for the error texts below it, which the other cases skip by returning.
    case EUpdateCheckResult::Error:
        break;
    }
    strMessage = "Error on connecting Brambleco server for updates.\r\nPlease, check the internet connection or "
                 "recheck later.";
    strStatus = "Error found.";
    return std::nullopt;
}
