#include "model/files/folder_index.h"
#include "model/files/safe_file_writer.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

class FolderIndexTest : public testing::Test
{
protected:
    std::string P(const std::string& relative) const { return m_scratch.Path(relative); }

    // "bg1.gif", "bg2.gif", ... in the folder "img".
    static std::string Next(CFolderIndex& index)
    {
        return index.FindFreeName("bg/.gif", 1, 999, [](int n) { return "bg" + std::to_string(n) + ".gif"; });
    }

    CScratchFolder m_scratch;
};

// The numbered names a run takes are the ones a walk from the first number
// with a look at the disk for each would take, also when names are freed
// again or taken by someone else meanwhile.
TEST_F(FolderIndexTest, NumberedNamesAreTheFirstFreeOnes)
{
    WriteFile(P("img/bg1.gif"), "1");
    WriteFile(P("img/bg3.gif"), "3");
    fs::create_directories(P("img/bg4.gif"));
    fs::create_symlink(P("nowhere"), P("img/bg5.gif"));
    CFolderIndex index(P("img"));
    EXPECT_EQ(Next(index), "bg2.gif");
    // Found, not claimed: asked again, the same.
    EXPECT_EQ(Next(index), "bg2.gif");
    index.Add("bg2.gif", "2", 1);
    EXPECT_EQ(Next(index), "bg6.gif");
    index.Add("bg6.gif", "6", 1);
    // The run takes a name back: it is the first free one again.
    index.Remove("bg2.gif");
    EXPECT_EQ(Next(index), "bg2.gif");
    index.Add("bg2.gif", "2", 1);
    // A file that someone else made since the listing holds its name.
    WriteFile(P("img/bg7.gif"), "7");
    EXPECT_EQ(Next(index), "bg8.gif");
    // Another series keeps its own count.
    EXPECT_EQ(index.FindFreeName("fr/.jpg", 1, 9, [](int n) { return "fr" + std::to_string(n) + ".jpg"; }),
        "fr1.jpg");
}

TEST_F(FolderIndexTest, ASeriesWithEveryNumberTakenGivesNoName)
{
    WriteFile(P("img/bg1.gif"), "1");
    WriteFile(P("img/bg2.gif"), "2");
    CFolderIndex index(P("img"));
    EXPECT_EQ(index.FindFreeName("bg/.gif", 1, 2, [](int n) { return "bg" + std::to_string(n) + ".gif"; }), "");
}

// Files of one size are told apart by their bytes, whatever their digests
// say; the first equal file in listing order and then in writing order is
// the one found; a removed file, the excepted name and an empty file never
// match.
TEST_F(FolderIndexTest, IdenticalFilesAreFoundByTheirBytes)
{
    WriteFile(P("img/a.gif"), "GIF89a-aaaa");
    WriteFile(P("img/b.gif"), "GIF89a-bbbb");
    WriteFile(P("img/empty.gif"), "");
    CFolderIndex index(P("img"));
    EXPECT_EQ(index.FindIdentical("GIF89a-bbbb", 11), P("img/b.gif"));
    EXPECT_EQ(index.FindIdentical("GIF89a-bbbc", 11), "");
    EXPECT_EQ(index.FindIdentical("GIF89a-bbbb", 11, "b.gif"), "");
    EXPECT_EQ(index.FindIdentical("", 0), "");
    index.Add("c.gif", "GIF89a-cccc", 11);
    WriteFile(P("img/c.gif"), "GIF89a-cccc");
    EXPECT_EQ(index.FindIdentical("GIF89a-cccc", 11), P("img/c.gif"));
    index.Add("d.gif", "GIF89a-cccc", 11);
    WriteFile(P("img/d.gif"), "GIF89a-cccc");
    EXPECT_EQ(index.FindIdentical("GIF89a-cccc", 11, "d.gif"), P("img/c.gif"));
    EXPECT_EQ(index.FindIdentical("GIF89a-cccc", 11, "c.gif"), P("img/d.gif"));
    index.Remove("c.gif");
    EXPECT_EQ(index.FindIdentical("GIF89a-cccc", 11), P("img/d.gif"));
    // A file changed behind the index's back is compared as it is now.
    WriteFile(P("img/d.gif"), "GIF89a-dddd");
    EXPECT_EQ(index.FindIdentical("GIF89a-cccc", 11), "");
}

TEST_F(FolderIndexTest, AFolderChangedByAnotherIsSeenAsStale)
{
    WriteFile(P("img/a.gif"), "a");
    CFolderIndex index(P("img"));
    EXPECT_FALSE(index.IsStale());
    // The index's own writes, when told of them, leave it current.
    WriteFile(P("img/b.gif"), "b");
    index.Add("b.gif", "b", 1);
    EXPECT_FALSE(index.IsStale());
    // A change it was not told of: the folder's times differ (set apart
    // here, as two changes may fall in one tick of the file system's clock).
    const timespec times[2] = { { 1, 0 }, { 1, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, P("img").c_str(), times, 0), 0);
    EXPECT_TRUE(index.IsStale());
}

// A run drops the indexes of changed folders and lists them again.
TEST_F(FolderIndexTest, ARunListsAChangedFolderAgain)
{
    WriteFile(P("img/bg1.gif"), "1");
    CFolderIndexRun run;
    EXPECT_EQ(Next(run.IndexFor(P("img/"))), "bg2.gif");
    fs::remove(P("img/bg1.gif"));
    const timespec times[2] = { { 1, 0 }, { 1, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, P("img").c_str(), times, 0), 0);
    run.DropStaleIndexes();
    EXPECT_EQ(Next(run.IndexFor(P("img"))), "bg1.gif");
}

// The temporaries of killed saves go when a run first indexes the folder;
// one a running save holds stays, and so does a user's file of a like shape.
TEST_F(FolderIndexTest, ARunClearsWhatKilledSavesLeft)
{
    const std::string killed = MakeSideFileName(P("site"), "index.html", ".tmp-");
    const std::string running = MakeSideFileName(P("site"), "index.html", ".tmp-");
    WriteFile(P("site/" + killed), "killed");
    WriteFile(P("site/" + running), "running");
    WriteFile(P("site/.index.html.tmp-abcdEFG1"), "the user's");
    const int held = open(P("site/" + running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    CFolderIndexRun run;
    CFolderIndex& index = run.IndexFor(P("site"));
    EXPECT_FALSE(fs::exists(P("site/" + killed)));
    EXPECT_FALSE(index.IsTaken(killed));
    EXPECT_TRUE(fs::exists(P("site/" + running)));
    EXPECT_TRUE(index.IsTaken(running));
    EXPECT_EQ(ReadFile(P("site/.index.html.tmp-abcdEFG1")), "the user's");
    close(held);
}

TEST_F(FolderIndexTest, OutsideARunEachUseListsTheFolderAfresh)
{
    WriteFile(P("img/bg1.gif"), "1");
    EXPECT_EQ(CFolderIndexRun::Current(), nullptr);
    EXPECT_EQ(Next(*CFolderIndexUse(P("img"))), "bg2.gif");
    CFolderIndexRun run;
    {
        const CFolderIndexRun::CScope scope(run);
        EXPECT_EQ(CFolderIndexRun::Current(), &run);
        CFolderIndexUse(P("img/"))->Add("bg2.gif", "2", 1);
        // The run's index, which knows of bg2.gif though no file is there.
        EXPECT_EQ(Next(*CFolderIndexUse(P("img"))), "bg3.gif");
    }
    EXPECT_EQ(CFolderIndexRun::Current(), nullptr);
    EXPECT_EQ(Next(*CFolderIndexUse(P("img"))), "bg2.gif");
}

TEST_F(FolderIndexTest, SyncingWhatARunWroteSucceeds)
{
    WriteFile(P("site/index.html"), "x");
    CFolderIndexRun run;
    run.NoteWrittenFolder(P("site"));
    run.NoteWrittenFolder(P("site"));
    run.NoteWrittenFolder(P("gone"));
    int error = -1;
    EXPECT_TRUE(run.SyncToDisk(&error));
    EXPECT_EQ(error, -1);
}

} // namespace
