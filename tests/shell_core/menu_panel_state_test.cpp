// The Menu panel without a window: which row the pointer is over, tab
// switching by hovering over the heads, and what clicks and keys ask for.
#include "shell/menu_panel_state.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using G = SMenuPanelGeometry;
using EKind = SMenuAction::EKind;

// The hot command bar's height, which the command rows are hit over.
constexpr int kHitHeight = 36;

// The action expected for opening a row; the recent index keeps its default, as the comparison
// covers the whole action.
SMenuAction Post(int commandId)
{
    return { EKind::PostCommand, commandId };
}

// Removal names the entry by its index from 0 and carries no command.
SMenuAction Remove(int index)
{
    return { EKind::RemoveRecent, 0, index };
}

const SMenuAction kNothing {};

// Entry 0 is site1, so the names run one ahead of the indexes.
std::vector<std::string> RecentFiles(int count)
{
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i)
        files.push_back("/home/user/sites/site" + std::to_string(i + 1) + ".kvp");
    return files;
}

// Puts an action into words for the failure messages, as a bare struct would tell little.
std::string Describe(const SMenuAction& action)
{
    switch (action.kind) {
    case EKind::None:
        return "nothing";
    case EKind::PostCommand:
        return "command " + std::to_string(action.commandId);
    case EKind::RemoveRecent:
        return "remove recent " + std::to_string(action.recentIndex);
    }
    // Reached just for a value outside the enumeration; it gives every path a return.
    return "?";
}

// --- Hit rows ---

struct SHitCase
{
    const char* name;
    int x;
    int y;
    // For both hot fields -1 means that no such row is under the pointer.
    int hotCommand;
    int hotRow;
    bool onRemoveBox;
};

class MenuPanelHitTest : public testing::TestWithParam<SHitCase>
{
};

// Each case makes a single move on a fresh state, so its result cannot depend on where the pointer
// was before.
TEST_P(MenuPanelHitTest, FindsTheRowUnderThePointer)
{
    const SHitCase& c = GetParam();
    CMenuPanelState state;
    state.SetCommandHitHeight(kHitHeight);
    state.MouseMove(c.x, c.y);
    EXPECT_EQ(state.GetHotCommand(), c.hotCommand);
    EXPECT_EQ(state.GetHotRow(), c.hotRow);
    EXPECT_EQ(state.IsOnRemoveBox(), c.onRemoveBox);
}

// The edges are what matters here. The bar of the first command answers from y 13 to 47, between
// 12 and 12 + 36, with both ends outside. The fourteen list rows share y 33 to 367, about 24
// pixels each, so 57 is already row 1. The remove box lies strictly between x 530 and 560, and
// beside it the row is still hot.
INSTANTIATE_TEST_SUITE_P(Rows, MenuPanelHitTest,
    testing::Values(SHitCase { "NewJustBelowItsTop", 100, 13, 0, -1, false },
        SHitCase { "NewAtItsTopIsOutside", 100, 12, -1, -1, false },
        SHitCase { "NewLastPixelOfTheBar", 100, 47, 0, -1, false },
        SHitCase { "GapBetweenNewAndOpen", 100, 49, -1, -1, false },
        SHitCase { "Open", 30, 51, 1, -1, false }, SHitCase { "SaveAsTheme", 200, 150, 3, -1, false },
        SHitCase { "ExitAtTheBottom", 10, 360, 7, -1, false },
        SHitCase { "GapAboveExit", 100, 320, -1, -1, false },
        SHitCase { "CommandAreaEndsAt269", 269, 40, 0, -1, false },
        SHitCase { "FirstListRow", 400, 33, -1, 0, false },
        SHitCase { "AboveTheFirstListRow", 400, 32, -1, -1, false },
        SHitCase { "ListRowBoundaryBelongsToTheNextRow", 400, 57, -1, 1, false },
        SHitCase { "LastListRow", 400, 367, -1, 13, false },
        SHitCase { "BelowTheLastListRow", 400, 368, -1, -1, false },
        SHitCase { "RemoveBox", 545, 60, -1, 1, true },
        SHitCase { "RemoveBoxLeftEdgeIsOutside", 530, 60, -1, 1, false },
        SHitCase { "RemoveBoxRightEdgeIsOutside", 560, 60, -1, 1, false },
        SHitCase { "RemoveBoxOfTheLastRow", 559, 350, -1, 13, true },
        SHitCase { "TabHeadsHitNoRow", 300, 10, -1, -1, false }),
    [](const testing::TestParamInfo<SHitCase>& info) { return std::string(info.param.name); });

TEST(MenuPanelState, CommandRowsCannotBeHitWithoutTheHotBar)
{
    CMenuPanelState state; // the bar's bitmap did not load: hit height 0
    state.MouseMove(100, 20);
    EXPECT_EQ(state.GetHotCommand(), -1);
    // The list rows do not depend on the bar's height and can still be hit.
    state.MouseMove(400, 40);
    EXPECT_EQ(state.GetHotRow(), 0);
}

// MouseMove returns whether the picture has changed: y 20 and y 30 are both on the first command,
// so the second move asks for no repaint.
TEST(MenuPanelState, RepaintsOnlyWhenTheHotRowChanges)
{
    CMenuPanelState state;
    state.SetCommandHitHeight(kHitHeight);
    EXPECT_TRUE(state.MouseMove(100, 20));
    EXPECT_FALSE(state.MouseMove(120, 30));
    // Moving from a command row to a list row leaves no command hot.
    EXPECT_TRUE(state.MouseMove(400, 40));
    EXPECT_EQ(state.GetHotCommand(), -1);
    EXPECT_EQ(state.GetHotRow(), 0);
    // Onto the remove box of the same row: nothing to repaint.
    EXPECT_FALSE(state.MouseMove(545, 40));
    // The remove box flag is updated even when the move reports no repaint, because a later click
    // reads it to choose between opening and removing.
    EXPECT_TRUE(state.IsOnRemoveBox());
    // Hiding clears the hot row and the remove box, so the next showing does not start with a row
    // lit by an old pointer position.
    state.Hidden();
    EXPECT_EQ(state.GetHotRow(), -1);
    EXPECT_FALSE(state.IsOnRemoveBox());
}

// --- Tabs ---

struct STabCase
{
    const char* name;
    // Moves are made in order on one state; an empty list leaves the state as it was built.
    std::vector<std::pair<int, int>> moves;
    EMenuTab tab;
    bool lastMoveRepaints;
};

class MenuPanelTabTest : public testing::TestWithParam<STabCase>
{
};

TEST_P(MenuPanelTabTest, HoveringOverAHeadMakesItsTabCurrent)
{
    CMenuPanelState state;
    state.SetCommandHitHeight(kHitHeight);
    // Stays false when a case has no moves. Otherwise each move overwrites it, so just the last
    // one is judged.
    bool repaint = false;
    for (const auto& [x, y] : GetParam().moves)
        repaint = state.MouseMove(x, y);
    EXPECT_EQ(state.GetTab(), GetParam().tab);
    EXPECT_EQ(repaint, GetParam().lastMoveRepaints);
}

// The heads meet at x 420, which belongs to the Auto head, while 419 is still the Recent one. In
// ListRowsDoNotSwitch the repaint comes from list row 0 becoming hot, not from the tab. The point
// 100, 5 lies above the first command, so nothing changes there.
INSTANTIATE_TEST_SUITE_P(Heads, MenuPanelTabTest,
    testing::Values(STabCase { "RecentAtFirst", {}, EMenuTab::Recent, false },
        STabCase { "OverAutoHead", { { 450, 10 } }, EMenuTab::Auto, true },
        STabCase { "AutoHeadStartsAt420", { { 420, 29 } }, EMenuTab::Auto, true },
        STabCase { "StillOverAutoHead", { { 450, 10 }, { 500, 12 } }, EMenuTab::Auto, false },
        STabCase { "BackOverRecentHead", { { 450, 10 }, { 419, 10 } }, EMenuTab::Recent, true },
        STabCase { "OverRecentHeadWhileRecent", { { 300, 5 } }, EMenuTab::Recent, false },
        STabCase { "ListRowsDoNotSwitch", { { 450, 10 }, { 300, 40 } }, EMenuTab::Auto, true },
        STabCase { "CommandAreaDoesNotSwitch", { { 450, 10 }, { 100, 5 } }, EMenuTab::Auto, false }),
    [](const testing::TestParamInfo<STabCase>& info) { return std::string(info.param.name); });

// Hiding forgets the hot row but must keep the tab.
TEST(MenuPanelState, TheTabStaysForTheNextShowing)
{
    CMenuPanelState state;
    state.MouseMove(500, 10);
    state.Hidden();
    EXPECT_EQ(state.GetTab(), EMenuTab::Auto);
}

// --- Keys ---

struct SKeyCase
{
    const char* name;
    EMenuTab tab;
    // Length of the recent list alone; the test passes 4 auto-saved entries in every case.
    int recentCount;
    int keyCode;
    SMenuAction action;
};

class MenuPanelKeyTest : public testing::TestWithParam<SKeyCase>
{
};

TEST_P(MenuPanelKeyTest, MapsTheKeyToItsRow)
{
    const SKeyCase& c = GetParam();
    CMenuPanelState state;
    state.SetCommandHitHeight(kHitHeight);
    // The state starts on the Recent tab, and hovering over a head is how these tests reach the
    // other one.
    if (c.tab == EMenuTab::Auto)
        state.MouseMove(500, 10);
    const std::vector<std::string> recent = RecentFiles(c.recentCount);
    // The lists differ in length, 3 or 15 against 4, so key '4' shows which one was used: with
    // three recent files it does nothing there, but opens the fourth auto-saved entry.
    const SMenuAction action = state.Key(c.keyCode, SMenuLists { recent, 4 });
    EXPECT_EQ(action, c.action) << Describe(action);
}

// Digits 1 to 9 stand for list rows 0 to 8, 0 for row 9 and letters such as Q, W and R for the
// rows after it. A key whose row lies past the end of the current list gives no action. Function
// and numpad keys have codes above 300 and must not be cut down to a character: F1 is 340, which
// would come out as 'T' and save a theme.
INSTANTIATE_TEST_SUITE_P(Keys, MenuPanelKeyTest,
    testing::Values(SKeyCase { "N_New", EMenuTab::Recent, 3, 'N', Post(kCmdNew) },
        SKeyCase { "O_Open", EMenuTab::Recent, 3, 'O', Post(kCmdOpen) },
        SKeyCase { "A_SaveAs", EMenuTab::Recent, 3, 'A', Post(kCmdSaveAs) },
        SKeyCase { "T_SaveAsTheme", EMenuTab::Recent, 3, 'T', Post(kCmdSaveAsTheme) },
        SKeyCase { "P_ProjectOptions", EMenuTab::Recent, 3, 'P', Post(kCmdProjectOptions) },
        SKeyCase { "G_GlobalOptions", EMenuTab::Auto, 3, 'G', Post(kCmdGlobalOptions) },
        SKeyCase { "B_About", EMenuTab::Recent, 3, 'B', Post(kCmdAbout) },
        SKeyCase { "X_Exit", EMenuTab::Recent, 3, 'X', Post(kCmdExit) },
        SKeyCase { "LowerCaseLetter", EMenuTab::Recent, 3, 'x', Post(kCmdExit) },
        SKeyCase { "Digit1_FirstRecent", EMenuTab::Recent, 3, '1', Post(kCmdRecentFirst) },
        SKeyCase { "Digit3_ThirdRecent", EMenuTab::Recent, 3, '3', Post(kCmdRecentFirst + 2) },
        SKeyCase { "Digit4_NoFourthRecent", EMenuTab::Recent, 3, '4', kNothing },
        SKeyCase { "Digit0_NoTenthRecent", EMenuTab::Recent, 3, '0', kNothing },
        SKeyCase { "Q_NoEleventhRecent", EMenuTab::Recent, 3, 'Q', kNothing },
        SKeyCase { "Digit0_TenthRecent", EMenuTab::Recent, 15, '0', Post(kCmdRecentFirst + 9) },
        SKeyCase { "Q_EleventhRecent", EMenuTab::Recent, 15, 'Q', Post(kCmdRecentFirst + 10) },
        SKeyCase { "W_TwelfthRecent", EMenuTab::Recent, 15, 'w', Post(kCmdRecentFirst + 11) },
        SKeyCase { "R_FourteenthRecent", EMenuTab::Recent, 15, 'R', Post(kCmdRecentFirst + 13) },
        SKeyCase { "Digit3_ThirdAutoSaved", EMenuTab::Auto, 3, '3', Post(kCmdAutoSavedFirst + 2) },
        SKeyCase { "Digit4_FourthAutoSaved", EMenuTab::Auto, 3, '4', Post(kCmdAutoSavedFirst + 3) },
        SKeyCase { "Digit5_NoFifthAutoSaved", EMenuTab::Auto, 3, '5', kNothing },
        SKeyCase { "OtherLetter", EMenuTab::Recent, 15, 'Z', kNothing },
        SKeyCase { "Escape", EMenuTab::Recent, 15, WXK_ESCAPE, kNothing },
        SKeyCase { "FunctionKey", EMenuTab::Recent, 15, WXK_F1, kNothing },
        SKeyCase { "NumpadDigit", EMenuTab::Recent, 15, WXK_NUMPAD1, kNothing }),
    [](const testing::TestParamInfo<SKeyCase>& info) { return std::string(info.param.name); });

TEST(MenuPanelState, EveryKeyHasOneRow)
{
    // Commands and list rows share one keyboard, so their keys go into one set. A second insert of
    // the same key fails, which exposes a letter that would mean two rows.
    std::set<char> keys;
    // Letters are folded to lower case first, since either case of a key selects the same row.
    for (const SMenuCommandRow& row : kMenuCommandRows)
        EXPECT_TRUE(keys.insert(char(std::tolower(row.letter))).second) << row.letter;
    for (int row = 0; row < G::kListRows; ++row) {
        EXPECT_TRUE(keys.insert(kMenuListKeys[row]).second) << kMenuListKeys[row];
        // Looks each key up again in upper case, so the table and the lookup have to agree in both
        // directions.
        EXPECT_EQ(CMenuPanelState::ListRowOfKey(std::toupper(kMenuListKeys[row])), row);
    }
    // Code 0 is no key and must find no row.
    EXPECT_EQ(CMenuPanelState::ListRowOfKey(0), -1);
}

// --- Clicks and the remove box ---

struct SClickCase
{
    const char* name;
    // Pointer moves before the click or the key (x, y).
    std::vector<std::pair<int, int>> moves;
    // 0: a click; otherwise the key pressed.
    int keyCode;
    // Compared as a whole, so opening the wrong entry fails just as removing in place of opening
    // does.
    SMenuAction action;
};

class MenuPanelClickTest : public testing::TestWithParam<SClickCase>
{
};

// The pointer moves set the hot row and the remove box; the click or key that follows is then
// judged against four recent slots, the last of them empty, and two auto-saved entries.
TEST_P(MenuPanelClickTest, OnlyAClickOnTheRemoveBoxRemoves)
{
    const SClickCase& c = GetParam();
    CMenuPanelState state;
    state.SetCommandHitHeight(kHitHeight);
    std::vector<std::string> recent = RecentFiles(3);
    recent.push_back(""); // an empty slot is never opened or removed
    for (const auto& [x, y] : c.moves)
        state.MouseMove(x, y);
    const SMenuLists lists { recent, 2 };
    // A click acts on what the last move left hot, whereas a key names its row itself and must
    // ignore the pointer.
    const SMenuAction action = c.keyCode ? state.Key(c.keyCode, lists) : state.Click(lists);
    EXPECT_EQ(action, c.action) << Describe(action);
}

// With rows of about 24 pixels from y 33, y 60 is row 1, y 110 is row 3, the empty slot, and y 135
// is row 4, past the list. On the Auto tab the remove box has no effect and a click there opens
// the entry; y 90 is row 2, beyond its two entries. Key '4' names the empty slot and so does
// nothing, even with the pointer over the remove box of another row.
INSTANTIATE_TEST_SUITE_P(Clicks, MenuPanelClickTest,
    testing::Values(SClickCase { "CommandRow", { { 100, 60 } }, 0, Post(kCmdOpen) },
        SClickCase { "RecentRow", { { 400, 60 } }, 0, Post(kCmdRecentFirst + 1) },
        SClickCase { "RecentRemoveBox", { { 545, 60 } }, 0, Remove(1) },
        SClickCase { "RemoveBoxOfAMissingEntry", { { 545, 135 } }, 0, kNothing },
        SClickCase { "RemoveBoxOfAnEmptyEntry", { { 545, 110 } }, 0, kNothing },
        SClickCase { "AutoRowRemoveBoxOpens", { { 450, 10 }, { 545, 40 } }, 0, Post(kCmdAutoSavedFirst) },
        SClickCase { "AutoRowPastTheList", { { 450, 10 }, { 400, 90 } }, 0, kNothing },
        SClickCase { "NowhereKeepsThePanel", { { 300, 10 } }, 0, kNothing },
        SClickCase { "FromCommandRowToListRow", { { 100, 60 }, { 400, 40 } }, 0, Post(kCmdRecentFirst) },
        SClickCase { "FromRemoveBoxToRowText", { { 545, 60 }, { 400, 60 } }, 0, Post(kCmdRecentFirst + 1) },
        // A key took the remove box from the last pointer move and asked
        // to remove the keyed row instead of opening it.
        SClickCase { "KeyAfterPointerOverRemoveBoxOpens", { { 545, 60 } }, '2', Post(kCmdRecentFirst + 1) },
        SClickCase { "KeyForAnotherRowOverRemoveBoxOpens", { { 545, 60 } }, '3', Post(kCmdRecentFirst + 2) },
        SClickCase { "KeyForAnEmptyEntry", { { 545, 60 } }, '4', kNothing }),
    [](const testing::TestParamInfo<SClickCase>& info) { return std::string(info.param.name); });

} // namespace
