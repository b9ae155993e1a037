// The lists that the list-like kinds keep in their element record: fixed
// groups of strings in m_vecRows after some leading rows, or one entry per
// record in three parallel lists. Only complete records count; a trailing
// partial record is neither listed nor touched by any operation.
#pragma once

#include "model/box/element_data.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct CRecordLayout
{
    // Rows of m_vecRows before the first record.
    size_t m_nFirstRow = 0;
    // Strings of m_vecRows per record (1 for parallel lists).
    size_t m_nRowsPerRecord = 1;
    // One record is entry i of m_vecRows, m_vecRows2 and m_vecNumbers.
    bool m_bParallel = false;
};

// One record: its strings in order and, for parallel lists, the number of
// m_vecNumbers (the strings then are the entries of m_vecRows, m_vecRows2).
struct CRecord
{
    std::vector<std::string> m_vecTexts;
    int32_t m_nNumber = 0;

    friend bool operator==(const CRecord&, const CRecord&) = default;
};

class CRecordList
{
public:
    CRecordList(CElementData& data, const CRecordLayout& layout)
        : m_data(data)
        , m_layout(layout)
    {
    }

    size_t Count() const;
    bool Has(int index) const { return index >= 0 && size_t(index) < Count(); }
    // The record; empty strings for one that does not exist.
    CRecord Get(int index) const;
    // The records' strings in list order.
    std::vector<CRecord> All() const;
    // After the last complete record (before a partial one).
    void Append(const CRecord& record);
    // False when the record does not exist; a short record leaves the
    // remaining strings as they are.
    bool Replace(int index, const CRecord& record);
    // Removes the existing records among the indexes, the highest first.
    void Remove(const std::set<int>& indexes);
    bool Swap(int a, int b);
    // A copy of the record right after it.
    bool Clone(int index);

private:
    size_t FirstRow(size_t index) const { return m_layout.m_nFirstRow + index * m_layout.m_nRowsPerRecord; }

    CElementData& m_data;
    CRecordLayout m_layout;
};

// Where the selection goes.
inline constexpr int kNoSelection = -1;
int FirstSelected(const std::vector<int>& selection);
// Up or Down on the first selected record: swaps it with its neighbour
// when both exist and returns the line to select (the moved record, or the
// same line when nothing moved).
int MoveRecord(CRecordList& list, int index, bool up);
// A removal question's text: the format with %d replaced by the count.
std::string RemovalQuestion(const std::string& format, size_t count);
