// The target texts of additional files and the file-list file: one reading
// of the targets for the copy step and the questions, the list's round trip
// and the import rules.
#include "generator/additional_file_list.h"
#include "generator/additional_file_target.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

using namespace tessellon_test;

namespace {

// One target text with the reading and the folder expected of it. A text that names no destination
// expects kNone, an empty subfolder and an empty folder.
struct CTargetCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* target;
    EAdditionalFileDestination destination;
    // The subfolder as the target writes it. Parsing leaves separators alone, so "docs/deep" keeps
    // its slash and "..\..\evil" its backslashes.
    const char* subFolder;
    // Resolved against /site/out, /site/out/img and /site.
    const char* folder;
};

class TargetTexts : public testing::TestWithParam<CTargetCase>
{
};

TEST_P(TargetTexts, AreReadAndResolvedAlike)
{
    const CTargetCase& c = GetParam();
    const CAdditionalFileTarget parsed = ParseAdditionalFileTarget(c.target);
    EXPECT_EQ(parsed.m_destination, c.destination);
    EXPECT_EQ(parsed.m_strSubFolder, c.subFolder);
    EXPECT_EQ(ResolveAdditionalFileFolder(c.target, "/site/out", "/site/out/img", "/site"), c.folder);
    // The way back from the parts to the text is asked only where it can give the same text: the
    // maker puts a backslash after the folder's marker, so "<Output Folder>/docs/deep" would not
    // come back as written, and kNone has no text to rebuild.
    if (c.destination != EAdditionalFileDestination::kNone && std::string(c.target).find('/') == std::string::npos) {
        EXPECT_EQ(MakeAdditionalFileTarget(parsed.m_destination, parsed.m_strSubFolder), c.target);
    }
}

using D = EAdditionalFileDestination;
// "<Output Folder>" and "<Output Folder>\" are told apart, as kOutputFolder and as
// kOutputSubFolder with an empty name, though both resolve to /site/out. The upper folder counts
// only with its separator. The last row climbs two levels from /site/out: parsing still returns
// its parts, and it is the resolving that answers with an empty folder.
const CTargetCase kTargetCases[] = {
    { "OutputFolder", "<Output Folder>", D::kOutputFolder, "", "/site/out" },
    { "ImageFolder", "<Image Folder>", D::kImageFolder, "", "/site/out/img" },
    { "OutputSubFolder", "<Output Folder>\\docs", D::kOutputSubFolder, "docs", "/site/out/docs" },
    { "OutputSubFolderWithSlash", "<Output Folder>/docs/deep", D::kOutputSubFolder, "docs/deep",
        "/site/out/docs/deep" },
    { "OutputSubFolderEmpty", "<Output Folder>\\", D::kOutputSubFolder, "", "/site/out" },
    { "UpperSubFolder", "<Upper Folder>\\beside", D::kUpperSubFolder, "beside", "/site/beside" },
    // The old length tests took a one-letter name under the upper folder
    // (15 characters with the name) for no destination at all.
    { "UpperSubFolderOneLetter", "<Upper Folder>\\a", D::kUpperSubFolder, "a", "/site/a" },
    { "UpperSubFolderEmpty", "<Upper Folder>\\", D::kUpperSubFolder, "", "/site" },
    { "OutputSubFolderOneLetter", "<Output Folder>\\a", D::kOutputSubFolder, "a", "/site/out/a" },
    { "UpperFolderAlone", "<Upper Folder>", D::kNone, "", "" },
    { "ImageFolderWithSubFolder", "<Image Folder>\\x", D::kNone, "", "" },
    { "PlainPath", "C:\\Web", D::kNone, "", "" },
    { "OtherLetterSecond", "<Oops, not a target>", D::kNone, "", "" },
    { "PrefixRunOn", "<Output Folder>docs", D::kNone, "", "" },
    { "Empty", "", D::kNone, "", "" },
    { "LeadsOut", "<Output Folder>\\..\\..\\evil", D::kOutputSubFolder, "..\\..\\evil", "" },
};

INSTANTIATE_TEST_SUITE_P(Cases, TargetTexts, testing::ValuesIn(kTargetCases),
    [](const testing::TestParamInfo<CTargetCase>& info) { return info.param.name; });

TEST(FileList, ExportWritesTheHeaderAndOneLinePerEntryAndReadsBack)
{
    CScratchFolder scratch;
    // The comma inside the first source path makes the round trip fail if reading cuts the line at
    // its first comma.
    const std::vector<CAdditionalFile> files = {
        { "/home/me/site, old/a.css", "<Output Folder>" },
        { "/home/me/js/menu.js", "<Upper Folder>\\shared\\js" },
    };
    const std::string path = scratch.Path("list.kv3");
    ASSERT_TRUE(ExportFileList(path, files));
    // The whole content is compared, which fixes the CR LF line ends and the plain comma without
    // quotes or blanks.
    EXPECT_EQ(ReadFile(path),
        "Tessellon File List 1.0\r\n"
        "/home/me/site, old/a.css,<Output Folder>\r\n"
        "/home/me/js/menu.js,<Upper Folder>\\shared\\js\r\n");
    std::vector<CAdditionalFile> read;
    ASSERT_TRUE(ReadFileList(path, read));
    EXPECT_EQ(read, files);

    // The vector still holds the entries of the good read here; only the returned failure is
    // checked for the missing and the empty file.
    EXPECT_FALSE(ReadFileList(scratch.Path("missing.kv3"), read));
    WriteFile(scratch.Path("empty.kv3"), "");
    EXPECT_FALSE(ReadFileList(scratch.Path("empty.kv3"), read));
    EXPECT_FALSE(ExportFileList(scratch.Path("no folder/list.kv3"), files));
}

struct CImportCase
{
    const char* name;
    const char* text;
    std::vector<CAdditionalFile> entries;
};

class FileListImport : public testing::TestWithParam<CImportCase>
{
};

TEST_P(FileListImport, ReadsTheEntries)
{
    EXPECT_EQ(ParseFileList(GetParam().text), GetParam().entries);
}

// A line is cut at the comma before a target marker, so "/my site, 2/a.css,<Output Folder>\x"
// keeps the comma in its source. Without a marker the first comma cuts, and without a comma the
// text serves as source and target. The header is the first line that is not empty, whatever it
// says. The single byte E9 is no valid UTF-8 before a dot and comes back as the two bytes C3 A9.
const CImportCase kImportCases[] = {
    { "CrLf", "Tessellon File List 1.0\r\n/a.css,<Output Folder>\r\n", { { "/a.css", "<Output Folder>" } } },
    { "LastLineWithoutLineEnd", "Tessellon File List 1.0\r\n/a.css,<Output Folder>\r\n/b.js,<Image Folder>",
        { { "/a.css", "<Output Folder>" }, { "/b.js", "<Image Folder>" } } },
    { "LineFeedsOnly", "Tessellon File List 1.0\n/a.css,<Output Folder>\n/b.js,<Image Folder>\n",
        { { "/a.css", "<Output Folder>" }, { "/b.js", "<Image Folder>" } } },
    { "LeadingEmptyLine", "\r\nTessellon File List 1.0\r\n/a.css,<Output Folder>\r\n",
        { { "/a.css", "<Output Folder>" } } },
    { "BlankLinesAddNothing", "Tessellon File List 1.0\r\n\r\n   \r\n/a.css,<Output Folder>\r\n\r\n",
        { { "/a.css", "<Output Folder>" } } },
    { "CommaInTheSourcePath", "Tessellon File List 1.0\r\n/my site, 2/a.css,<Output Folder>\\x\r\n",
        { { "/my site, 2/a.css", "<Output Folder>\\x" } } },
    { "PlainTargetSplitsAtTheFirstComma", "Tessellon File List 1.0\r\n/a.css,/web,b\r\n",
        { { "/a.css", "/web,b" } } },
    { "NoComma", "Tessellon File List 1.0\r\n/a.css\r\n", { { "/a.css", "/a.css" } } },
    { "AnyHeaderIsSkipped", "whatever,<Output Folder>\r\n/a.css,<Output Folder>\r\n",
        { { "/a.css", "<Output Folder>" } } },
    { "BlanksAroundLinesGo", "Tessellon File List 1.0\r\n  /a.css,<Output Folder>\t\r\n",
        { { "/a.css", "<Output Folder>" } } },
    { "HeaderOnly", "Tessellon File List 1.0\r\n", {} },
    // The fault: a line of commas gave an entry without a source.
    { "CommasOnly", "Tessellon File List 1.0\r\n,\r\n,,\r\n ,<Output Folder>\r\n/a.css,<Output Folder>\r\n",
        { { "/a.css", "<Output Folder>" } } },
    // The fault: a line ending in its comma gave an entry without a target.
    { "Regression_NoTarget", "Tessellon File List 1.0\r\nx,\r\n/b.js, \r\n/a.css,<Output Folder>\r\n",
        { { "/a.css", "<Output Folder>" } } },
    { "LegacyCodePage", "Tessellon File List 1.0\r\n/caf\xE9.css,<Output Folder>\r\n",
        { { "/caf\xC3\xA9.css", "<Output Folder>" } } },
};

INSTANTIATE_TEST_SUITE_P(Cases, FileListImport, testing::ValuesIn(kImportCases),
    [](const testing::TestParamInfo<CImportCase>& info) { return info.param.name; });

TEST(FileList, ImportAddsOnlyEntriesTheListLacks)
{
    std::vector<CAdditionalFile> files = { { "/a.css", "<Output Folder>" } };
    const std::vector<CAdditionalFile> read = {
        { "/a.css", "<Output Folder>" },
        { "/A.css", "<Output Folder>" }, // another file here
        { "/b.js", "<Image Folder>" },
        { "/b.js", "<Image Folder>" }, // twice in the file, twice added
    };
    // Only "/a.css" is in the list already. Names are compared with their case, so "/A.css" is
    // new, and entries are compared with the list as it was before the import, so both "/b.js"
    // count: 1 + 2 = 3.
    EXPECT_EQ(AppendNewAdditionalFiles(files, read), 3u);
    const std::vector<CAdditionalFile> expected = {
        { "/a.css", "<Output Folder>" },
        { "/A.css", "<Output Folder>" },
        { "/b.js", "<Image Folder>" },
        { "/b.js", "<Image Folder>" },
    };
    EXPECT_EQ(files, expected);
    // The list now holds all that was read, so a second import of the same entries adds none.
    EXPECT_EQ(AppendNewAdditionalFiles(files, read), 0u);
}

} // namespace
