// The site's pages and style sheet replaced together while another program
// replaces the same site: every run of either ends whole.
#include "generator/generate_error.h"
#include "generator/site_file_set.h"
#include "tests/support/concurrent_saves.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

// The faults: a written page let go of its temporary's lock until the set
// was committed, so the other program's next run deleted it as a killed
// save's leftover and this run failed. And a style sheet renamed over just
// as a run linked it to keep it was moved aside instead, so the other
// program's run found no file to keep and failed; a third program saving
// the style sheet the usual way makes that moment common.
TEST(SiteFileSet, TwoProcessesReplacingOneSiteAtOnceNeverFail)
{
    CScratchFolder scratch;
    const std::string page = scratch.Path("out/index.html");
    const std::string sheet = scratch.Path("out/style.css");
    WriteFile(page, "old page");
    const std::string pages[2] = { "<p>first</p>", "<p>second program</p>" };
    const std::string sheets[2] = { "p{color:red}", "p{color:blue}" };
    const auto duration = std::chrono::seconds(3);
    const pid_t saver = fork();
    if (saver == 0) {
        const std::string fresh = scratch.Path("out/fresh.css");
        for (const auto end = std::chrono::steady_clock::now() + duration;
             std::chrono::steady_clock::now() < end;) {
            WriteFile(fresh, sheets[0]);
            std::rename(fresh.c_str(), sheet.c_str());
        }
        _exit(0);
    }
    const CConcurrentSaves saves = SaveFromTwoProcesses(
        [&](int process, std::string& error) {
            try {
                CSiteFileSet files;
                files.Add(page, pages[process]);
                files.Add(sheet, sheets[process]);
                files.Commit();
                return true;
            } catch (const CGenerateError& failure) {
                error = failure.what();
                return false;
            }
        },
        duration);
    ASSERT_GT(saver, 0);
    waitpid(saver, nullptr, 0);
    EXPECT_GT(saves.saves, 2);
    EXPECT_EQ(saves.failures, 0) << saves.firstError;
    const std::map<std::string, std::string> left = SnapshotTree(scratch.Path("out"));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left.at("index.html") == pages[0] || left.at("index.html") == pages[1]);
    EXPECT_TRUE(left.at("style.css") == sheets[0] || left.at("style.css") == sheets[1]);
}

} // namespace
