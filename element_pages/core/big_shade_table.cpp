/*
 * Fills a Big Text Box II with sample contents on first use and edits its table, which is one flat
 * vector of cells read row by row. The cell at a row and column sits at row * columns + column, so
 * a change of the column count has to lay the cells out anew in the same step. The table class
 * keeps no cells of its own: it works directly on the element data it was given and reads the
 * column count from there on each call. Cells after the last complete row are left out of the
 * view.
 */
#include "element_pages/core/big_shade_table.h"

#include "model/box/slots/big_text_box2_slots.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// TableCellViewText cuts this many characters off a cell, so kOrdinaryPrefix, the sample cells and
// kNewTableCell must all start with a prefix of exactly this length.
constexpr size_t kCellPrefix = 20;
constexpr const char* kOrdinaryPrefix = "30000000000000000000";

constexpr std::array<const char*, 4> kSampleLines = { "A sentence is a group of words.",
    "The voting session marked the end of tumultuous weeks of debate between the rival parties.",
    "The fact is that even elementary school students know many of the facts.",
    "Tessellon is really amazing tool for website developer." };

// Four rows of four, in row order; the count must stay a multiple of the 4 columns that
// PutBigShadeSamples stores.
constexpr std::array<const char*, 16> kSampleCells = { "40000000000000000000Header1",
    "40000000000000000000Header2", "40000000000000000000Header3", "40000000000000000000Header4",
    "30000000000000000000Left1", "30000000000000000000Good", "30000000000000000000Good",
    "30000000000000000000Good", "30000000000000000000Left2", "30000000000000000000Good",
    "30000000000000000000Excellent", "30000000000000000000Excellent", "30000000000000000000Left3",
    "30000000000000000000Excellent", "30000000000000000000Excellent", "30000000000000000000Excellent" };

} // namespace

bool PutBigShadeSamples(CElementData& data)
{
    if (data[BigTextBox2Slots::HasContents]) {
        return false;
    }
    data[BigTextBox2Slots::Title] = "Middle Title";
    data.m_vecRows.insert(data.m_vecRows.end(), kSampleLines.begin(), kSampleLines.end());
    data[BigTextBox2Slots::TableTitle] = "Table Big Title";
    data[BigTextBox2Slots::Columns] = 4;
    data.m_vecRows2.insert(data.m_vecRows2.end(), kSampleCells.begin(), kSampleCells.end());
    // Set last, and tested first above, so a second call adds no second set of samples.
    data[BigTextBox2Slots::HasContents] = true;
    return true;
}

std::string TableCellViewText(const std::string& cell)
{
    // This test comes first because the reads of cell[1] and the substr below need a full prefix.
    if (cell.size() < kCellPrefix) {
        return cell;
    }
    if (cell[1] == '1') {
        return "---";
    }
    if (cell[1] == '2') {
        return "|||";
    }
    // A cell of exactly 20 characters gives an empty text; "30000000000000000000Good" gives
    // "Good".
    return cell.substr(kCellPrefix);
}

size_t CShadeTable::Rows() const
{
    const size_t columns = Columns();
    // Whole division drops an unfinished row: 18 cells in 4 columns are 4 rows, with 2 cells left
    // over.
    return columns == 0 ? 0 : m_data.m_vecRows2.size() / columns;
}

std::vector<std::string> CShadeTable::Captions() const
{
    std::vector<std::string> captions;
    for (size_t column = 1; column <= Columns(); ++column) {
        captions.push_back("Column" + std::to_string(column));
    }
    return captions;
}

int CShadeTable::ColumnWidth() const
{
    const size_t columns = Columns();
    // The division rounds down: 4 columns get 80 each, 3 columns get 106 and leave 2 of the 320
    // unused.
    return columns == 0 ? 0 : kTableViewWidth / int(columns);
}

std::vector<std::vector<std::string>> CShadeTable::ViewLines() const
{
    const size_t columns = Columns();
    std::vector<std::vector<std::string>> lines(Rows());
    for (size_t row = 0; row < lines.size(); ++row) {
        for (size_t column = 0; column < columns; ++column) {
            lines[row].push_back(TableCellViewText(m_data.m_vecRows2[row * columns + column]));
        }
    }
    return lines;
}

std::vector<std::string> CShadeTable::RowCells(int row) const
{
    std::vector<std::string> cells;
    if (!HasRow(row)) {
        return cells;
    }
    const size_t columns = Columns();
    for (size_t column = 0; column < columns; ++column) {
        const std::string& cell = m_data.m_vecRows2[size_t(row) * columns + column];
        cells.push_back(cell.size() < kCellPrefix ? kOrdinaryPrefix + cell : cell);
    }
    return cells;
}

bool CShadeTable::ReplaceRow(int row, const std::vector<std::string>& cells)
{
    const size_t columns = Columns();
    // Both tests guard the copy below, which overwrites in place and would otherwise run over the
    // next row or past the end.
    if (!HasRow(row) || cells.size() != columns) {
        return false;
    }
    std::copy(cells.begin(), cells.end(), m_data.m_vecRows2.begin() + std::ptrdiff_t(size_t(row) * columns));
    return true;
}

bool CShadeTable::AddRow()
{
    const size_t columns = Columns();
    if (columns == 0) {
        return false;
    }
    // One column count of cells raises Rows() by exactly one, even after an unfinished row.
    m_data.m_vecRows2.insert(m_data.m_vecRows2.end(), columns, kNewTableCell);
    return true;
}

bool CShadeTable::AddColumn()
{
    const size_t columns = Columns();
    if (columns >= kMaxTableColumns) {
        return false;
    }
    std::vector<std::string> cells;
    cells.reserve(m_data.m_vecRows2.size() + Rows() + 1);
    for (size_t i = 0; i < m_data.m_vecRows2.size(); ++i) {
        cells.push_back(std::move(m_data.m_vecRows2[i]));
        // With 2 columns, a b c d becomes a b New c d New, which reads as two rows of 3 once the
        // count is raised.
        if (columns == 0 || i % columns == columns - 1) {
            cells.push_back(kNewTableCell);
        }
    }
    m_data.m_vecRows2 = std::move(cells);
    SetColumns(columns + 1);
    return true;
}

bool CShadeTable::RemoveRows(const std::set<int>& rows)
{
    const size_t columns = Columns();
    if (columns == 0 || rows.empty()) {
        return false;
    }
    std::vector<std::string> cells;
    const size_t count = Rows();
    for (size_t row = 0; row < count; ++row) {
        // An index that matches no row is ignored, but the call still rebuilds the cells and
        // returns true.
        if (rows.count(int(row)) == 0) {
            const auto first = m_data.m_vecRows2.begin() + std::ptrdiff_t(row * columns);
            cells.insert(cells.end(), std::make_move_iterator(first),
                std::make_move_iterator(first + std::ptrdiff_t(columns)));
        }
    }
    m_data.m_vecRows2 = std::move(cells);
    return true;
}

bool CShadeTable::RemoveLastColumn()
{
    const size_t columns = Columns();
    if (columns == 0) {
        return false;
    }
    std::vector<std::string> cells;
    // With one column every cell belongs to the last one, so the new vector stays empty and the
    // count drops to 0.
    if (columns > 1) {
        for (size_t i = 0; i < m_data.m_vecRows2.size(); ++i) {
            if (i % columns != columns - 1) {
                cells.push_back(std::move(m_data.m_vecRows2[i]));
            }
        }
    }
    m_data.m_vecRows2 = std::move(cells);
    SetColumns(columns - 1);
    return true;
}
