// The Layout Tool's template commands: Change Type, import, export, rename
// and delete of templates, and the target size from the option dialog.
#include "model/files/message_display.h"
#include "model/formats/layout_file.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"

#include <filesystem>
#include <fstream>

namespace layouttest {
namespace {

// Drives the template commands through the controller and checks what they leave behind. A test
// first queues the dialog answers in m_prompter and sets the list index or the selected box, then
// calls Run, because a command takes its answers while it runs. Results are read from the template
// list, the page tree, the listener's counters and two separate message channels: the prompts
// recorded by the prompter and the status messages collected by this display. The fixture class
// registers the display when a test starts and withdraws it when the test ends.
class RecordingDisplay : public IMessageDisplay
{
public:
    void ShowStatusMessage(const std::string& message) override { m_messages.push_back(message); }
    std::vector<std::string> m_messages;
};

class LayoutTemplateCommands : public LayoutToolTest
{
protected:
    LayoutTemplateCommands()
    {
        SetMessageDisplay(&m_display);
        // The export tests write into this folder and an output stream does not create missing
        // folders, so it must exist first.
        std::filesystem::create_directories(m_scratch.Path("files"));
    }
    // This body runs before m_display is destroyed, so the registered pointer is cleared while the
    // object is still alive.
    ~LayoutTemplateCommands() override { SetMessageDisplay(nullptr); }

    // A custom template after the two built-in entries.
    void AddCustom(const std::string& name, const std::string& title)
    {
        // m_nBuiltInCount stays at 2, so the first box added here gets index 2 and counts as
        // custom, which lets it be renamed and deleted.
        CLayoutBox box = boxtest::Leaf(name, 200, 60);
        box.m_strTitle = title;
        m_templates.m_vecTemplates.push_back(box);
    }

    RecordingDisplay m_display;
};

TEST_F(LayoutTemplateCommands, ExportThenImportAddsTheTemplateAtTheEnd)
{
    m_selection.m_nIndex = 0;
    const std::string path = m_scratch.Path("files/logo.ly3");
    m_prompter.m_saveFiles.push_back(path);
    Run(lid::kExport);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(m_display.m_messages, (std::vector<std::string> { "Exported successfully." }));

    // The export already took its path from m_saveFiles; opening has a queue of its own, so the
    // same path is queued again here.
    m_prompter.m_openFiles.push_back(path);
    Run(lid::kImport);
    ASSERT_EQ(m_templates.m_vecTemplates.size(), 3u);
    EXPECT_EQ(m_templates.m_vecTemplates[2].m_strName, "logo");
    EXPECT_EQ(m_templates.m_vecTemplates[2].m_strTitle, "Logo template");
    EXPECT_EQ(m_listener.m_nTemplateListChanges, 1) << "refilled with the last entry selected";
    EXPECT_EQ(m_display.m_messages.back(), "Imported successfully.");
    EXPECT_TRUE(m_prompter.Messages().empty());
}

// Regression: a file that could not be read or written was passed over in
// silence.
TEST_F(LayoutTemplateCommands, DamagedImportAndUnwritableExportSaySo)
{
    const std::string damaged = m_scratch.Path("files/damaged.ly3");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the import reads it.
    std::ofstream(damaged) << "not a layout file at all";
    m_prompter.m_openFiles.push_back(damaged);
    Run(lid::kImport);
    EXPECT_EQ(m_templates.m_vecTemplates.size(), 2u);
    EXPECT_EQ(m_listener.m_nTemplateListChanges, 0);

    m_selection.m_nIndex = 0;
    // The parent folder is never created, so the file cannot be opened for writing.
    m_prompter.m_saveFiles.push_back(m_scratch.Path("files/no such folder/out.ly3"));
    Run(lid::kExportMenu);
    EXPECT_EQ(m_prompter.Messages(),
        (std::vector<std::string> { "Cannot import the layout file.", "Cannot export the layout file." }));
    EXPECT_TRUE(m_display.m_messages.empty());
}

TEST_F(LayoutTemplateCommands, ExportNeedsASelection)
{
    m_prompter.m_saveFiles.push_back(m_scratch.Path("files/x.ly3"));
    Run(lid::kExport);
    EXPECT_EQ(m_prompter.Messages(), (std::vector<std::string> { "Select a layout to export in the list." }));
    // A path is taken from the queue when the save dialog is asked for, so one left over proves
    // that the command stopped before that.
    EXPECT_EQ(m_prompter.m_saveFiles.size(), 1u) << "no file dialog";
}

TEST_F(LayoutTemplateCommands, BuiltInTemplatesAreNotRenamedOrDeleted)
{
    // With two built-in entries, index 1 is the last protected one. The later -1 means no
    // selection, and delete answers it with the same refusal.
    m_selection.m_nIndex = 1;
    Run(lid::kRenameTemplate);
    Run(lid::kDeleteTemplate);
    m_selection.m_nIndex = -1;
    Run(lid::kDeleteTemplate);
    EXPECT_EQ(m_prompter.Messages(),
        (std::vector<std::string> { "Cannot rename default layout.", "Cannot delete the default layout.",
            "Cannot delete the default layout." }));
    EXPECT_EQ(m_templates.m_vecTemplates.size(), 2u);
}

TEST_F(LayoutTemplateCommands, RenameSetsBothNamesAndKeepsTheSelection)
{
    AddCustom("banner", "Banner");
    m_selection.m_nIndex = 2;
    // The pair follows the order of the labels: display name first, which becomes m_strTitle, then
    // the tag name, which becomes m_strName.
    m_prompter.m_twoTexts.push_back(std::make_pair(std::string("Wide banner"), std::string("top")));
    Run(lid::kRenameTemplate);
    EXPECT_EQ(m_prompter.m_twoTextRequests.at(0),
        (std::vector<std::string> { "Edit the display name and default tag name", "Display Name",
            "Default div tag name", "Banner", "banner" }));
    EXPECT_EQ(m_templates.m_vecTemplates[2].m_strTitle, "Wide banner");
    EXPECT_EQ(m_templates.m_vecTemplates[2].m_strName, "top");
    EXPECT_EQ(m_listener.m_nTemplateListRefills, 1);
    EXPECT_EQ(m_selection.m_nIndex, 2);
}

TEST_F(LayoutTemplateCommands, DeleteAsksAndSelectsThePreviousTemplate)
{
    AddCustom("a", "A");
    AddCustom("b", "B");
    // Two built-in and two custom entries give indexes 0 to 3, so 3 is "b". Cancel keeps all four;
    // Ok removes "b" and the selection moves to 3 - 1 = 2, which is "a".
    m_selection.m_nIndex = 3;
    m_prompter.m_questions.Push(PromptAnswer::Cancel);
    Run(lid::kDeleteTemplate);
    EXPECT_EQ(m_templates.m_vecTemplates.size(), 4u);

    m_prompter.m_questions.Push(PromptAnswer::Ok);
    Run(lid::kDeleteTemplate);
    ASSERT_EQ(m_templates.m_vecTemplates.size(), 3u);
    EXPECT_EQ(m_templates.m_vecTemplates[2].m_strName, "a");
    EXPECT_EQ(m_selection.m_nIndex, 2);
    EXPECT_EQ(
        m_prompter.Messages(), (std::vector<std::string> { "Delete the layout?", "Delete the layout?" }));
}

TEST_F(LayoutTemplateCommands, DeletingIndexZeroSelectsNothing)
{
    m_templates.m_vecTemplates.clear();
    // With the count left at 2, index 0 would still be protected as built-in and the delete
    // refused.
    m_templates.m_nBuiltInCount = 0;
    AddCustom("only", "Only");
    m_selection.m_nIndex = 0;
    m_prompter.m_questions.Push(PromptAnswer::Ok);
    Run(lid::kDeleteTemplate);
    EXPECT_TRUE(m_templates.m_vecTemplates.empty());
    EXPECT_EQ(m_selection.m_nIndex, -1);
}

TEST_F(LayoutTemplateCommands, ChangeTypeReplacesTheBoxInItsPlace)
{
    const std::string before = Tree();
    Select("left");
    // The 0 picks the template at that index, "logo"; false keeps the box's own name.
    m_prompter.m_changeTypes.push_back(CChangeTypeChoice { 0, false });
    Run(lid::kChangeType);
    EXPECT_EQ(m_prompter.m_changeTypeCurrent, (std::vector<std::string> { "" }));
    CLayoutBox* left = Box("left");
    ASSERT_NE(left, nullptr) << "the box keeps its name without \"Change name for type\"\n" << Tree();
    EXPECT_EQ(left->m_strTitle, "Logo template");
    // The template measures 300 x 80, but the box keeps its 200 x 400, so that 200 + 560 still
    // fills the 760 of its row.
    EXPECT_EQ(left->m_nWidth, 200);
    EXPECT_EQ(left->m_nHeight, 400);
    EXPECT_EQ(RestoreLabel(0), "Before changed type in the layout 'left'\tCtrl + Z");
    // Regression: Change type left the project unmarked.
    EXPECT_EQ(m_listener.m_nModified, 1);
    EXPECT_EQ(m_listener.m_nPreviews, 1);

    Run(lid::kRestore);
    EXPECT_EQ(Tree(), before);
}

TEST_F(LayoutTemplateCommands, ChangeTypeRefusesGroupsAndCancels)
{
    Select("middle");
    m_tool->HandleKey('T', { true, false, false });
    EXPECT_EQ(m_prompter.Messages(), (std::vector<std::string> { "Cannot change Group type." }));
    Select("left");
    const std::string before = Tree();
    // No choice is queued, so AskChangeType returns nullopt, and neither the tree, the history nor
    // the modified mark may change.
    Run(lid::kChangeType); // the dialog cancelled
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
    EXPECT_EQ(m_listener.m_nModified, 0);
}

TEST_F(LayoutTemplateCommands, ChangeTypeWithNewNamesGivesUniqueNames)
{
    // The header takes the template's name, so that giving this name to the footer as well would
    // make a duplicate.
    Root().m_vecChildren[0].m_strName = "logo";
    Root().LinkParents(nullptr);
    Select("footer");
    m_prompter.m_changeTypes.push_back(CChangeTypeChoice { 0, true });
    Run(lid::kChangeType);
    EXPECT_EQ(Box("footer"), nullptr);
    EXPECT_NE(Box("logo"), nullptr);
    // The new name is not fixed by the test, so the box is reached by its position as the last
    // child instead of by name.
    const CLayoutBox& last = Root().m_vecChildren.back();
    EXPECT_NE(last.m_strName, "logo");
    EXPECT_EQ(last.m_strTitle, "Logo template");
}

TEST_F(LayoutTemplateCommands, OptionSizeRescalesThePageAndMarksItModified)
{
    // The width is halved from 760 to 380, while 900 lies above the content's 600, so the two
    // directions are tested differently.
    m_prompter.m_options.push_back(CTargetSize { 380, 900 });
    Run(lid::kOption);
    ASSERT_EQ(m_prompter.m_optionRequests.size(), 1u);
    EXPECT_EQ(m_prompter.m_optionRequests[0].m_nWidth, 760);
    EXPECT_EQ(m_prompter.m_optionRequests[0].m_nHeight, 600);
    EXPECT_EQ(Page().m_nWidth, 380);
    EXPECT_EQ(Page().m_nHeight, 900);
    EXPECT_EQ(Root().m_nWidth, 380);
    EXPECT_EQ(Root().m_nHeight, 900) << "raised to the page height";
    // 200 * 380 / 760 = 100.
    EXPECT_EQ(Box("left")->m_nWidth, 100);
    EXPECT_EQ(m_tool->Settings().m_nDefaultWidth, 380);
    // Regression: the new page size was not marked to be saved.
    EXPECT_EQ(m_listener.m_nModified, 1);

    // This height is below the root's current 900, which must stay as it is.
    m_prompter.m_options.push_back(CTargetSize { 380, 200 });
    Run(lid::kOption);
    EXPECT_EQ(Root().m_nHeight, 900) << "never lowered";
}

} // namespace
} // namespace layouttest
