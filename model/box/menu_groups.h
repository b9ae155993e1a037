// A menu's sub-menu groups in its element record's m_vecRows2: one group
// per item, each a count string, then that many pairs of display text and
// link. A count is read saturating and held to the pairs that follow it,
// so the groups always tile the list from its first string.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A group: its count string's index and the pairs it holds.
struct CMenuGroup
{
    size_t m_nStart = 0;
    size_t m_nCount = 0;

    size_t End() const { return m_nStart + 1 + 2 * m_nCount; }
    friend bool operator==(const CMenuGroup&, const CMenuGroup&) = default;
};

// The groups of m_vecRows2 from its first string, in order.
std::vector<CMenuGroup> WalkMenuGroups(const std::vector<std::string>& groups);

// A count beyond the pairs that follow it is rewritten to the pairs its
// group holds, so that a group appended after it stays a group of its own
// (the walk, and so the site, reads the same groups before and after).
// True when a count changed.
bool RepairMenuGroupCounts(std::vector<std::string>& groups);
