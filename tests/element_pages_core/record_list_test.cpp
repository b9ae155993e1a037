// The record lists over every layout the list kinds use.
#include "element_pages/core/record_list.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

// Rows "h0".. for leading rows, then "r<record>.<string>" per record, then
// the partial tail "tail<n>".
CElementData MakeRows(const CRecordLayout& layout, size_t records, size_t tail)
{
    // The result holds m_nFirstRow + records * m_nRowsPerRecord + tail rows. With first row 1,
    // pairs, five records and a tail of 1 that is 12 rows, from "h0" to "tail0".
    CElementData data;
    for (size_t i = 0; i < layout.m_nFirstRow; ++i) {
        data.m_vecRows.push_back("h" + std::to_string(i));
    }
    for (size_t r = 0; r < records; ++r) {
        for (size_t s = 0; s < layout.m_nRowsPerRecord; ++s) {
            data.m_vecRows.push_back("r" + std::to_string(r) + "." + std::to_string(s));
        }
    }
    for (size_t i = 0; i < tail; ++i) {
        data.m_vecRows.push_back("tail" + std::to_string(i));
    }
    return data;
}

// The records' first letters in order, as "0 1 2".
std::string Order(const CElementData& data, const CRecordLayout& layout)
{
    // CRecordList works on the data it is given and needs it mutable, so the const argument is
    // copied first.
    CElementData copy = data;
    CRecordList list(copy, layout);
    std::string order;
    for (const CRecord& record : list.All()) {
        const std::string& first = record.m_vecTexts[0];
        // Takes what stands between the leading letter and the dot: "r3.0" has its dot at 2, so
        // substr(1, 1) gives "3".
        order += (order.empty() ? "" : " ") + first.substr(1, first.find('.') - 1);
    }
    return order;
}

// One row of the parameter table; the name becomes the suffix of the generated test's name, so it
// must be unique and free of spaces.
struct CLayoutCase
{
    const char* m_pszName;
    CRecordLayout m_layout;
};

class RecordLayouts : public ::testing::TestWithParam<CLayoutCase>
{
};

// Five records and a partial one after them.
TEST_P(RecordLayouts, OperationsKeepLeadingRowsAndThePartialTail)
{
    const CRecordLayout layout = GetParam().m_layout;
    // The longest tail that is still no record: 1 row for pairs, 8 for nines. One row more would
    // raise the count to 6.
    const size_t tail = layout.m_nRowsPerRecord - 1;
    const CElementData start = MakeRows(layout, 5, tail);
    auto head = [&](const CElementData& data) { return Rows(data.m_vecRows.begin(), data.m_vecRows.begin() + std::ptrdiff_t(layout.m_nFirstRow)); };
    auto tailRows = [&](const CElementData& data) { return Rows(data.m_vecRows.end() - std::ptrdiff_t(tail), data.m_vecRows.end()); };

    {
        CElementData data = start;
        CRecordList list(data, layout);
        EXPECT_EQ(list.Count(), 5u);
        // The new record has to land between record 4 and the partial tail, not after the last
        // row.
        list.Append({ Rows(layout.m_nRowsPerRecord, "r9.x") });
        EXPECT_EQ(Order(data, layout), "0 1 2 3 4 9");
        EXPECT_EQ(head(data), head(start));
        EXPECT_EQ(tailRows(data), tailRows(start));
    }
    {
        CElementData data = start;
        // Indexes are unsorted and refer to positions before the removal; 7 is past the end and is
        // ignored, so the size drops by two records, not three.
        CRecordList(data, layout).Remove({ 2, 0, 7 });
        EXPECT_EQ(Order(data, layout), "1 3 4");
        EXPECT_EQ(data.m_vecRows.size(), start.m_vecRows.size() - 2 * layout.m_nRowsPerRecord);
        EXPECT_EQ(tailRows(data), tailRows(start));
    }
    {
        CElementData data = start;
        CRecordList list(data, layout);
        // MoveRecord returns the record's index after the move; true moves up, false down. At
        // either edge the index comes back unchanged and no row moves.
        EXPECT_EQ(MoveRecord(list, 0, true), 0);
        EXPECT_EQ(MoveRecord(list, 4, false), 4);
        EXPECT_EQ(data.m_vecRows, start.m_vecRows);
        // Moving 0 down gives "1 0 2 3 4", then moving 4 up gives "1 0 2 4 3".
        EXPECT_EQ(MoveRecord(list, 0, false), 1);
        EXPECT_EQ(MoveRecord(list, 4, true), 3);
        EXPECT_EQ(Order(data, layout), "1 0 2 4 3");
        EXPECT_EQ(tailRows(data), tailRows(start));
    }
    {
        CElementData data = start;
        CRecordList list(data, layout);
        EXPECT_TRUE(list.Clone(4));
        // The first clone made six records, 0 to 5, so 6 is the first index out of range.
        EXPECT_FALSE(list.Clone(6));
        EXPECT_EQ(Order(data, layout), "0 1 2 3 4 4");
        // Order reads just the first text of a record; this compares the whole records.
        EXPECT_EQ(list.Get(5), list.Get(4));
        EXPECT_EQ(tailRows(data), tailRows(start));
    }
    {
        CElementData data = start;
        CRecordList list(data, layout);
        // Index 5 is where the partial tail starts, which doesn't count as a record, so the call
        // is refused and the rows stay as they were.
        EXPECT_FALSE(list.Replace(5, { Rows(layout.m_nRowsPerRecord, "x") }));
        EXPECT_EQ(data.m_vecRows, start.m_vecRows);
        EXPECT_TRUE(list.Replace(1, { Rows(layout.m_nRowsPerRecord, "r8.y") }));
        EXPECT_EQ(Order(data, layout), "0 8 2 3 4");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, RecordLayouts,
    ::testing::Values(CLayoutCase { "PairsFromRow0", { 0, 2, false } }, CLayoutCase { "PairsFromRow1", { 1, 2, false } },
        CLayoutCase { "PairsFromRow2", { 2, 2, false } }, CLayoutCase { "Triples", { 0, 3, false } },
        CLayoutCase { "Nines", { 0, 9, false } }),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// The layout's records start at row 1 but the data is empty, so Append has to pad row 0 first;
// otherwise "Contents" would sit in the leading row.
TEST(RecordList, AppendAfterMissingLeadingRowsFillsThemEmpty)
{
    CElementData data;
    CRecordList list(data, { 1, 2, false });
    EXPECT_EQ(list.Count(), 0u);
    list.Append({ { "Contents", "text" } });
    EXPECT_EQ(data.m_vecRows, (Rows { "", "Contents", "text" }));
}

// With the layout's last value true, record i is entry i of all three vectors, so each operation
// must change them in step.
TEST(RecordList, ParallelListsMoveTogether)
{
    CElementData data;
    data.m_vecRows = { "a.gif", "b.gif", "c.gif", "d.gif", "e.gif" };
    data.m_vecRows2 = { "la", "lb", "lc", "ld", "le" };
    data.m_vecNumbers = { 0, 1, 0, 1, 0 };
    CRecordList list(data, { 0, 1, true });
    ASSERT_EQ(list.Count(), 5u);

    list.Remove({ 0, 2 });
    EXPECT_EQ(data.m_vecRows, (Rows { "b.gif", "d.gif", "e.gif" }));
    EXPECT_EQ(data.m_vecRows2, (Rows { "lb", "ld", "le" }));
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 1, 1, 0 }));

    EXPECT_EQ(MoveRecord(list, 2, true), 1);
    EXPECT_EQ(data.m_vecRows, (Rows { "b.gif", "e.gif", "d.gif" }));
    EXPECT_EQ(data.m_vecRows2, (Rows { "lb", "le", "ld" }));
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 1, 0, 1 }));

    EXPECT_TRUE(list.Clone(2));
    // The second text goes to m_vecRows2 and the 1 to m_vecNumbers.
    list.Append({ { "x.png", "lx" }, 1 });
    EXPECT_EQ(data.m_vecRows, (Rows { "b.gif", "e.gif", "d.gif", "d.gif", "x.png" }));
    EXPECT_EQ(data.m_vecRows2, (Rows { "lb", "le", "ld", "ld", "lx" }));
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 1, 0, 1, 1, 1 }));
}

// Sizes 3, 1 and 2 give one complete record. Swap and Remove go by that count, so indexes 1 and 2
// are out of range although m_vecRows has such rows.
TEST(RecordList, UnevenParallelListsCountTheShortest)
{
    CElementData data;
    data.m_vecRows = { "a", "b", "c" };
    data.m_vecRows2 = { "la" };
    data.m_vecNumbers = { 0, 0 };
    CRecordList list(data, { 0, 1, true });
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_FALSE(list.Swap(0, 1));
    list.Remove({ 1, 2 });
    EXPECT_EQ(data.m_vecRows.size(), 3u);
}

// FirstSelected returns the lowest index, not the first one listed: { 3, 1, 2 } gives 1.
TEST(RecordList, SelectionAndQuestion)
{
    EXPECT_EQ(FirstSelected({}), kNoSelection);
    EXPECT_EQ(FirstSelected({ 3, 1, 2 }), 1);
    EXPECT_EQ(RemovalQuestion("Remove %d list(s)?", 3), "Remove 3 list(s)?");
}

} // namespace
