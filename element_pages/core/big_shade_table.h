// The Big Text Box II's contents without windows: the first-use samples and
// the table of cells row by row, each cell behind its 20-character prefix,
// as the contents page shows and edits it. Only complete rows are shown and
// edited; the column count is the bounded one every reader of the table
// uses.
#pragma once

#include "model/box/element_data.h"
#include "model/box/slots/big_text_box2_slots.h"

#include <set>
#include <string>
#include <vector>

// A cell of a new row or column: an ordinary cell with nothing set.
inline constexpr const char* kNewTableCell = "30000000000000000000New Data";
// The table view's width, shared by its columns.
inline constexpr int kTableViewWidth = 320;

// First use: the middle title, four list lines and the table's title and
// 4 x 4 cells after what the lists hold, then the contents flag. Does
// nothing once the flag is set; true when it put the samples in.
bool PutBigShadeSamples(CElementData& data);

// What the table view shows of a cell: its text after the prefix, "---" for
// a cell merged into its left neighbour, "|||" for one merged into the cell
// above. A cell shorter than the prefix shows whole.
std::string TableCellViewText(const std::string& cell);

class CShadeTable
{
public:
    explicit CShadeTable(CElementData& data)
        : m_data(data)
    {
    }

    size_t Columns() const { return TableColumnCount(m_data); }
    // Complete rows.
    size_t Rows() const;
    bool HasRow(int row) const { return row >= 0 && size_t(row) < Rows(); }

    // "Column1" ... "ColumnN".
    std::vector<std::string> Captions() const;
    // Each column's width in the view: the view's width shared; 0 without
    // columns.
    int ColumnWidth() const;
    // The complete rows' cells as the view shows them.
    std::vector<std::vector<std::string>> ViewLines() const;

    // A complete row's cells as the row editor takes them: a cell shorter
    // than its prefix becomes an ordinary cell of its whole text. Empty for
    // a row that does not exist.
    std::vector<std::string> RowCells(int row) const;
    // False when the row does not exist or the cells are not one per column.
    bool ReplaceRow(int row, const std::vector<std::string>& cells);

    // A row of new cells after the last cell; false without columns.
    bool AddRow();
    // One column more: a new cell after every cell of the old last column
    // (after every cell when there was none). False, changing nothing, at
    // kMaxTableColumns.
    bool AddColumn();
    // Keeps the complete rows not among the indexes; the cells after the
    // last complete row go too. False without columns or indexes.
    bool RemoveRows(const std::set<int>& rows);
    // Drops every cell of the last column (of one column: every cell);
    // false without columns.
    bool RemoveLastColumn();

private:
    void SetColumns(size_t columns) { m_data[BigTextBox2Slots::Columns] = int32_t(columns); }

    CElementData& m_data;
};
