/*
 * Keeps two fixed-size lists of tree copies, newest at index 0. A push copies the incoming tree,
 * shifts the entries down and then fills entry 0, and that order matters because the source may
 * itself be an entry. Clearing only marks entries unused.
 */
#include "layout_editor/core/layout_history.h"

#include <cstring>

namespace {

void ShiftDown(std::array<CLayoutHistoryEntry, kLayoutHistorySize>& entries)
{
    // Runs from the oldest end, so each entry is copied on before it is overwritten; going upwards
    // would spread entry 0 over the whole list.
    for (int i = kLayoutHistorySize - 2; i >= 0; --i) {
        CLayoutHistoryEntry& from = entries[size_t(i)];
        CLayoutHistoryEntry& to = entries[size_t(i) + 1];
        to.m_bUsed = from.m_bUsed;
        to.m_strLabel = from.m_strLabel;
        to.m_tree = from.m_tree;
    }
}

void Fill(CLayoutHistoryEntry& entry, const CLayoutBox& tree, std::string label)
{
    entry.m_bUsed = true;
    entry.m_strLabel = std::move(label);
    entry.m_tree = tree;
    // Relinks the copy's parent pointers within the entry's own tree, with no parent above its
    // root.
    entry.m_tree.LinkParents(nullptr);
}

} // namespace

std::string MakeActionLabel(const std::string& prefix, const CLayoutBox* box)
{
    std::string label = prefix;
    if (box) {
        if (!prefix.empty()) {
            label += ' ';
        }
        label += "the layout '" + box->m_strName + "'";
    }
    return label;
}

void CLayoutHistory::PushRestoreEntry(const CLayoutBox& tree, const std::string& label)
{
    // The tree may be an entry's own copy (restoring an entry): copy it
    // before the entries move.
    const CLayoutBox copy(tree);
    ShiftDown(m_restore);
    // The label is read only after the shift, so it must not refer to a label stored in this list.
    // An empty one is stored as "Action" plus the key text.
    Fill(m_restore[0], copy, (label.empty() ? std::string("Action") : label) + kRestoreKeyText);
    // Only entry 1 can still carry the key text: every older one lost it when
    // it was entry 1.
    CLayoutHistoryEntry& previous = m_restore[1];
    if (previous.m_bUsed) {
        previous.m_strLabel = StripRestoreKeyText(previous.m_strLabel);
    }
}

void CLayoutHistory::PushRepeatEntry(const CLayoutBox& box, const std::string& label)
{
    const CLayoutBox copy(box);
    ShiftDown(m_repeat);
    Fill(m_repeat[0], copy, label);
}

void CLayoutHistory::ClearRestore()
{
    for (CLayoutHistoryEntry& entry : m_restore) {
        // The label and tree stay in memory until a later push overwrites them, so readers must
        // check m_bUsed first.
        entry.m_bUsed = false;
    }
}

void CLayoutHistory::ClearRepeat()
{
    for (CLayoutHistoryEntry& entry : m_repeat) {
        entry.m_bUsed = false;
    }
}

std::string StripRestoreKeyText(const std::string& label)
{
    const size_t keyLength = std::strlen(kRestoreKeyText);
    // The length test comes first because the subtraction is unsigned and would wrap for a label
    // shorter than the key text.
    if (label.size() >= keyLength
        && label.compare(label.size() - keyLength, keyLength, kRestoreKeyText) == 0) {
        return label.substr(0, label.size() - keyLength);
    }
    return label;
}
