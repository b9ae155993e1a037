/*
 * Moves the selected box through the tree and maps keys to these moves. HandleLayoutNavigationKey
 * picks a Select function, which passes a small step to Move; Move runs the step and stores its
 * result under the caller's lock. Tab goes from leaf to leaf within root, while the other keys go
 * to a parent, first child or sibling.
 */
#include "model/box/box_navigation.h"

#include <functional>

// Climbs until a box on the path has a next sibling, then goes down its first children to a leaf.
// With A holding a1 and a2, and B holding b1, a2 leads to b1; so does A, as a box's own children
// are not visited. Reaching root ends the search without wrapping round.
CLayoutBox* CLayoutBox::FindNextLeaf(const CLayoutBox* root) const
{
    for (const CLayoutBox* current = this; current != root && current->m_pParent;
         current = current->m_pParent) {
        if (CLayoutBox* next = current->GetNextSibling()) {
            while (!next->m_vecChildren.empty()) {
                next = &next->m_vecChildren.front();
            }
            return next;
        }
    }
    return nullptr;
}

// The mirror of FindNextLeaf: it goes down through the last children, so it lands on the leaf
// directly before.
CLayoutBox* CLayoutBox::FindPreviousLeaf(const CLayoutBox* root) const
{
    for (const CLayoutBox* current = this; current != root && current->m_pParent;
         current = current->m_pParent) {
        if (CLayoutBox* previous = current->GetPrevSibling()) {
            while (!previous->m_vecChildren.empty()) {
                previous = &previous->m_vecChildren.back();
            }
            return previous;
        }
    }
    return nullptr;
}

// Lists a box before its children. The entries point into the child vectors, so they go stale when
// boxes are added or removed.
void CLayoutBox::CollectOutline(std::vector<CBoxOutlineEntry>& entries, int32_t depth)
{
    std::string label;
    for (int32_t level = 0; level < depth; ++level) {
        label += "+ ";
    }
    entries.push_back(CBoxOutlineEntry { label + m_strName, m_strName, this, depth });
    for (CLayoutBox& child : m_vecChildren) {
        child.CollectOutline(entries, depth + 1);
    }
}

namespace {

void Move(
    CLayoutBox*& selected, std::recursive_mutex& lock, const std::function<CLayoutBox*(CLayoutBox&)>& step)
{
    // The lock covers reading the selection, the step through the tree and the write, so the tree
    // must be edited under the same lock. Being recursive, it may already be held by the calling
    // thread.
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (!selected) {
        return;
    }
    CLayoutBox* candidate = step(*selected);
    if (candidate && candidate != selected) {
        selected = candidate;
    }
}

} // namespace

void SelectNextBoxInTreeOrder(CLayoutBox*& selected, std::recursive_mutex& lock, CLayoutBox* root)
{
    if (root) {
        Move(selected, lock, [root](CLayoutBox& box) { return box.FindNextLeaf(root); });
    }
}

void SelectPreviousBoxInTreeOrder(CLayoutBox*& selected, std::recursive_mutex& lock, CLayoutBox* root)
{
    if (root) {
        Move(selected, lock, [root](CLayoutBox& box) { return box.FindPreviousLeaf(root); });
    }
}

void SelectNextSiblingBox(CLayoutBox*& selected, std::recursive_mutex& lock)
{
    Move(selected, lock, [](CLayoutBox& box) { return box.GetNextSibling(); });
}

void SelectPreviousSiblingBox(CLayoutBox*& selected, std::recursive_mutex& lock)
{
    Move(selected, lock, [](CLayoutBox& box) { return box.GetPrevSibling(); });
}

void SelectParentBox(CLayoutBox*& selected, std::recursive_mutex& lock)
{
    Move(selected, lock, [](CLayoutBox& box) { return box.m_pParent; });
}

void SelectFirstChildBox(CLayoutBox*& selected, std::recursive_mutex& lock)
{
    Move(selected, lock,
        [](CLayoutBox& box) { return box.m_vecChildren.empty() ? nullptr : &box.m_vecChildren.front(); });
}

bool HandleLayoutNavigationKey(
    LayoutKey key, bool ctrl, bool shift, CLayoutBox*& selected, std::recursive_mutex& lock, CLayoutBox* root)
{
    switch (key) {
    case LayoutKey::Tab:
        if (shift) {
            SelectPreviousBoxInTreeOrder(selected, lock, root);
        } else {
            SelectNextBoxInTreeOrder(selected, lock, root);
        }
        return true;
    // Arrow keys navigate only with Ctrl; without it the caller gets them back. The brackets, plus
    // and minus need no modifier.
    case LayoutKey::Left:
        if (!ctrl) {
            return false;
        }
        [[fallthrough]];
    case LayoutKey::OpenBracket:
        SelectParentBox(selected, lock);
        return true;
    case LayoutKey::Right:
        if (!ctrl) {
            return false;
        }
        [[fallthrough]];
    case LayoutKey::CloseBracket:
        SelectFirstChildBox(selected, lock);
        return true;
    case LayoutKey::Up:
        if (!ctrl) {
            return false;
        }
        [[fallthrough]];
    case LayoutKey::KeypadMinus:
    case LayoutKey::Minus:
        SelectPreviousSiblingBox(selected, lock);
        return true;
    case LayoutKey::Down:
        if (!ctrl) {
            return false;
        }
        [[fallthrough]];
    case LayoutKey::KeypadPlus:
    case LayoutKey::PlusEquals:
        SelectNextSiblingBox(selected, lock);
        return true;
    case LayoutKey::Other:
        break;
    }
    return false;
}
