/*
 * Computes how boxes share out width and height when one of them is resized. UpdateResizeFlags
 * settles which boxes may change along each axis, and the shrinkable amounts and minimum heights
 * are derived from those flags. ResizeBoxWidth and ResizeBoxHeight first check what the neighbours
 * and ancestors can give, then change the box, its contents and the boxes around it by the same
 * amount. The guiding rule is the stacking direction: along it sizes add up and a change is
 * shared, across it a change reaches every child in full. The flags must therefore be up to date
 * before a resize.
 */
#include "model/box/box_sizing.h"

#include "model/box/layout_edit_options.h"
#include "model/box/layout_insert.h"

#include <algorithm>
#include <cmath>
#include <limits>

// UpdateResizeFlags can only clear flags, so boxes that may have become free again need this reset
// first.
void CLayoutBox::SetResizableRecursive()
{
    m_bWidthAdjustable = true;
    m_bHeightAdjustable = true;
    for (CLayoutBox& child : m_vecChildren) {
        child.SetResizableRecursive();
    }
}

// Carries a fixed size from a box to its children. A single child takes over both limits. With
// several children only the size across the stacking direction is passed on, because along it the
// siblings can still trade space among themselves. Flags are settled before the recursion, so a
// lock reaches the levels below.
void PropagateResizeFlagsDown(CLayoutBox& box)
{
    if (box.m_bLocked) {
        box.m_bWidthAdjustable = false;
        box.m_bHeightAdjustable = false;
    }
    if (box.m_vecChildren.size() == 1) {
        CLayoutBox& child = box.m_vecChildren.front();
        child.m_bWidthAdjustable = child.m_bWidthAdjustable && box.m_bWidthAdjustable;
        child.m_bHeightAdjustable = child.m_bHeightAdjustable && box.m_bHeightAdjustable;
    } else if (box.m_vecChildren.size() > 1) {
        for (CLayoutBox& child : box.m_vecChildren) {
            if (box.m_bVertical && !box.m_bWidthAdjustable) {
                child.m_bWidthAdjustable = false;
            }
            if (!box.m_bVertical && !box.m_bHeightAdjustable) {
                child.m_bHeightAdjustable = false;
            }
        }
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        PropagateResizeFlagsDown(child);
    }
}

// Carries limits from the children to their box, deepest level first, so that a box judges flags
// already settled below it.
void PropagateResizeFlagsUp(CLayoutBox& box)
{
    for (CLayoutBox& child : box.m_vecChildren) {
        PropagateResizeFlagsUp(child);
    }
    const std::vector<CLayoutBox>& children = box.m_vecChildren;
    if (children.empty()) {
        return;
    }
    if (children.size() == 1) {
        box.m_bWidthAdjustable = box.m_bWidthAdjustable && children.front().m_bWidthAdjustable;
        box.m_bHeightAdjustable = box.m_bHeightAdjustable && children.front().m_bHeightAdjustable;
        return;
    }
    auto all = [&](bool CLayoutBox::*flag) {
        return std::all_of(children.begin(), children.end(), [&](const CLayoutBox& c) { return c.*flag; });
    };
    auto any = [&](bool CLayoutBox::*flag) {
        return std::any_of(children.begin(), children.end(), [&](const CLayoutBox& c) { return c.*flag; });
    };
    // Across the stacking direction every child must follow; along it one
    // child that gives way is enough.
    if (box.m_bVertical) {
        box.m_bWidthAdjustable = box.m_bWidthAdjustable && all(&CLayoutBox::m_bWidthAdjustable);
        box.m_bHeightAdjustable = box.m_bHeightAdjustable && any(&CLayoutBox::m_bHeightAdjustable);
    } else {
        box.m_bHeightAdjustable = box.m_bHeightAdjustable && all(&CLayoutBox::m_bHeightAdjustable);
        box.m_bWidthAdjustable = box.m_bWidthAdjustable && any(&CLayoutBox::m_bWidthAdjustable);
    }
}

void UpdateResizeFlags(CLayoutBox& box)
{
    PropagateResizeFlagsDown(box);
    PropagateResizeFlagsUp(box);
    // The second round spreads what the first upward pass found. In a vertical box holding a
    // locked A and a free B, the first round clears the width flag of A and then of the box; only
    // another downward pass takes it to B.
    PropagateResizeFlagsDown(box);
    PropagateResizeFlagsUp(box);
}

namespace {

// Leaves 2 pixels of the box: 100 can give 98, 3 can give 1, and 2 or less gives nothing.
int32_t OwnShrinkable(int32_t size)
{
    return size >= 3 ? size - 2 : 0;
}

// Shrinkable amount along one axis: the width, or the height.
int32_t Shrinkable(const CLayoutBox& box, bool width)
{
    if (!(width ? box.m_bWidthAdjustable : box.m_bHeightAdjustable)) {
        return 0;
    }
    const int32_t own = OwnShrinkable(width ? box.m_nWidth : box.m_nHeight);
    if (box.m_vecChildren.empty()) {
        return own;
    }
    // Children side by side along this axis each give; children stacked
    // across it can only give what the least of them gives.
    const bool sideBySide = width ? !box.m_bVertical : box.m_bVertical;
    if (sideBySide) {
        int64_t sum = 0;
        for (const CLayoutBox& child : box.m_vecChildren) {
            sum += Shrinkable(child, width);
        }
        return SaturateSize(sum);
    }
    int32_t least = own;
    for (const CLayoutBox& child : box.m_vecChildren) {
        least = std::min(least, Shrinkable(child, width));
    }
    return least;
}

} // namespace

int32_t CLayoutBox::GetShrinkableWidth() const
{
    return Shrinkable(*this, true);
}

int32_t CLayoutBox::GetShrinkableHeight() const
{
    return Shrinkable(*this, false);
}

// Adds the outer sizes along the stacking direction and takes the largest across it: children of
// 100 x 40 and 80 x 30 need 100 x 70 when stacked vertically and 180 x 40 side by side.
CBoxExtent CLayoutBox::GetChildrenExtent() const
{
    CBoxExtent extent;
    for (const CLayoutBox& child : m_vecChildren) {
        if (m_bVertical) {
            extent.m_nWidth = std::max(extent.m_nWidth, child.GetOuterWidth());
            AddToSize(extent.m_nHeight, child.GetOuterHeight());
        } else {
            AddToSize(extent.m_nWidth, child.GetOuterWidth());
            extent.m_nHeight = std::max(extent.m_nHeight, child.GetOuterHeight());
        }
    }
    return extent;
}

// Works from the leaves up, as a box is measured by the sizes its children have just received.
// Leaves keep their size and percent flags.
CBoxExtent CLayoutBox::RecalcSizeFromChildren()
{
    if (!m_vecChildren.empty()) {
        for (CLayoutBox& child : m_vecChildren) {
            child.RecalcSizeFromChildren();
        }
        const CBoxExtent extent = GetChildrenExtent();
        m_nWidth = extent.m_nWidth;
        m_nHeight = extent.m_nHeight;
        // The size now comes from the contents in pixels, so it must no longer be read as a
        // percentage.
        m_bWidthPercent = false;
        m_bHeightPercent = false;
    }
    return CBoxExtent { GetOuterWidth(), GetOuterHeight() };
}

int32_t CLayoutBox::GetMinHeight() const
{
    if (!m_pParent) {
        if (m_vecChildren.empty()) {
            return 0;
        }
        if (m_bVertical) {
            return m_vecChildren.front().GetOuterHeight();
        }
        int64_t sum = 0;
        for (const CLayoutBox& child : m_vecChildren) {
            sum += child.GetOuterHeight();
        }
        return SaturateSize(sum);
    }
    // From here on the box has a parent. A fixed box cannot go below its present height, and a
    // free leaf can go down to 1 pixel.
    if (!m_bHeightAdjustable) {
        return m_nHeight;
    }
    if (m_vecChildren.empty()) {
        return 1;
    }
    // A column adds up its children: a fixed child of 40 without spaces and a free leaf with
    // spaces of 5 above and below give 40 + 11 = 51. A row takes its highest child instead.
    int64_t result = 0;
    for (const CLayoutBox& child : m_vecChildren) {
        const int64_t spaces = int64_t(child.m_rcSpace.top) + child.m_rcSpace.bottom;
        const int32_t inner = child.m_bHeightAdjustable ? child.GetMinHeight() : child.m_nHeight;
        if (m_bVertical) {
            result += spaces + inner;
        } else {
            // The children of a row change height together, so one fixed child holds the whole row
            // at its present height.
            if (!child.m_bHeightAdjustable) {
                return m_nHeight;
            }
            result = std::max(result, spaces + inner);
        }
    }
    return SaturateSize(result);
}

int CountHeightAdjustableChildren(const CLayoutBox& box)
{
    return int(std::count_if(box.m_vecChildren.begin(), box.m_vecChildren.end(),
        [](const CLayoutBox& c) { return c.m_bHeightAdjustable; }));
}


// Climbs to the top and fails at the first horizontal box where the path does not run through the
// last child. Vertical boxes and single children do not matter, since nothing lies to the right of
// the path there.
bool CLayoutBox::TouchesRightEdge() const
{
    const CLayoutBox* current = this;
    for (const CLayoutBox* ancestor = m_pParent; ancestor; ancestor = ancestor->m_pParent) {
        if (!ancestor->m_bVertical && ancestor->m_vecChildren.size() > 1 && !ancestor->IsLastChild(current)) {
            return false;
        }
        current = ancestor;
    }
    return true;
}

// Widens the box and hands the same amount to its contents, so that children which filled the box
// still do. removedIndex steers the choice on this level alone, as the recursive calls do not pass
// it on.
void CLayoutBox::GrowWidth(int32_t amount, int removedIndex)
{
    AddToSize(m_nWidth, amount);
    if (m_vecChildren.empty()) {
        return;
    }
    if (m_bVertical) {
        for (CLayoutBox& child : m_vecChildren) {
            child.GrowWidth(amount);
        }
        return;
    }
    std::vector<size_t> adjustable;
    for (size_t i = 0; i < m_vecChildren.size(); ++i) {
        if (m_vecChildren[i].m_bWidthAdjustable) {
            adjustable.push_back(i);
        }
    }
    // With no free child the last one takes the growth despite its flag, as otherwise a gap would
    // open.
    if (adjustable.empty()) {
        m_vecChildren.back().GrowWidth(amount);
        return;
    }
    switch (GetLayoutEditOptions().m_nLayoutIncreaseType) {
    case LayoutIncrease::kSameRatio: {
        // The free children get equal parts, whatever their widths, and the last also gets the
        // remainder: 10 pixels over three children become 3, 3 and 4.
        const int32_t share = amount / int32_t(adjustable.size());
        for (size_t k = 0; k + 1 < adjustable.size(); ++k) {
            m_vecChildren[adjustable[k]].GrowWidth(share);
        }
        m_vecChildren[adjustable.back()].GrowWidth(amount - share * int32_t(adjustable.size() - 1));
        break;
    }
    case LayoutIncrease::kNearest:
    case LayoutIncrease::kRightmost: {
        // The last free child takes the growth unless removedIndex names a position.
        size_t taker = adjustable.back();
        if (removedIndex >= 0) {
            // The nearest by position; on a tie the lower index, met first.
            int64_t best = std::numeric_limits<int64_t>::max();
            for (size_t index : adjustable) {
                // With free children at 0, 1 and 3 and removedIndex 2 the distances are 2, 1 and
                // 1, so child 1 is taken.
                const int64_t distance = std::abs(int64_t(index) - int64_t(removedIndex));
                if (distance < best) {
                    best = distance;
                    taker = index;
                }
            }
        }
        m_vecChildren[taker].GrowWidth(amount);
        break;
    }
    default:
        break;
    }
}

// A row passes the growth to each child; a column gives it to one, the lowest free child, or the
// last child if none is free.
void CLayoutBox::GrowHeight(int32_t amount)
{
    AddToSize(m_nHeight, amount);
    if (m_vecChildren.empty()) {
        return;
    }
    if (!m_bVertical) {
        for (CLayoutBox& child : m_vecChildren) {
            child.GrowHeight(amount);
        }
        return;
    }
    auto taker = std::find_if(m_vecChildren.rbegin(), m_vecChildren.rend(),
        [](const CLayoutBox& c) { return c.m_bHeightAdjustable; });
    if (taker == m_vecChildren.rend()) {
        taker = m_vecChildren.rbegin();
    }
    taker->GrowHeight(amount);
}

namespace {

// One routine for both axes of CLayoutBox::ScaleToOuterWidth/Height.
void ScaleToOuter(CLayoutBox& box, int32_t newOuter, bool width)
{
    const int32_t oldOuter = width ? box.GetOuterWidth() : box.GetOuterHeight();
    if (oldOuter == newOuter) {
        return;
    }
    int32_t& size = width ? box.m_nWidth : box.m_nHeight;
    // size refers to the box's own member, so the old value has to be kept before the assignment
    // for the last child's sum below.
    const int32_t oldInner = size;
    size = SaturateSize(int64_t(newOuter)
        - (width ? int64_t(box.m_rcSpace.left) + box.m_rcSpace.right
                 : int64_t(box.m_rcSpace.top) + box.m_rcSpace.bottom));
    if (box.m_vecChildren.empty()) {
        return;
    }
    auto outerOf = [width](const CLayoutBox& b) { return width ? b.GetOuterWidth() : b.GetOuterHeight(); };
    const bool proportional = width ? !box.m_bVertical : box.m_bVertical;
    // Across the stacking direction each child fills the new inner size with its spaces.
    if (!proportional) {
        for (CLayoutBox& child : box.m_vecChildren) {
            ScaleToOuter(child, size, width);
        }
        return;
    }
    // A box of no outer size gives no ratio: its earlier children keep their
    // size and the last one takes the change.
    const float ratio = oldOuter != 0 ? float(newOuter) / float(oldOuter) : 1.0f;
    int64_t earlierOld = 0;
    int64_t earlierNew = 0;
    for (size_t i = 0; i + 1 < box.m_vecChildren.size(); ++i) {
        CLayoutBox& child = box.m_vecChildren[i];
        const int32_t childOuter = outerOf(child);
        const int32_t scaled = SizeFromFloat(double(ratio * float(childOuter)));
        earlierOld += childOuter;
        earlierNew += scaled;
        ScaleToOuter(child, scaled, width);
    }
    CLayoutBox& last = box.m_vecChildren.back();
    // The last child takes the box's change less what the earlier ones took, which also absorbs
    // their rounding. Children of 30, 30 and 40 in a box going from 100 to 50 become 15, 15 and 40
    // - 50 + 30 = 20. A gap that was there before keeps its size in pixels.
    ScaleToOuter(last,
        SaturateSize(int64_t(outerOf(last)) + (int64_t(size) - oldInner) + (earlierOld - earlierNew)), width);
}

} // namespace

void CLayoutBox::ScaleToOuterWidth(int32_t outerWidth)
{
    ScaleToOuter(*this, outerWidth, true);
}

void CLayoutBox::ScaleToOuterHeight(int32_t outerHeight)
{
    ScaleToOuter(*this, outerHeight, false);
}

// Sets the outer width and spreads the change over the children. Unlike ScaleToOuterWidth, it
// leaves a child that cannot shrink at its width as long as another child can take the change.
void CLayoutBox::DistributeOuterWidth(int32_t outerWidth)
{
    if (GetOuterWidth() == outerWidth) {
        return;
    }
    const int32_t oldWidth = m_nWidth;
    m_nWidth = SaturateSize(int64_t(outerWidth) - m_rcSpace.left - m_rcSpace.right);
    // Positive when the box gets narrower, negative when it gets wider.
    const int64_t d = int64_t(oldWidth) - m_nWidth;
    if (m_vecChildren.empty()) {
        return;
    }
    if (m_bVertical) {
        for (CLayoutBox& child : m_vecChildren) {
            child.DistributeOuterWidth(m_nWidth);
        }
        return;
    }
    struct Giver
    {
        CLayoutBox* box;
        int32_t shrinkable;
        int32_t outer;
        // Pixels this child gives up; negative when it gains width.
        int32_t share;
    };
    std::vector<Giver> givers;
    int64_t sumShrinkable = 0;
    int64_t sumOuter = 0;
    int64_t othersOuter = 0;
    for (CLayoutBox& child : m_vecChildren) {
        const int32_t s = child.GetShrinkableWidth();
        if (s > 0) {
            givers.push_back(Giver { &child, s, child.GetOuterWidth(), 0 });
            sumShrinkable += s;
            sumOuter += child.GetOuterWidth();
        } else {
            othersOuter += child.GetOuterWidth();
        }
    }
    if (givers.empty()) {
        // Nobody can give way; a growth still has to land somewhere so that
        // the children keep filling the box.
        if (d < 0) {
            CLayoutBox& last = m_vecChildren.back();
            last.DistributeOuterWidth(SaturateSize(last.GetOuterWidth() - d));
        }
        return;
    }
    // Every giver goes to its limit, so no ratio or rounding is needed.
    if (d == sumShrinkable) {
        for (Giver& g : givers) {
            g.box->DistributeOuterWidth(SaturateSize(int64_t(g.outer) - g.shrinkable));
        }
        return;
    }
    // The box already has its new width here while the children stay as they are, so a caller that
    // needs them to fit must compare with their shrinkable widths first, as ResizeBoxWidth does.
    if (d > sumShrinkable || sumOuter <= 0) {
        return;
    }
    // The children's room: the new inner width less what the others keep.
    const int64_t available = int64_t(m_nWidth) - othersOuter;
    const float ratio = float(available) / float(sumOuter);
    int64_t given = 0;
    for (Giver& g : givers) {
        // Givers of 200 and 100 that can shrink by 20 and 98, in a box going from 300 to 225, get
        // the ratio 0.75 and would give 50 and 25. The first is cut to 20, which leaves 75 - 45 =
        // 30 to place.
        g.share = SaturateSize(int64_t(g.outer) - SizeFromFloat(double(ratio * float(g.outer))));
        g.share = std::min(g.share, g.shrinkable);
        given += g.share;
    }
    // What the limits and rounding left over goes to the first givers with room; in the example
    // the second gives 25 + 30 = 55, so the widths end at 180 and 45. When the box grows, rest can
    // be negative, and the first giver then takes it whole.
    int64_t rest = d - given;
    for (Giver& g : givers) {
        if (rest == 0) {
            break;
        }
        const int64_t left = g.shrinkable - g.share;
        if (left >= rest) {
            g.share += int32_t(rest);
            rest = 0;
        } else {
            g.share += int32_t(left);
            rest -= left;
        }
    }
    for (Giver& g : givers) {
        g.box->DistributeOuterWidth(SaturateSize(int64_t(g.outer) - g.share));
    }
}

// Overwrites the children's size across the stacking direction, level by level, and leaves the
// size along it alone. equalRowHeights counts for this box only, since the recursion passes false,
// and the box's own height stays unchanged even then.
void CLayoutBox::StretchChildrenAcross(bool equalRowHeights)
{
    int32_t rowHeight = m_nHeight;
    if (equalRowHeights && !m_bVertical) {
        // Every child as high as the tallest one, spaces included, so that
        // the row stays even when the spaces differ.
        rowHeight = 0;
        for (const CLayoutBox& child : m_vecChildren) {
            rowHeight = std::max(rowHeight, child.GetOuterHeight());
        }
    }
    for (CLayoutBox& child : m_vecChildren) {
        if (m_bVertical) {
            child.m_nWidth = SaturateSize(int64_t(m_nWidth) - child.m_rcSpace.left - child.m_rcSpace.right);
        } else {
            // For a row height of 60, a child with spaces of 5 above and below becomes 50 high and
            // one without spaces 60.
            child.m_nHeight = SaturateSize(int64_t(rowHeight) - child.m_rcSpace.top - child.m_rcSpace.bottom);
        }
        child.StretchChildrenAcross(false);
    }
}

// Makes children fill their box from the top down, so each level is fitted to sizes already final
// above it. Widths are corrected both ways, heights only where the children fall short, and the
// height of root's own contents is left alone. The adjustable flags are not consulted.
void FitChildBoxesToParent(const CLayoutBox* root, CLayoutBox& box)
{
    if (box.m_vecChildren.empty()) {
        return;
    }
    const CBoxExtent extent = box.GetChildrenExtent();
    const int32_t count = int32_t(box.m_vecChildren.size());
    if (extent.m_nWidth != box.m_nWidth) {
        if (box.m_bVertical) {
            for (CLayoutBox& child : box.m_vecChildren) {
                child.m_nWidth
                    = SaturateSize(int64_t(box.m_nWidth) - child.m_rcSpace.left - child.m_rcSpace.right);
            }
        } else {
            const int64_t difference = int64_t(box.m_nWidth) - extent.m_nWidth;
            const int64_t share = difference / count;
            for (CLayoutBox& child : box.m_vecChildren) {
                AddToSize(child.m_nWidth, share);
            }
            // The remainder of the division goes to the first child: 11 missing pixels over three
            // children add 5, 3 and 3. A negative difference works the same way.
            AddToSize(box.m_vecChildren.front().m_nWidth, difference - share * count);
        }
    }
    if (&box != root && extent.m_nHeight < box.m_nHeight) {
        if (box.m_bVertical) {
            // In a column the last child alone fills the missing height.
            AddToSize(box.m_vecChildren.back().m_nHeight, int64_t(box.m_nHeight) - extent.m_nHeight);
        } else {
            for (CLayoutBox& child : box.m_vecChildren) {
                child.m_nHeight
                    = SaturateSize(int64_t(box.m_nHeight) - child.m_rcSpace.top - child.m_rcSpace.bottom);
            }
        }
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        FitChildBoxesToParent(root, child);
    }
}

namespace {

// The box beside the right edge of `box`: the next sibling at the first
// horizontally stacking ancestor where the box's path is not the last child.
struct RightNeighbour
{
    CLayoutBox* holder = nullptr;
    CLayoutBox* neighbour = nullptr;
};

RightNeighbour FindRightNeighbour(CLayoutBox& box)
{
    CLayoutBox* current = &box;
    for (CLayoutBox* ancestor = box.m_pParent; ancestor; ancestor = ancestor->m_pParent) {
        if (!ancestor->m_bVertical && ancestor->m_vecChildren.size() > 1) {
            const int index = ancestor->IndexOfChild(current);
            if (index >= 0 && size_t(index) + 1 < ancestor->m_vecChildren.size()) {
                return RightNeighbour { ancestor, &ancestor->m_vecChildren[size_t(index) + 1] };
            }
        }
        current = ancestor;
    }
    return {};
}

} // namespace

// Expects the wanted width already stored in box.m_nWidth and the previous one in oldWidth. The
// space comes from, or goes to, the box beside the right edge, so the holder of both keeps its
// width. Widening is cut to what the neighbour can give, while narrowing is done in full or
// refused. A refusal does not in itself mean that m_nWidth is back at oldWidth; the capacity
// checks for narrowing do restore it first.
bool ResizeBoxWidth(int32_t oldWidth, CLayoutInsertContext& context, CLayoutBox& box)
{
    const int32_t newWidth = box.m_nWidth;
    if (&box == context.m_pRoot || !box.m_pParent || !box.m_bWidthAdjustable) {
        return false;
    }
    if (!box.GetNextSibling() && !box.m_pParent->m_bWidthAdjustable) {
        return false;
    }
    if (box.TouchesRightEdge()) {
        return false;
    }
    const RightNeighbour right = FindRightNeighbour(box);
    if (!right.holder) {
        return false;
    }
    // Every ancestor between the box and the neighbour changes its width with
    // the box, so each of them must allow it.
    for (CLayoutBox* ancestor = box.m_pParent; ancestor != right.holder; ancestor = ancestor->m_pParent) {
        if (!ancestor->m_bWidthAdjustable) {
            return false;
        }
    }
    if (newWidth == oldWidth) {
        return true;
    }
    if (newWidth > oldWidth) {
        const int32_t room = right.neighbour->GetShrinkableWidth();
        if (room <= 0) {
            return false;
        }
        // Going from 100 to 180 beside a neighbour that can give 50 ends at 150.
        const int32_t delta = int32_t(std::min<int64_t>(int64_t(newWidth) - oldWidth, room));
        // GrowWidth adds the amount itself and passes it to the contents, so it has to start from
        // the old width.
        box.m_nWidth = oldWidth;
        box.GrowWidth(delta);
        CLayoutBox* current = &box;
        for (CLayoutBox* ancestor = box.m_pParent; ancestor != right.holder; ancestor = ancestor->m_pParent) {
            AddToSize(ancestor->m_nWidth, delta);
            // Boxes stacked above or below the path share its width and must grow with it. In a
            // horizontal ancestor the path is the last child, and its siblings stay as they are.
            if (ancestor->m_bVertical) {
                for (CLayoutBox& other : ancestor->m_vecChildren) {
                    if (&other != current) {
                        other.GrowWidth(delta);
                    }
                }
            }
            current = ancestor;
        }
        right.neighbour->DistributeOuterWidth(
            SaturateSize(int64_t(right.neighbour->GetOuterWidth()) - delta));
        return true;
    }

    // Narrowing: the neighbour grows, so it must be free to; the box and the
    // other children of the stacked ancestors on the way must be able to give.
    if (newWidth < 1 || !right.neighbour->m_bWidthAdjustable) {
        return false;
    }
    // Both widths are at least 1 here, so the difference fits.
    const int32_t delta = oldWidth - newWidth;
    box.m_nWidth = oldWidth;
    if (!box.m_vecChildren.empty()) {
        // A column can give what its least flexible child gives, a row the sum of its children. A
        // leaf skips this test and may go down to 1 pixel.
        int64_t capacity = box.m_bVertical ? std::numeric_limits<int32_t>::max() : 0;
        for (const CLayoutBox& child : box.m_vecChildren) {
            capacity = box.m_bVertical ? std::min<int64_t>(capacity, child.GetShrinkableWidth())
                                       : capacity + child.GetShrinkableWidth();
        }
        if (capacity < delta) {
            return false;
        }
    }
    {
        // This pass only checks. It has to finish before the first change, or a refusal halfway up
        // would leave some boxes narrowed and others not.
        const CLayoutBox* current = &box;
        for (CLayoutBox* ancestor = box.m_pParent; ancestor != right.holder; ancestor = ancestor->m_pParent) {
            if (ancestor->m_bVertical) {
                for (const CLayoutBox& other : ancestor->m_vecChildren) {
                    if (&other != current && other.GetShrinkableWidth() < delta) {
                        return false;
                    }
                }
            }
            current = ancestor;
        }
    }
    box.DistributeOuterWidth(SaturateSize(int64_t(box.GetOuterWidth()) - delta));
    CLayoutBox* current = &box;
    for (CLayoutBox* ancestor = box.m_pParent; ancestor != right.holder; ancestor = ancestor->m_pParent) {
        AddToSize(ancestor->m_nWidth, -int64_t(delta));
        if (ancestor->m_bVertical) {
            for (CLayoutBox& other : ancestor->m_vecChildren) {
                if (&other != current) {
                    other.DistributeOuterWidth(SaturateSize(int64_t(other.GetOuterWidth()) - delta));
                }
            }
        }
        current = ancestor;
    }
    // The neighbour takes exactly what the path gave up, which keeps the holder filled.
    right.neighbour->GrowWidth(delta);
    return true;
}

// Takes amount off the contents of a box whose own height the caller has already lowered. A row
// lowers each child by the full amount. A column first draws on its free children from the bottom
// up, and only then on the rest, whatever their flags.
void ShrinkBoxContentsHeight(CLayoutBox& box, int32_t amount)
{
    if (box.m_vecChildren.empty() || amount <= 0) {
        return;
    }
    if (!box.m_bVertical) {
        for (CLayoutBox& child : box.m_vecChildren) {
            AddToSize(child.m_nHeight, -int64_t(amount));
            ShrinkBoxContentsHeight(child, amount);
        }
        return;
    }
    int64_t total = 0;
    for (const CLayoutBox& child : box.m_vecChildren) {
        total += int64_t(child.m_nHeight) - 1;
    }
    if (total <= 0) {
        return;
    }
    int32_t rest = amount;
    // Free leaves of 100, 50 and 30 that must lose 40 end at 100, 39 and 1: the last gives 29 and
    // the one above it 11.
    for (auto it = box.m_vecChildren.rbegin(); it != box.m_vecChildren.rend() && rest > 0; ++it) {
        if (!it->m_bHeightAdjustable) {
            continue;
        }
        // Down to what its own contents allow, never below 1 pixel.
        const int32_t floor = std::max(1, it->GetMinHeight());
        const int32_t give
            = int32_t(std::min<int64_t>(rest, std::max<int64_t>(0, int64_t(it->m_nHeight) - floor)));
        it->m_nHeight -= give;
        ShrinkBoxContentsHeight(*it, give);
        rest -= give;
    }
    // Whatever remains is split by height, rounded to the nearest pixel, and the last child takes
    // the rest. Fixed children of 61 and 41 losing 20 give 20 * 60 / 100 = 12 and then 8. No child
    // goes below 1 pixel.
    for (size_t i = 0; i < box.m_vecChildren.size() && rest > 0; ++i) {
        CLayoutBox& child = box.m_vecChildren[i];
        if (child.m_nHeight <= 1) {
            continue;
        }
        int32_t give = 0;
        if (i + 1 == box.m_vecChildren.size()) {
            give = rest;
        } else {
            give = SizeFromFloat(
                std::floor(double(amount) * double(child.m_nHeight - 1) / double(total) + 0.5));
        }
        give = std::min({ give, rest, child.m_nHeight - 1 });
        child.m_nHeight -= give;
        ShrinkBoxContentsHeight(child, give);
        rest -= give;
    }
}

namespace {

// How far a bottom-edge drag may lower the box: its contents, and with a
// parent that follows it the other children of every row on the way up,
// lose the same height, and none may go below its own minimum height.
int32_t MaxHeightDecrease(const CLayoutBox& box, bool parentGives)
{
    int64_t most = int64_t(box.m_nHeight) - std::max(1, box.GetMinHeight());
    if (parentGives) {
        const CLayoutBox* current = &box;
        for (const CLayoutBox* ancestor = box.m_pParent; ancestor && ancestor->m_pParent;
             ancestor = ancestor->m_pParent) {
            if (!ancestor->m_bVertical) {
                for (const CLayoutBox& other : ancestor->m_vecChildren) {
                    if (&other != current) {
                        most = std::min(most, int64_t(other.m_nHeight) - std::max(1, other.GetMinHeight()));
                    }
                }
            }
            current = ancestor;
        }
    }
    return SaturateSize(std::max<int64_t>(most, 0));
}

// Only ever raises the root, so a page higher than the minimum keeps its height.
void RaiseRootToPage(CLayoutInsertContext& context)
{
    if (context.m_pRoot && context.m_pRoot->m_nHeight < context.m_nPageMinHeight) {
        context.m_pRoot->m_nHeight = context.m_nPageMinHeight;
    }
}

} // namespace

// Takes the wanted height as an argument while the box still has its old one, unlike
// ResizeBoxWidth. If the parent's height may change, the ancestors below the root follow the box;
// otherwise the next sibling gives or takes the difference. Returns true once the resize is
// permitted, even if the limits leave the height unchanged.
bool ResizeBoxHeight(int32_t newHeight, CLayoutBox& box, CLayoutInsertContext& context)
{
    CLayoutBox* root = context.m_pRoot;
    CLayoutBox* parent = box.m_pParent;
    if (&box == root || !parent || !box.m_bHeightAdjustable) {
        return false;
    }
    CLayoutBox* next = box.GetNextSibling();
    if (!next && !parent->m_bHeightAdjustable) {
        return false;
    }
    const bool parentGives = parent->m_bHeightAdjustable;
    if (parentGives) {
        // Every ancestor below the root changes its height with the box.
        for (CLayoutBox* ancestor = parent; ancestor && ancestor->m_pParent; ancestor = ancestor->m_pParent) {
            if (!ancestor->m_bHeightAdjustable) {
                return false;
            }
        }
    }
    const int32_t oldHeight = box.m_nHeight;
    if (newHeight > oldHeight) {
        // One call grows the box by at most 1000 pixels; the difference is taken in 64 bits so
        // that it cannot overflow.
        int32_t step = int32_t(std::min<int64_t>(int64_t(newHeight) - oldHeight, 1000));
        if (!parentGives) {
            // With a fixed parent the growth must come out of the sibling below, so the parent has
            // to be a column and that sibling must have height to spare.
            if (!parent->m_bVertical || !next || next->GetShrinkableHeight() == 0) {
                return false;
            }
            step = std::min(step, next->GetShrinkableHeight());
        }
        box.GrowHeight(step);
        if (parentGives) {
            const CLayoutBox* current = &box;
            CLayoutBox* top = &box;
            for (CLayoutBox* ancestor = parent; ancestor->m_pParent; ancestor = ancestor->m_pParent) {
                AddToSize(ancestor->m_nHeight, step);
                // Other children of a row grow along with the path; in a column they just move
                // down.
                if (!ancestor->m_bVertical) {
                    for (CLayoutBox& other : ancestor->m_vecChildren) {
                        if (&other != current) {
                            other.GrowHeight(step);
                        }
                    }
                }
                current = ancestor;
                top = ancestor;
            }
            // The root is not raised by the step but to what its children now need, so free space
            // below them is used up first.
            CLayoutBox* pageRoot = top->m_pParent ? top->m_pParent : top;
            const CBoxExtent extent = pageRoot->GetChildrenExtent();
            pageRoot->m_nHeight = std::max(pageRoot->m_nHeight, extent.m_nHeight);
        } else {
            next->ScaleToOuterHeight(SaturateSize(int64_t(next->GetOuterHeight()) - step));
        }
        RaiseRootToPage(context);
        return true;
    }
    if (newHeight < oldHeight) {
        // A wish to go from 100 to 20 with a limit of 70 ends at 30.
        newHeight = SaturateSize(
            std::max<int64_t>(newHeight, int64_t(oldHeight) - MaxHeightDecrease(box, parentGives)));
        if (newHeight < oldHeight) {
            // At most MaxHeightDecrease, so it fits.
            const int32_t amount = int32_t(int64_t(oldHeight) - newHeight);
            box.m_nHeight = newHeight;
            ShrinkBoxContentsHeight(box, amount);
            if (parentGives) {
                const CLayoutBox* current = &box;
                // The loop stops below the root, which keeps its height when its contents get
                // lower.
                for (CLayoutBox* ancestor = parent; ancestor->m_pParent; ancestor = ancestor->m_pParent) {
                    AddToSize(ancestor->m_nHeight, -int64_t(amount));
                    if (!ancestor->m_bVertical) {
                        for (CLayoutBox& other : ancestor->m_vecChildren) {
                            if (&other != current) {
                                AddToSize(other.m_nHeight, -int64_t(amount));
                                ShrinkBoxContentsHeight(other, amount);
                            }
                        }
                    }
                    current = ancestor;
                }
            } else {
                // next is not null here: without a next sibling and with a fixed parent the method
                // has already returned.
                next->ScaleToOuterHeight(SaturateSize(int64_t(next->GetOuterHeight()) + amount));
            }
        }
    }
    RaiseRootToPage(context);
    return true;
}
