// The row editor's cells: reading and rebuilding each prefix field, short
// cells, the merge rules in their order and each line's enabling.
#include "element_tool/dialogs/core/table_row_cells.h"

#include <gtest/gtest.h>

namespace {

struct CellCase
{
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    // The prefix is 1 + 2 + 1 + 2 + 7 + 7 = 20 characters. The cases write it as adjacent
    // literals, one per field, which the language joins into one string.
    std::string stored;
    CTableCell cell;
    // What OK writes back for it.
    std::string rebuilt;
};

// The values go in by position, so the parameters must keep the order CTableCell expects; two
// swapped integers would still compile. An empty optional stands for a colour that is not set.
CTableCell Cell(bool bold, int merge, int align, int size, std::optional<COLORREF> text,
    std::optional<COLORREF> back, std::string content)
{
    return { bold, merge, align, size, text, back, std::move(content) };
}

class TableCellRoundTrip : public testing::TestWithParam<CellCase>
{
};

// The rebuilt text comes from the parsed cell, not from the stored string, so the two strings may
// differ: a stored alignment of 5 is parsed as -1 and rebuilt as 0.
TEST_P(TableCellRoundTrip, ReadsAndRebuildsThePrefix)
{
    const CellCase& c = GetParam();
    const CTableCell cell = ParseTableCell(c.stored);
    EXPECT_EQ(cell, c.cell);
    EXPECT_EQ(BuildTableCell(cell), c.rebuilt);
}

// The prefix fields, in order: bold, merge, alignment, size, text colour,
// background colour; then the text.
INSTANTIATE_TEST_SUITE_P(Cells, TableCellRoundTrip,
    testing::Values(
        CellCase { "EveryField", "4" "10" "3" "12" "10000ff" "1ff8000" "Hello world",
            Cell(true, kMergeLeft, 3, 12, 0x0000FF, 0xFF8000, "Hello world"),
            "4" "10" "3" "12" "10000ff" "1ff8000" "Hello world" },
        CellCase { "PlainUnmergedNoColours", "3" "00" "0" "00" "0000000" "0000000" "x",
            Cell(false, kMergeNone, 0, 0, {}, {}, "x"), "3" "00" "0" "00" "0000000" "0000000" "x" },
        CellCase { "MergedUpKeepsItsFields", "4" "20" "4" "80" "10000ff" "0000000",
            Cell(true, kMergeUp, 4, 80, 0x0000FF, {}, ""), "4" "20" "4" "80" "10000ff" "0000000" },
        // Only character 1 tells the merge; an alignment beyond the list
        // selects nothing and is written as 0.
        CellCase { "MergeFromCharacterOneOnly", "3" "19" "5" "00" "0000000" "0000000" "a",
            Cell(false, kMergeLeft, -1, 0, {}, {}, "a"), "3" "10" "0" "00" "0000000" "0000000" "a" },
        CellCase { "OtherMergeCharacterIsNone", "3" "31" "0" "00" "0000000" "0000000" "a",
            Cell(false, kMergeNone, 0, 0, {}, {}, "a"), "3" "00" "0" "00" "0000000" "0000000" "a" },
        CellCase { "SizeBeyondTheListSelectsNothing", "3" "00" "0" "99" "0000000" "0000000" "t",
            Cell(false, 0, 0, -1, {}, {}, "t"), "3" "00" "0" "00" "0000000" "0000000" "t" },
        CellCase { "BoldOnlyForFour", "5" "00" "0" "00" "0000000" "0000000" "b", Cell(false, 0, 0, 0, {}, {}, "b"),
            "3" "00" "0" "00" "0000000" "0000000" "b" },
        // Regression: cells shorter than their prefix read defaults, never
        // past their end, and get an empty text.
        CellCase { "ShortCellEmpty", "", Cell(false, 0, 0, 0, {}, {}, ""), "3" "00" "0" "00" "0000000" "0000000" },
        CellCase { "ShortCellBoldMerged", "41", Cell(true, kMergeLeft, 0, 0, {}, {}, ""),
            "4" "10" "0" "00" "0000000" "0000000" },
        CellCase { "ShortCellPartColour", "3" "00" "2" "07" "10000ff", Cell(false, 0, 2, 7, 0x0000FF, {}, ""),
            "3" "00" "2" "07" "10000ff" "0000000" }),
    [](const auto& info) { return std::string(info.param.name); });

// Position 6 skips bold, merge, alignment and size (1 + 2 + 1 + 2), and the 14 characters after it
// are the two colours. COLORREF keeps red in its low byte, so red is written 0000ff. Black that is
// set gives 1000000, which only the leading 1 tells from the unset 0000000.
TEST(TableCell, RedIsWrittenAsItsColorref)
{
    CTableCell cell;
    cell.m_clrText = 0x0000FF;
    cell.m_clrBack = 0x000000;
    EXPECT_EQ(BuildTableCell(cell).substr(6, 14), "10000ff1000000");
}

// Only character 1 counts: 0 gives 0, 1 gives 1, and the other characters tried here, even x, give
// 2. This is looser than ParseTableCell, which reads an unknown merge character as no merge. A
// cell too short to have the character gives 0.
TEST(TableCell, NeighbourStates)
{
    EXPECT_EQ(NeighbourMergeState("3000"), 0);
    EXPECT_EQ(NeighbourMergeState("3100"), 1);
    EXPECT_EQ(NeighbourMergeState("3200"), 2);
    EXPECT_EQ(NeighbourMergeState("3x00"), 2);
    EXPECT_EQ(NeighbourMergeState("3"), 0);
}

// A row of cells with the merge states given as the stored characters.
std::vector<std::string> Row(const std::string& merges)
{
    // An empty string gives an empty row, which is how a case says that there is no row above or
    // below.
    std::vector<std::string> row;
    for (char merge : merges)
        row.push_back(std::string("3") + merge + "000000000000000000text");
    return row;
}

// The three rows are strings for Row(), so "0100" is four cells of which the second is merged with
// its left cell. The neighbour rows may be shorter or longer than the edited row.
struct MergeCase
{
    const char* name;
    std::string above; // one character per cell; "" = no row above
    std::string row;
    std::string below;
    // Index from 0 into the edited row; it must lie inside that row, because the test reads
    // Cells() at it.
    size_t cell;
    int choice;
    const char* message; // null: the choice stands
};

class TableMergeRules : public testing::TestWithParam<MergeCase>
{
};

TEST_P(TableMergeRules, FirstRuleThatAppliesRefuses)
{
    const MergeCase& c = GetParam();
    CTableRowEditor editor;
    // The row below goes in first and the row above second, the reverse of their order in
    // MergeCase. Both have the same type, so a swap would compile.
    editor.LoadNeighbourRows(Row(c.below), Row(c.above));
    editor.LoadRowCells(Row(c.row));
    // An empty optional means the choice was accepted; otherwise it holds the message for the
    // user.
    const std::optional<std::string> refusal = editor.ChooseMerge(c.cell, c.choice);
    if (c.message) {
        // Must be an ASSERT, as the next line reads the optional's value.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, c.message);
        EXPECT_EQ(editor.Cells()[c.cell].m_nMerge, kMergeNone) << "the combo goes back to No Merge";
        EXPECT_TRUE(editor.IsLineEnabled(c.cell));
    } else {
        // The streamed value is evaluated only when the check fails, that is when there is a
        // refusal, so an empty optional is never read here.
        EXPECT_FALSE(refusal) << *refusal;
        EXPECT_EQ(editor.Cells()[c.cell].m_nMerge, c.choice);
        // A merged cell has its line disabled, and No Merge enables it again: NoMergeIsSilent
        // starts with cell 1 merged left and ends with its line enabled.
        EXPECT_EQ(editor.IsLineEnabled(c.cell), c.choice == kMergeNone);
    }
}

// Several cases break two rules at once to pin down their order. In
// LongerRowAboveCheckedAtNextCell the edited row ends at cell 3, yet cell 4 of the row above is
// merged left, into the cell above cell 3, so merging up is refused. A row above that is only too
// short does not refuse: "00" has no cell 3 and merging up still stands.
INSTANTIATE_TEST_SUITE_P(Rules, TableMergeRules,
    testing::Values(
        MergeCase { "UpperCellMergedLeft", "0100", "0000", "", 1, kMergeUp,
            "The upper cell already merged with its left cell." },
        MergeCase { "UpperRightCellMergedLeft", "0010", "0000", "", 1, kMergeUp,
            "The upper cell already merged with its right cell." },
        MergeCase { "FirstRowHasNoUpperCell", "", "0000", "0000", 2, kMergeUp,
            "The first row does not have the upper cell to merge." },
        MergeCase { "UnderCellMergedUp", "", "0000", "0020", 2, kMergeLeft,
            "The under cell already merged with this cell. This cell only can be merged with the upper cell." },
        MergeCase { "LeftUnderCellMergedUp", "", "0000", "0200", 2, kMergeLeft,
            "The left cell already merged with its under cell." },
        MergeCase { "FirstCellHasNoLeftCell", "0000", "0000", "", 0, kMergeLeft,
            "The first cell does not have the left cell to merge." },
        // Regression: the first cell with a row below gets the first-cell
        // message; no cell before it is looked at.
        MergeCase { "FirstCellWithRowBelow", "", "0000", "0000", 0, kMergeLeft,
            "The first cell does not have the left cell to merge." },
        MergeCase { "FirstCellWithRowBelowMergedUp", "", "0000", "2000", 0, kMergeLeft,
            "The under cell already merged with this cell. This cell only can be merged with the upper cell." },
        MergeCase { "LeftCellMergedUpInThisRow", "0000", "0200", "", 2, kMergeLeft,
            "The left cell already merged with the upper cell." },
        MergeCase { "RightCellMergedLeftInThisRow", "0000", "0010", "", 1, kMergeUp,
            "The right cell already merged with this cell." },
        // The first rule wins: the upper-left message comes before "first row".
        MergeCase { "UpperRuleBeforeRightCell", "0100", "0010", "", 1, kMergeUp,
            "The upper cell already merged with its left cell." },
        MergeCase { "UnderRuleBeforeFirstCell", "", "0000", "2", 0, kMergeLeft,
            "The under cell already merged with this cell. This cell only can be merged with the upper cell." },
        // Neighbour rows shorter or longer than this one.
        MergeCase { "ShorterRowAboveAllowsUp", "00", "0000", "", 3, kMergeUp, nullptr },
        MergeCase { "ShorterRowBelowAllowsLeft", "", "0000", "0", 3, kMergeLeft, nullptr },
        MergeCase { "LongerRowAboveCheckedAtNextCell", "000010", "0000", "", 3, kMergeUp,
            "The upper cell already merged with its right cell." },
        MergeCase { "MergeLeftAllowed", "", "0000", "0000", 1, kMergeLeft, nullptr },
        MergeCase { "MergeUpAllowed", "0000", "0000", "", 2, kMergeUp, nullptr },
        MergeCase { "NoMergeIsSilent", "", "0100", "2222", 1, kMergeNone, nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling a line must not clear its fields. Cell 2 is merged up after loading and is written
// with its alignment 1 and size 20 intact; only its merge characters change, from 00 to 20.
TEST(TableRowEditor, MergedCellsAreWrittenFromTheirDisabledFields)
{
    CTableRowEditor editor;
    // No row below, and three unmerged cells above, so that merging cell 2 up meets no rule
    // against it.
    editor.LoadNeighbourRows({}, Row("000"));
    editor.LoadRowCells({ "4" "00" "3" "12" "10000ff" "0000000" "a", "3" "10" "0" "00" "0000000" "0000000" "b",
        "4" "00" "1" "20" "0000000" "0000000" "c" });
    EXPECT_TRUE(editor.IsLineEnabled(0));
    EXPECT_FALSE(editor.IsLineEnabled(1)) << "cell 1 starts merged with its left cell";
    // False here means no refusal came back, so the merge was accepted.
    EXPECT_FALSE(editor.ChooseMerge(2, kMergeUp));
    EXPECT_FALSE(editor.IsLineEnabled(2));
    EXPECT_EQ(editor.BuildCells(),
        (std::vector<std::string> { "4" "00" "3" "12" "10000ff" "0000000" "a",
            "3" "10" "0" "00" "0000000" "0000000" "b", "4" "20" "1" "20" "0000000" "0000000" "c" }));
}

} // namespace
