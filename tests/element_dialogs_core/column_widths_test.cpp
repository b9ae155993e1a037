// The column width editor over an element's three fields: opening, the
// check box and unit, editing a width, Cancel and the column-count check.
#include "element_tool/dialogs/core/column_widths.h"
#include "tests/element_dialogs_core/scripted_string_asker.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The element's fields as the Big Text Box II record holds them.
struct Fields
{
    bool custom = false;
    bool pixel = false;
    // Five characters per column, right-aligned with blanks and without separators, so column i
    // starts at character 5 x i.
    std::string widths;
};

TEST(ColumnWidths, FourColumnsWithoutTextAreQuarterPercent)
{
    Fields f;
    // The editor works on these three fields directly: later calls show up in f without a separate
    // store step, so f has to outlive the editor.
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 4);
    EXPECT_EQ(editor.Lines(), (Lines { "Column1: 25%", "Column2: 25%", "Column3: 25%", "Column4: 25%" }));
    EXPECT_FALSE(editor.IsCustom());
    EXPECT_EQ(f.widths, "") << "opening does not write the text";
    editor.SetCustom(true);
    EXPECT_TRUE(f.custom);
    // Ticking the box is what writes the text here: four columns of five characters each.
    EXPECT_EQ(f.widths, "   25   25   25   25");
    editor.SetCustom(false);
    EXPECT_FALSE(f.custom);
    EXPECT_EQ(f.widths, "   25   25   25   25") << "clearing keeps the text";
    // The box is back where it started, but the widths text is no longer the empty one from
    // opening.
    EXPECT_TRUE(editor.Changed());
}

TEST(ColumnWidths, ThreeColumnsGetThirtyThreeEach)
{
    Fields f;
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 3);
    // 100 / 3 rounds down to 33, and the missing percent is not given to any column.
    EXPECT_EQ(editor.Widths(), (std::vector<int32_t> { 33, 33, 33 }));
}

TEST(ColumnWidths, StoredTextIsShownAndKept)
{
    // The text is 40 characters long, which matches 8 columns x 5, so it is taken over as it
    // stands.
    Fields f { true, true, "  120   80  300   10   10   10   10   10" };
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 8);
    EXPECT_EQ(editor.Lines()[0], "Column1: 120px");
    EXPECT_EQ(editor.Lines()[2], "Column3: 300px");
    EXPECT_FALSE(editor.Changed()) << "OK without changes leaves the project unmodified";
    EXPECT_EQ(f.widths, "  120   80  300   10   10   10   10   10");
}

TEST(ColumnWidths, AFifthColumnResetsAndCancelRestores)
{
    Fields f { true, true, "   40   30   20   10" };
    // Four stored widths are 20 characters, but five columns need 25. The editor then drops the
    // text for equal shares of 100 / 5 = 20 and clears both flags.
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 5);
    EXPECT_EQ(editor.Widths(), (std::vector<int32_t> { 20, 20, 20, 20, 20 }));
    EXPECT_FALSE(f.custom);
    EXPECT_FALSE(f.pixel);
    // Cancel must bring back the values from before the constructor's reset, not those the editor
    // started showing.
    editor.Cancel();
    EXPECT_TRUE(f.custom);
    EXPECT_TRUE(f.pixel);
    EXPECT_EQ(f.widths, "   40   30   20   10");
    EXPECT_FALSE(editor.Changed());
}

TEST(ColumnWidths, TwelveColumnsListInColumnOrder)
{
    Fields f;
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 12);
    const Lines lines = editor.Lines();
    ASSERT_EQ(lines.size(), 12u);
    // 100 / 12 rounds down to 8.
    EXPECT_EQ(lines[8], "Column9: 8%");
    EXPECT_EQ(lines[9], "Column10: 8%");
    CScriptedStringAsker asker({ std::string("17") });
    EXPECT_TRUE(editor.EditWidth(9, asker));
    EXPECT_EQ(editor.Lines()[9], "Column10: 17%");
    // Index 9 is Column10, whose field starts at 9 x 5 = 45. The edit writes the text for all
    // twelve columns although the box was never ticked.
    EXPECT_EQ(f.widths.substr(45, 5), "   17");
    EXPECT_EQ(f.widths.size(), 60u);
}

TEST(ColumnWidths, EditInPixels)
{
    Fields f;
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 2);
    editor.SetCustom(true);
    editor.SetPixel(true);
    // The second answer, nullopt, plays Cancel for the second question.
    CScriptedStringAsker asker({ std::string("150"), std::nullopt });
    EXPECT_TRUE(editor.EditWidth(1, asker));
    EXPECT_EQ(editor.Lines()[1], "Column2: 150px");
    // Switching to pixels converts nothing: the untouched first column keeps its number 50.
    EXPECT_EQ(f.widths, "   50  150");
    EXPECT_FALSE(editor.EditWidth(0, asker)) << "Cancel";
    EXPECT_FALSE(editor.EditWidth(2, asker)) << "no such line";
    EXPECT_EQ(f.widths, "   50  150");
    // Three edits but two questions, because the index past the last column is refused before
    // asking.
    ASSERT_EQ(asker.Asked().size(), 2u);
    EXPECT_EQ(asker.Asked()[0], std::make_pair(std::string(), std::string("50")));
}

// Regression: a width that does not fit its five-character field keeps
// the old width, so the text stays five characters per column.
struct WidthCase
{
    const char* name;
    const char* typed;
    int32_t stored;
};

class ColumnWidthTyped : public testing::TestWithParam<WidthCase>
{
};

TEST_P(ColumnWidthTyped, AcceptsZeroTo99999)
{
    // 50 stands for the old width, which comes back when the typed number is out of range.
    EXPECT_EQ(ParseColumnWidth(GetParam().typed, 50), GetParam().stored);
}

// 99999 is the largest number that fits five characters. "wide" gives 0 rather than the old 50,
// since text without digits counts as the number 0, which is in range; "  75px" is read up to the
// first non-digit.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnWidthTyped,
    testing::Values(WidthCase { "Zero", "0", 0 }, WidthCase { "Largest", "99999", 99999 },
        WidthCase { "TooWide", "100000", 50 }, WidthCase { "Negative", "-1", 50 },
        WidthCase { "NoDigits", "wide", 0 }, WidthCase { "LeadingBlanks", "  75px", 75 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnWidths, TooWideWidthKeepsTheTextValid)
{
    Fields f;
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, 2);
    CScriptedStringAsker asker({ std::string("100000") });
    // The result is true because the question was answered, even though the number was refused and
    // the width stayed 50.
    EXPECT_TRUE(editor.EditWidth(0, asker));
    EXPECT_EQ(f.widths, "   50   50");
}

// Regression: no column count of 0 or below reaches the editor.
TEST(ColumnWidths, NoColumnIsRefused)
{
    for (int32_t columns : { 0, -1 }) {
        // A fresh prompter for each count, so that exactly one message per refusal can be checked.
        CScriptedPrompter prompter;
        EXPECT_FALSE(CheckColumnCount(columns, prompter));
        ASSERT_EQ(prompter.Asked().size(), 1u);
        EXPECT_EQ(prompter.Asked()[0].text, "There is no column to set width.");
    }
    CScriptedPrompter prompter;
    EXPECT_TRUE(CheckColumnCount(1, prompter));
    EXPECT_TRUE(prompter.Asked().empty());
    Fields f { true, false, "" };
    // The editor itself must also cope with a negative count and simply list nothing.
    CColumnWidthEditor editor(f.custom, f.pixel, f.widths, -1);
    EXPECT_TRUE(editor.Lines().empty());
}

} // namespace
