#include "platform/settings_file_store.h"

#include "model/files/safe_file_writer.h"
#include "tests/model/option_test_support.h"
#include "tests/support/concurrent_saves.h"
#include "tests/support/killed_at_rename.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using tessellon_test::ERenameKill;

// The names in the folder.
std::vector<std::string> Listed(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& [name, content] : tessellon_test::SnapshotTree(folder)) {
        names.push_back(name);
    }
    return names;
}

TEST(SettingsFileStore, KeepsAwkwardTextsAndNumbersAcrossReopening)
{
    tessellon_test::CScratchFolder folder;
    const std::string path = (folder.Root() / "deeper" / "Tessellon.conf").string();
    const std::vector<std::string> texts = {
        "",
        "C:\\Website Project",
        "  padded  ",
        "$HOME/${USER}",
        "a=b",
        "#not a comment",
        "; nor this",
        "[section]",
        "line\nbreak\ttab",
        "quote \" and backslash \\",
        "caf\xc3\xa9",
    };
    {
        CFileSettingsStore store(path);
        for (size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(store.WriteString("", "Text " + std::to_string(i), texts[i]));
        }
        ASSERT_TRUE(store.WriteInt("", "Low", INT32_MIN));
        ASSERT_TRUE(store.WriteInt("", "High", INT32_MAX));
        ASSERT_TRUE(store.WriteString("WindowStates", "Main", "1 2 3 4"));
        ASSERT_TRUE(store.Flush());
    }
    CFileSettingsStore store(path);
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string read = "unchanged";
        EXPECT_TRUE(store.ReadString("", "Text " + std::to_string(i), read));
        EXPECT_EQ(read, texts[i]) << i;
    }
    int32_t number = 0;
    EXPECT_TRUE(store.ReadInt("", "Low", number));
    EXPECT_EQ(number, INT32_MIN);
    EXPECT_TRUE(store.ReadInt("", "High", number));
    EXPECT_EQ(number, INT32_MAX);
    std::string text;
    EXPECT_TRUE(store.ReadString("WindowStates", "Main", text));
    EXPECT_EQ(text, "1 2 3 4");
    EXPECT_FALSE(store.ReadString("", "Main", text));
}

TEST(SettingsFileStore, MissingAndMalformedValuesLeaveTheOutputAlone)
{
    tessellon_test::CScratchFolder folder;
    const auto path = folder.Root() / "Tessellon.conf";
    tessellon_test::WriteFile(path, "Preview Type=abc\nAuto Save Interval=12x\nHuge=4294967296\nGood=-7\n");
    CFileSettingsStore store(path.string());
    int32_t number = 42;
    EXPECT_FALSE(store.ReadInt("", "Preview Type", number));
    EXPECT_FALSE(store.ReadInt("", "Auto Save Interval", number));
    EXPECT_FALSE(store.ReadInt("", "Huge", number));
    EXPECT_FALSE(store.ReadInt("", "Absent", number));
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(store.ReadInt("", "Good", number));
    EXPECT_EQ(number, -7);
    std::string text = "kept";
    EXPECT_FALSE(store.ReadString("", "a/b", text));
    EXPECT_FALSE(store.WriteString("", "../escape", "x"));
    EXPECT_EQ(text, "kept");
}

TEST(SettingsFileStore, RefusesTextItWouldStoreAsNothing)
{
    tessellon_test::CScratchFolder folder;
    CFileSettingsStore store((folder.Root() / "Tessellon.conf").string());
    EXPECT_FALSE(store.WriteString("", "Legacy", "caf\xe9"));
}

TEST(SettingsFileStore, FlushFailsWhenTheFolderCannotBeMade)
{
    tessellon_test::CScratchFolder folder;
    tessellon_test::WriteFile(folder.Root() / "file", "x");
    CFileSettingsStore store((folder.Root() / "file" / "Tessellon.conf").string());
    ASSERT_TRUE(store.WriteInt("", "Value", 1));
    EXPECT_FALSE(store.Flush());
}

// The fault: the save deleted the options file before it renamed the new
// one in, and synced nothing; a save killed in between left no options
// file, and its temporary stayed for ever. Killed just before and just
// after its rename, the next start finds the old or the new options.
TEST(SettingsFileStore, ASaveKilledAtItsRenameLeavesTheOldOrTheNewFileAndNothingElse)
{
    for (const ERenameKill when : { ERenameKill::kBeforeTheRename, ERenameKill::kAfterTheRename }) {
        const bool before = when == ERenameKill::kBeforeTheRename;
        SCOPED_TRACE(before ? "before the rename" : "after the rename");
        tessellon_test::CScratchFolder folder;
        const std::string path = (folder.Root() / "config" / "Tessellon.conf").string();
        {
            CFileSettingsStore store(path);
            ASSERT_TRUE(store.WriteString("", "Value", "old"));
            ASSERT_TRUE(store.Flush());
        }
        const auto killed = tessellon_test::RunKilledAtRename(
            [&] {
                CFileSettingsStore store(path);
                store.WriteString("", "Value", "new");
                store.Flush();
            },
            1, when);
        ASSERT_EQ(killed, tessellon_test::EKillAtRename::kKilled);
        // The next start.
        CFileSettingsStore store(path);
        std::string value;
        EXPECT_TRUE(store.ReadString("", "Value", value));
        EXPECT_EQ(value, before ? "old" : "new");
        EXPECT_EQ(Listed(folder.Root() / "config"), std::vector<std::string> { "Tessellon.conf" });
    }
}

// What killed saves of earlier builds left (wxFileConfig's temporaries)
// goes at the start, and so does what a killed save of this one leaves
// where the file system has no unnamed files; other files stay.
TEST(SettingsFileStore, TheStartRemovesTheTemporariesOfKilledSaves)
{
    tessellon_test::CScratchFolder folder;
    const auto file = [&](const char* name) { return folder.Root() / "config" / name; };
    tessellon_test::WriteFile(file("Tessellon.conf"), "Value=kept\n");
    const std::string killed
        = MakeSideFileName((folder.Root() / "config").string(), "Tessellon.conf", ".tmp-");
    for (const std::string& name : { std::string("TessellonAb3dEf"), std::string("Tessellon0x9ZZq"), killed,
             std::string(".Tessellon.conf.tmp-Ab3dEf9h"), std::string("Tessellon.conf.bak"),
             std::string("TessellonAb3dE"), std::string("TessellonAb3dEf7"), std::string("Tessellon.cAb3dE"),
             std::string("OtherAb3dEf") }) {
        tessellon_test::WriteFile(file(name.c_str()), "x");
    }
    CFileSettingsStore store(file("Tessellon.conf").string());
    // A name of the temporaries' shape that this program did not make stays.
    EXPECT_EQ(Listed(folder.Root() / "config"),
        (std::vector<std::string> { ".Tessellon.conf.tmp-Ab3dEf9h", "OtherAb3dEf", "Tessellon.cAb3dE",
            "Tessellon.conf", "Tessellon.conf.bak", "TessellonAb3dE", "TessellonAb3dEf7" }));
    std::string value;
    EXPECT_TRUE(store.ReadString("", "Value", value));
    EXPECT_EQ(value, "kept");
}

// The fault: with four programs saving their options at once, a save now
// and then failed ("Cannot write registry."), as one deleted the file
// another was about to replace.
TEST(SettingsFileStore, FourProgramsSavingAtOnceNeverFail)
{
    tessellon_test::CScratchFolder folder;
    const std::string path = (folder.Root() / "config" / "Tessellon.conf").string();
    std::unique_ptr<CFileSettingsStore> store; // each process's own, as each program has one
    const tessellon_test::CConcurrentSaves saves = tessellon_test::SaveFromProcesses(
        4,
        [&](int process, std::string& error) {
            if (!store) {
                store = std::make_unique<CFileSettingsStore>(path);
            }
            static int32_t count = 0;
            if (!store->WriteInt("", "Saved By", process) || !store->WriteInt("", "Count", ++count)
                || !store->Flush()) {
                error = "a save of process " + std::to_string(process) + " failed";
                return false;
            }
            return true;
        },
        std::chrono::seconds(3));
    EXPECT_GT(saves.saves, 40);
    EXPECT_EQ(saves.failures, 0) << saves.firstError;
    CFileSettingsStore next(path);
    int32_t savedBy = -1;
    EXPECT_TRUE(next.ReadInt("", "Saved By", savedBy));
    EXPECT_TRUE(savedBy >= 0 && savedBy < 4) << savedBy;
    EXPECT_EQ(Listed(folder.Root() / "config"), std::vector<std::string> { "Tessellon.conf" });
    // A new options file is the user's alone to read.
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SettingsFileStore, FolderComesFromTheEnvironment)
{
    tessellon_test::CEnvironmentOverride env;
    env.Set("TESSELLON_CONFIG_DIR", "/tmp/somewhere");
    EXPECT_EQ(GetSettingsFolder(), "/tmp/somewhere");
    env.Unset("TESSELLON_CONFIG_DIR");
    env.Set("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(GetSettingsFolder(), "/tmp/config/Tessellon");
    env.Unset("XDG_CONFIG_HOME");
    env.Set("HOME", "/home/someone");
    EXPECT_EQ(GetSettingsFolder(), "/home/someone/.config/Tessellon");
}

// Regression: a relative override or a missing HOME gave a folder relative
// to the working folder.
TEST(SettingsFileStore, FolderIsAlwaysAbsolute)
{
    tessellon_test::CEnvironmentOverride env;
    env.Unset("XDG_CONFIG_HOME");
    env.Set("HOME", "/home/someone");
    env.Set("TESSELLON_CONFIG_DIR", "relative/config");
    EXPECT_EQ(GetSettingsFolder(), "/home/someone/.config/Tessellon");
    env.Unset("TESSELLON_CONFIG_DIR");
    env.Unset("HOME");
    const std::string folder = GetSettingsFolder();
    EXPECT_TRUE(folder.empty() || (folder.starts_with("/") && folder.ends_with("/.config/Tessellon")))
        << folder;
}

// Every option written by one run reads back in the next through the real store.
TEST(SettingsFileStore, EveryOptionSurvivesARestart)
{
    COptionHarness h;
    const std::string path = (h.m_folder.Root() / "config" / "Tessellon.conf").string();
    std::vector<std::string> written;
    {
        CFileSettingsStore store(path);
        COptionServices services = h.Services();
        services.pStore = &store;
        CGlobalOption options(&h.m_style, services);
        int row = 0;
        for (const COptionValue& value : GetOptionTable()) {
            SetDistinctOption(options, value, row++);
            written.push_back(DescribeOption(options, value));
        }
    }
    CFileSettingsStore store(path);
    COptionServices services = h.Services();
    services.pStore = &store;
    CLayoutDrawStyle style;
    CGlobalOption options(&style, services);
    options.LoadFromRegistry();
    int row = 0;
    for (const COptionValue& value : GetOptionTable()) {
        EXPECT_EQ(DescribeOption(options, value), written[row++]) << value.pszName;
    }
}

} // namespace
