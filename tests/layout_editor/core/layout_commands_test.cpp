/*
 * Runs Layout Tool commands on a small page of nested boxes and checks the resulting tree, the
 * messages, the restore entries and the notices sent to other windows. A table-driven test covers
 * one command per row, and single tests cover results that need exact sizes, names or several
 * commands in turn. The fixture supplies the page, a prompter that plays back queued answers and a
 * listener that counts notices. Answers must be queued and a box selected before the command runs,
 * and a test that replaces the root relinks the parents first.
 */
#include "layout_tool_fixture.h"

using namespace layouttest;

namespace {

// One command from a known state: what it asks or says, what it records,
// whether the tree changes, and what it tells the other windows.
struct CommandCase
{
    const char* name;
    const char* select; // box to select first, or null
    int command;
    // Questions count as messages too: the clear-all rows expect their confirmation text here.
    std::vector<std::string> messages;
    const char* restoreLabel; // null: nothing recorded
    // Compares the printed tree, so a change that the print leaves out counts as none. Locking a
    // box is such a case: its row has false here although the lock flag flips.
    bool changesTree;
    // Number of modified notices, counted apart from previews because some commands send one
    // without the other: locking and adding work space give 1 and 0.
    int modified;
    int previews;
    // Name of the box selected once the command is done, "(none)" when the command dropped the
    // selection.
    const char* selectedAfter;
    // Queues the prompter's answers before the command runs. Without a script a dialog counts as
    // cancelled, which the cancelled rows rely on.
    std::function<void(CScriptedLayoutPrompter&)> script = nullptr;
    bool shift = false;
};

// GoogleTest finds this by argument lookup and prints the name when a case fails, instead of the
// raw bytes of the struct. The Structure rows need it most, since they have no name generator and
// are numbered.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class CommandTable : public LayoutToolTest, public testing::WithParamInterface<CommandCase>
{
};

// Prepares the state, takes a snapshot, runs one command and compares each effect with the row. A
// row that expects a restore entry also has its saved tree checked, so a command that records too
// late fails even when its label is right.
TEST_P(CommandTable, Runs)
{
    const CommandCase& c = GetParam();
    if (c.select) {
        Select(c.select);
    }
    if (c.script) {
        c.script(m_prompter);
    }
    // Taken after the selection and the script, so that a difference can come only from the
    // command.
    const std::string before = Tree();
    // Starts the counters from zero, so notices sent while the box was being selected are not
    // counted.
    m_listener = CRecordingListener {};
    Run(c.command, c.shift);
    EXPECT_EQ(m_prompter.Messages(), c.messages);
    // Index 0 is the newest entry, and it carries the undo key after a tab. "(empty)" stands for a
    // history without entries.
    EXPECT_EQ(RestoreLabel(0), c.restoreLabel ? std::string(c.restoreLabel) + "\tCtrl + Z" : "(empty)");
    EXPECT_EQ(Tree() != before, c.changesTree) << Tree();
    EXPECT_EQ(m_listener.m_nModified, c.modified);
    EXPECT_EQ(m_listener.m_nPreviews, c.previews);
    EXPECT_EQ(SelectedName(), c.selectedAfter);
    if (c.restoreLabel) {
        // The entry holds the tree as it was before the command.
        EXPECT_EQ(boxtest::Describe(m_tool->History().Restore()[0].m_tree), before);
    }
}

const std::vector<std::string> kNone;
const std::vector<std::string> kSelectFirst { "Select a layout first." };

// Moving, deleting, wrapping, splitting, merging, cloning and style pasting. The recording rule
// differs by command: a move with nowhere to go leaves no entry, while peeling a group of two is
// recorded and reported as modified although the tree stays the same. A refused split records
// nothing but still drops the selection. The delete rows use separate ids for the top row and the
// menu, which must act alike.
INSTANTIATE_TEST_SUITE_P(Structure, CommandTable,
    testing::Values(CommandCase { "MoveUpWithoutSelection", nullptr, lid::kMoveUp, kSelectFirst, nullptr,
                        false, 0, 0, "(none)" },
        CommandCase { "MoveUp", "footer", lid::kMoveUp, kNone, "Before moved up the layout 'footer'", true, 1,
            1, "footer" },
        CommandCase {
            "MoveUpTheFirstBoxIsNotRecorded", "header", lid::kMoveUp, kNone, nullptr, false, 0, 0, "header" },
        CommandCase { "MoveDown", "header", lid::kMoveDown, kNone, "Before moved down the layout 'header'",
            true, 1, 1, "header" },
        CommandCase { "MoveLeftInAVerticalGroupDoesNothing", "footer", lid::kMoveLeft, kNone, nullptr, false,
            0, 0, "footer" },
        CommandCase { "MoveLeft", "content", lid::kMoveLeft, kNone, "Before moved left the layout 'content'",
            true, 1, 1, "content" },
        CommandCase { "MoveRightTheLastBoxDoesNothing", "content", lid::kMoveRight, kNone, nullptr, false, 0,
            0, "content" },
        CommandCase {
            "DeleteWithoutSelection", nullptr, lid::kDelete, kSelectFirst, nullptr, false, 0, 0, "(none)" },
        CommandCase { "Delete", "left", lid::kDeleteTopRow, kNone, "Before deleted the layout 'left'", true,
            1, 1, "(none)" },
        CommandCase { "DeleteWithShift", "header", lid::kDeleteMenu, kNone,
            "Before deleted the layout 'header'", true, 1, 1, "(none)", nullptr, true },
        CommandCase { "Wrap", "header", lid::kWrap, kNone, "Before wrapped up a group to the layout 'header'",
            true, 1, 1, "group" },
        CommandCase { "PeelAGroupOfTwoDoesNothingButIsRecorded", "left", lid::kPeel, kNone,
            "Before peeled off a group to the layout 'left'", false, 1, 1, "(none)" },
        CommandCase { "SplitRows", "header", lid::kSplitRows, kNone, "Before split the layout 'header'", true,
            1, 1, "(none)" },
        CommandCase { "SplitColumns", "footer", lid::kSplitColumns, kNone, "Before split the layout 'footer'",
            true, 1, 1, "(none)" },
        CommandCase { "SplitAGroupIsRefusedAndNotRecorded", "middle", lid::kSplitRows,
            { "Cannot split Group type." }, nullptr, false, 0, 0, "(none)" },
        CommandCase { "MergeWithNext", "left", lid::kMergeWithNext, kNone,
            "Before merged two layouts into the layout 'left'", true, 1, 1, "(none)" },
        CommandCase { "MergeWithPrevious", "footer", lid::kMergeWithPrevious, kNone,
            "Before merged two layouts into the layout 'footer'", true, 1, 1, "(none)" },
        CommandCase {
            "CloneAfter", "left", lid::kCloneAfter, kNone, "Before clone a layout", true, 1, 1, "(none)" },
        CommandCase { "CloneOfTheRootDoesNothing", "sitemain", lid::kCloneBefore, kNone, nullptr, false, 0, 0,
            "sitemain" },
        CommandCase { "ClearAllCancelled", nullptr, lid::kClearAll, { "Erase all layouts, Really?" }, nullptr,
            false, 0, 0, "(none)" },
        CommandCase { "ClearAll", "left", lid::kClearAll, { "Erase all layouts, Really?" },
            "Before cleared all layouts", true, 1, 1, "(none)",
            [](CScriptedLayoutPrompter& p) { p.m_questions.Push(PromptAnswer::Ok); } },
        CommandCase {
            "SelectUpperGroup", "left", lid::kSelectUpperGroup, kNone, nullptr, false, 0, 0, "middle" },
        CommandCase { "SelectUpperGroupStopsBelowTheRoot", "middle", lid::kSelectUpperGroup, kNone, nullptr,
            false, 0, 0, "middle" },
        CommandCase {
            "CopyStyleChangesNothing", "left", lid::kCopyStyle, kNone, nullptr, false, 0, 0, "left" },
        CommandCase { "RegressionPasteFullStyleMarksModified", "left", lid::kPasteFullStyle, kNone,
            "Before pasted full style to the layout 'left'", true, 1, 1, "left" },
        CommandCase { "RegressionPasteCommonStyleMarksModified", "left", lid::kPasteCommonStyle, kNone,
            "Before pasted common style to the layout 'left'", false, 1, 1, "left" }));

// Spaces, equal width, border and background pasting, locking, rotation and work space. Locking
// and work space mark the project modified without a restore entry or a preview. Custom space is
// checked before anything is recorded, so each refused row expects no entry and no notice.
INSTANTIATE_TEST_SUITE_P(Spaces, CommandTable,
    testing::Values(CommandCase { "AddSpaces", nullptr, lid::kAddSpaces, kNone, "Before added spaces", true,
                        1, 1, "(none)" },
        CommandCase { "RemoveSpacesWithoutSpaces", nullptr, lid::kRemoveSpaces, kNone,
            "Before removed spaces", false, 1, 1, "(none)" },
        CommandCase { "EraseSpacesWithoutSelection", nullptr, lid::kEraseSpaces, kSelectFirst, nullptr, false,
            0, 0, "(none)" },
        CommandCase {
            "SpaceLeft", "left", lid::kSpaceLeft, kNone, "Before added space to left", true, 1, 1, "left" },
        CommandCase { "SpaceOnTheRootIsRecordedButChangesNothing", "sitemain", lid::kSpaceTop, kNone,
            "Before added space to top", false, 1, 1, "sitemain" },
        CommandCase { "CustomSpaceAllZeroDoesNothing", "left", lid::kCustomSpace, kNone, nullptr, false, 0, 0,
            "left",
            [](CScriptedLayoutPrompter& p) {
                // The sides are in RECT order: left, top, right, bottom. With four zeros there is
                // nothing to add, and the command ends without a message.
                p.m_spaces.push_back(RECT { 0, 0, 0, 0 });
            } },
        CommandCase { "CustomSpaceAsWideAsTheBox", "left", lid::kCustomSpace,
            { "The layout width must larger than the space." }, nullptr, false, 0, 0, "left",
            [](CScriptedLayoutPrompter& p) {
                // Left and right together take 100 + 100 = 200, the full width of the box. Nothing
                // would remain, so an equal sum is refused as well as a larger one.
                p.m_spaces.push_back(RECT { 100, 0, 100, 0 });
            } },
        CommandCase { "CustomSpaceTallerThanTheBox", "left", lid::kCustomSpace,
            { "The layout height must larger than the space." }, nullptr, false, 0, 0, "left",
            [](CScriptedLayoutPrompter& p) {
                p.m_spaces.push_back(RECT { 0, 400, 0, 0 });
            } },
        CommandCase { "RegressionCustomSpaceNegativeIsRefused", "left", lid::kCustomSpace, kNone, nullptr,
            false, 0, 0, "left",
            [](CScriptedLayoutPrompter& p) {
                // A negative side would make the box grow. It is refused silently, unlike a space
                // that is too large.
                p.m_spaces.push_back(RECT { -50, 0, 0, 0 });
            } },
        CommandCase { "RegressionCustomSpaceFitIn64Bits", "left", lid::kCustomSpace,
            { "The layout width must larger than the space." }, nullptr, false, 0, 0, "left",
            [](CScriptedLayoutPrompter& p) {
                // The two sides add up to 4294967294, which does not fit in a signed 32-bit sum.
                // The sum has to be made in 64 bits to compare as larger than the width and be
                // refused.
                p.m_spaces.push_back(RECT { INT32_MAX, 0, INT32_MAX, 0 });
            } },
        CommandCase { "CustomSpace", "content", lid::kCustomSpace, kNone, "Before added custom space", true,
            1, 1, "content",
            [](CScriptedLayoutPrompter& p) {
                // Four different values, so the row takes the path where each side has its own
                // size: 5 + 7 = 12 across and 6 + 8 = 14 down.
                p.m_spaces.push_back(RECT { 5, 6, 7, 8 });
            } },
        CommandCase { "EqualWidthInAVerticalGroupIsRecorded", "header", lid::kEqualWidth, kNone,
            "Before set equal width to the layout 'header'", false, 1, 1, "header" },
        CommandCase { "EqualWidth", "left", lid::kEqualWidth, kNone,
            "Before set equal width to the layout 'left'", true, 1, 1, "left" },
        CommandCase { "PasteBorderWithoutSelectionSaysNothing", nullptr, lid::kPasteBorder, kNone, nullptr,
            false, 0, 0, "(none)" },
        CommandCase { "RegressionPasteBackgroundMarksModified", "left", lid::kPasteBackground, kNone,
            "Before pasted background to the layout 'left'", false, 1, 1, "left" },
        CommandCase { "RegressionLockMarksModifiedAndRecordsNothing", "left", lid::kLockUnlock, kNone,
            nullptr, false, 1, 0, "left" },
        CommandCase {
            "LockWithoutSelection", nullptr, lid::kLockUnlock, kSelectFirst, nullptr, false, 0, 0, "(none)" },
        CommandCase { "RotateCancelled", nullptr, lid::kRotate, kNone, nullptr, false, 0, 0, "(none)" },
        CommandCase { "FlipVertical", "left", lid::kRotate, kNone, "Before vertically rotate", true, 1, 1,
            "(none)", [](CScriptedLayoutPrompter& p) { p.m_rotations.push_back(0); } },
        CommandCase { "RotateRight", nullptr, lid::kRotate, kNone, "Before rotate right 90 degree", true, 1,
            1, "(none)", [](CScriptedLayoutPrompter& p) { p.m_rotations.push_back(3); } },
        CommandCase { "RegressionWorkSpaceMarksModified", nullptr, lid::kWorkSpaceIn, kNone, nullptr, true, 1,
            0, "(none)" }),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// The size check comes before the entry is recorded, so a refused space leaves the history empty.
// The limit is exclusive: 15 is refused and 16 is accepted.
TEST_F(LayoutToolTest, SpaceTestsRunBeforeTheRestorePoint)
{
    Box("left")->m_nWidth = 15;
    // Keeps the row at 15 + 745 = 760, so that only the narrow box is out of the ordinary.
    Box("content")->m_nWidth = 745;
    Select("left");
    Run(lid::kSpaceLeft);
    EXPECT_EQ(m_prompter.Messages(), std::vector<std::string> { "The layout width must larger than 15." });
    EXPECT_EQ(RestoreLabel(0), "(empty)");
    Box("header")->m_nHeight = 16;
    Select("header");
    Run(lid::kSpaceBottom);
    // The space is taken out of the box and not added around it: 16 - 10 = 6.
    EXPECT_EQ(Box("header")->m_nHeight, 6);
    EXPECT_EQ(Box("header")->m_rcSpace.bottom, 10);
}

TEST_F(LayoutToolTest, InsertTopOnAVerticalPageGoesAboveTheFirstBox)
{
    m_selection.m_nIndex = 0;
    Run(lid::kInsertTop);
    EXPECT_EQ(Root().m_vecChildren.front().m_strName, "logo");
    // Compares addresses: the new box must be the one inside the tree, not a copy of the template.
    EXPECT_EQ(m_tool->GetNewBox(), &Root().m_vecChildren.front());
    EXPECT_EQ(m_listener.m_nModified, 1);
}

// A vertical page has no place beside its boxes. The root therefore turns horizontal, and its
// three former children move together into a new vertical group to the right of the inserted box.
TEST_F(LayoutToolTest, InsertLeftOnAVerticalPageGroupsTheContent)
{
    m_selection.m_nIndex = 0;
    Run(lid::kInsertLeft);
    EXPECT_FALSE(Root().m_bVertical);
    ASSERT_EQ(Root().m_vecChildren.size(), 2u);
    EXPECT_EQ(Root().m_vecChildren[0].m_strName, "logo");
    const CLayoutBox& content = Root().m_vecChildren[1];
    EXPECT_TRUE(content.m_bVertical);
    ASSERT_EQ(content.m_vecChildren.size(), 3u);
    EXPECT_EQ(content.m_vecChildren[0].m_strName, "header");
}

// The first run uses the fixture's initial list selection, the second picks the separator at index
// 1. Both must end silently, with no message and no change.
TEST_F(LayoutToolTest, InsertNeedsATemplateThatIsNoSeparator)
{
    const std::string tree = Tree();
    Run(lid::kInsertTop);
    m_selection.m_nIndex = 1;
    Run(lid::kInsertTop);
    EXPECT_EQ(Tree(), tree);
    EXPECT_TRUE(m_prompter.Messages().empty());
}

TEST_F(LayoutToolTest, InsertLeftWithALockedWidthIsRefused)
{
    // Locks the leaves in each row of the page, so no row has a box that can give up width for the
    // new one.
    Box("left")->m_bLocked = true;
    Box("content")->m_bLocked = true;
    Box("header")->m_bLocked = true;
    Box("footer")->m_bLocked = true;
    m_selection.m_nIndex = 0;
    const std::string tree = Tree();
    Run(lid::kInsertLeft);
    EXPECT_EQ(m_prompter.Messages(),
        std::vector<std::string> { "Cannot insert the layout because of locked layout." });
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

TEST_F(LayoutToolTest, RegressionAFailedInsertPutsTheTreeBackUnmodified)
{
    // The only box that may give width is 2 pixels wide: the insertion
    // leaves the template no width at all.
    Root() = boxtest::Group(
        "sitemain", false, 102, 100, { boxtest::Leaf("lock", 100, 100), boxtest::Leaf("free", 2, 100) });
    // Leaves "free" as the one box that can shrink, with 2 pixels to give.
    Root().m_vecChildren[0].m_bLocked = true;
    // The boxes were copied into a new tree, so their parent pointers have to be set again before
    // a command walks up from a box.
    Root().LinkParents(nullptr);
    Page().m_nWidth = 102;
    Page().m_nHeight = 100;
    m_selection.m_nIndex = 0;
    const std::string tree = Tree();
    Run(lid::kInsertRight);
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(m_prompter.Messages(),
        std::vector<std::string> { "Cannot insert the layout because of locked layout." });
    EXPECT_EQ(RestoreLabel(0), "(empty)");
    EXPECT_EQ(m_listener.m_nModified, 0);
    // An insertion that was taken back must not be offered for repeating either.
    EXPECT_TRUE(m_tool->GetRepeatMenu().empty());
}

// Shift skips the step that fits the tree to the page width. The tree is made 800 wide on a page
// of 760, so the root's width shows whether that step ran.
TEST_F(LayoutToolTest, DeleteWithShiftDoesNotRefitTheTree)
{
    Root().m_nWidth = 800;
    Page().m_nWidth = 800;
    for (CLayoutBox& child : Root().m_vecChildren) {
        child.m_nWidth = 800;
    }
    // Brings the middle row to 200 + 600 = 800, in line with the other rows.
    Box("content")->m_nWidth = 600;
    Root().LinkParents(nullptr);
    // Set last, to create the mismatch that the second delete has to remove.
    Page().m_nWidth = 760;
    Select("header");
    Run(lid::kDelete, true);
    EXPECT_EQ(Root().m_nWidth, 800);
    Select("footer");
    Run(lid::kDelete);
    EXPECT_EQ(Root().m_nWidth, 760);
}

// Full style brings the copied box's children along. "left" and "content" are still in use in the
// middle group, so the copies get a number, while the target keeps its own name and its size of
// 760 by 100.
TEST_F(LayoutToolTest, RegressionPasteFullStyleGivesThePastedChildrenUniqueNames)
{
    Select("middle");
    Run(lid::kCopyStyle);
    Select("header");
    Run(lid::kPasteFullStyle);
    const CLayoutBox* header = Box("header");
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->m_vecChildren.size(), 2u);
    EXPECT_EQ(header->m_nWidth, 760);
    EXPECT_EQ(header->m_nHeight, 100);
    EXPECT_EQ(header->m_vecChildren[0].m_strName, "left2");
    EXPECT_EQ(header->m_vecChildren[1].m_strName, "content2");
}

TEST_F(LayoutToolTest, PasteCommonKeepsTypeSizeNameAndContents)
{
    Box("left")->m_background.m_clrColor = RGB(10, 20, 30);
    // Differs from the footer's type, so a type wrongly carried over by the paste would show.
    Box("left")->m_nType = 5;
    Select("left");
    Run(lid::kCopyStyle);
    Select("footer");
    Run(lid::kPasteCommonStyle);
    const CLayoutBox* footer = Box("footer");
    EXPECT_EQ(footer->m_background.m_clrColor, RGB(10, 20, 30));
    EXPECT_EQ(footer->m_nType, 1);
    EXPECT_EQ(footer->m_nWidth, 760);
}

// The list grows from two templates to three and its listeners hear of it once. The page itself is
// untouched, so there is no restore entry.
TEST_F(LayoutToolTest, CopyToListAddsACustomTemplate)
{
    Select("left");
    m_prompter.m_texts.push_back(std::string("My box"));
    Run(lid::kCopyToList);
    EXPECT_EQ(m_prompter.m_textCaptions, std::vector<std::string> { "Enter a name for the layout" });
    EXPECT_EQ(m_prompter.m_textInitials, std::vector<std::string> { "Custom Layout" });
    ASSERT_EQ(m_templates.m_vecTemplates.size(), 3u);
    EXPECT_EQ(m_templates.m_vecTemplates.back().m_strTitle, "My box");
    EXPECT_EQ(m_listener.m_nTemplateListChanges, 1);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

// 301 / 3 gives 100 with 1 left over, and the spare pixel goes to the first box: 101 + 100 + 100 =
// 301. The selected box is the last one, which shows that the selection does not decide who gets
// it.
TEST_F(LayoutToolTest, EqualWidthHandsTheRemainderOutFromTheFirstBox)
{
    Root() = boxtest::Group("sitemain", false, 301, 100,
        { boxtest::Leaf("a", 100, 100), boxtest::Leaf("b", 100, 100), boxtest::Leaf("c", 101, 100) });
    Root().LinkParents(nullptr);
    Select("c");
    Run(lid::kEqualWidth);
    EXPECT_EQ(Box("a")->m_nWidth, 101);
    EXPECT_EQ(Box("b")->m_nWidth, 100);
    EXPECT_EQ(Box("c")->m_nWidth, 100);
}

TEST_F(LayoutToolTest, LockTwiceLeavesTheBoxAsItWas)
{
    Select("left");
    Run(lid::kLockUnlock);
    EXPECT_TRUE(Box("left")->m_bLocked);
    Run(lid::kLockUnlock);
    EXPECT_FALSE(Box("left")->m_bLocked);
    EXPECT_TRUE(m_tool->GetRestoreMenu().empty());
}

// The two boxes are 450 high and stand side by side after the turn, so the root becomes 2 * 450 =
// 900 wide and not 960, its former height. The page takes over the root's new size.
TEST_F(LayoutToolTest, RotateLeftFitsTheRootToItsChildren)
{
    Page().m_nWidth = 760;
    Page().m_nHeight = 960;
    Root() = boxtest::Group(
        "sitemain", true, 760, 960, { boxtest::Leaf("a", 760, 450), boxtest::Leaf("b", 760, 450) });
    Root().LinkParents(nullptr);
    m_prompter.m_rotations.push_back(2);
    Run(lid::kRotate);
    EXPECT_EQ(Root().m_nWidth, 900);
    EXPECT_EQ(Root().m_nHeight, 820);
    EXPECT_EQ(Page().m_nWidth, 900);
    EXPECT_EQ(Page().m_nHeight, 820);
    EXPECT_EQ(RestoreLabel(0), "Before rotate left 90 degree\tCtrl + Z");
}

// The layout option flag is on while the spaces are in place, and removing them clears it again.
TEST_F(LayoutToolTest, AddThenRemoveSpacesGivesEveryBoxItsSizesBack)
{
    const std::string tree = Tree();
    Run(lid::kAddSpaces);
    EXPECT_TRUE(Page().m_bLayoutOption);
    EXPECT_NE(Tree(), tree);
    Run(lid::kRemoveSpaces);
    EXPECT_FALSE(Page().m_bLayoutOption);
    EXPECT_EQ(Tree(), tree);
}

// Removal gives sizes back only while the tree still matches what was noted when the spaces were
// added. Moving a box in between breaks the match, so "left" does not return to its 200.
TEST_F(LayoutToolTest, SwappedBoxesBetweenAddAndRemoveMakeThePictureUnfit)
{
    Run(lid::kAddSpaces);
    Select("content");
    Run(lid::kMoveLeft);
    Run(lid::kRemoveSpaces);
    // Only the spaces go: no box gets a size from the picture.
    std::function<void(const CLayoutBox&)> noSpaces = [&](const CLayoutBox& box) {
        EXPECT_EQ(box.m_rcSpace, RECT {}) << box.m_strName;
        for (const CLayoutBox& child : box.m_vecChildren) {
            noSpaces(child);
        }
    };
    noSpaces(Root());
    EXPECT_NE(Box("left")->m_nWidth, 200);
}

// Each step is 100 pixels. The first step out undoes the step in, from 700 to 600, and the second
// does nothing because the boxes fill the 600.
TEST_F(LayoutToolTest, RemoveWorkSpaceStopsAtTheContentAndAt100)
{
    Run(lid::kWorkSpaceIn);
    EXPECT_EQ(Root().m_nHeight, 700);
    Run(lid::kWorkSpaceOut);
    Run(lid::kWorkSpaceOut);
    EXPECT_EQ(Root().m_nHeight, 600);
    // With no boxes left to stop at, the five steps below go from 600 down to 100, and the page
    // height follows the root.
    Root().m_vecChildren.clear();
    Run(lid::kWorkSpaceOut);
    Run(lid::kWorkSpaceOut);
    Run(lid::kWorkSpaceOut);
    Run(lid::kWorkSpaceOut);
    Run(lid::kWorkSpaceOut);
    EXPECT_EQ(Root().m_nHeight, 100);
    EXPECT_EQ(Page().m_nHeight, 100);
}

struct WorkSpaceAnswer
{
    const char* name;
    // No value means that the dialog was cancelled, which is not the same as an empty text.
    std::optional<std::string> answer;
    // Root height afterwards: the 600 of the standard page plus the accepted number.
    int32_t height;
    bool refused;
};

class WorkSpaceRightClick : public LayoutToolTest, public testing::WithParamInterface<WorkSpaceAnswer>
{
};

// The typed number is added to the height of the root. A refused answer leaves 600 and shows the
// range message, while a cancelled dialog leaves 600 and says nothing.
TEST_P(WorkSpaceRightClick, ReadsTheNumber)
{
    const WorkSpaceAnswer& c = GetParam();
    m_prompter.m_texts.push_back(c.answer);
    m_tool->AskWorkSpace(true);
    EXPECT_EQ(m_prompter.m_textInitials, std::vector<std::string> { "100" });
    EXPECT_EQ(Root().m_nHeight, c.height);
    EXPECT_EQ(m_prompter.Messages(),
        c.refused ? std::vector<std::string> { "Set the space value betwean 1 and 3000." } : kNone);
}

// Digits at the start are enough, so "25px" counts as 25 and gives 625. The upper limit is
// included: 3000 gives 3600 and 3001 is refused. A number too long for an integer and a text
// without digits are refused like zero.
INSTANTIATE_TEST_SUITE_P(Answers, WorkSpaceRightClick,
    testing::Values(WorkSpaceAnswer { "Cancel", std::nullopt, 600, false },
        WorkSpaceAnswer { "Fifty", std::string("50"), 650, false },
        WorkSpaceAnswer { "LeadingDigits", std::string("25px"), 625, false },
        WorkSpaceAnswer { "Most", std::string("3000"), 3600, false },
        WorkSpaceAnswer { "Zero", std::string("0"), 600, true },
        WorkSpaceAnswer { "TooMany", std::string("3001"), 600, true },
        WorkSpaceAnswer { "Negative", std::string("-5"), 600, true },
        WorkSpaceAnswer { "Huge", std::string("99999999999999999999"), 600, true },
        WorkSpaceAnswer { "NoDigits", std::string("abc"), 600, true }),
    [](const testing::TestParamInfo<WorkSpaceAnswer>& info) { return std::string(info.param.name); });

} // namespace
