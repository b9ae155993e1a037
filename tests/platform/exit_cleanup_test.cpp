// The exit clean-up as the program arms it: its project working folders go
// at a normal exit and when SIGTERM or SIGINT ends it, and the signal still
// ends the program.
#include "model/files/temp_folders.h"
#include "platform/exit_cleanup.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

struct CEndCase
{
    const char* name;
    int signal; // 0: a normal exit
};

class ExitCleanupTest : public testing::TestWithParam<CEndCase>
{
protected:
    CScratchFolder m_scratch;
};

// The fault: every run of the program left its working folder behind.
TEST_P(ExitCleanupTest, RemovesTheRunsWorkingFolders)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        RunCleanupAtExit(&RemoveOwnProjectTempFolders);
        const std::string folder = CreateProjectTempFolder();
        WriteFile(folder + "/tmp.html", "preview");
        (void)!write(pipeEnds[1], folder.data(), folder.size());
        close(pipeEnds[1]);
        if (GetParam().signal == 0) {
            std::exit(0);
        }
        for (;;) {
            pause(); // until the test's signal ends it
        }
    }
    close(pipeEnds[1]);
    char buffer[4096];
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    close(pipeEnds[0]);
    ASSERT_GT(got, 0);
    const std::string folder(buffer, size_t(got));
    if (GetParam().signal != 0) {
        EXPECT_TRUE(fs::is_directory(folder));
        kill(child, GetParam().signal);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam().signal == 0) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal) << status;
    }
    EXPECT_FALSE(fs::exists(folder));
    // Only the work folder's own files are left: no owner file either.
    for (const auto& entry : fs::directory_iterator(fs::path(folder).parent_path())) {
        ADD_FAILURE() << "left behind: " << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ExitCleanupTest,
    testing::Values(
        CEndCase { "NormalExit", 0 }, CEndCase { "Terminate", SIGTERM }, CEndCase { "Interrupt", SIGINT }),
    [](const testing::TestParamInfo<CEndCase>& info) { return info.param.name; });

} // namespace
