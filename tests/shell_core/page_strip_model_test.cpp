// The page strip without its window: tab widths, where the buttons and tabs
// go, what a click hits, the tabs' texts cut with "..", and the drag of the
// current tab.
#include "shell/page_strip_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Found by argument-dependent lookup, so beside the record's own namespace.
static void PrintTo(const STabTextLine& line, std::ostream* out)
{
    *out << "{\"" << line.text << "\" at " << line.x << "," << line.y << (line.titleFont ? " title" : " name")
         << " font, colour " << std::hex << line.colour << std::dec << "}";
}

namespace {

// Widths are in pixels. A current of -1 means that no tab is the current one.
struct SWidthCase
{
    const char* name;
    int available;
    int count;
    int current;
    std::vector<int> widths;
};

class TabWidths : public testing::TestWithParam<SWidthCase>
{
};

TEST_P(TabWidths, ShareTheRowWithTheRemainderOnTheCurrentTab)
{
    const SWidthCase& c = GetParam();
    EXPECT_EQ(CPageStripModel::TabWidths(c.available, c.count, c.current), c.widths);
}

// With up to four pages a tab gets a quarter of the row. Beyond that the current tab is served
// first: for five pages in 600 pixels it is allotted a quarter, 150, the other four share 450 at
// 112 each, and the 2 pixels lost in the division bring it to 600 - 448 = 152. With eight pages
// its share is a fifth, 120, the others get 480 / 7 = 68, and it ends at 124. Without a current
// page the remainder stays unused, and a negative row gives widths of 0.
INSTANTIATE_TEST_SUITE_P(Cases, TabWidths,
    testing::Values(SWidthCase { "ThreePagesAQuarterEach", 600, 3, 1, { 150, 150, 150 } },
        SWidthCase { "OnePage", 450, 1, 0, { 112 } },
        SWidthCase { "FivePagesAt600", 600, 5, 2, { 112, 112, 152, 112, 112 } },
        SWidthCase { "FourPagesShareEvenly", 600, 4, 0, { 150, 150, 150, 150 } },
        SWidthCase { "SevenPagesRemainderToCurrent", 601, 7, 3, { 75, 75, 75, 151, 75, 75, 75 } },
        SWidthCase { "EightPagesCurrentTakesAFifth", 600, 8, 7, { 68, 68, 68, 68, 68, 68, 68, 124 } },
        SWidthCase { "NoCurrentPage", 600, 5, -1, { 112, 112, 112, 112, 112 } },
        SWidthCase { "NoRoomLeft", -100, 3, 0, { 0, 0, 0 } }, SWidthCase { "NoPages", 600, 0, 0, {} }),
    [](const testing::TestParamInfo<SWidthCase>& info) { return std::string(info.param.name); });

// Width and height of the emblem, the Add button and the Delete button, in that order, as the
// rectangles expected below show.
const SPageStripPictureSizes kPictures { 60, 44, 96, 30, 40, 30 };

// A strip 845 x 60: 600 pixels for five tabs, the third current.
class PageStripLayout : public testing::Test
{
protected:
    // The layout comes first in each test: presses, drags and the context page are all judged
    // against the tabs placed by the last Arrange.
    PageStripLayout() { m_model.Arrange(845, 60, 5, 2, kPictures); }
    CPageStripModel m_model;
};

TEST_F(PageStripLayout, PlacesTheEmblemButtonsAndTabs)
{
    // The emblem is centred in the height of the strip: (60 - 44) / 2 = 8.
    EXPECT_EQ(m_model.GetEmblemY(), 8);
    // The buttons are placed from the right edge. Delete ends 10 pixels before 845 and starts at
    // 835 - 40 = 795; Add ends 7 pixels before that, at 788, and starts at 788 - 96 = 692.
    EXPECT_EQ(m_model.GetAddButton(), (RECT { 692, 18, 788, 48 }));
    EXPECT_EQ(m_model.GetDeleteButton(), (RECT { 795, 18, 835, 48 }));
    const std::vector<SPageTab>& tabs = m_model.GetTabs();
    ASSERT_EQ(tabs.size(), 5u);
    // Running sums of the widths from 88: three steps of 112, 112 and 152 lead to 464, the next to
    // 576, and the last tab ends at 688, 600 pixels from the start.
    const int xs[] = { 88, 200, 312, 464, 576 };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs[i].x, xs[i]);
        // The area that can be hit is the same height for all tabs, from 8 to 58, although the
        // other tabs are drawn only from 11 to 56. A press just above such a tab still counts for
        // it.
        EXPECT_EQ(tabs[i].hit, (RECT { xs[i], 8, xs[i] + tabs[i].width, 58 }));
        EXPECT_EQ(tabs[i].textHeight, 50);
    }
    // The current tab stands higher and reaches further down.
    EXPECT_TRUE(tabs[2].current);
    // The current tab takes what four tabs of 112 leave of 600.
    EXPECT_EQ(tabs[2].width, 152);
    EXPECT_EQ(tabs[2].top, 8);
    EXPECT_EQ(tabs[2].height, 50);
    EXPECT_EQ(tabs[2].textTop, 8);
    EXPECT_EQ(tabs[1].top, 11);
    EXPECT_EQ(tabs[1].height, 45);
    EXPECT_EQ(tabs[1].textTop, 9);
}

// A point in the strip and what must be found there; page is -1 unless a tab was hit.
struct SPressCase
{
    const char* name;
    int x;
    int y;
    CPageStripModel::EPress what;
    int page;
};

class PageStripPress : public PageStripLayout, public testing::WithParamInterface<SPressCase>
{
};

TEST_P(PageStripPress, HitsTheButtonsThenTheTabsAsDrawn)
{
    const CPageStripModel::SPress press = m_model.LeftDown(GetParam().x, GetParam().y);
    EXPECT_EQ(press.what, GetParam().what);
    EXPECT_EQ(press.page, GetParam().page);
    // Only a press on a tab starts a drag.
    EXPECT_EQ(m_model.IsDragging(), GetParam().what == CPageStripModel::EPress::kTab);
}

using EPress = CPageStripModel::EPress;

// Right and bottom edges lie outside a rectangle. The last tab ends at 688, 58, so 687, 57 still
// hits it, and 834, 47 is the last pixel of Delete, while y = 58 is already below the tabs.
INSTANTIATE_TEST_SUITE_P(Points, PageStripPress,
    testing::Values(SPressCase { "AddButton", 700, 20, EPress::kAddButton, -1 },
        SPressCase { "DeleteButton", 834, 47, EPress::kDeleteButton, -1 },
        SPressCase { "SecondTab", 250, 30, EPress::kTab, 1 },
        SPressCase { "FirstTabTopLeftCorner", 88, 8, EPress::kTab, 0 },
        SPressCase { "LastPixelOfTheLastTab", 687, 57, EPress::kTab, 4 },
        SPressCase { "BelowTheTabs", 250, 58, EPress::kNothing, -1 },
        SPressCase { "AboveTheTabs", 250, 7, EPress::kNothing, -1 },
        SPressCase { "Emblem", 30, 30, EPress::kNothing, -1 },
        SPressCase { "BetweenTabsAndAdd", 690, 30, EPress::kNothing, -1 },
        SPressCase { "RightOfDelete", 836, 30, EPress::kNothing, -1 }),
    [](const testing::TestParamInfo<SPressCase>& info) { return std::string(info.param.name); });

TEST(PageStripButtons, APictureThatDidNotLoadCannotBeHit)
{
    CPageStripModel model;
    // The empty braces make all picture sizes zero. The two points pressed are the top left
    // corners that the buttons have with kPictures, where a press would otherwise hit them.
    model.Arrange(845, 60, 2, 0, SPageStripPictureSizes {});
    EXPECT_EQ(model.LeftDown(692, 18).what, EPress::kNothing);
    EXPECT_EQ(model.LeftDown(795, 18).what, EPress::kNothing);
}

TEST_F(PageStripLayout, RightPressRemembersTheTabForTheContextMenu)
{
    EXPECT_EQ(m_model.RightDown(500, 30), 3);
    EXPECT_EQ(m_model.GetContextPage(), 3);
    // A press beside the tabs returns no page but does not clear the one remembered before.
    EXPECT_EQ(m_model.RightDown(30, 30), std::nullopt);
    EXPECT_EQ(m_model.GetContextPage(), 3);
    EXPECT_FALSE(m_model.IsDragging());
}

struct SDragCase
{
    const char* name;
    int x;
    int y;
    bool leftDown;
    // Where the current page moves; -1: nowhere.
    int target;
    bool stillDragging;
};

class PageStripDrag : public PageStripLayout, public testing::WithParamInterface<SDragCase>
{
};

TEST_P(PageStripDrag, MovesTheCurrentPageOntoAnotherTabUntilReleasedOrLeft)
{
    // x = 400 lies in the third tab, from 312 to 464. Without this press there is no drag, and the
    // moves below would prove nothing.
    ASSERT_EQ(m_model.LeftDown(400, 30).page, 2);
    bool stopped = false;
    // The model moves no page itself. It is told where the current page stands, answers with the
    // position to move it to, and reports through stopped that the drag has ended.
    const std::optional<int> target
        = m_model.MouseMove(GetParam().x, GetParam().y, GetParam().leftDown, 2, &stopped);
    EXPECT_EQ(target.value_or(-1), GetParam().target);
    EXPECT_EQ(m_model.IsDragging(), GetParam().stillDragging);
    EXPECT_EQ(stopped, !GetParam().stillDragging);
}

// 690 lies between the tabs and the Add button: there is no target there, but the drag goes on.
// The strip is 845 wide, so x = 845 is the first pixel outside and ends it, as y = -1 does above.
INSTANTIATE_TEST_SUITE_P(Moves, PageStripDrag,
    testing::Values(SDragCase { "OntoTheTabTwoToTheRight", 600, 30, true, 4, true },
        SDragCase { "OntoTheLeftNeighbour", 250, 30, true, 1, true },
        SDragCase { "OverItsOwnTab", 420, 40, true, -1, true },
        SDragCase { "OffTheTabsInsideTheStrip", 690, 30, true, -1, true },
        SDragCase { "ButtonReleased", 600, 30, false, -1, false },
        SDragCase { "OutRightOfTheStrip", 845, 30, true, -1, false },
        SDragCase { "OutAboveTheStrip", 300, -1, true, -1, false }),
    [](const testing::TestParamInfo<SDragCase>& info) { return std::string(info.param.name); });

TEST_F(PageStripLayout, TheDragFollowsTheMovedPageAndEndsWhenTheMouseLeaves)
{
    m_model.LeftDown(400, 30);
    bool stopped = false;
    EXPECT_EQ(m_model.MouseMove(530, 30, true, 2, &stopped), 3);
    // The page is now at 3: over its tab (as last drawn) nothing more moves.
    EXPECT_EQ(m_model.MouseMove(540, 30, true, 3, &stopped), std::nullopt);
    // MouseLeave returns true when it ended a drag, so the second call, with none under way,
    // returns false.
    EXPECT_TRUE(m_model.MouseLeave());
    EXPECT_FALSE(m_model.IsDragging());
    EXPECT_FALSE(m_model.MouseLeave());
    // Without a press on a tab, moving never drags.
    m_model.LeftDown(30, 30);
    EXPECT_EQ(m_model.MouseMove(600, 30, true, 2, &stopped), std::nullopt);
    // A move without a drag must not report one as stopped.
    EXPECT_FALSE(stopped);
}

// Text widths: 8 pixels a byte in the title font, 10 in the name font.
int TitleWidth(std::string_view text)
{
    return 8 * int(text.size());
}
int NameWidth(std::string_view text)
{
    return 10 * int(text.size());
}

struct STextCase
{
    const char* name;
    bool current;
    int width;
    const char* fileName;
    const char* title;
    std::vector<STabTextLine> lines;
};

class TabText : public testing::TestWithParam<STextCase>
{
};

TEST_P(TabText, ShowsTheNameWithoutExtensionAndTheTitleCutToTheTab)
{
    // The tab is built by hand with the same tops and heights that Arrange gives a current tab and
    // the others, so the text is tested apart from the layout.
    const STextCase& c = GetParam();
    SPageTab tab;
    tab.x = 100;
    tab.width = c.width;
    tab.current = c.current;
    tab.top = c.current ? 8 : 11;
    tab.height = c.current ? 50 : 45;
    tab.textTop = c.current ? 8 : 9;
    tab.textHeight = 50;
    EXPECT_EQ(CPageStripModel::PlanTabText(tab, c.fileName, c.title, TitleWidth, NameWidth, 20), c.lines);
}

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Texts are centred from x = 100: "index" is 50 wide in the name font, so it starts at 100 + (150
// - 50) / 2 = 150, and "Welcome" with 56 in the title font at 147. A text too wide keeps as many
// letters as fit together with the dots: "averyvery.." takes 110 of 112 pixels, one more letter
// would need 120. In a tab of 15 the dots alone are 20 wide and begin at 98, left of the tab.
INSTANTIATE_TEST_SUITE_P(Tabs, TabText,
    testing::Values(STextCase { "NameAloneCentredInTheNameFont", true, 150, "index.html", "",
                        { { "index", 150, 18, kWhite, false } } },
        STextCase { "OtherTabSitsOnePixelLower", false, 150, "index.html", "", { { "index", 150, 19, kWhite, false } } },
        STextCase { "TitleInYellowAboveTheName", true, 150, "index.html", "Welcome",
            { { "Welcome", 147, 10, kYellow, true }, { "index", 155, 25, kWhite, true } } },
        STextCase { "LongNameCutWithDots", false, 112, "averyveryverylongpagename.html", "",
            { { "averyvery..", 101, 19, kWhite, false } } },
        STextCase { "LongTitleCutNameKept", true, 112, "about.htm", "Everything about the company",
            { { "Everything a..", 100, 10, kYellow, true }, { "about", 136, 25, kWhite, true } } },
        STextCase { "NoRoomLeavesTheDots", false, 15, "contact.html", "", { { "..", 98, 19, kWhite, false } } },
        STextCase { "NameWithoutExtension", true, 150, "notes", "", { { "notes", 150, 18, kWhite, false } } }),
    [](const testing::TestParamInfo<STextCase>& info) { return std::string(info.param.name); });

} // namespace
