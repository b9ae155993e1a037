// The cells of one table row as the row editor ("Edit Strings") shows them:
// each cell string is a 20-character prefix (bold, merge, alignment, font
// size, text and background colour) followed by the cell's text. Reading,
// rebuilding, the merge rules and each line's enabling, without a window.
#pragma once

#include "model/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The choices of a line's merge combo, in list order.
enum ETableMerge : int
{
    kMergeNone = 0,
    kMergeLeft = 1,
    kMergeUp = 2,
};

inline constexpr int kTableAlignCount = 5; // "not-set", "Left", "Right", "Center", "Justify"
inline constexpr int kTableFontSizeCount = 81; // "n-s", "1" ... "80"
inline constexpr size_t kTableCellPrefixLength = 20;

struct CTableCell
{
    bool m_bBold = false;
    int m_nMerge = kMergeNone;
    // -1: nothing selected in the combo (written as 0).
    int m_nAlign = 0;
    int m_nFontSize = 0;
    // No colour: the picker stays on "not-set".
    std::optional<COLORREF> m_clrText;
    std::optional<COLORREF> m_clrBack;
    std::string m_strText;

    friend bool operator==(const CTableCell&, const CTableCell&) = default;
};

// A cell shorter than its prefix reads the fields it lacks as their
// defaults and its text as empty.
CTableCell ParseTableCell(std::string_view cell);
std::string BuildTableCell(const CTableCell& cell);

// The merge state of a cell of the row above or below: '0' 0, '1' 1, any
// other second character 2; a cell without one counts as not merged.
int NeighbourMergeState(std::string_view cell);

// One row being edited, with the stored merge states of its neighbours.
class CTableRowEditor
{
public:
    void LoadNeighbourRows(const std::vector<std::string>& rowBelow, const std::vector<std::string>& rowAbove);
    void LoadRowCells(const std::vector<std::string>& row);

    std::vector<CTableCell>& Cells() { return m_vecCells; }
    const std::vector<CTableCell>& Cells() const { return m_vecCells; }

    // A line's bold box, colours, sizes and text are enabled only while its
    // merge combo is on "No Merge".
    bool IsLineEnabled(size_t cell) const;

    // The message that refuses the choice for the cell (the combo then goes
    // back to "No Merge"), or nothing when the choice stands. The cells'
    // own merge states are the combos as they stand.
    std::optional<std::string> CheckMerge(size_t cell, int choice) const;

    // Sets the cell's merge choice, or "No Merge" with the message when a
    // rule refuses it.
    std::optional<std::string> ChooseMerge(size_t cell, int choice);

    // The rebuilt cell strings, in order.
    std::vector<std::string> BuildCells() const;

private:
    std::vector<CTableCell> m_vecCells;
    std::vector<int> m_anAboveMerge;
    std::vector<int> m_anBelowMerge;
};
