// The Big Text Box II contents page: the first-use samples, the upgrade of
// old cells, the list of lines, the table view and its row, column and
// width commands, with the dialogs and questions scripted.
#include "element_pages/core/big_shade_contents_page.h"
#include "model/box/element_type.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "tests/element_pages_core/big_shade_support.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/element_pages_core/list_page_support.h"
#include "tests/generator/element_writer_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using Lines = std::vector<std::vector<std::string>>;

// Runs the contents page with its table, lists, dialogs and questions replaced by recorders, then
// compares the stored cells, the lines sent to the view and the questions asked. Cells lie in one
// flat vector, row after row, each with a prefix of digits before its text, and the column count
// alone decides where a row ends. A test fills the box, loads it, sets the selection and queues
// the answers a command will need, and only then clicks. The last fixture adds the page writer, to
// follow an edited box into the markup.
constexpr const char* kPlain = "30000000000000000000";

// Builds an ordinary cell as it is stored, with the text directly after the prefix and nothing
// between them.
std::string Cell(const std::string& text)
{
    return kPlain + text;
}

// Keeps what the page last sent to the table and gives back whatever selection the test has set,
// so no native control is needed.
class CFakeTableView : public IShadeTableView
{
public:
    void SetTable(const Texts& captions, int columnWidth, const Lines& lines) override
    {
        m_vecCaptions = captions;
        m_nWidth = columnWidth;
        m_vecLines = lines;
        // A refill drops the selection, so a test sets it again before each command that needs
        // one.
        m_vecSelection.clear();
    }
    std::vector<int> GetSelection() const override { return m_vecSelection; }

    Texts m_vecCaptions;
    // Starts at a value no real column width has, so a table that was never filled can be told
    // apart.
    int m_nWidth = -1;
    Lines m_vecLines;
    std::vector<int> m_vecSelection;
};

class BigShadeContentsPage : public elementtest::CElementPageFixture
{
protected:
    // The services pass through the scripted dialogs first, so the row and width editors the page
    // opens are recorded in m_dialogs and answered from there.
    BigShadeContentsPage()
        : m_page(m_surface, m_context, m_dialogs.Serve(Services()), m_lines, m_table)
    {
        m_page.Init();
    }

    CLayoutBox& Shade() { return KindBox(ElementType::BigTextBox2); }
    // Finds the box again by name on each call; it is the same box that Shade returns.
    CElementData& Data() { return Box("header").m_element; }
    // A box past its first use with these cells and columns, loaded.
    void LoadTable(int32_t columns, Texts cells)
    {
        CElementData& data = Shade().m_element;
        // Marks the first use as done, so that Load does not add its samples to the cells given
        // here.
        data[BigTextBox2Slots::HasContents] = true;
        data[BigTextBox2Slots::Columns] = columns;
        data.m_vecRows2 = std::move(cells);
        m_page.Load(&Shade());
    }
    void Click(int id) { m_page.OnClick(id); }
    // The list grows over the whole test, so a check names every question so far or looks only at
    // the last.
    Texts Questions() const
    {
        Texts texts;
        for (const CAskedQuestion& asked : m_prompter.Asked()) {
            texts.push_back(asked.text);
        }
        return texts;
    }

    pagestest::CFakeListView m_lines;
    CFakeTableView m_table;
    pagestest::CScriptedTableDialogs m_dialogs;
    // Must stay the last member: its constructor takes the lists and dialogs above it, and it has
    // to be destroyed before them.
    CBigShadeContentsPage m_page;
};

TEST_F(BigShadeContentsPage, FirstUsePutsTheSamplesInOnce)
{
    CLayoutBox& box = Shade();
    box.m_element.m_vecRows = { "mine" };
    m_page.Load(&box);
    const CElementData& data = box.m_element;
    EXPECT_TRUE(data[BigTextBox2Slots::HasContents]);
    EXPECT_EQ(data[BigTextBox2Slots::Title], "Middle Title");
    EXPECT_EQ(data[BigTextBox2Slots::TableTitle], "Table Big Title");
    EXPECT_EQ(data[BigTextBox2Slots::Columns], 4);
    // After what the list held.
    ASSERT_EQ(data.m_vecRows.size(), 5u);
    EXPECT_EQ(data.m_vecRows[0], "mine");
    EXPECT_EQ(data.m_vecRows[1], "A sentence is a group of words.");
    EXPECT_EQ(data.m_vecRows[4], "Tessellon is really amazing tool for website developer.");
    ASSERT_EQ(data.m_vecRows2.size(), 16u);
    // Header cells start with a 4 where ordinary cells start with a 3.
    EXPECT_EQ(data.m_vecRows2[0], "40000000000000000000Header1");
    // Index 10 is row 2, column 2 of a table with four columns: 2 * 4 + 2.
    EXPECT_EQ(data.m_vecRows2[10], Cell("Excellent"));
    EXPECT_GT(m_nModified, 0);

    EXPECT_EQ(m_lines.m_vecLines.size(), 5u);
    EXPECT_EQ(m_table.m_vecCaptions, (Texts { "Column1", "Column2", "Column3", "Column4" }));
    // The width goes down as columns are added: 80 for four columns here and 8 for forty further
    // down, a total of 320 in both.
    EXPECT_EQ(m_table.m_nWidth, 80);
    ASSERT_EQ(m_table.m_vecLines.size(), 4u);
    EXPECT_EQ(m_table.m_vecLines[0], (Texts { "Header1", "Header2", "Header3", "Header4" }));
    EXPECT_EQ(m_table.m_vecLines[3], (Texts { "Left3", "Excellent", "Excellent", "Excellent" }));
    EXPECT_EQ(m_surface.GetText(kShadeContentsTitle), "Middle Title");
    EXPECT_EQ(m_surface.GetText(kShadeContentsTableTitle), "Table Big Title");
    EXPECT_TRUE(m_surface.IsChecked(kShadeContentsShowTableTitle));

    // Opening it again adds nothing and writes nothing.
    const std::string before = elementtest::Snapshot(Root());
    // Clears the counter, so that the 0 below speaks for the second load alone.
    ResetCounts();
    m_page.Load(&box);
    EXPECT_EQ(elementtest::Snapshot(Root()), before);
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(BigShadeContentsPage, LoadingUpgradesOldCellsUpToTheFirstCurrentOne)
{
    // An old cell has three characters before its text. A leading 0 becomes the ordinary prefix
    // and a leading 1 the header prefix, while the other two characters are dropped: "1xyBold"
    // keeps "Bold". The third cell is already current and ends the upgrade, so "0zzLater" stays as
    // it is and is shown whole.
    LoadTable(2, { "0abHello", "1xyBold", Cell("Now"), "0zzLater" });
    EXPECT_EQ(Data().m_vecRows2, (Texts { Cell("Hello"), "40000000000000000000Bold", Cell("Now"), "0zzLater" }));
    EXPECT_EQ(m_table.m_vecLines, (Lines { { "Hello", "Bold" }, { "Now", "0zzLater" } }));
    // Two cells were upgraded, but the load reports a single modification.
    EXPECT_EQ(m_nModified, 1);
}

TEST_F(BigShadeContentsPage, TheViewShowsMergedCellsAndShortCellsWhole)
{
    // The second digit marks a merged cell: 1 is shown as "---" and 2 as "|||", in place of any
    // text the cell still holds. Cells too short to have a prefix are shown as they are.
    LoadTable(3, { Cell("a"), "31000000000000000000left", "32000000000000000000up", "short", "", Cell("f") });
    EXPECT_EQ(m_table.m_vecLines, (Lines { { "a", "---", "|||" }, { "short", "", "f" } }));
    // The stored merged cells stay as they are.
    EXPECT_EQ(Data().m_vecRows2[1], "31000000000000000000left");

    // A short cell goes to the row editor as an ordinary cell of its text.
    m_table.m_vecSelection = { 1 };
    Click(kShadeContentsEditRow);
    ASSERT_EQ(m_dialogs.m_vecRows.size(), 1u);
    // The editor can count on a prefix in each cell it gets, the empty one included.
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_row, (Texts { Cell("short"), Cell(""), Cell("f") }));
}

TEST_F(BigShadeContentsPage, AddColumnPutsANewCellAfterEachCellOfTheLastColumn)
{
    struct CCase
    {
        int32_t m_nColumns;
        Texts m_cells;
        Texts m_expected;
        int32_t m_nExpectedColumns;
    };
    const std::string n = kNewTableCell;
    // A negative count works as no column at all, so -7 becomes 1 and not -6. In the case of three
    // cells, "c" is alone in its row and in the first column, so no new cell follows it.
    const CCase cases[] = {
        { 2, { "a", "b", "c", "d" }, { "a", "b", n, "c", "d", n }, 3 },
        // A cell of an incomplete last row is not in the last column.
        { 2, { "a", "b", "c" }, { "a", "b", n, "c" }, 3 },
        // No column: a new cell after every cell.
        { 0, { "a", "b" }, { "a", n, "b", n }, 1 },
        { -7, {}, {}, 1 },
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_nColumns);
        LoadTable(test.m_nColumns, test.m_cells);
        ResetCounts();
        Click(kShadeContentsAddColumn);
        EXPECT_EQ(Data().m_vecRows2, test.m_expected);
        EXPECT_EQ(Data()[BigTextBox2Slots::Columns], test.m_nExpectedColumns);
        // However many cells are inserted, the command counts as one modification.
        EXPECT_EQ(m_nModified, 1);
        EXPECT_EQ(m_table.m_vecCaptions.size(), size_t(test.m_nExpectedColumns));
    }
    EXPECT_EQ(kNewTableCell, std::string("30000000000000000000New Data"));
}

TEST_F(BigShadeContentsPage, AFortyFirstColumnIsRefused)
{
    // Two full rows of forty. The refusal must come before any cell is inserted, as both the count
    // and the 80 cells have to stay.
    LoadTable(40, Texts(80, Cell("x")));
    ResetCounts();
    Click(kShadeContentsAddColumn);
    EXPECT_EQ(Questions(), (Texts { "The current version limited column count to 40." }));
    EXPECT_EQ(Data()[BigTextBox2Slots::Columns], 40);
    EXPECT_EQ(Data().m_vecRows2.size(), 80u);
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(BigShadeContentsPage, RemovingTheLastColumnOfOneEmptiesTheTable)
{
    LoadTable(1, { Cell("a"), Cell("b"), Cell("c") });
    // With one column, removing it takes all the cells along, and the user is not asked as for
    // rows.
    Click(kShadeContentsRemoveColumn);
    EXPECT_TRUE(Data().m_vecRows2.empty());
    EXPECT_EQ(Data()[BigTextBox2Slots::Columns], 0);
    EXPECT_TRUE(m_table.m_vecCaptions.empty());
    EXPECT_TRUE(m_prompter.Asked().empty());

    // No row without a column; nothing more to remove.
    ResetCounts();
    // Without columns a row would have no cells, so both commands leave the box alone and do not
    // mark it modified.
    Click(kShadeContentsAddRow);
    Click(kShadeContentsRemoveColumn);
    EXPECT_TRUE(Data().m_vecRows2.empty());
    EXPECT_EQ(m_nModified, 0);

    Click(kShadeContentsAddColumn);
    Click(kShadeContentsAddRow);
    // Adding a column to an empty table changes only the count; the one cell here comes from Add
    // Row.
    EXPECT_EQ(Data().m_vecRows2, (Texts { kNewTableCell }));
    EXPECT_EQ(m_table.m_vecLines, (Lines { { "New Data" } }));
}

TEST_F(BigShadeContentsPage, RemovingTheLastColumnDropsItsCellsInEveryRow)
{
    // The cells at 2, 5 and 8 go: "c", "f" and "i". "j" is at 9, the first column of an incomplete
    // row, and stays.
    LoadTable(3, { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" });
    Click(kShadeContentsRemoveColumn);
    EXPECT_EQ(Data().m_vecRows2, (Texts { "a", "b", "d", "e", "g", "h", "j" }));
    EXPECT_EQ(Data()[BigTextBox2Slots::Columns], 2);
}

TEST_F(BigShadeContentsPage, ThreeColumnsOfSevenCellsShowTwoRowsAndARemovalDropsTheSeventh)
{
    const Texts cells { Cell("a"), Cell("b"), Cell("c"), Cell("d"), Cell("e"), Cell("f"), Cell("g") };
    LoadTable(3, cells);
    // Seven cells make two full rows. The seventh is still stored, but an incomplete row is not
    // shown.
    EXPECT_EQ(m_table.m_vecLines, (Lines { { "a", "b", "c" }, { "d", "e", "f" } }));

    m_table.m_vecSelection = { 0 };
    m_prompter.Push(PromptAnswer::No);
    Click(kShadeContentsRemoveRows);
    // After No even the cell that is not shown must still be there.
    EXPECT_EQ(Data().m_vecRows2, cells);

    m_table.m_vecSelection = { 0 };
    m_prompter.Push(PromptAnswer::Yes);
    Click(kShadeContentsRemoveRows);
    EXPECT_EQ(Questions(), (Texts { "Remove 1 row(s)?", "Remove 1 row(s)?" }));
    EXPECT_EQ(m_prompter.Asked()[1].icon, PromptIcon::Question);
    EXPECT_EQ(m_prompter.Asked()[1].buttons, PromptButtons::YesNo);
    // Removing row 0 takes "a", "b" and "c", and the left-over "g" goes as well, so the table is
    // made of full rows again.
    EXPECT_EQ(Data().m_vecRows2, (Texts { Cell("d"), Cell("e"), Cell("f") }));
    EXPECT_EQ(m_table.m_vecLines, (Lines { { "d", "e", "f" } }));

    // Add Row appends a row of new cells.
    Click(kShadeContentsAddRow);
    EXPECT_EQ(Data().m_vecRows2.size(), 6u);
    EXPECT_EQ(m_table.m_vecLines.back(), (Texts { "New Data", "New Data", "New Data" }));
}

// A column count read from a file is used as 0..40 and the cells' places
// are reckoned without overflow.
TEST_F(BigShadeContentsPage, AStoredColumnCountIsUsedWithinItsBounds)
{
    for (const int32_t stored : { 41, 1000000000, INT32_MAX }) {
        SCOPED_TRACE(stored);
        Texts cells;
        // 81 cells are two rows of forty and one cell over, which shows how each command treats an
        // incomplete row.
        for (int i = 0; i < 81; ++i) {
            cells.push_back(Cell(std::to_string(i)));
        }
        LoadTable(stored, cells);
        EXPECT_EQ(m_table.m_vecCaptions.size(), 40u);
        EXPECT_EQ(m_table.m_vecCaptions.back(), "Column40");
        EXPECT_EQ(m_table.m_nWidth, 8);
        ASSERT_EQ(m_table.m_vecLines.size(), 2u);
        // The second row begins at cell 40, so the view works with the limited count and not with
        // the stored one.
        EXPECT_EQ(m_table.m_vecLines[1][0], "40");

        // The second row goes to the row editor with the first above it.
        m_table.m_vecSelection = { 1 };
        m_dialogs.m_rowAnswers.push_back(Texts(40, Cell("edited")));
        Click(kShadeContentsEditRow);
        ASSERT_FALSE(m_dialogs.m_vecRows.empty());
        EXPECT_TRUE(m_dialogs.m_vecRows.back().m_below.empty());
        EXPECT_EQ(m_dialogs.m_vecRows.back().m_above.size(), 40u);
        // Row 1 covers the cells 40 to 79. The answer replaces exactly these, and cell 80 behind
        // them is untouched.
        EXPECT_EQ(Data().m_vecRows2[40], Cell("edited"));
        EXPECT_EQ(Data().m_vecRows2[79], Cell("edited"));
        EXPECT_EQ(Data().m_vecRows2[80], Cell("80"));

        // Queued for the message that the refused column brings up.
        m_prompter.Push(PromptAnswer::Ok);
        Click(kShadeContentsAddColumn);
        EXPECT_EQ(Questions().back(), "The current version limited column count to 40.");
        // The stored number is limited only when it is used: neither showing, editing nor the
        // refusal writes it back.
        EXPECT_EQ(Data()[BigTextBox2Slots::Columns], stored);

        Click(kShadeContentsRemoveColumn);
        // A removal does write the count, reckoned from the limited value: 40 - 1 = 39, even when
        // 1000000000 was stored. Each of the two full rows loses one cell, 81 - 2 = 79, and the
        // cell over is kept.
        EXPECT_EQ(Data()[BigTextBox2Slots::Columns], 39);
        EXPECT_EQ(Data().m_vecRows2.size(), 79u);
    }
    for (const int32_t stored : { -1, INT32_MIN }) {
        SCOPED_TRACE(stored);
        // Counts below zero work as no column: nothing is shown and Add Row does nothing, but the
        // stored cell is not thrown away.
        LoadTable(stored, { Cell("a") });
        EXPECT_TRUE(m_table.m_vecCaptions.empty());
        EXPECT_TRUE(m_table.m_vecLines.empty());
        Click(kShadeContentsAddRow);
        EXPECT_EQ(Data().m_vecRows2.size(), 1u);
    }
}

TEST_F(BigShadeContentsPage, EditRowGivesTheRowsBelowAndAboveAndTakesTheCellsOnOk)
{
    LoadTable(2, { Cell("a"), Cell("b"), Cell("c"), Cell("d"), Cell("e"), Cell("f") });
    // Row 1 is opened, though 2 comes first in the selection. Its cells are 2 and 3, with "e" and
    // "f" below and "a" and "b" above.
    m_table.m_vecSelection = { 2, 1 };
    Click(kShadeContentsEditRow);
    ASSERT_EQ(m_dialogs.m_vecRows.size(), 1u);
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_row, (Texts { Cell("c"), Cell("d") }));
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_below, (Texts { Cell("e"), Cell("f") }));
    EXPECT_EQ(m_dialogs.m_vecRows[0].m_above, (Texts { Cell("a"), Cell("b") }));
    // Cancel changes nothing.
    EXPECT_EQ(Data().m_vecRows2[2], Cell("c"));

    m_table.m_vecSelection = { 0 };
    // The answer is stored as it comes, prefixes included, so the merged second cell appears as
    // "---" in the view.
    m_dialogs.m_rowAnswers.push_back(Texts { "40000000000000000000H", "31000000000000000000" });
    Click(kShadeContentsEditRow);
    // The first row has nothing above it, and the editor is given an empty list for that.
    EXPECT_TRUE(m_dialogs.m_vecRows[1].m_above.empty());
    EXPECT_EQ(Data().m_vecRows2,
        (Texts { "40000000000000000000H", "31000000000000000000", Cell("c"), Cell("d"), Cell("e"), Cell("f") }));
    EXPECT_EQ(m_table.m_vecLines[0], (Texts { "H", "---" }));
}

TEST_F(BigShadeContentsPage, SetWidthOpensTheEditorOverTheBoxsFieldsAndCancelPutsThemBack)
{
    // Four columns' widths after a fifth column was added.
    LoadTable(5, Texts(5, Cell("x")));
    CElementData& data = Data();
    data[BigTextBox2Slots::CustomWidths] = true;
    data[BigTextBox2Slots::PixelWidths] = true;
    // Each width takes five characters, so this text holds four of them. They do not match five
    // columns, and the editor starts from equal shares instead: 100 / 5 = 20 percent.
    data[BigTextBox2Slots::ColumnWidths] = "   10   20   30   40";
    ResetCounts();
    Click(kShadeContentsSetWidth);
    // The editor works directly on the box's slots, not on copies. The starting values are thus
    // already in the box while it is open, and cancelling has to restore all three slots.
    EXPECT_EQ(m_dialogs.m_pCustom, &data[BigTextBox2Slots::CustomWidths]);
    EXPECT_EQ(m_dialogs.m_pWidths, &data[BigTextBox2Slots::ColumnWidths]);
    EXPECT_EQ(m_dialogs.m_nColumns, 5);
    // It opened with equal percent widths and custom widths off ...
    EXPECT_EQ(m_dialogs.m_vecOpenLines.front(), "Column1: 20%");
    EXPECT_FALSE(m_dialogs.m_bOpenCustom);
    EXPECT_FALSE(m_dialogs.m_bOpenPixel);
    // ... and Cancel put the box's fields back.
    EXPECT_TRUE(data[BigTextBox2Slots::CustomWidths]);
    EXPECT_TRUE(data[BigTextBox2Slots::PixelWidths]);
    EXPECT_EQ(data[BigTextBox2Slots::ColumnWidths], "   10   20   30   40");
    // Although the slots were changed for a time, a cancelled editor must not mark the project
    // modified.
    EXPECT_EQ(m_nModified, 0);

    // No column: a message, and no editor.
    LoadTable(0, {});
    m_dialogs.m_nColumns = 0;
    Click(kShadeContentsSetWidth);
    EXPECT_EQ(Questions(), (Texts { "There is no column to set width." }));
    EXPECT_EQ(m_dialogs.m_nColumns, 0);
}

TEST_F(BigShadeContentsPage, LinesAreAddedEditedInTheHtmlEditorAndRemovedAfterAsking)
{
    CLayoutBox& box = Shade();
    box.m_nWidth = 400;
    // Keeps the sample lines out, so the list starts empty.
    box.m_element[BigTextBox2Slots::HasContents] = true;
    box.m_element[BigTextBox2Slots::LinePadding] = RECT { 5, 0, 7, 0 };
    box.m_element[BigTextBox2Slots::Frame] = RECT { 10, 0, 20, 0 };
    box.m_element[BigTextBox2Slots::ListSize] = 13.7f;
    box.m_element[BigTextBox2Slots::ListSizeUnit] = 1;
    box.m_background.m_nKind = 1;
    // Background kind 1 passes its plain colour to the editor.
    box.m_background.m_clrColor = 0x123456;
    m_page.Load(&box);

    m_surface.SetText(kShadeContentsNewLine, "first <b>line</b>");
    Click(kShadeContentsAddLine);
    // The first click emptied the input, so this one adds an empty line, which is allowed.
    Click(kShadeContentsAddLine);
    EXPECT_EQ(Data().m_vecRows, (Texts { "first <b>line</b>", "" }));
    EXPECT_EQ(m_surface.GetText(kShadeContentsNewLine), "");
    EXPECT_EQ(m_lines.m_vecLines.size(), 2u);

    m_lines.m_vecSelection = { 0 };
    m_optHtmlAnswer = "edited";
    // Activating a line in the list opens the same editor as the Edit command does for the
    // selected line.
    m_page.OnLinesActivate();
    ASSERT_EQ(m_vecHtmlRequests.size(), 1u);
    const CHtmlEditRequest& request = m_vecHtmlRequests[0];
    EXPECT_EQ(request.m_strHtml, "first <b>line</b>");
    // The padding and frame on the left and right leave 358 for the text.
    EXPECT_EQ(request.m_nContentWidth, 400 - 5 - 7 - 10 - 20);
    EXPECT_EQ(request.m_clrBackground, 0x123456u);
    // The fraction is cut off, not rounded: 13.7 gives 13.
    EXPECT_EQ(request.m_nDefaultFontSize, 13);
    EXPECT_EQ(Data().m_vecRows[0], "edited");
    // The line is still selected after its new text has been put into the list.
    EXPECT_EQ(m_lines.m_vecSelection, (std::vector<int> { 0 }));

    // A size in another unit leaves the editor its own size.
    Data()[BigTextBox2Slots::ListSizeUnit] = 4;
    m_lines.m_vecSelection = { 1 };
    // Without an answer the editor counts as cancelled, and the empty line stays empty.
    m_optHtmlAnswer.reset();
    Click(kShadeContentsEditLine);
    EXPECT_FALSE(m_vecHtmlRequests.back().m_nDefaultFontSize.has_value());
    EXPECT_EQ(Data().m_vecRows[1], "");

    m_lines.m_vecSelection = { 0, 1 };
    m_prompter.Push(PromptAnswer::No);
    Click(kShadeContentsRemoveLines);
    EXPECT_EQ(Data().m_vecRows.size(), 2u);
    m_lines.m_vecSelection = { 0, 1 };
    m_prompter.Push(PromptAnswer::Yes);
    Click(kShadeContentsRemoveLines);
    EXPECT_EQ(Questions(), (Texts { "Remove 2 line(s)?", "Remove 2 line(s)?" }));
    EXPECT_TRUE(Data().m_vecRows.empty());
    EXPECT_TRUE(m_lines.m_vecLines.empty());
}

TEST_F(BigShadeContentsPage, TheTitleCheckShowsTheTitleRowAndTheArrangementEnablesTheParts)
{
    struct CCase
    {
        int32_t m_nArrangement;
        bool m_bList;
        bool m_bTable;
    };
    // Arrangements 0 and 1 use both parts and 2 only the list. Any other number, 9 and -1 among
    // them, is treated like 3 and leaves only the table.
    const CCase cases[] = { { 0, true, true }, { 1, true, true }, { 2, true, false }, { 3, false, true },
        { 9, false, true }, { -1, false, true } };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_nArrangement);
        CLayoutBox& box = Shade();
        box.m_element[BigTextBox2Slots::Arrangement] = test.m_nArrangement;
        // Set in each round, because the untick at the end of a round stores true here.
        box.m_element[BigTextBox2Slots::TableTitleHidden] = false;
        m_page.Load(&box);
        for (int id : { kShadeContentsTitle, kShadeContentsLines, kShadeContentsNewLine, kShadeContentsAddLine,
                 kShadeContentsEditLine, kShadeContentsRemoveLines }) {
            EXPECT_EQ(m_surface.IsEnabled(id), test.m_bList) << id;
        }
        for (int id : { kShadeContentsTable, kShadeContentsAddRow, kShadeContentsAddColumn, kShadeContentsEditRow,
                 kShadeContentsRemoveRows, kShadeContentsRemoveColumn }) {
            EXPECT_EQ(m_surface.IsEnabled(id), test.m_bTable) << id;
        }
        // The title row's text follows its check box only.
        EXPECT_TRUE(m_surface.IsChecked(kShadeContentsShowTableTitle));
        EXPECT_TRUE(m_surface.IsEnabled(kShadeContentsTableTitle));
        EXPECT_TRUE(m_surface.IsEnabled(kShadeContentsShowTableTitle));
        EXPECT_TRUE(m_surface.IsEnabled(kShadeContentsSetWidth));

        elementtest::Tick(m_surface, m_page, kShadeContentsShowTableTitle, false);
        // The slot holds the opposite of the check box: unticked is stored as hidden.
        EXPECT_TRUE(box.m_element[BigTextBox2Slots::TableTitleHidden]);
        EXPECT_FALSE(m_surface.IsEnabled(kShadeContentsTableTitle));
        m_page.Load(&box);
        EXPECT_FALSE(m_surface.IsChecked(kShadeContentsShowTableTitle));
    }
    // The two titles are stored as typed.
    elementtest::Type(m_surface, m_page, kShadeContentsTitle, "Mid");
    elementtest::Type(m_surface, m_page, kShadeContentsTableTitle, "Top");
    EXPECT_EQ(Data()[BigTextBox2Slots::Title], "Mid");
    EXPECT_EQ(Data()[BigTextBox2Slots::TableTitle], "Top");
}

TEST_F(BigShadeContentsPage, AnotherKindIsNeitherShownNorChanged)
{
    CLayoutBox& box = KindBox(ElementType::BigTextBox);
    // The snapshot covers the whole tree, so a change to any box by one of these commands would be
    // noticed, not just one to the loaded box.
    const std::string before = elementtest::Snapshot(Root());
    m_page.Load(&box);
    for (int id : { kShadeContentsAddRow, kShadeContentsAddColumn, kShadeContentsAddLine, kShadeContentsSetWidth }) {
        Click(id);
    }
    EXPECT_EQ(elementtest::Snapshot(Root()), before);
    EXPECT_EQ(m_nModified, 0);
}

} // namespace

namespace {

// Joins the page to the writer, so that one test can edit a box and then look at its markup.
class BigShadeContentsSite : public BigShadeContentsPage, public tessellon_test::ElementWriterFixture
{
};

// A box shown once on the page is written as one never shown: the page's
// samples are the writer's.
TEST_F(BigShadeContentsSite, TheSamplesAreWrittenAsForABoxNeverShown)
{
    CLayoutBox unshown = tessellon_test::Element(ElementType::BigTextBox2, "el", 300, 120);
    // Copied before the load, so the two boxes differ only in what the page puts in.
    CLayoutBox shown = unshown;
    m_page.Load(&shown);
    // The page outlives this local box, so it has to let go of it before the test ends.
    m_page.Detach();
    const tessellon_test::CWritten neverWritten = Write(unshown);
    const tessellon_test::CWritten shownWritten = Write(shown);
    // The writer's own sample keeps a blank at the end of one line.
    std::string never = neverWritten.m_strMarkup;
    const size_t blank = never.find("</li> \r\n");
    ASSERT_NE(blank, std::string::npos);
    // "</li>" is five characters long, so this takes out exactly the blank after it and keeps the
    // line break.
    never.erase(blank + 5, 1);
    EXPECT_EQ(shownWritten.m_strMarkup, never);
    EXPECT_EQ(shownWritten.m_strStyle, neverWritten.m_strStyle);
}

TEST_F(BigShadeContentsSite, ATableEditedOnThePageReachesTheWrittenPage)
{
    CLayoutBox box = tessellon_test::Element(ElementType::BigTextBox2, "el", 300, 120);
    m_page.Load(&box);
    // The four sample columns become five, which is why the row answered below has five cells and
    // the title spans five.
    Click(kShadeContentsAddColumn);
    m_table.m_vecSelection = { 1 };
    // The second cell is merged to the left, so in the markup "Ours" takes two columns and no cell
    // is written for the merged one.
    m_dialogs.m_rowAnswers.push_back(Texts { Cell("Ours"), "31000000000000000000", Cell("b"), Cell("c"), Cell("d") });
    Click(kShadeContentsEditRow);
    elementtest::Type(m_surface, m_page, kShadeContentsTableTitle, "Price list");
    m_page.Detach();
    const std::string markup = Write(box).m_strMarkup;
    EXPECT_NE(markup.find("<th colspan=\"5\">Price list</th>"), std::string::npos) << markup;
    EXPECT_NE(markup.find("<td colspan=\"2\">Ours</td>"), std::string::npos) << markup;
    EXPECT_NE(markup.find("<td>New Data</td>"), std::string::npos) << markup;
}

} // namespace
