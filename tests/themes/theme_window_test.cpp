// The Theme window's controller and browser over theme files in scratch
// folders, with scripted questions, dialogs and progress.
#include "tests/themes/theme_window_fixture.h"

#include "model/formats/file_exists.h"

using namespace theme_window_fixture;

namespace {

// Ten pixels a character.
class CFixedMeasure : public IThemeTextMeasure
{
public:
    // Counts bytes, not glyphs, which comes to the same for the ASCII names used below. It makes
    // the split cases easy to work out by hand: 11 characters measure 110 and 15 measure 150.
    int32_t TextWidth(const std::string& text) const override { return int32_t(text.size()) * 10; }
};

} // namespace

// The empty design brings its own root, but the page's root size is laid over it. Background and
// root are replaced, while custom styles and document type, which a real theme would overwrite,
// stay as they were.
TEST_F(ThemeWindowTest, EmptyDesignKeepsTheRootSizeAndThePageTexts)
{
    Controller().ApplyEmptyDesign();
    const CLayoutBox& root = Page().m_root;
    EXPECT_EQ(root.m_strName, "sitemain");
    EXPECT_EQ(root.m_nWidth, 980);
    EXPECT_EQ(root.m_nHeight, 1200);
    EXPECT_TRUE(root.m_vecChildren.empty());
    EXPECT_EQ(Page().m_background.m_nKind, 1);
    EXPECT_EQ(Page().m_background.m_clrGradient1, 0xFFFFFFu);
    EXPECT_EQ(Page().m_strCustomStyles, "page styles");
    EXPECT_EQ(m_project.m_strDocType, "page doctype");
    EXPECT_EQ(Browser().GetSelected(), 1);
    // The stored empty root still has its own 500 by 300, so the 980 by 1200 went into the page's
    // copy and not into the shared template. Were the template resized, the next page would
    // inherit this page's size.
    EXPECT_EQ(Controller().GetEmptyRoot().m_nWidth, 500);
    EXPECT_EQ(Controller().GetEmptyRoot().m_nHeight, 300);
}

// Saves the design, spoils the live page, then goes through Empty to Current. Since the page no
// longer holds the old values, the stored copy is the one place they can come back from.
TEST_F(ThemeWindowTest, CurrentDesignComesBackWithItsOwnSize)
{
    Page().m_background.m_clrGradient1 = RGB(1, 2, 250);
    Controller().SaveCurrentDesign();
    // Spoiled after the save on purpose: if the saved design shared data with the page, these
    // writes would reach it and the checks below would see 10 and no children.
    Page().m_root.m_nWidth = 10;
    Page().m_root.m_vecChildren.clear();
    Page().m_background.m_clrGradient1 = RGB(9, 9, 9);

    // Empty goes first so that the mark leaves Current. A click on the entry already marked is
    // ignored, so going straight to entry 0 could do nothing.
    Controller().ApplyEntry(1); // Empty, by click
    Controller().ApplyEntry(0); // Current, by click
    EXPECT_EQ(Page().m_root.m_strName, "page root");
    EXPECT_EQ(Page().m_root.m_nWidth, 980);
    EXPECT_EQ(Page().m_root.m_vecChildren.size(), 2u);
    // Children hold a raw pointer to their parent. A copied tree has to be linked again, or its
    // children would still point into the saved design instead of the page's own root.
    EXPECT_EQ(Page().m_root.m_vecChildren[0].m_pParent, &Page().m_root);
    EXPECT_EQ(Page().m_background.m_clrGradient1, RGB(1, 2, 250));
    EXPECT_EQ(Browser().GetSelected(), 0);
    // A click marks the project changed, once per applied design.
    EXPECT_EQ(std::count(m_host.m_calls.begin(), m_host.m_calls.end(), "modified"), 2);
}

// The fault: the Theme panel restored a design stored long before, so
// every edit since was lost, and the page changed without the project
// being marked modified.
TEST_F(ThemeWindowTest, Regression_ThemePanelKeepsThePageAndARestoreThatChangesItMarksIt)
{
    // An older copy with both children, taken before the edits. It has to lose against the saves
    // in the loop; if it survived them, the restore would bring back two children.
    Controller().SaveCurrentDesign();
    Page().m_root.m_vecChildren.pop_back();
    Page().m_root.m_vecChildren[0].m_strName = "edited";
    Page().m_background.m_clrGradient1 = RGB(1, 2, 250);

    // The panel, twice: the page as it is becomes Current and stays.
    for (int press = 0; press < 2; ++press) {
        // Each press saves first and restores second. The restore then writes back what the page
        // already holds, so the edit, the single child and the colour all survive it.
        Controller().SaveCurrentDesign();
        Controller().RestoreCurrentDesign();
        ASSERT_EQ(Page().m_root.m_vecChildren.size(), 1u);
        EXPECT_EQ(Page().m_root.m_vecChildren[0].m_strName, "edited");
        EXPECT_EQ(Page().m_root.m_vecChildren[0].m_pParent, &Page().m_root);
        EXPECT_EQ(Page().m_background.m_clrGradient1, RGB(1, 2, 250));
        EXPECT_EQ(Browser().GetSelected(), 0);
    }
    // Two presses have recorded no host call at all, so a restore that finds the page equal to its
    // copy neither marks the project nor refreshes.
    EXPECT_TRUE(m_host.m_calls.empty());

    // A restore that does change the page marks the project.
    Page().m_root.m_vecChildren.clear();
    // The copy from the last press still has one child and the page now has none, so this restore
    // makes a difference and reports it exactly once.
    Controller().RestoreCurrentDesign();
    EXPECT_EQ(Page().m_root.m_vecChildren.size(), 1u);
    EXPECT_EQ(m_host.m_calls, (std::vector<std::string> { "modified" }));
}

// How the page under the Theme window is left for another one.
struct SPageLeftCase
{
    // Becomes the last part of the test's name, so it may hold no blanks and must differ from the
    // other cases.
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It must leave the second page current, as the test checks right after the call.
    void (*leave)(CProject& project);
};

class ThemeCurrentPageTest : public ThemeWindowTest, public testing::WithParamInterface<SPageLeftCase>
{
};

// The fault: Current kept the design of the page the Theme panel was opened
// on, and wrote it into whatever page was current when it was clicked.
TEST_P(ThemeCurrentPageTest, Regression_CurrentBelongsToThePageItWasCopiedFrom)
{
    // Gets values that differ from the first page's in name, width, number of children and colour,
    // so that a design written into the wrong page shows in every check at the end.
    CProjectPage& second = *m_project.GetPage(m_project.AddPage());
    second.m_root.m_strName = "second root";
    second.m_root.m_nWidth = 700;
    second.m_root.m_vecChildren.resize(1);
    // Comes after the resize, because the children made there have to be linked to this root as
    // well.
    second.m_root.LinkParents(nullptr);
    second.m_background.m_clrGradient1 = RGB(200, 30, 40);

    // The Theme panel on the first page, whose design is then emptied.
    Controller().SaveCurrentDesign();
    Controller().RestoreCurrentDesign();
    // Leaves the first page emptied with Empty marked. The second page must not take over that
    // mark, nor the design stored for the first.
    Controller().ApplyEntry(1);
    {
        // The page is left while this object lives, and the braces end it before the checks, so
        // whatever its end sets off has already happened when the browser is asked.
        CCurrentBox::CChange change(&m_currentBox);
        GetParam().leave(m_project);
    }
    // Compares addresses, not contents. In the Deleted case this also needs the second page to
    // stay at its place in memory when the page before it goes.
    ASSERT_EQ(&Page(), &second);
    // The page switched to shows its own design: Empty applies to it, and
    // Current brings it back.
    EXPECT_EQ(Browser().GetSelected(), 0);
    Controller().ApplyEntry(1);
    EXPECT_TRUE(Page().m_root.m_vecChildren.empty());
    Controller().ApplyEntry(0);
    EXPECT_EQ(Page().m_root.m_strName, "second root");
    EXPECT_EQ(Page().m_root.m_nWidth, 700);
    EXPECT_EQ(Page().m_root.m_vecChildren.size(), 1u);
    EXPECT_EQ(Page().m_background.m_clrGradient1, RGB(200, 30, 40));
}

// Switched leaves the first page in the project. Deleted moves to the neighbour and passes the
// returned index to DeletePage, so the current page has already changed when the old one is
// removed.
INSTANTIATE_TEST_SUITE_P(Pages, ThemeCurrentPageTest,
    testing::Values(SPageLeftCase { "Switched", [](CProject& project) { project.SetCurrentPage(1); } },
        SPageLeftCase {
            "Deleted", [](CProject& project) { project.DeletePage(project.SelectNeighbourPage()); } }),
    [](const testing::TestParamInfo<SPageLeftCase>& info) { return std::string(info.param.name); });

// The fault: Current was copied again from a page each time it became
// current, so a page emptied, left and come back to had lost its own
// design for good. Each page keeps the copy taken when the Theme panel
// opened, over any number of switches and applies.
TEST_F(ThemeWindowTest, Regression_CurrentBringsEachPagesOwnDesignBackAfterRoundTrips)
{
    // Page 1 becomes "root 1", 601 wide with one child; page 2 becomes "root 2", 602 wide with two
    // children. No two pages share a name or width, so a mixed-up copy cannot pass.
    for (int n = 1; n < 3; ++n) {
        CProjectPage& page = *m_project.GetPage(m_project.AddPage());
        page.m_root.m_strName = "root " + std::to_string(n);
        page.m_root.m_nWidth = 600 + n;
        page.m_root.m_vecChildren.resize(size_t(n));
        page.m_root.LinkParents(nullptr);
        page.m_background.m_clrGradient1 = RGB(40 * n, 200, 30);
    }
    const auto design = [](const CProjectPage& page) {
        // make_tuple stores values, not references, so the designs collected in own do not change
        // when the pages are emptied later.
        return std::make_tuple(page.m_root.m_strName, page.m_root.m_nWidth, page.m_root.m_vecChildren.size(),
            page.m_background.m_clrGradient1);
    };
    // decltype does not run the call; it just names the tuple type, which is too long to spell
    // out.
    std::vector<decltype(design(Page()))> own;
    for (int n = 0; n < 3; ++n)
        own.push_back(design(*m_project.GetPage(n)));
    // The change object ends when the lambda returns, so each switch is complete before the next
    // apply or check.
    const auto switchTo = [this](int n) {
        CCurrentBox::CChange change(&m_currentBox);
        m_project.SetCurrentPage(n);
    };

    // The Theme panel opened on the first page.
    Controller().SaveCurrentDesign();
    // The panel is opened once and never again in this test. Both rounds therefore depend on
    // copies that have to outlast all the switches, including those away from emptied pages.
    Controller().RestoreCurrentDesign();
    // The second round empties pages that Current has restored. It would show a copy that was used
    // up by the first restore or replaced by an emptied page.
    for (int round = 0; round < 2; ++round) {
        // Every page emptied, each left for the next.
        for (int n = 0; n < 3; ++n) {
            switchTo(n);
            Controller().ApplyEntry(1);
            ASSERT_TRUE(Page().m_root.m_vecChildren.empty()) << round << " " << n;
        }
        // Back on each page: Empty is marked, and Current brings the page's
        // own design back.
        for (int n = 0; n < 3; ++n) {
            switchTo(n);
            // The mark is remembered for each page as well: coming back to a page left with Empty
            // applied marks Empty, not Current. The click on entry 0 below therefore counts as a
            // change of theme and is carried out.
            EXPECT_EQ(Browser().GetSelected(), 1) << round << " " << n;
            Controller().ApplyEntry(0);
            EXPECT_EQ(design(Page()), own[size_t(n)]) << round << " " << n;
            EXPECT_EQ(Browser().GetSelected(), 0);
        }
    }
}

// The copies are kept by the page's address: a page deleted takes its copy
// with it, so that a page made later where it was has its own Current.
TEST_F(ThemeWindowTest, APageMadeWhereADeletedPageWasHasItsOwnCurrent)
{
    // Gives back the index of the page just added, relying on AddPage putting it last. Name and
    // child are set before anyone switches to the page, so they belong to its own design.
    const auto addPage = [this](const std::string& name) {
        CProjectPage& page = *m_project.GetPage(m_project.AddPage());
        page.m_root.m_strName = name;
        page.m_root.m_vecChildren.resize(1);
        page.m_root.LinkParents(nullptr);
        return m_project.GetPageCount() - 1;
    };
    const auto switchTo = [this](int n) {
        CCurrentBox::CChange change(&m_currentBox);
        m_project.SetCurrentPage(n);
    };
    addPage("deleted root");
    Controller().SaveCurrentDesign();
    // Makes page 1 current once and goes back, so that a copy for it can exist before it is
    // deleted. Without the visit there might be no old copy to confuse with the new page.
    switchTo(1);
    switchTo(0);
    {
        // As the page strip deletes a page that is not current.
        CCurrentBox::CChange change(&m_currentBox);
        m_project.DeletePage(1);
    }
    // The new page may or may not get the deleted page's address, and the checks hold either way.
    // If it does, a copy left behind would bring back "deleted root" here.
    switchTo(addPage("made root"));
    // Emptying first means that the name and child checked below must come out of the stored copy
    // and not from a page left untouched.
    Controller().ApplyEntry(1);
    Controller().ApplyEntry(0);
    EXPECT_EQ(Page().m_root.m_strName, "made root");
    EXPECT_EQ(Page().m_root.m_vecChildren.size(), 1u);
}

// A theme root's size as stored in its file, and the size its root must have once applied to the
// fixture's page of 900 by 960.
struct SFitCase
{
    const char* name;
    int32_t themeWidth, themeHeight;
    int32_t expectedWidth, expectedHeight;
};

class ThemeFitTest : public ThemeWindowTest, public testing::WithParamInterface<SFitCase>
{
};

// Width is always matched to the page, while height is raised to the page's but not cut. A theme
// of 760 by 500 thus becomes 900 by 960, and one of 760 by 1500 becomes 900 by 1500.
TEST_P(ThemeFitTest, AppliedThemeFitsThePage)
{
    const SFitCase& row = GetParam();
    // Written before the browser is first used, so the file is in the list when it is read and
    // takes index 2, behind Current and Empty.
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue", row.themeWidth, row.themeHeight);
    Page().m_strFileName = "keep.html";
    Page().m_strCustomMetaTags = "page meta";

    Controller().ApplyEntry(2);

    const CLayoutBox& root = Page().m_root;
    EXPECT_EQ(root.m_strName, "Blue root");
    // The outer width is what has to meet the page's 900, so this is asked of GetOuterWidth and
    // not read from m_nWidth.
    EXPECT_EQ(root.GetOuterWidth(), row.expectedWidth);
    EXPECT_EQ(root.m_nHeight, row.expectedHeight);
    ASSERT_EQ(root.m_vecChildren.size(), 1u);
    // The root was read from a file and placed in the page, so its child must point to the page's
    // root and not to the one the theme was loaded into.
    EXPECT_EQ(root.m_vecChildren[0].m_pParent, &root);
    // What a theme brings ...
    EXPECT_EQ(Page().m_nAlign, 1);
    EXPECT_EQ(Page().m_rcSpace.bottom, 4);
    EXPECT_EQ(Page().m_nLayoutValue, 7);
    EXPECT_TRUE(Page().m_bLayoutOption);
    EXPECT_EQ(Page().m_background.m_clrGradient1, RGB(10, 200, 30));
    EXPECT_EQ(Page().m_strCustomStyles, "Blue styles");
    EXPECT_EQ(Page().m_strCustomHeaders, "Blue headers");
    EXPECT_EQ(Page().m_strCustomTagsAfterBodyStart, "Blue after");
    EXPECT_EQ(Page().m_strCustomTagsBeforeBodyEnd, "Blue before");
    EXPECT_EQ(m_project.m_strDocType, "Blue doctype");
    // ... and what stays the page's.
    EXPECT_EQ(Page().m_nWidth, 900);
    EXPECT_EQ(Page().m_nHeight, 960);
    EXPECT_EQ(Page().m_strFileName, "keep.html");
    EXPECT_EQ(Page().m_strCustomMetaTags, "page meta");

    EXPECT_EQ(m_host.m_progress.m_positions.front(), 10);
    EXPECT_EQ(m_host.m_progress.m_positions[1], 20);
    // The last position but one. The steps between 20 and 80 are left open, so the loader may
    // report as many as it likes there.
    EXPECT_EQ(m_host.m_progress.m_positions[m_host.m_progress.m_positions.size() - 2], 80);
    EXPECT_EQ(m_host.m_progress.m_positions.back(), 100);
    EXPECT_EQ(m_host.m_progress.m_nFinished, 1);
    // The whole sequence is compared, order included: progress opens before anything changes, and
    // the refresh comes after the project is marked.
    EXPECT_EQ(m_host.m_calls, (std::vector<std::string> { "progress", "modified", "refresh" }));
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeFitTest,
    testing::Values(SFitCase { "Narrow760Low500", 760, 500, 900, 960 },
        SFitCase { "Tall1500StaysTall", 760, 1500, 900, 1500 }),
    [](const testing::TestParamInfo<SFitCase>& info) { return std::string(info.param.name); });

TEST_F(ThemeWindowTest, DamagedThemeSaysSoAndLeavesThePage)
{
    // The browser still lists a file it cannot read as a theme, so the damage shows when the entry
    // is applied, here at index 2.
    tessellon_test::WriteFile(GetThemeFolder() + "/broken.tm2", "not a theme at all");
    Controller().ApplyEntry(2);
    EXPECT_EQ(Told(), (std::vector<std::string> { "Error on loading the theme." }));
    EXPECT_EQ(Page().m_root.m_strName, "page root");
    EXPECT_EQ(Page().m_root.m_vecChildren.size(), 2u);
    EXPECT_EQ(Page().m_strCustomStyles, "page styles");
    // The progress is closed on the failing path too; otherwise it would stay open behind the
    // error message.
    EXPECT_EQ(m_host.m_progress.m_nFinished, 1);
    // The mark moves to the damaged theme although the page did not change. This differs from
    // answering No to a downloaded theme, which leaves the mark alone.
    EXPECT_EQ(Browser().GetSelected(), 2);
    EXPECT_EQ(std::count(m_host.m_calls.begin(), m_host.m_calls.end(), "modified"), 0);
}

TEST_F(ThemeWindowTest, ImportInstallsAUserThemeAndListsIt)
{
    const std::string good = WriteExchange("good.t3", "Imported");
    tessellon_test::WriteFile(m_scratch.Path("bad.t3"), "garbage");
    // One answer for each Import command, used in order: a readable file, a damaged one, and an
    // empty optional for a cancelled dialog.
    m_host.m_importPaths = { good, m_scratch.Path("bad.t3"), std::nullopt };

    Controller().OnCommand(kCmdThemeImport);
    EXPECT_EQ(m_messages.m_messages, (std::vector<std::string> { "Imported successfully." }));
    EXPECT_TRUE(FileExists(GetUserThemeFolder() + "/user000001.tm2"));
    // Index 2 is the first place after Current and Empty. It is found without a refresh by the
    // test, so the import has read the list again itself.
    EXPECT_EQ(Find("Imported"), 2);

    Controller().OnCommand(kCmdThemeImport);
    // Errors arrive through the prompter and successes through m_messages, which is why the two
    // outcomes are checked in different places.
    EXPECT_EQ(Told(), (std::vector<std::string> { "Error on importing the theme." }));
    Controller().OnCommand(kCmdThemeImport); // cancelled
    // One user theme after three commands, so neither the damaged import nor the cancelled one
    // left an entry behind.
    EXPECT_EQ(Browser().GetList(kThemeUser).size(), 1u);
}

// Save As Theme stores the current page as the next user theme with the
// name and texts given and the thumbnail's bytes, then lists it; a name of
// blanks is refused, one with blanks around is kept as typed.
TEST_F(ThemeWindowTest, SaveAsThemeStoresThePageAndListsIt)
{
    // The function returns the message to show, and an empty string means the name is accepted.
    // Tabs count as blanks.
    EXPECT_EQ(CheckThemeInputName("   \t"), "Please enter a name.");
    EXPECT_EQ(CheckThemeInputName(""), "Please enter a name.");
    EXPECT_EQ(CheckThemeInputName(" Mine "), "");

    const std::string thumbnail = m_scratch.Path("TempThumbnail3.bmp");
    tessellon_test::WriteFile(thumbnail, "BM thumbnail bytes");
    // The second answer, an empty optional, cancels the second save below. The thumbnail is given
    // as a path to a file that already exists.
    m_host.m_themeInputs = { CThemeDescription { " Mine ", "me", "notes", {}, thumbnail }, std::nullopt };
    Controller().SaveAsTheme();
    const std::string saved = GetUserThemeFolder() + "/user000001.tm2";
    CThemeData theme;
    ASSERT_TRUE(ReadThemeFile(saved, nullptr, theme));
    EXPECT_EQ(theme.m_strName, " Mine ");
    EXPECT_EQ(theme.m_strAuthorInfo, "me");
    EXPECT_EQ(theme.m_strAdditionalInfo, "notes");
    EXPECT_EQ(theme.m_pRoot->m_strName, "page root");
    EXPECT_EQ(theme.m_strCustomStyles, "page styles");
    // The picture is stored beside the theme under the theme's base name, not its temporary one.
    // The bytes are no real bitmap, so this also shows that they are copied as they are.
    EXPECT_EQ(tessellon_test::ReadFile(GetUserThemeFolder() + "/user000001.bmp"), "BM thumbnail bytes");
    EXPECT_EQ(Find(" Mine "), 2);

    Controller().SaveAsTheme(); // cancelled
    // A cancelled save does not use up the next number or leave a file behind.
    EXPECT_FALSE(FileExists(GetUserThemeFolder() + "/user000002.tm2"));
    EXPECT_TRUE(Told().empty());
}

// A user theme folder that cannot take the file says so.
TEST_F(ThemeWindowTest, SaveAsThemeThatCannotBeWrittenSaysSo)
{
    fs::remove_all(GetUserThemeFolder());
    // With a plain file at the folder's path, nothing can be created below it. The save then fails
    // whatever rights the account running the tests has.
    tessellon_test::WriteFile(GetUserThemeFolder(), "a file where the folder should be");
    m_host.m_themeInputs = { CThemeDescription { "Mine", "", "", {}, {} } };
    Controller().SaveAsTheme();
    EXPECT_EQ(Told(), (std::vector<std::string> { "Error on saving the theme." }));
}

TEST_F(ThemeWindowTest, ExportWritesTheEditedTexts)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    const std::string output = m_scratch.Path("out.t3");
    m_host.m_exportPaths = { output };
    // What the scripted Export dialog hands back. strOutputFile is not set here, and the export
    // still goes to the path chosen before.
    CThemeExportValues edited;
    edited.description.strName = "Renamed";
    edited.description.strAuthorInfo = "Me";
    edited.description.strAdditionalInfo = "Notes";
    m_host.m_exportEdits = { edited };

    // Besides returning the menu to show, this notes the entry under the pointer. The context
    // commands act on that noted entry and not on the marked one, so it has to come first.
    ASSERT_EQ(Browser().ContextMenuAt(2), kThemeMenuShipped);
    Controller().OnCommand(kCmdThemeExport);

    ASSERT_EQ(m_host.m_exportShown.size(), 1u);
    EXPECT_EQ(m_host.m_exportShown[0].strOutputFile, output);
    // The dialog opens with the theme's own texts, and the edited ones take their place just in
    // the exported file.
    EXPECT_EQ(m_host.m_exportShown[0].description.strName, "Blue");
    EXPECT_EQ(m_host.m_exportShown[0].description.strAuthorInfo, "Blue author");
    EXPECT_EQ(m_messages.m_messages, (std::vector<std::string> { "Exported successfully." }));
    CThemeData back;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(back.ReadExchangeFile(output, thumbnail));
    EXPECT_EQ(back.m_strName, "Renamed");
    EXPECT_EQ(back.m_strAuthorInfo, "Me");
    EXPECT_EQ(back.m_strAdditionalInfo, "Notes");
    // The edits touch the descriptive texts alone; the layout written is still that of the theme.
    EXPECT_EQ(back.m_pRoot->m_strName, "Blue root");
}

// The fault: a name typed without an extension was written as it was, and
// the Import dialog's filter then hid the file.
TEST_F(ThemeWindowTest, Regression_ExportAddsTheExtensionToANameWithoutOne)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    // The dot in the folder's name is there on purpose. A search for an extension over the whole
    // path would take ".themes/plain" for one and leave the file without ".t3".
    const std::string folder = m_scratch.Path("my.themes");
    fs::create_directories(folder);
    m_host.m_exportPaths = { folder + "/plain", folder + "/kept.t3" };
    m_host.m_exportEdits = { CThemeExportValues {}, CThemeExportValues {} };
    for (int i = 0; i < 2; ++i) {
        Browser().ContextMenuAt(2);
        Controller().OnCommand(kCmdThemeExport);
    }
    EXPECT_TRUE(FileExists(folder + "/plain.t3"));
    EXPECT_FALSE(FileExists(folder + "/plain"));
    EXPECT_TRUE(FileExists(folder + "/kept.t3"));
    EXPECT_FALSE(FileExists(folder + "/kept.t3.t3"));
    // A path that ends in a separator has no file name to extend and comes back unchanged, rather
    // than turning into a file called just ".t3".
    EXPECT_EQ(WithThemeExchangeExtension(folder + "/"), folder + "/");
}

// One way of typing the name of an existing file. Both ways have to lead to the same question and
// the same file.
struct SReplaceCase
{
    const char* name;
    const char* typed;
};

// Repeats the whole exchange of No, No and Yes for each way of typing, because the file name is
// completed before the check for an existing file.
class ThemeExportReplaceTest : public ThemeWindowTest, public testing::WithParamInterface<SReplaceCase>
{
};

// The fault: ".t3" was added after the Save dialog's overwrite question, so
// a name typed without it replaced the file unasked; and the name typed in
// the Export dialog was written with no question at all. The export asks
// once, where it writes.
TEST_P(ThemeExportReplaceTest, Regression_AnExistingFileIsReplacedOnlyOnYes)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    const std::string existing = m_scratch.Path("summer.t3");
    tessellon_test::WriteFile(existing, "the user's summer theme");
    const std::string typed = m_scratch.Path(GetParam().typed);
    // Names the file without its folder, and always with its extension, even where the user typed
    // "summer" alone.
    const std::string question = "summer.t3 already exists.\r\nDo you want to replace it?";

    // No: nothing is written, and the Export dialog opens again at the
    // whole name; cancelled there, the command ends.
    m_host.m_exportPaths = { typed };
    // The first answer accepts the dialog as shown, which leads to the question. The second
    // cancels the dialog that opens again after No, or the command would go on asking.
    m_host.m_exportEdits = { CThemeExportValues {}, std::nullopt };
    m_prompter.Push(PromptAnswer::No);
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeExport);
    EXPECT_EQ(Told(), (std::vector<std::string> { question }));
    // One suggestion means the file dialog was opened once. After No the command returns to the
    // Export dialog, not to the file dialog.
    EXPECT_EQ(m_host.m_exportSuggestions, (std::vector<std::string> { "" }));
    ASSERT_EQ(m_host.m_exportShown.size(), 2u);
    EXPECT_EQ(m_host.m_exportShown[1].strOutputFile, existing);
    EXPECT_EQ(tessellon_test::ReadFile(existing), "the user's summer theme");

    // The name typed into the Export dialog meets the file too.
    CThemeExportValues typedThere;
    typedThere.strOutputFile = typed;
    // No such file exists, so the path first chosen raises no question. The single new question
    // can come only from the name typed into the Export dialog.
    m_host.m_exportPaths = { m_scratch.Path("elsewhere.t3") };
    m_host.m_exportEdits = { typedThere, std::nullopt };
    m_prompter.Push(PromptAnswer::No);
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeExport);
    // Told() keeps everything said since the test began, so the list grows by one question for
    // each export.
    EXPECT_EQ(Told(), (std::vector<std::string> { question, question }));
    EXPECT_EQ(tessellon_test::ReadFile(existing), "the user's summer theme");
    // The name typed later replaces the chosen one completely, and after No and the cancel neither
    // of the two is written.
    EXPECT_FALSE(FileExists(m_scratch.Path("elsewhere.t3")));

    // Yes: the theme takes its place.
    m_host.m_exportShown.clear();
    m_host.m_exportPaths = { typed };
    m_host.m_exportEdits = { CThemeExportValues {} };
    m_prompter.Push(PromptAnswer::Yes);
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeExport);
    EXPECT_EQ(Told(), (std::vector<std::string> { question, question, question }));
    ASSERT_EQ(m_host.m_exportShown.size(), 1u);
    EXPECT_EQ(m_host.m_exportShown[0].strOutputFile, existing);
    CThemeData back;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(back.ReadExchangeFile(existing, thumbnail));
    EXPECT_EQ(back.m_pRoot->m_strName, "Blue root");
}

INSTANTIATE_TEST_SUITE_P(Names, ThemeExportReplaceTest,
    testing::Values(
        SReplaceCase { "TypedWithoutItsExtension", "summer" }, SReplaceCase { "TypedWhole", "summer.t3" }),
    [](const testing::TestParamInfo<SReplaceCase>& info) { return std::string(info.param.name); });

// Goes through the failures in the order the export meets them: no file behind the entry, a theme
// that cannot be read, and a target that cannot be written.
TEST_F(ThemeWindowTest, ExportFailuresHaveTheirMessages)
{
    tessellon_test::WriteFile(GetThemeFolder() + "/broken.tm2", "not a theme");
    WriteTheme(GetThemeFolder(), "c.tm2", "C");
    // Current has no file: nothing happens.
    Browser().ContextMenuAt(0);
    Controller().OnCommand(kCmdThemeExport);
    EXPECT_TRUE(m_host.m_exportShown.empty());

    // The first path goes with the broken theme at index 2, which fails on loading. The second
    // goes with the readable one at index 3 and fails on writing, as its folder does not exist.
    m_host.m_exportPaths = { m_scratch.Path("a.t3"), m_scratch.Path("no such folder/b.t3") };
    m_host.m_exportEdits = { CThemeExportValues {} };
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeExport);
    Browser().ContextMenuAt(3);
    Controller().OnCommand(kCmdThemeExport);
    EXPECT_EQ(Told(), (std::vector<std::string> { "Error on loading the theme.", "Error on exporting the theme." }));
    // Success is reported through m_messages, so it must stay empty when both exports fail.
    EXPECT_TRUE(m_messages.m_messages.empty());
}

TEST_F(ThemeWindowTest, InformationMovesTheMarkAndItsExportButtonExports)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    m_host.m_infoExport = { true };
    m_host.m_exportPaths = { std::nullopt };
    // On this tab the theme has index 0, since Current and Empty are not listed there.
    Browser().SetCategory(kThemeDefault);
    Browser().ContextMenuAt(0);
    Controller().OnCommand(kCmdThemeInfo);
    ASSERT_EQ(m_host.m_infoShown.size(), 1u);
    EXPECT_EQ(m_host.m_infoShown[0].strName, "Blue");
    EXPECT_EQ(m_host.m_infoShown[0].strAuthorInfo, "Blue author");
    // The mark is kept as an index into the All list even while another tab is shown, so entry 0
    // of the Default tab is marked as 2.
    EXPECT_EQ(Browser().GetSelected(), 2);
    EXPECT_TRUE(m_host.m_exportPaths.empty()); // the Export command asked for its file
}

TEST_F(ThemeWindowTest, DeleteAsksThenRemovesTheThemeAndItsPicture)
{
    const std::string path = WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    tessellon_test::WriteFile(GetUserThemeFolder() + "/user000001.bmp", "BM");
    // Cancel must leave the theme alone. The theme stays the context entry afterwards, which is
    // why the second command below needs no new right click.
    m_prompter.Push(PromptAnswer::Cancel);
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeDelete);
    EXPECT_TRUE(FileExists(path));

    m_prompter.Push(PromptAnswer::Ok);
    Controller().OnCommand(kCmdThemeDelete);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(FileExists(GetUserThemeFolder() + "/user000001.bmp"));
    EXPECT_TRUE(Browser().GetList(kThemeUser).empty());
    EXPECT_EQ(Told(), (std::vector<std::string> { "Delete the theme Mine ?", "Delete the theme Mine ?" }));
    // Deleting asks with OK and Cancel, unlike the question before a downloaded theme, which uses
    // Yes and No.
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Question);
}

TEST_F(ThemeWindowTest, DeleteOfAFileGoneMeanwhileSaysSo)
{
    const std::string path = WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    Browser().ContextMenuAt(2);
    // Removed behind the browser's back: the list still has the entry, so the command gets as far
    // as the question and fails on the file itself.
    std::filesystem::remove(path);
    m_prompter.Push(PromptAnswer::Ok);
    Controller().OnCommand(kCmdThemeDelete);
    // The last message is checked, because the question about deleting was told before it.
    EXPECT_EQ(Told().back(), "Error on deleting the theme.");
}

TEST_F(ThemeWindowTest, UploadNeedsAUserTheme)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    // The logo menu's upload with Current selected, on the Default tab, and
    // on the Internet tab.
    Controller().OnCommand(kCmdThemeUploadSelected);
    Browser().SetCategory(kThemeDefault);
    Controller().OnCommand(kCmdThemeUploadSelected);
    Browser().SetCategory(kThemeInternet);
    Controller().OnCommand(kCmdThemeUploadSelected);
    // All three attempts end in the same message: what counts is whether the marked entry is a
    // user theme, whichever tab is open.
    EXPECT_EQ(Told(), std::vector<std::string>(3, "Select a user theme to upload."));
    EXPECT_TRUE(m_host.m_uploads.empty());

    // The shipped theme's context upload does nothing; the user theme's
    // opens the dialog and moves the mark.
    Browser().SetCategory(kThemeAll);
    Browser().ContextMenuAt(2);
    Controller().OnCommand(kCmdThemeUploadContext);
    EXPECT_TRUE(m_host.m_uploads.empty());
    Browser().SetCategory(kThemeUser);
    Browser().ContextMenuAt(0);
    Controller().OnCommand(kCmdThemeUploadContext);
    ASSERT_EQ(m_host.m_uploads.size(), 1u);
    EXPECT_EQ(m_host.m_uploads[0].strName, "Mine");
    EXPECT_EQ(m_host.m_uploads[0].strPath, GetUserThemeFolder() + "/user000001.tm2");
    EXPECT_EQ(m_host.m_uploads[0].strThumbnailPath, GetThemeFolder() + "/defaultut.bmp");
    // Both themes are in the All list behind Current and Empty, so the user theme is marked as 3
    // although it was clicked as 0 on the User tab.
    EXPECT_EQ(Browser().GetSelected(), 3);
    // The same command that was refused three times now works, because the context upload moved
    // the mark to a user theme.
    Controller().OnCommand(kCmdThemeUploadSelected);
    EXPECT_EQ(m_host.m_uploads.size(), 2u);
}

TEST_F(ThemeWindowTest, DeletionRequestNamesTheInstalledFile)
{
    WriteTheme(GetUserThemeFolder(), "inter00000007.tm2", "Downloaded");
    Browser().SetCategory(kThemeInternet);
    ASSERT_EQ(Browser().ContextMenuAt(0), kThemeMenuDownloaded);
    Controller().OnCommand(kCmdThemeRequestDeletion);
    // The request carries the bare file name without its folder.
    EXPECT_EQ(m_host.m_deletionRequests, (std::vector<std::string> { "inter00000007.tm2" }));
    // On the Internet tab the mark is an index into that tab's own list, since downloaded themes
    // do not appear under All.
    EXPECT_EQ(Browser().GetSelected(), 0);
}

// The mark follows its theme when the list is read again: after a delete
// or an import in front of it, the indexes move.
TEST_F(ThemeWindowTest, MarkFollowsItsThemeAfterRefresh)
{
    WriteTheme(GetUserThemeFolder(), "user000001.tm2", "First");
    WriteTheme(GetUserThemeFolder(), "user000002.tm2", "Second");
    // The list is Current, Empty, First, Second, so the mark starts at 3. Once First is deleted
    // the same theme sits at 2.
    Controller().ApplyEntry(Find("Second"));
    ASSERT_EQ(Browser().GetSelected(), 3);

    m_prompter.Push(PromptAnswer::Ok);
    Browser().ContextMenuAt(Find("First"));
    Controller().OnCommand(kCmdThemeDelete);
    EXPECT_EQ(Browser().GetSelected(), Find("Second"));
    // Hover and context are dropped and not moved along: they belong to a pointer position, and
    // their old indexes could now name another theme.
    EXPECT_EQ(Browser().GetHover(), -1);
    EXPECT_EQ(Browser().GetContext(), -1);
    // A click on the marked theme still does not load it again; another
    // theme's click does.
    m_host.m_calls.clear();
    Controller().ApplyEntry(Find("Second"));
    EXPECT_TRUE(m_host.m_calls.empty());

    // The marked theme deleted: nothing is marked, Current stays Current.
    m_prompter.Push(PromptAnswer::Ok);
    Browser().ContextMenuAt(Find("Second"));
    Controller().OnCommand(kCmdThemeDelete);
    // The mark must not slide to whichever entry takes the deleted theme's index.
    EXPECT_EQ(Browser().GetSelected(), -1);
    Controller().ApplyEntry(0);
    Browser().RefreshThemeList();
    EXPECT_EQ(Browser().GetSelected(), 0);
}

TEST_F(ThemeWindowTest, DownloadedThemeAsksOnceBeforeItsFirstApply)
{
    WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Downloaded");
    Browser().SetCategory(kThemeInternet);
    m_prompter.Push(PromptAnswer::No);
    Controller().ApplyEntry(0);
    // No leaves the page as it was. The question comes before the load, so there is nothing to
    // undo.
    EXPECT_EQ(Page().m_root.m_strName, "page root");
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNo);

    // Leaving the Internet tab and coming back drops any mark, so the click below counts whatever
    // the first one left behind.
    Browser().SetCategory(kThemeAll);
    Browser().SetCategory(kThemeInternet);
    m_prompter.Push(PromptAnswer::Yes);
    Controller().ApplyEntry(0);
    EXPECT_EQ(Page().m_root.m_strName, "Downloaded root");
    EXPECT_EQ(m_prompter.Asked().size(), 2u);

    // Later applies, also by a new window, ask nothing.
    m_pController.reset();
    Browser().SetCategory(kThemeInternet);
    // The name is set back by hand, so that the check below can tell a second apply from the
    // result of the first.
    Page().m_root.m_strName = "page root";
    Controller().ApplyEntry(0);
    EXPECT_EQ(Page().m_root.m_strName, "Downloaded root");
    EXPECT_EQ(m_prompter.Asked().size(), 2u);
}

// The fault: No still marked the theme as applied, so the next click on it
// neither asked nor applied.
TEST_F(ThemeWindowTest, Regression_NoToADownloadedThemeLeavesTheMarkAndTheNextClickAsks)
{
    WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Downloaded");
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    // Gives the page a theme of its own first, so the check after No can show that this design
    // stayed. Going to the Internet tab then drops the mark to -1.
    Controller().ApplyEntry(Find("Blue"));
    Browser().SetCategory(kThemeInternet);
    m_prompter.Push(PromptAnswer::No);
    Controller().ApplyEntry(0);
    EXPECT_EQ(Browser().GetSelected(), -1);
    EXPECT_EQ(Page().m_root.m_strName, "Blue root");

    m_prompter.Push(PromptAnswer::Yes);
    // Clicked again with no change of tab in between. If No had marked the entry, this click would
    // be taken for one on the current theme and ignored.
    Controller().ApplyEntry(0);
    EXPECT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(Page().m_root.m_strName, "Downloaded root");
    EXPECT_EQ(Browser().GetSelected(), 0);
}

// The fault: the answer was kept by file name, so a theme downloaded again
// under the same name with other contents was applied without asking.
TEST_F(ThemeWindowTest, Regression_TheAnswerBelongsToTheFileContents)
{
    const std::string path = WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Downloaded");
    Browser().SetCategory(kThemeInternet);
    m_prompter.Push(PromptAnswer::Yes);
    Controller().ApplyEntry(0);
    ASSERT_EQ(Page().m_root.m_strName, "Downloaded root");

    // The same name, other contents: asked again.
    fs::remove(path);
    WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Changed");
    // The entry is still marked from the first apply, and a click on a marked entry does nothing.
    // Clearing the mark lets the changed contents be met.
    Browser().SetSelected(-1);
    m_prompter.Push(PromptAnswer::Yes);
    Controller().ApplyEntry(0);
    EXPECT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(Page().m_root.m_strName, "Changed root");

    // The same contents under another name: known.
    fs::rename(path, GetUserThemeFolder() + "/inter00000002.tm2");
    Browser().RefreshThemeList();
    Browser().SetSelected(-1);
    Page().m_root.m_strName = "page root";
    Controller().ApplyEntry(0);
    // Still the two questions from before: the Yes given to these contents under the first name is
    // enough.
    EXPECT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(Page().m_root.m_strName, "Changed root");
}

TEST_F(ThemeWindowTest, ListsSplitTheFoldersByPrefix)
{
    // The prefix decides the kind, not the folder: this file lies among the shipped themes and
    // still counts as a user theme.
    WriteTheme(GetThemeFolder(), "user_shipped.tm2", "Shipped user");
    WriteTheme(GetThemeFolder(), "plain.tm2", "Plain");
    WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    // Mixed case in the prefix must still be recognised. The file then appears on the Internet tab
    // alone, in neither the All nor the User list.
    WriteTheme(GetUserThemeFolder(), "InTer00000009.tm2", "Downloaded");
    std::vector<std::string> all;
    for (const CThemeEntry& entry : Browser().GetList(kThemeAll))
        all.push_back(entry.m_strName);
    EXPECT_EQ(all, (std::vector<std::string> { "Current", "Empty", "Plain", "Shipped user", "Mine" }));
    EXPECT_EQ(Browser().GetList(kThemeDefault).size(), 1u);
    // Two, because the one from the shipped folder is counted together with the one from the user
    // folder.
    EXPECT_EQ(Browser().GetList(kThemeUser).size(), 2u);
    ASSERT_EQ(Browser().GetList(kThemeInternet).size(), 1u);
    EXPECT_EQ(Browser().GetList(kThemeInternet)[0].m_strUploader, "");
    // The Empty entry carries a path in the theme folder even though this test writes no such file
    // there.
    EXPECT_EQ(Browser().GetList(kThemeAll)[1].m_strPath, GetThemeFolder() + "/empty.tm2");
}

// The file empty.tm2 is already represented by the fixed Empty entry. Listed again as a found
// theme, it would appear twice under All and move every index behind it.
TEST_F(ThemeWindowTest, TheProgramsEmptyThemeIsListedOnceAsTheEmptyEntry)
{
    WriteTheme(GetThemeFolder(), "empty.tm2", "Empty");
    WriteTheme(GetThemeFolder(), "plain.tm2", "Plain");
    std::vector<std::string> all;
    for (const CThemeEntry& entry : Browser().GetList(kThemeAll))
        all.push_back(entry.m_strName);
    EXPECT_EQ(all, (std::vector<std::string> { "Current", "Empty", "Plain" }));
    ASSERT_EQ(Browser().GetList(kThemeDefault).size(), 1u);
    EXPECT_EQ(Browser().GetList(kThemeDefault)[0].m_strName, "Plain");
}

// A picture beside the theme with the same base name wins. Otherwise shipped entries get
// default.bmp and user themes get defaultut.bmp, both from the theme folder.
TEST_F(ThemeWindowTest, ThumbnailsFallBackToTheThemeFolderPictures)
{
    tessellon_test::WriteFile(GetThemeFolder() + "/defaultut.bmp", "BM");
    tessellon_test::WriteFile(GetThemeFolder() + "/a_pictured.bmp", "BM");
    WriteTheme(GetThemeFolder(), "a_pictured.tm2", "A");
    WriteTheme(GetThemeFolder(), "b_bare.tm2", "B");
    WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    tessellon_test::WriteFile(GetUserThemeFolder() + "/user000002.bmp", "BM");
    WriteTheme(GetUserThemeFolder(), "user000002.tm2", "Mine too");
    const std::vector<CThemeEntry>& all = Browser().GetList(kThemeAll);
    const std::string theme = GetThemeFolder();
    EXPECT_EQ(all[0].m_strThumbnailFile, theme + "/default.bmp"); // Current
    EXPECT_EQ(all[2].m_strThumbnailFile, theme + "/a_pictured.bmp");
    EXPECT_EQ(all[3].m_strThumbnailFile, theme + "/default.bmp");
    // The user theme has no picture, so the name comes from the theme folder, not from the folder
    // the theme itself lies in.
    EXPECT_EQ(all[4].m_strThumbnailFile, theme + "/defaultut.bmp");
    EXPECT_EQ(all[5].m_strThumbnailFile, GetUserThemeFolder() + "/user000002.bmp");
    // Without the user themes' picture the shipped default stands in.
    std::filesystem::remove(theme + "/defaultut.bmp");
    // Picture names are settled when the list is read, so removing the file shows only after a
    // refresh. The list is then fetched anew, as the reference above belongs to the earlier
    // reading.
    Browser().RefreshThemeList();
    EXPECT_EQ(Browser().GetList(kThemeAll)[4].m_strThumbnailFile, theme + "/default.bmp");
}

// A list width and number of entries, with the places and the total height they must give. The
// cells may name just the first few entries.
struct SLayoutCase
{
    const char* name;
    int32_t width;
    int32_t entries;
    std::vector<std::pair<int32_t, int32_t>> cells;
    int32_t height;
};

class ThemeLayoutTest : public testing::TestWithParam<SLayoutCase>
{
};

// Columns start at 20 and lie 110 apart, rows start at 80 and lie 130 apart. Six entries at width
// 360 make two rows of three, so the fourth goes to (20, 210) and the height is 80 + 2 * 130 =
// 340.
TEST_P(ThemeLayoutTest, PlacesCellsAndMeasuresTheList)
{
    const SLayoutCase& row = GetParam();
    // Default entries will do, because the place depends on an entry's position in the list and
    // not on its contents.
    std::vector<CThemeEntry> entries(size_t(row.entries));
    EXPECT_EQ(LayoutThemeList(entries, row.width, kThemeRowHeight), row.height);
    for (size_t i = 0; i < row.cells.size(); ++i) {
        EXPECT_EQ(entries[i].m_nX, row.cells[i].first) << i;
        EXPECT_EQ(entries[i].m_nY, row.cells[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeLayoutTest,
    testing::Values(SLayoutCase { "Width220OneColumn", 220, 2, { { 20, 80 }, { 20, 210 } }, 340 },
        SLayoutCase { "Width250TwoColumns", 250, 3, { { 20, 80 }, { 130, 80 }, { 20, 210 } }, 340 },
        SLayoutCase { "Width360ThreeColumns", 360, 3, { { 20, 80 }, { 130, 80 }, { 240, 80 } }, 210 },
        SLayoutCase { "Width360SixEntries", 360, 6, { { 20, 80 }, { 130, 80 }, { 240, 80 }, { 20, 210 } }, 340 },
        SLayoutCase { "EmptyList", 360, 0, {}, 150 }),
    [](const testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST(ThemeLayout, InternetRowsAreTaller)
{
    std::vector<CThemeEntry> entries(2);
    // Width 220 has room for one column, so two entries need two rows of 146 below the 80 on top.
    // An empty list still gets a height, 16 more than the 150 of the normal rows.
    EXPECT_EQ(LayoutThemeList(entries, 220, kThemeInternetRowHeight), 80 + 2 * 146);
    std::vector<CThemeEntry> none;
    EXPECT_EQ(LayoutThemeList(none, 220, kThemeInternetRowHeight), 166);
}

struct SNameCase
{
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class ThemeNameTest : public testing::TestWithParam<SNameCase>
{
};

// A name under 110 stays whole. Otherwise it breaks at a blank if both parts fit, else in the
// middle: 11 characters split 5 and 6. In "A Longerthan110px" the part after the blank measures
// 150, so the 17 characters split 8 and 9 instead.
TEST_P(ThemeNameTest, SplitsIntoLines)
{
    EXPECT_EQ(SplitThemeEntryName(GetParam().text, CFixedMeasure()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeNameTest,
    testing::Values(SNameCase { "Narrow", "Short", { "Short" } },
        SNameCase { "Width110IsTwoLines", "Elevenchars", { "Eleve", "nchars" } },
        SNameCase { "TwoWords150", "Autumn Seaside!", { "Autumn", "Seaside!" } },
        SNameCase { "OneWord150", "Multicoloredsky", { "Multico", "loredsky" } },
        SNameCase { "BlankThatDoesNotFit", "A Longerthan110px", { "A Longer", "than110px" } },
        SNameCase { "Width300", "Abcdefghijklmnopqrstuvwxyz0123", { "Abcdefghij", "klmnopqrs.." } }),
    [](const testing::TestParamInfo<SNameCase>& info) { return std::string(info.param.name); });

TEST(ThemeNames, ShortenKeepsWhatFits)
{
    CFixedMeasure measure;
    EXPECT_EQ(ShortenThemeText("uploader", 110, measure), "uploader");
    // Twelve characters measure 120, over the limit. Nine of them and the two dots make exactly
    // 110, which still fits.
    EXPECT_EQ(ShortenThemeText("twelve chars", 110, measure), "twelve ch..");
}

// A click at x, y in a header of the given width and logo width, and what it must mean. The value
// is the tab for a category click and -1 where there is nothing to name.
struct SClickCase
{
    const char* name;
    int32_t category;
    int32_t width;
    int32_t logo;
    int32_t x, y;
    CThemeClick::EKind kind;
    int32_t value;
};

class ThemeHeaderTest : public ThemeWindowTest, public testing::WithParamInterface<SClickCase>
{
};

// With width 363 and logo 52 a tab is (363 - 52) / 4 = 77 wide. x = 129 gives (129 - 52) / 77 = 1,
// and x = 362 would give 4, which is capped at 3. At width 55 a tab is 0 wide, so the click must
// end before any division by it.
TEST_P(ThemeHeaderTest, ClickMeansWhatThePlaceShows)
{
    const SClickCase& row = GetParam();
    Browser().SetCategory(row.category);
    // Cells get their places here, so this has to run before a click can be tested against them.
    Browser().Layout(row.width);
    // The same y is passed for both vertical positions, so the header and the list are tested at
    // one height.
    const CThemeClick click = Browser().HitLeftClick(row.x, row.y, row.y, row.width, row.logo);
    EXPECT_EQ(click.eKind, row.kind);
    EXPECT_EQ(click.nValue, row.value);
}

// W 363, L 52: T 77; tabs at 52, 129, 206, Internet from 286.
INSTANTIATE_TEST_SUITE_P(Themes, ThemeHeaderTest,
    testing::Values(SClickCase { "Logo", 0, 363, 52, 51, 10, CThemeClick::kLogoMenu, -1 },
        SClickCase { "AllAtLogoEdge", 0, 363, 52, 52, 43, CThemeClick::kCategory, 0 },
        SClickCase { "DefaultStart", 0, 363, 52, 129, 0, CThemeClick::kCategory, 1 },
        SClickCase { "UserStart", 0, 363, 52, 206, 30, CThemeClick::kCategory, 2 },
        SClickCase { "InternetStart", 0, 363, 52, 283, 30, CThemeClick::kCategory, 3 },
        SClickCase { "LastPixelsCapped", 0, 363, 52, 362, 30, CThemeClick::kCategory, 3 },
        SClickCase { "NoLogo", 0, 400, 0, 0, 30, CThemeClick::kCategory, 0 },
        SClickCase { "BelowHeaderNoRefreshOffInternet", 0, 363, 52, 300, 44, CThemeClick::kNothing, -1 },
        SClickCase { "RefreshTop", 3, 363, 52, 264, 44, CThemeClick::kRefresh, -1 },
        SClickCase { "RefreshBottom", 3, 363, 52, 362, 67, CThemeClick::kRefresh, -1 },
        SClickCase { "RefreshLeftEdgeExcluded", 3, 363, 52, 263, 50, CThemeClick::kNothing, -1 },
        SClickCase { "GridBelowRefresh", 3, 363, 52, 300, 68, CThemeClick::kEntry, -1 },
        SClickCase { "TooNarrowForTabs", 0, 55, 52, 53, 10, CThemeClick::kNothing, -1 }),
    [](const testing::TestParamInfo<SClickCase>& info) { return std::string(info.param.name); });

// A cell is 80 wide and 100 high, and its border does not count: for Current the hits run from 21
// to 99 across and from 81 to 179 down.
TEST_F(ThemeWindowTest, CellHitsExcludeTheirEdges)
{
    // At this width there is one column, which puts Empty at (20, 210) rather than beside Current.
    Browser().Layout(220);
    // Current's cell at (20, 80).
    EXPECT_EQ(Browser().HitTest(20, 90), -1);
    EXPECT_EQ(Browser().HitTest(21, 81), 0);
    EXPECT_EQ(Browser().HitTest(99, 179), 0);
    EXPECT_EQ(Browser().HitTest(100, 90), -1);
    EXPECT_EQ(Browser().HitTest(50, 80), -1);
    EXPECT_EQ(Browser().HitTest(50, 180), -1);
    EXPECT_EQ(Browser().HitTest(50, 211), 1); // Empty, one row down
}

TEST_F(ThemeWindowTest, RightClickMenuFollowsTabAndIndex)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    WriteTheme(GetUserThemeFolder(), "user000001.tm2", "Mine");
    WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Downloaded");
    EXPECT_EQ(Browser().ContextMenuAt(0), kThemeMenuShipped);
    EXPECT_EQ(Browser().ContextMenuAt(2), kThemeMenuShipped);
    EXPECT_EQ(Browser().ContextMenuAt(3), kThemeMenuUser);
    // A right click sets the hover along with the context entry, so the highlighted cell is the
    // one the menu acts on.
    EXPECT_EQ(Browser().GetContext(), 3);
    EXPECT_EQ(Browser().GetHover(), 3);
    // The downloaded theme is not listed under All, so index 4 is past the end and gets no menu.
    EXPECT_EQ(Browser().ContextMenuAt(4), 0);
    Browser().SetCategory(kThemeDefault);
    EXPECT_EQ(Browser().ContextMenuAt(0), kThemeMenuShipped);
    Browser().SetCategory(kThemeUser);
    EXPECT_EQ(Browser().ContextMenuAt(0), kThemeMenuUser);
    Browser().SetCategory(kThemeInternet);
    EXPECT_EQ(Browser().ContextMenuAt(0), kThemeMenuDownloaded);

    std::vector<int32_t> user;
    for (const CThemeMenuItem& item : GetThemeMenuItems(kThemeMenuUser))
        user.push_back(item.nCommand);
    // The command numbers are written out, so that a changed constant or a changed order in the
    // menu shows here. The zeros are the items without a command.
    EXPECT_EQ(user, (std::vector<int32_t> { 32779, 32780, 32829, 0, 32827, 0, 32916 }));
    // In a menu caption a single & marks the access key, and a doubled one is shown as a plain
    // ampersand.
    EXPECT_STREQ(GetThemeMenuItems(kThemeMenuLogo)[1].pszCaption, "&Upload && Share the theme on the internet");
}

TEST_F(ThemeWindowTest, SwitchingToOrFromInternetDropsTheMark)
{
    WriteTheme(GetThemeFolder(), "blue.tm2", "Blue");
    Controller().ApplyEntry(2);
    Browser().SetCategory(kThemeDefault);
    // GetMarkedEntry turns the mark into an index of the tab shown: the theme is 2 under All and 0
    // under Default. GetSelected would still give the All index.
    EXPECT_EQ(Browser().GetMarkedEntry(), 0);
    Browser().SetCategory(kThemeInternet);
    // The Internet tab has a list of its own, so an index from All would mark an unrelated theme
    // there. The mark is dropped both ways and is not put back on return.
    EXPECT_EQ(Browser().GetSelected(), -1);
    Browser().SetCategory(kThemeAll);
    EXPECT_EQ(Browser().GetSelected(), -1);
    // Any entry applies now, the one applied last too.
    m_host.m_calls.clear();
    Controller().ApplyEntry(2);
    EXPECT_FALSE(m_host.m_calls.empty());
    // An index past the end gets a neutral name that fits into a message, and an empty path,
    // instead of reading outside the list.
    EXPECT_EQ(Browser().GetEntryName(9), "the theme");
    EXPECT_EQ(Browser().GetEntryPath(9), "");
}
