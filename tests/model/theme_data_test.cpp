/*
 * Checks how a path is reduced to a bare file name, how theme data behaves when it is built, moved
 * and filled from a project page, and which files appear when a project is saved as a user theme.
 * FillProject gives the current page recognisable values. The copy test compares them in memory,
 * while the save test sends them through SaveAsUserTheme and reads the first file back with
 * ReadThemeFile.
 */
#include "model/files/safe_file_name.h"
#include "model/formats/theme_file.h"
#include "model/project/project.h"
#include "model/project/theme_data.h"
#include "tests/model/theme_layout_fixture.h"

#include <gtest/gtest.h>

using namespace theme_layout_fixture;

namespace {

struct SafeNameCase
{
    const char* label;
    // A std::string because the EmbeddedZero row holds three bytes with a zero in the middle; a
    // char pointer would end at "a" and test a different name.
    std::string name;
    const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the label when a case
// fails, instead of a raw byte dump of the struct.
void PrintTo(const SafeNameCase& c, std::ostream* out)
{
    *out << c.label;
}

class SafeFileNames : public ::testing::TestWithParam<SafeNameCase>
{
};

TEST_P(SafeFileNames, KeepOnlyALastComponentThatStaysInItsFolder)
{
    const SafeNameCase& c = GetParam();
    const std::string safe = MakeSafeFileName(c.name, "fallback.bin");
    EXPECT_EQ(safe, c.expected);
    // The result, fallback included, must also satisfy the predicate, so the two functions cannot
    // drift apart in what they accept.
    EXPECT_TRUE(IsSafeFileName(safe));
}

// Both slash kinds separate on any platform: "a\b/c" gives "c". The check applies to what follows
// the last separator, so "a/.." leaves ".." and falls back. Three dots are an ordinary name, and
// bytes above 0x7f pass, while 0x7f itself does not.
INSTANTIATE_TEST_SUITE_P(Names, SafeFileNames,
    ::testing::Values(SafeNameCase { "Plain", "logo.gif", "logo.gif" },
        SafeNameCase { "WindowsPath", "C:\\pics\\logo.gif", "logo.gif" },
        SafeNameCase { "WindowsParents", "..\\..\\x", "x" }, SafeNameCase { "Absolute", "/etc/x", "x" },
        SafeNameCase { "Mixed", "a\\b/c", "c" }, SafeNameCase { "Empty", "", "fallback.bin" },
        SafeNameCase { "Dot", ".", "fallback.bin" }, SafeNameCase { "DotDot", "..", "fallback.bin" },
        SafeNameCase { "ParentAtEnd", "a/..", "fallback.bin" },
        SafeNameCase { "TrailingSeparator", "a\\", "fallback.bin" },
        SafeNameCase { "LineFeed", "a\nb", "fallback.bin" },
        SafeNameCase { "Delete", "a\x7f", "fallback.bin" },
        SafeNameCase { "EmbeddedZero", std::string("a\0b", 3), "fallback.bin" },
        SafeNameCase { "ThreeDots", "...", "..." },
        SafeNameCase { "Utf8", "b\xc3\xa4r.png", "b\xc3\xa4r.png" },
        SafeNameCase { "Blanks", " x .gif", " x .gif" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ThemeData, ConstructionGivesADefaultBackgroundAndAnEmptyRoot)
{
    const CThemeData theme;
    ASSERT_NE(theme.m_pBackground, nullptr);
    ASSERT_NE(theme.m_pRoot, nullptr);
    EXPECT_EQ(theme.m_pBackground->m_nRepeat, 3);
    EXPECT_TRUE(theme.m_pRoot->m_vecChildren.empty());
    EXPECT_EQ(theme.m_rcSpace, RECT {});
}

TEST(ThemeData, MovingInLeavesBothSidesWhole)
{
    CThemeData a;
    CThemeData b;
    b.m_strName = "b";
    b.m_pRoot->m_strName = "rootb";
    a = std::move(b);
    EXPECT_EQ(a.m_strName, "b");
    EXPECT_EQ(a.m_pRoot->m_strName, "rootb");
    // The source must still own a root and a background after the move, because code such as the
    // lines above dereferences both without a null check.
    ASSERT_NE(b.m_pRoot, nullptr);
    ASSERT_NE(b.m_pBackground, nullptr);
}

void FillProject(CProject& project)
{
    project.m_strDocType = "HTML 4.01 Strict";
    CProjectPage& page = *project.m_pCurrentPage;
    page.m_nWidth = 900;
    page.m_nHeight = 1200;
    page.m_nAlign = 2;
    page.m_rcSpace = { 1, 2, 3, 4 };
    page.m_nLayoutValue = 7;
    page.m_bLayoutOption = true;
    page.m_background.m_nKind = 1;
    page.m_background.m_clrColor = Rgb(1, 2, 3);
    page.m_strCustomStyles = "styles";
    page.m_strCustomHeaders = "headers";
    page.m_strCustomTagsAfterBodyStart = "after";
    page.m_strCustomTagsBeforeBodyEnd = "before";
    page.m_strCustomMetaTags = "not a theme field";
    // Two children with only the second one named show that both the count and the order of the
    // tree survive a copy.
    page.m_root.m_vecChildren.resize(2);
    page.m_root.m_vecChildren[1].m_strName = "second";
}

TEST(ThemeData, CopiesTheCurrentPageButNotTheNames)
{
    CProject project(CProject::WorkFolder::kNone);
    FillProject(project);
    CThemeData theme;
    // Set before the copy, so that a copy which overwrote or cleared the names would show.
    theme.m_strName = "kept";
    theme.m_strAuthorInfo = "kept too";
    theme.CopyFromCurrentPage(project);
    EXPECT_EQ(theme.m_strName, "kept");
    EXPECT_EQ(theme.m_strAuthorInfo, "kept too");
    EXPECT_EQ(theme.m_nWidth, 900);
    EXPECT_EQ(theme.m_nHeight, 1200);
    EXPECT_EQ(theme.m_nAlign, 2);
    EXPECT_EQ(theme.m_rcSpace, (RECT { 1, 2, 3, 4 }));
    EXPECT_EQ(theme.m_nLayoutValue, 7);
    EXPECT_TRUE(theme.m_bLayoutOption);
    EXPECT_EQ(theme.m_pBackground->m_clrColor, Rgb(1, 2, 3));
    EXPECT_EQ(theme.m_strCustomStyles, "styles");
    EXPECT_EQ(theme.m_strCustomHeaders, "headers");
    EXPECT_EQ(theme.m_strCustomTagsAfterBodyStart, "after");
    EXPECT_EQ(theme.m_strCustomTagsBeforeBodyEnd, "before");
    EXPECT_EQ(theme.m_strDocType, "HTML 4.01 Strict");
    ASSERT_EQ(theme.m_pRoot->m_vecChildren.size(), 2u);
    EXPECT_EQ(theme.m_pRoot->m_vecChildren[1].m_strName, "second");
    // A deep copy: the page keeps its own tree.
    theme.m_pRoot->m_vecChildren.clear();
    EXPECT_EQ(project.m_pCurrentPage->m_root.m_vecChildren.size(), 2u);
}

TEST(ThemeData, SaveAsUserThemeWritesTheNextUserThemeWithItsThumbnail)
{
    // SaveAsUserTheme is given no folder, yet its files turn up in Placed(), so this object has to
    // exist before the saves and outlive them.
    CUserFolders folders;
    CProject project(CProject::WorkFolder::kNone);
    FillProject(project);
    const std::string thumbnail = folders.Scratch().Path("thumb.bmp");
    tessellon_test::WriteFile(thumbnail, "BM picture");
    ASSERT_TRUE(project.SaveAsUserTheme("Mine", "me", "notes", thumbnail));
    // A thumbnail path with no file behind it does not fail the save; the theme is written without
    // a picture. That makes three files in all: two themes and one bitmap.
    ASSERT_TRUE(project.SaveAsUserTheme("Second", "", "", folders.Scratch().Path("missing.bmp")));

    const std::map<std::string, std::string> placed = folders.Placed();
    EXPECT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed.at("user000001.bmp"), "BM picture");
    CThemeData read;
    ASSERT_TRUE(ReadThemeFile(folders.UserTheme("user000001.tm2"), nullptr, read));
    EXPECT_EQ(read.m_strName, "Mine");
    EXPECT_EQ(read.m_strAuthorInfo, "me");
    EXPECT_EQ(read.m_strAdditionalInfo, "notes");
    EXPECT_EQ(read.m_nWidth, 900);
    EXPECT_EQ(read.m_strDocType, "HTML 4.01 Strict");
    EXPECT_EQ(read.m_pRoot->m_vecChildren.size(), 2u);
    EXPECT_TRUE(placed.count("user000002.tm2"));
}

} // namespace
