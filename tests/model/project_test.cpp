/*
 * Checks how a project sets its defaults, manages its list of pages and derives its paths. The
 * page tests build a small project, change it by position, and then look at the order of file
 * names and at m_pCurrentPage, which must point into the list after every change. Default values
 * are tested both without options and with a global options object that is installed for the
 * length of one test. The last tests put boxes into the current page and check how starting a new
 * project and changing the spaces affect them.
 */
#include "model/project/project.h"
#include "tests/model/option_test_support.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Copies the names in list order, so a single comparison covers the number of pages, their order
// and their names.
std::vector<std::string> FileNames(const CProject& project)
{
    std::vector<std::string> names;
    for (const CProjectPage& page : project.m_listPages) {
        names.push_back(page.m_strFileName);
    }
    return names;
}

TEST(Project, DefaultsWithoutOptions)
{
    // The scratch folder has to exist before the project is constructed, because the expected
    // default folders lie inside it. Declared first, it is also destroyed last.
    tessellon_test::CScratchFolder scratch;
    CProject project;
    EXPECT_EQ(project.m_strName, "Untitled");
    EXPECT_EQ(project.m_strImageFolder, "image");
    EXPECT_EQ(project.m_strCssFile, "style.css");
    EXPECT_TRUE(project.m_bHaveCssFile);
    EXPECT_TRUE(project.m_bCleanOutputFolder);
    EXPECT_TRUE(project.m_bOutputOption3);
    EXPECT_FALSE(project.m_bOutputOption4);
    EXPECT_TRUE(project.m_bAutoOverwrite);
    EXPECT_EQ(project.m_nImageFolderMode, 1);
    EXPECT_TRUE(project.m_nMiscValue);
    // The Windows defaults C:\Temp and C:\Temp\Out, under the documents folder.
    EXPECT_EQ(project.m_strFolder, scratch.Path("home/Documents/Temp"));
    EXPECT_EQ(project.m_strOutputFolder, scratch.Path("home/Documents/Temp/Out"));

    ASSERT_EQ(project.GetPageCount(), 1);
    const CProjectPage& page = project.m_listPages.front();
    // The current page is compared by address: it must be the element in the list, not an equal
    // copy.
    EXPECT_EQ(project.m_pCurrentPage, &page);
    EXPECT_EQ(page.m_pProject, &project);
    EXPECT_EQ(page.m_strFileName, "index.html");
    EXPECT_EQ(page.m_strCharset, "iso-8859-1");
    EXPECT_EQ(page.m_strLanguage, "en");
    EXPECT_EQ(page.m_nWidth, 760);
    EXPECT_EQ(page.m_nHeight, 960);
    EXPECT_EQ(page.m_nLayoutValue, 10);
    EXPECT_EQ(page.m_background.m_nKind, 1);
    EXPECT_EQ(page.m_root.m_strName, "sitemain");
    EXPECT_EQ(page.m_root.m_nWidth, 760);
    EXPECT_EQ(page.m_root.m_nHeight, 960);
    EXPECT_TRUE(page.m_root.m_bVertical);
}

TEST(Project, WorkingFolderLivesAsLongAsTheProject)
{
    tessellon_test::CScratchFolder scratch;
    std::string folder;
    {
        // The inner block ends the project's life while the scratch folder still exists, so a
        // missing folder afterwards is the project's own doing.
        CProject project;
        folder = project.m_strWorkFolder;
        ASSERT_FALSE(folder.empty());
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the folder path begins with the scratch path.
        EXPECT_EQ(folder.rfind(scratch.Path("tmp"), 0), 0u) << folder;
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // With a subfolder inside, removing the working folder needs a recursive delete: a plain
        // remove fails on a folder that is not empty.
        std::filesystem::create_directory(folder + "/images");
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Project, GlobalDefaultsReplaceTheBuiltInOnes)
{
    COptionHarness h;
    auto options = h.Make();
    options->m_strProjectName = "Site";
    options->m_strProjectFolder = "/home/ann/Sites";
    options->m_strOutputFolderSuffix = "public";
    options->m_strImageFolderSuffix = "pics";
    options->m_strCssFileName = "main.css";
    options->m_nImageFolderMode = 2;
    options->m_bHaveCssFile = false;
    options->m_bSeparate = true;
    options->m_bCleanOutputFolder = false;
    options->m_bOutputOption3 = false;
    options->m_strCharset = "utf-8";
    options->m_nWebsiteDefaultWidth = 1000;
    options->m_nWebsiteDefaultHeight = 700;
    // The global is a plain pointer that owns nothing, so options must outlive its use. It is set
    // before the constructor runs, stays set for AddPage, and is cleared before the checks so that
    // later tests start without options.
    g_pGlobalOption = options.get();
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    g_pGlobalOption = nullptr;

    EXPECT_EQ(project.m_strName, "Site");
    EXPECT_EQ(project.m_strFolder, "/home/ann/Sites");
    // The output folder is the project folder joined with the suffix, while the custom image
    // folder is the project folder alone.
    EXPECT_EQ(project.m_strOutputFolder, "/home/ann/Sites/public");
    EXPECT_EQ(project.m_strCustomImageFolder, "/home/ann/Sites");
    EXPECT_EQ(project.m_strImageFolder, "pics");
    EXPECT_EQ(project.m_strCssFile, "main.css");
    EXPECT_EQ(project.m_nImageFolderMode, 2);
    EXPECT_FALSE(project.m_bHaveCssFile);
    EXPECT_TRUE(project.m_bSeparate);
    EXPECT_FALSE(project.m_bCleanOutputFolder);
    EXPECT_FALSE(project.m_bOutputOption3);
    const CProjectPage& first = *project.GetPage(0);
    EXPECT_EQ(first.m_strCharset, "utf-8");
    EXPECT_EQ(first.m_nWidth, 1000);
    EXPECT_EQ(first.m_root.m_nWidth, 1000);
    EXPECT_EQ(first.m_root.m_nHeight, 700);
    // A later page takes the root size but keeps the page's own size.
    const CProjectPage& added = *project.GetPage(1);
    EXPECT_EQ(added.m_nWidth, 760);
    EXPECT_EQ(added.m_nHeight, 960);
    EXPECT_EQ(added.m_root.m_nWidth, 1000);
    EXPECT_EQ(added.m_root.m_nHeight, 700);
    // The charset from the options reaches the first page only: the added page has the built-in
    // one.
    EXPECT_EQ(added.m_strCharset, "iso-8859-1");
}

// A new page starts from "index.html" and takes the first free number, counting from 2. AddPage
// returns the position of the new page and leaves the current page as it was.
TEST(Project, AddPageNamesUniquely)
{
    CProject project(CProject::WorkFolder::kNone);
    project.GetPage(0)->m_strFileName = "index.html";
    EXPECT_EQ(project.AddPage(), 1);
    EXPECT_EQ(project.AddPage(), 2);
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "index.html", "index2.html", "index3.html" }));
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(0));
    EXPECT_EQ(project.GetPage(2)->m_root.m_strName, "sitemain");
}

// Each row gives the folder and name of a page already in the list, then those of a new page and
// the name it should end up with. Folder and name are both matched without regard to case, but the
// new page keeps its own spelling, as in "Index2.html". In the last row the folders differ, so the
// same name is allowed.
TEST(Project, UniqueNamesIgnoreCase)
{
    struct Case
    {
        const char* existingSubPath;
        const char* existingName;
        const char* subPath;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        { "", "About.html", "", "About.html", "About2.html" },
        { "", "Index.html", "", "index.html", "index2.html" },
        { "", "index.html", "", "Index.html", "Index2.html" },
        { "Shop", "index.html", "shop", "index.html", "index2.html" },
        { "", "index.html", "shop", "index.html", "index.html" },
    };
    for (const Case& c : cases) {
        CProject project(CProject::WorkFolder::kNone);
        project.GetPage(0)->m_strSubPath = c.existingSubPath;
        project.GetPage(0)->m_strFileName = c.existingName;
        // This page stays outside the list, so the only name it can collide with is that of the
        // project's first page.
        CProjectPage page(&project);
        page.m_strSubPath = c.subPath;
        page.m_strFileName = c.name;
        MakePageFileNameUnique(project.m_listPages, page);
        EXPECT_EQ(page.m_strFileName, c.expected) << c.subPath << c.name;
    }
}

TEST(Project, ClonePageCopiesTheTreeAndRelinksIt)
{
    CProject project(CProject::WorkFolder::kNone);
    project.GetPage(0)->m_strFileName = "About.html";
    CLayoutBox& root = project.GetPage(0)->m_root;
    root.m_vecChildren.resize(2);
    root.m_vecChildren[1].m_strName = "menu";
    // Linking follows the resize, because resizing can move the children to new addresses.
    root.LinkParents(nullptr);
    EXPECT_EQ(project.ClonePage(0), 1);
    const CProjectPage& clone = *project.GetPage(1);
    EXPECT_EQ(clone.m_strFileName, "About2.html");
    ASSERT_EQ(clone.m_root.m_vecChildren.size(), 2u);
    EXPECT_EQ(clone.m_root.m_vecChildren[1].m_strName, "menu");
    // A plain copy of the tree would still point at the root of the source page, so the clone has
    // to link its own boxes.
    EXPECT_EQ(clone.m_root.m_vecChildren[1].m_pParent, &clone.m_root);
    // Position 7 does not exist among the two pages: the call returns 1 and the page count stays
    // at 2.
    EXPECT_EQ(project.ClonePage(7), 1);
    EXPECT_EQ(project.GetPageCount(), 2);
}

TEST(Project, DeletingTheOnlyPageLeavesAFreshIndexPage)
{
    CProject project(CProject::WorkFolder::kNone);
    // With no neighbour to select, a new page is created. The old page is renamed to "1", which
    // leaves "index.html" free for the new one, and the returned 0 is the position of the page
    // that was current.
    EXPECT_EQ(project.SelectNeighbourPage(), 0);
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "1", "index.html" }));
    EXPECT_TRUE(project.DeletePage(0));
    ASSERT_EQ(project.GetPageCount(), 1);
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(0));
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "index.html");
    // The last page is never deleted.
    EXPECT_FALSE(project.DeletePage(0));
    ASSERT_EQ(project.GetPageCount(), 1);
    EXPECT_EQ(project.m_pCurrentPage, &project.m_listPages.front());
}

TEST(Project, DeletingTheCurrentPageMakesANeighbourCurrent)
{
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    project.AddPage();
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "index.html", "index2.html", "index3.html" }));
    // Making the middle page current gives it a neighbour on both sides, so the first deletion
    // shows which side is preferred. It leaves index.html and index3.html, with the latter current
    // at position 1.
    project.SetCurrentPage(1);
    EXPECT_TRUE(project.DeletePage(1));
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "index3.html");
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(1));
    // Without a next page, the previous one.
    EXPECT_TRUE(project.DeletePage(1));
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "index.html");
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(0));
    // Deleting another page leaves the current one alone.
    project.AddPage();
    // The first page is current here and the deleted one is the page just added.
    EXPECT_TRUE(project.DeletePage(1));
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(0));
}

// The return value is the position of the page that was current before the call, not of the one
// selected. From position 1 the call selects 2 and returns 1. From 2, the last, it falls back to 1
// and returns 2.
TEST(Project, SelectNeighbourPrefersTheNextPage)
{
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    project.AddPage();
    project.SetCurrentPage(1);
    EXPECT_EQ(project.SelectNeighbourPage(), 1);
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(2));
    EXPECT_EQ(project.SelectNeighbourPage(), 2);
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(1));
}

// Reading or selecting a bad position falls back to the first page, whereas deleting one is
// refused and changes nothing. Position 2 is just past the end of the two pages.
TEST(Project, OutOfRangePositionsGiveTheFirstPage)
{
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    EXPECT_EQ(project.GetPage(2), &project.m_listPages.front());
    // Page 1 is made current first, so that the fallback to page 0 can be told from a call that
    // does nothing.
    project.SetCurrentPage(1);
    project.SetCurrentPage(5);
    EXPECT_EQ(project.m_pCurrentPage, &project.m_listPages.front());
    EXPECT_FALSE(project.DeletePage(9));
    EXPECT_FALSE(project.DeletePage(-1));
    EXPECT_EQ(project.GetPageCount(), 2);
}

// The two pages trade places and those between them stay put: exchanging 1 and 3 gives P0, P3, P2,
// P1, P4, where taking P1 out and inserting it again would give P0, P2, P3, P1, P4. The current
// page keeps both its address and its name, so pointers to pages survive a move.
TEST(Project, MovePageSwapsTwoPagesAndKeepsTheCurrentOne)
{
    CProject project(CProject::WorkFolder::kNone);
    for (int i = 0; i < 4; ++i) {
        project.AddPage();
    }
    for (int i = 0; i < 5; ++i) {
        project.GetPage(i)->m_strFileName = "P" + std::to_string(i);
    }
    project.SetCurrentPage(1);
    CProjectPage* current = project.m_pCurrentPage;
    project.MovePage(1, 3);
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "P0", "P3", "P2", "P1", "P4" }));
    EXPECT_EQ(project.m_pCurrentPage, current);
    EXPECT_EQ(current->m_strFileName, "P1");
    // The positions may come in falling order, and equal positions, as in the next call, change
    // nothing.
    project.MovePage(4, 3);
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "P0", "P3", "P2", "P4", "P1" }));
    project.MovePage(2, 2);
    EXPECT_EQ(FileNames(project), (std::vector<std::string> { "P0", "P3", "P2", "P4", "P1" }));
}

TEST(Project, ResetToOnePageLeavesOneFreshCurrentPage)
{
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    // The title marks the old first page: if it were kept instead of replaced, the text would
    // still be there.
    project.GetPage(0)->m_strTitle = "old";
    project.ResetToOnePage();
    ASSERT_EQ(project.GetPageCount(), 1);
    EXPECT_EQ(project.m_pCurrentPage, &project.m_listPages.front());
    EXPECT_EQ(project.m_pCurrentPage->m_strTitle, "");
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "index.html");
}

// One input path with the project name and folder expected from it. The table fills the members by
// position, so their order here must match the rows.
struct PathCase
{
    const char* name;
    const char* path;
    const char* projectName;
    const char* folder;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// PathCase. It makes a failure show the name of the case instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds nothing to the base, but its name is the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P have to share.
class SetPathFromFileName : public testing::TestWithParam<PathCase>
{
};

TEST_P(SetPathFromFileName, SplitsNameAndFolder)
{
    CProject project(CProject::WorkFolder::kNone);
    project.SetPathFromFileName(GetParam().path);
    EXPECT_EQ(project.m_strName, GetParam().projectName);
    EXPECT_EQ(project.m_strFolder, GetParam().folder);
}

// The rows cover both kinds of separator and an extension in mixed case. Only .kvp is cut off, so
// "Shop.bak" keeps its ending, and a file called just ".kvp" keeps its whole name, which avoids an
// empty project name.
const PathCase kPathCases[] = {
    { "NativePath", "/home/ann/Sites/Shop.kvp", "Shop", "/home/ann/Sites" },
    { "StoredPathAnyCase", "C:\\Sites\\Shop.KvP", "Shop", "C:\\Sites" },
    { "OnlyTheExtension", "/home/ann/.kvp", ".kvp", "/home/ann" },
    { "OtherExtension", "/x/Shop.bak", "Shop.bak", "/x" },
    { "NoSeparator", "Shop.kvp", "Shop", "Shop.kvp" },
};

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SetPathFromFileName, testing::ValuesIn(kPathCases),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// Joins folder, slash, name and extension, which reverses the split that SetPathFromFileName makes
// of such a path.
TEST(Project, ProjectFilePath)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_strFolder = "/home/ann/Sites";
    project.m_strName = "Shop";
    EXPECT_EQ(project.GetProjectFilePath(), "/home/ann/Sites/Shop.kvp");
}

} // namespace

namespace {

// A page root with two stacked 600 x 100 children, in a 760 x 960 page.
void MakeTwoRowPage(CProject& project)
{
    CLayoutBox& root = project.m_pCurrentPage->m_root;
    // The root is made smaller than its page in both directions, so a later refit to 760 x 960 is
    // visible.
    root.m_nWidth = 600;
    root.m_nHeight = 400;
    root.m_bVertical = true;
    root.m_vecChildren.resize(2);
    for (CLayoutBox& child : root.m_vecChildren) {
        child.m_nType = 1;
        child.m_nWidth = 600;
        child.m_nHeight = 100;
    }
    root.LinkParents(nullptr);
}

TEST(Project, InitNewProjectStartsOneEmptyPage)
{
    // The project is first given a second page, child boxes, another background and another
    // alignment, so the checks below prove that all of these are dropped and not merely absent.
    CProject project(CProject::WorkFolder::kNone);
    project.AddPage();
    MakeTwoRowPage(project);
    project.m_pCurrentPage->m_background.m_nKind = 10;
    project.m_pCurrentPage->m_nAlign = 2;
    project.InitNewProject("Shop", "/home/ann/Shop", "utf-8", 900, 500);

    EXPECT_EQ(project.m_strName, "Shop");
    EXPECT_EQ(project.m_strFolder, "/home/ann/Shop");
    EXPECT_EQ(project.m_strOutputFolder, "/home/ann/Shop/output");
    ASSERT_EQ(project.GetPageCount(), 1);
    const CProjectPage& page = *project.m_pCurrentPage;
    EXPECT_EQ(page.m_strFileName, "index.html");
    EXPECT_EQ(page.m_strCharset, "utf-8");
    EXPECT_EQ(page.m_nWidth, 900);
    EXPECT_EQ(page.m_nHeight, 500);
    EXPECT_EQ(page.m_nAlign, 0);
    EXPECT_EQ(page.m_nLayoutValue, 10);
    EXPECT_FALSE(page.m_bLayoutOption);
    EXPECT_EQ(page.m_background.m_nKind, 1);
    EXPECT_EQ(page.m_root.m_strName, "sitemain");
    EXPECT_TRUE(page.m_root.m_vecChildren.empty());
    EXPECT_EQ(page.m_root.m_nWidth, 900);
    // The root takes the given width of 900 but not the given height: it stays at 960 although the
    // page itself is 500 high.
    EXPECT_EQ(page.m_root.m_nHeight, 960);
}

TEST(Project, AddAndRemoveSpacesRefitTheCurrentPage)
{
    CProject project(CProject::WorkFolder::kNone);
    MakeTwoRowPage(project);
    // The reference is taken once and used after both calls, so the refit has to work on the same
    // root box in place.
    const CLayoutBox& root = project.m_pCurrentPage->m_root;

    project.AddSpacesToCurrentLayout();
    // The values are left, top, right and bottom. The upper row has no bottom space, so the gap
    // between the rows is the 10 above the second one and not 20.
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace, (RECT { 10, 10, 10, 0 }));
    EXPECT_EQ(root.m_vecChildren[1].m_rcSpace, (RECT { 10, 10, 10, 10 }));
    EXPECT_EQ(root.m_nWidth, 760);
    EXPECT_EQ(root.m_nHeight, 960);
    for (const CLayoutBox& child : root.m_vecChildren) {
        // The outer width is checked here because the children now have spaces at their sides: it
        // must match the root's 760.
        EXPECT_EQ(child.GetOuterWidth(), 760);
    }

    // Runs on the result of the first call. The children do not return to their initial 600 but
    // fill the page width of 760 themselves, now that the spaces are gone.
    project.RemoveSpacesFromCurrentLayout();
    for (const CLayoutBox& child : root.m_vecChildren) {
        EXPECT_EQ(child.m_rcSpace, RECT {});
        EXPECT_EQ(child.m_nWidth, 760);
    }
    EXPECT_EQ(root.m_rcSpace, RECT {});
    EXPECT_EQ(root.m_nWidth, 760);
    EXPECT_EQ(root.m_nHeight, 960);
}

} // namespace
