/*
 * Pins down how the program's own folders, the user's folders and stored paths with placeholders
 * are turned into real paths. The functions under test read the environment and the home folder
 * for themselves, so each test prepares these through its scratch folder before it calls them.
 * Expected paths are built from the same scratch folder, never from a fixed home. The
 * parameterised suite reuses the fixture and sends each stored path through both
 * ExpandFolderPlaceholders and MakeNativePath, whose results differ on purpose.
 */
#include "model/files/program_folders.h"
#include "model/files/known_folders.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace tessellon_test;

class ProgramFoldersTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so each one works with its own scratch
    // object. The first test expects Data() without setting a variable, which means the
    // environment must already point there when a test body starts.
    CScratchFolder m_scratch;
    std::string Home() const { return m_scratch.Path("home"); }
    std::string Data() const { return m_scratch.Path("data"); }
};

TEST_F(ProgramFoldersTest, ProgramFoldersLieUnderTheDataFolderWithTheirExactCase)
{
    // The mix of upper and lower case is part of the contract: where file names are
    // case-sensitive, "Icons" and "icons" are two folders.
    EXPECT_EQ(GetProgramFolder(), Data());
    EXPECT_EQ(GetThemeFolder(), Data() + "/theme");
    EXPECT_EQ(GetHelpFolder(), Data() + "/help");
    EXPECT_EQ(GetIconsFolder(), Data() + "/Icons");
    EXPECT_EQ(GetLayoutFolder(), Data() + "/Layout");
    EXPECT_EQ(GetLayoutsFolder(), Data() + "/Layouts");
    EXPECT_EQ(GetResourceFolder(), Data() + "/resource");

    // Trailing slashes must be dropped before a name is joined on, or the result would hold
    // "///theme".
    m_scratch.Env().Set("TESSELLON_DATA_DIR", Data() + "//");
    EXPECT_EQ(GetThemeFolder(), Data() + "/theme");
}

TEST_F(ProgramFoldersTest, WithoutTheVariableTheInstalledFolderServes)
{
    m_scratch.Env().Unset("TESSELLON_DATA_DIR");
    EXPECT_EQ(GetProgramFolder(), TESSELLON_EXPECTED_INSTALL_DATA_DIR);
    // A relative value would depend on the working folder: ignored.
    m_scratch.Env().Set("TESSELLON_DATA_DIR", "data");
    EXPECT_EQ(GetProgramFolder(), TESSELLON_EXPECTED_INSTALL_DATA_DIR);
}

TEST_F(ProgramFoldersTest, UserFoldersFallBackToDocumentsInHome)
{
    // No user-dirs.dirs is written here, so the fallback in the home folder has to answer.
    const std::string documents = Home() + "/Documents";
    EXPECT_EQ(GetSpecialFolderPath(SpecialFolder::kDocuments), documents);
    EXPECT_EQ(GetUserDataFolder(), documents + "/Tessellon");
    EXPECT_EQ(GetAutoSaveFolder(), documents + "/Tessellon/Auto Save");
    EXPECT_EQ(GetUserThemeFolder(), documents + "/Tessellon/User Theme");
    // These two are not created by their functions.
    EXPECT_FALSE(fs::exists(GetUserThemeFolder()));
    // Asking for the path again is deliberate: the calls above have already run, so a folder made
    // as a side effect would be seen.
    EXPECT_FALSE(fs::exists(GetAutoSaveFolder()));
}

TEST_F(ProgramFoldersTest, DownloadAndPatternFoldersAreCreatedWithTheirParents)
{
    const std::string documents = Home() + "/Documents";
    EXPECT_EQ(GetDownloadFolder(), documents + "/Tessellon/Download");
    // Must follow the call above, since the call is what creates the folder and the missing
    // "Tessellon" level over it.
    EXPECT_TRUE(fs::is_directory(documents + "/Tessellon/Download"));
    EXPECT_EQ(GetUserPatternFolder(), documents + "/Tessellon/User Pattern");
    EXPECT_TRUE(fs::is_directory(documents + "/Tessellon/User Pattern"));
}

TEST_F(ProgramFoldersTest, DocumentsFolderComesFromUserDirsFile)
{
    // Each line is a candidate setting with the folder it must give. For example, the indented
    // "/srv/docs/" loses its last slash, and the escaped quotes around Docs come back as plain
    // ones.
    struct Case
    {
        const char* line;
        std::string expected;
    } cases[] = {
        { "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", Home() + "/Dokumente" },
        { "  XDG_DOCUMENTS_DIR=\"/srv/docs/\"", "/srv/docs" },
        { "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"", Home() + "/My \"Docs\"" },
        { "XDG_DOCUMENTS_DIR=\"$HOME\"", Home() },
        // Not in the file's form: the usual folder serves.
        { "XDG_DOCUMENTS_DIR=\"relative/docs\"", Home() + "/Documents" },
        { "XDG_DOCUMENTS_DIR=$HOME/Unquoted", Home() + "/Documents" },
        { "# XDG_DOCUMENTS_DIR=\"$HOME/Commented\"", Home() + "/Documents" },
        { "XDG_DOCUMENTS_DIRECTORY=\"$HOME/Other\"", Home() + "/Documents" },
    };
    // Each round rewrites the same file and expects a new answer, so a result kept from the first
    // call would fail at the second case.
    for (const Case& c : cases) {
        WriteFile(m_scratch.Path("home/.config/user-dirs.dirs"),
            std::string("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.line + "\n");
        EXPECT_EQ(GetSpecialFolderPath(SpecialFolder::kDocuments), c.expected) << c.line;
    }
}

TEST_F(ProgramFoldersTest, WithoutAHomeTheUserFoldersAreEmpty)
{
    // HOME relative and no XDG_CONFIG_HOME: the password database decides.
    m_scratch.Env().Set("HOME", "relative");
    const std::string documents = GetSpecialFolderPath(SpecialFolder::kDocuments);
    // The answer depends on the machine's password database, so either an empty or an absolute
    // path is accepted, but never a relative one.
    EXPECT_TRUE(documents.empty() || documents[0] == '/') << documents;
    // With an empty documents folder, plain joining would give a folder at the file system's root.
    EXPECT_NE(GetUserDataFolder(), "/Tessellon");
}

TEST_F(ProgramFoldersTest, NextUserThemeFileNameFillsTheFirstGap)
{
    const std::string folder = GetUserThemeFolder();
    // Asked before the theme folder exists: numbering then starts at 1.
    EXPECT_EQ(GetNextUserThemeFileName(), folder + "/user000001.tm2");
    WriteFile(folder + "/user000001.tm2", "1");
    WriteFile(folder + "/user000003.tm2", "3");
    // With 1 and 3 taken the answer is 2, the lowest free number and not the highest plus one.
    EXPECT_EQ(GetNextUserThemeFileName(), folder + "/user000002.tm2");
    // A dangling link counts as taken: nothing is written through it.
    fs::create_symlink(m_scratch.Path("elsewhere"), folder + "/user000002.tm2");
    EXPECT_EQ(GetNextUserThemeFileName(), folder + "/user000004.tm2");
}

// The cases are built before any fixture exists, so the scratch paths are not known yet; marks in
// the expected texts stand in until Fill replaces them.
struct PlaceholderCase
{
    // Becomes part of the test's name, so only letters and digits fit.
    const char* name;
    const char* stored;
    const char* expanded; // ExpandFolderPlaceholders; "{data}" and "{docs}" stand for the folders
    const char* native; // MakeNativePath
};

class PlaceholderTest : public ProgramFoldersTest, public testing::WithParamInterface<PlaceholderCase>
{
protected:
    std::string Fill(std::string text) const
    {
        for (auto [key, value] : { std::pair<std::string, std::string> { "{data}", Data() },
                 { "{docs}", Home() + "/Documents" } }) {
            // The search starts again from the front after each replacement, so a value must not
            // contain its own key or the loop would not end.
            for (size_t at; (at = text.find(key)) != std::string::npos;) {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    }
};

TEST_P(PlaceholderTest, Expands)
{
    // The first form keeps the backslashes; the native form turns them into slashes and also knows
    // the RESOURCE and USERPATTERN placeholders.
    EXPECT_EQ(ExpandFolderPlaceholders(GetParam().stored), Fill(GetParam().expanded));
    EXPECT_EQ(MakeNativePath(GetParam().stored), Fill(GetParam().native));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderTest,
    testing::Values(PlaceholderCase { "Theme", "<THEME>\\blue\\bg.gif", "{data}/theme\\blue\\bg.gif",
                        "{data}/theme/blue/bg.gif" },
        PlaceholderCase { "Layout", "<LAYOUT>\\top.jpg", "{data}/Layout\\top.jpg", "{data}/Layout/top.jpg" },
        PlaceholderCase { "UserTheme", "<USERTHEME>\\a.gif", "{docs}/Tessellon/User Theme\\a.gif",
            "{docs}/Tessellon/User Theme/a.gif" },
        // Expanded by the native form only, as their users did.
        PlaceholderCase { "Resource", "<RESOURCE>\\pattern1.jpg", "<RESOURCE>\\pattern1.jpg",
            "{data}/resource/pattern1.jpg" },
        PlaceholderCase { "UserPattern", "<USERPATTERN>\\p.jpg", "<USERPATTERN>\\p.jpg",
            "{docs}/Tessellon/User Pattern/p.jpg" },
        PlaceholderCase { "LowerCaseIsText", "<theme>\\a.gif", "<theme>\\a.gif", "<theme>/a.gif" },
        PlaceholderCase { "EveryOccurrence", "<THEME>\\<LAYOUT>", "{data}/theme\\{data}/Layout",
            "{data}/theme/{data}/Layout" },
        PlaceholderCase { "Unclosed", "<THEME\\a.gif", "<THEME\\a.gif", "<THEME/a.gif" },
        PlaceholderCase {
            "NativePathUnchanged", "/home/u/pics/a.jpg", "/home/u/pics/a.jpg", "/home/u/pics/a.jpg" },
        PlaceholderCase { "StoredRelative", "images\\a.gif", "images\\a.gif", "images/a.gif" }),
    [](const testing::TestParamInfo<PlaceholderCase>& info) { return info.param.name; });

TEST_F(ProgramFoldersTest, AFolderThatLooksLikeAPlaceholderIsNotExpandedAgain)
{
    // The data folder's own name looks like a placeholder. Replacing one placeholder after another
    // over the whole text would expand it too, so the inserted text must not be scanned again.
    m_scratch.Env().Set("TESSELLON_DATA_DIR", Data() + "/<LAYOUT>");
    EXPECT_EQ(MakeNativePath("<THEME>\\a.gif"), Data() + "/<LAYOUT>/theme/a.gif");
}

} // namespace
