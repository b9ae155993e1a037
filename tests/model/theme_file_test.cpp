/*
 * Checks the installed form of a theme, a .tm2 file with its thumbnail in a .bmp beside it.
 * Fixtures of many versions go through the full reader and the header reader, and damaged copies
 * must be refused without touching the theme passed in. The writer is tested in its two modes:
 * user themes get the next free number, while downloads get a name built from the downloaded file
 * plus a marker that records the installation. Hostile names, a blocked marker and a file size
 * limit then show what stays on disk when things go wrong.
 */
#include "model/formats/binary_io_error.h"
#include "model/formats/theme_file.h"
#include "model/progress_base.h"
#include "model/project/theme_data.h"
#include "tests/model/theme_layout_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

using namespace theme_layout_fixture;

namespace {

// Records the text and position of SetProgress calls and ignores the rest of the interface.
// IsCanceled answers false so that a load which asks is not stopped halfway.
class CProgressRecorder : public CProgressBase
{
public:
    void SetStepCount(int) override { }
    void ShowStep(int, const std::string&) override { }
    void SetBarStart(int) override { }
    void SetBarSpan(int) override { }
    bool IsCanceled() override { return false; }
    void SetProgress(const std::string& text, int position) override { m_steps.emplace_back(text, position); }
    void Finish() override { }
    std::vector<std::pair<std::string, int>> m_steps;
};

// Returns the parser's error text, or an empty string when the bytes were accepted. The null
// pointer stands for no progress display, which the parser allows.
std::string ParseFailure(const std::vector<uint8_t>& bytes)
{
    CThemeData theme;
    try {
        ParseThemeFile(bytes, nullptr, theme);
    } catch (const CBinaryIoError& error) {
        return error.what();
    }
    return "";
}

class InstalledThemeVersion : public ::testing::TestWithParam<int>
{
};

// The version decides which fields are filled, and fields a version lacks must come back empty.
// For 4000 the custom texts and document type are present (from 2000), the author texts are empty
// (from 6100) and the background position is 0 (from 5000).
TEST_P(InstalledThemeVersion, ReadsEveryFieldTheVersionHolds)
{
    const int version = GetParam();
    CThemeData theme;
    ASSERT_TRUE(ReadThemeFile(FixturePath("theme_" + std::to_string(version) + ".tm2"), nullptr, theme));

    EXPECT_EQ(theme.m_strName, "Blue Sky");
    EXPECT_EQ(theme.m_strAuthorInfo, version >= 6100 ? "Ann Author" : "");
    EXPECT_EQ(theme.m_strAdditionalInfo, version >= 6100 ? "Made for tests" : "");
    EXPECT_EQ(theme.m_strExtraInfo, version >= 6100 ? "uploader" : "");
    EXPECT_EQ(theme.m_nWidth, 780);
    EXPECT_EQ(theme.m_nHeight, 1000);
    EXPECT_EQ(theme.m_nAlign, 1);
    EXPECT_EQ(theme.m_rcSpace, (RECT { 5, 6, 7, 8 }));
    EXPECT_EQ(theme.m_nLayoutValue, 12);
    EXPECT_TRUE(theme.m_bLayoutOption);
    EXPECT_EQ(theme.m_strCustomStyles, version >= 2000 ? "body{margin:0}" : "");
    EXPECT_EQ(theme.m_strCustomHeaders, version >= 2000 ? "<meta name=\"x\">" : "");
    EXPECT_EQ(theme.m_strCustomTagsAfterBodyStart, version >= 2000 ? "<!--a-->" : "");
    EXPECT_EQ(theme.m_strCustomTagsBeforeBodyEnd, version >= 2000 ? "<!--b-->" : "");
    EXPECT_EQ(theme.m_strDocType, version >= 2000 ? "XHTML 1.0 Strict" : "");

    const CBackgroundStyle& bg = *theme.m_pBackground;
    if (version == 1000) {
        // Straight from the old record: type, both colours, picture, repeat.
        EXPECT_EQ(bg.m_nKind, 2);
        EXPECT_EQ(bg.m_clrGradient1, Rgb(0x11, 0x22, 0x33));
        EXPECT_EQ(bg.m_clrGradient2, Rgb(0x44, 0x55, 0x66));
        EXPECT_EQ(bg.m_strImage, "old.jpg");
        EXPECT_EQ(bg.m_nRepeat, 1);
        // This colour is not among the old record's fields, so it is expected to be plain white.
        EXPECT_EQ(bg.m_clrColor, 0xFFFFFFu);
    } else {
        EXPECT_EQ(bg.m_nKind, 1);
        EXPECT_EQ(bg.m_clrColor, Rgb(0x21, 0x43, 0x65));
        EXPECT_EQ(bg.m_nPosition, version >= 5000 ? 6 : 0);
    }
    ExpectSampleTree(*theme.m_pRoot, version);
}

// 7000 is left out on purpose: the full reader refuses that version, which the header test below
// covers.
INSTANTIATE_TEST_SUITE_P(Fixtures, InstalledThemeVersion,
    ::testing::Values(1000, 2000, 3000, 4000, 5000, 6000, 6100, 8100, 8500),
    [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(InstalledThemeFile, HeadReaderListsEveryVersionTheFullReaderRefuses)
{
    std::string name, author = "old", additional = "old", extra = "kept";
    // The header can be read from a version whose body cannot, so a theme list can still show the
    // name and author of a file that will not load.
    ReadThemeHeader(FixturePath("theme_7000.tm2"), name, author, additional, extra);
    EXPECT_EQ(name, "Blue Sky");
    EXPECT_EQ(author, "Ann Author");
    EXPECT_EQ(extra, "uploader");

    CThemeData theme;
    EXPECT_FALSE(ReadThemeFile(FixturePath("theme_7000.tm2"), nullptr, theme));
    EXPECT_EQ(
        ParseFailure(FixtureBytes("theme_7000.tm2")), "You need to use a new version to load the file.");
}

TEST(InstalledThemeFile, HeadOfAnOldVersionHasNoInformationTexts)
{
    std::string name, author = "old", additional = "old", extra = "kept";
    // The texts are not treated alike for a version without them: author and additional are
    // emptied, but extra keeps what the caller put in. A caller reusing one string for several
    // files has to reset extra itself.
    ReadThemeHeader(FixturePath("theme_6000.tm2"), name, author, additional, extra);
    EXPECT_EQ(name, "Blue Sky");
    EXPECT_EQ(author, "");
    EXPECT_EQ(additional, "");
    EXPECT_EQ(extra, "kept");

    CThemeData theme;
    theme.m_strAuthorInfo = "old";
    ReadThemeHeader(FixturePath("theme_8500.tm2"), theme);
    EXPECT_EQ(theme.m_strName, "Blue Sky");
    EXPECT_EQ(theme.m_strAdditionalInfo, "Made for tests");
}

TEST(InstalledThemeFile, HeadOfAMissingFileLeavesTheTexts)
{
    std::string name = "n", author = "a", additional = "d", extra = "e";
    ReadThemeHeader(FixturePath("no_such_theme.tm2"), name, author, additional, extra);
    // Joining the four one-letter texts checks in a single comparison that none was changed.
    EXPECT_EQ(name + author + additional + extra, "nade");
}

TEST(InstalledThemeFile, ReportsItsStages)
{
    CProgressRecorder progress;
    CThemeData theme;
    ASSERT_TRUE(ReadThemeFile(FixturePath("theme_8500.tm2"), &progress, theme));
    const std::vector<std::pair<std::string, int>> expected {
        { "Loading the theme...\r\nOpening from the theme file.", 30 },
        { "Loading the theme...\r\nReading basic information.", 40 },
        { "Loading the theme...\r\nReading Layouts.", 50 },
        { "Loading the theme...\r\nApplying Layouts.", 70 },
    };
    // Comparing whole vectors also fixes the number and order of the stages, so a stage that is
    // added, dropped or moved fails here, as does a changed line break in a text.
    EXPECT_EQ(progress.m_steps, expected);
}

TEST(InstalledThemeFile, WrongMagicAndTagAreRefused)
{
    std::vector<uint8_t> bytes = FixtureBytes("theme_8500.tm2");
    bytes[0] = 'X';
    EXPECT_EQ(ParseFailure(bytes), "It's not Tessellon Theme File.");

    bytes = FixtureBytes("theme_8500.tm2");
    // The tag sits right before the root box named "sitemain".
    const std::string text(bytes.begin(), bytes.end());
    const size_t tag = text.find("Layout ");
    // Without this stop a missing tag would make the next line write at index npos, far outside
    // the vector.
    ASSERT_NE(tag, std::string::npos);
    // Changing only the case of one letter is enough for refusal, so the tag is compared exactly.
    // The message speaks of a project file, unlike the one for a wrong first byte.
    bytes[tag] = 'l';
    EXPECT_EQ(ParseFailure(bytes), "It's not Tessellon Project File.");
}

TEST(InstalledThemeFile, EveryTruncationFailsCleanlyAndLeavesTheTheme)
{
    // An old, a middle and the current version, since their layouts differ and so do the places
    // where a cut can fall.
    for (int version : { 1000, 4000, 8500 }) {
        const std::vector<uint8_t> bytes = FixtureBytes("theme_" + std::to_string(version) + ".tm2");
        for (size_t n : PrefixLengths(bytes.size())) {
            SCOPED_TRACE("version " + std::to_string(version) + ", " + std::to_string(n) + " bytes");
            EXPECT_NE(ParseFailure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), "");
        }
    }
    CUserFolders folders;
    const std::string path = folders.Scratch().Path("cut.tm2");
    const std::vector<uint8_t> bytes = FixtureBytes("theme_8500.tm2");
    // The first half only, written to disk to go through the file reader as well. It must report
    // failure by its return value and leave both the name and the empty root alone, so parsed data
    // may reach the caller's theme only after the parse has succeeded.
    tessellon_test::WriteFile(path, std::string(bytes.begin(), bytes.begin() + bytes.size() / 2));
    CThemeData theme;
    theme.m_strName = "mine";
    EXPECT_FALSE(ReadThemeFile(path, nullptr, theme));
    EXPECT_EQ(theme.m_strName, "mine");
    EXPECT_TRUE(theme.m_pRoot->m_vecChildren.empty());
}

TEST(InstalledThemeFile, WriterReproducesTheCurrentVersionByteForByte)
{
    CUserFolders folders;
    CThemeData theme;
    ASSERT_TRUE(ReadThemeFile(FixturePath("theme_8500.tm2"), nullptr, theme));
    const std::vector<uint8_t> thumbnail(kThumbnailBytes.begin(), kThumbnailBytes.end());
    // A null downloaded name with the flag off makes a user theme, the first in an empty folder,
    // hence user000001. The theme's own name is passed because the name argument is what gets
    // stored.
    ASSERT_TRUE(WriteThemeFile(thumbnail, nullptr, theme.m_strName, theme, false));

    EXPECT_EQ(FileBytes(folders.UserTheme("user000001.tm2")), FixtureBytes("theme_8500.tm2"));
    EXPECT_EQ(FileBytes(folders.UserTheme("user000001.bmp")), thumbnail);
}

TEST(InstalledThemeFile, UserThemesTakeTheFirstFreeNumbers)
{
    CUserFolders folders;
    CThemeData theme;
    theme.m_strName = "stored name";
    ASSERT_TRUE(WriteThemeFile({ 'B', 'M' }, nullptr, "first", theme, false));
    // An empty thumbnail writes no bitmap, but the theme still takes a number of its own.
    ASSERT_TRUE(WriteThemeFile({}, nullptr, "second", theme, false));
    // A downloaded name without the downloaded flag still makes a user theme.
    ASSERT_TRUE(WriteThemeFile({}, "00000001.t3", "third", theme, false));

    const std::map<std::string, std::string> placed = folders.Placed();
    std::vector<std::string> names;
    // A std::map iterates in key order, so the names arrive sorted and the comparison needs no
    // sort of its own.
    for (const auto& entry : placed) {
        names.push_back(entry.first);
    }
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "user000001.bmp", "user000001.tm2", "user000002.tm2", "user000003.tm2" }));

    // The name argument is what is stored, not the theme's own.
    CThemeData read;
    ASSERT_TRUE(ReadThemeFile(folders.UserTheme("user000002.tm2"), nullptr, read));
    EXPECT_EQ(read.m_strName, "second");
}

TEST(InstalledThemeFile, InstallingADownloadWritesTheInterNameThumbnailAndMarker)
{
    CUserFolders folders;
    CThemeData theme;
    // With the flag on, "abc.t3" loses its extension and gives interabc.tm2 and interabc.bmp. The
    // marker is abc.t2i, without the prefix, and its content is the word "Installed".
    ASSERT_TRUE(WriteThemeFile({ 'B', 'M' }, "abc.t3", "Downloaded", theme, true));
    const std::map<std::string, std::string> placed = folders.Placed();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(placed.count("interabc.tm2"));
    EXPECT_EQ(placed.at("interabc.bmp"), "BM");
    EXPECT_EQ(placed.at("abc.t2i"), "Installed");

    // Installing again replaces the files in place.
    ASSERT_TRUE(WriteThemeFile({}, "abc.t3", "Again", theme, true));
    CThemeData read;
    ASSERT_TRUE(ReadThemeFile(folders.UserTheme("interabc.tm2"), nullptr, read));
    EXPECT_EQ(read.m_strName, "Again");

    // The callers that hold the downloaded path.
    theme.m_strName = "By path";
    // This overload takes the full path of the download and uses only its last component:
    // .../Download/00000042.t3 gives inter00000042.tm2 and 00000042.t2i.
    ASSERT_TRUE(
        WriteThemeFile(theme, {}, folders.Scratch().Path("home/Documents/Tessellon/Download/00000042.t3")));
    EXPECT_TRUE(folders.Placed().count("inter00000042.tm2"));
    EXPECT_EQ(folders.Placed().at("00000042.t2i"), "Installed");
}

// The fault: a marker that could not be written went unnoticed, so the
// theme was downloaded and installed again at every run.
TEST(InstalledThemeFile, Regression_AFailedMarkerUndoesTheInstallAndSaysWhy)
{
    CUserFolders folders;
    CThemeData theme;
    // A folder where the marker goes: the marker cannot replace it.
    std::filesystem::create_directories(folders.UserTheme("abc.t2i"));
    std::string error;
    // The last argument receives the reason for the failure; the calls above leave it out.
    EXPECT_FALSE(WriteThemeFile({ 'B', 'M' }, "abc.t3", "Downloaded", theme, true, &error));
    // Only the fixed beginning and the marker's file name are compared, which leaves the wording
    // in between open.
    EXPECT_TRUE(error.starts_with("The theme could not be marked as installed: ")) << error;
    EXPECT_NE(error.find("abc.t2i"), std::string::npos) << error;
    // Neither the theme nor its thumbnail stays without the marker.
    EXPECT_EQ(folders.Placed(), (std::map<std::string, std::string> { { "abc.t2i", "<dir>" } }));
}

// One downloaded name with the theme file and marker it must lead to, both given as plain names
// within the user theme folder.
struct DownloadNameCase
{
    const char* label;
    const char* downloadedName;
    const char* themeFile;
    const char* marker;
};

void PrintTo(const DownloadNameCase& c, std::ostream* out)
{
    *out << c.label;
}

class DownloadedNames : public ::testing::TestWithParam<DownloadNameCase>
{
};

TEST_P(DownloadedNames, StayInsideTheUserThemeFolder)
{
    const DownloadNameCase& c = GetParam();
    CUserFolders folders;
    // Taken before the write, so that a file created or changed elsewhere by a path in the name
    // shows up as a difference.
    const std::map<std::string, std::string> before = folders.Outside();
    CThemeData theme;
    ASSERT_TRUE(WriteThemeFile({ 'B', 'M' }, c.downloadedName, "x", theme, true));
    EXPECT_EQ(folders.Outside(), before);
    const std::map<std::string, std::string> placed = folders.Placed();
    EXPECT_TRUE(placed.count(c.themeFile)) << c.themeFile;
    // The count guards at(), which would throw for a missing marker; this way the case fails with
    // a readable comparison against an empty string.
    EXPECT_EQ(placed.count(c.marker) ? placed.at(c.marker) : "", "Installed");
    // Theme, thumbnail and marker, and nothing else under a name the test did not foresee.
    EXPECT_EQ(placed.size(), 3u);
}

// The folder part has to go before the extension: in "my.dir/abcdef" the only dot belongs to the
// folder, and the name stays abcdef. Where no usable last component is left, as for "", ".." or
// "evil/", the stem becomes "download". A control character rejects the whole name instead of
// being dropped from it.
INSTANTIATE_TEST_SUITE_P(Hostile, DownloadedNames,
    ::testing::Values(DownloadNameCase { "WindowsParents", "..\\..\\x.t3", "interx.tm2", "x.t2i" },
        DownloadNameCase { "AbsolutePath", "/etc/passwd.t3", "interpasswd.tm2", "passwd.t2i" },
        DownloadNameCase { "SubFolder", "a/b.t3", "interb.tm2", "b.t2i" },
        DownloadNameCase { "Empty", "", "interdownload.tm2", "download.t2i" },
        DownloadNameCase { "Parent", "..", "interdownload.tm2", "download.t2i" },
        DownloadNameCase { "TrailingSeparator", "evil/", "interdownload.tm2", "download.t2i" },
        DownloadNameCase { "ControlCharacter", "a\nb.t3", "interdownload.tm2", "download.t2i" },
        DownloadNameCase { "DotInFolderOnly", "my.dir/abcdef", "interabcdef.tm2", "abcdef.t2i" },
        DownloadNameCase { "NoDot", "abc", "interabc.tm2", "abc.t2i" }),
    [](const auto& info) { return std::string(info.param.label); });

// The fault: a name without a dot had its last three characters replaced,
// so every three-letter download wrote the one thumbnail "interbmp".
TEST(InstalledThemeFile, DownloadsWithoutADotKeepTheirOwnThumbnails)
{
    CUserFolders folders;
    CThemeData theme;
    ASSERT_TRUE(WriteThemeFile({ 'B', 'M', '1' }, "abc", "First", theme, true));
    ASSERT_TRUE(WriteThemeFile({ 'B', 'M', '2' }, "xyz", "Second", theme, true));
    std::map<std::string, std::string> placed = folders.Placed();
    // erase returns how many entries it removed, so a sum of 2 proves that both themes were there.
    // It also takes their long contents out of the map, and the small files left can be compared
    // exactly.
    EXPECT_EQ(placed.erase("interabc.tm2") + placed.erase("interxyz.tm2"), 2u);
    EXPECT_EQ(placed,
        (std::map<std::string, std::string> { { "interabc.bmp", "BM1" }, { "abc.t2i", "Installed" },
            { "interxyz.bmp", "BM2" }, { "xyz.t2i", "Installed" } }));
}

TEST(InstalledThemeFile, AFailedWriteLeavesNoThemeFile)
{
    CUserFolders folders;
    CThemeData theme;
    // Fifty children make the theme far larger than the 200 bytes allowed below, so the write must
    // fail partway.
    theme.m_pRoot->m_vecChildren.resize(50);
    {
        // The limit lasts only for this block; the install further down has to succeed without it.
        CFileSizeLimit limit(200);
        EXPECT_FALSE(WriteThemeFile({}, nullptr, "big", theme, false));
    }
    EXPECT_TRUE(folders.Placed().empty());

    // An older installed file of the same name is kept as it was.
    ASSERT_TRUE(WriteThemeFile({}, "abc.t3", "old", theme, true));
    const std::vector<uint8_t> old = FileBytes(folders.UserTheme("interabc.tm2"));
    theme.m_pRoot->m_vecChildren.resize(500);
    {
        // Ten bytes above the size of the old file, which holds 50 children, while the new one has
        // 500 and cannot fit. The write therefore fails only after it has produced at least as
        // much data as the old file contains.
        CFileSizeLimit limit(old.size() + 10);
        EXPECT_FALSE(WriteThemeFile({}, "abc.t3", "new", theme, true));
    }
    // Unchanged bytes mean the new content may not be written over the old file directly; it can
    // take its place only once it is complete.
    EXPECT_EQ(FileBytes(folders.UserTheme("interabc.tm2")), old);
    // The theme and the marker of the first install. No thumbnail was given, and the failed
    // attempt may not leave a partial file behind.
    EXPECT_EQ(folders.Placed().size(), 2u);
}

} // namespace
