// Every tree edit on seeded random trees: the tree must still add up, keep
// its names unique and, where the edit relinks, its parent links right.
#include "box_test_trees.h"

#include "model/box/box_sizing.h"
#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"

#include <gtest/gtest.h>

using namespace boxtest;

namespace {

constexpr unsigned kSeeds = 200;

// Runs on a fresh random tree; returns what went wrong, or empty.
using Edit = std::string (*)(CRandomTree& random, CLayoutBox& root);

// One row of the edit table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The edit is a plain function pointer, so its lambda
// cannot capture anything.
struct EditCase
{
    const char* name;
    Edit edit;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

// Relinks the tree before checking it, so this covers sizes and names but cannot notice parent
// links that an edit left stale. An edit that must keep the links right itself has to call
// CheckTree directly, as InsertAtDropZone does.
std::string Checked(CLayoutBox& root, const char* step)
{
    root.LinkParents(nullptr);
    const std::string problem = CheckTree(root, true);
    return problem.empty() ? problem : std::string(step) + ": " + problem;
}

// Draws until it hits a box that is not a group. The draws may repeat, so null after 50 attempts
// only means that none was hit; Split then counts the seed as passed.
CLayoutBox* PickElement(CRandomTree& random, CLayoutBox& root)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        CLayoutBox* box = random.Pick(root);
        if (box->m_nType != 0) {
            return box;
        }
    }
    return nullptr;
}

std::string Split(CRandomTree& random, CLayoutBox& root, bool rows)
{
    CLayoutBox* box = PickElement(random, root);
    if (!box) {
        return {};
    }
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 760, 0, false);
    const std::string message = rows ? SplitBoxIntoRows(context, box) : SplitBoxIntoColumns(context, box);
    // The box is an element and not a group, so there is no reason for a refusal and any message
    // is a failure.
    if (!message.empty()) {
        return "unexpected message " + message;
    }
    return Checked(root, "split");
}

std::string Merge(CRandomTree& random, CLayoutBox& root, bool previous)
{
    CLayoutBox* box = random.Pick(root);
    root.MakeInsertContext(false, 10, 760, 0, false);
    // The merge removes an entry from the parent's child vector, so box may no longer point at the
    // same box afterwards. Only root is used from here on.
    previous ? box->MergeWithPrevious() : box->MergeWithNext();
    return Checked(root, "merge");
}

// Compares the text form, which covers names, types, directions, sizes and spaces. A change to a
// lock or a colour would go unnoticed here.
std::string Identity(CLayoutBox& root, const std::string& before, const char* step)
{
    root.LinkParents(nullptr);
    return Describe(root) == before
        ? std::string()
        : std::string(step) + " is no identity:\n" + before + "became\n" + Describe(root);
}

const EditCase kEdits[] = {
    { "SplitIntoRows", [](CRandomTree& r, CLayoutBox& root) { return Split(r, root, true); } },
    { "SplitIntoColumns", [](CRandomTree& r, CLayoutBox& root) { return Split(r, root, false); } },
    { "MergeWithPrevious", [](CRandomTree& r, CLayoutBox& root) { return Merge(r, root, true); } },
    { "MergeWithNext", [](CRandomTree& r, CLayoutBox& root) { return Merge(r, root, false); } },
    { "WrapThenPeel",
        [](CRandomTree& r, CLayoutBox& root) {
            const std::string before = Describe(root);
            // Pick leaves the root out, which matters because wrapping the root yields null. The
            // returned pointer must replace the picked one, since the box now lives inside the new
            // group.
            CLayoutBox* wrapped = WrapBoxInGroup(&root, r.Pick(root));
            if (!wrapped) {
                return std::string("wrap refused");
            }
            // Besides checking, this relinks the parents, so PeelGroup starts from a box whose
            // parent link leads to the new group.
            std::string problem = Checked(root, "wrap");
            if (!problem.empty()) {
                return problem;
            }
            if (!wrapped->PeelGroup()) {
                return std::string("peel refused");
            }
            return Identity(root, before, "wrap and peel");
        } },
    { "SwapNextThenPrevious",
        [](CRandomTree& r, CLayoutBox& root) {
            const std::string before = Describe(root);
            CLayoutBox* box = r.Pick(root);
            // Null means there is no next sibling. The tree must then be unchanged, which the
            // identity check below still confirms.
            if (CLayoutBox* moved = box->SwapWithNext()) {
                root.LinkParents(nullptr);
                std::string problem = Checked(root, "swap");
                if (!problem.empty()) {
                    return problem;
                }
                // The swap back starts from the returned pointer, because the picked one now
                // addresses the slot that holds the neighbour.
                moved->SwapWithPrevious();
            }
            return Identity(root, before, "swapping forth and back");
        } },
    { "RotateRightThenLeft",
        [](CRandomTree& r, CLayoutBox& root) {
            const std::string before = Describe(root);
            root.RotateRight();
            std::string problem = Checked(root, "rotate right");
            if (!problem.empty()) {
                return problem;
            }
            root.RotateLeft();
            return Identity(root, before, "right then left");
        } },
    { "RotateLeftThenRight",
        [](CRandomTree& r, CLayoutBox& root) {
            const std::string before = Describe(root);
            root.RotateLeft();
            std::string problem = Checked(root, "rotate left");
            if (!problem.empty()) {
                return problem;
            }
            root.RotateRight();
            return Identity(root, before, "left then right");
        } },
    { "FlipTwice",
        [](CRandomTree& r, CLayoutBox& root) {
            const std::string before = Describe(root);
            // Each flip must be its own inverse. The second round starts from the tree the first
            // one restored, so the same text serves both.
            for (bool vertical : { true, false }) {
                vertical ? root.FlipVertical() : root.FlipHorizontal();
                std::string problem = Checked(root, "flip");
                if (!problem.empty()) {
                    return problem;
                }
                vertical ? root.FlipVertical() : root.FlipHorizontal();
                problem = Identity(root, before, "flipping twice");
                if (!problem.empty()) {
                    return problem;
                }
            }
            return std::string();
        } },
    { "EqualizeKeepsTheSum",
        [](CRandomTree& r, CLayoutBox& root) {
            CLayoutBox* box = r.Pick(root);
            // Never null, because Pick is called without the root.
            CLayoutBox* parent = box->m_pParent;
            // Adds up the siblings' inner sizes along the stacking direction. Spaces are left out,
            // as equalizing only shares out the sizes.
            auto sum = [&] {
                int64_t total = 0;
                for (const CLayoutBox& c : parent->m_vecChildren) {
                    total += parent->m_bVertical ? c.m_nHeight : c.m_nWidth;
                }
                return total;
            };
            const int64_t before = sum();
            const bool done
                = parent->m_bVertical ? box->EqualizeSiblingHeights() : box->EqualizeSiblingWidths();
            // A refusal is a valid outcome, for instance when a sibling has children. The tree is
            // checked in either case.
            if (done && sum() != before) {
                return std::string("sum changed");
            }
            return Checked(root, "equalize");
        } },
    { "TreeWithoutBox",
        [](CRandomTree& r, CLayoutBox& root) {
            root.MakeInsertContext(false, 10, 760, 0, false);
            CLayoutBox copy;
            MakeTreeWithoutBox(copy, root, r.Pick(root));
            return Checked(copy, "tree without box");
        } },
    { "ScaleToOuterSize",
        [](CRandomTree& r, CLayoutBox& root) {
            // The root starts at 760 by 600 without spaces, so both ranges cover shrinking as well
            // as growing.
            root.ScaleToOuterWidth(r.Number(500, 1200));
            root.ScaleToOuterHeight(r.Number(450, 1000));
            return Checked(root, "scale");
        } },
    { "DistributeOuterWidth",
        [](CRandomTree& r, CLayoutBox& root) {
            root.MakeInsertContext(false, 10, 760, 0, false);
            // A positive change narrows the root by at most what it says it can give up, and a
            // negative one widens it: -400 turns 760 into 1160.
            const int32_t change = r.Number(-400, root.GetShrinkableWidth());
            root.DistributeOuterWidth(root.GetOuterWidth() - change);
            return Checked(root, "distribute");
        } },
    { "Grow",
        [](CRandomTree& r, CLayoutBox& root) {
            root.MakeInsertContext(false, 10, 760, 0, false);
            root.GrowWidth(r.Number(0, 300));
            root.GrowHeight(r.Number(0, 300));
            return Checked(root, "grow");
        } },
    { "DragRightEdge",
        [](CRandomTree& r, CLayoutBox& root) {
            CLayoutInsertContext context = root.MakeInsertContext(false, 10, 760, 0, false);
            CLayoutBox* box = r.Pick(root);
            const std::string before = Describe(root);
            const int32_t oldWidth = box->m_nWidth;
            // The new width is stored before the call, and ResizeBoxWidth gets the old one as an
            // argument. After a refusal the caller therefore has to put the old width back. A box
            // 90 wide is tried at 30 to 180.
            box->m_nWidth = r.Number(oldWidth / 3, oldWidth * 2);
            if (!ResizeBoxWidth(oldWidth, context, *box)) {
                box->m_nWidth = oldWidth;
                return Identity(root, before, "a refused drag");
            }
            return Checked(root, "drag right edge");
        } },
    { "DragBottomEdge",
        [](CRandomTree& r, CLayoutBox& root) {
            CLayoutInsertContext context = root.MakeInsertContext(false, 10, 760, 600, false);
            CLayoutBox* box = r.Pick(root);
            const std::string before = Describe(root);
            const int32_t newHeight = r.Number(0, box->m_nHeight * 2);
            // Unlike the width, the new height is passed in and not stored first, so a refusal
            // leaves nothing to restore.
            if (!ResizeBoxHeight(newHeight, *box, context)) {
                return Identity(root, before, "a refused drag");
            }
            return Checked(root, "drag bottom edge");
        } },
    { "InsertAtDropZone",
        [](CRandomTree& r, CLayoutBox& root) {
            // Must live until the insert is done, since its destructor puts the default options
            // back.
            CScopedLayoutOptions options(r.Number(0, 2), r.Number(0, 2));
            CLayoutInsertContext context = root.MakeInsertContext(false, 10, 760, 600, true);
            CLayoutBox* target = r.Pick(root, true);
            // The generator always names the root's first child "b1", so this name is always taken
            // and the insert has to rename the new box to keep names unique.
            CLayoutBox newBox = Leaf("b1", 120, 60, RECT { 0, r.Number(0, 8), 0, 0 }, 5);
            const bool minimizing = r.Number(0, 1) == 0;
            // The two functions take different zone ranges, 1 to 8 and 0 to 7.
            CLayoutBox* inserted = minimizing
                ? InsertBoxAtDropZoneMinimizingGroups(context, target, newBox, r.Number(1, 8))
                : InsertBoxAtDropZone(context, target, newBox, r.Number(0, 7));
            // No relinking comes first, so the insert itself must leave every parent link right.
            const std::string problem = CheckTree(root, true);
            if (!problem.empty()) {
                return "insert: " + problem;
            }
            // Null is accepted as a refusal. Otherwise the pointer must be the very box that a
            // lookup by its final name finds, not a copy of it.
            if (inserted && (inserted->m_nType != 5 || root.FindByName(inserted->m_strName) != inserted)) {
                return std::string("the result is not the new box in the tree");
            }
            return std::string();
        } },
};

class TreeEditTest : public testing::TestWithParam<EditCase>
{
};

TEST_P(TreeEditTest, KeepsTheTreeConsistent)
{
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        // One generator supplies both the tree and the edit's choices, so the seed alone
        // reproduces a failure. Adding or reordering draws changes what every seed stands for.
        CRandomTree random(seed);
        CLayoutBox root = random.Make();
        // Checks the generator first, so that a bad starting tree is not blamed on the edit.
        ASSERT_EQ(CheckTree(root, true), "") << "seed " << seed;
        const std::string before = Describe(root);
        const std::string problem = GetParam().edit(random, root);
        EXPECT_EQ(problem, "") << "seed " << seed << ", tree was\n" << before;
        // Stops at the first failing seed, which keeps the output to one tree.
        if (!problem.empty()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, TreeEditTest, testing::ValuesIn(kEdits),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

} // namespace
