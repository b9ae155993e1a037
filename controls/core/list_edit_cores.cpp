// The rules of the list controls.
#include "controls/core/list_edit_cores.h"

bool CDragListState::PressItem(int item)
{
    // Fixed items are recorded too, so that ForwardsMove later tests the item really pressed and
    // holds back its moves.
    m_nSelected = item;
    return IsDraggable(item);
}

bool CDragListState::ForwardsMove(bool leftButtonHeld) const
{
    return leftButtonHeld && IsDraggable(m_nSelected);
}

void CEditListCore::SetSelection(int index)
{
    m_nSelection = index >= 0 && size_t(index) < m_items.size() ? index : -1;
}

bool CEditListCore::DeleteSelected()
{
    if (m_nSelection < 0 || size_t(m_nSelection) >= m_items.size())
        return false;
    m_items.erase(m_items.begin() + m_nSelection);
    // The items after the erased one have moved down by one, so neither index is kept; an edit in
    // progress is dropped and its CommitEdit returns false.
    m_nSelection = -1;
    m_nEditIndex = -1;
    return true;
}

void CEditListCore::InsertFolder(const std::string& folder)
{
    if (m_nSelection < 0) {
        m_items.push_back(folder);
        return;
    }
    m_items.insert(m_items.begin() + m_nSelection, folder);
    // The selected string has moved up one place: inserting at 2 leaves it at 3.
    ++m_nSelection;
}

bool CEditListCore::BeginEdit()
{
    if (!m_bEditEnabled || m_items.empty() || m_nSelection < 0)
        return false;
    m_nEditIndex = m_nSelection;
    return true;
}

bool CEditListCore::CommitEdit(const std::string& text)
{
    if (m_nEditIndex < 0 || size_t(m_nEditIndex) >= m_items.size()) {
        m_nEditIndex = -1;
        return false;
    }
    m_items[m_nEditIndex] = text;
    m_nSelection = m_nEditIndex;
    // Cleared so that a second commit, such as a focus loss after Enter, finds no edit and returns
    // false.
    m_nEditIndex = -1;
    return true;
}
