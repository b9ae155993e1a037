/*
 * Edits a tree of boxes in which each parent holds its children by value in a vector and m_pParent
 * leads back up. A box is identified by its address, so an insert, erase or swap can leave an old
 * pointer on a different box; callers continue with the returned pointer where there is one.
 * Splitting, merging, wrapping and peeling check their refusals before the first change, then
 * shift sizes and spaces so that the parent stays filled along its stacking direction. Removing a
 * box works on a copy of the tree, which is then cleared of groups left empty.
 */
#include "model/box/box_tree.h"

#include "model/box/layout_edit_options.h"
#include "model/box/layout_insert.h"
#include "model/box/tree_depth.h"

#include <algorithm>
#include <cctype>
#include <utility>

// Compares addresses, not contents, so an equal copy of a child, or a box deeper in the tree,
// gives -1.
int FindChildIndex(const std::vector<CLayoutBox>& children, const CLayoutBox* child)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (&children[i] == child) {
            return int(i);
        }
    }
    return -1;
}

int CLayoutBox::IndexOfChild(const CLayoutBox* child) const
{
    return FindChildIndex(m_vecChildren, child);
}

bool CLayoutBox::IsLastChild(const CLayoutBox* child) const
{
    return !m_vecChildren.empty() && &m_vecChildren.back() == child;
}

CLayoutBox* CLayoutBox::GetNextSibling() const
{
    if (!m_pParent) {
        return nullptr;
    }
    // The index is -1 when the parent's vector does not hold this very object, and that counts as
    // having no sibling.
    int index = m_pParent->IndexOfChild(this);
    if (index < 0 || size_t(index) + 1 >= m_pParent->m_vecChildren.size()) {
        return nullptr;
    }
    return &m_pParent->m_vecChildren[size_t(index) + 1];
}

CLayoutBox* CLayoutBox::GetPrevSibling() const
{
    if (!m_pParent) {
        return nullptr;
    }
    int index = m_pParent->IndexOfChild(this);
    if (index <= 0) {
        return nullptr;
    }
    return &m_pParent->m_vecChildren[size_t(index) - 1];
}

// Depth first with the box itself before its children, so of several boxes with the same name the
// first in tree order is returned.
CLayoutBox* CLayoutBox::FindByName(const std::string& name)
{
    if (m_strName == name) {
        return this;
    }
    for (CLayoutBox& child : m_vecChildren) {
        if (CLayoutBox* found = child.FindByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void CLayoutBox::CollectNames(CNameSet& names) const
{
    names.insert(m_strName);
    for (const CLayoutBox& child : m_vecChildren) {
        child.CollectNames(names);
    }
}

// The pointer is only compared and never followed, so null simply gives false.
bool TreeContainsBox(const CLayoutBox& tree, const CLayoutBox* box)
{
    if (&tree == box) {
        return true;
    }
    for (const CLayoutBox& child : tree.m_vecChildren) {
        if (TreeContainsBox(child, box)) {
            return true;
        }
    }
    return false;
}

// A taken name loses its trailing digits and is counted up from 2: with "box" and "box2" taken,
// "box2" becomes "box3".
std::string MakeUniqueName(const std::string& name, CNameSet& names)
{
    if (!names.contains(name)) {
        return name;
    }
    std::string base = name;
    // At least one character is kept, so a taken name "7" leads to "72" and not to a bare number.
    // The cast is needed because isdigit is undefined for negative char values.
    while (base.size() > 1 && std::isdigit(static_cast<unsigned char>(base.back()))) {
        base.pop_back();
    }
    for (int number = 2;; ++number) {
        std::string candidate = base + std::to_string(number);
        // The insert both tests the candidate and reserves it, so the next call with the same set
        // cannot hand it out again.
        if (names.insert(candidate).second) {
            return candidate;
        }
    }
}

// Copies recursively and leaves out the excluded box with its whole subtree; the room it took goes
// to its former siblings. The source stays untouched, and excluded must still point into it
// because its outer size is read after the copying.
void CopyTreeWithoutBox(CLayoutBox& destination, const CLayoutBox& source, const CLayoutBox* excluded)
{
    destination.CopyProperties(source);
    destination.m_vecChildren.clear();
    destination.m_vecChildren.reserve(source.m_vecChildren.size());
    int excludedIndex = -1;
    for (size_t i = 0; i < source.m_vecChildren.size(); ++i) {
        const CLayoutBox& child = source.m_vecChildren[i];
        if (&child == excluded) {
            excludedIndex = int(i);
            continue;
        }
        destination.m_vecChildren.emplace_back();
        CopyTreeWithoutBox(destination.m_vecChildren.back(), child, excluded);
    }
    // An only child leaves nobody to take its room, so the emptied box keeps its size.
    if (excludedIndex < 0 || source.m_vecChildren.size() < 2) {
        return;
    }
    // The size is first lowered to what the remaining children fill, then grown back so that they
    // share the difference. With a height of 300 and an excluded outer height of 100, it drops to
    // 200 and GrowHeight(100) brings it back to 300. A source without a parent skips the growing,
    // so the page itself becomes 100 shorter.
    if (destination.m_bVertical) {
        int32_t freed = excluded->GetOuterHeight();
        AddToSize(destination.m_nHeight, -int64_t(freed));
        if (source.m_pParent) {
            destination.GrowHeight(freed);
        }
    } else {
        int32_t freed = excluded->GetOuterWidth();
        AddToSize(destination.m_nWidth, -int64_t(freed));
        // Widths are grown back at the top of the tree too, unlike heights; the index tells where
        // the gap was.
        destination.GrowWidth(freed, excludedIndex);
    }
}

// The order matters: a group whose only child was excluded becomes empty during the copy, and the
// second step then removes it.
void MakeTreeWithoutBox(CLayoutBox& destination, const CLayoutBox& source, const CLayoutBox* excluded)
{
    CopyTreeWithoutBox(destination, source, excluded);
    destination.RemoveEmptyGroups();
}

// The box it is called on is never removed, only groups below it.
void CLayoutBox::RemoveEmptyGroups()
{
    const bool giveRoom = GetLayoutEditOptions().m_nLayoutIncreaseType == LayoutIncrease::kNearest;
    for (size_t i = 0; i < m_vecChildren.size();) {
        // Children come first, so a group that held nothing but empty groups is itself empty by
        // the time it is tested.
        m_vecChildren[i].RemoveEmptyGroups();
        const CLayoutBox& group = m_vecChildren[i];
        if (group.m_nType != int32_t(ElementType::Group) || !group.m_vecChildren.empty()) {
            ++i;
            continue;
        }
        if (giveRoom && m_vecChildren.size() > 1) {
            // The following sibling is preferred; the last child falls back to the one before it,
            // which exists because there are at least two.
            const size_t neighbourIndex = i + 1 < m_vecChildren.size() ? i + 1 : i - 1;
            CLayoutBox& neighbour = m_vecChildren[neighbourIndex];
            // The neighbour takes the group's whole outer room along the
            // stacking direction, so the remaining children still fill this
            // box.
            if (m_bVertical) {
                neighbour.ScaleToOuterHeight(
                    SaturateSize(int64_t(neighbour.GetOuterHeight()) + group.GetOuterHeight()));
            } else {
                neighbour.ScaleToOuterWidth(
                    SaturateSize(int64_t(neighbour.GetOuterWidth()) + group.GetOuterWidth()));
            }
        }
        // The next child slides into position i, so the index is not advanced. The references to
        // group and neighbour must not be used after this.
        m_vecChildren.erase(m_vecChildren.begin() + std::ptrdiff_t(i));
    }
}

// The space argument only switches the copying on when it is not zero; the value copied is the
// box's own trailing space.
void CLayoutBox::MoveTrailingSpaceToPrevious(bool autoSpace, int32_t space)
{
    if (!autoSpace || space == 0) {
        return;
    }
    const CLayoutBox* current = this;
    // A box alone in its parent has no sibling to receive the space, so the search climbs to the
    // first ancestor that has one. The space copied later is that ancestor's.
    while (current->m_pParent && current->m_pParent->m_vecChildren.size() == 1) {
        current = current->m_pParent;
    }
    CLayoutBox* parent = current->m_pParent;
    if (!parent || !parent->IsLastChild(current)) {
        return;
    }
    // The loop stopped at a parent without exactly one child and current is its last, so there are
    // at least two children and this index is valid.
    CLayoutBox& previous = parent->m_vecChildren[parent->m_vecChildren.size() - 2];
    if (parent->m_bVertical) {
        previous.m_rcSpace.bottom = current->m_rcSpace.bottom;
    } else {
        previous.m_rcSpace.right = current->m_rcSpace.right;
    }
}

namespace {

// Halves the box along rows or columns and puts a renamed copy after it. A message comes back only
// for a group or for a tree that would get too deep; a null box or one without a parent changes
// nothing and gives no message.
std::string SplitBox(CLayoutInsertContext& context, CLayoutBox* box, bool rows)
{
    if (!box || !box->m_pParent) {
        return std::string();
    }
    if (box->m_nType == int32_t(ElementType::Group)) {
        return "Cannot split Group type.";
    }
    CLayoutBox* parent = box->m_pParent;
    const int index = parent->IndexOfChild(box);
    if (index < 0) {
        return std::string();
    }
    // Across the parent's direction the two halves go into a new group,
    // one level deeper.
    const bool stacksAlong = parent->m_vecChildren.size() == 1 || parent->m_bVertical == rows;
    if (!stacksAlong && !FitsTreeDepth(GetTreeLevel(*box) + 1, CountTreeLevels(*box))) {
        return kEditTooDeepMessage;
    }
    // A lone child has no visible stacking direction, so the parent can simply take the wanted one
    // and no group is needed.
    if (parent->m_vecChildren.size() == 1) {
        parent->m_bVertical = rows;
    }

    // The copy is taken while both size and spaces are still whole; each half then drops the space
    // facing the other.
    CLayoutBox copy = *box;
    const RECT oldSpace = box->m_rcSpace;
    if (rows) {
        // The box keeps the odd unit: a height of 101 becomes 51 for the box and 50 for the copy.
        // The outer sides keep their spaces, so the two together take the same room as before.
        const int32_t h = box->m_nHeight;
        copy.m_nHeight = h / 2;
        box->m_nHeight = h - h / 2;
        box->m_rcSpace.bottom = 0;
        copy.m_rcSpace.top = 0;
    } else {
        const int32_t w = box->m_nWidth;
        copy.m_nWidth = w / 2;
        box->m_nWidth = w - w / 2;
        box->m_rcSpace.right = 0;
        copy.m_rcSpace.left = 0;
    }
    context.ResetNames();
    // The copy's descendants would repeat the names below the box, so the
    // whole copied subtree is named afresh.
    context.AssignUniqueNames(copy);

    if (parent->m_bVertical == rows) {
        // The insert may move the elements, so box must not be used after it.
        parent->m_vecChildren.insert(parent->m_vecChildren.begin() + index + 1, std::move(copy));
        return std::string();
    }

    // The group takes over the box's full size and its old spaces, and the halves lie inside
    // without any. A box 101 wide with side spaces 10 and 5 becomes a group of 101 with the same
    // spaces, holding columns of 51 and 50, so the parent sees no change.
    CLayoutBox group;
    group.m_strName = context.MakeUniqueName("group");
    group.m_bVertical = rows;
    group.m_nWidth = rows ? box->m_nWidth : box->m_nWidth + copy.m_nWidth;
    group.m_nHeight = rows ? box->m_nHeight + copy.m_nHeight : box->m_nHeight;
    group.m_rcSpace = oldSpace;
    box->m_rcSpace = RECT {};
    copy.m_rcSpace = RECT {};
    group.m_vecChildren.reserve(2);
    // This empties the slot that box points to; the group fills it again below.
    group.m_vecChildren.push_back(std::move(*box));
    group.m_vecChildren.push_back(std::move(copy));
    parent->m_vecChildren[size_t(index)] = std::move(group);
    return std::string();
}

} // namespace

std::string SplitBoxIntoRows(CLayoutInsertContext& context, CLayoutBox* box)
{
    return SplitBox(context, box, true);
}

std::string SplitBoxIntoColumns(CLayoutInsertContext& context, CLayoutBox* box)
{
    return SplitBox(context, box, false);
}

// Drops the previous sibling with its contents and extends this box over its place. With previous
// spaces 5 and 3 around a height of 40, and own spaces 7 and 2 around 50, the height becomes 100
// between 5 and 2, still 107 in total.
void CLayoutBox::MergeWithPrevious()
{
    if (!m_pParent) {
        return;
    }
    CLayoutBox* parent = m_pParent;
    const int index = parent->IndexOfChild(this);
    if (index <= 0) {
        return;
    }
    const CLayoutBox& previous = parent->m_vecChildren[size_t(index) - 1];
    // The merged box covers the sibling and the spaces between the two, and
    // its own children grow with it, so the parent stays filled.
    if (parent->m_bVertical) {
        GrowHeight(SaturateSize(int64_t(m_rcSpace.top) + previous.m_nHeight + previous.m_rcSpace.bottom));
        m_rcSpace.top = previous.m_rcSpace.top;
    } else {
        GrowWidth(SaturateSize(int64_t(m_rcSpace.left) + previous.m_nWidth + previous.m_rcSpace.right));
        m_rcSpace.left = previous.m_rcSpace.left;
    }
    // Erasing shifts this box down to index - 1, so the this pointer no longer refers to it, and
    // members must not be touched from here on.
    parent->m_vecChildren.erase(parent->m_vecChildren.begin() + index - 1);
}

// Mirror of MergeWithPrevious, except that erasing a later element leaves this box at its address.
void CLayoutBox::MergeWithNext()
{
    if (!m_pParent) {
        return;
    }
    CLayoutBox* parent = m_pParent;
    const int index = parent->IndexOfChild(this);
    if (index < 0 || size_t(index) + 1 >= parent->m_vecChildren.size()) {
        return;
    }
    const CLayoutBox& next = parent->m_vecChildren[size_t(index) + 1];
    if (parent->m_bVertical) {
        GrowHeight(SaturateSize(int64_t(m_rcSpace.bottom) + next.m_nHeight + next.m_rcSpace.top));
        m_rcSpace.bottom = next.m_rcSpace.bottom;
    } else {
        GrowWidth(SaturateSize(int64_t(m_rcSpace.right) + next.m_nWidth + next.m_rcSpace.left));
        m_rcSpace.right = next.m_rcSpace.right;
    }
    parent->m_vecChildren.erase(parent->m_vecChildren.begin() + index + 1);
}

// Returns the box at its new place inside the group. The pointer passed in now addresses the
// group, since that stands in the old slot. Null means nothing was changed; the message is set
// only when the depth check refuses.
CLayoutBox* WrapBoxInGroup(CLayoutBox* root, CLayoutBox* box, std::string* message)
{
    if (!root || !box || !box->m_pParent) {
        return nullptr;
    }
    if (!FitsTreeDepth(GetTreeLevel(*box) + 1, CountTreeLevels(*box))) {
        if (message) {
            *message = kEditTooDeepMessage;
        }
        return nullptr;
    }
    CLayoutBox* parent = box->m_pParent;
    const int index = parent->IndexOfChild(box);
    if (index < 0) {
        return nullptr;
    }
    CLayoutInsertContext context = root->MakeInsertContext(false, 10, root->m_nWidth, 0, false);
    CLayoutBox group;
    group.m_strName = context.MakeUniqueName("group");
    group.m_nWidth = box->m_nWidth;
    group.m_nHeight = box->m_nHeight;
    group.m_rcSpace = box->m_rcSpace;
    // The group now stands where the box stood; inside it the box fills it
    // exactly.
    group.m_vecChildren.push_back(std::move(*box));
    group.m_vecChildren.back().m_rcSpace = RECT {};
    CLayoutBox& slot = parent->m_vecChildren[size_t(index)];
    slot = std::move(group);
    return &slot.m_vecChildren.front();
}

// Undoes a wrapping: a box alone in a group replaces that group and the new address is returned.
// It refuses when the group has other children or no parent of its own.
CLayoutBox* CLayoutBox::PeelGroup()
{
    CLayoutBox* group = m_pParent;
    if (!group || group->m_nType != int32_t(ElementType::Group) || !group->m_pParent
        || group->m_vecChildren.size() != 1) {
        return nullptr;
    }
    CLayoutBox* grandparent = group->m_pParent;
    const int index = grandparent->IndexOfChild(group);
    if (index < 0) {
        return nullptr;
    }
    // The box takes the group's whole outer box: the group's spaces are added
    // to its own so that it stays where it was drawn.
    CLayoutBox box = std::move(*this);
    const RECT groupSpace = group->m_rcSpace;
    // For a group 100 wide with left space 10, and box spaces 4 and 6, the width becomes 90 and
    // the spaces 14 and 6, which again makes 110.
    box.m_nWidth = SaturateSize(int64_t(group->m_nWidth) - box.m_rcSpace.left - box.m_rcSpace.right);
    box.m_nHeight = SaturateSize(int64_t(group->m_nHeight) - box.m_rcSpace.top - box.m_rcSpace.bottom);
    AddToSize(box.m_rcSpace.left, groupSpace.left);
    AddToSize(box.m_rcSpace.top, groupSpace.top);
    AddToSize(box.m_rcSpace.right, groupSpace.right);
    AddToSize(box.m_rcSpace.bottom, groupSpace.bottom);
    CLayoutBox& slot = grandparent->m_vecChildren[size_t(index)];
    slot = std::move(box);
    return &slot;
}

bool CLayoutBox::CanMoveDown() const
{
    return m_pParent && m_pParent->m_bVertical && !m_pParent->IsLastChild(this);
}

bool CLayoutBox::CanMoveRight() const
{
    return m_pParent && !m_pParent->m_bVertical && !m_pParent->IsLastChild(this);
}

// Spaces travel with the boxes, so the siblings' total room is unchanged. Afterwards this
// addresses the other sibling, which is why the new position is returned.
CLayoutBox* CLayoutBox::SwapWithNext()
{
    if (!m_pParent) {
        return nullptr;
    }
    std::vector<CLayoutBox>& siblings = m_pParent->m_vecChildren;
    const int index = FindChildIndex(siblings, this);
    if (index < 0 || size_t(index) + 1 >= siblings.size()) {
        return nullptr;
    }
    std::swap(siblings[size_t(index)], siblings[size_t(index) + 1]);
    return &siblings[size_t(index) + 1];
}

CLayoutBox* CLayoutBox::SwapWithPrevious()
{
    if (!m_pParent) {
        return nullptr;
    }
    std::vector<CLayoutBox>& siblings = m_pParent->m_vecChildren;
    const int index = FindChildIndex(siblings, this);
    if (index <= 0) {
        return nullptr;
    }
    std::swap(siblings[size_t(index)], siblings[size_t(index) - 1]);
    return &siblings[size_t(index) - 1];
}

namespace {

// Shares the siblings' total evenly along the parent's stacking direction; spaces are not counted
// and stay as they are. It refuses when the requested dimension runs across that direction or
// there are fewer than two siblings.
bool EqualizeSiblings(CLayoutBox& box, bool widths)
{
    CLayoutBox* parent = box.m_pParent;
    if (!parent || parent->m_bVertical == widths || parent->m_vecChildren.size() < 2) {
        return false;
    }
    std::vector<CLayoutBox>& siblings = parent->m_vecChildren;
    // Only the siblings' own sizes are written, so contents would no longer fit; one sibling with
    // children is enough to refuse.
    if (std::any_of(
            siblings.begin(), siblings.end(), [](const CLayoutBox& b) { return !b.m_vecChildren.empty(); })) {
        return false;
    }
    int64_t sum = 0;
    for (const CLayoutBox& sibling : siblings) {
        sum += widths ? sibling.m_nWidth : sibling.m_nHeight;
    }
    const int64_t count = int64_t(siblings.size());
    const int32_t quotient = int32_t(sum / count);
    // The leftover units go one each to the first siblings, which keeps the sum exact: 100, 50 and
    // 52 make 202 and become 68, 67 and 67.
    int64_t remainder = sum % count;
    for (CLayoutBox& sibling : siblings) {
        int32_t value = quotient;
        if (remainder > 0) {
            ++value;
            --remainder;
        }
        (widths ? sibling.m_nWidth : sibling.m_nHeight) = value;
    }
    return true;
}

} // namespace

bool CLayoutBox::EqualizeSiblingWidths()
{
    return EqualizeSiblings(*this, true);
}

bool CLayoutBox::EqualizeSiblingHeights()
{
    return EqualizeSiblings(*this, false);
}

// Sets the spaces of the descendants, not those of the box itself. A child that is not the last
// keeps its old value on the side facing the next one; if that is 0, the gap between them is 10
// and not 20.
void CLayoutBox::SetDefaultSpaces()
{
    for (size_t i = 0; i < m_vecChildren.size(); ++i) {
        CLayoutBox& child = m_vecChildren[i];
        child.m_rcSpace.left = 10;
        child.m_rcSpace.top = 10;
        if (i + 1 == m_vecChildren.size()) {
            child.m_rcSpace.right = 10;
            child.m_rcSpace.bottom = 10;
        } else if (m_bVertical) {
            child.m_rcSpace.right = 10;
        } else {
            child.m_rcSpace.bottom = 10;
        }
        child.SetDefaultSpaces();
    }
}

void CLayoutBox::ClearSpaces()
{
    m_rcSpace = RECT {};
    for (CLayoutBox& child : m_vecChildren) {
        child.ClearSpaces();
    }
}

namespace {

// Mirrors order and spaces without touching sizes. The box the flip starts from keeps its own
// spaces, as these belong to its place in the parent.
void FlipSubtree(CLayoutBox& box, bool vertical, bool isTop)
{
    if (!isTop) {
        if (vertical) {
            std::swap(box.m_rcSpace.top, box.m_rcSpace.bottom);
        } else {
            std::swap(box.m_rcSpace.left, box.m_rcSpace.right);
        }
    }
    // Only boxes stacking along the flipped axis change order, but the recursion goes through the
    // others as well, since matching ones may lie below them.
    if (box.m_bVertical == vertical && box.m_vecChildren.size() > 1) {
        std::reverse(box.m_vecChildren.begin(), box.m_vecChildren.end());
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        FlipSubtree(child, vertical, false);
    }
}

// A quarter turn exchanges width and height throughout the subtree. Unlike a flip, it also turns
// the starting box's own spaces, and the parent's sizes are not adjusted.
void RotateSubtree(CLayoutBox& box, bool clockwise)
{
    for (CLayoutBox& child : box.m_vecChildren) {
        RotateSubtree(child, clockwise);
    }
    if (box.m_vecChildren.size() > 1) {
        // Clockwise, a column read top to bottom becomes a row read right to
        // left; counter-clockwise, a row read left to right becomes a column
        // read bottom to top.
        if (box.m_bVertical == clockwise) {
            std::reverse(box.m_vecChildren.begin(), box.m_vecChildren.end());
        }
        box.m_bVertical = !box.m_bVertical;
    }
    std::swap(box.m_nWidth, box.m_nHeight);
    const RECT old = box.m_rcSpace;
    // RECT lists left, top, right, bottom, so spaces 1, 2, 3, 4 become 4, 1, 2, 3 clockwise and 2,
    // 3, 4, 1 the other way.
    if (clockwise) {
        box.m_rcSpace = RECT { old.bottom, old.left, old.top, old.right };
    } else {
        box.m_rcSpace = RECT { old.top, old.right, old.bottom, old.left };
    }
}

} // namespace

void CLayoutBox::FlipVertical()
{
    FlipSubtree(*this, true, true);
}

void CLayoutBox::FlipHorizontal()
{
    FlipSubtree(*this, false, true);
}

void CLayoutBox::RotateLeft()
{
    RotateSubtree(*this, false);
}

void CLayoutBox::RotateRight()
{
    RotateSubtree(*this, true);
}
