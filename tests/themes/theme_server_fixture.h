// What the theme server tests share: a scratch home with its user folders,
// the loopback server, a scripted prompter, short limits, theme exchange
// files to serve, and a gate that holds a request until the test lets it go.
#pragma once

#include "model/files/program_folders.h"
#include "model/project/theme_data.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"
#include "themes/core/theme_download_job.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

namespace theme_server_fixture {

using namespace std::chrono_literals;
using tessellon_test::CLoopbackHttpServer;
using tessellon_test::CLoopbackReply;
using tessellon_test::CRecordedRequest;

// Holds each request that passes it until the test releases its key.
class CGate
{
public:
    ~CGate() { OpenAll(); }

    void Pass(const std::string& key)
    {
        std::unique_lock lock(m_mutex);
        m_arrived.insert(key);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open || m_released.contains(key); });
    }
    bool WaitArrived(const std::string& key, std::chrono::milliseconds timeout = 20s)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_arrived.contains(key); });
    }
    void Release(const std::string& key)
    {
        std::lock_guard lock(m_mutex);
        m_released.insert(key);
        m_changed.notify_all();
    }
    void OpenAll()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::set<std::string> m_arrived;
    std::set<std::string> m_released;
    bool m_open = false;
};

// The loopback server is reached directly, whatever proxy the environment
// names.
inline void UseNoProxy(tessellon_test::CEnvironmentOverride& env)
{
    for (const char* name : { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" }) {
        env.Unset(name);
    }
}

// The bytes of a theme exchange file whose theme has a hundred boxes, so
// that installing a thousand takes a while; written through the file at
// path.
inline std::string HundredBoxThemeBytes(const std::string& path)
{
    CThemeData theme;
    theme.m_strName = "Listed";
    theme.m_pRoot->m_vecChildren.resize(100);
    EXPECT_TRUE(theme.WriteExchangeFile(path, ""));
    return tessellon_test::ReadFile(path);
}

// The server's file name of theme number i, as the program expects them.
inline std::string NumberedThemeName(int i)
{
    char name[16];
    std::snprintf(name, sizeof name, "%08d.t3", i);
    return name;
}

// The list file of the themes numbered 1 to count.
inline std::string NumberedThemeList(int count, const std::string& lineEnd = "\n")
{
    std::string list;
    for (int i = 1; i <= count; ++i) {
        list += NumberedThemeName(i) + lineEnd;
    }
    return list;
}

// Serves the themes numbered 1 to count with the bytes, and their list, and
// lays each complete in the Download folder: a job asks their sizes and goes
// straight to installing.
inline void ServeCompleteDownloads(CLoopbackHttpServer& server, int count, const std::string& bytes)
{
    std::filesystem::create_directories(GetDownloadFolder());
    for (int i = 1; i <= count; ++i) {
        server.Serve("/theme/" + NumberedThemeName(i), CLoopbackReply::Ok(bytes));
        tessellon_test::WriteFile(GetDownloadFolder() + "/" + NumberedThemeName(i), bytes);
    }
    server.Serve("/theme/theme.txt", CLoopbackReply::Ok(NumberedThemeList(count, "\r\n")));
}

// Every change a run of the job showed, as the window would have kept it.
struct CJobView
{
    std::string checkLog; // the log as last shown with a Check change
    std::string downloadLog; // ... with a Download change
    int checkProgress = -1;
    std::string counter;
    int totalProgress = -1;
    std::string currentTheme;
    int currentProgress = -1;
    int refreshes = 0;

    void Take(const CThemeDownloadUpdate& update)
    {
        if (update.bCheckChanged) {
            checkLog = update.strLog;
            checkProgress = update.nCheckProgress;
        }
        if (update.bDownloadChanged) {
            downloadLog = update.strLog;
            counter = update.strCounter;
            totalProgress = update.nTotalProgress;
            currentTheme = update.strCurrentTheme;
            currentProgress = update.nCurrentProgress;
        }
        refreshes += update.bRefreshThemeList ? 1 : 0;
    }
};

class ThemeServerTest : public testing::Test
{
protected:
    ThemeServerTest() { UseNoProxy(m_scratch.Env()); }

    // The program's limits with short times and no speed cap.
    static CThemeServerLimits TestLimits()
    {
        CThemeServerLimits limits = DefaultThemeServerLimits();
        for (CHttpLimits* each : { &limits.list, &limits.size, &limits.download }) {
            each->connectTimeout = 5s;
            each->maxReceiveBytesPerSecond = 0;
        }
        limits.list.totalTimeout = 2s;
        limits.size.totalTimeout = 5s;
        limits.download.stallTime = 1s;
        return limits;
    }

    // A theme exchange file whose theme has that name.
    std::string ThemeBytes(const std::string& themeName)
    {
        CThemeData theme;
        theme.m_strName = themeName;
        theme.m_nWidth = 640;
        const std::string path = m_scratch.Path("source.t3");
        EXPECT_TRUE(theme.WriteExchangeFile(path, ""));
        return tessellon_test::ReadFile(path);
    }

    void ServeList(const std::string& text) { m_server.Serve("/theme/theme.txt", CLoopbackReply::Ok(text)); }
    void ServeTheme(const std::string& name, const std::string& bytes)
    {
        m_server.Serve("/theme/" + name, CLoopbackReply::Ok(bytes));
    }
    // The first request (the size query) answered by sizeReply, later ones
    // (the download) by downloadReply.
    void ServeThemeTwoWays(const std::string& name, CLoopbackReply sizeReply, CLoopbackReply downloadReply)
    {
        auto count = std::make_shared<std::atomic<int>>(0);
        m_server.Serve("/theme/" + name,
            [=](const CRecordedRequest&) { return (*count)++ == 0 ? sizeReply : downloadReply; });
    }

    // Runs the job until it is idle, polling as the window's timer would.
    CJobView Run(CThemeDownloadJob& job)
    {
        CJobView view;
        job.Start();
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            view.Take(job.Poll());
            if (!job.IsBusy()) {
                view.Take(job.Poll());
                return view;
            }
            job.WaitForChange(500ms);
        }
        ADD_FAILURE() << "the job did not end";
        return view;
    }
    CJobView Run(std::deque<PromptAnswer> answers = { PromptAnswer::Yes })
    {
        for (PromptAnswer answer : answers) {
            m_prompter.Push(answer);
        }
        CThemeDownloadJob job(m_server.BaseUrl(), m_prompter, TestLimits());
        return Run(job);
    }

    std::vector<std::string> Questions() const
    {
        std::vector<std::string> texts;
        for (const CAskedQuestion& asked : m_prompter.Asked()) {
            texts.push_back(asked.text);
        }
        return texts;
    }

    static std::string DownloadPath(const std::string& name) { return GetDownloadFolder() + "/" + name; }
    static std::string UserThemePath(const std::string& name) { return GetUserThemeFolder() + "/" + name; }
    static bool Exists(const std::string& path)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }

    tessellon_test::CScratchFolder m_scratch;
    CLoopbackHttpServer m_server;
    CGate m_gate;
    CScriptedPrompter m_prompter;
};

} // namespace theme_server_fixture
