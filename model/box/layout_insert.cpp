/*
 * Inserts a copy of a box into a page's box tree and finds room for it. A drop point gives a zone,
 * the zone a side of the target, and the box then goes among the target's siblings or into a new
 * group in the target's place. Both ways take room from boxes whose resize flags allow it, relink
 * the tree and, if asked, fit the page again. The context carries the root, the names in use and
 * the page's sizes through these steps. Boxes move in memory meanwhile, so the new one is found
 * again by a marker name.
 */
#include "model/box/layout_insert.h"

#include "model/box/background_style.h"
#include "model/box/box_sizing.h"
#include "model/box/box_tree.h"
#include "model/box/layout_edit_options.h"
#include "model/box/tree_depth.h"

#include <algorithm>
#include <cstdlib>

CLayoutInsertContext CLayoutBox::MakeInsertContext(
    bool autoSpace, int32_t space, int32_t pageWidth, int32_t pageMinHeight, bool refit)
{
    CLayoutInsertContext context;
    context.m_pRoot = this;
    context.m_bAutoSpace = autoSpace;
    context.m_nSpace = space;
    context.m_nPageWidth = pageWidth;
    context.m_nPageMinHeight = pageMinHeight;
    context.m_bRefit = refit;
    // The insertions read these flags to decide which boxes may give up room, so they have to be
    // worked out for the whole tree before the first insertion.
    SetResizableRecursive();
    UpdateResizeFlags(*this);
    return context;
}

std::string CLayoutInsertContext::MakeUniqueName(const std::string& name)
{
    if (m_names.empty() && m_pRoot) {
        m_pRoot->CollectNames(m_names);
    }
    return ::MakeUniqueName(name, m_names);
}

void CLayoutInsertContext::ResetNames()
{
    m_names.clear();
    if (m_pRoot) {
        m_pRoot->CollectNames(m_names);
    }
}

void CLayoutInsertContext::AssignUniqueNames(CLayoutBox& box)
{
    box.m_strName = MakeUniqueName(box.m_strName);
    // Recorded before the children are named, so that a child with the same name as its parent
    // gets another one.
    m_names.insert(box.m_strName);
    for (CLayoutBox& child : box.m_vecChildren) {
        AssignUniqueNames(child);
    }
}

int HitTestDropZone(const RECT& target, int32_t x, int32_t y)
{
    // The rules are the same for a tall and a wide box, measured along its
    // long side and across it; only the zones they give differ. Worked out
    // in 64 bits: no rectangle's sides can overflow them.
    const int64_t width = int64_t(target.right) - target.left;
    const int64_t height = int64_t(target.bottom) - target.top;
    const bool tall = width < height;
    const int64_t longSize = tall ? height : width;
    const int64_t shortSize = tall ? width : height;
    // One test: whether the point is within reach of the top or left edge (fromStart), or else of
    // the bottom or right one. A square counts as wide.
    struct Rule
    {
        bool alongLongSide;
        bool fromStart;
        int64_t reach;
        int tallZone;
        int wideZone;
    };
    // The first rule that holds wins, so the narrow outer bands must stand before the wider inner
    // ones at the same edges. In a box 100 wide and 200 high at the origin, the point (30, 50)
    // misses the upper band (y up to 30) and the left band (x up to 20), and falls in the inner
    // upper zone (y up to 60).
    const Rule rules[] = {
        { true, true, longSize * 15 / 100, kDropUpperBand, kDropLeftBand },
        { true, false, longSize * 15 / 100, kDropLowerBand, kDropRightBand },
        { false, true, shortSize * 20 / 100, kDropLeftBand, kDropUpperBand },
        { false, false, shortSize * 20 / 100, kDropRightBand, kDropLowerBand },
        { true, true, longSize * 30 / 100, kDropInnerUpper, kDropInnerLeft },
        { true, false, longSize * 30 / 100, kDropInnerLower, kDropInnerRight },
        { false, true, shortSize / 2, kDropInnerLeft, kDropInnerUpper },
        { false, false, shortSize / 2, kDropInnerRight, kDropInnerLower },
    };
    for (const Rule& rule : rules) {
        // True when the rule measures y: along a tall box or across a wide one. The point is not
        // tested against the rectangle itself, so one outside it gets a zone as well.
        const bool vertical = rule.alongLongSide == tall;
        const int64_t position = vertical ? y : x;
        const bool hit = rule.fromStart
            ? position <= int64_t(vertical ? target.top : target.left) + rule.reach
            : position >= int64_t(vertical ? target.bottom : target.right) - rule.reach;
        if (hit) {
            return tall ? rule.tallZone : rule.wideZone;
        }
    }
    return kDropCentre;
}

namespace {

void ResolveResizeFlags(CLayoutBox& box)
{
    box.SetResizableRecursive();
    UpdateResizeFlags(box);
}

// After every insertion: the page is fitted again when asked, and relinked.
void Finish(CLayoutInsertContext& context)
{
    CLayoutBox& root = *context.m_pRoot;
    if (!context.m_bRefit) {
        // Needed even without a refit: the insertion moved boxes in memory, and parent pointers to
        // their old places would be stale.
        root.LinkParents(nullptr);
        return;
    }
    const int32_t oldHeight = root.m_nHeight;
    root.RecalcSizeFromChildren();
    // The height worked out from the children counts only when it is larger, so this step can
    // raise the page but not lower it. The children are then fitted to the result.
    root.m_nHeight = std::max(root.m_nHeight, oldHeight);
    root.LinkParents(nullptr);
    root.StretchChildrenAcross(true);
    FitChildBoxesToParent(&root, root);
    root.ScaleToOuterWidth(context.m_nPageWidth);
    if (root.m_nHeight < context.m_nPageMinHeight) {
        root.m_nHeight = context.m_nPageMinHeight;
    }
}

// Room for the new box's width in a row (horizontally stacking parent).
void TakeWidthForNewBox(CLayoutBox& parent, size_t targetIndex, size_t newIndex)
{
    // One box, chosen by the option, gives up to half its width. If it cannot, the second part
    // shares the cost among the boxes that can shrink.
    std::vector<CLayoutBox>& children = parent.m_vecChildren;
    const int32_t mode = GetLayoutEditOptions().m_nLayoutReduceType;
    if (mode != LayoutReduce::kSameRatio) {
        CLayoutBox* giver = &parent;
        if (mode == LayoutReduce::kNearest) {
            giver = &children[targetIndex];
        } else if (mode == LayoutReduce::kWidest) {
            // For a new box of fixed width the first child is the giver. Otherwise it is the
            // widest of the others, and the last of them when widths are equal, because of the >=.
            giver = &children.front();
            if (children[newIndex].m_bWidthAdjustable) {
                giver = nullptr;
                for (size_t i = 0; i < children.size(); ++i) {
                    if (i != newIndex && (!giver || children[i].m_nWidth >= giver->m_nWidth)) {
                        giver = &children[i];
                    }
                }
            }
        }
        CLayoutBox& newBox = children[newIndex];
        // The first child may be the new box itself, which cannot give to itself; that case goes
        // on to the sharing below.
        if (giver && giver != &newBox && giver->m_bWidthAdjustable) {
            const int32_t shrinkable = giver->GetShrinkableWidth();
            // The giver must be able to spare over 2 more than the new box's left space. With a
            // left space of 10, a giver 300 wide that can shrink by 200 passes (200 > 12) and
            // gives half its width, 150, which becomes the new box's outer width.
            if (shrinkable > int64_t(newBox.m_rcSpace.left) + 2) {
                const int32_t half = giver->m_nWidth / 2;
                const int32_t given = half < shrinkable ? half : shrinkable;
                giver->DistributeOuterWidth(SaturateSize(int64_t(giver->GetOuterWidth()) - given));
                newBox.DistributeOuterWidth(given);
                return;
            }
        }
    }
    struct Giver
    {
        size_t index;
        int32_t shrinkable;
    };
    std::vector<Giver> givers;
    int64_t total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const int32_t s = children[i].GetShrinkableWidth();
        if (s > 0) {
            givers.push_back(Giver { i, s });
            total += s;
        }
    }
    CLayoutBox& newBox = children[newIndex];
    // An even share of the row: a fourth box in a row 400 wide gets 100. The minimum of 1 covers
    // rows narrower than their number of boxes.
    newBox.m_nWidth = std::max<int32_t>(1, parent.m_nWidth / int32_t(children.size()));
    int64_t need = newBox.GetOuterWidth();
    // When the boxes cannot spare more than is needed, nothing is taken from them and the new box
    // keeps its even share.
    if (givers.empty() || need >= total) {
        return;
    }
    // First round: an equal part from each, or all it can spare if that is less. With 90 needed
    // and 20, 100 and 100 to spare, the part is 30, and the three give 20, 30 and 30.
    const int64_t each = need / int64_t(givers.size());
    for (Giver& g : givers) {
        const int32_t give = g.shrinkable <= each ? g.shrinkable : int32_t(each);
        CLayoutBox& child = children[g.index];
        child.DistributeOuterWidth(SaturateSize(int64_t(child.GetOuterWidth()) - give));
        g.shrinkable -= give;
        need -= give;
    }
    // Second round: the first giver that can spare more than the rest pays all of it. In the same
    // example 10 are still needed, and the second giver, with 70 left, gives them.
    for (Giver& g : givers) {
        if (g.shrinkable > need) {
            CLayoutBox& child = children[g.index];
            child.DistributeOuterWidth(SaturateSize(child.GetOuterWidth() - need));
            break;
        }
    }
}

// Room for the new box's height in a column that may not grow. Returns false
// when the new box is left without height.
bool TakeHeightForNewBox(CLayoutBox& parent, size_t newIndex)
{
    std::vector<CLayoutBox>& children = parent.m_vecChildren;
    std::vector<size_t> order;
    for (size_t i = 0; i < children.size(); ++i) {
        if (i != newIndex && children[i].m_bHeightAdjustable) {
            order.push_back(i);
        }
    }
    // Nearest to the new box first. The stable sort keeps the box above ahead of the one below
    // when both are equally far away.
    std::stable_sort(order.begin(), order.end(), [newIndex](size_t a, size_t b) {
        return std::llabs(int64_t(a) - int64_t(newIndex)) < std::llabs(int64_t(b) - int64_t(newIndex));
    });
    CLayoutBox& newBox = children[newIndex];
    int64_t need = int64_t(newBox.m_rcSpace.top) + newBox.m_nHeight;
    for (size_t index : order) {
        CLayoutBox& child = children[index];
        // A box higher than the need covers it alone; a lower one is cut down to 2 and the next is
        // asked. For a need of 50, a nearest box of 30 gives 28 and the next one, 100 high, gives
        // the other 22.
        if (child.m_nHeight > need) {
            AddToSize(child.m_nHeight, -need);
            ShrinkBoxContentsHeight(child, SaturateSize(need));
            need = 0;
            break;
        }
        if (child.m_nHeight > 2) {
            const int32_t given = child.m_nHeight - 2;
            child.m_nHeight = 2;
            ShrinkBoxContentsHeight(child, given);
            need -= given;
        }
    }
    if (need <= 0) {
        return true;
    }
    // What the neighbours could not give comes off the new box, its top space first. With a top
    // space of 10, a height of 40 and only 28 given, 22 are left: the space drops to 0 and the
    // height to 28.
    const int64_t fromSpace = std::min<int64_t>(need, newBox.m_rcSpace.top);
    AddToSize(newBox.m_rcSpace.top, -fromSpace);
    need -= fromSpace;
    if (need > 0) {
        AddToSize(newBox.m_nHeight, -need);
        ShrinkBoxContentsHeight(newBox, SaturateSize(need));
    }
    return newBox.m_nHeight > 0;
}

// A column at the root accepts any box, since no height is taken from its children. Every other
// parent needs at least one child that is adjustable in the stacking direction, or there would be
// nobody to take room from.
bool CanParentTakeChild(const CLayoutBox& parent)
{
    const std::vector<CLayoutBox>& children = parent.m_vecChildren;
    if (parent.m_bVertical) {
        return !parent.m_pParent || std::any_of(children.begin(), children.end(), [](const CLayoutBox& c) {
            return c.m_bHeightAdjustable;
        });
    }
    return std::any_of(
        children.begin(), children.end(), [](const CLayoutBox& c) { return c.m_bWidthAdjustable; });
}

// Tells whether target can be split in two in the given direction. The lock and the flags may
// change during the test but are put back before it returns.
bool CanDivideTarget(CLayoutInsertContext& context, CLayoutBox& target, bool vertical)
{
    CLayoutBox& root = *context.m_pRoot;
    // A locked box can be divided only one above the other, and only if its parent's height is
    // adjustable once the lock is off. The flags have to be renewed with the lock lifted, as they
    // would otherwise still reflect it. A grandparent with exactly one height-adjustable child
    // refuses the split.
    if (target.m_bLocked) {
        target.m_bLocked = false;
        ResolveResizeFlags(root);
        const CLayoutBox* parent = target.m_pParent;
        const CLayoutBox* grandparent = parent ? parent->m_pParent : nullptr;
        const bool divisible = vertical && parent && parent->m_bHeightAdjustable
            && (!grandparent || CountHeightAdjustableChildren(*grandparent) != 1);
        target.m_bLocked = true;
        ResolveResizeFlags(root);
        return divisible;
    }
    if (vertical && &target == &root) {
        return true;
    }
    // A box without children needs at least 2 in that direction, so that each part can have 1.
    if (target.m_vecChildren.empty()) {
        return vertical ? target.m_nHeight > 1 : target.m_nWidth > 1;
    }
    // The flags are renewed from target down for this one question, then from the root again, so
    // that later steps see those of the whole tree.
    ResolveResizeFlags(target);
    const bool divisible = (vertical ? target.GetShrinkableHeight() : target.GetShrinkableWidth()) >= 2;
    ResolveResizeFlags(root);
    return divisible;
}

// Splits the new group between the kept target K and the new box N.
void ShareGroup(CLayoutBox& group, bool isRoot, size_t keptIndex, size_t newIndex)
{
    CLayoutBox& kept = group.m_vecChildren[keptIndex];
    CLayoutBox& added = group.m_vecChildren[newIndex];
    // The copy of a childless root gets no share; the new box simply takes the full width.
    if (isRoot && kept.m_vecChildren.empty()) {
        added.ScaleToOuterWidth(group.m_nWidth);
        return;
    }
    if (group.m_bVertical) {
        kept.ScaleToOuterWidth(group.m_nWidth);
        added.ScaleToOuterWidth(group.m_nWidth);
        // A kept box of fixed height gives up nothing, so the group grows to the sum of both
        // heights.
        if (!kept.m_bHeightAdjustable) {
            group.m_nHeight = SaturateSize(int64_t(kept.m_nHeight) + added.m_nHeight);
            return;
        }
        // The new box gets what kept loses. If kept is 100 high and can shrink by 60, a new box of
        // 40 costs it 40, while one of 200 is scaled to 60. If kept could shrink by 95, only 5
        // would remain, which is under 10, so just half, 47, changes hands.
        const int32_t s = kept.GetShrinkableHeight();
        int32_t keptLoses = 0;
        if (added.m_nHeight < s) {
            keptLoses = added.m_nHeight;
        } else if (int64_t(kept.m_nHeight) - s < 10) {
            keptLoses = s / 2;
            added.ScaleToOuterHeight(s / 2);
        } else {
            keptLoses = s;
            added.ScaleToOuterHeight(s);
        }
        AddToSize(kept.m_nHeight, -int64_t(keptLoses));
        ShrinkBoxContentsHeight(kept, keptLoses);
        return;
    }
    kept.ScaleToOuterHeight(group.m_nHeight);
    added.ScaleToOuterHeight(group.m_nHeight);
    if (!kept.m_bWidthAdjustable) {
        group.m_nWidth = SaturateSize(int64_t(kept.m_nWidth) + added.m_nWidth);
        return;
    }
    const int32_t w = group.m_nWidth;
    if (w <= 2) {
        return;
    }
    const int32_t s = kept.GetShrinkableWidth();
    // An even split if kept can shrink that far: of 101, kept is given 50 and the new box whatever
    // kept's outer width then leaves, here 51. If kept is 100 wide and can give only 30, it goes
    // to 70 and the new box gets 30.
    if (w / 2 < s) {
        kept.DistributeOuterWidth(w / 2);
        added.DistributeOuterWidth(SaturateSize(int64_t(w) - kept.GetOuterWidth()));
    } else {
        kept.DistributeOuterWidth(SaturateSize(int64_t(kept.m_nWidth) - s));
        added.DistributeOuterWidth(s);
    }
}

// A name that no box of the tree has, to find the new box again after edits
// that move boxes around in memory.
std::string MakeMarkerName(const CLayoutBox& root)
{
    CNameSet names;
    root.CollectNames(names);
    return MakeUniqueName(std::string("\x01new box"), names) + std::string("\x01");
}

} // namespace

CLayoutBox* InsertBoxBeside(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, bool before, bool vertical)
{
    if (!target || !context.m_pRoot) {
        return nullptr;
    }
    CLayoutBox* parent = target->m_pParent;
    // The root has no siblings, so the new box can only share a group with its contents.
    if (!parent) {
        return InsertBoxAroundTarget(context, target, newBox, before, vertical);
    }
    // The depth is checked here only when the new box joins the target's own level;
    // InsertBoxAroundTarget does its own check, one level deeper. This stands before the parent's
    // direction is changed, so that a refusal for depth leaves the tree as it was.
    const bool along = parent->m_vecChildren.size() == 1 || parent->m_bVertical == vertical;
    if (along && !FitsTreeDepth(GetTreeLevel(*target), CountTreeLevels(newBox))) {
        context.m_strMessage = kEditTooDeepMessage;
        return nullptr;
    }
    // An only child looks the same in a row or a column, so the parent can be turned to suit the
    // new box instead of adding a group.
    if (parent->m_vecChildren.size() == 1) {
        parent->m_bVertical = vertical;
    }
    if (parent->m_bVertical != vertical) {
        return InsertBoxAroundTarget(context, target, newBox, before, vertical);
    }
    const int found = parent->IndexOfChild(target);
    if (found < 0 || !CanParentTakeChild(*parent)) {
        return nullptr;
    }
    // Names are gathered before the copy joins the tree; afterwards its own name would count as
    // taken and it would be renamed without need.
    context.ResetNames();
    // From here on boxes are addressed by their index in the parent: the
    // insertion moves the children in memory, the parent stays put.
    const size_t newIndex = size_t(found) + (before ? 0 : 1);
    // With the target at index 2, inserting before puts the new box at 2 and the target at 3;
    // inserting after puts the new box at 3 and leaves the target at 2.
    const size_t targetIndex = before ? size_t(found) + 1 : size_t(found);
    parent->m_vecChildren.insert(parent->m_vecChildren.begin() + std::ptrdiff_t(newIndex), newBox);

    std::vector<CLayoutBox>& children = parent->m_vecChildren;
    CLayoutBox& added = children[newIndex];
    const CLayoutBox& kept = children[targetIndex];
    added.m_rcSpace = kept.m_rcSpace;
    // Both boxes now have the target's spaces, so the gap between them would count twice. The
    // first of the pair drops its side of it: with 10 above and below, the gap stays 10 instead of
    // 20.
    CLayoutBox& first = children[std::min(newIndex, targetIndex)];
    bool keep = true;
    if (vertical) {
        first.m_rcSpace.bottom = 0;
        added.ScaleToOuterWidth(children[targetIndex].GetOuterWidth());
        // Only a column of fixed height inside another box must find the room among its own
        // children.
        if (!parent->m_bHeightAdjustable && parent->m_pParent) {
            keep = TakeHeightForNewBox(*parent, newIndex);
        }
    } else {
        first.m_rcSpace.right = 0;
        added.ScaleToOuterHeight(children[targetIndex].GetOuterHeight());
        TakeWidthForNewBox(*parent, targetIndex, newIndex);
    }
    if (!keep) {
        children.erase(children.begin() + std::ptrdiff_t(newIndex));
        // The erase moved boxes as well, so this way out needs the relinking too.
        Finish(context);
        return nullptr;
    }
    // The marker stands in for the name while Finish runs. The real name goes back before
    // AssignUniqueNames, which would otherwise build the final name from the marker.
    const std::string marker = MakeMarkerName(*context.m_pRoot);
    const std::string name = children[newIndex].m_strName;
    children[newIndex].m_strName = marker;
    Finish(context);
    CLayoutBox* inserted = context.m_pRoot->FindByName(marker);
    inserted->m_strName = name;
    context.AssignUniqueNames(*inserted);
    return inserted;
}

CLayoutBox* InsertBoxAroundTarget(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, bool before, bool vertical)
{
    if (!target || !context.m_pRoot) {
        return nullptr;
    }
    // The target's subtree and the new box both go one level down, into the
    // group the target becomes.
    if (!FitsTreeDepth(
            GetTreeLevel(*target) + 1, std::max(CountTreeLevels(*target), CountTreeLevels(newBox)))) {
        context.m_strMessage = kEditTooDeepMessage;
        return nullptr;
    }
    if (!CanDivideTarget(context, *target, vertical)) {
        return nullptr;
    }
    // Copied first: the caller's box may lie inside the target's subtree.
    CLayoutBox added = newBox;
    CLayoutBox kept = *target;
    context.ResetNames();
    // The root keeps its own name, so the copy of its contents takes the new group name. Elsewhere
    // the copy keeps the target's name, and the group that replaces it gets the new one.
    const bool isRoot = target == context.m_pRoot;
    if (isRoot) {
        target->m_nHeight = 100;
        kept.m_strName = context.MakeUniqueName("group");
        kept.m_nHeight = 100;
    } else {
        target->m_strName = context.MakeUniqueName("group");
    }
    // The target object itself becomes the group, so its siblings do not move and its parent's
    // list is untouched. It also keeps the target's outer spaces, which is why both boxes inside
    // start with none.
    CLayoutBox& group = *target;
    group.m_nType = int32_t(ElementType::Group);
    group.m_bVertical = vertical;
    group.m_background.m_nKind = kBackNone;
    group.m_border.SetDefaults();
    group.m_vecChildren.clear();
    const std::string marker = MakeMarkerName(*context.m_pRoot);
    const std::string name = added.m_strName;
    added.m_strName = marker;
    added.m_rcSpace = RECT {};
    kept.m_rcSpace = RECT {};
    group.m_vecChildren.reserve(2);
    if (before) {
        group.m_vecChildren.push_back(std::move(added));
        group.m_vecChildren.push_back(std::move(kept));
    } else {
        group.m_vecChildren.push_back(std::move(kept));
        group.m_vecChildren.push_back(std::move(added));
    }
    const size_t keptIndex = before ? 1 : 0;
    const size_t newIndex = before ? 0 : 1;
    // ShareGroup asks kept how far it can shrink, so its flags and links are renewed first; kept
    // is a copy that has been moved into the group.
    ResolveResizeFlags(group.m_vecChildren[keptIndex]);
    group.m_vecChildren[keptIndex].LinkParents(&group);
    ShareGroup(group, isRoot, keptIndex, newIndex);

    // Removing empty groups may move any box of the tree, the new one
    // included, or take it away when it is an empty group itself.
    context.m_pRoot->RemoveEmptyGroups();
    Finish(context);
    CLayoutBox* inserted = context.m_pRoot->FindByName(marker);
    if (!inserted) {
        return nullptr;
    }
    inserted->m_strName = name;
    context.AssignUniqueNames(*inserted);
    return inserted;
}

CLayoutBox* InsertBoxAtDropZoneMinimizingGroups(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, int zone)
{
    if (!target || zone < kDropUpperBand || zone > kDropInnerRight) {
        return target;
    }
    // The inner zones follow the order of the bands, four higher: 7 becomes 3, the left side.
    const int side = zone > kDropRightBand ? zone - 4 : zone;
    const bool vertical = side == kDropUpperBand || side == kDropLowerBand;
    const bool before = side == kDropUpperBand || side == kDropLeftBand;
    // InsertBoxBeside makes a group by itself where the parent stacks the other way.
    if (zone <= kDropRightBand) {
        return InsertBoxBeside(context, target, newBox, before, vertical);
    }
    if (CLayoutBox* parent = target->m_pParent) {
        if (parent->m_bVertical == vertical || parent->m_vecChildren.size() == 1) {
            return InsertBoxBeside(context, target, newBox, before, vertical);
        }
        return InsertBoxAroundTarget(context, target, newBox, before, vertical);
    }
    // Here the target is the root. If it stacks the right way or has a single child, the new box
    // goes beside its first child and no group is needed; a childless root is grouped.
    if (target->m_bVertical == vertical || target->m_vecChildren.size() == 1) {
        if (!target->m_vecChildren.empty()) {
            return InsertBoxBeside(context, &target->m_vecChildren.front(), newBox, before, vertical);
        }
    }
    return InsertBoxAroundTarget(context, target, newBox, before, vertical);
}

CLayoutBox* InsertBoxAtDropZone(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, int zone)
{
    if (!target || zone < 0 || zone > 7) {
        return target;
    }
    // Zones run above, below, left, right, and then the same again. Zone 6 gives 6 % 4 = 2, so
    // horizontal, and is even, so before: left of the target, in a new group.
    const bool vertical = zone % 4 < 2;
    const bool before = zone % 2 == 0;
    if (zone < 4) {
        return InsertBoxBeside(context, target, newBox, before, vertical);
    }
    return InsertBoxAroundTarget(context, target, newBox, before, vertical);
}
