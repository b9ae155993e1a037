// The rules of the list controls without the windows: which list items a
// drag may start from, and the strings of the edit list with its in-place
// editing, which commits an edit once however it ends.
#pragma once

#include <set>
#include <string>
#include <vector>

// The template list's drag: items in fixedItems are selected by a click
// but never dragged.
class CDragListState
{
public:
    std::set<int> m_fixedItems;

    // A press on the item (-1: none). True when the drag target is to be
    // told that a drag may begin.
    bool PressItem(int item);
    // Whether a move with the left button held goes on to the drag target.
    bool ForwardsMove(bool leftButtonHeld) const;
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int item) { m_nSelected = item; }

private:
    bool IsDraggable(int item) const { return item >= 0 && m_fixedItems.count(item) == 0; }

    int m_nSelected = -1;
};

class CEditListCore
{
public:
    std::vector<std::string>& Items() { return m_items; }
    const std::vector<std::string>& Items() const { return m_items; }
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index);
    bool m_bEditEnabled = false;

    // Delete key: the selected string goes. False when nothing was deleted.
    bool DeleteSelected();
    // Insert key with a chosen folder: before the selected item (which
    // stays selected), or at the end when nothing is selected.
    void InsertFolder(const std::string& folder);

    // Double click: editing the selected item begins when editing is
    // enabled and an item is selected.
    bool BeginEdit();
    bool IsEditing() const { return m_nEditIndex >= 0; }
    int GetEditIndex() const { return m_nEditIndex; }
    // Enter or the editor losing the focus: the text replaces the item
    // being edited, which is selected. Only the first commit of an edit
    // counts; false for the ones after it.
    bool CommitEdit(const std::string& text);

private:
    std::vector<std::string> m_items;
    int m_nSelection = -1;
    int m_nEditIndex = -1;
};
