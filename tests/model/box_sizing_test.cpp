/*
 * Checks the arithmetic that sizes a tree of layout boxes and then scales it into a drawing
 * rectangle. The tests build small trees with round numbers, change one size or lock, and compare
 * the resulting widths and heights exactly, so they pin down who receives the leftover pixels of a
 * division. Order matters in several of them: locks are set before the adjustable flags are worked
 * out, and for a drag the box gets its new width before ResizeBoxWidth is told the old one. The
 * option tests also use the global option pointer, which must be null again when they end.
 */
#include "box_test_trees.h"

#include "model/box/box_geometry.h"
#include "model/box/box_sizing.h"
#include "model/box/layout_insert.h"
#include "model/options/global_option.h"
#include "tests/model/option_test_support.h"

#include <gtest/gtest.h>

using namespace boxtest;

namespace {

// Looks at direct children only, in their stored order, so one comparison covers both the split
// and the place of the remainder.
std::vector<int32_t> Widths(const CLayoutBox& box)
{
    std::vector<int32_t> widths;
    for (const CLayoutBox& child : box.m_vecChildren) {
        widths.push_back(child.m_nWidth);
    }
    return widths;
}

TEST(ResizeFlags, LockedChildOfAColumn)
{
    CLayoutBox root = Group("sitemain", true, 100, 100,
        { Group("g", true, 100, 100, { Leaf("a", 100, 50), Leaf("b", 100, 50) }) });
    // Set before the flags are worked out. Boxes in a column share one width, so locking a also
    // fixes the width of b and of the group; heights are independent, and b can still give way.
    root.m_vecChildren[0].m_vecChildren[0].m_bLocked = true;
    root.SetResizableRecursive();
    UpdateResizeFlags(root);
    const CLayoutBox& group = root.m_vecChildren[0];
    EXPECT_FALSE(group.m_bWidthAdjustable);
    EXPECT_TRUE(group.m_bHeightAdjustable);
    EXPECT_FALSE(group.m_vecChildren[1].m_bWidthAdjustable);
    EXPECT_TRUE(group.m_vecChildren[1].m_bHeightAdjustable);
    EXPECT_FALSE(group.m_vecChildren[0].m_bHeightAdjustable);
    EXPECT_EQ(CountHeightAdjustableChildren(group), 1);
    EXPECT_EQ(group.GetShrinkableWidth(), 0);
}

TEST(Shrinkable, LeavesTwoPixels)
{
    struct Case
    {
        int32_t width;
        int32_t shrinkable;
    };
    // A box may shrink to 2 pixels, so 10 gives 8. A width of 0 gives 0 and not -2.
    for (const Case& c : { Case { 2, 0 }, Case { 3, 1 }, Case { 10, 8 }, Case { 0, 0 } }) {
        EXPECT_EQ(Leaf("a", c.width, 5).GetShrinkableWidth(), c.shrinkable) << c.width;
    }
    CLayoutBox row = Group("row", false, 30, 10, { Leaf("a", 10, 10), Leaf("b", 20, 10) });
    // Along a row the children's amounts add up, 8 + 18. Across it the height is common to them,
    // so the result is 10 - 2 = 8.
    EXPECT_EQ(row.GetShrinkableWidth(), 8 + 18);
    EXPECT_EQ(row.GetShrinkableHeight(), 8);
}

TEST(ScaleToOuterWidth, KeepsTheChildrenFillingTheRow)
{
    CLayoutBox row
        = Group("row", false, 300, 10, { Leaf("a", 100, 10), Leaf("b", 100, 10), Leaf("c", 100, 10) });
    row.ScaleToOuterWidth(200);
    // 100 * 200 / 300 is cut to 66 twice, and the last child takes the rest, 200 - 132 = 68, so
    // the row stays filled without a gap.
    EXPECT_EQ(Widths(row), (std::vector<int32_t> { 66, 66, 68 }));
    CLayoutBox empty = Group("row", false, 0, 10, { Leaf("a", 0, 10), Leaf("b", 0, 10) });
    empty.ScaleToOuterWidth(50); // no ratio from a zero width
    // The first child keeps its 0 and the last receives the full 50.
    EXPECT_EQ(Widths(empty), (std::vector<int32_t> { 0, 50 }));
}

TEST(SizeArithmetic, SizesFromAFileSaturateAtTheInt32Limits)
{
    CLayoutBox box = Leaf("a", INT32_MAX, INT32_MIN);
    // The margins push both sums out of range: 20 is added to the largest width and -20 to the
    // smallest height. Wrapping would flip their signs.
    box.m_rcSpace = RECT { 10, -10, 10, -10 };
    EXPECT_EQ(box.GetOuterWidth(), INT32_MAX);
    EXPECT_EQ(box.GetOuterHeight(), INT32_MIN);

    CLayoutBox row = Group("row", false, 100, 10, { Leaf("a", INT32_MAX, 10), Leaf("b", INT32_MAX, 10) });
    row.LinkParents(nullptr);
    // The true sum, 4294967294, does not fit an int32 and must stop at the limit.
    EXPECT_EQ(row.GetChildrenExtent().m_nWidth, INT32_MAX);
    EXPECT_EQ(row.GetShrinkableWidth(), INT32_MAX);
    // The ratio 2147483647 / 100 scales each child far beyond the range.
    row.ScaleToOuterWidth(INT32_MAX);
    EXPECT_EQ(Widths(row), (std::vector<int32_t> { INT32_MAX, INT32_MAX }));
    row.DistributeOuterWidth(INT32_MIN);
    EXPECT_EQ(row.m_nWidth, INT32_MIN);
}

TEST(GrowWidth, ByTheIncreaseType)
{
    struct Case
    {
        int32_t increaseType;
        int removedIndex;
        std::vector<int32_t> widths;
    };
    const Case cases[] = {
        { 0, -1, { 103, 103, 104, 100 } },
        { 1, -1, { 100, 100, 110, 100 } },
        { 1, 1, { 100, 110, 100, 100 } },
        // Index 3 is locked: 2 and 4 would be as near; the lower wins.
        { 2, 3, { 100, 100, 110, 100 } },
        { 7, -1, { 100, 100, 100, 100 } },
    };
    for (const Case& c : cases) {
        // Must stay alive until GrowWidth has run, since the type is read from the options in
        // force and not passed in.
        CScopedLayoutOptions options(1, c.increaseType);
        CLayoutBox row = Group("row", false, 400, 10,
            { Leaf("a", 100, 10), Leaf("b", 100, 10), Leaf("c", 100, 10), Leaf("d", 100, 10) });
        // The last child is fixed, so the remainder of 10 / 3 goes to c, the last one that can
        // grow: 3, 3 and 4. Type 1 likewise picks c when no index is given.
        row.m_vecChildren[3].m_bWidthAdjustable = false;
        row.GrowWidth(10, c.removedIndex);
        // The row itself grows for each type in the table, even for 7, where no child does.
        EXPECT_EQ(row.m_nWidth, 410);
        EXPECT_EQ(Widths(row), c.widths) << "type " << c.increaseType << " index " << c.removedIndex;
    }
}

TEST(LayoutEditOptions, ComeFromTheOptionObject)
{
    // Another test that left the pointer set would change the defaults checked next, so this stops
    // at once.
    ASSERT_EQ(g_pGlobalOption, nullptr);
    EXPECT_EQ(GetLayoutEditOptions().m_nLayoutIncreaseType, 1);
    COptionHarness harness;
    std::unique_ptr<CGlobalOption> options = harness.Make();
    options->m_nLayoutReduceType = 2;
    options->m_nLayoutIncreaseType = 0;
    // A borrowed pointer: options keeps ownership and has to outlive this assignment.
    g_pGlobalOption = options.get();
    EXPECT_EQ(GetLayoutEditOptions().m_nLayoutReduceType, 2);
    EXPECT_EQ(GetLayoutEditOptions().m_nLayoutIncreaseType, 0);
    {
        CScopedLayoutOptions scoped(1, 7);
        // The scoped values win over the option object while scoped exists. After its block the
        // object's 0 is visible again.
        EXPECT_EQ(GetLayoutEditOptions().m_nLayoutIncreaseType, 7);
    }
    EXPECT_EQ(GetLayoutEditOptions().m_nLayoutIncreaseType, 0);
    // Cleared before options is destroyed at the end of the test, so no dangling pointer is left
    // for later tests.
    g_pGlobalOption = nullptr;
}

TEST(DistributeOuterWidth, OnlyThoseThatCanGiveWayShrink)
{
    CLayoutBox row
        = Group("row", false, 300, 10, { Leaf("a", 100, 10), Leaf("b", 100, 10), Leaf("c", 100, 10) });
    row.m_vecChildren[1].m_bWidthAdjustable = false;
    // The 100 pixels to remove are split over a and c alone, 50 each. The later growth of 300 is
    // shared the same way, 150 each.
    row.DistributeOuterWidth(200);
    EXPECT_EQ(Widths(row), (std::vector<int32_t> { 50, 100, 50 }));
    row.DistributeOuterWidth(500);
    EXPECT_EQ(Widths(row), (std::vector<int32_t> { 200, 100, 200 }));
    // Nobody can give way: a growth still lands on the last child.
    row.m_vecChildren[0].m_bWidthAdjustable = false;
    row.m_vecChildren[2].m_bWidthAdjustable = false;
    row.DistributeOuterWidth(510);
    EXPECT_EQ(Widths(row), (std::vector<int32_t> { 200, 100, 210 }));
}

TEST(Fitting, StretchAndFit)
{
    CLayoutBox root = Group("sitemain", false, 100, 50,
        { Leaf("a", 30, 20, RECT { 0, 5, 0, 0 }), Leaf("b", 40, 40), Leaf("c", 10, 10) });
    root.StretchChildrenAcross(true);
    // The row is 50 high, yet the children are stretched to the tallest one, 40. For a, the margin
    // of 5 above counts towards that, which leaves 35.
    EXPECT_EQ(root.m_vecChildren[0].m_nHeight, 35);
    EXPECT_EQ(root.m_vecChildren[1].m_nHeight, 40);
    FitChildBoxesToParent(&root, root);
    // The widths add up to 80, so 20 are to be shared: 6 each, with the remaining 2 going to the
    // first child.
    EXPECT_EQ(Widths(root), (std::vector<int32_t> { 38, 46, 16 }));
    EXPECT_EQ(root.RecalcSizeFromChildren(), (CBoxExtent { 100, 40 }));
}

TEST(RightEdgeDrag, RefusedAtThePagesRightEdge)
{
    CLayoutBox root = Group("sitemain", false, 300, 50,
        { Leaf("a", 100, 50), Group("g", true, 200, 50, { Leaf("b", 200, 25), Leaf("c", 200, 25) }) });
    root.LinkParents(nullptr);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 0, false);
    CLayoutBox& b = root.m_vecChildren[1].m_vecChildren[0];
    EXPECT_TRUE(b.TouchesRightEdge());
    // A drag changes the box first, and the call then receives the previous width. After the
    // refusal the test restores the width itself.
    b.m_nWidth = 150;
    EXPECT_FALSE(ResizeBoxWidth(200, context, b));
    b.m_nWidth = 200;

    CLayoutBox& a = root.m_vecChildren[0];
    a.m_nWidth = 150;
    ASSERT_TRUE(ResizeBoxWidth(100, context, a));
    // What a gains, g loses: 50 pixels move across and the row stays 300 wide.
    EXPECT_EQ(Widths(root), (std::vector<int32_t> { 150, 150 }));
    EXPECT_EQ(CheckTree(root, true), "");
    // Wider than the neighbour can give: limited to its shrinkable width.
    a.m_nWidth = 1000;
    ASSERT_TRUE(ResizeBoxWidth(150, context, a));
    // At 150 wide, g can give 148 before reaching its 2 pixels, so a stops at 150 + 148 = 298
    // instead of 1000.
    EXPECT_EQ(Widths(root), (std::vector<int32_t> { 298, 2 }));
}

TEST(BottomEdgeDrag, GrowsAtMostAThousandPixelsAMove)
{
    CLayoutBox root = Group("sitemain", true, 100, 200,
        { Group("g", true, 100, 200, { Leaf("a", 100, 100), Leaf("b", 100, 100) }) });
    root.LinkParents(nullptr);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 300, false);
    CLayoutBox& a = root.m_vecChildren[0].m_vecChildren[0];
    // Asks for 5000 pixels more but gets 1000. The group follows with 1100 + 100 = 1200.
    ASSERT_TRUE(ResizeBoxHeight(5100, a, context));
    EXPECT_EQ(a.m_nHeight, 1100);
    EXPECT_EQ(root.m_vecChildren[0].m_nHeight, 1200);
    EXPECT_EQ(root.m_nHeight, 1200);
    ASSERT_TRUE(ResizeBoxHeight(-50, a, context));
    // A height below zero is raised to 1, so the group shrinks to 1 + 100 = 101.
    EXPECT_EQ(a.m_nHeight, 1);
    EXPECT_EQ(root.m_vecChildren[0].m_nHeight, 101);
    // The root stays as high as the page asks.
    EXPECT_EQ(root.m_nHeight, 1200);
    // The root has no parent to adjust and is refused.
    EXPECT_FALSE(ResizeBoxHeight(50, root, context));
}

TEST(MinHeight, FollowsTheLocks)
{
    CLayoutBox root = Group("sitemain", true, 100, 200,
        { Group("g", false, 100, 80, { Leaf("a", 50, 80), Leaf("b", 50, 70, RECT { 0, 10, 0, 0 }) }),
            Group("col", true, 100, 120, { Leaf("c", 100, 60, RECT { 0, 3, 0, 0 }), Leaf("d", 100, 60) }) });
    root.LinkParents(nullptr);
    root.m_vecChildren[1].m_vecChildren[1].m_bLocked = true;
    root.MakeInsertContext(false, 10, 100, 0, false);
    // Side by side, the tallest minimum counts: an unlocked leaf needs 1 pixel, and b adds its
    // margin of 10, which makes 11.
    EXPECT_EQ(root.m_vecChildren[0].GetMinHeight(), 11);
    // In a column the minimums add up: margin 3 and 1 pixel for c, then the full 60 of the locked
    // d.
    EXPECT_EQ(root.m_vecChildren[1].GetMinHeight(), 3 + 1 + 60);
    EXPECT_EQ(root.GetMinHeight(), 80);
}

TEST(Geometry, ScalesTheRootIntoTheRectangle)
{
    CLayoutBox root = Group("sitemain", false, 760, 400, { Leaf("half", 50, 100), Leaf("rest", 380, 400) });
    root.m_vecChildren[0].m_bWidthPercent = true;
    root.m_vecChildren[0].m_bHeightPercent = true;
    // The rectangle is 382 by 202. One pixel is kept free on each side, so the tree starts at 11,
    // 21 and measures 380 by 200, half the root's size.
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, RECT { 10, 20, 392, 222 }, root);
    ASSERT_NE(tree, nullptr);
    EXPECT_FLOAT_EQ(tree->m_fWidth, 380.0f);
    EXPECT_FLOAT_EQ(tree->m_fHeight, 200.0f);
    EXPECT_FLOAT_EQ(tree->m_fX, 11.0f);
    EXPECT_FLOAT_EQ(tree->m_fY, 21.0f);
    const CBoxGeometry& half = tree->m_vecChildren[0];
    // Percent sizes are taken from the scaled parent, 50 percent of 380, not from the ratio. The
    // second child therefore starts at 11 + 190 = 201.
    EXPECT_FLOAT_EQ(half.m_fWidth, 190.0f);
    EXPECT_FLOAT_EQ(half.m_fHeight, 200.0f);
    EXPECT_FLOAT_EQ(tree->m_vecChildren[1].m_fX, 201.0f);
    // The lookup compares addresses, so it needs the very box the tree was built from; an equal
    // copy would not be found.
    EXPECT_EQ(FindBoxGeometryOfBox(*tree, &root.m_vecChildren[1]), &tree->m_vecChildren[1]);
    EXPECT_EQ(FindBoxGeometryOfBox(*tree, nullptr), nullptr);
}

TEST(Geometry, RoundingLeftoverGoesToTheLastChild)
{
    CLayoutBox root
        = Group("sitemain", true, 30, 100, { Leaf("a", 30, 33), Leaf("b", 30, 33), Leaf("c", 30, 34) });
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, RECT { 0, 0, 12, 9 }, root);
    ASSERT_NE(tree, nullptr);
    float sum = 0.0f;
    for (const CBoxGeometry& child : tree->m_vecChildren) {
        sum += child.m_fHeight;
    }
    // The inner height is 9 - 2 = 7, which 33, 33 and 34 parts do not divide evenly. The children
    // must still add up to the parent, or a gap would show at the bottom.
    EXPECT_FLOAT_EQ(sum, tree->m_fHeight);
}

TEST(Geometry, NothingToScaleGivesNoTree)
{
    CLayoutBox root = Leaf("sitemain", 760, 400, {}, 0);
    // Two pixels of width are used up by the free border, leaving nothing to draw in.
    EXPECT_EQ(BuildBoxGeometryTree(nullptr, RECT { 0, 0, 2, 100 }, root), nullptr);
    EXPECT_EQ(BuildBoxGeometryTree(nullptr, RECT { 0, 0, 100, 1 }, root), nullptr);
    CLayoutBox flat = Leaf("sitemain", 0, 400, {}, 0);
    // Here the rectangle is large enough, but a root width of 0 gives no ratio to scale by.
    EXPECT_EQ(BuildBoxGeometryTree(nullptr, RECT { 0, 0, 100, 100 }, flat), nullptr);
    // The smallest rectangle accepted: 3 - 2 leaves one pixel in each direction.
    EXPECT_NE(BuildBoxGeometryTree(nullptr, RECT { 0, 0, 3, 3 }, root), nullptr);
}

} // namespace
