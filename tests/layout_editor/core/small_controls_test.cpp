// The small dialogs of the layout editor without windows: the page list of
// "Select a page to clone", the option values and the colour adjustment.
#include "layout_editor/core/add_page_list.h"
#include "layout_editor/core/colour_adjustment.h"
#include "layout_editor/core/layout_option_values.h"
#include "model/options/global_option.h"
#include "model/options/layout_draw_style.h"
#include "tests/model/box_test_trees.h"
#include "tests/model/option_test_support.h"

#include <gtest/gtest.h>

namespace {

// Checks the logic behind three small dialogs on plain objects: how presses become list rows and
// scroll positions, how option values travel to and from the two objects that keep them, and how
// colour previews are computed and undone. Page lists are built from Pages(n), which counts from
// 0, and a row for a new page stands before them, so page n is row n + 1. The colour tests change
// a small red tree that the fixture builds anew for each test.
std::vector<CPageListEntry> Pages(int count)
{
    std::vector<CPageListEntry> pages;
    for (int i = 0; i < count; ++i) {
        pages.push_back({ "Page " + std::to_string(i), "page" + std::to_string(i) + ".html" });
    }
    return pages;
}

TEST(AddPageList, OnePageOffersTheNewPageAndThatPage)
{
    CAddPageList list(Pages(1), 140, 50);
    const auto rows = list.VisibleRows();
    ASSERT_EQ(rows.size(), 2u);
    // Page -1 marks the row for a new page.
    EXPECT_EQ(rows[0].m_nPage, -1);
    EXPECT_EQ(rows[1].m_nPage, 0);
    EXPECT_FALSE(list.HasScrollStrip());
    // Heights 30 and 90 fall in the first two rows; 150 is where a third would be, and one page
    // gives only two.
    EXPECT_EQ(list.Press(40, 30), 0);
    EXPECT_EQ(list.Press(40, 90), 1);
    EXPECT_EQ(list.Press(40, 150), std::nullopt);
    EXPECT_EQ(list.Press(185, 200), std::nullopt) << "no strip below six pages";
    EXPECT_EQ(list.Scroll(), 0);
}

TEST(AddPageList, EightPagesScrollWithTheStrip)
{
    // Eight pages and the new-page row make nine rows, of which six show, so the scroll position
    // runs from 0 to 9 - 6 = 3.
    CAddPageList list(Pages(8), 140, 50);
    EXPECT_EQ(list.VisibleRows().size(), 6u);
    list.Press(185, 3);
    EXPECT_EQ(list.Scroll(), 0);
    EXPECT_EQ(list.VisibleRows()[0].m_nPage, -1);
    list.Press(185, 323);
    EXPECT_EQ(list.Scroll(), 3);
    const auto rows = list.VisibleRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front().m_nPage, 2);
    EXPECT_EQ(rows.back().m_nPage, 7);
    // Works out to 320 + 3 = 323, the height pressed above, so the thumb lands under the pointer.
    EXPECT_EQ(list.ThumbTop(), 3 * 320 / 3 + 3);
    // Press returns a row of the whole list, not of the visible part: visible row 0 plus scroll 3
    // is row 3, which holds page 2.
    EXPECT_EQ(list.Press(40, 30), 3) << "the first row is page 2";
}

// Regression: above 325 pages the scroll step was 320 / (n - 5) = 0 and a
// press on the strip divided by zero.
TEST(AddPageList, FourHundredPagesScrollWithoutDividingByZero)
{
    CAddPageList list(Pages(400), 140, 50);
    // The strip's travel starts at y 3, so this is 100 pixels down and gives 100 rows: one row per
    // pixel, the smallest step.
    list.Press(185, 103);
    EXPECT_EQ(list.Scroll(), 100);
    // Far below the strip, the position is held at the end: 401 rows less the 6 visible are 395.
    list.Press(185, 5000);
    EXPECT_EQ(list.Scroll(), 395);
    EXPECT_EQ(list.VisibleRows().back().m_nPage, 399);
}

// Regression: the second row was drawn even without a page for it.
TEST(AddPageList, NoPagesOnlyTheNewPageRow)
{
    CAddPageList list({}, 140, 50);
    ASSERT_EQ(list.VisibleRows().size(), 1u);
    // Height 90 is where page 0 would be.
    EXPECT_EQ(list.Press(40, 90), std::nullopt);
}

TEST(LayoutOption, PresetsEndWithTheOpeningSize)
{
    const auto presets = MakeTargetSizePresets(777, 888);
    ASSERT_EQ(presets.size(), 7u);
    // The label names the screen size first, but the preset carries the smaller actual size.
    EXPECT_EQ(presets[2].m_strLabel, "For 800 x 600 (Actual Size: 760 x 560)");
    EXPECT_EQ(presets[2].m_nWidth, 760);
    EXPECT_EQ(presets[2].m_nHeight, 560);
    EXPECT_EQ(presets[6].m_strLabel, "Custom");
    EXPECT_EQ(presets[6].m_nWidth, 777);
    EXPECT_EQ(presets[6].m_nHeight, 888);
}

TEST(LayoutOption, ValuesGoBackWhereTheyCameFrom)
{
    COptionHarness harness;
    std::unique_ptr<CGlobalOption> made = harness.Make();
    CGlobalOption& options = *made;
    CLayoutDrawStyle& style = harness.m_style;
    // Outside the range of the buttons on purpose; reading it gives 2.
    options.m_nLayoutReduceType = 7;
    options.m_nLayoutIncreaseType = 1;
    options.m_clrLayoutNew = RGB(1, 2, 3);
    style.m_clrDepth = RGB(4, 5, 6);
    CLayoutOptionValues values = CLayoutOptionValues::Read(options, style);
    EXPECT_EQ(values.m_nReduceType, 2) << "any other value checks the last button";
    EXPECT_EQ(values.m_nIncreaseType, 1);
    // Colours come from two objects: index 3 is kept in the drawing style, index 8 in the global
    // options. Write has to send each back to its own.
    EXPECT_EQ(values.m_aclrColour[3], RGB(4, 5, 6));
    EXPECT_EQ(values.m_aclrColour[8], RGB(1, 2, 3));

    values.m_aclrColour[3] = RGB(9, 9, 1);
    values.m_aclrColour[10] = RGB(7, 1, 2);
    values.m_nReduceType = 0;
    values.Write(options, style);
    EXPECT_EQ(style.m_clrDepth, RGB(9, 9, 1));
    EXPECT_EQ(options.m_clrLayoutLockBox, RGB(7, 1, 2));
    EXPECT_EQ(options.m_nLayoutReduceType, 0);
}

class ColourAdjustment : public testing::Test
{
protected:
    ColourAdjustment()
    {
        m_root = boxtest::RedColourAdjustmentTree();
        m_root.LinkParents(nullptr);
        // Gives the root a text colour of its own, so the tests can also see whether a font colour
        // was touched.
        m_root.m_font.m_clrColor = RGB(255, 0, 0);
    }
    CLayoutBox* Box(const std::string& name) { return m_root.FindByName(name); }

    CLayoutBox m_root;
};

TEST_F(ColourAdjustment, ListsTheTreeIndentedAndFindsTheOpeningBox)
{
    CLayoutColourAdjustment adjust(m_root, Box("child"));
    ASSERT_EQ(adjust.Outline().size(), 4u);
    // One "+ " stands for each level below the root, and child is two levels down.
    EXPECT_EQ(adjust.Outline()[2].m_strLabel, "+ + child");
    EXPECT_EQ(adjust.CurrentIndex(), 2);
}

TEST_F(ColourAdjustment, TwoPreviewsDoNotAddUp)
{
    CLayoutColourAdjustment adjust(m_root, Box("parent"));
    adjust.Apply({ 1 }, 90, 0, 0);
    // Added to the first preview this would be a turn of 270; the expected colour is that of 180
    // from the opening red.
    adjust.Apply({ 1 }, 180, 0, 0);
    EXPECT_EQ(Box("parent")->m_background.m_clrColor, RGB(0, 127, 127));
}

TEST_F(ColourAdjustment, UnselectedChildKeepsItsColours)
{
    CLayoutColourAdjustment adjust(m_root, Box("parent"));
    // Index 1 is the parent alone. Choosing a box does not include its children.
    adjust.Apply({ 1 }, 180, 0, 0);
    EXPECT_EQ(Box("parent")->m_background.m_clrColor, RGB(0, 127, 127));
    EXPECT_EQ(Box("child")->m_background.m_clrColor, RGB(255, 0, 0));
    EXPECT_EQ(m_root.m_font.m_clrColor, RGB(255, 0, 0));
}

TEST_F(ColourAdjustment, RevertLeavesTheTreeIdenticalAndPointersValid)
{
    const std::string before = boxtest::Describe(m_root);
    const CLayoutBox copy = m_root;
    CLayoutBox* child = Box("child");
    CLayoutColourAdjustment adjust(m_root, child);
    adjust.Apply({ 0, 1, 2, 3 }, -60, 40, -20);
    // Makes sure the preview did change something, as the checks after Revert would otherwise pass
    // without any work done.
    EXPECT_NE(child->m_background.m_clrColor, RGB(255, 0, 0));
    adjust.Revert();
    EXPECT_EQ(boxtest::Describe(m_root), before);
    // Revert has to put the colours back into the existing boxes; replacing the tree would leave
    // other holders with dead pointers.
    EXPECT_EQ(child, Box("child"));
    EXPECT_EQ(child->m_background.m_clrColor, RGB(255, 0, 0));
    EXPECT_EQ(m_root.m_font.m_clrColor, copy.m_font.m_clrColor);
    EXPECT_EQ(boxtest::CheckTree(m_root, true), "");
}

} // namespace
