// The Common page over the fake surface and a real tree: each edit's rule
// from the table of cases, the All Layout scope, the name and the flexible
// height's warning.
#include "element_tool/core/common_page.h"
#include "tests/element_tool_core/element_test_support.h"

namespace elementtest {
namespace {

// Runs the Common page on one box or, after Load with a null pointer, on all boxes below the root,
// and checks the stored fields, the shown controls and the counts of modifications, repaints and
// renames. Most edits are stored as they are typed, but a name is only checked while typing and
// stored by OnCommit. Values from a table cover the numeric edits and the refused names; the other
// tests cover shared values, units, colours and prompts. Load comes before each edit, since it
// selects what the edit applies to.
class CommonPageTest : public CPageFixture
{
protected:
    CommonPageTest()
    {
        // Sizes other than zero make it visible when a bad input is turned into 0.
        Box("header").m_font.m_fSize = 12.0f;
        Box("header").m_font.m_fLineHeight = 20.0f;
        m_page.Init();
    }

    CCommonPage m_page { m_surface, m_context };
};

// One edit of the header box: what the field holds afterwards, what the
// edit shows, and whether the project is modified and the view repainted.
struct CEditCase
{
    const char* m_pszName;
    int m_nId;
    const char* m_pszInput;
    // Reads the field under test as a double, so that a single table can hold integer and
    // floating-point fields.
    double (*m_field)(const CLayoutBox&);
    double m_fExpected;
    const char* m_pszShown;
    bool m_bModified;
    bool m_bRepaint;
};

double Width(const CLayoutBox& b) { return b.m_nWidth; }
double Height(const CLayoutBox& b) { return b.m_nHeight; }
double SpaceLeft(const CLayoutBox& b) { return b.m_rcSpace.left; }
double BottomSpace(const CLayoutBox& b) { return b.m_nBottomSpace; }
double FontSize(const CLayoutBox& b) { return b.m_font.m_fSize; }
double LineHeight(const CLayoutBox& b) { return b.m_font.m_fLineHeight; }
double LetterSpacing(const CLayoutBox& b) { return b.m_font.m_nLetterSpacing; }

// Three rules for bad input stand side by side. Width, height and spaces get the stored value
// back, font size and line height become 0, and letter spacing accepts -30 because it has no
// range. The width's upper limit is inclusive: 1000000 is stored, 1000001 is refused. Typing the
// stored 760 again must not mark the project as modified.
const CEditCase kEditCases[] = {
    { "WidthStored", kCommonWidth, "300", Width, 300, "300", true, true },
    { "WidthEqualWriteBackLeavesProjectUnmodified", kCommonWidth, "760", Width, 760, "760", false, false },
    { "WidthEmptyGetsStoredValueBack", kCommonWidth, "", Width, 760, "760", false, false },
    { "WidthNegativeGetsStoredValueBack", kCommonWidth, "-5", Width, 760, "760", false, false },
    { "WidthAboveRangeGetsStoredValueBack", kCommonWidth, "1000001", Width, 760, "760", false, false },
    { "WidthAtTopOfRange", kCommonWidth, "1000000", Width, 1000000, "1000000", true, true },
    { "HeightZeroGetsStoredValueBack", kCommonHeight, "0", Height, 100, "100", false, false },
    { "SpaceStoredAndRepainted", kCommonSpaceLeft, "12", SpaceLeft, 12, "12", true, true },
    { "SpaceNegativeGetsStoredValueBack", kCommonSpaceLeft, "-1", SpaceLeft, 0, "0", false, false },
    { "BottomSpaceEmptyStoresZero", kCommonBottomSpace, "", BottomSpace, 0, "", true, false },
    { "FontSizeStored", kCommonFontSize, "12.5", FontSize, 12.5, "12.5", true, false },
    { "FontSizeInfIsOutOfRange", kCommonFontSize, "inf", FontSize, 0, "0", true, false },
    { "FontSizeNanIsOutOfRange", kCommonFontSize, "nan", FontSize, 0, "0", true, false },
    { "FontSizeNegativeBecomesZero", kCommonFontSize, "-1", FontSize, 0, "0", true, false },
    { "LineHeightAboveRangeBecomesZero", kCommonLineHeight, "1e9", LineHeight, 0, "0", true, false },
    { "LetterSpacingHasNoRange", kCommonLetterSpacing, "-30", LetterSpacing, -30, "-30", true, false },
};

class CommonPageEdit : public CommonPageTest, public ::testing::WithParamInterface<CEditCase>
{
};

TEST_P(CommonPageEdit, FollowsItsRule)
{
    const CEditCase& edit = GetParam();
    m_page.Load(&Box("header"));
    // Clears the counters after Load, so that they hold only what the edit itself causes.
    ResetCounts();
    Type(m_surface, m_page, edit.m_nId, edit.m_pszInput);
    EXPECT_DOUBLE_EQ(edit.m_field(Box("header")), edit.m_fExpected);
    EXPECT_EQ(m_surface.GetText(edit.m_nId), edit.m_pszShown);
    EXPECT_EQ(m_nModified > 0, edit.m_bModified);
    EXPECT_EQ(m_nRepaints > 0, edit.m_bRepaint);
}

INSTANTIATE_TEST_SUITE_P(Table, CommonPageEdit, ::testing::ValuesIn(kEditCases),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// Merely opening a page must not change the project. A stored height of 0 is shown as 1 but stays
// 0 in the tree, and a name with a blank is shown as stored, without the underscore that a commit
// would put in.
TEST_F(CommonPageTest, LoadShowsCorrectionsWithoutWritingThem)
{
    CLayoutBox& news = Box("news");
    news.m_nHeight = 0;
    news.m_strName = "my news";
    news.m_font.m_fSize = 10.25f;
    const std::string before = Snapshot(Root());
    m_page.Load(&news);
    EXPECT_EQ(m_surface.GetText(kCommonHeight), "1");
    EXPECT_EQ(m_surface.GetText(kCommonName), "my news");
    EXPECT_EQ(Snapshot(Root()), before);
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(CommonPageTest, AllSpacesEditShowsSharedValueAndSpreadsIt)
{
    Box("header").m_rcSpace = { 10, 10, 10, 10 };
    m_page.Load(&Box("header"));
    EXPECT_EQ(m_surface.GetText(kCommonAllSpaces), "10");
    // The spaces become 5, 10, 10, 10, so the all-sides edit has no shared value to show and goes
    // empty.
    Type(m_surface, m_page, kCommonSpaceLeft, "5");
    EXPECT_EQ(m_surface.GetText(kCommonAllSpaces), "");
    Type(m_surface, m_page, kCommonAllSpaces, "7");
    EXPECT_EQ(Box("header").m_rcSpace, (RECT { 7, 7, 7, 7 }));
    EXPECT_EQ(m_surface.GetText(kCommonSpaceBottom), "7");
}

// Choosing unit 0 disables the size edit but leaves the 12 in the box, so the number is not lost
// with the unit.
TEST_F(CommonPageTest, UnitNotSetDisablesItsEditAndKeepsTheSize)
{
    Box("header").m_font.m_nSizeUnit = 1;
    m_page.Load(&Box("header"));
    EXPECT_TRUE(m_surface.IsEnabled(kCommonFontSize));
    Choose(m_surface, m_page, kCommonFontSizeUnit, 0);
    EXPECT_FALSE(m_surface.IsEnabled(kCommonFontSize));
    EXPECT_EQ(Box("header").m_font.m_fSize, 12.0f);
    EXPECT_EQ(Box("header").m_font.m_nSizeUnit, 0);
}

TEST_F(CommonPageTest, NotSetClearsTheFlagAndKeepsTheColour)
{
    CBoxFont& font = Box("header").m_font;
    font.m_bColorSet = true;
    font.m_clrColor = RGB(10, 20, 30);
    m_page.Load(&Box("header"));
    EXPECT_EQ(m_surface.GetColor(kCommonFontColor), (CColorChoice { CColorChoice::State::Colour, RGB(10, 20, 30) }));
    // The choice carries a colour of its own, 0x010101, which must not be stored: only the flag is
    // cleared, and the earlier colour stays behind it.
    Pick(m_surface, m_page, kCommonFontColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(font.m_bColorSet);
    EXPECT_EQ(font.m_clrColor, RGB(10, 20, 30));
    Pick(m_surface, m_page, kCommonFontColor, { CColorChoice::State::Colour, RGB(1, 2, 3) });
    EXPECT_TRUE(font.m_bColorSet);
    EXPECT_EQ(font.m_clrColor, RGB(1, 2, 3));
    m_page.Load(&Box("header"));
    // The flag is cleared behind the page's back. The next Load has to show the colour as not set
    // although the box still holds RGB(1, 2, 3), so the flag decides and not the colour value.
    font.m_bColorSet = false;
    m_page.Load(&Box("header"));
    EXPECT_EQ(m_surface.GetColor(kCommonFontColor).m_state, CColorChoice::State::NotSet);
}

// A stored family that the list lacks is appended as its last item and selected, so loading does
// not lose it. Item 0 stands for no family and stores an empty name.
TEST_F(CommonPageTest, FamilyItemZeroStoresEmptyNameAndMissingNameIsAdded)
{
    Box("header").m_font.m_strFamily = "Verdana";
    m_page.Load(&Box("header"));
    const std::vector<std::string>& items = m_surface.Items(kCommonFamily);
    ASSERT_EQ(items.back(), "Verdana");
    EXPECT_EQ(m_surface.GetSelection(kCommonFamily), int(items.size()) - 1);
    Choose(m_surface, m_page, kCommonFamily, 0);
    EXPECT_EQ(Box("header").m_font.m_strFamily, "");
    EXPECT_EQ(m_nModified, 1);
}

// --- The All Layout scope -------------------------------------------------

TEST_F(CommonPageTest, AllLayoutFontSizeReachesEveryBoxButTheRoot)
{
    // A size of its own for the root, so that a write of 14 to it would be noticed.
    Root().m_font.m_fSize = 9.0f;
    m_page.Load(nullptr);
    Type(m_surface, m_page, kCommonFontSize, "14");
    EXPECT_EQ(Root().m_font.m_fSize, 9.0f);
    for (const char* name : { "header", "content", "menu", "news", "footer" }) {
        EXPECT_EQ(Box(name).m_font.m_fSize, 14.0f) << name;
    }
    // Five boxes changed, but the edit counts as one modification.
    EXPECT_EQ(m_nModified, 1);
}

TEST_F(CommonPageTest, AllLayoutValuesThatDifferClearTheControl)
{
    Box("menu").m_rcSpace.left = 4;
    Box("news").m_font.m_nLetterSpacing = 2;
    // Old text in the controls shows that Load clears them when the boxes differ, instead of just
    // leaving them alone.
    m_surface.SetText(kCommonSpaceLeft, "stale");
    m_surface.SetText(kCommonLetterSpacing, "stale");
    const std::string before = Snapshot(Root());
    m_page.Load(nullptr);
    EXPECT_EQ(m_surface.GetText(kCommonSpaceLeft), "");
    EXPECT_EQ(m_surface.GetText(kCommonLetterSpacing), "");
    // The comparison is made side by side: the left spaces differ, while the top ones still share
    // 0.
    EXPECT_EQ(m_surface.GetText(kCommonSpaceTop), "0");
    EXPECT_EQ(Snapshot(Root()), before);
}

TEST_F(CommonPageTest, AllLayoutDisablesNameAndSize)
{
    m_page.Load(nullptr);
    EXPECT_FALSE(m_surface.IsEnabled(kCommonName));
    EXPECT_FALSE(m_surface.IsEnabled(kCommonWidth));
    EXPECT_FALSE(m_surface.IsEnabled(kCommonHeight));
    EXPECT_EQ(m_surface.GetText(kCommonName), "");
    // The two disabled edits differ: the width shows 0, while the name is left empty.
    EXPECT_EQ(m_surface.GetText(kCommonWidth), "0");
    EXPECT_EQ(m_surface.GetText(kCommonNameMessage), "The name must be set in each layout.");
    const std::string before = Snapshot(Root());
    Type(m_surface, m_page, kCommonWidth, "5");
    EXPECT_EQ(Snapshot(Root()), before);
}

// With a single box, a space out of range is refused and the stored value comes back. Here there
// is no single stored value to return to, so 0 is applied and the 4 in menu is overwritten.
TEST_F(CommonPageTest, AllLayoutSpaceOutOfRangeAppliesZero)
{
    Box("menu").m_rcSpace.left = 4;
    m_page.Load(nullptr);
    Type(m_surface, m_page, kCommonSpaceLeft, "2000000");
    EXPECT_EQ(m_surface.GetText(kCommonSpaceLeft), "0");
    EXPECT_EQ(Box("menu").m_rcSpace.left, 0);
}

TEST_F(CommonPageTest, AllLayoutLockAndSpacesRepaintTheView)
{
    m_page.Load(nullptr);
    Tick(m_surface, m_page, kCommonLock, true);
    EXPECT_TRUE(Box("news").m_bLocked);
    EXPECT_FALSE(Root().m_bLocked);
    // One repaint for the whole pass over the boxes, not one for each box.
    EXPECT_EQ(m_nRepaints, 1);
    Type(m_surface, m_page, kCommonSpaceTop, "3");
    EXPECT_EQ(m_nRepaints, 2);
}

// --- The name --------------------------------------------------------------

TEST_F(CommonPageTest, NameIsStoredOnCommitNormalised)
{
    m_page.Load(&Box("header"));
    Type(m_surface, m_page, kCommonName, "  top bar ");
    // Typing alone changes neither the stored name nor the text in the edit, so the user can pass
    // through unfinished names.
    EXPECT_EQ(Box("header").m_strName, "header");
    EXPECT_EQ(m_surface.GetText(kCommonName), "  top bar ");
    // The commit trims the outer blanks and turns the inner one into an underscore: "  top bar "
    // becomes "top_bar", both in the tree and in the edit.
    m_page.OnCommit(kCommonName);
    // Reached by position, because the box no longer carries the name "header".
    EXPECT_EQ(Root().m_vecChildren[0].m_strName, "top_bar");
    EXPECT_EQ(m_surface.GetText(kCommonName), "top_bar");
    EXPECT_EQ(m_nRenames, 1);
    EXPECT_EQ(m_nModified, 1);
}

struct CNameCase
{
    const char* m_pszName;
    const char* m_pszBox;
    const char* m_pszTyped;
    const char* m_pszMessage;
};

// Names are compared after normalising: "my box" turns into "my_box", which the test gives to news
// beforehand. Three blanks trim down to nothing and count as empty. The root refuses a new name
// even when no other box has it.
const CNameCase kRefusedNames[] = {
    { "Root", "sitemain", "main", "The top layout name cannot be changed." },
    { "Duplicate", "header", "menu", "The name already exist." },
    { "DuplicateAfterBlanksBecomeUnderscores", "header", "my box", "The name already exist." },
    { "Empty", "header", "   ", "The name must be set in each layout." },
};

class CommonPageRefusedName : public CommonPageTest, public ::testing::WithParamInterface<CNameCase>
{
};

TEST_P(CommonPageRefusedName, IsReportedAndNotStored)
{
    const CNameCase& name = GetParam();
    // Has to come before the typing, or "my box" would have no duplicate to clash with.
    Box("news").m_strName = "my_box";
    CLayoutBox& box = Box(name.m_pszBox);
    const std::string stored = box.m_strName;
    m_page.Load(&box);
    Type(m_surface, m_page, kCommonName, name.m_pszTyped);
    // The message is there while typing, before a commit, and must still be there after the commit
    // is refused.
    EXPECT_EQ(m_surface.GetText(kCommonNameMessage), name.m_pszMessage);
    m_page.OnCommit(kCommonName);
    EXPECT_EQ(box.m_strName, stored);
    EXPECT_EQ(m_surface.GetText(kCommonNameMessage), name.m_pszMessage);
    EXPECT_EQ(m_nModified, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CommonPageRefusedName, ::testing::ValuesIn(kRefusedNames),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// --- Flexible height --------------------------------------------------------

TEST_F(CommonPageTest, FlexibleHeightWarnsWithTheGroupsAboveTheBox)
{
    // The menu box lies inside content, so the warning names that group.
    m_page.Load(&Box("menu"));
    Tick(m_surface, m_page, kCommonFlexibleHeight, true);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text,
        "If the layout does not operate what you think, check the Flexible Height to follow group "
        "layout(s) too.\r\n( content )");
    EXPECT_TRUE(m_surface.IsEnabled(kCommonBottomSpace));
    EXPECT_FALSE(m_surface.IsEnabled(kCommonHeight));

    m_page.Load(&Box("header"));
    Tick(m_surface, m_page, kCommonFlexibleHeight, true);
    // Still one: the header has no group between itself and the root, so there is nothing to warn
    // about.
    EXPECT_EQ(m_prompter.Asked().size(), 1u);
}

// Without a box there are no colours to adjust here, so the button only points to the other
// control. The lock help button works in this scope too and asks for its picture by file name.
TEST_F(CommonPageTest, AdjustWithNoBoxPointsToTheColorWindow)
{
    m_page.Load(nullptr);
    m_page.OnClick(kCommonAdjust);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Adjust the global color on \"Color\" control.");
    m_page.OnClick(kCommonLockHelp);
    EXPECT_EQ(m_vecHelp, std::vector<std::string> { "helplayoutlock.bmp" });
}

} // namespace
} // namespace elementtest
