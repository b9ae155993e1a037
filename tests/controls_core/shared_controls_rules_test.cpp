// The shared controls' rules without a display: the colour combo's
// entries, selection and colour-dialog steps, the layout combo's indent
// and tree lines, and the tiling of pictures.
#include "controls/combo_color_picker.h"
#include "controls/core/colour_combo_model.h"
#include "controls/core/layout_combo_items.h"
#include "controls/core/list_edit_cores.h"
#include "controls/core/picture_tiles.h"
#include "model/tables/named_colour_table.h"
#include "tests/support/scripted_color_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// Checks the state behind several shared controls by calling their models directly, with a
// scripted dialog in place of the real colour dialog. The colour combo tests fill a model from the
// short list made here, move its selection and then compare the selection, the colour and the
// starting colours the dialog was given. The other tests cover the layout of combo items, the
// tiles of a picture, the dragging of list items and the in-place editing of a string list, where
// the order of select, begin and commit matters.
std::vector<CColorEntry> ThreeColours()
{
    // The first and the last entry share one colour on purpose, so that a search by colour has two
    // candidates.
    return { CColorEntry("Tomato", RGB(255, 99, 71)), CColorEntry("Teal", RGB(0, 128, 128)),
        CColorEntry("Tomato again", RGB(255, 99, 71)) };
}

struct SEntriesCase
{
    const char* name;
    bool userColours;
    bool allowNotSet;
    size_t count;
    // Null leaves the first name unchecked; the named table's own first entry has a separate test.
    const char* first;
};

class ColorComboEntriesTest : public testing::TestWithParam<SEntriesCase>
{
};

TEST_P(ColorComboEntriesTest, EndInCustomAndMore)
{
    const SEntriesCase& c = GetParam();
    // An empty user list makes the function fall back on the named table. Three user colours plus
    // "custom" and "more" give 5 entries, and "not-set" in front makes 6.
    const std::vector<CColorEntry> entries
        = BuildColorComboEntries(c.userColours ? ThreeColours() : std::vector<CColorEntry> {}, c.allowNotSet);
    // Fatal, because size() - 2 below would wrap round for a list of fewer than two.
    ASSERT_EQ(entries.size(), c.count);
    if (c.first) {
        EXPECT_EQ(entries.front().GetName(), c.first);
    }
    EXPECT_EQ(entries[entries.size() - 2].GetName(), "custom");
    EXPECT_EQ(entries.back().GetName(), "more");
    if (c.allowNotSet) {
        EXPECT_EQ(entries.front().m_clrColor, kNotSetColor);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ColorComboEntriesTest,
    testing::Values(SEntriesCase { "NamedColours", false, false, 151, nullptr },
        SEntriesCase { "NamedColoursWithNotSet", false, true, 152, "not-set" },
        SEntriesCase { "UserColours", true, false, 5, "Tomato" },
        SEntriesCase { "UserColoursWithNotSet", true, true, 6, "not-set" }),
    [](const testing::TestParamInfo<SEntriesCase>& info) { return std::string(info.param.name); });

TEST(ColorComboEntriesTest, NamedTableStartsTheList)
{
    EXPECT_EQ(BuildColorComboEntries({}, false).front().GetName(), g_namedColorTable.front().GetName());
}

TEST(ColorComboModelTest, SelectColorTakesTheFirstMatchOrFillsCustom)
{
    CColorComboModel model;
    model.Fill(ThreeColours(), false);
    EXPECT_EQ(model.GetSelection(), 0);
    model.SelectColor(RGB(0, 128, 128));
    EXPECT_EQ(model.GetSelection(), 1);
    model.SelectColor(RGB(255, 99, 71));
    EXPECT_EQ(model.GetSelection(), 0);
    // Black is nowhere but in "custom", which keeps it.
    model.SelectColor(RGB(0, 0, 0));
    EXPECT_EQ(model.GetSelection(), model.GetCustomIndex());
    // No entry has this colour, so it overwrites the black that "custom" started with and "custom"
    // is selected.
    model.SelectColor(RGB(1, 2, 3));
    EXPECT_EQ(model.GetSelection(), model.GetCustomIndex());
    EXPECT_EQ(model.GetSelectedColor(), RGB(1, 2, 3));
    model.SetSelection(-1);
    // No selection reads as 0, the same value as black, so a caller that must tell them apart has
    // to ask for the selection.
    EXPECT_EQ(model.GetSelectedColor(), 0u);
}

TEST(ColorComboModelTest, MoreStartsFromTheOpenedEntryAndChoosesIntoCustom)
{
    CColorComboModel model;
    model.Fill(ThreeColours(), true);
    CScriptedColorDialog dialog;
    dialog.m_answers.push_back(RGB(10, 20, 30));
    // "not-set" takes index 0 and moves the others up by one: Tomato 1, Teal 2, Tomato again 3,
    // then "custom" 4 and "more" 5.
    model.SetSelection(2); // Teal
    // Must come before the selection moves to "more", since that move overwrites the entry the
    // user started from, and both the dialog's first colour and the way back depend on it.
    model.NotePickStart();
    model.SetSelection(model.GetMoreIndex());
    EXPECT_TRUE(model.PickMore(dialog));
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { RGB(0, 128, 128) }));
    EXPECT_EQ(model.GetSelection(), model.GetCustomIndex());
    EXPECT_EQ(model.GetSelectedColor(), RGB(10, 20, 30));
}

// A cancelled "more" is no pick: the owner hears nothing.
TEST(ColorComboModelTest, CancelledMoreGoesBackToTheOpenedEntry)
{
    CColorComboModel model;
    model.Fill(ThreeColours(), true);
    // With no answer queued, the scripted dialog acts as if it were cancelled.
    CScriptedColorDialog dialog;
    model.SetSelection(0); // not-set
    model.NotePickStart();
    EXPECT_FALSE(model.PickMore(dialog));
    EXPECT_EQ(model.GetSelection(), 0);
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { kNotSetColor }));

    // From "custom" it stays on "custom" without a word to the owner.
    model.SetSelection(model.GetCustomIndex());
    model.NotePickStart();
    EXPECT_FALSE(model.PickMore(dialog));
    EXPECT_EQ(model.GetSelection(), model.GetCustomIndex());
}

TEST(ColorComboModelTest, MoreWithoutAnOpenedEntryStartsFromMoresColour)
{
    CColorComboModel model;
    model.Fill(ThreeColours(), false);
    CScriptedColorDialog dialog;
    // NotePickStart was not called, so there is no entry to return to: the dialog starts from
    // white, the colour of "more", and cancelling ends on "custom".
    EXPECT_FALSE(model.PickMore(dialog));
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { 0xFFFFFFu }));
    EXPECT_EQ(model.GetSelection(), model.GetCustomIndex());
}

TEST(ColorComboModelTest, RightButtonStartsFromCustomWhileNotSetIsSelected)
{
    CColorComboModel model;
    model.Fill(ThreeColours(), true);
    CScriptedColorDialog dialog;
    model.SelectColor(RGB(7, 8, 9)); // into "custom"
    // Moves away from "custom" but leaves 7, 8, 9 stored in it. "not-set" has no real colour to
    // offer, so the dialog starts from that stored one.
    model.SetSelection(0);
    dialog.m_answers.push_back(std::nullopt);
    EXPECT_FALSE(model.ChooseWithDialog(dialog));
    EXPECT_EQ(model.GetSelection(), 0);
    model.SetSelection(2);
    dialog.m_answers.push_back(RGB(0, 128, 128));
    EXPECT_TRUE(model.ChooseWithDialog(dialog));
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { RGB(7, 8, 9), RGB(0, 128, 128) }));
    // The chosen colour is Teal's: the first entry of it is selected.
    EXPECT_EQ(model.GetSelection(), 2);
    // The choice is written into "custom" as well, although the selection goes to Teal.
    EXPECT_EQ(model.GetEntries()[model.GetCustomIndex()].m_clrColor, RGB(0, 128, 128));
}

TEST(ColorComboLayoutTest, SwatchTakesAQuarterAndNotSetHasNone)
{
    const SColorItemLayout entry = LayoutColorItem(RECT { 0, 20, 200, 38 }, false);
    EXPECT_TRUE(entry.hasSwatch);
    // The swatch ends at a quarter of the width, 200 / 4 = 50, and keeps one pixel free at the
    // left, top and bottom. The text follows 2 to the right of it and 2 below the item's top.
    EXPECT_EQ(entry.swatch, (RECT { 1, 21, 50, 37 }));
    EXPECT_EQ(entry.textX, 52);
    EXPECT_EQ(entry.textY, 22);
    const SColorItemLayout notSet = LayoutColorItem(RECT { 0, 0, 200, 18 }, true);
    EXPECT_FALSE(notSet.hasSwatch);
    EXPECT_EQ(notSet.textX, 2);
}

struct SLinesCase
{
    const char* name;
    int depth;
    // Indexed by level. The flag at the item's own depth says that its vertical line runs on to
    // the bottom, and a set flag at a lower level draws that ancestor's line through the whole
    // height.
    std::vector<bool> flags;
    int textX;
    // Each line is a pen number followed by two points, x and y in turn. The comparison includes
    // the order: the short horizontal first, then ancestors from the outside in, then the item's
    // own vertical.
    std::vector<SLayoutComboLine> lines;
};

class LayoutComboLinesTest : public testing::TestWithParam<SLinesCase>
{
};

TEST_P(LayoutComboLinesTest, IndentsAndJoinsByDepth)
{
    const SLayoutComboItemDrawing drawing
        = LayoutComboItemDrawing(RECT { 0, 20, 300, 36 }, GetParam().depth, GetParam().flags);
    EXPECT_EQ(drawing.textX, GetParam().textX);
    EXPECT_EQ(drawing.lines, GetParam().lines);
}

// Text starts at 5 + 10 x depth, and a level's line stands at 10 x level - 3. So at depth 3 the
// text is at 35 and the line at 27, while level 0's line falls at -3, left of the item, and is
// still listed. A corner stops at the row's middle, (20 + 36) / 2 = 28; a line that runs on
// reaches 36.
INSTANTIATE_TEST_SUITE_P(Items, LayoutComboLinesTest,
    testing::Values(SLinesCase { "TopLevelHasNoLines", 0, { true }, 5, {} },
        SLinesCase {
            "LastChildGetsACorner", 1, { false, false }, 15, { { 1, 7, 28, 12, 28 }, { 1, 7, 20, 7, 28 } } },
        SLinesCase { "ChildWithLaterSiblingRunsOn", 1, { false, true }, 15,
            { { 1, 7, 28, 12, 28 }, { 1, 7, 20, 7, 36 } } },
        SLinesCase { "DeepItemCarriesItsAncestorsLines", 3, { true, true, false, false }, 35,
            { { 3, 27, 28, 32, 28 }, { 0, -3, 20, -3, 36 }, { 1, 7, 20, 7, 36 }, { 3, 27, 20, 27, 28 } } },
        SLinesCase { "LevelSevenUsesPenOne", 7, { false, false, false, false, false, false, false, true }, 75,
            { { 1, 67, 28, 72, 28 }, { 1, 67, 20, 67, 36 } } },
        SLinesCase {
            "MissingFlagsCountAsClear", 2, {}, 25, { { 2, 17, 28, 22, 28 }, { 2, 17, 20, 17, 28 } } }),
    [](const testing::TestParamInfo<SLinesCase>& info) { return std::string(info.param.name); });

TEST(LayoutComboItemsTest, RenamingBeyondTheLastItemChangesNothing)
{
    CLayoutComboItems items;
    items.Add("Website and Page Properties", 0, { false });
    items.Add("All Layout", 0, { false });
    items.Add("sitemain", 0, { false });
    // Three items are there, so index 5 is out of range and the call is ignored.
    items.SetName(5, "renamed");
    items.SetName(2, "top");
    EXPECT_EQ(items.Get(2).name, "top");
    items.Delete(0);
    EXPECT_EQ(items.GetCount(), 2u);
    EXPECT_EQ(items.Get(0).name, "All Layout");
}

std::vector<std::pair<int, int>> TileSizes(int w, int h)
{
    std::vector<std::pair<int, int>> sizes;
    for (const RECT& tile : PlanPictureTiles(20, 10, w, h))
        sizes.emplace_back(tile.right - tile.left, tile.bottom - tile.top);
    return sizes;
}

TEST(PictureTilesTest, LastColumnAndRowAreCut)
{
    using Sizes = std::vector<std::pair<int, int>>;
    // Width 50 holds two whole tiles and a rest of 10, height 25 two and a rest of 5: three
    // columns by three rows, listed row by row.
    EXPECT_EQ(TileSizes(50, 25),
        (Sizes { { 20, 10 }, { 20, 10 }, { 10, 10 }, { 20, 10 }, { 20, 10 }, { 10, 10 }, { 20, 5 }, { 20, 5 },
            { 10, 5 } }));
    const std::vector<RECT> tiles = PlanPictureTiles(20, 10, 50, 25);
    // Index 5 is row 1, column 2, so it starts at 2 x 20 = 40 and is cut at the area's edge, 50.
    EXPECT_EQ(tiles[5], (RECT { 40, 10, 50, 20 }));
    // An exact multiple leaves an empty last column and row.
    EXPECT_EQ(TileSizes(40, 20),
        (Sizes { { 20, 10 }, { 20, 10 }, { 0, 10 }, { 20, 10 }, { 20, 10 }, { 0, 10 }, { 20, 0 }, { 20, 0 },
            { 0, 0 } }));
    // A picture without width could never fill the area, and counting its columns would divide by
    // zero.
    EXPECT_TRUE(PlanPictureTiles(0, 10, 40, 20).empty());
}

TEST(DragListTest, FixedItemsAreSelectedButNeverDragged)
{
    CDragListState drag;
    drag.m_fixedItems = { 0, 1 };
    // The result says whether a drag may start, not whether the press was accepted: a fixed item
    // is still selected.
    EXPECT_FALSE(drag.PressItem(1));
    EXPECT_EQ(drag.GetSelected(), 1);
    EXPECT_FALSE(drag.ForwardsMove(true));
    EXPECT_TRUE(drag.PressItem(3));
    EXPECT_TRUE(drag.ForwardsMove(true));
    EXPECT_FALSE(drag.ForwardsMove(false));
    // A press on no item also ends the drag that item 3 had allowed, so the move after it is held
    // back.
    EXPECT_FALSE(drag.PressItem(-1));
    EXPECT_FALSE(drag.ForwardsMove(true));
}

CEditListCore FontList()
{
    CEditListCore list;
    list.Items() = { "arial", "verdana", "tahoma", "geneva" };
    return list;
}

TEST(EditListTest, InsertGoesBeforeTheSelectionOrAtTheEnd)
{
    CEditListCore list = FontList();
    list.InsertFolder("/usr/share/fonts");
    EXPECT_EQ(list.Items().back(), "/usr/share/fonts");
    list.SetSelection(2);
    list.InsertFolder("/home/me/fonts");
    EXPECT_EQ(list.Items()[2], "/home/me/fonts");
    EXPECT_EQ(list.Items()[3], "tahoma");
    // The new string took index 2, so the selection moves on to 3 and stays with "tahoma".
    EXPECT_EQ(list.GetSelection(), 3);
}

TEST(EditListTest, DeleteTakesTheSelectedString)
{
    CEditListCore list = FontList();
    EXPECT_FALSE(list.DeleteSelected());
    list.SetSelection(1);
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.Items(), (std::vector<std::string> { "arial", "tahoma", "geneva" }));
    // The selection is cleared rather than passed to the next string, so a repeated delete removes
    // nothing.
    EXPECT_EQ(list.GetSelection(), -1);
}

TEST(EditListTest, EditingNeedsItToBeEnabledAndASelection)
{
    CEditListCore list = FontList();
    list.SetSelection(1);
    // Editing is off in a new list: a selection alone is not enough, and neither is the switch
    // alone, as the next attempt shows.
    EXPECT_FALSE(list.BeginEdit());
    list.m_bEditEnabled = true;
    list.SetSelection(-1);
    EXPECT_FALSE(list.BeginEdit());
    list.SetSelection(1);
    EXPECT_TRUE(list.BeginEdit());
    EXPECT_EQ(list.GetEditIndex(), 1);
}

// Regression: Enter committed the text and the focus change that followed
// committed it a second time.
TEST(EditListTest, EnterThenLeavingTheEditorCommitsOnce)
{
    CEditListCore list = FontList();
    list.m_bEditEnabled = true;
    list.SetSelection(2);
    ASSERT_TRUE(list.BeginEdit());
    EXPECT_TRUE(list.CommitEdit("trebuchet ms"));
    // The first commit ended the edit, so this one finds nothing to write to and reports false.
    EXPECT_FALSE(list.CommitEdit("trebuchet ms"));
    EXPECT_EQ(list.Items(), (std::vector<std::string> { "arial", "verdana", "trebuchet ms", "geneva" }));
    EXPECT_EQ(list.GetSelection(), 2);
    EXPECT_FALSE(list.IsEditing());
}

// Regression: a commit went to whatever item was selected when the editor
// lost the focus, not to the item being edited.
TEST(EditListTest, CommitGoesToTheItemBeingEdited)
{
    CEditListCore list = FontList();
    list.m_bEditEnabled = true;
    list.SetSelection(0);
    ASSERT_TRUE(list.BeginEdit());
    // Moves the selection while the editor is open. The list remembers the edited index apart from
    // the selection, and the commit writes to that index and selects it again.
    list.SetSelection(3);
    EXPECT_TRUE(list.CommitEdit("helvetica"));
    EXPECT_EQ(list.Items()[0], "helvetica");
    EXPECT_EQ(list.Items()[3], "geneva");
    EXPECT_EQ(list.GetSelection(), 0);
}

} // namespace
