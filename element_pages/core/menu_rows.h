// A menu's items, sub-menu groups and sub-menu widths in its element
// record: three strings per item in m_vecRows ("O" marks an item with a
// sub-menu), one group per item in m_vecRows2 (a count, then that many
// pairs of display text and link), one width per item in m_vecNumbers.
#pragma once

#include "model/box/element_data.h"
#include "model/box/menu_groups.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct CMenuItem
{
    std::string m_strText;
    std::string m_strLink;
    bool m_bHasSub = false;

    friend bool operator==(const CMenuItem&, const CMenuItem&) = default;
};

using CMenuEntry = std::pair<std::string, std::string>;

// What the contents page gives a menu at its load, and the templates give a
// menu of theirs: the groups' counts repaired, the sample groups once (flag
// 1 marks them given), then a group and a width for every item. True when
// it wrote.
bool PutMenuFirstContents(CElementData& data);

class CMenuRows
{
public:
    explicit CMenuRows(CElementData& data)
        : m_data(data)
    {
    }

    // Whole triples only.
    size_t ItemCount() const { return m_data.m_vecRows.size() / 3; }
    bool HasItem(int item) const { return item >= 0 && size_t(item) < ItemCount(); }
    CMenuItem Item(size_t item) const;
    void SetItem(size_t item, const CMenuItem& value);

    std::optional<CMenuGroup> FindGroup(size_t item) const;
    // A count beyond its group's entries becomes the entries held; true
    // when one did.
    bool RepairCounts() { return RepairMenuGroupCounts(m_data.m_vecRows2); }
    // The four sample entries of every item.
    void AppendSampleGroups();
    // A group "0" and a width 0 for every item without them; true when it
    // wrote.
    bool EnsureGroups();

    // A new item with an empty group and no width of its own.
    void AppendItem(const CMenuItem& item);
    // The existing items among the indexes with their groups and widths.
    void RemoveItems(const std::set<int>& items);
    // Items item and item + 1 change places with their groups and widths.
    bool SwapItems(size_t item);

    std::vector<CMenuEntry> Entries(size_t item) const;
    bool AddEntry(size_t item, const CMenuEntry& entry);
    bool SetEntry(size_t item, size_t entry, const CMenuEntry& value);
    void RemoveEntries(size_t item, const std::set<int>& entries);
    // Entries entry and entry + 1 of the item's group change places.
    bool SwapEntries(size_t item, size_t entry);

    // The item's own sub-menu width; none when the list lacks its entry.
    std::optional<int32_t> Width(size_t item) const;
    bool SetWidth(size_t item, int32_t width);

private:
    // The group's count rewritten, its strings kept.
    void SetCount(const CMenuGroup& group, size_t count);

    CElementData& m_data;
};
