/*
 * Checks where a box dropped on a layout tree lands and how its neighbours make room. The first
 * part sends single points through HitTestDropZone and compares the zone. The insertion tests then
 * build a small tree, take a CLayoutInsertContext from its root, drop a box in a numbered zone of
 * a target inside that tree, and compare the returned pointer, names and sizes. CheckTree and
 * Describe cover the tree as a whole. A drop can regroup boxes and move them in memory, so a
 * pointer to a target taken beforehand may refer to another box afterwards.
 */
#include "box_test_trees.h"

#include "model/box/layout_insert.h"

#include <gtest/gtest.h>

using namespace boxtest;

namespace {

struct ZoneCase
{
    // Ends up in the test's name through the lambda below the table, so it must be unique there
    // and hold only letters, digits or underscores.
    const char* name;
    RECT rect;
    int32_t x;
    int32_t y;
    int zone;
};

// GoogleTest finds this overload through the namespace of ZoneCase and shows the case by name in a
// failure message instead of as raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* out)
{
    *out << c.name;
}

class DropZoneTest : public testing::TestWithParam<ZoneCase>
{
};

TEST_P(DropZoneTest, ClassifiesThePoint)
{
    const ZoneCase& c = GetParam();
    EXPECT_EQ(HitTestDropZone(c.rect, c.x, c.y), c.zone);
}

// Tall: 100 x 200 at (100, 50); bands 30 (15 %) above and below, 20 (20 %)
// left and right, inner parts to 60 (30 %) from top and bottom.
constexpr RECT kTall { 100, 50, 200, 250 };
// Wide: 200 x 100 at (100, 50); bands 30 left and right, 20 above and below,
// inner parts to 60 from left and right.
constexpr RECT kWide { 100, 50, 300, 150 };

// An edge belongs to its band: in kTall the upper band runs to 50 + 30 = 80, so 81 is already the
// inner part, and the lower band starts at 250 - 30 = 220. A point exactly in the middle counts as
// left or upper. WiderThanInt32 is 4294967295 wide, more than a signed 32-bit integer holds. In
// EmptyRectangle the point lies on all four edges at once, and left wins.
INSTANTIATE_TEST_SUITE_P(Bands, DropZoneTest,
    testing::Values(ZoneCase { "TallUpperBandEdge", kTall, 150, 80, kDropUpperBand },
        ZoneCase { "TallInnerUpperStart", kTall, 150, 81, kDropInnerUpper },
        ZoneCase { "WiderThanInt32", RECT { INT32_MIN, 0, INT32_MAX, 100 }, 0, 50, kDropInnerUpper },
        ZoneCase { "TallLeftBandBeatsInnerUpper", kTall, 120, 81, kDropLeftBand },
        ZoneCase { "TallRightBandBeatsInnerUpper", kTall, 180, 81, kDropRightBand },
        ZoneCase { "TallInnerUpperEdge", kTall, 150, 110, kDropInnerUpper },
        ZoneCase { "TallLowerBandEdge", kTall, 150, 220, kDropLowerBand },
        ZoneCase { "TallInnerLowerStart", kTall, 150, 219, kDropInnerLower },
        ZoneCase { "TallInnerLowerEdge", kTall, 150, 190, kDropInnerLower },
        ZoneCase { "TallLeftBandEdge", kTall, 120, 150, kDropLeftBand },
        ZoneCase { "TallInnerLeft", kTall, 121, 150, kDropInnerLeft },
        ZoneCase { "TallInnerLeftAtTheMiddle", kTall, 150, 150, kDropInnerLeft },
        ZoneCase { "TallInnerRight", kTall, 151, 150, kDropInnerRight },
        ZoneCase { "TallRightBandEdge", kTall, 180, 150, kDropRightBand },
        ZoneCase { "WideLeftBandEdge", kWide, 130, 100, kDropLeftBand },
        ZoneCase { "WideInnerLeftStart", kWide, 131, 100, kDropInnerLeft },
        ZoneCase { "WideUpperBandBeatsInnerLeft", kWide, 131, 70, kDropUpperBand },
        ZoneCase { "WideLowerBandBeatsInnerLeft", kWide, 131, 130, kDropLowerBand },
        ZoneCase { "WideInnerLeftEdge", kWide, 160, 100, kDropInnerLeft },
        ZoneCase { "WideRightBandEdge", kWide, 270, 100, kDropRightBand },
        ZoneCase { "WideInnerRightStart", kWide, 269, 100, kDropInnerRight },
        ZoneCase { "WideInnerRightEdge", kWide, 240, 100, kDropInnerRight },
        ZoneCase { "WideUpperBandEdge", kWide, 200, 70, kDropUpperBand },
        ZoneCase { "WideInnerUpper", kWide, 200, 71, kDropInnerUpper },
        ZoneCase { "WideInnerUpperAtTheMiddle", kWide, 200, 100, kDropInnerUpper },
        ZoneCase { "WideInnerLower", kWide, 200, 101, kDropInnerLower },
        ZoneCase { "WideLowerBandEdge", kWide, 200, 130, kDropLowerBand },
        ZoneCase { "SquareIsWide", RECT { 0, 0, 100, 100 }, 15, 50, kDropLeftBand },
        ZoneCase { "EmptyRectangle", RECT { 5, 5, 5, 5 }, 5, 5, kDropLeftBand }),
    [](const testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

// Callers pass children that exactly fill the 300 x 200 root, for example two leaves of 300 x 100
// in a column, so a new box has to find its room by changing something else.
CLayoutBox Page(std::initializer_list<CLayoutBox> children, bool vertical = true)
{
    CLayoutBox root = Group("sitemain", vertical, 300, 200, children);
    root.LinkParents(nullptr);
    return root;
}

// Lists direct children only, in tree order, so comparing the result checks positions as well as
// names.
std::vector<std::string> Names(const CLayoutBox& box)
{
    std::vector<std::string> names;
    for (const CLayoutBox& child : box.m_vecChildren) {
        names.push_back(child.m_strName);
    }
    return names;
}

// The new box goes before the first child for the upper zone and after it for the lower one, with
// no extra group around them. Its own width of 50 gives way to the column's 300.
TEST(InsertBox, InnerZonesOfAColumnRootGoBesideItsFirstChild)
{
    for (int zone : { kDropInnerUpper, kDropInnerLower }) {
        // Built anew for each zone, because an insertion changes the tree.
        CLayoutBox root = Page({ Leaf("a", 300, 100), Leaf("b", 300, 100) });
        CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
        CLayoutBox* inserted = InsertBoxAtDropZoneMinimizingGroups(context, &root, Leaf("new", 50, 40), zone);
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(Names(root),
            zone == kDropInnerUpper ? (std::vector<std::string> { "new", "a", "b" })
                                    : (std::vector<std::string> { "a", "new", "b" }));
        // The result has to be the box inside the tree, at its final index, and not a copy of it.
        EXPECT_EQ(inserted, &root.m_vecChildren[zone == kDropInnerUpper ? 0 : 1]);
        EXPECT_EQ(inserted->m_nWidth, 300);
        EXPECT_EQ(CheckTree(root, true), "");
    }
}

// Zone 6 puts the new box to the left of the whole page. The root stays the outermost box but
// turns from a column into a row, and its old children move into a new group. That group becomes
// group2 because a leaf already holds the name group.
TEST(InsertBox, AroundTheRootKeepsItsName)
{
    CLayoutBox root = Page({ Leaf("group", 300, 100), Leaf("b", 300, 100) });
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    CLayoutBox* inserted = InsertBoxAtDropZone(context, &root, Leaf("new", 50, 40), 6);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(root.m_strName, "sitemain");
    EXPECT_FALSE(root.m_bVertical);
    EXPECT_EQ(Names(root), (std::vector<std::string> { "new", "group2" }));
    EXPECT_EQ(Names(root.m_vecChildren[1]), (std::vector<std::string> { "group", "b" }));
    EXPECT_EQ(CheckTree(root, true), "");
}

// With both boxes of the column locked, neither can give up height, so the drop is refused with
// null.
TEST(InsertBox, NoRoomBesideLockedSiblings)
{
    CLayoutBox root = Page({ Group("col", true, 300, 200, { Leaf("a", 300, 100), Leaf("b", 300, 100) }) });
    root.m_vecChildren[0].m_vecChildren[0].m_bLocked = true;
    root.m_vecChildren[0].m_vecChildren[1].m_bLocked = true;
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    // Taken after the context is made, so a difference later can only come from the insertion
    // itself.
    const std::string before = Describe(root);
    EXPECT_EQ(InsertBoxAtDropZone(context, &root.m_vecChildren[0].m_vecChildren[1], Leaf("new", 50, 40), 1),
        nullptr);
    EXPECT_EQ(Describe(root), before);
}

TEST(InsertBox, ReduceTypeOneHalvesTheTarget)
{
    // Has to live until the test ends, since the insertion below runs under these options.
    CScopedLayoutOptions options(1, 1);
    CLayoutBox root = Page({ Leaf("a", 300, 200) }, false);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, false);
    // Of the 300 pixels, 2 must remain, which leaves 298 to give away.
    EXPECT_EQ(root.m_vecChildren[0].GetShrinkableWidth(), 298);
    CLayoutBox* inserted = InsertBoxAtDropZone(context, &root.m_vecChildren[0], Leaf("new", 80, 40), 3);
    ASSERT_NE(inserted, nullptr);
    // Half of the target's 300, although the new box asked for only 80. Its height is likewise
    // stretched from 40 to the row's 200.
    EXPECT_EQ(inserted->GetOuterWidth(), 150);
    EXPECT_EQ(root.m_vecChildren[0].GetOuterWidth(), 150);
    EXPECT_EQ(inserted->m_nHeight, 200);
}

// row: a locked box beside a column that therefore may not grow in height.
CLayoutBox FixedColumn(int32_t height)
{
    CLayoutBox row = Group("row", false, 200, 2 * height,
        { Leaf("lock", 100, 2 * height),
            Group("col", true, 100, 2 * height, { Leaf("x", 100, height), Leaf("y", 100, height) }) });
    // The lock is set before row is copied into the root, as a later change to row would not reach
    // the tree.
    row.m_vecChildren[0].m_bLocked = true;
    CLayoutBox root = Group("sitemain", true, 200, 2 * height, { row });
    root.LinkParents(nullptr);
    return root;
}

// The column is fixed at 100 pixels and the new box asks for 200 plus 5 of space. Both siblings
// shrink from 50 to their minimum of 2, the space is dropped, and the new box gets what is left:
// 100 - 2 - 2 = 96.
TEST(InsertBox, SiblingsGiveTheirHeightDownToTwoPixels)
{
    CLayoutBox root = FixedColumn(50);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 200, 100, false);
    CLayoutBox& col = root.m_vecChildren[0].m_vecChildren[1];
    // Precondition of the case: a column free to grow would not force its boxes to shrink.
    ASSERT_FALSE(col.m_bHeightAdjustable);
    CLayoutBox* inserted
        = InsertBoxAtDropZone(context, &col.m_vecChildren[0], Leaf("new", 10, 200, RECT { 0, 5, 0, 0 }), 1);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(Describe(col),
        "col t0 V 100x100 [0,0,0,0]\n"
        "  x t1 V 100x2 [0,0,0,0]\n"
        "  new t1 V 100x96 [0,0,0,0]\n"
        "  y t1 V 100x2 [0,0,0,0]\n");
    EXPECT_EQ(CheckTree(root, true), "");
}

// Here x and y are already at the minimum of 2 in a column 4 high, so nothing is left for the new
// box. The tree must end up exactly as it was, not merely valid.
TEST(InsertBox, ANewBoxLeftWithoutHeightIsTakenOutAndNotReturned)
{
    CLayoutBox root = FixedColumn(2);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 200, 4, false);
    CLayoutBox& col = root.m_vecChildren[0].m_vecChildren[1];
    const std::string before = Describe(root);
    EXPECT_EQ(InsertBoxAtDropZone(context, &col.m_vecChildren[1], Leaf("new", 10, 10), 0), nullptr);
    EXPECT_EQ(Describe(root), before);
    EXPECT_EQ(CheckTree(root, true), "");
}

TEST(InsertBox, ResultIsFoundAgainAfterEmptyGroupsMove)
{
    // An empty group ahead of the target goes when the tree is tidied, which
    // moves the target's group, and the new box with it, in memory.
    CLayoutBox root = Page({ Leaf("empty", 300, 50, {}, 0), Leaf("a", 300, 150) });
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    CLayoutBox* inserted
        = InsertBoxAtDropZone(context, &root.m_vecChildren[1], Leaf("new", 10, 10, {}, 7), 7);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->m_nType, 7);
    // Looks the box up afresh in the tidied tree, so a pointer to its place before the move would
    // not match.
    EXPECT_EQ(root.FindByName("new"), inserted);
    EXPECT_EQ(root.FindByName("empty"), nullptr);
    EXPECT_EQ(CheckTree(root, true), "");
}

// The new box has type 0 and no children, so it counts as an empty group itself. Tidying removes
// it, and the caller gets null instead of a pointer to a removed box.
TEST(InsertBox, AnEmptyGroupDroppedAroundATargetIsGone)
{
    CLayoutBox root = Page({ Leaf("a", 300, 100), Leaf("b", 300, 100) });
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    EXPECT_EQ(InsertBoxAtDropZone(context, &root.m_vecChildren[1], Leaf("new", 10, 10, {}, 0), 6), nullptr);
    EXPECT_EQ(root.FindByName("new"), nullptr);
    EXPECT_EQ(CheckTree(root, true), "");
}

// Names are settled from the top down. The tree holds a and b, so the new group a becomes a2, its
// child b becomes b2, and its child a becomes a3 because a2 was taken just before.
TEST(InsertBox, NewBoxAndItsChildrenGetUniqueNames)
{
    CLayoutBox root = Page({ Leaf("a", 300, 100), Leaf("b", 300, 100) });
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    const CLayoutBox newBox = Group("a", false, 20, 10, { Leaf("b", 10, 10), Leaf("a", 10, 10) });
    CLayoutBox* inserted = InsertBoxAtDropZone(context, &root.m_vecChildren[0], newBox, 1);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->m_strName, "a2");
    EXPECT_EQ(Names(*inserted), (std::vector<std::string> { "b2", "a3" }));
    EXPECT_EQ(CheckTree(root, true), "");
}

// For a zone that has no meaning at the call, the target itself comes back. A result other than
// null therefore does not prove an insertion; a caller must compare it with the target.
TEST(InsertBox, OtherZonesLeaveTheTargetAlone)
{
    CLayoutBox root = Page({ Leaf("a", 300, 200) });
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 300, 200, true);
    EXPECT_EQ(InsertBoxAtDropZone(context, &root, Leaf("new", 1, 1), 8), &root);
    EXPECT_EQ(InsertBoxAtDropZoneMinimizingGroups(context, &root, Leaf("new", 1, 1), 0), &root);
    EXPECT_EQ(root.m_vecChildren.size(), 1u);
}

} // namespace
