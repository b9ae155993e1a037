// The theme download job against the loopback server: the list and its
// failures, the question, downloads with their counters and bars, the
// installation, and cancelling at each stage.
#include "tests/themes/theme_server_fixture.h"

#include "model/project/theme_data.h"
#include "themes/core/theme_list.h"
#include "themes/core/theme_log_feed.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <regex>
#include <thread>

using namespace theme_server_fixture;
using namespace tessellon_test;

namespace {

constexpr char kConnecting[] = "Connectting to Brambleco Theme Server...\r\n";
constexpr char kConnectError[] = "Error on connectting to Internet.\r\n";
constexpr char kConnected[] = "Successfully connectted to Brambleco Theme Server.\r\n";

std::string DownloadQuestion(int count)
{
    return "There are total " + std::to_string(count)
        + " uninstalled themes on the server.\r\nDownload and install?";
}

using ThemeDownloadJobTest = ThemeServerTest;

TEST_F(ThemeDownloadJobTest, ListOfTheExampleGivesTwoThemesAndAsks)
{
    ServeList("00000001.t3\r\n\r\nab\r\n   00000002.t3  \r\n");
    ServeTheme("00000001.t3", ThemeBytes("One"));
    ServeTheme("00000002.t3", ThemeBytes("Two"));
    const CJobView view = Run({ PromptAnswer::No });
    EXPECT_EQ(view.checkLog,
        std::string(kConnecting) + kConnected
            + "Total themes on the server: 2\r\nGet the themes information.....\r\nTotal uninstalled themes: "
              "2");
    EXPECT_EQ(view.checkProgress, 100);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, DownloadQuestion(2));
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNo);
    // No: nothing downloaded.
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> { "/theme/theme.txt", "/theme/00000001.t3", "/theme/00000002.t3" }));
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3")));
}

TEST_F(ThemeDownloadJobTest, NothingNewIsSaidWithAnOkBox)
{
    ServeList("00000001.t3\n");
    WriteFile(UserThemePath("00000001.t2i"), "Installed");
    Run();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "There is no new theme on the server.");
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::Ok);
    // The marker spares the size query.
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/theme/theme.txt" });
}

TEST_F(ThemeDownloadJobTest, MarkerSparesANumberedThemeButBlueIsFetchedEveryRun)
{
    ServeList("00000001.t3\nblue.t3\n");
    ServeTheme("00000001.t3", ThemeBytes("One"));
    ServeTheme("blue.t3", ThemeBytes("Blue"));
    WriteFile(UserThemePath("00000001.t2i"), "Installed");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const size_t before = m_server.Requests().size();
        const CJobView view = Run({ PromptAnswer::Yes });
        EXPECT_EQ(m_prompter.Asked().back().text, DownloadQuestion(1));
        const auto targets = m_server.RequestedTargets();
        const std::vector<std::string> thisRun(targets.begin() + long(before), targets.end());
        // The first run downloads blue.t3; the second finds it complete.
        std::vector<std::string> expected = { "/theme/theme.txt", "/theme/blue.t3" };
        if (run == 1) {
            expected.push_back("/theme/blue.t3");
        }
        EXPECT_EQ(thisRun, expected);
        EXPECT_NE(view.downloadLog.find("Installed 1 / 1 theme(s) complete.\r\n"), std::string::npos)
            << view.downloadLog;
        EXPECT_TRUE(Exists(UserThemePath("interblue.tm2")));
        // A marker named "blue.t2i" is never counted: only numbers are.
        EXPECT_TRUE(Exists(UserThemePath("blue.t2i")));
    }
}

TEST_F(ThemeDownloadJobTest, ThreeThemesCountAndFillTheBars)
{
    ServeList("00000001.t3\n00000002.t3\n00000003.t3\n");
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "0000000" + std::to_string(i) + ".t3";
        const std::string bytes = ThemeBytes("Theme " + std::to_string(i));
        auto count = std::make_shared<std::atomic<int>>(0);
        m_server.Serve("/theme/" + name, [this, name, bytes, count](const CRecordedRequest&) {
            m_gate.Pass(name + ((*count)++ == 0 ? " size" : " file"));
            return CLoopbackReply::Ok(bytes);
        });
    }
    m_server.Serve("/theme/theme.txt", [this](const CRecordedRequest&) {
        m_gate.Pass("list");
        return CLoopbackReply::Ok("00000001.t3\n00000002.t3\n00000003.t3\n");
    });
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, TestLimits());
    CJobView view;
    job.Start();
    // Each request is held until the window has seen what the job said before it.
    const auto seen = [&](const std::string& key) {
        EXPECT_TRUE(m_gate.WaitArrived(key)) << key;
        view.Take(job.Poll());
    };
    seen("list");
    EXPECT_EQ(view.checkProgress, 20);
    EXPECT_EQ(view.checkLog, kConnecting);
    m_gate.Release("list");
    const int checkBars[] = { 60, 73, 86 };
    for (int i = 1; i <= 3; ++i) {
        seen("0000000" + std::to_string(i) + ".t3 size");
        EXPECT_EQ(view.checkProgress, checkBars[i - 1]);
        m_gate.Release("0000000" + std::to_string(i) + ".t3 size");
    }
    const int totalBars[] = { 33, 66, 100 };
    for (int i = 1; i <= 3; ++i) {
        // The download worker starts from a poll, after the question.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        do {
            view.Take(job.Poll());
        } while (!m_gate.WaitArrived("0000000" + std::to_string(i) + ".t3 file", 50ms)
            && std::chrono::steady_clock::now() < deadline);
        view.Take(job.Poll());
        EXPECT_EQ(view.counter, "Theme " + std::to_string(i) + " / 3");
        EXPECT_EQ(view.totalProgress, totalBars[i - 1]);
        m_gate.Release("0000000" + std::to_string(i) + ".t3 file");
    }
    const CJobView rest = Run(job);
    EXPECT_EQ(rest.counter, "Theme 3 / 3 (Complete)");
    EXPECT_EQ(rest.totalProgress, 100);
    EXPECT_EQ(rest.currentProgress, 100);
    EXPECT_EQ(rest.currentTheme, "Current Theme: " + std::to_string(ThemeBytes("Theme 3").size()) + " bytes");
    EXPECT_EQ(rest.downloadLog,
        "Start downloading...\r\n"
        "Downloading the theme 00000001.t3...\r\nDownloading the theme 00000001.t3 complete.\r\n"
        "Downloading the theme 00000002.t3...\r\nDownloading the theme 00000002.t3 complete.\r\n"
        "Downloading the theme 00000003.t3...\r\nDownloading the theme 00000003.t3 complete.\r\n"
        "A theme successfully installed.\r\nA theme successfully installed.\r\nA theme successfully "
        "installed.\r\n"
        "Installed 3 / 3 theme(s) complete.\r\n");
    EXPECT_GE(rest.refreshes + view.refreshes, 1);
    for (int i = 1; i <= 3; ++i) {
        const std::string stem = "0000000" + std::to_string(i);
        EXPECT_TRUE(Exists(UserThemePath("inter" + stem + ".tm2")));
        EXPECT_EQ(ReadFile(UserThemePath(stem + ".t2i")), "Installed");
        // The downloaded file stays.
        EXPECT_EQ(ReadFile(DownloadPath(stem + ".t3")), ThemeBytes("Theme " + std::to_string(i)));
    }
    // A second run knows them by their markers.
    EXPECT_EQ(
        LoadInstalledThemeSet(), (std::set<std::string> { "00000001.t3", "00000002.t3", "00000003.t3" }));
}

TEST_F(ThemeDownloadJobTest, CompleteFileIsReusedAndALargerOneSkipped)
{
    const std::string complete = ThemeBytes("Complete");
    const std::string other = ThemeBytes("Other");
    ServeList("00000001.t3\n00000002.t3\n");
    ServeTheme("00000001.t3", complete);
    ServeTheme("00000002.t3", other);
    WriteFile(DownloadPath("00000001.t3"), complete);
    WriteFile(DownloadPath("00000002.t3"), other + "longer than the server's");
    const CJobView view = Run({ PromptAnswer::Yes });
    // Size queries only: nothing downloaded.
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> { "/theme/theme.txt", "/theme/00000001.t3", "/theme/00000002.t3" }));
    EXPECT_TRUE(Exists(UserThemePath("inter00000001.tm2")));
    EXPECT_FALSE(Exists(UserThemePath("inter00000002.tm2")));
    EXPECT_EQ(ReadFile(DownloadPath("00000002.t3")), other + "longer than the server's");
    EXPECT_NE(view.downloadLog.find("Installed 1 / 1 theme(s) complete.\r\n"), std::string::npos);
}

TEST_F(ThemeDownloadJobTest, OneFailedDownloadAndOneBrokenThemeInstallOneOfTwo)
{
    ServeList("00000001.t3\n00000002.t3\n00000003.t3\n");
    ServeTheme("00000001.t3", ThemeBytes("Good"));
    ServeTheme("00000002.t3", "this is no theme exchange file");
    ServeThemeTwoWays("00000003.t3", CLoopbackReply::Ok("fine size"), CLoopbackReply::Status(404));
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_NE(view.downloadLog.find("Downloading the theme 00000003.t3 failed.\r\n"), std::string::npos);
    EXPECT_EQ(view.downloadLog.find("Downloading the theme 00000003.t3 complete."), std::string::npos);
    EXPECT_TRUE(view.downloadLog.ends_with("Installed 1 / 2 theme(s) complete.\r\n")) << view.downloadLog;
    EXPECT_EQ(view.counter, "Theme 3 / 3 (Complete)");
    EXPECT_FALSE(Exists(DownloadPath("00000003.t3")));
    EXPECT_FALSE(Exists(DownloadPath("00000003.t3.part")));
}

// The fault: the install loop looked at neither the job's time nor Cancel.
TEST_F(ThemeDownloadJobTest, Regression_InstallingStopsAtTheJobsTime)
{
    // The first theme is still being sent when the job's time is up; the
    // other two lie complete in the Download folder.
    ServeList("00000001.t3\n00000002.t3\n00000003.t3\n");
    const std::string theme = ThemeBytes("Theme");
    ServeThemeTwoWays("00000001.t3", CLoopbackReply::Ok(theme), CLoopbackReply::Ok(theme).StallAfter(10));
    for (const char* name : { "00000002.t3", "00000003.t3" }) {
        ServeTheme(name, theme);
        WriteFile(DownloadPath(name), theme);
    }
    CThemeServerLimits limits = TestLimits();
    limits.downloadJobTime = 300ms;
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    const CJobView view = Run(job);
    EXPECT_NE(view.downloadLog.find("Downloading the theme 00000001.t3 failed.\r\n"), std::string::npos);
    EXPECT_TRUE(view.downloadLog.ends_with("Installed 0 / 2 theme(s) complete.\r\n")) << view.downloadLog;
    EXPECT_FALSE(Exists(UserThemePath("inter00000002.tm2")));
    EXPECT_FALSE(Exists(UserThemePath("00000002.t2i")));
}

// Each install is whole or not made: the loop stops only between themes.
TEST_F(ThemeDownloadJobTest, InstallingStopsBetweenThemesAndLeavesEachWhole)
{
    const std::string theme = ThemeBytes("Theme");
    std::vector<std::string> paths;
    for (int i = 1; i <= 5; ++i) {
        paths.push_back(DownloadPath("0000000" + std::to_string(i) + ".t3"));
        WriteFile(paths.back(), theme);
    }
    int done = 0;
    const CThemeInstallResult result = InstallDownloadedThemes(
        paths, [&] { return done == 2; },
        [&](bool installed, const std::string& error) {
            EXPECT_TRUE(installed) << error;
            ++done;
        });
    EXPECT_EQ(result.nInstalled, 2);
    EXPECT_EQ(result.strSyncError, "");
    const std::map<std::string, std::string> placed = SnapshotTree(GetUserThemeFolder());
    std::vector<std::string> names;
    for (const auto& [name, content] : placed) {
        names.push_back(name);
    }
    EXPECT_EQ(names,
        (std::vector<std::string> { "00000001.t2i", "00000002.t2i", "inter00000001.tm2", "inter00000002.tm2" }));
}

// The fault: each install listed the whole User Theme folder again (and
// each save of its files did too), so a job's install time grew with the
// square of its themes. Per theme, the CPU time of the installs after the
// first hundred and of the last hundred of ten thousand, in one run.
TEST_F(ThemeDownloadJobTest, Regression_InstallTimePerThemeStaysFlatAsTheFolderFills)
{
    // Each theme carries a picture, as downloads do.
    const std::string pictures = m_scratch.Path("pictures");
    WriteFile(pictures + "/sky.jpg", "\xFF\xD8\xFF sky picture");
    CThemeData source;
    source.m_strName = "Pictured";
    source.m_pRoot->m_background.m_nKind = 10;
    source.m_pRoot->m_background.m_strImage = pictures + "/sky.jpg";
    ASSERT_TRUE(source.WriteExchangeFile(m_scratch.Path("pictured.t3"), ""));
    const std::string bytes = ReadFile(m_scratch.Path("pictured.t3"));

    constexpr int kThemes = 10000;
    std::vector<std::string> paths;
    for (int i = 1; i <= kThemes; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%08d.t3", i);
        paths.push_back(DownloadPath(name));
        WriteFile(paths.back(), bytes);
    }
    const auto cpuSeconds = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    std::vector<double> cpu { cpuSeconds() };
    cpu.reserve(kThemes + 1);
    int failed = 0;
    const CThemeInstallResult result = InstallDownloadedThemes(
        paths, [] { return false; },
        [&](bool installed, const std::string&) {
            failed += installed ? 0 : 1;
            cpu.push_back(cpuSeconds());
        });
    EXPECT_EQ(result.nInstalled, kThemes);
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(cpu.size(), size_t(kThemes + 1));
    const double early = (cpu[200] - cpu[100]) / 100;
    const double late = (cpu[kThemes] - cpu[kThemes - 100]) / 100;
    EXPECT_LT(late, 3 * early + 200e-6) << "per theme: " << early * 1e3 << " ms early, " << late * 1e3
                                        << " ms late";
    // The picture the themes share is placed once.
    EXPECT_TRUE(Exists(UserThemePath("sky.jpg")));
    EXPECT_FALSE(Exists(UserThemePath("sky1.jpg")));
}

// A download that does not deliver exactly the size the query found leaves
// no file behind and installs nothing.
struct CBadBodyCase
{
    const char* name;
    CLoopbackReply download;
};

class ThemeDownloadBadBodyTest : public ThemeServerTest, public testing::WithParamInterface<CBadBodyCase>
{
};

TEST_P(ThemeDownloadBadBodyTest, FailsWithoutAFile)
{
    const std::string theme = ThemeBytes("Theme");
    ServeList("00000001.t3\n");
    CLoopbackReply download = GetParam().download;
    // The bodies are made from the real theme, so that a fault that kept
    // them would install something.
    if (download.body == "short") {
        download.body = theme.substr(0, theme.size() - 10);
    } else if (download.body == "long") {
        download.body = theme + "0123456789";
    } else {
        download.body = theme;
    }
    ServeThemeTwoWays("00000001.t3", CLoopbackReply::Ok(theme), download);
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_NE(view.downloadLog.find("Downloading the theme 00000001.t3 failed.\r\n"), std::string::npos)
        << view.downloadLog;
    EXPECT_TRUE(view.downloadLog.ends_with("Installed 0 / 0 theme(s) complete.\r\n"));
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3")));
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3.part")));
    EXPECT_FALSE(Exists(UserThemePath("inter00000001.tm2")));
}

INSTANTIATE_TEST_SUITE_P(Regression, ThemeDownloadBadBodyTest,
    testing::Values(CBadBodyCase { "ShortBodyKeptAsTheTheme", CLoopbackReply::Ok("short") },
        CBadBodyCase { "LongerBodyThanTheSize", CLoopbackReply::Ok("long") },
        CBadBodyCase { "LongerBodyWithoutLength", CLoopbackReply::Ok("long").WithoutLength() },
        CBadBodyCase { "CutBodyKeptAsTheTheme", CLoopbackReply::Ok("whole").CutAfter(100) },
        CBadBodyCase { "ErrorPageSavedAsTheTheme", CLoopbackReply::Status(500, "whole") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeDownloadJobTest, Regression_PartialFileLeftAfterACancelledDownload)
{
    const std::string theme = ThemeBytes("Theme");
    ServeList("00000001.t3\n");
    ServeThemeTwoWays("00000001.t3", CLoopbackReply::Ok(theme), CLoopbackReply::Ok(theme).StallAfter(50));
    // A stale partial file of an earlier run is truncated, then removed.
    WriteFile(DownloadPath("00000001.t3.part"), std::string(10000, 'p'));
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, TestLimits());
    job.Start();
    while (!m_server.WaitForStalls(1, 100ms)) {
        job.Poll();
    }
    job.Finish();
    const CThemeDownloadUpdate update = job.Poll();
    EXPECT_FALSE(job.IsBusy());
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3.part")));
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3")));
    EXPECT_FALSE(Exists(UserThemePath("inter00000001.tm2")));
    EXPECT_EQ(update.strLog.find("Installed"), std::string::npos);
}

TEST_F(ThemeDownloadJobTest, CancelWhileTheListIsReadAsksNothing)
{
    m_server.Serve("/theme/theme.txt", CLoopbackReply::Ok("00000001.t3\n00000002.t3\n").StallAfter(5));
    CThemeServerLimits limits = TestLimits();
    limits.list.totalTimeout = 0ms;
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    job.Start();
    ASSERT_TRUE(m_server.WaitForStalls(1));
    job.Finish();
    const CThemeDownloadUpdate update = job.Poll();
    EXPECT_FALSE(job.IsBusy());
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(update.strLog, kConnecting);
}

TEST_F(ThemeDownloadJobTest, CancelBeforeTheQuestionIsAskedAsksNothing)
{
    ServeList("00000001.t3\n");
    ServeTheme("00000001.t3", ThemeBytes("One"));
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, TestLimits());
    job.Start();
    // The window has not ticked yet when Cancel comes.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (m_server.Requests().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        job.WaitForChange(50ms);
    }
    job.Finish();
    job.Poll();
    job.Poll();
    EXPECT_FALSE(job.IsBusy());
    EXPECT_TRUE(m_prompter.Asked().empty());
}

TEST_F(ThemeDownloadJobTest, RefusedConnectionLogsTheConnectError)
{
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(
        "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()), m_prompter, TestLimits());
    const CJobView view = Run(job);
    EXPECT_EQ(view.checkLog, std::string(kConnecting) + kConnectError);
    EXPECT_EQ(view.checkProgress, 100);
    EXPECT_TRUE(m_prompter.Asked().empty());
}

// The fault: each size query had its own minute, so a server whose size
// queries all hung cost a minute per listed theme. The list worker as a
// whole ends at its deadline, and says that time ran out.
TEST_F(ThemeDownloadJobTest, SizeQueriesThatAllHangEndAtTheListDeadline)
{
    ServeList("00000001.t3\n00000002.t3\n00000003.t3\n");
    for (const char* name : { "00000001.t3", "00000002.t3", "00000003.t3" }) {
        m_server.Serve(std::string("/theme/") + name, CLoopbackReply::Silent());
    }
    CThemeServerLimits limits = TestLimits();
    limits.listJobTime = 1s;
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    const CJobView view = Run(job);
    EXPECT_EQ(view.checkLog,
        std::string(kConnecting) + kConnected
            + "Total themes on the server: 3\r\nGet the themes information....\r\nTime ran out after 0 of 3 "
              "themes were checked; the others are not offered this time.");
    EXPECT_EQ(view.checkProgress, 100);
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(
        m_server.RequestedTargets(), (std::vector<std::string> { "/theme/theme.txt", "/theme/00000001.t3" }));
}

// The fault: each listed theme lengthened the list worker's time without
// end, so a server whose size answers hung kept it running 220 s for 400
// names and hours for a long list. Its ceiling ends it however long the
// list (here 2 s, where each name would add a second).
class ThemeListCeilingTest : public ThemeServerTest, public testing::WithParamInterface<int>
{
};

TEST_P(ThemeListCeilingTest, Regression_HangingSizeAnswersEndTheListAtItsCeiling)
{
    const int themes = GetParam();
    for (int i = 1; i <= themes; ++i) {
        m_server.Serve("/theme/" + NumberedThemeName(i), CLoopbackReply::Silent());
    }
    ServeList(NumberedThemeList(themes));
    CThemeServerLimits limits = TestLimits();
    limits.size.totalTimeout = 10min;
    limits.listJobTime = 1s;
    limits.listTimePerTheme = 1s;
    limits.listJobCeiling = 2s;
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    const CJobView view = Run(job);
    EXPECT_TRUE(view.checkLog.ends_with("\r\nTime ran out after 0 of " + std::to_string(themes)
        + " themes were checked; the others are not offered this time."))
        << view.checkLog.substr(view.checkLog.size() > 300 ? view.checkLog.size() - 300 : 0);
    EXPECT_EQ(view.checkProgress, 100);
    EXPECT_TRUE(m_prompter.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(ListLengths, ThemeListCeilingTest, testing::Values(400, 20000));

// The fault: a name listed 20 times was asked, offered, downloaded and
// reported installed 20 times. Repeated names are merged before anything
// is asked.
TEST_F(ThemeDownloadJobTest, Regression_AThemeListedManyTimesIsAskedAndInstalledOnce)
{
    std::string list;
    for (int i = 0; i < 50; ++i) {
        list += "blue.t3\n";
        if (i == 10) {
            list += "00000001.t3\n";
        }
    }
    ServeList(list);
    ServeTheme("blue.t3", ThemeBytes("Blue"));
    ServeTheme("00000001.t3", ThemeBytes("One"));
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_NE(view.checkLog.find("Total themes on the server: 2\r\n"), std::string::npos) << view.checkLog;
    EXPECT_EQ(Questions(), std::vector<std::string> { DownloadQuestion(2) });
    // Asked once for its size, once for its file.
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> { "/theme/theme.txt", "/theme/blue.t3", "/theme/00000001.t3",
            "/theme/blue.t3", "/theme/00000001.t3" }));
    EXPECT_NE(view.downloadLog.find("Installed 2 / 2 theme(s) complete.\r\n"), std::string::npos)
        << view.downloadLog;
    size_t installed = 0;
    for (size_t at = view.downloadLog.find("A theme successfully installed."); at != std::string::npos;
         at = view.downloadLog.find("A theme successfully installed.", at + 1)) {
        ++installed;
    }
    EXPECT_EQ(installed, 2u) << view.downloadLog;
}

// A run with the list worker's time and the time each size to ask adds,
// answering No to the question.
class ThemeListTimeTest : public ThemeServerTest
{
protected:
    CJobView RunListWithin(std::chrono::milliseconds listTime, std::chrono::milliseconds perTheme)
    {
        CThemeServerLimits limits = TestLimits();
        limits.listJobTime = listTime;
        limits.listTimePerTheme = perTheme;
        m_prompter.Push(PromptAnswer::No);
        CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
        return Run(job);
    }
};

// The fault: the size queries of a long list, asked one after another,
// ran out of the list worker's time, and the job ended as though the
// server could not be reached. Each theme to ask about adds to the time:
// a list of a few hundred whose sizes come slowly is offered whole.
TEST_F(ThemeListTimeTest, Regression_ALongListGetsTheTimeItsSizeQueriesNeed)
{
    constexpr int kThemes = 400;
    for (int i = 1; i <= kThemes; ++i) {
        // A slow server: the queries together take twice the list's own time.
        m_server.Serve("/theme/" + NumberedThemeName(i), [](const CRecordedRequest&) {
            std::this_thread::sleep_for(10ms);
            return CLoopbackReply::Ok("a theme's bytes");
        });
    }
    ServeList(NumberedThemeList(kThemes));
    const CJobView view = RunListWithin(2s, 1s);
    EXPECT_TRUE(view.checkLog.ends_with("\r\nTotal uninstalled themes: 400")) << view.checkLog;
    EXPECT_EQ(Questions(), std::vector<std::string> { DownloadQuestion(kThemes) });
}

// A list too long for the time the job has is cut short, but what is
// known by then is offered, and the log says the rest was not checked.
TEST_F(ThemeListTimeTest, Regression_AListCutShortByTimeOffersWhatIsKnown)
{
    constexpr int kThemes = 10000;
    constexpr int kAnswered = 20;
    for (int i = 1; i <= kAnswered; ++i) {
        ServeTheme(NumberedThemeName(i), ThemeBytes("Theme"));
    }
    m_server.Serve("/theme/" + NumberedThemeName(kAnswered + 1), CLoopbackReply::Silent());
    ServeList(NumberedThemeList(kThemes));
    const CJobView view = RunListWithin(5s, 0ms);
    // However slowly a busy machine asked, the count checked is the count offered.
    const std::regex cut("\r\nTime ran out after ([0-9]+) of 10000 themes were checked; the others are not "
                         "offered this time\\.\r\nTotal uninstalled themes: ([0-9]+)$");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(view.checkLog, found, cut)) << view.checkLog;
    const int checked = std::stoi(found[1]);
    EXPECT_EQ(found[2], found[1]);
    EXPECT_GE(checked, 1);
    EXPECT_LE(checked, kAnswered);
    EXPECT_EQ(view.checkProgress, 100);
    EXPECT_EQ(Questions(), std::vector<std::string> { DownloadQuestion(checked) });
}

// The fault: a download trickling a few bytes a second never ended.
TEST_F(ThemeDownloadJobTest, DownloadBelowTheMinimumRateFails)
{
    ServeList("00000001.t3\n");
    // 20 bytes a second: five seconds for the whole file.
    const std::string bytes(100, 'x');
    ServeThemeTwoWays("00000001.t3", CLoopbackReply::Ok(bytes), CLoopbackReply::Ok(bytes).TrickleEvery(50ms));
    CThemeServerLimits limits = TestLimits();
    limits.download.stallTime = 300ms;
    limits.download.minBytesPerSecond = 100;
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    const CJobView view = Run(job);
    EXPECT_NE(view.downloadLog.find("Downloading the theme 00000001.t3 failed.\r\n"), std::string::npos)
        << view.downloadLog;
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3")));
    EXPECT_FALSE(Exists(DownloadPath("00000001.t3.part")));
}

// The whole download worker ends at its deadline: a theme after it is not
// even asked for.
TEST_F(ThemeDownloadJobTest, DownloadsEndAtTheDownloadDeadline)
{
    ServeList("00000001.t3\n00000002.t3\n");
    ServeThemeTwoWays("00000001.t3", CLoopbackReply::Ok(std::string(100, 'x')), CLoopbackReply::Silent());
    ServeTheme("00000002.t3", ThemeBytes("Two"));
    CThemeServerLimits limits = TestLimits();
    limits.download.stallTime = 0ms;
    limits.downloadJobTime = 500ms;
    m_prompter.Push(PromptAnswer::Yes);
    CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, limits);
    const CJobView view = Run(job);
    for (const char* name : { "00000001.t3", "00000002.t3" }) {
        EXPECT_NE(view.downloadLog.find(std::string("Downloading the theme ") + name + " failed.\r\n"),
            std::string::npos)
            << view.downloadLog;
    }
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> {
            "/theme/theme.txt", "/theme/00000001.t3", "/theme/00000002.t3", "/theme/00000001.t3" }));
}

// A list the job cannot take: the connect error line, bar 100, no question.
struct CListFailureCase
{
    const char* name;
    CLoopbackReply reply;
};

class ThemeListFailureTest : public ThemeServerTest, public testing::WithParamInterface<CListFailureCase>
{
};

TEST_P(ThemeListFailureTest, EndsWithTheConnectError)
{
    m_server.Serve("/theme/theme.txt", GetParam().reply);
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_EQ(view.checkLog, std::string(kConnecting) + kConnectError);
    EXPECT_EQ(view.checkProgress, 100);
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/theme/theme.txt" });
}

const std::string kTenMegabyteList = [] {
    std::string list;
    while (list.size() < 10 * 1024 * 1024) {
        list += "00000001.t3\r\n";
    }
    return list;
}();

INSTANTIATE_TEST_SUITE_P(Regression, ThemeListFailureTest,
    testing::Values(CListFailureCase { "NoListEndsSilently", CLoopbackReply::Status(404) },
        CListFailureCase { "ServerError", CLoopbackReply::Status(500, "00000001.t3\n") },
        CListFailureCase { "TenMegabyteListRead", CLoopbackReply::Ok(kTenMegabyteList) },
        CListFailureCase {
            "TenMegabyteListWithoutLength", CLoopbackReply::Ok(kTenMegabyteList).WithoutLength() },
        CListFailureCase {
            "LengthLongerThanTheBody", CLoopbackReply::Ok("00000001.t3\n").DeclaredLength(500) },
        CListFailureCase { "RedirectToAFile", CLoopbackReply::Redirect("file:///etc/passwd") },
        CListFailureCase { "StalledList", CLoopbackReply::Ok("00000001.t3\n00000002.t3\n").StallAfter(12) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeDownloadJobTest, LengthShorterThanTheBodyReadsOnlyThatMuch)
{
    // The second name is cut to "000000" by the length and so is no name.
    m_server.Serve(
        "/theme/theme.txt", CLoopbackReply::Ok("00000001.t3\r\n00000002.t3\r\n").DeclaredLength(19));
    ServeTheme("00000001.t3", ThemeBytes("One"));
    const CJobView view = Run({ PromptAnswer::No });
    EXPECT_NE(view.checkLog.find("Total themes on the server: 1\r\n"), std::string::npos) << view.checkLog;
}

TEST_F(ThemeDownloadJobTest, RedirectOnTheLoopbackIsFollowed)
{
    m_server.Serve("/theme/theme.txt", CLoopbackReply::Redirect(m_server.BaseUrl() + "/mirror/theme.txt"));
    m_server.Serve("/mirror/theme.txt", CLoopbackReply::Ok("00000001.t3\n"));
    ServeTheme("00000001.t3", ThemeBytes("One"));
    Run({ PromptAnswer::No });
    EXPECT_EQ(Questions(), std::vector<std::string> { DownloadQuestion(1) });
}

TEST_F(ThemeDownloadJobTest, Regression_UnsafeNamesFromTheListReachNoUrlOrPath)
{
    const std::string list = std::string("../00000001.t3\n")
        + "sub/00000002.t3\n"
          "sub\\00000003.t3\n"
        + std::string("nul\0x.t3\n", 9)
        + "%2e%2e%2f00000004.t3\n"
          "00000005.T3\n"
          "00000006.t3.exe\n"
        + std::string(65, 'a') + ".t3\n"
        + ".t3x\n"
          "/etc/passwd.t3\n"
          "good.t3\n";
    ServeList(list);
    ServeTheme("good.t3", ThemeBytes("Good"));
    const auto before = SnapshotTree(m_scratch.Root());
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> { "/theme/theme.txt", "/theme/good.t3", "/theme/good.t3" }));
    EXPECT_NE(view.checkLog.find("Total themes on the server: 1\r\n"), std::string::npos);
    // The names are not echoed either.
    EXPECT_EQ(view.downloadLog.find("00000001"), std::string::npos);
    // Only the user's Tessellon folders gained anything.
    const std::string userFolder = GetUserDataFolder();
    for (const auto& [path, content] : SnapshotTree(m_scratch.Root())) {
        const std::string full = (m_scratch.Root() / path).string();
        EXPECT_TRUE(
            before.contains(path) || full.starts_with(userFolder + "/") || userFolder.starts_with(full))
            << full;
    }
}

TEST_F(ThemeDownloadJobTest, Regression_ThemeTooLargeIsSkipped)
{
    ServeList("00000001.t3\n");
    m_server.Serve(
        "/theme/00000001.t3", CLoopbackReply::Ok("x").DeclaredLength(kMaxThemeDownloadBytes + 1).CutAfter(0));
    Run();
    EXPECT_EQ(Questions(), std::vector<std::string> { "There is no new theme on the server." });
}

TEST_F(ThemeDownloadJobTest, Regression_DownloadFollowsALinkPlantedAtThePartialFile)
{
    const std::string theme = ThemeBytes("Theme");
    ServeList("00000001.t3\n");
    ServeTheme("00000001.t3", theme);
    const std::string victim = m_scratch.Path("victim.txt");
    WriteFile(victim, "keep me");
    std::filesystem::create_directories(GetDownloadFolder());
    std::filesystem::create_symlink(victim, DownloadPath("00000001.t3.part"));
    const CJobView view = Run({ PromptAnswer::Yes });
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_NE(view.downloadLog.find("Downloading the theme 00000001.t3 failed.\r\n"), std::string::npos);
}

TEST(ThemeLog, KeepsItsLastBytesFromALineStart)
{
    std::string log;
    AppendThemeLog(log, "first line\r\n");
    EXPECT_EQ(log, "first line\r\n");
    const std::string line = std::string(98, 'x') + "\r\n";
    for (int i = 0; i < 1024; ++i) {
        AppendThemeLog(log, line);
    }
    // 1025 lines of 100 or 12 bytes: the first two cannot both stay.
    EXPECT_LE(log.size(), kThemeLogBytes);
    EXPECT_EQ(log.size() % 100, 0u);
    EXPECT_TRUE(log.starts_with("xxx"));
    // Exactly the limit stays whole.
    std::string exact;
    AppendThemeLog(exact, std::string(kThemeLogBytes - 2, 'y') + "\r\n");
    EXPECT_EQ(exact.size(), kThemeLogBytes);
    // One line longer than the limit leaves nothing until the next line.
    std::string longLine;
    AppendThemeLog(longLine, std::string(kThemeLogBytes + 5, 'z'));
    EXPECT_EQ(longLine, "");
    AppendThemeLog(longLine, "next\r\n");
    EXPECT_EQ(longLine, "next\r\n");
}

// An edit fed only the changes shows the log as it is, while the log grows
// past its limit and drops lines from its front, and after it was emptied.
TEST(ThemeLogFeed, TheChangesAddUpToTheLog)
{
    std::string log;
    uint64_t end = 0;
    std::string edit;
    CThemeLogFeed feed;
    int replaced = 0;
    const auto show = [&] {
        const CThemeLogFeed::CChange change = feed.Take(log, end);
        if (change.bReplace) {
            edit = change.text;
            ++replaced;
            return;
        }
        ASSERT_TRUE(edit.starts_with(change.dropped));
        edit = edit.substr(change.dropped.size()) + change.appended;
    };
    const auto append = [&](const std::string& text) {
        AppendThemeLog(log, text);
        end += text.size();
    };
    for (int i = 0; i < 3000; ++i) {
        append("Downloading the theme " + std::to_string(i) + "...\r\n");
        append(i % 7 == 0 ? "." : "A theme successfully installed.\r\n");
        if (i % 13 == 0) {
            show();
            ASSERT_EQ(edit, log) << i;
        }
    }
    EXPECT_EQ(replaced, 1);
    log.clear();
    append("Start downloading...\r\n");
    show();
    EXPECT_EQ(edit, log);
    show();
    EXPECT_EQ(edit, log);
}

} // namespace
