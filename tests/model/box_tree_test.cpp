/*
 * Checks the box tree edits one at a time on small trees built by hand, where each expected size
 * can be worked out on paper. A typical test builds a tree with Group and Leaf, links the parents,
 * runs one edit and compares the text from Describe, often followed by CheckTree. Edits may move
 * boxes within or between child vectors, so the tests relink before they read parent links or
 * start another edit that needs them. Tests that depend on the layout options set them through a
 * scoped object that restores the defaults.
 */
#include "box_test_trees.h"

#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"

#include <gtest/gtest.h>

using namespace boxtest;

namespace {

// The label only names the test. The name is the one asked for, and the taken names fill the set
// before the call.
struct UniqueNameCase
{
    const char* label;
    const char* name;
    std::vector<std::string> taken;
    const char* expected;
};

void PrintTo(const UniqueNameCase& c, std::ostream* out)
{
    *out << c.label;
}

class UniqueNameTest : public testing::TestWithParam<UniqueNameCase>
{
};

TEST_P(UniqueNameTest, MakesTheFirstFreeName)
{
    const UniqueNameCase& c = GetParam();
    CNameSet names(c.taken.begin(), c.taken.end());
    const std::string made = MakeUniqueName(c.name, names);
    EXPECT_EQ(made, c.expected);
    // A name handed out as a new one is taken from then on.
    EXPECT_EQ(names.contains(made), made != c.name || names.contains(c.name));
}

// The expected names fit one rule: drop a last digit unless it is the whole name, then count up
// from 2 until a name is free. "box5" gives "box2" although "box3" is taken, "7" keeps its digit
// and gives "72", and "12" becomes "1" plus 3 because "12" itself is taken.
INSTANTIATE_TEST_SUITE_P(Names, UniqueNameTest,
    testing::Values(UniqueNameCase { "Free", "box", {}, "box" },
        UniqueNameCase { "Taken", "box", { "box" }, "box2" },
        UniqueNameCase { "NumberedTaken", "box2", { "box", "box2" }, "box3" },
        UniqueNameCase { "GapIsReused", "box5", { "box5", "box3" }, "box2" },
        UniqueNameCase { "OneDigit", "7", { "7" }, "72" },
        UniqueNameCase { "OneDigitAgain", "7", { "7", "72" }, "73" },
        UniqueNameCase { "AllDigits", "12", { "12" }, "13" },
        UniqueNameCase { "CaseSensitive", "Box", { "box" }, "Box" }),
    [](const testing::TestParamInfo<UniqueNameCase>& info) { return info.param.label; });

// sitemain (vertical 100 wide): a 101 high, b 100 high.
CLayoutBox TwoRows()
{
    // The odd height of a is what the split test needs: 101 + 100 = 201.
    CLayoutBox root = Group("sitemain", true, 100, 201, { Leaf("a", 100, 101), Leaf("b", 100, 100) });
    root.LinkParents(nullptr);
    return root;
}

TEST(SplitBox, IntoRowsGivesTheOddPixelToTheBox)
{
    CLayoutBox root = TwoRows();
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 0, false);
    // 101 pixels split into 51 for the box and 50 for the new one below it. The parent already
    // stacks vertically, so both become its direct children.
    EXPECT_EQ(SplitBoxIntoRows(context, &root.m_vecChildren[0]), "");
    root.LinkParents(nullptr);
    EXPECT_EQ(Describe(root),
        "sitemain t0 V 100x201 [0,0,0,0]\n"
        "  a t1 V 100x51 [0,0,0,0]\n"
        "  a2 t1 V 100x50 [0,0,0,0]\n"
        "  b t1 V 100x100 [0,0,0,0]\n");
    EXPECT_EQ(CheckTree(root, true), "");
}

TEST(SplitBox, OnlyChildTurnsItsParent)
{
    // The leaf fills the row exactly: 1 + 196 + 3 = 200 wide and 2 + 94 + 4 = 100 high.
    CLayoutBox root = Group("sitemain", true, 200, 100,
        { Group("row", false, 200, 100, { Leaf("a", 196, 94, RECT { 1, 2, 3, 4 }) }) });
    root.LinkParents(nullptr);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 200, 0, false);
    // The row has no other child, so it can turn vertical and needs no extra group. The 94 pixels
    // become 47 each; a keeps the top space of 2 and a2 gets the bottom space of 4, so 2 + 47 + 47
    // + 4 is still 100.
    EXPECT_EQ(SplitBoxIntoRows(context, &root.m_vecChildren[0].m_vecChildren[0]), "");
    root.LinkParents(nullptr);
    EXPECT_EQ(Describe(root.m_vecChildren[0]),
        "row t0 V 200x100 [0,0,0,0]\n"
        "  a t1 V 196x47 [1,2,3,0]\n"
        "  a2 t1 V 196x47 [1,0,3,4]\n");
    EXPECT_EQ(CheckTree(root, true), "");
}

TEST(SplitBox, AcrossTheParentMakesAGroupInTheBoxsPlace)
{
    // The first leaf is called "group" on purpose, so that the group made by the split has to take
    // the name "group2".
    CLayoutBox root = Group(
        "sitemain", true, 100, 200, { Leaf("group", 100, 40), Leaf("a", 90, 160, RECT { 4, 0, 6, 0 }) });
    root.LinkParents(nullptr);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 0, false);
    // The parent stacks vertically and has another child, so it cannot turn. The new horizontal
    // group takes over the size and spaces of a, and the halves are 45 wide with no spaces of
    // their own.
    EXPECT_EQ(SplitBoxIntoColumns(context, &root.m_vecChildren[1]), "");
    root.LinkParents(nullptr);
    EXPECT_EQ(Describe(root.m_vecChildren[1]),
        "group2 t0 H 90x160 [4,0,6,0]\n"
        "  a t1 V 45x160 [0,0,0,0]\n"
        "  a2 t1 V 45x160 [0,0,0,0]\n");
    EXPECT_EQ(CheckTree(root, true), "");
}

TEST(SplitBox, GroupIsRefusedWithAMessage)
{
    CLayoutBox root
        = Group("sitemain", true, 100, 100, { Group("g", true, 100, 100, { Leaf("a", 100, 100) }) });
    root.LinkParents(nullptr);
    const std::string before = Describe(root);
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 0, false);
    EXPECT_EQ(SplitBoxIntoRows(context, &root.m_vecChildren[0]), "Cannot split Group type.");
    // The root and a null box are refused silently. Only a group below the root gets the message.
    EXPECT_EQ(SplitBoxIntoColumns(context, &root), "");
    EXPECT_EQ(SplitBoxIntoRows(context, nullptr), "");
    EXPECT_EQ(Describe(root), before);
}

TEST(MergeBox, AtTheEndsChangesNothing)
{
    CLayoutBox root = TwoRows();
    const std::string before = Describe(root);
    root.m_vecChildren[0].MergeWithPrevious();
    root.m_vecChildren[1].MergeWithNext();
    // The root has no siblings to merge with, so this must do nothing as well.
    root.MergeWithNext();
    EXPECT_EQ(Describe(root), before);
}

TEST(MergeBox, TakesTheNeighboursRoomAndOuterSpace)
{
    CLayoutBox root = Group("sitemain", false, 300, 50,
        { Leaf("a", 90, 50, RECT { 5, 0, 5, 0 }), Leaf("b", 100, 50, RECT { 3, 0, 7, 0 }),
            Leaf("c", 90, 50) });
    root.LinkParents(nullptr);
    // The merging box survives and its neighbour goes. It takes the neighbour's left space of 5,
    // keeps its own right space of 7 and absorbs the spaces between them: 90 + 5 + 3 + 100 = 198.
    root.m_vecChildren[1].MergeWithPrevious();
    root.LinkParents(nullptr);
    EXPECT_EQ(Describe(root),
        "sitemain t0 H 300x50 [0,0,0,0]\n"
        "  b t1 V 198x50 [5,0,7,0]\n"
        "  c t1 V 90x50 [0,0,0,0]\n");
    EXPECT_EQ(CheckTree(root, true), "");
}

TEST(EqualizeSiblings, SharesTheSumFromTheFirst)
{
    CLayoutBox root
        = Group("sitemain", false, 301, 10, { Leaf("a", 100, 10), Leaf("b", 101, 10), Leaf("c", 100, 10) });
    root.LinkParents(nullptr);
    // 301 / 3 is 100 with 1 left over, and the extra pixel goes to the first sibling even though
    // the call is made on the third.
    EXPECT_TRUE(root.m_vecChildren[2].EqualizeSiblingWidths());
    EXPECT_EQ(root.m_vecChildren[0].m_nWidth, 101);
    EXPECT_EQ(root.m_vecChildren[1].m_nWidth, 100);
    EXPECT_EQ(root.m_vecChildren[2].m_nWidth, 100);
    // The siblings stand side by side, so only their widths can be shared out.
    EXPECT_FALSE(root.m_vecChildren[0].EqualizeSiblingHeights());
}

TEST(EqualizeSiblings, RefusesWhatItCannotDo)
{
    CLayoutBox root = Group("sitemain", false, 300, 10,
        { Leaf("a", 100, 10), Group("g", true, 200, 10, { Leaf("only", 200, 10) }) });
    root.LinkParents(nullptr);
    const std::string before = Describe(root);
    // Each call meets a different reason to refuse, and a refusal must leave the tree as it was.
    EXPECT_FALSE(root.EqualizeSiblingWidths()); // the root
    EXPECT_FALSE(root.m_vecChildren[0].EqualizeSiblingWidths()); // a sibling has children
    EXPECT_FALSE(root.m_vecChildren[1].m_vecChildren[0].EqualizeSiblingHeights()); // only child
    EXPECT_FALSE(root.m_vecChildren[1].m_vecChildren[0].EqualizeSiblingWidths()); // vertical parent
    EXPECT_EQ(Describe(root), before);
}

TEST(FindByName, ReturnsTheFirstInPreOrder)
{
    // The names repeat on purpose and the types tell the twins apart. The one inside g is reached
    // before the root's second child, although it lies deeper.
    CLayoutBox root = Group("sitemain", true, 10, 20,
        { Group("g", true, 10, 10, { Leaf("twin", 10, 10, {}, 3) }), Leaf("twin", 10, 10, {}, 4) });
    ASSERT_NE(root.FindByName("twin"), nullptr);
    EXPECT_EQ(root.FindByName("twin")->m_nType, 3);
    EXPECT_EQ(root.FindByName("sitemain"), &root);
    EXPECT_EQ(root.FindByName("Twin"), nullptr);
}

TEST(RemoveEmptyGroups, OnlyChildLeavesItsParentEmpty)
{
    CScopedLayoutOptions options(1, 1);
    CLayoutBox root = Group("sitemain", false, 200, 10,
        { Leaf("a", 100, 10), Group("p", true, 100, 10, { Leaf("e", 100, 10, {}, 0) }) });
    root.m_vecChildren[1].m_vecChildren[0].m_nType = 0;
    // No LinkParents call comes first, so the removal has to work without one.
    root.RemoveEmptyGroups();
    // p lost its only child, became empty and went too; a took its width.
    EXPECT_EQ(Describe(root),
        "sitemain t0 H 200x10 [0,0,0,0]\n"
        "  a t1 V 200x10 [0,0,0,0]\n");
}

TEST(RemoveEmptyGroups, NeighbourTakesTheRoomOnlyWithIncreaseTypeOne)
{
    for (int32_t type : { 0, 1, 2 }) {
        CScopedLayoutOptions options(1, type);
        // The empty box takes up 4 + 90 + 6 = 100 with its spaces. With type 1 the following
        // neighbour c grows from 100 to 200; with 0 and 2 it stays at 100 and the row is no longer
        // filled, which is why CheckTree is not used here.
        CLayoutBox root = Group("sitemain", false, 300, 10,
            { Leaf("a", 100, 10), Leaf("e", 90, 10, RECT { 4, 0, 6, 0 }, 0), Leaf("c", 100, 10) });
        root.RemoveEmptyGroups();
        // Must stop the test on failure, as the next line reads the second child.
        ASSERT_EQ(root.m_vecChildren.size(), 2u);
        EXPECT_EQ(root.m_vecChildren[1].m_nWidth, type == 1 ? 200 : 100) << "type " << type;
    }
}

TEST(CopyTreeWithoutBox, NearestNeighbourTakesTheFreedWidth)
{
    CScopedLayoutOptions options(1, 1);
    CLayoutBox root
        = Group("sitemain", false, 300, 10, { Leaf("a", 100, 10), Leaf("b", 100, 10), Leaf("c", 100, 10) });
    root.LinkParents(nullptr);
    CLayoutBox copy;
    // Both neighbours are equally near, and the following one, c, gets the 100 pixels. The source
    // tree is only read.
    MakeTreeWithoutBox(copy, root, &root.m_vecChildren[1]);
    EXPECT_EQ(Describe(copy),
        "sitemain t0 H 300x10 [0,0,0,0]\n"
        "  a t1 V 100x10 [0,0,0,0]\n"
        "  c t1 V 200x10 [0,0,0,0]\n");
    CLayoutBox whole;
    // Without a box to leave out, the result is a plain copy.
    MakeTreeWithoutBox(whole, root, nullptr);
    EXPECT_EQ(Describe(whole), Describe(root));
}

TEST(WrapAndPeel, WrapThenPeelRestoresTheTree)
{
    // With its spaces a takes up 100 by 30, so together with b it fills the 60 pixels.
    CLayoutBox root
        = Group("sitemain", true, 100, 60, { Leaf("a", 90, 20, RECT { 5, 5, 5, 5 }), Leaf("b", 100, 30) });
    root.LinkParents(nullptr);
    const std::string before = Describe(root);
    CLayoutBox* wrapped = WrapBoxInGroup(&root, &root.m_vecChildren[0]);
    ASSERT_NE(wrapped, nullptr);
    // The parent link read below is only dependable after relinking, since the box has moved into
    // a new group.
    root.LinkParents(nullptr);
    EXPECT_EQ(wrapped->m_strName, "a");
    EXPECT_EQ(wrapped->m_pParent->m_strName, "group");
    EXPECT_EQ(CheckTree(root, true), "");
    // The group holds nothing but a, so peeling puts a back into the group's slot, and the
    // returned pointer is the address of that slot.
    CLayoutBox* peeled = wrapped->PeelGroup();
    ASSERT_NE(peeled, nullptr);
    EXPECT_EQ(peeled, &root.m_vecChildren[0]);
    EXPECT_EQ(Describe(root), before);
    EXPECT_EQ(WrapBoxInGroup(&root, &root), nullptr);
    root.LinkParents(nullptr);
    EXPECT_EQ(root.m_vecChildren[1].PeelGroup(), nullptr); // its parent is the root
}

TEST(MoveTrailingSpace, LastChildHandsItsTrailingSpaceBack)
{
    CLayoutBox root = Group("sitemain", false, 100, 10,
        { Leaf("a", 40, 10, RECT { 10, 0, 0, 0 }),
            Group("g", true, 40, 10, { Leaf("b", 40, 10, RECT { 10, 0, 10, 0 }) }) });
    root.LinkParents(nullptr);
    CLayoutBox& b = root.m_vecChildren[1].m_vecChildren[0];
    // Neither this call with false nor the next one with 0 may hand over the right space of 10
    // that b has itself.
    b.MoveTrailingSpaceToPrevious(false, 10);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.right, 0);
    b.MoveTrailingSpaceToPrevious(true, 0);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.right, 0);
    // g is b's stand-in in the row; g has no right space of its own.
    root.m_vecChildren[1].m_rcSpace.right = 7;
    // Box a receives the 7 of g, not the 10 that is both b's own right space and the argument.
    b.MoveTrailingSpaceToPrevious(true, 10);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.right, 7);
}

TEST(Spaces, DefaultSpacesLeaveTheBoxItselfAlone)
{
    CLayoutBox root = Group("sitemain", true, 100, 100,
        { Leaf("a", 10, 10), Group("row", false, 10, 10, { Leaf("b", 1, 1), Leaf("c", 1, 1) }) });
    root.m_rcSpace = RECT { 1, 2, 3, 4 };
    root.SetDefaultSpaces();
    auto spaces = [](const CLayoutBox& box) { return box.m_rcSpace; };
    EXPECT_EQ(spaces(root), (RECT { 1, 2, 3, 4 }));
    // Every box gets 10 on each side except the one facing its next sibling, so neighbours are 10
    // apart and not 20. In a column that drops the bottom of all but the last child; in a row it
    // drops the right side.
    EXPECT_EQ(spaces(root.m_vecChildren[0]), (RECT { 10, 10, 10, 0 }));
    EXPECT_EQ(spaces(root.m_vecChildren[1]), (RECT { 10, 10, 10, 10 }));
    EXPECT_EQ(spaces(root.m_vecChildren[1].m_vecChildren[0]), (RECT { 10, 10, 0, 10 }));
    EXPECT_EQ(spaces(root.m_vecChildren[1].m_vecChildren[1]), (RECT { 10, 10, 10, 10 }));
    root.ClearSpaces();
    // Unlike SetDefaultSpaces, clearing includes the box it is called on.
    EXPECT_EQ(spaces(root), RECT {});
    EXPECT_EQ(spaces(root.m_vecChildren[1].m_vecChildren[1]), RECT {});
}

TEST(Rotate, QuarterTurnsMoveDirectionsAndSpaces)
{
    CLayoutBox root
        = Group("sitemain", true, 100, 60, { Leaf("a", 100, 20, RECT { 1, 2, 3, 4 }), Leaf("b", 100, 34) });
    // A right turn makes the column a row in reverse order and swaps widths with heights. Spaces
    // move one side clockwise: the old bottom 4 becomes the left and the old left 1 the top. The
    // leaves have no children to stack and keep their V.
    root.RotateRight();
    EXPECT_EQ(Describe(root),
        "sitemain t0 H 60x100 [0,0,0,0]\n"
        "  b t1 V 34x100 [0,0,0,0]\n"
        "  a t1 V 20x100 [4,1,2,3]\n");
    root.RotateLeft();
    // The first left turn undid the right one, so this one is a left turn of the original tree.
    // The order stays and the old top 2 becomes the left space.
    root.RotateLeft();
    EXPECT_EQ(Describe(root),
        "sitemain t0 H 60x100 [0,0,0,0]\n"
        "  a t1 V 20x100 [2,3,4,1]\n"
        "  b t1 V 34x100 [0,0,0,0]\n");
}

TEST(Lookup, SiblingsAndIndexes)
{
    CLayoutBox root = TwoRows();
    CLayoutBox& a = root.m_vecChildren[0];
    CLayoutBox& b = root.m_vecChildren[1];
    EXPECT_EQ(a.GetNextSibling(), &b);
    EXPECT_EQ(b.GetPrevSibling(), &a);
    EXPECT_EQ(a.GetPrevSibling(), nullptr);
    EXPECT_EQ(b.GetNextSibling(), nullptr);
    EXPECT_EQ(root.GetNextSibling(), nullptr);
    EXPECT_EQ(root.IndexOfChild(&b), 1);
    // A box that is not a direct child gives -1, and the root is not its own child.
    EXPECT_EQ(root.IndexOfChild(&root), -1);
    EXPECT_TRUE(root.IsLastChild(&b));
    EXPECT_TRUE(a.CanMoveDown());
    EXPECT_FALSE(b.CanMoveDown());
    // Moving right needs a parent that stacks horizontally.
    EXPECT_FALSE(a.CanMoveRight());
    // The boxes trade places inside the vector, so the returned pointer follows the moved box to
    // the second slot. The references a and b name slots and should not be used for the boxes
    // after this.
    CLayoutBox* moved = a.SwapWithNext();
    ASSERT_EQ(moved, &root.m_vecChildren[1]);
    EXPECT_EQ(moved->m_strName, "a");
}

} // namespace
