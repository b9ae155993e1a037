/*
 * Exercises the routines that count, list, create and delete folder trees on real files in a
 * scratch folder. Tests build a tree with absolute paths from P, call a routine and compare its
 * result, or compare snapshots taken before and after. The tests that plant links into an outside
 * folder show that a walk treats a link as an entry and leaves its target alone. Refusals are
 * checked the same way: the call fails or does nothing, and the snapshot stays equal.
 */
#include "model/files/folder_tree.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

class FolderTreeTest : public testing::Test
{
protected:
    CScratchFolder m_scratch;
    std::string P(const std::string& relative) const { return m_scratch.Path(relative); }

    // Files and folders outside the work tree that links inside it point
    // to; no routine given the work tree may change them.
    void MakeOutsideTargets()
    {
        WriteFile(P("outside/keep.txt"), "keep");
        WriteFile(P("outside/sub/deep.txt"), "deep");
        // The folder must exist first, as create_symlink makes no parents.
        fs::create_directories(P("work"));
        fs::create_symlink(P("outside"), P("work/link-to-folder"));
        fs::create_symlink(P("outside/keep.txt"), P("work/link-to-file"));
    }
};

TEST_F(FolderTreeTest, CountsEachFolderWithItsDotEntries)
{
    fs::create_directories(P("empty"));
    EXPECT_EQ(CountFilesInFolderTree(P("empty")), 2);

    WriteFile(P("three/a"), "");
    WriteFile(P("three/b"), "");
    WriteFile(P("three/c"), "");
    fs::create_directories(P("three/sub"));
    // Two dot entries of "three", its three files and the two dot entries of "sub" make 7; "sub"
    // adds nothing for its own name.
    EXPECT_EQ(CountFilesInFolderTree(P("three")), 2 + 3 + 2);

    // A missing folder, a plain file and a relative path all count as 0, not as an error.
    EXPECT_EQ(CountFilesInFolderTree(P("missing")), 0);
    EXPECT_EQ(CountFilesInFolderTree(P("three/a")), 0);
    EXPECT_EQ(CountFilesInFolderTree("three"), 0);
}

TEST_F(FolderTreeTest, CountDoesNotFollowLinksIntoFolders)
{
    MakeOutsideTargets();
    // Two links count one each; the folder behind the first is not walked.
    EXPECT_EQ(CountFilesInFolderTree(P("work")), 2 + 2);
}

TEST_F(FolderTreeTest, ListsRegularFilesMatchingThePattern)
{
    WriteFile(P("list/a.kvp"), "aa");
    WriteFile(P("list/b.KVP"), "b");
    WriteFile(P("list/noext"), "nnnn");
    fs::create_directories(P("list/folder.kvp"));
    // This link and "folder.kvp" fit the pattern by name, yet neither is listed: a link is left
    // out even when its target is a regular file.
    fs::create_symlink(P("list/a.kvp"), P("list/link.kvp"));

    std::vector<std::string> names;
    ListFilesInFolder(P("list"), "*.*", names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "a.kvp", "b.KVP", "noext" }));

    names.clear();
    // The pattern is case-sensitive, so "b.KVP" is left out.
    ListFilesInFolder(P("list"), "*.kvp", names);
    EXPECT_EQ(names, (std::vector<std::string> { "a.kvp" }));

    names.clear();
    std::vector<uint64_t> sizes;
    ListFilesWithSize(P("list"), "*.*", names, sizes);
    ASSERT_EQ(names.size(), sizes.size());
    // The two lists run in parallel. The files hold 2, 1 and 4 bytes, so a size paired with the
    // wrong name would show.
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(sizes[i], fs::file_size(P("list/" + names[i]))) << names[i];
    }

    names.clear();
    std::vector<FileTime> times;
    ListFilesWithCreationTime(P("list"), "*.kvp", names, times);
    ASSERT_EQ(times.size(), 1u);
    // After 2020-01-01 in 100 ns units since 1601.
    EXPECT_GT(times[0], 132223104000000000ull);
}

// The fault: a listing stopped at 100,000 entries, so a second import into
// a larger folder did not see the files already there and copied them again.
TEST_F(FolderTreeTest, ListsAFolderOfMoreThanAHundredThousandFiles)
{
    constexpr int kFiles = 100010;
    const std::string folder = P("many");
    fs::create_directories(folder);
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = folder + "/f" + std::to_string(i);
        // O_EXCL makes sure that each open creates a new file, and closing it at once keeps the
        // loop within the handle limit.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << path;
        close(fd);
    }
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    ListFilesWithSize(folder, "*.*", names, sizes);
    EXPECT_EQ(names.size(), size_t(kFiles));
    EXPECT_EQ(CountFilesInFolderTree(folder), kFiles + 2);
    EXPECT_TRUE(DeleteFolderTree(folder));
}

TEST_F(FolderTreeTest, CreatesMissingParents)
{
    EXPECT_TRUE(CreateFolderPath(P("a/b/c")));
    EXPECT_TRUE(fs::is_directory(P("a/b/c")));
    EXPECT_TRUE(CreateFolderPath(P("x/y/z/")));
    EXPECT_TRUE(fs::is_directory(P("x/y/z")));
    // A folder that is already there counts as success.
    EXPECT_TRUE(CreateFolderPath(P("x/y/z")));
}

TEST_F(FolderTreeTest, CreatingOverAFileFailsAndCreatesNothing)
{
    WriteFile(P("file"), "content");
    const auto before = SnapshotTree(m_scratch.Root());
    EXPECT_FALSE(CreateFolderPath(P("file")));
    EXPECT_FALSE(CreateFolderPath(P("file/sub/deeper")));
    EXPECT_FALSE(CreateFolderPath("relative/folder"));
    EXPECT_EQ(SnapshotTree(m_scratch.Root()), before);
}

TEST_F(FolderTreeTest, DeleteFolderTreeRemovesEverythingButWhatLinksPointTo)
{
    MakeOutsideTargets();
    WriteFile(P("work/a.txt"), "a");
    WriteFile(P("work/sub/b.txt"), "b");
    WriteFile(P("work/sub/deeper/c.txt"), "c");
    // This link sits two levels down, so the deletion meets it during its descent and not just at
    // the top.
    fs::create_symlink(P("outside/sub"), P("work/sub/deeper/link"));
    const auto outside = SnapshotTree(P("outside"));

    EXPECT_TRUE(DeleteFolderTree(P("work")));
    // symlink_status does not follow links, so even a dangling link left at this path would count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(P("work"))));
    EXPECT_EQ(SnapshotTree(P("outside")), outside);
}

// Regression: every level of a walk held a folder handle, so a tree deeper
// than the handle limit was counted short and deleted only in part.
TEST_F(FolderTreeTest, TreesDeeperThanTheHandleLimitAreCountedAndDeleted)
{
    // "deep" and the 150 folders below it are 151 folders with two dot entries each, plus one
    // file: 2 * 151 + 1 = 303.
    constexpr int kDepth = 150;
    std::string leaf = P("deep");
    for (int i = 0; i < kDepth; ++i) {
        leaf += "/d";
    }
    WriteFile(leaf + "/file.txt", "x");
    // Runs in the child process of EXPECT_EXIT, so the lowered limit does not reach the other
    // tests, while the deletion on disk is visible to the parent.
    const auto withFewHandles = [&] {
        const rlimit few { 32, 32 };
        setrlimit(RLIMIT_NOFILE, &few);
        const bool counted = CountFilesInFolderTree(P("deep")) == 2 * (kDepth + 1) + 1;
        const bool deleted = DeleteFolderTree(P("deep"));
        // The exit code tells what failed: 1 for the count, 2 for the deletion, 3 for both.
        std::_Exit((counted ? 0 : 1) | (deleted ? 0 : 2));
    };
    EXPECT_EXIT(withFewHandles(), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(P("deep")));
}

TEST_F(FolderTreeTest, DeleteFolderTreeRefusesLinksAndDotPaths)
{
    MakeOutsideTargets();
    WriteFile(P("work/sub/x"), "x");
    const auto before = SnapshotTree(m_scratch.Root());

    // Refused are links to folders, also with a trailing slash that would resolve to the target, a
    // link to a file, paths ending in a dot entry, spellings of the root, a relative path and an
    // empty one.
    for (const std::string& path : { P("work/link-to-folder"), P("work/link-to-folder/"), P("work/sub/.."),
             P("work/sub/."), P("work/link-to-file"), std::string("/."), std::string("/"), std::string("//"),
             std::string("work"), std::string() }) {
        EXPECT_FALSE(DeleteFolderTree(path)) << path;
    }
    EXPECT_EQ(SnapshotTree(m_scratch.Root()), before);
}

TEST_F(FolderTreeTest, DeleteFilesInFolderKeepsSubFoldersAndLinkTargets)
{
    MakeOutsideTargets();
    WriteFile(P("work/a.html"), "a");
    WriteFile(P("work/.hidden"), "h");
    WriteFile(P("work/images/x.gif"), "x");
    const auto outside = SnapshotTree(P("outside"));

    DeleteFilesInFolder(P("work"));

    // The files, the hidden one included, and both links are gone; the sub folder keeps its
    // content.
    EXPECT_EQ(SnapshotTree(P("work")),
        (std::map<std::string, std::string> { { "images", "<dir>" }, { "images/x.gif", "x" } }));
    EXPECT_EQ(SnapshotTree(P("outside")), outside);
}

TEST_F(FolderTreeTest, DeleteFilesInFolderRefusesDotPaths)
{
    WriteFile(P("work/sub/x"), "x");
    WriteFile(P("work/y"), "y");
    const auto before = SnapshotTree(m_scratch.Root());
    DeleteFilesInFolder(P("work/sub/.."));
    DeleteFilesInFolder(P("work/./sub"));
    DeleteFilesInFolder("work");
    EXPECT_EQ(SnapshotTree(m_scratch.Root()), before);
}

TEST_F(FolderTreeTest, WalksLeaveTheWorkingFolderAlone)
{
    WriteFile(P("work/sub/x"), "x");
    // The working folder belongs to the whole process, so a walk that changed it would redirect
    // relative paths used elsewhere.
    const fs::path before = fs::current_path();
    CountFilesInFolderTree(P("work"));
    DeleteFolderTree(P("work"));
    EXPECT_EQ(fs::current_path(), before);
}

} // namespace
