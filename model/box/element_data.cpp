/*
 * Clears and compares the element data and reads the table's column count within its limits.
 */
#include "model/box/element_data.h"

#include "model/box/slots/big_text_box2_slots.h"

#include <algorithm>

void CElementData::Reset()
{
    m_abFlag.fill(false);
    m_anValue.fill(0);
    m_afValue.fill(0.0f);
    std::fill_n(m_aclrColor.begin(), 4, COLORREF(0));
    m_arcRect.fill(RECT {});
    for (std::string& text : m_astrText) {
        text.clear();
    }
    m_vecRows.clear();
    m_vecRows2.clear();
    m_vecNumbers.clear();
}

bool CElementData::SameChoicesAndRows(const CElementData& other) const
{
    // Table cells and m_vecNumbers are not compared either.
    return m_abFlag == other.m_abFlag && m_anValue == other.m_anValue && m_aclrColor == other.m_aclrColor
        && m_arcRect == other.m_arcRect && m_vecRows == other.m_vecRows;
}

size_t TableColumnCount(const CElementData& data)
{
    const int32_t columns = data[BigTextBox2Slots::Columns];
    // The test below 1 comes before the cast, since a negative number cast to size_t would come
    // out as the maximum.
    return columns < 1 ? 0 : std::min(size_t(columns), kMaxTableColumns);
}
