/*
 * Runs the file routines against real files in a scratch folder and compares bytes, return values
 * or whole folder snapshots afterwards. Most tests lay out files first, call a routine, then check
 * both its result and what it left on disk, including links, folders and pipes in the way. Two
 * tests change state shared by the whole process, the file size limit with its signal and the
 * installed message display, and each puts it back before its assertions on the outcome.
 */
#include "model/files/file_routines.h"
#include "model/files/folder_index.h"
#include "model/files/message_display.h"
#include "model/files/safe_file_writer.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using namespace tessellon_test;

// Each test gets its own fixture object and with it its own scratch folder. P turns a relative
// name into a path inside that folder, so tests should not build paths in other ways.
class FileRoutinesTest : public testing::Test
{
protected:
    CScratchFolder m_scratch;
    std::string P(const std::string& relative) const { return m_scratch.Path(relative); }
};

TEST_F(FileRoutinesTest, UniqueNamesFillTheFirstGap)
{
    fs::create_directories(P("f"));
    EXPECT_EQ(MakeUniqueFilePath(P("f"), "pattern.jpg"), P("f/pattern.jpg"));
    WriteFile(P("f/pattern.jpg"), "0");
    WriteFile(P("f/pattern1.jpg"), "1");
    WriteFile(P("f/pattern3.jpg"), "3");
    // Numbers 1 and 3 are taken, so the search stops at 2 and does not continue after the highest
    // number.
    EXPECT_EQ(MakeUniqueFilePath(P("f"), "pattern.jpg"), P("f/pattern2.jpg"));
    // A folder or a dangling link holds a name as much as a file does.
    fs::create_directories(P("f/pattern2.jpg"));
    fs::create_symlink(P("nowhere"), P("f/pattern4.jpg"));
    // Now 1 to 4 are all held. A plain existence check follows links and would call the dangling
    // "pattern4.jpg" free, so the entry itself has to be looked at.
    EXPECT_EQ(MakeUniqueFilePath(P("f"), "pattern.jpg"), P("f/pattern5.jpg"));
}

// Regression: a name without "." gave "name1.name".
TEST_F(FileRoutinesTest, UniqueNameWithoutExtensionGetsOnlyTheNumber)
{
    WriteFile(P("f/README"), "");
    EXPECT_EQ(MakeUniqueFilePath(P("f"), "README"), P("f/README1"));
    WriteFile(P("f/a.tar.gz"), "");
    // The number goes in front of the last dot only, so "a.tar.gz" becomes "a.tar1.gz".
    EXPECT_EQ(MakeUniqueFilePath(P("f"), "a.tar.gz"), P("f/a.tar1.gz"));
}

TEST_F(FileRoutinesTest, WholeFilesRoundTripWithEveryByte)
{
    fs::create_directories(P("f"));
    // The length is given because the text holds a NUL byte, at which the plain string constructor
    // would stop. The 17 bytes are 4 + 2 + 3 + 1 + 6 + 1.
    const std::string text("line\r\nNUL\0inside\xff", 17);
    EXPECT_TRUE(WriteTextFile(text, P("f/a.txt")));
    std::string read;
    EXPECT_TRUE(ReadTextFile(P("f/a.txt"), read));
    EXPECT_EQ(read, text);

    const std::vector<uint8_t> bytes { 0, 1, 2, 255, '\r', '\n' };
    EXPECT_TRUE(WriteBytesToFile(P("f/b.bin"), bytes.data(), bytes.size()));
    // Starts with a stray byte to show that a successful read replaces the old contents and does
    // not append to them.
    std::vector<uint8_t> got { 9 };
    EXPECT_TRUE(ReadFileToBytes(got, P("f/b.bin")));
    EXPECT_EQ(got, bytes);
}

TEST_F(FileRoutinesTest, EmptyOrMissingOrSpecialFilesReadAsFailureAndLeaveTheOutputAlone)
{
    WriteFile(P("f/empty"), "");
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that opens it the plain way would hang the test. "/dev/zero" is its counterpart: it never
    // ends.
    mkfifo(P("f/pipe").c_str(), 0600);
    fs::create_directories(P("f/folder"));
    for (const std::string& path :
        { P("f/empty"), P("f/missing"), P("f/pipe"), P("f/folder"), std::string("/dev/zero") }) {
        std::vector<uint8_t> bytes { 7 };
        // Starts as true, so a false afterwards proves that the call sets the flag on other
        // failures too. Only the flag tells an empty file from an unreadable one, as both return
        // false.
        bool empty = true;
        EXPECT_FALSE(ReadFileToBytes(bytes, path, &empty)) << path;
        EXPECT_EQ(empty, path == P("f/empty")) << path;
        EXPECT_EQ(bytes, std::vector<uint8_t> { 7 });
        std::string text = "kept";
        EXPECT_FALSE(ReadTextFile(path, text)) << path;
        EXPECT_EQ(text, "kept");
    }
}

// The one reader behind whole-file reads and the picture header queries.
TEST_F(FileRoutinesTest, RegularFileReaderStopsAtItsCapAndNeverWaitsOnAPipe)
{
    WriteFile(P("f/a.bin"), "abcdef");
    WriteFile(P("f/empty"), "");
    mkfifo(P("f/pipe").c_str(), 0600);
    std::string text;
    // Reaching the cap is no failure: the call succeeds with the first four of six bytes, so a
    // caller who needs the whole file must check the size some other way.
    EXPECT_TRUE(ReadRegularFile(P("f/a.bin"), text, 4));
    EXPECT_EQ(text, "abcd");
    EXPECT_TRUE(ReadRegularFile(P("f/a.bin"), text, 6));
    EXPECT_EQ(text, "abcdef");
    // An empty file is a success at this level and clears the text left from the read before,
    // whereas ReadTextFile reports the same file as a failure.
    EXPECT_TRUE(ReadRegularFile(P("f/empty"), text));
    EXPECT_EQ(text, "");
    std::vector<uint8_t> bytes { 7 };
    EXPECT_FALSE(ReadRegularFile(P("f/pipe"), bytes, 4));
    EXPECT_EQ(bytes, std::vector<uint8_t> { 7 });
}

// The fault: a reader took in up to its whole cap before it looked at the
// magic; a file of another kind is now read no further than that.
TEST_F(FileRoutinesTest, WholeFileReadStopsAfterAWrongSignature)
{
    struct Case
    {
        const char* name;
        std::string content;
        std::string read;
    };
    // A little over one megabyte, well below the cap of two, so the short result can come only
    // from the signature and not from the size.
    const std::string other = "PNG!!" + std::string(1 << 20, 'x');
    const std::string project = "KVRP " + std::string(1000, 'p');
    // The signature has five bytes, its closing blank included. "KVRPX" differs only in the fifth,
    // so the comparison has to cover them all. Files shorter than the signature come back whole.
    const Case cases[] = {
        { "OtherKind", other, "PNG!!" },
        { "DiffersInTheLastMagicByte", "KVRPX" + std::string(100, 'y'), "KVRPX" },
        { "RightKind", project, project },
        { "ShorterThanTheMagic", "KVR", "KVR" },
        { "ShortAndOther", "AB", "AB" },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        WriteFile(P("file.bin"), each.content);
        std::vector<uint8_t> bytes;
        // A wrong signature is still reported as kRead, with just the bytes looked at. The caller
        // has to test the signature itself before using the contents.
        EXPECT_EQ(ReadWholeFileWithin(P("file.bin"), bytes, 2 << 20, "KVRP "), WholeFileRead::kRead);
        // Sizes first: a failure does not print a megabyte.
        ASSERT_EQ(bytes.size(), each.read.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), each.read.begin()));
    }
    // Without a signature the whole file is read; the cap still comes first.
    WriteFile(P("file.bin"), other);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFileWithin(P("file.bin"), bytes, 2 << 20), WholeFileRead::kRead);
    EXPECT_EQ(bytes.size(), other.size());
    // The file is both too large and of the wrong kind; kTooLarge shows that the size is judged
    // before the signature.
    EXPECT_EQ(ReadWholeFileWithin(P("file.bin"), bytes, 1000, "KVRP "), WholeFileRead::kTooLarge);
    WriteFile(P("file.bin"), "");
    EXPECT_EQ(ReadWholeFileWithin(P("file.bin"), bytes, 1000, "KVRP "), WholeFileRead::kEmpty);
}

TEST_F(FileRoutinesTest, EmptyWritesLeaveAnEmptyFileAndReportFalse)
{
    WriteFile(P("f/a.txt"), "old");
    // The old text is gone although the call returns false, so after an empty write false does not
    // mean that the old file was kept.
    EXPECT_FALSE(WriteTextFile("", P("f/a.txt")));
    EXPECT_EQ(ReadFile(P("f/a.txt")), "");
    EXPECT_FALSE(WriteBytesToFile(P("f/b.bin"), "", 0));
    EXPECT_TRUE(fs::exists(P("f/b.bin")));
}

// A write that cannot finish leaves the old file byte for byte and no
// temporary file behind.
TEST_F(FileRoutinesTest, FailedWritesKeepTheOldFile)
{
    WriteFile(P("f/site.kvp"), "old project");
    fs::create_directories(P("f/folder-target"));

    // A folder already holds the target name here, and in the next line the parent folder is
    // missing; neither is removed or created to make room.
    EXPECT_FALSE(WriteTextFile("new", P("f/folder-target")));
    EXPECT_FALSE(WriteTextFile("new", P("missing-folder/a.txt")));

    // The disk "fills" in the middle of the write.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the routine can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteTextFile("a much longer new project", P("f/site.kvp"));
    // Put back before any assertion, since the limit would also hit a log or report file the test
    // program writes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);

    // The snapshot lists every entry in the folder, so a temporary file left behind would show up
    // as an extra one.
    EXPECT_EQ(SnapshotTree(P("f")),
        (std::map<std::string, std::string> { { "site.kvp", "old project" }, { "folder-target", "<dir>" } }));
}

TEST_F(FileRoutinesTest, AWriterThatIsNotCommittedChangesNothing)
{
    WriteFile(P("f/a.txt"), "old");
    {
        // The inner block ends the writer's life before the snapshot, so its cleanup without a
        // commit is part of what is checked.
        CSafeFileWriter writer;
        ASSERT_TRUE(writer.Open(P("f/a.txt")));
        ASSERT_TRUE(writer.Write("new", 3));
    }
    EXPECT_EQ(SnapshotTree(P("f")), (std::map<std::string, std::string> { { "a.txt", "old" } }));
}

TEST_F(FileRoutinesTest, ReplacingKeepsTheFilesPermissions)
{
    WriteFile(P("f/a.txt"), "old");
    // The write puts a new file in place of the old one, so the mode has to be carried over; 0640
    // is unlikely to come about by default.
    fs::permissions(P("f/a.txt"), fs::perms(0640));
    EXPECT_TRUE(WriteTextFile("new", P("f/a.txt")));
    EXPECT_EQ(fs::status(P("f/a.txt")).permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(FileRoutinesTest, ReplacingALinkReplacesTheLinkNotItsTarget)
{
    WriteFile(P("outside/target.txt"), "target");
    fs::create_directories(P("f"));
    fs::create_symlink(P("outside/target.txt"), P("f/a.txt"));
    EXPECT_TRUE(WriteTextFile("new", P("f/a.txt")));
    EXPECT_EQ(ReadFile(P("outside/target.txt")), "target");
    EXPECT_EQ(ReadFile(P("f/a.txt")), "new");
}

struct BackupCase
{
    const char* name;
    const char* file;
    const char* backup;
};
// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BackupTest : public FileRoutinesTest, public testing::WithParamInterface<BackupCase>
{
};

TEST_P(BackupTest, CopiesBesideTheFile)
{
    WriteFile(P(GetParam().file), "project bytes");
    WriteFile(P("outside/keep.txt"), "keep");
    EXPECT_TRUE(MakeBackupCopy(P(GetParam().file)));
    EXPECT_EQ(ReadFile(P(GetParam().backup)), "project bytes");
    EXPECT_EQ(ReadFile(P(GetParam().file)), "project bytes");
    // Exactly one new entry, in the file's own folder.
    const auto folder = SnapshotTree(fs::path(P(GetParam().file)).parent_path());
    // Two entries are the file and its backup; a temporary file or a backup under another name
    // would make it more.
    EXPECT_EQ(folder.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupTest,
    testing::Values(BackupCase { "Extension", "web/site.kvp", "web/site.bak" },
        BackupCase { "NoExtension", "web/site", "web/site.bak" },
        // Regression: the backup went to "srv/site.bak".
        BackupCase { "DotInFolder", "srv/site.v2/pages", "srv/site.v2/pages.bak" },
        BackupCase { "DotInFolderAndName", "srv/site.v2/a.kvp", "srv/site.v2/a.bak" }),
    [](const testing::TestParamInfo<BackupCase>& info) { return info.param.name; });

// Regression: a copy wrote into the target in place, so a link there carried
// the bytes to the file it named.
TEST_F(FileRoutinesTest, ACopyReplacesLinksAtTheTargetInsteadOfWritingThroughThem)
{
    WriteFile(P("src/a.txt"), "new bytes");
    WriteFile(P("elsewhere/victim.txt"), "victim");
    fs::create_directories(P("out"));
    fs::create_symlink(P("elsewhere/victim.txt"), P("out/soft.txt"));
    // A hard link is the same file under a second name, so writing in place would change
    // "victim.txt" as well. The copy must put a new file under the target name.
    fs::create_hard_link(P("elsewhere/victim.txt"), P("out/hard.txt"));
    for (const char* target : { "out/soft.txt", "out/hard.txt" }) {
        EXPECT_TRUE(CopyFileSafely(P("src/a.txt"), P(target))) << target;
        // Says something about the soft link only; for the hard link the proof is the unchanged
        // victim file after the loop.
        EXPECT_FALSE(fs::is_symlink(P(target))) << target;
        EXPECT_EQ(ReadFile(P(target)), "new bytes") << target;
    }
    EXPECT_EQ(ReadFile(P("elsewhere/victim.txt")), "victim");

    // A source that is no regular file leaves the target alone.
    fs::create_directories(P("src/folder"));
    for (const char* source : { "src/missing.txt", "src/folder" }) {
        EXPECT_FALSE(CopyFileSafely(P(source), P("out/soft.txt"))) << source;
        EXPECT_EQ(ReadFile(P("out/soft.txt")), "new bytes") << source;
    }
}

TEST_F(FileRoutinesTest, BackupReplacesAnOlderBackupAndFailsForAMissingFile)
{
    WriteFile(P("web/site.kvp"), "new");
    WriteFile(P("web/site.bak"), "older backup");
    EXPECT_TRUE(MakeBackupCopy(P("web/site.kvp")));
    EXPECT_EQ(ReadFile(P("web/site.bak")), "new");
    // Without a source no backup file may appear, not even an empty one.
    EXPECT_FALSE(MakeBackupCopy(P("web/missing.kvp")));
    EXPECT_FALSE(fs::exists(P("web/missing.bak")));
}

TEST_F(FileRoutinesTest, IdenticalImageIsFoundAmongOthers)
{
    WriteFile(P("img/bg3.gif"), "GIF89a-same");
    WriteFile(P("img/bg5.gif"), "GIF89a-diff");
    WriteFile(P("img/bg7.gif"), "GIF89a-same");
    // Two files match, and the order in which a folder is listed is not fixed, so either path is a
    // correct answer.
    const std::string found = CFolderIndex(P("img")).FindIdentical("GIF89a-same", 11);
    EXPECT_TRUE(found == P("img/bg3.gif") || found == P("img/bg7.gif")) << found;
}

TEST_F(FileRoutinesTest, ImageDifferingInOneByteIsNotFound)
{
    // Same length and a difference in the last byte only, so neither the size nor the beginning of
    // the file can settle the match.
    WriteFile(P("img/bg3.gif"), "GIF89a-samf");
    EXPECT_EQ(CFolderIndex(P("img")).FindIdentical("GIF89a-same", 11), "");
}

TEST_F(FileRoutinesTest, ImageIsNotFoundThroughALink)
{
    WriteFile(P("outside/same.gif"), "GIF89a-same");
    WriteFile(P("img/bg1.gif"), "GIF89a-diff");
    // The link leads to identical bytes, but only files that lie in the folder themselves count as
    // a match.
    fs::create_symlink(P("outside/same.gif"), P("img/link.gif"));
    EXPECT_EQ(CFolderIndex(P("img")).FindIdentical("GIF89a-same", 11), "");
}

TEST_F(FileRoutinesTest, FindsAnIdenticalFileButNeverAnEmptyOne)
{
    WriteFile(P("themes/a.gif"), "aaa");
    WriteFile(P("themes/b.gif"), "bbb");
    WriteFile(P("themes/empty.gif"), "");
    EXPECT_EQ(CFolderIndex(P("themes")).FindIdentical("bbb", 3), P("themes/b.gif"));
    EXPECT_EQ(CFolderIndex(P("themes")).FindIdentical("bbc", 3), "");
    // "empty.gif" would match byte for byte, yet empty content finds nothing. A missing folder
    // likewise gives an empty result and not an exception.
    EXPECT_EQ(CFolderIndex(P("themes")).FindIdentical("", 0), "");
    EXPECT_EQ(CFolderIndex(P("missing")).FindIdentical("aaa", 3), "");
}

// Every routine handed a folder or file leaves the rest of the disk alone.
TEST_F(FileRoutinesTest, NoRoutineChangesAnythingOutsideItsFolder)
{
    WriteFile(P("outside/keep.txt"), "keep");
    WriteFile(P("site.v2/pages"), "page");
    WriteFile(P("site.v2/img/a.gif"), "same");
    WriteFile(P("site.v2/img/b.gif"), "same");
    fs::create_symlink(P("outside"), P("site.v2/img/link"));
    fs::create_symlink(P("outside/keep.txt"), P("site.v2/img/keep.gif"));
    const auto outside = SnapshotTree(P("outside"));

    MakeBackupCopy(P("site.v2/pages"));
    WriteTextFile("x", P("site.v2/new.html"));
    WriteBytesToFile(P("site.v2/img/link"), "x", 1); // replaces the link entry only
    // "keep" is the content that "keep.gif" links to. The result is not looked at, because this
    // test is about what the calls leave on disk.
    CFolderIndex(P("site.v2/img")).FindIdentical("keep", 4);

    EXPECT_EQ(SnapshotTree(P("outside")), outside);
    auto top = SnapshotTree(m_scratch.Root());
    // Drops the entries of the two known trees. erase returns the next valid iterator, which is
    // why the loop header does not advance it.
    for (auto it = top.begin(); it != top.end();) {
        it = it->first.rfind("site.v2", 0) == 0 || it->first.rfind("outside", 0) == 0 ? top.erase(it)
                                                                                      : std::next(it);
    }
    // Only the scratch folder's own skeleton is left besides the two trees.
    for (const auto& [name, content] : top) {
        EXPECT_EQ(content, "<dir>") << name;
    }
}

// Collects the messages in order, so a test can compare the whole list at once.
class RecordingDisplay : public IMessageDisplay
{
public:
    void ShowStatusMessage(const std::string& message) override { m_messages.push_back(message); }
    std::vector<std::string> m_messages;
};

TEST(MessageDisplay, GoesThroughTheInstalledDisplay)
{
    RecordingDisplay display;
    SetMessageDisplay(&display);
    ShowMessageDialog("Project saved.");
    // The display is a local object known to the routine by its address, so it must be taken out
    // before the test ends. The second message then must not reach it, and the list stays at one
    // entry.
    SetMessageDisplay(nullptr);
    ShowMessageDialog("to stderr");
    EXPECT_EQ(display.m_messages, std::vector<std::string> { "Project saved." });
}

} // namespace
