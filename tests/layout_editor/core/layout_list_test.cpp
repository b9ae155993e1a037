// The template list's thumbnail grid: cells, hit test, scrolling, the name
// broken into two lines and the colour each template is shown in.
#include "layout_editor/core/layout_list_grid.h"
#include "model/box/element_type.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/formats/layout_template_library.h"
#include "tests/model/box_test_trees.h"

#include <gtest/gtest.h>

namespace {

// The two views of the grid: as the expected cells show, entries step by 117 across and 103 down
// with pictures, and by 60 both ways as boxes.
const CLayoutGridMetrics kPictures = CLayoutGridMetrics::For(true);
const CLayoutGridMetrics kBoxes = CLayoutGridMetrics::For(false);

// 250 pixels hold two whole steps of 117 and four of 60. Rows are rounded up: ten entries in four
// columns need a third row for the last two.
TEST(LayoutListGrid, TenEntriesAt250PixelsInBothViews)
{
    EXPECT_EQ(LayoutGridColumns(250, kPictures), 2);
    EXPECT_EQ(LayoutGridRows(10, 2), 5);
    EXPECT_EQ(LayoutGridColumns(250, kBoxes), 4);
    EXPECT_EQ(LayoutGridRows(10, 4), 3);
    EXPECT_EQ(LayoutGridColumns(50, kPictures), 1) << "at least one column";
    EXPECT_EQ(LayoutGridRows(0, 3), 0);
}

// Entry 3 in two columns is column 1 of row 1: x is 35 + 117 = 152 and y is 17 + 103 = 120.
// Scrolling is taken off y alone.
TEST(LayoutListGrid, CellsStartRightOfTheScrollBar)
{
    EXPECT_EQ(LayoutGridCell(0, 2, kPictures, 0), (CGridCell { 35, 17 }));
    EXPECT_EQ(LayoutGridCell(3, 2, kPictures, 0), (CGridCell { 152, 120 }));
    EXPECT_EQ(LayoutGridCell(3, 2, kPictures, 50), (CGridCell { 152, 70 }));
    EXPECT_EQ(LayoutGridCell(5, 4, kBoxes, 0), (CGridCell { 90, 72 }));
}

struct HitCase
{
    const char* name;
    int32_t x, y, scroll;
    bool pictures;
    int32_t expected;
};

class LayoutListHitTest : public testing::TestWithParam<HitCase>
{
};

// A point that meets no entry gives -1. Scrolled by 103, y 22 is 125 in the grid and hits entry 2,
// as in SecondRow. In the box view, column 1 of row 2 is 2 * 4 + 1 = 9, the last of ten, and
// column 2 would be 10. Right of the last column the column number itself has to be refused, as 0
// * 2 + 2 would name an entry that exists.
TEST_P(LayoutListHitTest, FindsTheEntryUnderThePoint)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(LayoutGridHitTest(c.x, c.y, c.scroll, 250, 10, c.pictures ? kPictures : kBoxes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grid, LayoutListHitTest,
    testing::Values(HitCase { "FirstCell", 40, 20, 0, true, 0 },
        HitCase { "SecondColumn", 160, 20, 0, true, 1 }, HitCase { "SecondRow", 40, 125, 0, true, 2 },
        HitCase { "GapBetweenColumns", 140, 20, 0, true, -1 },
        HitCase { "GapAboveFirstRow", 40, 10, 0, true, -1 },
        HitCase { "OnTheScrollBar", 10, 20, 0, true, -1 },
        HitCase { "ScrolledDownOneRow", 40, 22, 103, true, 2 },
        HitCase { "BelowTheLastEntry", 40, 17 + 5 * 103 + 5, 0, true, -1 },
        HitCase { "BoxViewLastEntry", 18 + 12 + 60 + 5, 12 + 2 * 60 + 5, 0, false, 9 },
        HitCase { "BoxViewPastTheEntries", 18 + 12 + 2 * 60 + 5, 12 + 2 * 60 + 5, 0, false, -1 },
        // Regression: right of the last column the hit went to the next
        // row's first entry.
        HitCase { "RightOfTheLastColumn", 18 + 2 * 117 + 20, 20, 0, true, -1 },
        HitCase { "RightOfTheLastBoxColumn", 18 + 4 * 60 + 15, 12 + 5, 0, false, -1 }),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// Five picture rows end at 17 + 5 * 103 = 532. They fit in 600, and the result is then 0, not
// negative; in 300 pixels 232 remain to scroll.
TEST(LayoutListGrid, ScrollRangeOnlyWhenTheRowsDoNotFit)
{
    EXPECT_EQ(LayoutGridScrollMax(5, 600, kPictures), 0);
    EXPECT_EQ(LayoutGridScrollMax(5, 300, kPictures), 17 + 5 * 103 - 300);
    EXPECT_EQ(LayoutGridScrollMax(3, 100, kBoxes), 12 + 3 * 60 - 100);
}

// Six pixels a byte: easy to reason about, and a multi-byte character is
// wider than one byte so a split inside it would show.
class FixedMeasurer : public ITextMeasurer
{
public:
    int32_t TextWidth(const std::string& text) override { return int32_t(text.size()) * 6; }
};

struct SplitCase
{
    const char* name;
    const char* text;
    int32_t width;
    const char* line1;
    const char* line2;
};

class SplitNameTable : public testing::TestWithParam<SplitCase>
{
};

// At 6 pixels a byte, 80 pixels take 13 bytes: "Blue top" fits and "Blue top banner" with 15 does
// not. The blank at the break stays at the start of the second line. In 60 pixels the second line
// has room for 10 bytes, its two dots included. In 30 pixels there is room for 5, and a third
// two-byte character would end at 6, so the cut falls after 4.
TEST_P(SplitNameTable, BreaksIntoTwoLines)
{
    const SplitCase& c = GetParam();
    FixedMeasurer measurer;
    const CSplitName split = SplitName(c.text, c.width, measurer);
    EXPECT_EQ(split.m_strLine1, c.line1);
    EXPECT_EQ(split.m_strLine2, c.line2);
}

INSTANTIATE_TEST_SUITE_P(Names, SplitNameTable,
    testing::Values(SplitCase { "NarrowNameOneLine", "Top menu", 100, "Top menu", "" },
        SplitCase { "BreakAfterSecondWord", "Blue top banner wide", 80, "Blue top", " banner wide" },
        SplitCase { "LongWordCutWhereItFits", "Superlongtemplatename", 66, "Superlongte", "mplatename" },
        SplitCase { "SecondLineEndsInDots", "Ab Cdefghijklmnopqrstu", 60, "Ab", " Cdefghi.." },
        // Each "é" is two bytes: the cut falls between characters.
        SplitCase { "Utf8NeverSplit", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 30,
            "\xC3\xA9\xC3\xA9", "\xC3\xA9.." },
        SplitCase { "Utf8DotsNeverSplit", "ab \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 30, "ab",
            " \xC3\xA9.." }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(LayoutListEntries, MainColourFollowsTheFirstChildChain)
{
    using namespace boxtest;
    CLayoutBox leaf = Leaf("leaf", 100, 50);
    leaf.m_background.m_nKind = 1;
    leaf.m_background.m_clrColor = RGB(10, 20, 200);
    CLayoutBox other = Leaf("other", 100, 50);
    other.m_background.m_nKind = 1;
    other.m_background.m_clrColor = RGB(250, 0, 0);
    CLayoutBox inner = Group("inner", true, 100, 100, { leaf, other });
    // The chain is root, inner, leaf. The red box comes second in both groups, so it must not
    // count.
    CLayoutBox root = Group("root", false, 200, 100, { inner, other });
    EXPECT_EQ(TemplateMainColour(root), RGB(10, 20, 200));
}

// Kind 2 gives the mean of both gradient colours in each channel, cut to a whole number: 51 and 0
// give 25. Kind 4 does the same with the decoration and its back colour, 9 and 0 giving 4. Kind 3
// gives a fixed light grey, although all these colours are still set.
TEST(LayoutListEntries, MainColourByKind)
{
    using namespace boxtest;
    CLayoutBox box = Leaf("b", 10, 10);
    box.m_background.m_nKind = 2;
    box.m_background.m_clrGradient1 = RGB(100, 0, 51);
    box.m_background.m_clrGradient2 = RGB(0, 200, 0);
    EXPECT_EQ(TemplateMainColour(box), RGB(50, 100, 25));
    box.m_background.m_nKind = 4;
    box.m_background.m_clrDecoration1 = RGB(9, 9, 9);
    box.m_background.m_clrDecorationBack = RGB(0, 0, 0);
    EXPECT_EQ(TemplateMainColour(box), RGB(4, 4, 4));
    box.m_background.m_nKind = 3;
    EXPECT_EQ(TemplateMainColour(box), 0xF0F0F0u);

    CLayoutBox small = Leaf("s", 10, 10, {}, int32_t(ElementType::SmallShade));
    small.m_element[SmallBoxSlots::TitleStyle] = 1;
    small.m_element[SmallBoxSlots::TitleBack1] = RGB(1, 2, 3);
    EXPECT_EQ(TemplateMainColour(small), RGB(1, 2, 3));

    CLayoutBox advert = Leaf("a", 10, 10, {}, int32_t(ElementType::Advert));
    advert.m_element[AdvertSlots::BackColor1] = RGB(100, 0, 0);
    advert.m_element[AdvertSlots::BackColor2] = RGB(101, 0, 0);
    advert.m_element[AdvertSlots::BackColor3] = RGB(0, 200, 0);
    advert.m_element[AdvertSlots::BackColor4] = RGB(0, 0, 0);
    // The mean of all four colours: red is (100 + 101) / 4 = 50.25, cut to 50, and green is 200 /
    // 4 = 50.
    EXPECT_EQ(TemplateMainColour(advert), RGB(50, 50, 0));
}

// The two colours differ by one step of blue, with channel sums of 379 and 380; the caption turns
// from white to black between them.
TEST(LayoutListEntries, CaptionWhiteOnDarkBoxes)
{
    EXPECT_EQ(EntryTextColour(RGB(200, 100, 79)), 0xFFFFFFu);
    EXPECT_EQ(EntryTextColour(RGB(200, 100, 80)), 0x000000u);
}

TEST(LayoutListEntries, SeparatorsAreLeftOut)
{
    CLayoutTemplateLibrary library(
        nullptr, CLayoutTemplateFolders { "/nonexistent", "/nonexistent", "/nonexistent" });
    library.m_vecTemplates.push_back(boxtest::Leaf("logo", 10, 10));
    library.m_vecTemplates.push_back(boxtest::Leaf("spc", 10, 10));
    library.m_vecTemplates.push_back(boxtest::Leaf("Spc", 10, 10));
    library.m_vecTemplates[0].m_strTitle = "Logo";
    const std::vector<CLayoutListEntry> entries = MakeLayoutListEntries(library);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].m_nTemplate, 0);
    EXPECT_EQ(entries[0].m_strName, "Logo");
    // An entry keeps the index of its template in the library, so this is 2 although the entry is
    // second in the list. Its list position, 1, would name the separator.
    EXPECT_EQ(entries[1].m_nTemplate, 2) << "only the exact name \"spc\" is a separator";
    library.m_vecTemplates.clear();
}

} // namespace
