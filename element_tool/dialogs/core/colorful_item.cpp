/*
 * Converts one item between a struct and its run of rows in a flat list of strings. Reading and
 * writing index the rows unchecked, so HasColorfulItem must hold for the index first.
 */
#include "element_tool/dialogs/core/colorful_item.h"

#include "model/text/colour_text.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <cmath>

namespace {

size_t FirstRow(int index)
{
    return size_t(index) * kColorfulRowsPerItem;
}

float Finite(float size)
{
    // Infinity and NaN become 0 both when parsing and when formatting.
    return std::isfinite(size) ? size : 0.0f;
}

} // namespace

bool HasColorfulItem(const std::vector<std::string>& rows, int index)
{
    // Offset 8 is the last row used, so index 0 needs at least 9 rows; a negative index is refused
    // before the cast makes it huge.
    return index >= 0 && FirstRow(index) + 8 < rows.size();
}

CColorfulItem ReadColorfulItem(const std::vector<std::string>& rows, int index)
{
    const size_t first = FirstRow(index);
    CColorfulItem item;
    item.m_fSize = ParseColorfulSize(rows[first]);
    item.m_nUnit = ParseControlInt(rows[first + 1]);
    // Any non-empty text reads as bold, not just the "O" written below.
    item.m_bBold = !rows[first + 2].empty();
    item.m_clrColor = ParseColorDigits(rows[first + 6]);
    item.m_strText = rows[first + 7];
    item.m_strLink = rows[first + 8];
    return item;
}

void WriteColorfulItem(std::vector<std::string>& rows, int index, const CColorfulItem& item)
{
    const size_t first = FirstRow(index);
    rows[first] = FormatColorfulSize(item.m_fSize);
    rows[first + 1] = FormatInt(item.m_nUnit);
    rows[first + 2] = item.m_bBold ? "O" : "";
    // Offsets 3 to 5 are skipped and keep their text.
    rows[first + 6] = FormatColorAsDigits(item.m_clrColor);
    rows[first + 7] = item.m_strText;
    rows[first + 8] = item.m_strLink;
}

std::string FormatColorfulSize(float size)
{
    return FormatFloat(Finite(size));
}

float ParseColorfulSize(const std::string& text)
{
    return Finite(ParseControlFloat(text));
}
