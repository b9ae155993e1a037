/*
 * Turns the cell strings of a table row into editable members and back, and decides which merges a
 * cell may take. CTableRowEditor keeps the row's own cells and only the merge states of the rows
 * above and below; CheckMerge compares them, ChooseMerge stores the outcome and BuildCells encodes
 * the row again. The neighbour rows must be loaded before a merge is checked, since an empty row
 * above counts as no row above.
 */
#include "element_tool/dialogs/core/table_row_cells.h"

#include "model/text/colour_text.h"
#include "model/text/control_values.h"

#include <cstdio>

namespace {

// The characters of the field that the cell holds; empty past its end.
std::string_view Field(std::string_view cell, size_t start, size_t length)
{
    // substr throws when start lies past the end, so short cells need this test; a length that
    // runs over is cut by substr itself.
    return start < cell.size() ? cell.substr(start, length) : std::string_view();
}

// A combo index stored as a number; out of the list it selects nothing.
int ReadIndex(std::string_view field, int count)
{
    const int value = ParseControlInt(field);
    return value >= 0 && value < count ? value : -1;
}

std::optional<COLORREF> ReadColour(std::string_view field)
{
    // The leading flag keeps black ("1000000") apart from no colour ("0000000").
    if (field.empty() || field[0] != '1')
        return std::nullopt;
    return COLORREF(ParseHexNumber(std::string(field.substr(1))));
}

std::string WriteColour(const std::optional<COLORREF>& colour)
{
    return colour ? "1" + FormatHex6(int32_t(*colour)) : "0000000";
}

} // namespace

// Offsets: 0 bold, 1 merge, 3 alignment, 4 font size (two digits), 6 text colour and 13 background
// (seven each), 20 the text. "300205", fourteen zeros and "Hi" read as not bold, no merge,
// alignment 2, font size 5, no colours and the text "Hi".
CTableCell ParseTableCell(std::string_view cell)
{
    CTableCell result;
    result.m_bBold = !cell.empty() && cell[0] == '4';
    const std::string_view merge = Field(cell, 1, 1);
    // An unknown mark means no merge here, while NeighbourMergeState counts it as 2.
    result.m_nMerge = merge == "1" ? kMergeLeft : merge == "2" ? kMergeUp : kMergeNone;
    result.m_nAlign = ReadIndex(Field(cell, 3, 1), kTableAlignCount);
    result.m_nFontSize = ReadIndex(Field(cell, 4, 2), kTableFontSizeCount);
    result.m_clrText = ReadColour(Field(cell, 6, 7));
    result.m_clrBack = ReadColour(Field(cell, 13, 7));
    result.m_strText = std::string(Field(cell, kTableCellPrefixLength, std::string_view::npos));
    return result;
}

std::string BuildTableCell(const CTableCell& cell)
{
    std::string text = cell.m_bBold ? "4" : "3";
    // Writes offsets 1 and 2 together. The reader skips offset 2, so another character found there
    // is not kept.
    text += cell.m_nMerge == kMergeLeft ? "10" : cell.m_nMerge == kMergeUp ? "20" : "00";
    // An empty selection (-1) is written as 0 and so comes back as the first entry.
    text += std::to_string(cell.m_nAlign >= 0 && cell.m_nAlign < kTableAlignCount ? cell.m_nAlign : 0);
    char size[8];
    // Two digits, "05" for 5, keep the colours at their offsets.
    std::snprintf(size, sizeof size, "%02d",
        cell.m_nFontSize >= 0 && cell.m_nFontSize < kTableFontSizeCount ? cell.m_nFontSize : 0);
    text += size;
    text += WriteColour(cell.m_clrText);
    text += WriteColour(cell.m_clrBack);
    return text + cell.m_strText;
}

int NeighbourMergeState(std::string_view cell)
{
    if (cell.size() < 2 || cell[1] == '0')
        return 0;
    return cell[1] == '1' ? 1 : 2;
}

void CTableRowEditor::LoadNeighbourRows(
    const std::vector<std::string>& rowBelow, const std::vector<std::string>& rowAbove)
{
    // The states are copies: a later change to a neighbour row needs a new load.
    m_anBelowMerge.clear();
    for (const std::string& cell : rowBelow)
        m_anBelowMerge.push_back(NeighbourMergeState(cell));
    m_anAboveMerge.clear();
    for (const std::string& cell : rowAbove)
        m_anAboveMerge.push_back(NeighbourMergeState(cell));
}

void CTableRowEditor::LoadRowCells(const std::vector<std::string>& row)
{
    m_vecCells.clear();
    for (const std::string& cell : row)
        m_vecCells.push_back(ParseTableCell(cell));
}

bool CTableRowEditor::IsLineEnabled(size_t cell) const
{
    return cell < m_vecCells.size() && m_vecCells[cell].m_nMerge == kMergeNone;
}

// The rules run in order and the first that applies gives the message. Nothing is changed here,
// and "No Merge" is never refused.
std::optional<std::string> CTableRowEditor::CheckMerge(size_t i, int choice) const
{
    // The range tests in these three helpers let i + 1 run past the last cell and let rows differ
    // in length; a cell that is not there matches no state.
    const auto above = [&](size_t k, int state) { return k < m_anAboveMerge.size() && m_anAboveMerge[k] == state; };
    const auto below = [&](size_t k, int state) { return k < m_anBelowMerge.size() && m_anBelowMerge[k] == state; };
    const auto here = [&](size_t k, int state) { return k < m_vecCells.size() && m_vecCells[k].m_nMerge == state; };
    if (choice == kMergeUp) {
        if (above(i, 1))
            return "The upper cell already merged with its left cell.";
        // The cell up and to the right has joined the upper one, so merging up would take only
        // part of a wider cell. With states 0, 0, 1 above, cell 1 is refused.
        if (above(i + 1, 1))
            return "The upper cell already merged with its right cell.";
        if (m_anAboveMerge.empty())
            return "The first row does not have the upper cell to merge.";
        if (here(i + 1, kMergeLeft))
            return "The right cell already merged with this cell.";
    } else if (choice == kMergeLeft) {
        if (below(i, 2))
            return "The under cell already merged with this cell. This cell only can be merged with the upper cell.";
        // The first cell has no left neighbour below it either.
        if (i >= 1 && below(i - 1, 2))
            return "The left cell already merged with its under cell.";
        // Must come before the use of i - 1 below, which would wrap round for an unsigned 0.
        if (i == 0)
            return "The first cell does not have the left cell to merge.";
        if (here(i - 1, kMergeUp))
            return "The left cell already merged with the upper cell.";
    }
    return std::nullopt;
}

std::optional<std::string> CTableRowEditor::ChooseMerge(size_t cell, int choice)
{
    if (cell >= m_vecCells.size())
        return std::nullopt;
    std::optional<std::string> refusal = CheckMerge(cell, choice);
    // A refusal also drops a merge the cell held before.
    m_vecCells[cell].m_nMerge = refusal ? kMergeNone : choice;
    return refusal;
}

std::vector<std::string> CTableRowEditor::BuildCells() const
{
    std::vector<std::string> cells;
    // A merged cell keeps its text, size and colours in the string, although its line is disabled.
    for (const CTableCell& cell : m_vecCells)
        cells.push_back(BuildTableCell(cell));
    return cells;
}
