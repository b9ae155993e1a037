// The auto-saved copies' names and folder listing, and the recent-file
// list kept in the settings.
#include "shell/auto_save_files.h"
#include "shell/recent_file_list.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/file_times.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Checks how auto-saved copies are named, listed and pruned, and how the recent-file list orders
// and stores its entries. Naming is table driven, one row per copy, and needs no disk. The folder
// test writes real files in a scratch folder, while the recent-file test keeps its settings in a
// memory store that a second list then reads back.
struct SAutoSaveNameCase
{
    const char* name;
    const char* project;
    int month;
    int day;
    int hour;
    int minute;
    const char* expected;
};

class CAutoSaveNameTest : public testing::TestWithParam<SAutoSaveNameCase>
{
};

TEST_P(CAutoSaveNameTest, NamesTheCopyByProjectAndLocalTime)
{
    const SAutoSaveNameCase& row = GetParam();
    std::tm when {};
    // std::tm counts months from 0, so March, 3 in the row, becomes 2. The year stays unset, as
    // the expected names hold none.
    when.tm_mon = row.month - 1;
    when.tm_mday = row.day;
    when.tm_hour = row.hour;
    when.tm_min = row.minute;
    EXPECT_EQ(MakeAutoSaveFileName(row.project, when), row.expected);
}

// Hours and minutes are written without padding: 14:07 gives "14h 7m" and midnight "0h 0m". An
// empty project name falls back to "Untitled".
INSTANTIATE_TEST_SUITE_P(Names, CAutoSaveNameTest,
    testing::Values(
        SAutoSaveNameCase { "Afternoon", "Untitled", 3, 5, 14, 7, "Untitled (Mar 5, 14h 7m).kvp" },
        SAutoSaveNameCase { "Midnight", "shop", 1, 1, 0, 0, "shop (Jan 1, 0h 0m).kvp" },
        SAutoSaveNameCase { "December", "a b", 12, 31, 23, 59, "a b (Dec 31, 23h 59m).kvp" },
        // A name that would reach outside the folder keeps only its last part.
        SAutoSaveNameCase { "NameWithSeparators", "../../etc/x", 6, 2, 9, 30, "x (Jun 2, 9h 30m).kvp" },
        SAutoSaveNameCase { "EmptyName", "", 6, 2, 9, 30, "Untitled (Jun 2, 9h 30m).kvp" }),
    [](const testing::TestParamInfo<SAutoSaveNameCase>& info) { return std::string(info.param.name); });

TEST(AutoSaveFolderTest, ListsProjectCopiesNewestFirstAndPrunesTheOldest)
{
    tessellon_test::CScratchFolder scratch;
    const std::string folder = scratch.Path("auto");
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "copy" + std::to_string(i) + ".kvp";
        tessellon_test::WriteFile(folder + "/" + name, "x");
        // Newest first is only a definite order if no two copies share a time, so each one is made
        // to be later than the last.
        tessellon_test::WaitForLaterCreationTime(folder, name);
    }
    tessellon_test::WriteFile(folder + "/notes.txt", "not a copy");

    EXPECT_EQ(ListAutoSaveNames(folder),
        (std::vector<std::string> { "copy4.kvp", "copy3.kvp", "copy2.kvp", "copy1.kvp", "copy0.kvp" }));
    // The number is how many copies to keep, not how many to delete: of five, copy4 and copy3
    // stay. The text file is neither listed nor counted, and it survives.
    PruneAutoSaveFolder(folder, 2);
    EXPECT_EQ(ListAutoSaveNames(folder), (std::vector<std::string> { "copy4.kvp", "copy3.kvp" }));
    EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));
    // A folder that does not exist, or an empty path, gives an empty list rather than an
    // exception.
    EXPECT_TRUE(ListAutoSaveNames(scratch.Path("missing")).empty());
    EXPECT_TRUE(ListAutoSaveNames("").empty());
}

TEST(RecentFileListTest, KeepsFifteenNewestFirstWithoutDoubles)
{
    CMemorySettingsStore store;
    CRecentFileList list(&store);
    for (int i = 1; i <= 17; ++i)
        list.Add("/p/" + std::to_string(i) + ".kvp");
    // After 17 additions to 15 places, entries 1 and 2 have dropped off the end, which leaves 3 as
    // the last. The size is asserted first because the next lines index the list.
    ASSERT_EQ(list.GetSize(), CRecentFileList::kSize);
    EXPECT_EQ(list[0], "/p/17.kvp");
    EXPECT_EQ(list[14], "/p/3.kvp");

    // Adding a path already in the list moves it to the front, so the size stays 15 and 17 slips
    // to index 1.
    list.Add("/p/10.kvp");
    EXPECT_EQ(list.GetSize(), 15);
    EXPECT_EQ(list[0], "/p/10.kvp");
    EXPECT_EQ(list[1], "/p/17.kvp");

    // Removes 17, which brings 16 up to index 1. The index 99 is out of range and changes nothing.
    list.Remove(1);
    list.Remove(99);
    EXPECT_EQ(list[1], "/p/16.kvp");

    std::string stored;
    // Stored entries are numbered from 1, so list[0] is kept as File1.
    ASSERT_TRUE(store.ReadString("Recent File List", "File1", stored));
    EXPECT_EQ(stored, "/p/10.kvp");
    // A new list on the same store reads the saved entries, so the equality shows that the removal
    // was stored as well as the additions.
    CRecentFileList again(&store);
    EXPECT_EQ(again.Entries(), list.Entries());
}

} // namespace
