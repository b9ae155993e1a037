// The safe writer's failures and interruptions: a relative path is refused
// with a reason, and a save that is killed half-way leaves the old file and,
// by the next save at the latest, no temporary file.
#include "model/files/safe_file_writer.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"
#include "tests/support/concurrent_saves.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

using TempFile = CSafeFileWriter::TempFile;

class SafeFileWriterTest : public testing::Test
{
protected:
    CScratchFolder m_scratch;
    std::string P(const std::string& relative) const { return m_scratch.Path(relative); }

    // A child process starts a save of path with the mode, writes a
    // megabyte and is killed before it commits.
    void KillASave(const std::string& path, TempFile mode)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CSafeFileWriter writer(mode);
            if (writer.Open(path)) {
                const std::string block(1 << 20, 'n');
                writer.Write(block.data(), block.size());
            }
            kill(getpid(), SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

// The fault: the writer refused a relative path without a reason, and the
// caller showed whatever error an earlier call had left.
TEST_F(SafeFileWriterTest, ARelativePathIsRefusedWithItsReason)
{
    CSafeFileWriter writer;
    EXPECT_FALSE(writer.Open("w/x.kvp"));
    EXPECT_EQ(writer.Error(), "Cannot write w/x.kvp: the path is not a full path.");

    CProject project(CProject::WorkFolder::kNone);
    std::string error;
    errno = EIO;
    EXPECT_FALSE(WriteProjectFile(project, "w/x.kvp", &error));
    EXPECT_EQ(error, "Cannot write w/x.kvp: the path is not a full path.");
}

// The fault: each killed save left its hidden temporary file, a whole copy,
// beside the target.
TEST_F(SafeFileWriterTest, AKilledSaveLeavesNoTemporaryFile)
{
    WriteFile(P("f/site.kvp"), "old project");
    KillASave(P("f/site.kvp"), TempFile::kUnnamedWherePossible);
    EXPECT_EQ(SnapshotTree(P("f")), (std::map<std::string, std::string> { { "site.kvp", "old project" } }));
}

TEST_F(SafeFileWriterTest, TheNextSaveRemovesWhatKilledNamedSavesLeft)
{
    WriteFile(P("f/site.kvp"), "old project");
    WriteFile(P("f/other.kvp"), "other");
    KillASave(P("f/site.kvp"), TempFile::kNamed);
    // Each save clears what the killed ones before it left.
    KillASave(P("f/site.kvp"), TempFile::kNamed);
    KillASave(P("f/other.kvp"), TempFile::kNamed);
    EXPECT_EQ(SnapshotTree(P("f")).size(), 4u) << "the killed saves left their temporaries";

    // A save running meanwhile keeps its own.
    CSafeFileWriter running(TempFile::kNamed);
    ASSERT_TRUE(running.Open(P("f/site.kvp")));
    ASSERT_TRUE(running.Write("running", 7));
    EXPECT_EQ(RemoveStaleTemporaryFiles(P("f/site.kvp")), 0);
    ASSERT_TRUE(running.Commit());

    // Only temporaries of the saved file go.
    ASSERT_TRUE(ReplaceFileContent(P("f/site.kvp"), "new project", 11));
    std::map<std::string, std::string> left = SnapshotTree(P("f"));
    EXPECT_EQ(left.erase("site.kvp") + left.erase("other.kvp"), 2u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first.rfind(".other.kvp.tmp-", 0), 0u);
    EXPECT_EQ(ReadFile(P("f/site.kvp")), "new project");
}

TEST_F(SafeFileWriterTest, BothKindsOfTemporaryReplaceTheFileWhole)
{
    for (TempFile mode : { TempFile::kUnnamedWherePossible, TempFile::kNamed }) {
        for (CSafeFileWriter::Sync sync : { CSafeFileWriter::Sync::kEachFile, CSafeFileWriter::Sync::kByCaller }) {
            WriteFile(P("f/a.txt"), "old");
            CSafeFileWriter writer(mode, sync);
            ASSERT_TRUE(writer.Open(P("f/a.txt")));
            ASSERT_TRUE(writer.Write("new", 3));
            EXPECT_EQ(ReadFile(P("f/a.txt")), "old");
            ASSERT_TRUE(writer.Commit()) << writer.Error();
            EXPECT_EQ(writer.Error(), "");
            EXPECT_EQ(SnapshotTree(P("f")), (std::map<std::string, std::string> { { "a.txt", "new" } }));
        }
    }
}

// A save whose caller syncs leaves the killed saves' temporaries to the
// caller, which clears them once for the folder (CFolderIndexRun).
TEST_F(SafeFileWriterTest, ASaveTheCallerSyncsLeavesOldTemporariesToTheCaller)
{
    fs::create_directories(P("f"));
    KillASave(P("f/site.html"), TempFile::kNamed);
    ASSERT_EQ(SnapshotTree(P("f")).size(), 1u);
    CSafeFileWriter writer(TempFile::kUnnamedWherePossible, CSafeFileWriter::Sync::kByCaller);
    ASSERT_TRUE(writer.Open(P("f/site.html")));
    ASSERT_TRUE(writer.Write("page", 4));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(SnapshotTree(P("f")).size(), 2u);
    EXPECT_EQ(RemoveStaleTemporaryFiles(P("f/site.html")), 1);
}

// The fault: a save let go of its temporary's lock before the rename, so a
// second program saving the same file took it for a killed save's and
// deleted it, and the first save failed with "No such file or directory".
TEST_F(SafeFileWriterTest, TwoProcessesSavingOneFileAtOnceNeverFail)
{
    const std::string path = P("f/site.kvp");
    WriteFile(path, "old project");
    const std::string contents[2] = { std::string(3000, 'a'), std::string(5000, 'b') };
    for (TempFile mode : { TempFile::kUnnamedWherePossible, TempFile::kNamed }) {
        const CConcurrentSaves saves = SaveFromTwoProcesses(
            [&](int process, std::string& error) {
                CSafeFileWriter writer(mode);
                const bool saved = writer.Open(path) && writer.Write(contents[process].data(), 3000)
                    && writer.Write(contents[process].data() + 3000, contents[process].size() - 3000)
                    && writer.Commit();
                error = writer.Error();
                return saved;
            },
            std::chrono::seconds(3));
        EXPECT_GT(saves.saves, 2);
        EXPECT_EQ(saves.failures, 0) << saves.firstError;
        const std::map<std::string, std::string> left = SnapshotTree(P("f"));
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(left.at("site.kvp") == contents[0] || left.at("site.kvp") == contents[1]);
    }
}

} // namespace
