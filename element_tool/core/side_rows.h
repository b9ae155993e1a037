// Rows of the pages that edit four sides (or corners) alike, and the
// joining of row lists into one table.
#pragma once

#include "element_tool/core/property_page.h"

#include <algorithm>
#include <array>

// A size of 0 to 1000000; outside it "0" is applied, an empty edit changes
// nothing.
inline CBindingRow SideSizeRow(int id, const CTreeNumber<int32_t>& property)
{
    CBindingRow row { id, RowKind::IntEdit, TreeField(property) };
    row.m_bRanged = true;
    row.m_fMax = kSizeMax;
    row.m_boxRange = RangeRule::Zero;
    row.m_allRange = RangeRule::Zero;
    row.m_boxEmpty = EmptyRule::Ignore;
    row.m_allEmpty = EmptyRule::Ignore;
    return row;
}

inline std::array<CBindingRow, 4> SideChoiceRows(const std::array<int, 4>& ids,
    const std::array<const CTreeChoice<int32_t>*, 4>& properties, std::span<const char* const> items)
{
    std::array<CBindingRow, 4> rows;
    for (size_t i = 0; i < 4; ++i) {
        rows[i] = { ids[i], RowKind::Choice, TreeField(*properties[i]) };
        rows[i].m_items = items;
    }
    return rows;
}

inline std::array<CBindingRow, 4> SideColorRows(
    const std::array<int, 4>& ids, const std::array<const CTreeColor*, 4>& properties)
{
    std::array<CBindingRow, 4> rows;
    for (size_t i = 0; i < 4; ++i) {
        rows[i] = { ids[i], RowKind::Color, TreeField(*properties[i]) };
    }
    return rows;
}

template <size_t... N> std::array<CBindingRow, (N + ...)> JoinRows(const std::array<CBindingRow, N>&... parts)
{
    std::array<CBindingRow, (N + ...)> rows;
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), rows.begin() + at), at += N), ...);
    return rows;
}
