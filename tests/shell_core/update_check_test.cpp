// The update check against a loopback server: which replies count, what the
// steps and the outcome are, when the start-up check is due, and that a
// stalled server neither hangs the check nor keeps it from being stopped.
#include "model/files/version_text.h"
#include "model/options/settings_store.h"
#include "shell/update_check/update_check.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/loopback_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace tessellon_test;
using namespace std::chrono_literals;

namespace {

// Tables of cases drive the pure rules: when a start-up check is due, which line of a reply
// counts, and what an outcome shows. The server cases run the whole path over a real loopback
// connection, where the reply's bytes become a line and comparing it with the program's own
// version gives the result. The worker tests run the same check on another thread, so their
// callbacks write to the test's locals under a mutex. Replies are set on the server before a check
// starts.
struct SDueCase
{
    // Becomes the end of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    bool use;
    int32_t pastDays;
    int32_t interval;
    bool due;
};

class CStartUpDueTest : public testing::TestWithParam<SDueCase>
{
};

TEST_P(CStartUpDueTest, RunsOnceTheIntervalHasPassed)
{
    const SDueCase& c = GetParam();
    EXPECT_EQ(IsStartUpUpdateCheckDue(c.use, c.pastDays, c.interval), c.due);
}

// The check is due from equality on: 6 days of 7 is too early, while 7 and 9 are due. An interval
// below one acts as one day, so 0 and -5 are both due after one day, but 0 is not due on the same
// day. The switch wins over the days.
INSTANTIATE_TEST_SUITE_P(Days, CStartUpDueTest,
    testing::Values(SDueCase { "SwitchedOff", false, 7, 7, false },
        SDueCase { "BeforeTheInterval", true, 6, 7, false },
        SDueCase { "OnTheDay", true, 7, 7, true },
        SDueCase { "MissedDayStillChecks", true, 9, 7, true },
        SDueCase { "ZeroIntervalCountsAsOneDay", true, 1, 0, true },
        SDueCase { "ZeroIntervalNotOnTheSameDay", true, 0, 0, false },
        SDueCase { "NegativeInterval", true, 1, -5, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct SLineCase
{
    const char* name;
    std::string bytes;
    // Tells whether bytes is the whole reply. When it is, "4.08" with no line end still counts as
    // a line.
    bool complete;
    // No value means that the reply holds no usable line, which is not the same as an empty
    // string.
    std::optional<std::string> line;
};

class CVersionLineTest : public testing::TestWithParam<SLineCase>
{
};

TEST_P(CVersionLineTest, TakesOnlyAShortPrintableFirstLine)
{
    const SLineCase& c = GetParam();
    EXPECT_EQ(VersionLineFromReply(c.bytes, c.complete), c.line);
}

// The cap is 256 characters without the line end: 256 nines pass and 257 do not. A blank first
// line is not skipped in favour of the next, and printable text passes even if it is no version
// number. The control character's literal is split in two because a hex escape would otherwise
// take the digits 08 as part of itself.
INSTANTIATE_TEST_SUITE_P(Replies, CVersionLineTest,
    testing::Values(SLineCase { "Plain", "4.08", true, "4.08" },
        SLineCase { "WindowsLineEnd", "4.08\r\nmore text", false, "4.08" },
        SLineCase { "BlanksTrimmed", "  4.08 \t\r\n", false, "4.08" },
        SLineCase { "OnlyTheFirstLine", "4.10\n4.08\n", true, "4.10" },
        SLineCase { "Empty", "", true, std::nullopt },
        SLineCase { "BlankFirstLine", " \r\n4.08", true, std::nullopt },
        SLineCase { "ControlCharacter", "4.\x01" "08\n", true, std::nullopt },
        SLineCase { "NotAscii", "4.08\xC3\xA9\n", true, std::nullopt },
        SLineCase { "HtmlTagsArePrintable", "<b>4.08</b>", true, "<b>4.08</b>" },
        SLineCase { "AtTheCap", std::string(256, '9') + "\n", false, std::string(256, '9') },
        SLineCase { "OverTheCap", std::string(257, '9') + "\n", false, std::nullopt },
        SLineCase { "LineNotEndedYet", std::string(259, '9'), false, std::nullopt },
        SLineCase { "NoLineEndAtTheEnd", "4.08", true, "4.08" }),
    [](const auto& info) { return std::string(info.param.name); });

// Limits short enough for a test: a stalled server fails within a second
// and a half. A reply that does come is given time enough to arrive on a busy
// machine, so that only the stalled cases meet the short limit.
CHttpLimits TestLimits(std::chrono::milliseconds total = 1500ms)
{
    // Starting from the program's own limits keeps every limit not set below as it is in real use.
    CHttpLimits limits = DefaultUpdateCheckLimits();
    limits.connectTimeout = 2s;
    limits.totalTimeout = total;
    return limits;
}

struct SServerCase
{
    const char* name;
    // Sets up the replies before the check runs. Both servers are passed in so that a case can
    // send the check from the first to the second.
    std::function<void(CLoopbackHttpServer& server, CLoopbackHttpServer& other)> serve;
    EUpdateCheckResult result;
    std::string serverVersion;
    // The progress values in order, which show how far the check got: 10 alone without a good
    // reply, up to 50 when a reply held no usable line, and 70 once a line was read.
    std::vector<int> steps;
    std::chrono::milliseconds totalTimeout = 20s;
};

class CUpdateServerTest : public testing::TestWithParam<SServerCase>
{
};

TEST_P(CUpdateServerTest, ReadsTheFirstLineAndComparesIt)
{
    const SServerCase& c = GetParam();
    CLoopbackHttpServer server;
    CLoopbackHttpServer other;
    c.serve(server, other);
    std::vector<int> steps;
    const auto started = std::chrono::steady_clock::now();
    // The callback fills the local vector without a lock, and the test reads it right after the
    // call. That holds only because the steps are reported before CheckForUpdate returns.
    const CUpdateCheckOutcome outcome = CheckForUpdate(server.BaseUrl() + kManualVersionPath,
        GetProgramVersionText(), TestLimits(c.totalTimeout), [&steps](const CUpdateCheckStep& step) {
            steps.push_back(step.nProgress);
            EXPECT_FALSE(step.strStatus.empty());
        });
    // The bound follows the case's own limit: 4.5 s for the stalled reply and 23 s for the others.
    // The extra 3 s leave room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, c.totalTimeout + 3s);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.strServerVersion, c.serverVersion);
    EXPECT_EQ(steps, c.steps);
    // In the redirect case the second request goes to the other server, so this looks at the
    // address the check asked for first.
    EXPECT_EQ(server.RequestedTargets().front(), kManualVersionPath);
}

// Taken from the program rather than written out, so the SameVersion case still holds when the
// version number changes.
const std::string kVersion = GetProgramVersionText();

// Versions are compared for being the same, not for order, so "0.01" gives NewVersion just as
// "99.99" does. The 404 and 500 replies carry bodies that would pass as versions, which shows that
// the status alone turns them down.
INSTANTIATE_TEST_SUITE_P(Replies, CUpdateServerTest,
    testing::Values(
        SServerCase { "SameVersion",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Ok(kVersion + "\r\n")); },
            EUpdateCheckResult::SameVersion, kVersion, { 10, 30, 50, 70 } },
        SServerCase { "NewerVersion",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Ok("99.99\r\nnotes\r\n")); },
            EUpdateCheckResult::NewVersion, "99.99", { 10, 30, 50, 70 } },
        SServerCase { "OlderVersionCountsAsAnother",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Ok("0.01")); },
            EUpdateCheckResult::NewVersion, "0.01", { 10, 30, 50, 70 } },
        SServerCase { "EmptyFile", [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Ok("")); },
            EUpdateCheckResult::Error, "", { 10, 30, 50 } },
        SServerCase { "NotFoundPageIsNoVersion",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Status(404, "4.08\r\n")); },
            EUpdateCheckResult::Error, "", { 10 } },
        SServerCase { "ServerErrorIsNoVersion",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Status(500, "99.99")); },
            EUpdateCheckResult::Error, "", { 10 } },
        SServerCase { "TenMegabyteLine",
            [](auto& s, auto&) {
                // All of it is printable and no line end ever comes, so only the length can rule
                // it out.
                s.Serve(kManualVersionPath, CLoopbackReply::Ok(std::string(10 * 1024 * 1024, '7')));
            },
            EUpdateCheckResult::Error, "", { 10, 30, 50 } },
        SServerCase { "LongPageAfterAShortLine",
            [](auto& s, auto&) {
                // The line ends after six bytes, so the four megabytes behind it must not spoil
                // the result.
                s.Serve(kManualVersionPath, CLoopbackReply::Ok("99.99\n" + std::string(4 * 1024 * 1024, 'x')));
            },
            EUpdateCheckResult::NewVersion, "99.99", { 10, 30, 50, 70 } },
        SServerCase { "StalledReplyTimesOut",
            [](auto& s, auto&) { s.Serve(kManualVersionPath, CLoopbackReply::Ok("99.99\n").StallAfter(0)); },
            EUpdateCheckResult::Error, "", { 10 }, 1500ms },
        SServerCase { "RedirectToAnotherPort",
            [](auto& s, auto& o) {
                o.Serve(kManualVersionPath, CLoopbackReply::Ok("99.98\n"));
                // Only the other server knows 99.98, so that version in the outcome proves that
                // the redirect was followed.
                s.Serve(kManualVersionPath, CLoopbackReply::Redirect(o.BaseUrl() + kManualVersionPath));
            },
            EUpdateCheckResult::NewVersion, "99.98", { 10, 30, 50, 70 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateCheck, NoServerIsAnError)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + kStartUpVersionPath;
    // The null step callback also checks that the steps are optional.
    EXPECT_EQ(CheckForUpdate(url, kVersion, TestLimits(), nullptr).result, EUpdateCheckResult::Error);
}

TEST(UpdateCheck, ServerAddressIsASettingWithAnUnreachableDefault)
{
    CMemorySettingsStore store;
    // An empty store gives the default. Names under .invalid are reserved and never resolve, so a
    // check with the default address cannot reach a server.
    EXPECT_EQ(ReadUpdateServer(store), "http://update.tessellon.invalid");
    store.m_values[kUpdateServerSetting] = "https://updates.example.org:8443";
    EXPECT_EQ(ReadUpdateServer(store), "https://updates.example.org:8443");
    // A scheme other than http or https is not used, and the default takes its place.
    store.m_values[kUpdateServerSetting] = "file:///etc/passwd";
    EXPECT_EQ(ReadUpdateServer(store), kDefaultUpdateServer);
}

// The worker reports on its own thread; Stop cancels a stalled check at
// once, and no callback comes after it.
TEST(UpdateCheckWorker, StopCancelsAStalledCheckAndWaitsForIt)
{
    CLoopbackHttpServer server;
    server.Serve(kStartUpVersionPath, CLoopbackReply::Silent());
    CHttpLimits limits = DefaultUpdateCheckLimits(); // 30 s: only the cancel ends it
    std::mutex mutex;
    std::vector<EUpdateCheckResult> results;
    // Declared after the mutex and the results, and so destroyed before them, because the callback
    // keeps references to both.
    CUpdateCheckWorker worker;
    ASSERT_TRUE(worker.Start(server.BaseUrl() + kStartUpVersionPath, kVersion, limits, nullptr,
        [&](const CUpdateCheckOutcome& outcome) {
            std::lock_guard lock(mutex);
            results.push_back(outcome.result);
        }));
    // Makes sure that the request is already being held by the server. Without this wait, Stop
    // could come before the connection and the stalled case would not be tested.
    ASSERT_TRUE(server.WaitForStalls(1));
    EXPECT_TRUE(worker.IsRunning());
    // One worker runs one check at a time: a second Start is refused and leaves the first running.
    EXPECT_FALSE(worker.Start(server.BaseUrl(), kVersion, limits, nullptr, nullptr));
    const auto started = std::chrono::steady_clock::now();
    worker.Stop();
    // Far below the 30 s limit, so a check that merely ran into its timeout would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_FALSE(worker.IsRunning());
    std::lock_guard lock(mutex);
    // Exactly one entry: a cancelled check still reports its outcome, and reports it once.
    EXPECT_EQ(results, std::vector<EUpdateCheckResult> { EUpdateCheckResult::Cancelled });
}

TEST(UpdateCheckWorker, DeliversTheOutcomeFromItsThread)
{
    CLoopbackHttpServer server;
    server.Serve(kStartUpVersionPath, CLoopbackReply::Ok("99.99\n"));
    std::mutex mutex;
    std::condition_variable done;
    std::optional<CUpdateCheckOutcome> outcome;
    CUpdateCheckWorker worker;
    worker.Start(server.BaseUrl() + kStartUpVersionPath, kVersion, TestLimits(), nullptr,
        [&](const CUpdateCheckOutcome& result) {
            std::lock_guard lock(mutex);
            outcome = result;
            done.notify_all();
        });
    std::unique_lock lock(mutex);
    // The predicate covers an outcome that arrives before the wait begins, when the notification
    // would be missed. The assertion also guards the uses of the optional below.
    ASSERT_TRUE(done.wait_for(lock, 10s, [&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->result, EUpdateCheckResult::NewVersion);
    EXPECT_TRUE(outcome->ReadALine());
    EXPECT_EQ(StartUpUpdateQuestion(*outcome), "A new version(99.99) of Tessellon is available, Update?");
}

struct SDisplayCase
{
    const char* name;
    CUpdateCheckOutcome outcome;
    std::string message;
    std::string status;
    // Set only for a new version; the other outcomes ask nothing.
    std::optional<std::string> question;
};

class CUpdateDisplayTest : public testing::TestWithParam<SDisplayCase>
{
};

TEST_P(CUpdateDisplayTest, ShowsTheOutcome)
{
    const SDisplayCase& c = GetParam();
    CUpdateCheckDisplay display;
    EXPECT_FALSE(display.bOkEnabled);
    // A step moves the bar to its own value, here 30; the outcome then sets it to 100, even after
    // an error.
    display.ShowStep({ 30, "Connected Brambleco server." });
    EXPECT_EQ(display.nProgress, 30);
    EXPECT_EQ(display.ShowOutcome(c.outcome, "4.08"), c.question);
    EXPECT_EQ(display.strMessage, c.message);
    EXPECT_EQ(display.strStatus, c.status);
    EXPECT_EQ(display.nProgress, 100);
    EXPECT_TRUE(display.bOkEnabled);
    // Only the presence is compared, because the start-up question ends in "Update?" and this one
    // in "open the download site?".
    EXPECT_EQ(StartUpUpdateQuestion(c.outcome).has_value(), c.question.has_value());
}

const char kErrorMessage[]
    = "Error on connecting Brambleco server for updates.\r\nPlease, check the internet connection or recheck later.";

INSTANTIATE_TEST_SUITE_P(Outcomes, CUpdateDisplayTest,
    testing::Values(
        SDisplayCase { "Same", { EUpdateCheckResult::SameVersion, "4.08" },
            "No new Tessellon are available.\r\nCurrent Version -> 4.08\r\nServer Version -> 4.08",
            "Check Complete.", std::nullopt },
        SDisplayCase { "New", { EUpdateCheckResult::NewVersion, "4.10" },
            "New version detected.\r\nCurrent Version -> 4.08\r\nNew Version -> 4.10", "Check Complete.",
            "A new version(4.10) of Tessellon is available, open the download site?" },
        SDisplayCase { "Error", { EUpdateCheckResult::Error, "" }, kErrorMessage, "Error found.", std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
