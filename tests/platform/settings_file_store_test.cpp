#include "platform/settings_file_store.h"
#include "tests/model/option_test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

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
