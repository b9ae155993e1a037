#include "model/files/temp_folders.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

mode_t ModeOf(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

bool IsPrivateFolder(const std::string& path)
{
    const mode_t mode = ModeOf(path);
    return S_ISDIR(mode) && (mode & 0777) == 0700;
}

class TempFoldersTest : public testing::Test
{
protected:
    CScratchFolder m_scratch;
    std::string Usual() const { return m_scratch.Path("tmp/tessellon-" + std::to_string(geteuid())); }
};

TEST_F(TempFoldersTest, WorkFolderIsPrivateAndPerUser)
{
    EXPECT_EQ(GetPrivateTempFolder(), Usual());
    EXPECT_TRUE(IsPrivateFolder(Usual()));
    EXPECT_EQ(GetTempWorkFolder(), Usual() + "/tmpf.html");
    EXPECT_TRUE(IsPrivateFolder(Usual() + "/tmpf.html"));
    EXPECT_EQ(GetSourceViewFilePath(), Usual() + "/tmpf.html/source.html");
}

// Another user's link at the usual name must not redirect our files.
TEST_F(TempFoldersTest, ALinkAtTheUsualNameIsNotUsed)
{
    fs::create_directories(m_scratch.Path("victim"));
    fs::create_symlink(m_scratch.Path("victim"), Usual());

    const std::string folder = GetPrivateTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder, Usual());
    EXPECT_TRUE(IsPrivateFolder(folder));
    EXPECT_EQ(fs::path(folder).parent_path(), m_scratch.Path("tmp"));
    EXPECT_EQ(GetTempWorkFolder(), folder + "/tmpf.html");
    EXPECT_TRUE(fs::is_empty(m_scratch.Path("victim")));
}

TEST_F(TempFoldersTest, AFolderOpenToOthersIsNotUsed)
{
    fs::create_directories(Usual());
    chmod(Usual().c_str(), 0777);
    const std::string folder = GetPrivateTempFolder();
    EXPECT_NE(folder, Usual());
    EXPECT_TRUE(IsPrivateFolder(folder));
}

TEST_F(TempFoldersTest, TempNameIsFreeAndInTheWorkFolder)
{
    const std::string name = MakeTempNameInWorkFolder();
    EXPECT_EQ(fs::path(name).parent_path(), GetTempWorkFolder());
    EXPECT_EQ(fs::path(name).filename().string().rfind("TMP", 0), 0u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
}

// Regression: when no fresh name could be made, a "TMP<milliseconds>" name
// was given out without a look at what the folder held.
TEST_F(TempFoldersTest, NoTempNameWhenNoFreshOneCanBeMade)
{
    ASSERT_FALSE(GetTempWorkFolder().empty());
    const auto withNoFreeHandle = [] {
        // Every handle number below the limit in use: mkstemp fails.
        const int lowest = open("/dev/null", O_RDONLY);
        close(lowest);
        const rlimit none { rlim_t(lowest), rlim_t(lowest) };
        setrlimit(RLIMIT_NOFILE, &none);
        std::_Exit(MakeTempNameInWorkFolder().empty() ? 0 : 1);
    };
    EXPECT_EXIT(withNoFreeHandle(), testing::ExitedWithCode(0), "");
}

TEST_F(TempFoldersTest, ProjectFoldersAreFreshPrivateAndDistinct)
{
    std::set<std::string> folders;
    for (int i = 0; i < 20; ++i) {
        const std::string folder = CreateProjectTempFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(IsPrivateFolder(folder)) << folder;
        EXPECT_TRUE(fs::is_empty(folder));
        EXPECT_EQ(fs::path(folder).parent_path(), GetTempWorkFolder());
        EXPECT_TRUE(folders.insert(folder).second) << folder;
    }
}

// The fault: every run left its working folder behind. A later run removes
// those whose owner has ended, and those of older runs with no owner file,
// but never a running program's.
TEST_F(TempFoldersTest, StaleProjectFoldersGoAndRunningOnesStay)
{
    const std::string work = GetTempWorkFolder();
    ASSERT_FALSE(work.empty());
    // A run that ended without removing its folder.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string folder = CreateProjectTempFolder();
        WriteFile(folder + "/tmp.html", "preview");
        (void)!write(pipeEnds[1], folder.data(), folder.size());
        std::_Exit(0);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(got, 0);
    const std::string ended(buffer, size_t(got));
    ASSERT_TRUE(fs::is_directory(ended));
    // An older run's folder, with no owner file; a running project's; and
    // files that only look alike.
    WriteFile(work + "/TMPold0001/tmp.html", "older");
    const std::string running = CreateProjectTempFolder();
    WriteFile(running + "/tmp.html", "running");
    WriteFile(work + "/TMPupload", "an upload of a running program");
    WriteFile(work + "/source.html", "source view");

    EXPECT_EQ(RemoveStaleProjectTempFolders(), 2);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(work)) {
        left.insert(entry.path().filename().string());
    }
    const std::string runningName = fs::path(running).filename().string();
    const std::set<std::string> expected
        = { runningName, runningName.substr(0, 9) + ".pid", "TMPupload", "source.html" };
    EXPECT_EQ(left, expected);
    // Its owner file holds the process id.
    EXPECT_EQ(ReadFile(work + "/" + runningName.substr(0, 9) + ".pid"), std::to_string(getpid()) + "\n");

    EXPECT_TRUE(RemoveProjectTempFolder(running));
    EXPECT_FALSE(fs::exists(running));
    EXPECT_FALSE(fs::exists(work + "/" + runningName.substr(0, 9) + ".pid"));
}

// With no work folder the last fallback still creates a folder of its own,
// never handing out one it did not make.
TEST_F(TempFoldersTest, LastFallbackCreatesItsOwnFolder)
{
    fs::create_directories(Usual());
    chmod(Usual().c_str(), 0700);
    WriteFile(Usual() + "/tmpf.html", "a file where the work folder should be");
    EXPECT_EQ(GetTempWorkFolder(), "");
    EXPECT_EQ(GetSourceViewFilePath(), "");
    EXPECT_EQ(MakeTempNameInWorkFolder(), "");

    const std::string first = CreateProjectTempFolder();
    const std::string second = CreateProjectTempFolder();
    for (const std::string& folder : { first, second }) {
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(IsPrivateFolder(folder)) << folder;
        EXPECT_TRUE(fs::is_empty(folder));
        EXPECT_EQ(fs::path(folder).parent_path(), m_scratch.Path("tmp"));
    }
    EXPECT_NE(first, second);
}

} // namespace
