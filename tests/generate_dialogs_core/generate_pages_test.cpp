// The Generate dialog's page rules and the completion dialog's commands.
#include "generator/dialogs/core/generate_pages.h"
#include "generator/dialogs/core/generation_complete_actions.h"

#include "model/files/message_display.h"
#include "platform/programs.h"

#include "tests/model/memory_settings_store.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace tessellon_test;

namespace {

// Checks the decisions behind the two dialogs without opening a window. Plain functions are called
// on a CProject, and the results are read back from its fields. Questions go to a
// CScriptedPrompter that plays back prepared answers, while status messages and program starts
// land in small recording classes, so tests can compare exact texts and argument lists. Two tables
// drive parameterized tests, and their name column becomes the test name. The completion tests
// share a fixture that builds its options object on first use, then set the options each case
// needs before calling the actions.
struct CTabCase
{
    const char* name;
    int x;
    int y;
    // Pages count from 0 at the left to 3 at the right; -1 means the click hit no tab.
    int page;
};

class TabStrip : public testing::TestWithParam<CTabCase>
{
};

TEST_P(TabStrip, SelectsThePageUnderTheClick)
{
    EXPECT_EQ(GeneratePageAtPoint(GetParam().x, GetParam().y), GetParam().page);
}

// Both sides of the outer borders are tried. The strip covers x 15 to 376 and y 141 to 189
// inclusive, so x 376 is still page 3 while 377 gives -1. Pages 0 and 1 meet between x 103 and
// 104.
const CTabCase kTabCases[] = {
    { "OutputLeftEdge", 15, 141, 0 },
    { "OutputRightEdge", 103, 189, 0 },
    { "Html", 104, 160, 1 },
    { "Image", 314, 160, 2 },
    { "FilesRightEdge", 376, 160, 3 },
    { "AboveTheStrip", 50, 140, -1 },
    { "BelowTheStrip", 50, 190, -1 },
    { "LeftOfTheStrip", 14, 160, -1 },
    { "RightOfTheStrip", 377, 160, -1 },
};

// GoogleTest needs these names to be unique and free of spaces and punctuation, so a new row has
// to follow that in its name column.
INSTANTIATE_TEST_SUITE_P(Cases, TabStrip, testing::ValuesIn(kTabCases),
    [](const testing::TestParamInfo<CTabCase>& info) { return info.param.name; });

TEST(GeneratePages, ARememberedPageOutOfRangeOpensTheOutputPage)
{
    // A page outside 0 to 3 falls back to page 0 rather than to the nearest valid one, so 7 gives
    // 0 and not 3.
    EXPECT_EQ(ValidGeneratePage(7), 0);
    EXPECT_EQ(ValidGeneratePage(-1), 0);
    EXPECT_EQ(ValidGeneratePage(3), 3);
}

TEST(GeneratePages, CancelPutsBackTheSettingsOfTheLastApplyButNotThePageNames)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_strOutputFolder = "/site/a";
    CGenerateSettingsBackup backup;
    backup.Keep(project);
    project.m_strOutputFolder = "/site/b";
    project.m_nImageFolderMode = 2;
    project.m_bCleanOutputFolder = !project.m_bCleanOutputFolder;
    project.m_vecAdditionalFiles = { { "/x.css", "<Output Folder>" } };
    // This is changed after Keep like the other fields, but it has to survive Restore because page
    // names are not part of the backup.
    project.m_listPages.front().m_strFileName = "home.html";
    backup.Restore(project);
    EXPECT_EQ(project.m_strOutputFolder, "/site/a");
    // 1 is the mode the new project had when Keep copied it, before the test set 2.
    EXPECT_EQ(project.m_nImageFolderMode, 1);
    EXPECT_TRUE(project.m_vecAdditionalFiles.empty());
    EXPECT_EQ(project.m_listPages.front().m_strFileName, "home.html");

    project.m_strOutputFolder = "/site/c";
    // A second Keep replaces the first copy, so the next Restore goes back to /site/c and not to
    // /site/a.
    backup.Keep(project); // Apply
    project.m_strOutputFolder = "/site/d";
    backup.Restore(project);
    EXPECT_EQ(project.m_strOutputFolder, "/site/c");
}

TEST(GeneratePages, TheSnapshotTellsWhetherTheDialogChangedTheProject)
{
    CProject project(CProject::WorkFolder::kNone);
    const CGenerateDialogSnapshot before(project);
    EXPECT_EQ(CGenerateDialogSnapshot(project), before);
    // The sub-path of a single page is enough to make two snapshots differ, so the comparison
    // reaches into the page list and not just the project's own flags.
    project.m_listPages.front().m_strSubPath = "en";
    EXPECT_FALSE(CGenerateDialogSnapshot(project) == before);
    project.m_listPages.front().m_strSubPath.clear();
    project.m_bOverwriteAdditionalFiles = !project.m_bOverwriteAdditionalFiles;
    EXPECT_FALSE(CGenerateDialogSnapshot(project) == before);
}

TEST(GeneratePages, MultipleLinesAndCompactOutputExcludeEachOther)
{
    CProject project(CProject::WorkFolder::kNone);
    CScriptedPrompter prompter;
    // The return value tells whether the opposite option had to be switched off, not whether the
    // call worked. Nothing conflicts yet, so this gives false and asks nothing; the next call
    // finds compact output on, clears it, shows the message and gives true.
    EXPECT_FALSE(SetCompactOutput(project, true, prompter));
    EXPECT_TRUE(SetMultiLineStyles(project, true, prompter));
    EXPECT_TRUE(project.m_bSeparate);
    EXPECT_FALSE(project.m_bOutputOption4);
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0].text, "Cannot check both make multiple lines and eliminate new lines option.");
    EXPECT_TRUE(SetCompactOutput(project, true, prompter));
    EXPECT_FALSE(project.m_bSeparate);
    EXPECT_TRUE(project.m_bOutputOption4);
    // Switching an option off cannot conflict, so the count of messages stays at the two from the
    // earlier clashes.
    EXPECT_FALSE(SetCompactOutput(project, false, prompter));
    EXPECT_EQ(prompter.Asked().size(), 2u);
}

TEST(GeneratePages, TheCustomImageFolderMustShareTheOutputFoldersDrive)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_strOutputFolder = "C:\\web";
    project.m_strCustomImageFolder = "c:\\old";
    CScriptedPrompter prompter;
    // Drive letters compare without regard to case: c: matches the output folder's C:.
    EXPECT_TRUE(SetCustomImageFolder(project, "c:\\images", prompter));
    EXPECT_EQ(project.m_strCustomImageFolder, "c:\\images");
    // An empty folder is refused with the same message as a folder on another drive, and both
    // refusals leave the earlier value in the project.
    EXPECT_FALSE(SetCustomImageFolder(project, "", prompter));
    EXPECT_FALSE(SetCustomImageFolder(project, "D:\\images", prompter));
    EXPECT_EQ(project.m_strCustomImageFolder, "c:\\images");
    ASSERT_EQ(prompter.Asked().size(), 2u);
    EXPECT_EQ(prompter.Asked()[0].text, "The image folder must be same drive with the output folder.");
    // Paths without a drive letter count as being on the same drive, so the rule never blocks
    // folders such as these two.
    EXPECT_TRUE(IsSameDrive("/home/me/site", "/srv/images"));
}

TEST(GeneratePages, FolderModesEnableTheirEdits)
{
    EXPECT_EQ(ImageFolderModeControls(0).m_nRadio, 0);
    EXPECT_FALSE(ImageFolderModeControls(0).m_bSubFolderEdit);
    EXPECT_FALSE(ImageFolderModeControls(0).m_bCustomFolderEdit);
    EXPECT_TRUE(ImageFolderModeControls(1).m_bSubFolderEdit);
    EXPECT_TRUE(ImageFolderModeControls(2).m_bCustomFolderEdit);
    EXPECT_FALSE(ImageFolderModeControls(2).m_bSubFolderEdit);
    // A mode above the known range is shown as the custom folder, radio 2, unlike a bad page
    // number, which falls back to 0.
    EXPECT_EQ(ImageFolderModeControls(9).m_nRadio, 2);
}

// One stored target text with the mode and edit texts it must open in. The last field is what gets
// written back on OK, which can differ from the stored text.
struct CFieldsCase
{
    const char* name;
    const char* target;
    EAdditionalFileDestination destination;
    const char* outputSub;
    const char* upperSub;
    const char* targetOnOk;
};

class AdditionalFileFields : public testing::TestWithParam<CFieldsCase>
{
};

TEST_P(AdditionalFileFields, OpenInTheirModeAndWriteBackTheirTarget)
{
    const CFieldsCase& c = GetParam();
    const CAdditionalFileFields fields = CAdditionalFileFields::FromEntry({ "/a.css", c.target });
    EXPECT_EQ(fields.m_strFile, "/a.css");
    EXPECT_EQ(fields.m_destination, c.destination);
    EXPECT_EQ(fields.m_strOutputSubFolder, c.outputSub);
    EXPECT_EQ(fields.m_strUpperSubFolder, c.upperSub);
    EXPECT_EQ(fields.Target(), c.targetOnOk);
}

using D = EAdditionalFileDestination;
// The separator after the placeholder selects the sub-folder mode, even with nothing behind it, so
// "<Output Folder>\" keeps its backslash on the way back. Text without a known placeholder opens
// as the output folder, which means C:\web is written back as "<Output Folder>".
const CFieldsCase kFieldsCases[] = {
    { "Empty", "", D::kOutputFolder, "", "", "<Output Folder>" },
    { "Output", "<Output Folder>", D::kOutputFolder, "", "", "<Output Folder>" },
    { "Image", "<Image Folder>", D::kImageFolder, "", "", "<Image Folder>" },
    { "OutputSub", "<Output Folder>\\css", D::kOutputSubFolder, "css", "", "<Output Folder>\\css" },
    { "OutputSubEmpty", "<Output Folder>\\", D::kOutputSubFolder, "", "", "<Output Folder>\\" },
    { "UpperSub", "<Upper Folder>\\lib\\js", D::kUpperSubFolder, "", "lib\\js", "<Upper Folder>\\lib\\js" },
    { "PlainPath", "C:\\web", D::kOutputFolder, "", "", "<Output Folder>" },
};

INSTANTIATE_TEST_SUITE_P(Cases, AdditionalFileFields, testing::ValuesIn(kFieldsCases),
    [](const testing::TestParamInfo<CFieldsCase>& info) { return info.param.name; });

TEST(GeneratePages, RemovingSelectedFilesAsksAndKeepsTheOthersInOrder)
{
    std::vector<CAdditionalFile> files;
    for (const char* name : { "/0", "/1", "/2", "/3", "/4" }) {
        files.push_back({ name, "<Output Folder>" });
    }
    CScriptedPrompter prompter({ PromptAnswer::No, PromptAnswer::Yes });
    // The indexes are unsorted on purpose and refer to the list before any removal. Erasing 3, 0
    // and 1 one after another without adjusting them would take out /3, /0 and then /2, leaving /1
    // and /4 instead of /2 and /4.
    EXPECT_FALSE(RemoveAdditionalFiles(files, { 3, 0, 1 }, prompter));
    EXPECT_EQ(files.size(), 5u);
    EXPECT_TRUE(RemoveAdditionalFiles(files, { 3, 0, 1 }, prompter));
    ASSERT_EQ(prompter.Asked().size(), 2u);
    EXPECT_EQ(prompter.Asked()[1].text, "Remove 3 files?");
    EXPECT_EQ(prompter.Asked()[1].buttons, PromptButtons::YesNo);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].m_strFile, "/2");
    EXPECT_EQ(files[1].m_strFile, "/4");
    // With nothing selected there is no question, and false reports that the list is unchanged.
    EXPECT_FALSE(RemoveAdditionalFiles(files, {}, prompter));
    EXPECT_EQ(prompter.Asked().size(), 2u);
}

// Registers itself as the program's message display while it exists and unregisters in the
// destructor, so no pointer to a dead object stays behind for later tests.
class CRecordingDisplay : public IMessageDisplay
{
public:
    CRecordingDisplay() { SetMessageDisplay(this); }
    ~CRecordingDisplay() override { SetMessageDisplay(nullptr); }
    void ShowStatusMessage(const std::string& message) override { m_messages.push_back(message); }
    std::vector<std::string> m_messages;
};

TEST(GeneratePages, ImportAndExportSayHowTheyWent)
{
    CScratchFolder scratch;
    CRecordingDisplay display;
    CScriptedPrompter prompter;
    CProject project(CProject::WorkFolder::kNone);
    project.m_vecAdditionalFiles = { { "/a.css", "<Output Folder>" } };
    const std::string path = scratch.Path("list.kv3");
    // Success is reported through the status display only. The import reads the file just written,
    // and the size staying at 1 shows that it does not append to the entries already there.
    EXPECT_TRUE(ExportAdditionalFiles(project, path, prompter));
    EXPECT_TRUE(ImportAdditionalFiles(project, path, prompter));
    EXPECT_EQ(project.m_vecAdditionalFiles.size(), 1u);
    EXPECT_EQ(display.m_messages, (std::vector<std::string> { "Exported successfully.", "Imported successfully." }));
    EXPECT_TRUE(prompter.Asked().empty());

    // Failures go to the prompter instead, one message each, and add nothing to the status
    // display.
    EXPECT_FALSE(ImportAdditionalFiles(project, scratch.Path("missing.kv3"), prompter));
    EXPECT_FALSE(ExportAdditionalFiles(project, scratch.Path("no/such/folder/list.kv3"), prompter));
    EXPECT_EQ(prompter.Asked().size(), 2u);
    EXPECT_EQ(display.m_messages.size(), 2u);
}

// Keeps each argument list instead of starting a program, and reports success every time.
class CRecordingLauncher : public IProgramLauncher
{
public:
    bool Start(const std::vector<std::string>& argv) override
    {
        m_started.push_back(argv);
        return true;
    }
    std::vector<std::vector<std::string>> m_started;
};

class GenerationComplete : public testing::Test
{
protected:
    void SetUp() override
    {
        // Together with the page's sub-path and file name this makes
        // /home/me/site/out/en/start.html, the path the tests below expect. Nothing is created
        // there.
        m_project.m_strOutputFolder = "/home/me/site/out";
        CProjectPage& page = m_project.m_listPages.front();
        page.m_strSubPath = "en";
        page.m_strFileName = "start.html";
        m_project.SetCurrentPage(0);
    }

    CGlobalOption& Options()
    {
        // Built on first use and then shared, so changes made through Options() are seen by the
        // actions that hold its address.
        if (!m_pOptions) {
            COptionServices services;
            services.pStore = &m_store;
            services.fnShowMessage = [](const std::string&) {};
            m_pOptions = std::make_unique<CGlobalOption>(&m_drawStyle, services);
            // Empties the browser paths, so that browsers installed on the test machine cannot
            // change the results.
            m_pOptions->m_astrBrowserPath.fill("");
        }
        return *m_pOptions;
    }

    // The options read and write the per-user folders.
    CScratchFolder m_scratch;
    CProject m_project { CProject::WorkFolder::kNone };
    CMemorySettingsStore m_store;
    CLayoutDrawStyle m_drawStyle;
    // Declared after the store and the draw style because members are destroyed in reverse order,
    // so the options go before the objects whose addresses they were given.
    std::unique_ptr<CGlobalOption> m_pOptions;
    CRecordingLauncher m_launcher;
    CScriptedPrompter m_prompter;
};

// Regression: the page was looked for in the output folder, without its
// sub-folder.
TEST_F(GenerationComplete, PreviewOpensThePagesRealFileWithTheOptionsBrowser)
{
    Options().m_astrBrowserPath[kBrowserFirefox] = "/usr/bin/firefox";
    Options().m_nPreviewType = kBrowserFirefox;
    CGenerationCompleteActions actions(m_project, &Options(), m_launcher, m_prompter);
    EXPECT_EQ(actions.PagePath(), "/home/me/site/out/en/start.html");
    actions.Preview();
    // Opening the folder goes through xdg-open and shows the output folder itself, not the page's
    // sub-folder, whatever browser is chosen.
    actions.OpenFolder();
    EXPECT_EQ(m_launcher.m_started,
        (std::vector<std::vector<std::string>> {
            { "/usr/bin/firefox", "/home/me/site/out/en/start.html" },
            { "xdg-open", "/home/me/site/out" },
        }));
}

TEST_F(GenerationComplete, WithoutAPreviewProgramItSaysSo)
{
    // The custom browser is chosen but its path is still empty, which counts as having no program.
    Options().m_nPreviewType = kBrowserCustom;
    CGenerationCompleteActions actions(m_project, &Options(), m_launcher, m_prompter);
    actions.Preview();
    EXPECT_TRUE(m_launcher.m_started.empty());
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "No preview program found. Set preview program in the option.");
}

TEST_F(GenerationComplete, TheMenuOffersTheKnownBrowsersOnly)
{
    // The desktop default is a marker rather than a program path; opening with it starts xdg-open.
    Options().m_astrBrowserPath[kBrowserDefault] = kDesktopDefaultBrowser;
    CGenerationCompleteActions actions(m_project, &Options(), m_launcher, m_prompter);
    const std::vector<CBrowserMenuItem> items = actions.MenuItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].m_nCommand, 32903);
    actions.OpenWithMenuCommand(32903);
    actions.OpenWithMenuCommand(32904); // no Firefox: nothing
    EXPECT_EQ(m_launcher.m_started,
        (std::vector<std::vector<std::string>> { { "xdg-open", "/home/me/site/out/en/start.html" } }));

    // The actions object was made before these paths were set, so the longer menu shows that the
    // options are read again at each MenuItems call.
    Options().m_astrBrowserPath[kBrowserChrome] = "/usr/bin/chromium";
    Options().m_astrBrowserPath[kBrowserCustom] = "/opt/my browser/run";
    std::vector<int> commands;
    for (const CBrowserMenuItem& item : actions.MenuItems()) {
        commands.push_back(item.m_nCommand);
    }
    // The menu order is fixed and does not follow the command numbers.
    EXPECT_EQ(commands, (std::vector<int> { 32903, 32901, 32902 }));
}

} // namespace
