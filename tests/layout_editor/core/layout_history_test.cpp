/*
 * Checks the restore and repeat lists, first on the history object alone and then through the
 * controller. Deleting or inserting a box pushes the tree from before the change on the restore
 * list, and restoring pushes the current tree in turn, so going back can itself be undone. An
 * insert also records the inserted box for repeating. The controller tests compare whole trees as
 * text, before and after the commands.
 */
#include "layout_tool_fixture.h"

using namespace layouttest;

namespace {

// Slot 0 is the newest. Edit 21 pushes edit 1 out, so edit 2 is in the last slot, 19. The key text
// belongs to the top slot: edit 20 had it until edit 21 came.
TEST(LayoutHistory, TwentyOneEditsKeepTheTwentyNewestAndOnlyTheNewestShowsTheKey)
{
    CLayoutHistory history;
    CLayoutBox tree = boxtest::Leaf("sitemain", 10, 10);
    for (int i = 1; i <= 21; ++i) {
        history.PushRestoreEntry(tree, "edit " + std::to_string(i));
    }
    EXPECT_EQ(history.Restore()[0].m_strLabel, "edit 21\tCtrl + Z");
    EXPECT_EQ(history.Restore()[1].m_strLabel, "edit 20");
    EXPECT_EQ(history.Restore()[19].m_strLabel, "edit 2");
    for (const CLayoutHistoryEntry& entry : history.Restore()) {
        EXPECT_TRUE(entry.m_bUsed);
    }
}

TEST(LayoutHistory, AnEmptyLabelReadsAction)
{
    CLayoutHistory history;
    history.PushRestoreEntry(boxtest::Leaf("sitemain", 10, 10), "");
    EXPECT_EQ(history.Restore()[0].m_strLabel, "Action\tCtrl + Z");
}

// The label in slot 0 is overwritten without the key text, which is 9 characters long with its
// tab. Moving a label down may remove that text just where it is present: taking 9 characters off
// blindly would leave "Before moved the l".
TEST(LayoutHistory, RegressionALabelWithoutTheKeyTextKeepsItsEnd)
{
    CLayoutHistory history;
    history.PushRestoreEntry(boxtest::Leaf("sitemain", 10, 10), "first");
    history.Restore()[0].m_strLabel = "Before moved the layout 'x'";
    history.PushRestoreEntry(boxtest::Leaf("sitemain", 10, 10), "second");
    EXPECT_EQ(history.Restore()[1].m_strLabel, "Before moved the layout 'x'");
}

TEST(LayoutHistory, RepeatEntriesKeepTheirLabelAsItIs)
{
    CLayoutHistory history;
    CLayoutBox box = boxtest::Leaf("logo", 10, 10);
    history.PushRepeatEntry(box, "logo2");
    history.PushRepeatEntry(box, "logo3");
    EXPECT_EQ(history.Repeat()[0].m_strLabel, "logo3");
    EXPECT_EQ(history.Repeat()[1].m_strLabel, "logo2");
    EXPECT_FALSE(history.Repeat()[2].m_bUsed);
}

TEST(LayoutHistory, MakeActionLabel)
{
    CLayoutBox box = boxtest::Leaf("menu2", 10, 10);
    EXPECT_EQ(MakeActionLabel("Before deleted", &box), "Before deleted the layout 'menu2'");
    EXPECT_EQ(MakeActionLabel("", &box), "the layout 'menu2'");
    EXPECT_EQ(MakeActionLabel("Before resized", nullptr), "Before resized");
}

using RestoreList = LayoutToolTest;

TEST_F(RestoreList, RestoreTwiceReturnsToTheStateBeforeTheFirstRestore)
{
    const std::string before = Tree();
    Select("header");
    Run(lid::kDelete);
    const std::string afterDelete = Tree();
    ASSERT_NE(afterDelete, before);
    EXPECT_EQ(RestoreLabel(0), "Before deleted the layout 'header'\tCtrl + Z");

    m_tool->HandleKey('Z', { true, false, false });
    ExpectConsistent();
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(RestoreLabel(0), "Restored the last action\tCtrl + Z");
    EXPECT_EQ(RestoreLabel(1), "Before deleted the layout 'header'");
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);

    // The first restore pushed the tree from after the delete on top, so restoring again brings
    // the delete back.
    Run(lid::kRestore);
    EXPECT_EQ(Tree(), afterDelete);
}

TEST_F(RestoreList, AnOlderEntryComesBackAndTheCurrentStateGoesOnTop)
{
    const std::string original = Tree();
    Select("header");
    Run(lid::kDelete);
    Select("footer");
    Run(lid::kDelete);
    const std::string current = Tree();
    // Entry 1 is the header's delete, since the footer's lies on top at 0. Restoring it removes
    // nothing from the list: the current tree is pushed to 0 and the others move down by one.
    Run(lid::kRestoreEntryFirst + 1);
    EXPECT_EQ(Tree(), original);
    EXPECT_EQ(RestoreLabel(0), "Before restored \"Before deleted the layout 'header'\"\tCtrl + Z");
    EXPECT_EQ(RestoreLabel(1), "Before deleted the layout 'footer'");
    EXPECT_EQ(RestoreLabel(2), "Before deleted the layout 'header'");
    Run(lid::kRestoreEntryFirst);
    EXPECT_EQ(Tree(), current);
}

TEST_F(RestoreList, RestoreMenuListsUsedEntriesWithTheirIds)
{
    EXPECT_TRUE(m_tool->GetRestoreMenu().empty());
    Select("header");
    Run(lid::kDelete);
    const std::vector<CLayoutMenuItem> menu = m_tool->GetRestoreMenu();
    ASSERT_EQ(menu.size(), 1u);
    // The first restore entry has the menu id 32860 and the first repeat entry 32880, which leaves
    // room for exactly the twenty restore entries.
    EXPECT_EQ(menu[0].m_nId, 32860);
    EXPECT_EQ(menu[0].m_strLabel, "Before deleted the layout 'header'\tCtrl + Z");
}

TEST_F(RestoreList, ClearAllRestoreAsksAndNoKeepsTheList)
{
    Select("header");
    Run(lid::kDelete);
    // The answer is queued before the command, because the question is asked and answered while
    // the command runs.
    m_prompter.m_questions.Push(PromptAnswer::No);
    Run(lid::kClearAllRestore);
    EXPECT_EQ(m_prompter.Messages(), std::vector<std::string> { "Do you want to clear all the restores?" });
    EXPECT_TRUE(m_tool->History().Restore()[0].m_bUsed);
    m_prompter.m_questions.Push(PromptAnswer::Yes);
    Run(lid::kClearAllRestore);
    EXPECT_FALSE(m_tool->History().Restore()[0].m_bUsed);
    // An empty list: restore does nothing.
    const std::string tree = Tree();
    Run(lid::kRestore);
    EXPECT_EQ(Tree(), tree);
}

TEST_F(RestoreList, RestoreLastWithAnEmptyListDoesNothing)
{
    Run(lid::kRestore);
    EXPECT_EQ(m_listener.m_nModified, 0);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

// Restoring replaces the whole tree, so a kept pointer to the clone or to the selected box would
// dangle. Selecting once more after the clone makes sure that a selection exists before the
// restore.
TEST_F(RestoreList, RegressionRestoreLeavesNoBoxPointingIntoTheOldTree)
{
    Select("content");
    Run(lid::kCloneAfter);
    CLayoutToolController& tool = *m_tool;
    Select("content");
    Run(lid::kRestore);
    EXPECT_EQ(tool.GetSelectedBox(), nullptr);
    EXPECT_EQ(tool.GetNewBox(), nullptr);
    EXPECT_EQ(tool.GetPressedBox(), nullptr);
}

using RepeatList = LayoutToolTest;

TEST_F(RepeatList, InsertRecordsTheTemplateAndRepeatInsertsNextToTheSameBox)
{
    m_selection.m_nIndex = 0;
    Run(lid::kInsertBottom);
    ASSERT_NE(Box("logo"), nullptr);
    EXPECT_EQ(RestoreLabel(0), "Before inserted a layout 'logo'\tCtrl + Z");
    ASSERT_TRUE(m_tool->History().Repeat()[0].m_bUsed);
    EXPECT_EQ(m_tool->History().Repeat()[0].m_strLabel, "logo");
    const std::vector<CLayoutMenuItem> menu = m_tool->GetRepeatMenu();
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].m_nId, 32880);
    EXPECT_EQ(menu[0].m_strLabel, "Added the layout 'logo' - Logo template");

    Run(lid::kRepeat);
    EXPECT_NE(Box("logo2"), nullptr);
    EXPECT_EQ(RestoreLabel(0), "Before repeat inserted a layout\tCtrl + Z");
    Run(lid::kRepeat);
    EXPECT_NE(Box("logo3"), nullptr);
    // The new ones go below the repeated box, each time next to it.
    const auto& top = Root().m_vecChildren;
    // Both repeats insert right after logo: logo2 first takes place 4, then logo3 takes it and
    // moves logo2 to 5. The number in the name follows the order of insertion, not the place.
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[3].m_strName, "logo");
    EXPECT_EQ(top[4].m_strName, "logo3");
    EXPECT_EQ(top[5].m_strName, "logo2");
}

// The insert was recorded, but the box that a repeat goes next to is gone, so neither the tree nor
// the modified count may change.
TEST_F(RepeatList, RepeatAfterTheBoxWasDeletedDoesNothing)
{
    m_selection.m_nIndex = 0;
    Run(lid::kInsertBottom);
    Select("logo");
    Run(lid::kDelete);
    const std::string tree = Tree();
    const int modified = m_listener.m_nModified;
    Run(lid::kRepeat);
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(m_listener.m_nModified, modified);
}

TEST_F(RepeatList, ResetForNewProjectEmptiesBothLists)
{
    m_selection.m_nIndex = 0;
    Run(lid::kInsertBottom);
    m_tool->ResetForNewProject();
    EXPECT_TRUE(m_tool->GetRestoreMenu().empty());
    EXPECT_TRUE(m_tool->GetRepeatMenu().empty());
}

} // namespace
