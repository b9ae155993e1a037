// The site scope's pages over the fake surface and a real project: the
// Page page's edits from a table of cases, its file name and folder rules,
// its character set and background enabling; the custom code texts; the
// Website page's document type and browse buttons.
#include "element_tool/core/page_pages.h"
#include "model/tables/charset_table.h"
#include "model/tables/doc_type_table.h"
#include "tests/element_tool_core/element_test_support.h"

namespace elementtest {
namespace {

// Drives the site scope's three property pages over a surface and checks what lands in the
// project, what the surface shows and how often the project is marked modified. The fixture
// initialises the pages once, and most tests then put values into the project, load, and simulate
// typing, choosing, committing or clicking. Dialogs, the rename notice and the colour window are
// replaced by callbacks that count calls or hand back a preset path. Tables of cases cover text
// edits, file names, document types, background kinds and help buttons. Values a page reads at
// load must be in the project before LoadAll.
class SitePagesTest : public CPageFixture
{
protected:
    SitePagesTest()
    {
        // Runs in the constructor body, when the base fixture and all the pages are built, so each
        // test starts with initialised pages and only has to load them.
        m_page.Init();
        m_custom.Init();
        m_site.Init();
    }

    // Returns a reference, so tests can both set up fields before a load and read them after an
    // edit. It dereferences the current page pointer, which must not be null.
    CProjectPage& Page() { return *m_project.m_pCurrentPage; }
    // The site scope shows no box.
    void LoadAll()
    {
        // The casts give the braced list a single element type. Without them the three different
        // page pointers would leave the loop's list type undeducible.
        for (CPropertyPage* page : { static_cast<CPropertyPage*>(&m_page), static_cast<CPropertyPage*>(&m_custom),
                 static_cast<CPropertyPage*>(&m_site) }) {
            page->Load(nullptr);
        }
    }

    CSitePageServices MakeServices()
    {
        // The character set table is filled here because this function initialises m_services,
        // which is declared before the pages. The table is therefore ready before any page is
        // constructed or initialised.
        FillCharsetTable();
        CSitePageServices services;
        // The callbacks capture only this and touch the counters and strings when called. That
        // matters because they are created before those members are initialised, so none may be
        // called while the fixture is still being constructed.
        services.m_fnPageRenamed = [this] { ++m_nRenamed; };
        services.m_fnAdjustColours = [this] { ++m_nAdjusted; };
        services.m_fnBrowseImage = [this] { return m_strBrowsed; };
        // The filter is recorded so a test can check what the page asked for. The result is the
        // preset path, where empty stands for a cancelled dialog.
        services.m_fnBrowseFile = [this](const std::string& filter) {
            m_strFilter = filter;
            return m_strBrowsed;
        };
        // Unlike the file callbacks, a cancelled folder choice returns the folder passed in, not
        // an empty string. The page must then treat an unchanged folder as no edit.
        services.m_fnBrowseFolder = [this](const std::string& current) {
            m_strFilter = current;
            return m_strBrowsed.empty() ? current : m_strBrowsed;
        };
        return services;
    }

    // Must stay declared above m_page and m_site, since members are initialised in declaration
    // order and both take it in their constructors.
    CSitePageServices m_services = MakeServices();
    CPagePage m_page { m_surface, m_context, m_services };
    CPageCustomPage m_custom { m_surface, m_context };
    CWebsitePage m_site { m_surface, m_context, m_services };
    int m_nRenamed = 0;
    int m_nAdjusted = 0;
    // The answer the next browse callback gives. Empty means the user cancelled.
    std::string m_strBrowsed;
    // Holds the last argument of either the file or the folder callback, so a check on it has to
    // follow the click it belongs to, before another browse overwrites it.
    std::string m_strFilter;
};

// One edit of the Page page: the text the field holds afterwards (numbers
// as text), and whether the project is marked modified.
struct CPageEditCase
{
    const char* m_pszName;
    int m_nId;
    const char* m_pszInput;
    // A plain function pointer that reads the edited field as text, so text and number fields
    // share one table and one comparison.
    std::string (*m_field)(const CProjectPage&);
    const char* m_pszExpected;
    // False both for refused input and for input that equals the value already held, such as "en"
    // typed over the language "en".
    bool m_bModified;
};

std::string Language(const CProjectPage& p) { return p.m_strLanguage; }
std::string Title(const CProjectPage& p) { return p.m_strTitle; }
// Numbers are turned into text here so that "-3" in the table can be compared with a stored -3.
std::string SpaceLeft(const CProjectPage& p) { return std::to_string(p.m_rcSpace.left); }
std::string SpaceBottom(const CProjectPage& p) { return std::to_string(p.m_rcSpace.bottom); }
std::string Image(const CProjectPage& p) { return p.m_background.m_strImage; }
std::string SubPath(const CProjectPage& p) { return p.m_strSubPath; }

const CPageEditCase kPageEdits[] = {
    { "LanguageStored", kPageLanguage, "fr", Language, "fr", true },
    { "LanguageEqualWriteBackLeavesProjectUnmodified", kPageLanguage, "en", Language, "en", false },
    { "TitleStored", kPageTitle, "My Site", Title, "My Site", true },
    { "SpaceStored", kPageSpaceLeft, "12", SpaceLeft, "12", true },
    { "SpaceEmptyStoresZero", kPageSpaceBottom, "", SpaceBottom, "0", false },
    { "SpaceNegativeStored", kPageSpaceLeft, "-3", SpaceLeft, "-3", true },
    { "SpaceLettersStoreZero", kPageSpaceLeft, "abc", SpaceLeft, "0", false },
    { "ImageStored", kPageImage, "/home/me/back.png", Image, "/home/me/back.png", true },
    { "SubPathStored", kPageSubPath, "docs\\en", SubPath, "docs\\en", true },
    { "SubPathLeavingTheFolderNotStored", kPageSubPath, "../up", SubPath, "", false },
    { "SubPathAbsoluteNotStored", kPageSubPath, "/etc", SubPath, "", false },
};

class PagePageEdit : public SitePagesTest, public ::testing::WithParamInterface<CPageEditCase>
{
};

TEST_P(PagePageEdit, FollowsItsRule)
{
    const CPageEditCase& edit = GetParam();
    LoadAll();
    // Clears the counts after the load, so the modified check below sees only the typed edit.
    ResetCounts();
    Type(m_surface, m_page, edit.m_nId, edit.m_pszInput);
    EXPECT_EQ(edit.m_field(Page()), edit.m_pszExpected);
    // The edit keeps exactly what was typed, even when something else or nothing was stored: "abc"
    // stays visible while the field holds 0. Rewriting the text during typing would disturb the
    // user.
    EXPECT_EQ(m_surface.GetText(edit.m_nId), edit.m_pszInput);
    EXPECT_EQ(m_nModified > 0, edit.m_bModified);
}

// The suffix generator names each test after its row. GoogleTest needs these names to be unique
// and free of spaces and punctuation, so a new row's name must follow that.
INSTANTIATE_TEST_SUITE_P(Table, PagePageEdit, ::testing::ValuesIn(kPageEdits),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(SitePagesTest, ListsAndColoursStoreInThePage)
{
    LoadAll();
    Choose(m_surface, m_page, kPageAlign, 2);
    Choose(m_surface, m_page, kPageBackgroundKind, 4);
    Choose(m_surface, m_page, kPageRepeat, 1);
    Pick(m_surface, m_page, kPageColor1, { CColorChoice::State::Colour, RGB(200, 10, 20) });
    Pick(m_surface, m_page, kPageColor2, { CColorChoice::State::Colour, RGB(5, 6, 250) });
    EXPECT_EQ(Page().m_nAlign, 2);
    EXPECT_EQ(Page().m_background.m_nKind, 4);
    EXPECT_EQ(Page().m_background.m_nRepeat, 1);
    EXPECT_EQ(Page().m_background.m_clrGradient1, RGB(200, 10, 20));
    EXPECT_EQ(Page().m_background.m_clrGradient2, RGB(5, 6, 250));
    // One mark for each of the five edits. The count is not reset after LoadAll, so a load that
    // marked the project would fail here as well.
    EXPECT_EQ(m_nModified, 5);
}

TEST_F(SitePagesTest, PageEditsReachThePageWhateverBoxTheToolShows)
{
    // Loads with a box, unlike LoadAll, to show that the page title edit goes to the project page
    // and leaves the box's name alone.
    m_page.Load(&Box("news"));
    Type(m_surface, m_page, kPageTitle, "News");
    EXPECT_EQ(Page().m_strTitle, "News");
    EXPECT_EQ(Box("news").m_strName, "news");
}

// A file name typed, then Enter: what is stored and shown.
struct CFileNameCase
{
    const char* m_pszName;
    const char* m_pszTyped;
    const char* m_pszStored;
    // Also the expected modified state: a commit that stores a new name both reports the rename
    // and marks the project, and a refused or equal name does neither.
    bool m_bRenamed;
};

const CFileNameCase kFileNames[] = {
    { "ExtensionAppended", "about", "about.html", true },
    { "UpperHtmStaysAsTyped", "INDEX.HTM", "INDEX.HTM", true },
    { "MixedCaseHtmlStaysAsTyped", "page.Html", "page.Html", true },
    { "EmptyNameRefused", "", "index.html", false },
    { "BlankNameRefused", "   ", "index.html", false },
    { "NameWithFolderRefused", "sub/page.html", "index.html", false },
    { "NameLeavingTheFolderRefused", "../x", "index.html", false },
    { "SameNameWritesNothing", "index.html", "index.html", false },
};

class PageFileName : public SitePagesTest, public ::testing::WithParamInterface<CFileNameCase>
{
};

TEST_P(PageFileName, IsCompletedAndCheckedOnCommit)
{
    const CFileNameCase& c = GetParam();
    LoadAll();
    ResetCounts();
    Type(m_surface, m_page, kPageFileName, c.m_pszTyped);
    // While typing nothing is stored and the text is left as typed.
    EXPECT_EQ(Page().m_strFileName, "index.html");
    EXPECT_EQ(m_surface.GetText(kPageFileName), c.m_pszTyped);
    // Commit is where the name is checked and completed: "about" gains ".html", while "INDEX.HTM"
    // already has an accepted extension in any case and stays as typed. A refused name such as
    // "sub/page.html" is replaced in the edit by the stored "index.html".
    m_page.OnCommit(kPageFileName);
    EXPECT_EQ(Page().m_strFileName, c.m_pszStored);
    EXPECT_EQ(m_surface.GetText(kPageFileName), c.m_pszStored);
    EXPECT_EQ(m_nRenamed > 0, c.m_bRenamed);
    EXPECT_EQ(m_nModified > 0, c.m_bRenamed);
}

INSTANTIATE_TEST_SUITE_P(Table, PageFileName, ::testing::ValuesIn(kFileNames),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(SitePagesTest, PendingFileNameIsCommittedBeforeTheTreeChanges)
{
    LoadAll();
    Type(m_surface, m_page, kPageFileName, "contact");
    // No control id is passed, so the page itself has to remember that the file name edit is
    // uncommitted. Otherwise a name typed just before a change of the tree would be lost.
    m_page.CommitPending();
    EXPECT_EQ(Page().m_strFileName, "contact.html");
}

TEST_F(SitePagesTest, RefusedSubPathGetsTheStoredFolderBackOnCommit)
{
    Page().m_strSubPath = "docs";
    LoadAll();
    // The path goes into docs, back out, and then one level above the start, so it is refused
    // although it begins with a valid folder. The text stays until the commit puts "docs" back.
    Type(m_surface, m_page, kPageSubPath, "docs/../..");
    EXPECT_EQ(m_surface.GetText(kPageSubPath), "docs/../..");
    m_page.OnCommit(kPageSubPath);
    EXPECT_EQ(m_surface.GetText(kPageSubPath), "docs");
    EXPECT_EQ(Page().m_strSubPath, "docs");
}

TEST_F(SitePagesTest, UnknownCharsetShowsTheFirstEntryWithoutStoringIt)
{
    Page().m_strCharset = "x-unknown";
    LoadAll();
    EXPECT_EQ(m_surface.GetSelection(kPageCharset), 0);
    EXPECT_EQ(m_surface.Items(kPageCharset).front(), "Universal Alphabet (UTF-8)");
    EXPECT_EQ(Page().m_strCharset, "x-unknown");
    EXPECT_EQ(m_nModified, 0);
    // Chooses the entry that is already shown. It must still be stored, because the selection 0
    // was only a fallback for display and the page still held "x-unknown".
    Choose(m_surface, m_page, kPageCharset, 0);
    EXPECT_EQ(Page().m_strCharset, "utf-8");
    EXPECT_EQ(m_nModified, 1);
}

TEST_F(SitePagesTest, KnownCharsetIsSelected)
{
    // Takes the name straight from the table and expects the same index in the list, so the list
    // has to keep the table's order.
    Page().m_strCharset = g_charsetTable[5].m_strCharsetName;
    LoadAll();
    EXPECT_EQ(m_surface.GetSelection(kPageCharset), 5);
}

// The language edit by the project's document type.
struct CLanguageCase
{
    const char* m_pszName;
    // An index into the document type table. The enabled rows 3 and 7 are the ends of the XHTML
    // group, and row 8 checks that the group stops there.
    int m_nDocType; // -1: a name not in the table
    bool m_bEnabled;
};

const CLanguageCase kLanguages[] = {
    { "Html401Disabled", 0, false },
    { "FirstXhtmlEnabled", 3, true },
    { "LastXhtmlEnabled", 7, true },
    { "AfterXhtmlDisabled", 8, false },
    { "Html5Disabled", 11, false },
    { "UnknownDisabled", -1, false },
};

class PageLanguage : public SitePagesTest, public ::testing::WithParamInterface<CLanguageCase>
{
};

TEST_P(PageLanguage, IsEnabledForXhtmlOnly)
{
    // The document type belongs to the project, not the page, and is set before LoadAll because
    // the load decides whether the language edit is enabled. A disabled edit still shows the
    // stored language.
    m_project.m_strDocType = GetParam().m_nDocType < 0 ? "no such type" : GetDocTypeName(GetParam().m_nDocType);
    Page().m_strLanguage = "de";
    LoadAll();
    EXPECT_EQ(m_surface.IsEnabled(kPageLanguage), GetParam().m_bEnabled);
    EXPECT_EQ(m_surface.GetText(kPageLanguage), "de");
}

INSTANTIATE_TEST_SUITE_P(Table, PageLanguage, ::testing::ValuesIn(kLanguages),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// The background controls per page background kind.
struct CBackgroundCase
{
    int m_nKind;
    bool m_bColor1, m_bColor2, m_bImage;
    // Null means the information text is hidden for this kind. Otherwise it is the exact text
    // shown.
    const char* m_pszInformation;
};

const CBackgroundCase kBackgrounds[] = {
    { 0, false, false, false, nullptr },
    { 1, true, false, false, nullptr },
    { 2, false, false, true, "Image background makes display wrong to some types of corner." },
    { 3, true, false, true, "Image background makes display wrong to some types of corner." },
    { 4, true, true, false, "Adjust the height value in the option in the layout control." },
    { 5, true, true, false, nullptr },
};

class PageBackground : public SitePagesTest, public ::testing::WithParamInterface<CBackgroundCase>
{
};

TEST_P(PageBackground, EnablesTheControlsOfItsKind)
{
    const CBackgroundCase& c = GetParam();
    LoadAll();
    // The same rules after a load and after a choice.
    for (bool load : { true, false }) {
        if (load) {
            // The first pass writes the kind directly into the page, so only the load can set the
            // control states. The second pass goes through the list, so the choice itself has to
            // update them.
            Page().m_background.m_nKind = c.m_nKind;
            LoadAll();
        } else {
            // Moves to the neighbouring kind first, so that the next choice is a real change. For
            // kind 5 this is (5 + 1) % 6 = 0, which keeps the value within the six kinds.
            Choose(m_surface, m_page, kPageBackgroundKind, (c.m_nKind + 1) % 6);
            Choose(m_surface, m_page, kPageBackgroundKind, c.m_nKind);
        }
        EXPECT_EQ(m_surface.IsEnabled(kPageColor1), c.m_bColor1);
        EXPECT_EQ(m_surface.IsEnabled(kPageColor2), c.m_bColor2);
        for (int id : { kPageImage, kPageBrowseImage, kPageRepeat }) {
            EXPECT_EQ(m_surface.IsEnabled(id), c.m_bImage) << id;
        }
        EXPECT_EQ(m_surface.IsShown(kPageInformation), c.m_pszInformation != nullptr);
        // The text is compared only when it should be visible, since what a hidden control holds
        // does not matter.
        if (c.m_pszInformation) {
            EXPECT_EQ(m_surface.GetText(kPageInformation), c.m_pszInformation);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PageBackground, ::testing::ValuesIn(kBackgrounds),
    [](const auto& info) { return "Kind" + std::to_string(info.param.m_nKind); });

TEST_F(SitePagesTest, LoadShowsThePageAndWritesNothing)
{
    Page().m_strTitle = "Home";
    Page().m_rcSpace = { 1, 2, 3, 4 };
    Page().m_background.m_clrGradient1 = RGB(1, 200, 3);
    Page().m_strCustomHeaders = "<link rel=\"me\">";
    m_project.m_strSiteKeywords = "boats, sails";
    // A copy, not a reference, so the comparisons after the load are against the values from
    // before it.
    const CProjectPage before = Page();
    LoadAll();
    EXPECT_EQ(m_surface.GetText(kPageTitle), "Home");
    EXPECT_EQ(m_surface.GetText(kPageSpaceBottom), "4");
    EXPECT_EQ(m_surface.GetText(kPageFileName), "index.html");
    // The outer parentheses keep the commas in the braced value from being read as separators
    // between the macro's arguments.
    EXPECT_EQ(m_surface.GetColor(kPageColor1), (CColorChoice { CColorChoice::State::Colour, RGB(1, 200, 3) }));
    EXPECT_EQ(m_surface.GetText(kPageCustomHeaders), "<link rel=\"me\">");
    EXPECT_EQ(m_surface.GetText(kSiteKeywords), "boats, sails");
    EXPECT_EQ(Page().m_strTitle, before.m_strTitle);
    EXPECT_EQ(Page().m_strCharset, before.m_strCharset);
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(SitePagesTest, BrowsedPictureGoesIntoEditAndPage)
{
    // Kind 2 is one of the kinds that enable the picture controls, including the browse button
    // clicked below.
    Page().m_background.m_nKind = 2;
    LoadAll();
    m_strBrowsed = "/pics/sky.jpg";
    m_page.OnClick(kPageBrowseImage);
    EXPECT_EQ(Page().m_background.m_strImage, "/pics/sky.jpg");
    EXPECT_EQ(m_surface.GetText(kPageImage), "/pics/sky.jpg");
    // An empty result is a cancel, so the second click must keep the picture from the first
    // instead of clearing it.
    m_strBrowsed.clear();
    m_page.OnClick(kPageBrowseImage);
    EXPECT_EQ(Page().m_background.m_strImage, "/pics/sky.jpg");
}

TEST_F(SitePagesTest, CustomCodeTextsStoreInThePage)
{
    LoadAll();
    // Pairs each control with a pointer to the page member it should write, so one loop can check
    // all five without an accessor for each.
    const std::pair<int, std::string CProjectPage::*> texts[] = {
        { kPageCustomStyles, &CProjectPage::m_strCustomStyles },
        { kPageCustomHeaders, &CProjectPage::m_strCustomHeaders },
        { kPageCustomMetaTags, &CProjectPage::m_strCustomMetaTags },
        { kPageCustomAfterBodyStart, &CProjectPage::m_strCustomTagsAfterBodyStart },
        { kPageCustomBeforeBodyEnd, &CProjectPage::m_strCustomTagsBeforeBodyEnd },
    };
    for (const auto& [id, field] : texts) {
        // The id makes each text different, so a control wired to the wrong member cannot pass by
        // leaving the same text there.
        const std::string text = "<!-- " + std::to_string(id) + " -->\n";
        Type(m_surface, m_custom, id, text);
        EXPECT_EQ(Page().*field, text) << id;
    }
    EXPECT_EQ(m_nModified, 5);
}

// Each "?" button and the picture it shows.
struct CHelpCase
{
    // Index into the pages array of the test below, whose order must match these numbers.
    int m_nPage; // 0 Page, 1 Page Custom Code, 2 Website
    int m_nId;
    const char* m_pszPicture;
};

const CHelpCase kHelp[] = {
    { 0, kPageTitleHelp, "helptitle.bmp" },
    { 0, kPageSubPathHelp, "helpsubpath.bmp" },
    { 0, kPageFileNameHelp, "helpfilename.bmp" },
    { 1, kPageCustomStylesHelp, "helpstyle.bmp" },
    { 1, kPageCustomHeadersHelp, "helpheader.bmp" },
    { 1, kPageCustomMetaTagsHelp, "helpmetatag.bmp" },
    { 1, kPageCustomAfterBodyStartHelp, "helpstartbody.bmp" },
    { 1, kPageCustomBeforeBodyEndHelp, "helpendbody.bmp" },
    { 2, kSiteDocTypeHelp, "helpdoctype.bmp" },
    { 2, kSiteIconHelp, "helpsiteicon.bmp" },
    { 2, kSiteKeywordsHelp, "helpsitekeywords.bmp" },
};

TEST_F(SitePagesTest, HelpButtonsShowTheirPictures)
{
    LoadAll();
    CPropertyPage* pages[] = { &m_page, &m_custom, &m_site };
    for (const CHelpCase& help : kHelp) {
        // Emptied before each click, so the comparison requires exactly one picture per button and
        // not just that the right one is among them.
        m_vecHelp.clear();
        pages[help.m_nPage]->OnClick(help.m_nId);
        EXPECT_EQ(m_vecHelp, std::vector<std::string> { help.m_pszPicture }) << help.m_nId;
    }
}

TEST_F(SitePagesTest, AdjustOnBothPagesAsksForTheColourWindow)
{
    LoadAll();
    m_page.OnClick(kPageAdjust);
    m_site.OnClick(kSiteAdjust);
    EXPECT_EQ(m_nAdjusted, 2);
}

TEST_F(SitePagesTest, UnknownDocTypeShowsTheFirstWithoutStoringIt)
{
    m_project.m_strDocType = "";
    LoadAll();
    EXPECT_EQ(m_surface.GetSelection(kSiteDocType), 0);
    EXPECT_EQ(m_surface.Items(kSiteDocType).size(), g_docTypeTable.size());
    EXPECT_EQ(m_project.m_strDocType, "");
    // The list has one entry per table row, so choosing index 11 must store the name that
    // GetDocTypeName gives for 11. Only this choice marks the project, not the fallback selection
    // made at load.
    Choose(m_surface, m_site, kSiteDocType, 11);
    EXPECT_EQ(m_project.m_strDocType, GetDocTypeName(11));
    EXPECT_EQ(m_nModified, 1);
}

TEST_F(SitePagesTest, DocTypeChosenHereDecidesThePageLanguageAtTheNextLoad)
{
    // Chosen before any load, so the Website page has to accept a choice after Init alone. The
    // Page page picks up the new type when LoadAll runs: 4 enables the language edit and 0
    // disables it again.
    Choose(m_surface, m_site, kSiteDocType, 4);
    LoadAll();
    EXPECT_TRUE(m_surface.IsEnabled(kPageLanguage));
    Choose(m_surface, m_site, kSiteDocType, 0);
    LoadAll();
    EXPECT_FALSE(m_surface.IsEnabled(kPageLanguage));
}

TEST_F(SitePagesTest, SiteTextsStoreInTheProject)
{
    LoadAll();
    Type(m_surface, m_site, kSiteKeywords, "a, b");
    Type(m_surface, m_site, kSiteIcon, "/x/site.ico");
    Type(m_surface, m_site, kSiteOutputFolder, "/out");
    EXPECT_EQ(m_project.m_strSiteKeywords, "a, b");
    EXPECT_EQ(m_project.m_strSiteIcon, "/x/site.ico");
    EXPECT_EQ(m_project.m_strOutputFolder, "/out");
    EXPECT_EQ(m_nModified, 3);
}

TEST_F(SitePagesTest, BrowseButtonsStoreAChoiceAndIgnoreACancel)
{
    m_project.m_strOutputFolder = "/old";
    LoadAll();
    // Both clicks are cancels, in two forms: the file callback returns an empty path and the
    // folder callback returns "/old" again. Neither may change the project or mark it modified.
    m_site.OnClick(kSiteBrowseIcon);
    m_site.OnClick(kSiteBrowseFolder);
    EXPECT_EQ(m_project.m_strSiteIcon, "");
    EXPECT_EQ(m_project.m_strOutputFolder, "/old");
    EXPECT_EQ(m_nModified, 0);

    m_strBrowsed = "/icons/a.ico";
    m_site.OnClick(kSiteBrowseIcon);
    EXPECT_EQ(m_strFilter, "Icon File (*.ico)|*.ICO;|");
    EXPECT_EQ(m_project.m_strSiteIcon, "/icons/a.ico");
    EXPECT_EQ(m_surface.GetText(kSiteIcon), "/icons/a.ico");
    m_strBrowsed = "/new/out";
    m_site.OnClick(kSiteBrowseFolder);
    // The folder dialog is given the stored folder as its starting point, so the recorded argument
    // is the old value although the new one is stored by now.
    EXPECT_EQ(m_strFilter, "/old");
    EXPECT_EQ(m_project.m_strOutputFolder, "/new/out");
}

} // namespace
} // namespace elementtest
