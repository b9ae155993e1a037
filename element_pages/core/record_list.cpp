/*
 * Reads and edits records kept in an element's vectors, either as fixed runs of rows or as
 * matching entries of three vectors. The list holds a reference to the element data and no copy,
 * so edits land there at once and the data must outlive the list. The number of records is worked
 * out afresh from the vector sizes and index checks rest on it, so an index may mean another
 * record after an insertion or removal. The free functions at the end turn a selection into an
 * index, move a record and word a removal question.
 */
#include "element_pages/core/record_list.h"

#include <algorithm>
#include <iterator>

size_t CRecordList::Count() const
{
    if (m_layout.m_bParallel) {
        // With sizes 5, 4 and 4 there are 4 records; the fifth row has no partners.
        return std::min({ m_data.m_vecRows.size(), m_data.m_vecRows2.size(), m_data.m_vecNumbers.size() });
    }
    const size_t rows = m_data.m_vecRows.size();
    // Without this test the unsigned subtraction below would wrap round when leading rows are
    // missing, and a record size of zero would divide by zero.
    if (rows <= m_layout.m_nFirstRow || m_layout.m_nRowsPerRecord == 0) {
        return 0;
    }
    // The division drops a partial tail: 8 rows with 1 leading row and 3 per record give 7 / 3 =
    // 2.
    return (rows - m_layout.m_nFirstRow) / m_layout.m_nRowsPerRecord;
}

CRecord CRecordList::Get(int index) const
{
    CRecord record;
    if (m_layout.m_bParallel) {
        // Both strings exist even for a bad index, so entries 0 and 1 can be read without a size
        // check.
        record.m_vecTexts.resize(2);
        if (Has(index)) {
            record.m_vecTexts[0] = m_data.m_vecRows[size_t(index)];
            record.m_vecTexts[1] = m_data.m_vecRows2[size_t(index)];
            record.m_nNumber = m_data.m_vecNumbers[size_t(index)];
        }
        return record;
    }
    record.m_vecTexts.resize(m_layout.m_nRowsPerRecord);
    if (Has(index)) {
        const auto first = m_data.m_vecRows.begin() + std::ptrdiff_t(FirstRow(size_t(index)));
        std::copy(first, first + std::ptrdiff_t(m_layout.m_nRowsPerRecord), record.m_vecTexts.begin());
    }
    return record;
}

std::vector<CRecord> CRecordList::All() const
{
    std::vector<CRecord> records;
    const size_t count = Count();
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        records.push_back(Get(int(i)));
    }
    return records;
}

void CRecordList::Append(const CRecord& record)
{
    const size_t count = Count();
    if (m_layout.m_bParallel) {
        auto text = [&](size_t i) { return i < record.m_vecTexts.size() ? record.m_vecTexts[i] : std::string(); };
        // Inserting at the count and not at the end keeps entries matched when the lists differ in
        // length: with sizes 3, 2 and 2 the new entry goes to 2 and the surplus row moves to 3.
        m_data.m_vecRows.insert(m_data.m_vecRows.begin() + std::ptrdiff_t(count), text(0));
        m_data.m_vecRows2.insert(m_data.m_vecRows2.begin() + std::ptrdiff_t(count), text(1));
        m_data.m_vecNumbers.insert(m_data.m_vecNumbers.begin() + std::ptrdiff_t(count), record.m_nNumber);
        return;
    }
    std::vector<std::string> rows = record.m_vecTexts;
    // Padding or cutting to the record size keeps later rows on record boundaries.
    rows.resize(m_layout.m_nRowsPerRecord);
    // Leading rows that are missing come first, empty.
    if (m_data.m_vecRows.size() < m_layout.m_nFirstRow) {
        m_data.m_vecRows.resize(m_layout.m_nFirstRow);
    }
    // Taken after the resize, which may reallocate and invalidate iterators.
    const auto at = m_data.m_vecRows.begin() + std::ptrdiff_t(FirstRow(count));
    m_data.m_vecRows.insert(at, rows.begin(), rows.end());
}

bool CRecordList::Replace(int index, const CRecord& record)
{
    if (!Has(index)) {
        return false;
    }
    if (m_layout.m_bParallel) {
        if (record.m_vecTexts.size() > 0) {
            m_data.m_vecRows[size_t(index)] = record.m_vecTexts[0];
        }
        if (record.m_vecTexts.size() > 1) {
            m_data.m_vecRows2[size_t(index)] = record.m_vecTexts[1];
        }
        // The number is overwritten even when the record brings no strings.
        m_data.m_vecNumbers[size_t(index)] = record.m_nNumber;
        return true;
    }
    const size_t first = FirstRow(size_t(index));
    const size_t n = std::min(record.m_vecTexts.size(), m_layout.m_nRowsPerRecord);
    for (size_t i = 0; i < n; ++i) {
        m_data.m_vecRows[first + i] = record.m_vecTexts[i];
    }
    return true;
}

void CRecordList::Remove(const std::set<int>& indexes)
{
    // Going down keeps the pending indexes valid: for 1 and 3, erasing 3 first leaves record 1
    // where it was.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        const int index = *it;
        if (!Has(index)) {
            continue;
        }
        if (m_layout.m_bParallel) {
            m_data.m_vecRows.erase(m_data.m_vecRows.begin() + index);
            m_data.m_vecRows2.erase(m_data.m_vecRows2.begin() + index);
            m_data.m_vecNumbers.erase(m_data.m_vecNumbers.begin() + index);
            continue;
        }
        const auto first = m_data.m_vecRows.begin() + std::ptrdiff_t(FirstRow(size_t(index)));
        m_data.m_vecRows.erase(first, first + std::ptrdiff_t(m_layout.m_nRowsPerRecord));
    }
}

bool CRecordList::Swap(int a, int b)
{
    if (!Has(a) || !Has(b)) {
        return false;
    }
    // swap_ranges needs ranges that do not overlap; two different records never do, a record and
    // itself would.
    if (a == b) {
        return true;
    }
    if (m_layout.m_bParallel) {
        std::swap(m_data.m_vecRows[size_t(a)], m_data.m_vecRows[size_t(b)]);
        std::swap(m_data.m_vecRows2[size_t(a)], m_data.m_vecRows2[size_t(b)]);
        std::swap(m_data.m_vecNumbers[size_t(a)], m_data.m_vecNumbers[size_t(b)]);
        return true;
    }
    const auto first = m_data.m_vecRows.begin();
    std::swap_ranges(first + std::ptrdiff_t(FirstRow(size_t(a))),
        first + std::ptrdiff_t(FirstRow(size_t(a)) + m_layout.m_nRowsPerRecord),
        first + std::ptrdiff_t(FirstRow(size_t(b))));
    return true;
}

bool CRecordList::Clone(int index)
{
    if (!Has(index)) {
        return false;
    }
    // A copy is taken first, because inserting into a vector from its own elements is not allowed
    // for a range.
    const CRecord record = Get(index);
    if (m_layout.m_bParallel) {
        const auto at = std::ptrdiff_t(index) + 1;
        m_data.m_vecRows.insert(m_data.m_vecRows.begin() + at, record.m_vecTexts[0]);
        m_data.m_vecRows2.insert(m_data.m_vecRows2.begin() + at, record.m_vecTexts[1]);
        m_data.m_vecNumbers.insert(m_data.m_vecNumbers.begin() + at, record.m_nNumber);
        return true;
    }
    // The start of the next record is the end of this one; for the last record that is the
    // vector's end or the partial tail.
    const auto at = m_data.m_vecRows.begin() + std::ptrdiff_t(FirstRow(size_t(index) + 1));
    m_data.m_vecRows.insert(at, record.m_vecTexts.begin(), record.m_vecTexts.end());
    return true;
}

// The selection need not be sorted: 4, 2, 7 gives 2.
int FirstSelected(const std::vector<int>& selection)
{
    return selection.empty() ? kNoSelection : *std::min_element(selection.begin(), selection.end());
}

// The ends of the list need no test here: moving record 0 up asks for -1, which Swap refuses, so 0
// comes back.
int MoveRecord(CRecordList& list, int index, bool up)
{
    const int target = up ? index - 1 : index + 1;
    return list.Swap(index, target) ? target : index;
}

// A plain text search, not printf formatting: the first %d is replaced, other percent signs stay,
// and a format without %d is returned unchanged.
std::string RemovalQuestion(const std::string& format, size_t count)
{
    std::string text = format;
    const size_t at = text.find("%d");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(count));
    }
    return text;
}
