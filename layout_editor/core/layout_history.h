// The Layout Tool's restore list (copies of the page tree taken before each
// action) and repeat list (templates inserted from the template list): 20
// entries each, the newest first, kept in memory only.
#pragma once

#include "model/box/layout_box.h"

#include <array>
#include <string>

inline constexpr int kLayoutHistorySize = 20;

// Shown after the newest restore label only.
inline constexpr char kRestoreKeyText[] = "\tCtrl + Z";

struct CLayoutHistoryEntry
{
    bool m_bUsed = false;
    // Restore list: the action label; repeat list: the inserted box's name.
    std::string m_strLabel;
    // Restore list: the page tree before the action; repeat list: the
    // template that was inserted.
    CLayoutBox m_tree;
};

// The prefix and, with a box, a blank (after a prefix), "the layout '", the
// box's name and "'".
std::string MakeActionLabel(const std::string& prefix, const CLayoutBox* box);

class CLayoutHistory
{
public:
    // Moves every entry one place down (the oldest is lost) and makes entry
    // 0 a copy of tree labelled label ("Action" when empty) with the key
    // text; entry 1 loses the key text.
    void PushRestoreEntry(const CLayoutBox& tree, const std::string& label);
    // Moves every entry one place down and makes entry 0 a copy of box
    // labelled label as it stands.
    void PushRepeatEntry(const CLayoutBox& box, const std::string& label);

    void ClearRestore();
    void ClearRepeat();

    std::array<CLayoutHistoryEntry, kLayoutHistorySize>& Restore() { return m_restore; }
    std::array<CLayoutHistoryEntry, kLayoutHistorySize>& Repeat() { return m_repeat; }
    const std::array<CLayoutHistoryEntry, kLayoutHistorySize>& Restore() const { return m_restore; }
    const std::array<CLayoutHistoryEntry, kLayoutHistorySize>& Repeat() const { return m_repeat; }

private:
    std::array<CLayoutHistoryEntry, kLayoutHistorySize> m_restore;
    std::array<CLayoutHistoryEntry, kLayoutHistorySize> m_repeat;
};

// label without a trailing key text.
std::string StripRestoreKeyText(const std::string& label);
