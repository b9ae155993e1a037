/*
 * Edits a menu's three parallel lists in place, with the item index as the only link between them.
 * Items sit at fixed steps of three strings and widths at one number each, but groups vary in
 * length, so a group is found by walking the list from its front. PutMenuFirstContents brings the
 * lists into step, and the editing methods rely on that: they look up the group, change its
 * strings, then rewrite its count. A group looked up earlier holds positions that a later insert
 * or erase before it makes stale.
 */
#include "element_pages/core/menu_rows.h"

#include "model/box/slots/menu_slots.h"

#include <algorithm>

bool PutMenuFirstContents(CElementData& data)
{
    CMenuRows rows(data);
    // Before anything is appended: a short last group would take what
    // follows it as its own entries.
    bool wrote = rows.RepairCounts();
    // The flag is set even when the menu has no items, so items added later start with empty
    // groups instead of samples.
    if (!data[MenuSlots::SubMenusMade]) {
        rows.AppendSampleGroups();
        data[MenuSlots::SubMenusMade] = true;
        wrote = true;
    }
    // EnsureGroups stands first so that an earlier write cannot short-circuit it away.
    return rows.EnsureGroups() || wrote;
}

// The caller must pass an existing item, as nothing is checked here. Item 2 reads strings 6, 7 and
// 8, and a mark other than "O" counts as no sub-menu.
CMenuItem CMenuRows::Item(size_t item) const
{
    const std::vector<std::string>& rows = m_data.m_vecRows;
    return { rows[3 * item], rows[3 * item + 1], rows[3 * item + 2] == "O" };
}

void CMenuRows::SetItem(size_t item, const CMenuItem& value)
{
    std::vector<std::string>& rows = m_data.m_vecRows;
    rows[3 * item] = value.m_strText;
    rows[3 * item + 1] = value.m_strLink;
    rows[3 * item + 2] = value.m_bHasSub ? "O" : "X";
}

// A group's place depends on the counts of all groups before it: in "0", "1", "Home", "#", "0"
// item 1 starts at 1 and item 2 at 4. The walk is repeated on each call, so the result fits the
// list as it stands now.
std::optional<CMenuGroup> CMenuRows::FindGroup(size_t item) const
{
    const std::vector<CMenuGroup> groups = WalkMenuGroups(m_data.m_vecRows2);
    if (item >= groups.size()) {
        return std::nullopt;
    }
    return groups[item];
}

void CMenuRows::AppendSampleGroups()
{
    // Each item gets nine strings, the count "4" and four pairs; the second item's first entry
    // reads "SubMenu 2-1".
    for (size_t item = 0; item < ItemCount(); ++item) {
        std::vector<std::string>& groups = m_data.m_vecRows2;
        groups.push_back("4");
        for (int sample = 1; sample <= 4; ++sample) {
            groups.push_back("SubMenu " + std::to_string(item + 1) + "-" + std::to_string(sample));
            groups.push_back("#");
        }
    }
}

bool CMenuRows::EnsureGroups()
{
    bool wrote = false;
    const size_t found = WalkMenuGroups(m_data.m_vecRows2).size();
    // Only the items past the last group found get one, so three items with one group gain two "0"
    // strings. The widths likewise only grow, and values already there stay.
    for (size_t item = found; item < ItemCount(); ++item) {
        m_data.m_vecRows2.push_back("0");
        wrote = true;
    }
    if (m_data.m_vecNumbers.size() < ItemCount()) {
        m_data.m_vecNumbers.resize(ItemCount(), 0);
        wrote = true;
    }
    return wrote;
}

void CMenuRows::AppendItem(const CMenuItem& item)
{
    // After the last whole triple.
    std::vector<std::string>& rows = m_data.m_vecRows;
    // Leftover strings of a broken triple move behind the new item: with seven strings the insert
    // goes to position 6. The group and width go to the ends of their lists, which matches the new
    // item only if every earlier item already has both.
    const auto at = rows.begin() + std::ptrdiff_t(3 * ItemCount());
    rows.insert(at, { item.m_strText, item.m_strLink, item.m_bHasSub ? "O" : "X" });
    m_data.m_vecRows2.push_back("0");
    m_data.m_vecNumbers.push_back(0);
}

void CMenuRows::RemoveItems(const std::set<int>& items)
{
    // Highest index first, so an erase never shifts an item still to be removed. For 0 and 2, item
    // 2 goes before item 0.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!HasItem(*it)) {
            continue;
        }
        const size_t item = size_t(*it);
        std::vector<std::string>& rows = m_data.m_vecRows;
        rows.erase(rows.begin() + std::ptrdiff_t(3 * item), rows.begin() + std::ptrdiff_t(3 * item + 3));
        if (const std::optional<CMenuGroup> group = FindGroup(item)) {
            std::vector<std::string>& groups = m_data.m_vecRows2;
            groups.erase(groups.begin() + std::ptrdiff_t(group->m_nStart), groups.begin() + std::ptrdiff_t(group->End()));
        }
        std::vector<int32_t>& widths = m_data.m_vecNumbers;
        if (item < widths.size()) {
            widths.erase(widths.begin() + std::ptrdiff_t(item));
        }
    }
}

bool CMenuRows::SwapItems(size_t item)
{
    if (item + 1 >= ItemCount()) {
        return false;
    }
    std::vector<std::string>& rows = m_data.m_vecRows;
    std::swap_ranges(rows.begin() + std::ptrdiff_t(3 * item), rows.begin() + std::ptrdiff_t(3 * item + 3),
        rows.begin() + std::ptrdiff_t(3 * item + 3));
    const std::optional<CMenuGroup> first = FindGroup(item);
    const std::optional<CMenuGroup> second = FindGroup(item + 1);
    if (first && second) {
        // The second group, then the first, where the first began: groups of
        // any lengths change places whole.
        std::vector<std::string>& groups = m_data.m_vecRows2;
        // With "1", "A", "#" followed by "0", the rotation gives "0", "1", "A", "#", and the
        // groups after the pair keep their positions.
        std::rotate(groups.begin() + std::ptrdiff_t(first->m_nStart), groups.begin() + std::ptrdiff_t(second->m_nStart),
            groups.begin() + std::ptrdiff_t(second->End()));
    }
    std::vector<int32_t>& widths = m_data.m_vecNumbers;
    if (item + 1 < widths.size()) {
        std::swap(widths[item], widths[item + 1]);
    }
    return true;
}

std::vector<CMenuEntry> CMenuRows::Entries(size_t item) const
{
    std::vector<CMenuEntry> entries;
    if (const std::optional<CMenuGroup> group = FindGroup(item)) {
        const std::vector<std::string>& groups = m_data.m_vecRows2;
        // Pair k lies at start + 2k + 1 and the string after it, because the count takes the first
        // place.
        for (size_t k = 0; k < group->m_nCount; ++k) {
            entries.emplace_back(groups[group->m_nStart + 2 * k + 1], groups[group->m_nStart + 2 * k + 2]);
        }
    }
    return entries;
}

// Must go with each insert or removal of pairs, since the walk finds the next group through this
// count.
void CMenuRows::SetCount(const CMenuGroup& group, size_t count)
{
    m_data.m_vecRows2[group.m_nStart] = std::to_string(count);
}

bool CMenuRows::AddEntry(size_t item, const CMenuEntry& entry)
{
    const std::optional<CMenuGroup> group = FindGroup(item);
    if (!group) {
        return false;
    }
    std::vector<std::string>& groups = m_data.m_vecRows2;
    // The insert lies behind the group's start, so the start found above is still right for
    // SetCount.
    groups.insert(groups.begin() + std::ptrdiff_t(group->End()), { entry.first, entry.second });
    SetCount(*group, group->m_nCount + 1);
    return true;
}

bool CMenuRows::SetEntry(size_t item, size_t entry, const CMenuEntry& value)
{
    const std::optional<CMenuGroup> group = FindGroup(item);
    if (!group || entry >= group->m_nCount) {
        return false;
    }
    m_data.m_vecRows2[group->m_nStart + 2 * entry + 1] = value.first;
    m_data.m_vecRows2[group->m_nStart + 2 * entry + 2] = value.second;
    return true;
}

void CMenuRows::RemoveEntries(size_t item, const std::set<int>& entries)
{
    const std::optional<CMenuGroup> group = FindGroup(item);
    if (!group) {
        return;
    }
    std::vector<std::string>& groups = m_data.m_vecRows2;
    size_t removed = 0;
    // Backwards again, so the lower positions hold while the original count serves as the bound.
    // From three entries at start 0, removing 0 and 2 erases at 5, then at 1, and leaves the count
    // 1.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (*it < 0 || size_t(*it) >= group->m_nCount) {
            continue;
        }
        const auto at = groups.begin() + std::ptrdiff_t(group->m_nStart + 2 * size_t(*it) + 1);
        groups.erase(at, at + 2);
        ++removed;
    }
    if (removed > 0) {
        SetCount(*group, group->m_nCount - removed);
    }
}

bool CMenuRows::SwapEntries(size_t item, size_t entry)
{
    const std::optional<CMenuGroup> group = FindGroup(item);
    // The last entry has no successor to swap with: of two entries only entry 0 passes.
    if (!group || entry + 1 >= group->m_nCount) {
        return false;
    }
    std::vector<std::string>& groups = m_data.m_vecRows2;
    const size_t at = group->m_nStart + 2 * entry + 1;
    std::swap(groups[at], groups[at + 2]);
    std::swap(groups[at + 1], groups[at + 3]);
    return true;
}

std::optional<int32_t> CMenuRows::Width(size_t item) const
{
    if (item >= m_data.m_vecNumbers.size()) {
        return std::nullopt;
    }
    return m_data.m_vecNumbers[item];
}

// True means the stored width really changed; an equal value and a missing width both give false.
bool CMenuRows::SetWidth(size_t item, int32_t width)
{
    if (item >= m_data.m_vecNumbers.size() || m_data.m_vecNumbers[item] == width) {
        return false;
    }
    m_data.m_vecNumbers[item] = width;
    return true;
}
