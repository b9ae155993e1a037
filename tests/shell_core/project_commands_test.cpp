// The project commands without windows: saving with a backup, opening,
// the save question before a project is left, recent and auto-saved files,
// and the page strip's requests, over real files in a scratch folder.
#include "model/formats/project_file.h"
#include "model/project/project.h"
#include "shell/auto_save_files.h"
#include "shell/project_commands.h"
#include "shell/recent_file_list.h"
#include "tests/model/option_test_support.h"
#include "tests/support/file_times.h"
#include "tests/support/scripted_project_dialogs.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using tessellon_test::ReadFile;
using tessellon_test::WriteFile;

// Notes the name of each call in order, so a test can compare the whole sequence of refreshes,
// including calls that should not have come.
class CFakeCommandHost : public IProjectCommandHost
{
public:
    void RefreshPreview() override { m_calls.push_back("RefreshPreview"); }
    void AfterProjectOpened() override { m_calls.push_back("AfterProjectOpened"); }
    void AfterNewProject() override { m_calls.push_back("AfterNewProject"); }
    void AfterProjectOptions() override { m_calls.push_back("AfterProjectOptions"); }
    void RefreshAfterDesignChange() override { m_calls.push_back("RefreshAfterDesignChange"); }
    // No Color window here, so no preview to take back.
    void UpdateTitle() override { m_calls.push_back("UpdateTitle"); }
    void RepaintPageStrip() override { m_calls.push_back("RepaintPageStrip"); }
    std::recursive_mutex* GetTreeLock() override
    {
        // The copy is written under the lock: a second thread cannot take it meanwhile.
        m_calls.push_back("GetTreeLock");
        // The mutex belongs to the fake, so the pointer stays valid as long as the host does.
        return &m_lock;
    }

    std::vector<std::string> m_calls;
    std::recursive_mutex m_lock;
};

// Runs the real commands, project and files with scripted answers in place of the dialogs and
// prompts. A test first queues the answers, then gives the command, then looks at the project, the
// files and what was asked.
class CProjectCommandsTest : public testing::Test
{
protected:
    CProjectCommandsTest()
    {
        m_pOptions->m_strProjectFolder = Path("projects");
        // Set before the project and the commands are made, so that code reading the global
        // options during their construction finds the ones of this test.
        g_pGlobalOption = m_pOptions.get();
        m_pProject = std::make_unique<CProject>();
        m_pCommands = std::make_unique<CProjectCommands>(Services());
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // options still exist and no later test finds a dangling one.
    ~CProjectCommandsTest() override { g_pGlobalOption = nullptr; }

    // Hands out plain pointers to the members of the fixture. That holds because m_pCommands is
    // declared last and is therefore destroyed before anything it points to.
    CProjectCommands::SServices Services()
    {
        CProjectCommands::SServices services;
        services.pProject = m_pProject.get();
        services.pOptions = m_pOptions.get();
        services.pPrompter = &m_prompter;
        services.pRecentFiles = &m_recent;
        services.pDialogs = &m_dialogs;
        services.pHost = &m_host;
        services.strAutoSaveFolder = Path("auto");
        // The lambda reads m_now at each call, so a test sets the clock for the next command
        // simply by assigning to it.
        services.fnLocalTime = [this] { return m_now; };
        return services;
    }

    std::string Path(const std::string& relative) const { return m_harness.m_folder.Path(relative); }

    // A project file on disk whose current page has the title.
    std::string WriteProject(const std::string& name, const std::string& title)
    {
        // A project of its own, so that writing a file for a test leaves the active project and
        // its modified state alone.
        CProject project(CProject::WorkFolder::kNone);
        project.m_pCurrentPage->m_strTitle = title;
        const std::string path = Path(name);
        fs::create_directories(fs::path(path).parent_path());
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(WriteProjectFile(project, path));
        return path;
    }

    // Takes the month as people count it and stores it as std::tm does, from 0: March is passed as
    // 3 and stored as 2. The fields not set here stay zero.
    static std::tm At(int month, int day, int hour, int minute)
    {
        std::tm when {};
        when.tm_year = 126;
        when.tm_mon = month - 1;
        when.tm_mday = day;
        when.tm_hour = hour;
        when.tm_min = minute;
        return when;
    }

    // Must come first: the options and the recent list below are initialised from the harness, and
    // members are initialised in the order of their declaration.
    COptionHarness m_harness;
    std::unique_ptr<CGlobalOption> m_pOptions = m_harness.Make();
    CScriptedPrompter m_prompter;
    // Works on the harness's store, so a second list made over the same store shows what was
    // saved.
    CRecentFileList m_recent { &m_harness.m_store };
    CFakeCommandHost m_host;
    CScriptedProjectDialogs m_dialogs;
    std::tm m_now = At(3, 5, 14, 7);
    std::unique_ptr<CProject> m_pProject;
    // Keep this last, since it holds pointers to the members above.
    std::unique_ptr<CProjectCommands> m_pCommands;
};

TEST_F(CProjectCommandsTest, SavingOverAFileKeepsItsPreviousBytesAsTheBackup)
{
    const std::string path = Path("site/home.kvp");
    fs::create_directories(Path("site"));
    m_pProject->m_pCurrentPage->m_strTitle = "First";
    ASSERT_TRUE(m_pCommands->SaveProjectToFile(path));
    // The bytes are read before the second save, because after it the backup is the only place
    // left that holds them.
    const std::string first = ReadFile(path);
    // There was no file to replace yet, so the first save must not leave a backup.
    EXPECT_FALSE(fs::exists(Path("site/home.bak")));

    m_pProject->m_pCurrentPage->m_strTitle = "Second";
    // The title was changed directly on the page, which does not tell the commands. Setting the
    // flag here makes the later check of IsModified show that saving clears it.
    m_pCommands->SetModified();
    ASSERT_TRUE(m_pCommands->SaveProjectToFile(path));

    EXPECT_EQ(ReadFile(Path("site/home.bak")), first);
    CProject read(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectFile(read, path));
    EXPECT_EQ(read.m_pCurrentPage->m_strTitle, "Second");
    EXPECT_FALSE(m_pCommands->IsModified());
    ASSERT_GE(m_recent.GetSize(), 1);
    EXPECT_EQ(m_recent[0], path);
    // Replacing an existing file by this call asks nothing; the backup takes the place of a
    // question.
    EXPECT_TRUE(m_prompter.Asked().empty());
}

TEST_F(CProjectCommandsTest, FailedSaveSaysSoAndKeepsTheProjectModified)
{
    // The project's folder is a file: nothing can be written below it.
    WriteFile(Path("blocked"), "a file");
    m_pCommands->SetModified();
    // The path leads through "blocked", which is a file and not a folder, so the write has to fail
    // on any system.
    EXPECT_FALSE(m_pCommands->SaveProjectToFile(Path("blocked/home.kvp")));
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    // rfind with position 0 tests the beginning only, so the message may go on with details.
    EXPECT_EQ(m_prompter.Asked()[0].text.rfind("Error on saving.", 0), 0u);
    EXPECT_TRUE(m_pCommands->IsModified());
    // A path that could not be written must not be offered among the recent files.
    EXPECT_EQ(m_recent.GetSize(), 0);
}

TEST_F(CProjectCommandsTest, SaveOfAnUntitledProjectAsksForANameAndTakesIt)
{
    // The default name is what makes Save ask for a path, so the test makes sure of it first.
    ASSERT_EQ(m_pProject->m_strName, "Untitled");
    m_dialogs.m_savePaths.push_back(Path("mysite"));
    ASSERT_TRUE(m_pCommands->SaveProject());

    EXPECT_EQ(m_dialogs.m_asked, (std::vector<std::string> { "Save as" }));
    // Typed without ".kvp": saved with it, so that the next Save finds the same file.
    EXPECT_TRUE(fs::exists(Path("mysite.kvp")));
    EXPECT_EQ(m_pProject->m_strName, "mysite");
    EXPECT_EQ(m_pProject->GetProjectFilePath(), Path("mysite.kvp"));
    // The title is updated last, when the project already has its new name.
    EXPECT_EQ(m_host.m_calls.back(), "UpdateTitle");

    // The next Save writes the same file without asking.
    ASSERT_TRUE(m_pCommands->SaveProject());
    EXPECT_EQ(m_dialogs.m_asked.size(), 1u);
    // The second save found the file written by the first and turned it into the backup, which
    // shows that both went to the same path.
    EXPECT_TRUE(fs::exists(Path("mysite.bak")));
}

// The fault: Save As wrote the previous project's name and folder into the
// header of the file it wrote, until the next Save. A Save As that fails
// keeps the old ones.
TEST_F(CProjectCommandsTest, Regression_SaveAsWritesTheNewNameAndFolderIntoTheFile)
{
    fs::create_directories(Path("old"));
    fs::create_directories(Path("new"));
    // Gives the project a name and folder that differ from the later ones in both parts, so that
    // an old value left in the header would be noticed.
    m_pProject->SetPathFromFileName(Path("old/first.kvp"));
    ASSERT_TRUE(m_pCommands->SaveProjectToFile(Path("old/first.kvp")));
    m_dialogs.m_savePaths.push_back(Path("new/second"));
    ASSERT_TRUE(m_pCommands->SaveProjectAs());
    CProject read(CProject::WorkFolder::kNone);
    // Reads the file straight after Save As, with no further save that could have written the
    // right header in the meantime.
    ASSERT_TRUE(ReadProjectFile(read, Path("new/second.kvp")));
    EXPECT_EQ(read.m_strName, "second");
    EXPECT_EQ(read.m_strFolder, Path("new"));

    WriteFile(Path("blocked"), "a file");
    m_dialogs.m_savePaths.push_back(Path("blocked/third"));
    EXPECT_FALSE(m_pCommands->SaveProjectAs());
    // The new path was tried and failed, so the project must be back at the last file that was
    // really written.
    EXPECT_EQ(m_pProject->GetProjectFilePath(), Path("new/second.kvp"));
}

TEST_F(CProjectCommandsTest, OpenReplacesTheProjectAndFollowsWithTheToolWindows)
{
    const std::string path = WriteProject("other/news.kvp", "News");
    m_dialogs.m_openPaths.push_back(path);
    m_pCommands->OpenProject();

    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, "News");
    // The name is taken from the file name, "news.kvp", and not from the title "News" of its page.
    EXPECT_EQ(m_pProject->m_strName, "news");
    EXPECT_EQ(m_pOptions->m_strLastProjectPath, path);
    EXPECT_EQ(m_recent[0], path);
    EXPECT_FALSE(m_pCommands->IsModified());
    // The comparison fixes the order as well: the strip and the preview are redrawn first, then
    // the tool windows follow, and the title comes last.
    EXPECT_EQ(m_host.m_calls,
        (std::vector<std::string> {
            "RepaintPageStrip", "RefreshPreview", "AfterProjectOpened", "UpdateTitle" }));
}

TEST_F(CProjectCommandsTest, OpeningTheOpenProjectsOwnFileDoesNothing)
{
    const std::string path = WriteProject("same.kvp", "On disk");
    ASSERT_TRUE(m_pCommands->OpenProjectFile(path));
    // The edit exists in memory only. If the file were read again, the title would go back to "On
    // disk".
    m_pProject->m_pCurrentPage->m_strTitle = "Edited";
    m_host.m_calls.clear();

    // Returns true although nothing was read: the file asked for is the open one, so the caller
    // has what it wanted.
    EXPECT_TRUE(m_pCommands->OpenProjectFile(path));
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, "Edited");
    EXPECT_TRUE(m_host.m_calls.empty());
}

TEST_F(CProjectCommandsTest, FailedOpenKeepsTheActiveProject)
{
    // The content is no project, so the failure comes while reading, after the file was found and
    // opened.
    WriteFile(Path("broken.kvp"), "not a project at all");
    m_pProject->m_pCurrentPage->m_strTitle = "Mine";
    m_pCommands->SetModified();

    EXPECT_FALSE(m_pCommands->OpenProjectFile(Path("broken.kvp")));
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, "Mine");
    EXPECT_EQ(m_pProject->m_strName, "Untitled");
    // The unsaved work is still there, so the flag that protects it must remain set too.
    EXPECT_TRUE(m_pCommands->IsModified());
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(m_recent.GetSize(), 0);
}

TEST_F(CProjectCommandsTest, RecentEntryThatFailsToOpenIsRemoved)
{
    const std::string good = WriteProject("good.kvp", "Good");
    m_recent.Add(good);
    // Add puts an entry at the top, so the missing file is entry 0 and the good one moves to entry
    // 1.
    m_recent.Add(Path("deleted.kvp"));
    ASSERT_EQ(m_recent.GetSize(), 2);

    m_pCommands->OpenRecentFile(0);
    EXPECT_EQ(m_recent.Entries(), (std::vector<std::string> { good }));
    // The failed entry is only removed; the one that moves up into its place is not opened
    // instead.
    EXPECT_EQ(m_pProject->m_strName, "Untitled");

    // The list is kept as it now is.
    CRecentFileList again(&m_harness.m_store);
    EXPECT_EQ(again.Entries(), (std::vector<std::string> { good }));
}

TEST_F(CProjectCommandsTest, RecentEntryIsTakenBeforeTheSaveQuestionMovesTheList)
{
    const std::string wanted = WriteProject("wanted.kvp", "Wanted");
    const std::string other = WriteProject("other.kvp", "Other");
    m_recent.Add(wanted);
    m_recent.Add(other); // [other, wanted]
    m_pCommands->SetModified();
    m_prompter.Push(PromptAnswer::Yes);
    // The project is untitled, so the answer Yes leads to Save As, which takes this path.
    m_dialogs.m_savePaths.push_back(Path("saved.kvp"));

    // Saving first puts "saved.kvp" at the top; entry 1 was "wanted".
    m_pCommands->OpenRecentFile(1);
    // After the save the list reads saved, other, wanted. Looking up entry 1 only then would open
    // "Other", so the path has to be copied before the question.
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, "Wanted");
}

// The save question before Open, and what each answer leads to.
struct SSaveQuestionCase
{
    const char* name;
    PromptAnswer answer;
    // The Save As dialog's answer when the untitled project is saved.
    std::optional<std::string> savePath;
    // Whether the dialog for the file to open appears and the project is then replaced.
    bool openGoesOn;
    // Whether the old project must be found on disk at savePath; savePath has to be set when this
    // is true.
    bool saved;
};

class CSaveQuestionTest : public CProjectCommandsTest, public testing::WithParamInterface<SSaveQuestionCase>
{
};

TEST_P(CSaveQuestionTest, DecidesWhetherOpenGoesOn)
{
    const SSaveQuestionCase& row = GetParam();
    const std::string target = WriteProject("target.kvp", "Target");
    // Written in each case but needed only by the one that saves below it to make the save fail.
    WriteFile(Path("blocked"), "a file");
    m_pProject->m_pCurrentPage->m_strTitle = "Unsaved work";
    m_pCommands->SetModified();
    m_prompter.Push(row.answer);
    if (row.savePath)
        m_dialogs.m_savePaths.push_back(Path(*row.savePath));
    // Queued in each case, so that a missing open dialog is the result of the answer and not of a
    // missing script.
    m_dialogs.m_openPaths.push_back(target);

    m_pCommands->OpenProject();

    // At least one, because a failed save adds a message after the question.
    ASSERT_GE(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Save active project?");
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNoCancel);
    // The dialogs note what they were asked as text; an entry beginning with "Open " is the
    // request for a project file.
    const bool openAsked = std::any_of(m_dialogs.m_asked.begin(), m_dialogs.m_asked.end(),
        [](const std::string& dialog) { return dialog.rfind("Open ", 0) == 0; });
    EXPECT_EQ(openAsked, row.openGoesOn);
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, row.openGoesOn ? "Target" : "Unsaved work");
    if (row.saved) {
        CProject read(CProject::WorkFolder::kNone);
        ASSERT_TRUE(ReadProjectFile(read, Path(*row.savePath)));
        EXPECT_EQ(read.m_pCurrentPage->m_strTitle, "Unsaved work");
    }
}

// Yes lets Open go on only if the save succeeded. A Save As without a scripted path counts as
// cancelled, and a path below the file "blocked" fails; in both cases the unsaved project stays
// open.
INSTANTIATE_TEST_SUITE_P(Answers, CSaveQuestionTest,
    testing::Values(SSaveQuestionCase { "Cancel", PromptAnswer::Cancel, std::nullopt, false, false },
        SSaveQuestionCase { "No", PromptAnswer::No, std::nullopt, true, false },
        SSaveQuestionCase { "YesAndSaved", PromptAnswer::Yes, "kept.kvp", true, true },
        SSaveQuestionCase {
            "YesThenSaveAsCancelledStopsOpen", PromptAnswer::Yes, std::nullopt, false, false },
        SSaveQuestionCase {
            "YesThenSaveFailedStopsOpen", PromptAnswer::Yes, "blocked/kept.kvp", false, false }),
    [](const testing::TestParamInfo<SSaveQuestionCase>& info) { return std::string(info.param.name); });

TEST_F(CProjectCommandsTest, NewAsksToSaveTheModifiedProjectFirst)
{
    m_pCommands->SetModified();
    m_prompter.Push(PromptAnswer::Cancel);
    m_pCommands->NewProject();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Save active project?");
    // Cancel has to stop the command before the dialog for the new project appears.
    EXPECT_TRUE(m_dialogs.m_asked.empty());
}

TEST_F(CProjectCommandsTest, NewMakesAFreshModifiedProjectAndShowsIt)
{
    // Name, folder, charset, width and height, each checked below in the project or on its first
    // page.
    m_dialogs.m_newProjects.push_back(SNewProjectValues { "shop", Path("shop"), "utf-8", 980, 728 });
    m_pCommands->NewProject();

    // The old project was not modified, so there is nothing to ask about.
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(m_pProject->m_strName, "shop");
    EXPECT_EQ(m_pProject->GetProjectFilePath(), Path("shop/shop.kvp"));
    EXPECT_EQ(m_pProject->GetPageCount(), 1);
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strCharset, "utf-8");
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_nWidth, 980);
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_nHeight, 728);
    // Nothing has been written for the new project yet, so it counts as modified from the start.
    EXPECT_TRUE(m_pCommands->IsModified());
    EXPECT_EQ(m_host.m_calls,
        (std::vector<std::string> {
            "RefreshPreview", "AfterNewProject", "RepaintPageStrip", "UpdateTitle" }));
}

TEST_F(CProjectCommandsTest, ProjectOptionsRefitTheTreeAndRefreshOnlyOnOk)
{
    // No width is scripted for this first call, which counts as leaving the dialog without OK, so
    // no refresh may follow.
    m_pCommands->EditProjectOptions();
    EXPECT_TRUE(m_host.m_calls.empty());
    m_dialogs.m_optionWidth = 1240;
    m_pCommands->EditProjectOptions();
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_nWidth, 1240);
    EXPECT_EQ(m_host.m_calls, (std::vector<std::string> { "AfterProjectOptions", "RefreshPreview" }));
}

TEST_F(CProjectCommandsTest, TwentyFiveAutoSavesKeepTheTwentyNewest)
{
    std::vector<std::string> names;
    for (int minute = 0; minute < 25; ++minute) {
        // The file name contains the minute, so moving the clock on gives each of the 25 copies a
        // name of its own instead of replacing the last.
        m_now = At(3, 5, 14, minute);
        names.push_back(MakeAutoSaveFileName("Untitled", m_now));
        m_pCommands->AutoSave();
        // The loop is much faster than the clock it plays. Waiting until the next file will get a
        // later time keeps the order from newest to oldest clear.
        tessellon_test::WaitForLaterCreationTime(Path("auto"), names.back());
    }
    m_pCommands->RefreshAutoSaveList();
    // Read from the back, this gives the newest name first: minutes 24 down to 5. The five from 0
    // to 4 must be gone.
    const std::vector<std::string> expected(names.rbegin(), names.rbegin() + 20);
    EXPECT_EQ(m_pCommands->GetAutoSaveNames(), expected);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Path("auto")))
        ++files;
    // The surplus copies are deleted from the folder and not merely left out of the list.
    EXPECT_EQ(files, 20u);
    // The lock is asked for before any other call to the host.
    EXPECT_EQ(m_host.m_calls.front(), "GetTreeLock");
}

TEST_F(CProjectCommandsTest, SecondAutoSaveInTheSameMinuteReplacesTheFirst)
{
    m_pProject->m_pCurrentPage->m_strTitle = "Before";
    m_pCommands->AutoSave();
    m_pProject->m_pCurrentPage->m_strTitle = "After";
    m_pCommands->AutoSave();
    m_pCommands->RefreshAutoSaveList();
    // The name carries month, day, hour and minute but no seconds, and the clock was not moved
    // between the two saves, so both lead to the same file.
    ASSERT_EQ(m_pCommands->GetAutoSaveNames(), (std::vector<std::string> { "Untitled (Mar 5, 14h 7m).kvp" }));
    CProject read(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectFile(read, Path("auto/Untitled (Mar 5, 14h 7m).kvp")));
    EXPECT_EQ(read.m_pCurrentPage->m_strTitle, "After");
}

TEST_F(CProjectCommandsTest, OpenedAutoSavedCopyTakesTheDefaultNameSoSaveAsksForAFile)
{
    // The copy is made from a project with a name, so that the default name afterwards can come
    // only from opening the copy.
    m_pProject->m_strName = "shop";
    m_pProject->m_pCurrentPage->m_strTitle = "Saved automatically";
    m_pCommands->AutoSave();
    m_pCommands->RefreshAutoSaveList();
    // Differs from the copy on disk, so the next check shows that the file was really read.
    m_pProject->m_pCurrentPage->m_strTitle = "Changed since";

    m_pCommands->OpenAutoSavedFile(0);
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, "Saved automatically");
    EXPECT_EQ(m_pProject->m_strName, "Untitled");

    // The result is not checked, as no path is scripted for the dialog. What counts is that Save
    // asked instead of writing over the automatic copy.
    m_pCommands->SaveProject();
    EXPECT_EQ(m_dialogs.m_asked, (std::vector<std::string> { "Save as" }));
}

TEST_F(CProjectCommandsTest, DeletingTheOnlyPageLeavesAFreshPage)
{
    m_pProject->m_pCurrentPage->m_strTitle = "Home";
    m_prompter.Push(PromptAnswer::Yes);
    m_pCommands->DeleteCurrentPage();

    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    // The title follows the file name in brackets. The next test shows a page without a title,
    // where the brackets are left out.
    EXPECT_EQ(m_prompter.Asked()[0].text, "Delete the index.html(Home) ?");
    // A project keeps at least one page: deleting the last one puts an empty page in its place, so
    // m_pCurrentPage still points to a page.
    EXPECT_EQ(m_pProject->GetPageCount(), 1);
    EXPECT_TRUE(m_pProject->m_pCurrentPage->m_strTitle.empty());
    // Regression: the deletion left the project unmodified, so closing
    // asked nothing and the change was lost.
    EXPECT_EQ(m_host.m_calls,
        (std::vector<std::string> { "RefreshAfterDesignChange", "RepaintPageStrip", "UpdateTitle" }));
    EXPECT_TRUE(m_pCommands->IsModified());
}

TEST_F(CProjectCommandsTest, DeletingAnotherPageAsksByFileNameAndKeepsTheCurrentPage)
{
    // AddPage returns the position of the new page and leaves the current page as it was, which is
    // why the first page can be noted as current afterwards.
    const int second = m_pProject->AddPage();
    m_pProject->GetPage(second)->m_strFileName = "about.html";
    CProjectPage* current = m_pProject->m_pCurrentPage;

    m_prompter.Push(PromptAnswer::No);
    m_pCommands->DeletePage(second);
    EXPECT_EQ(m_pProject->GetPageCount(), 2);

    m_prompter.Push(PromptAnswer::Yes);
    m_pCommands->DeletePage(second);
    // Entry 0 is the question that was answered with No; the one answered with Yes has been added
    // after it.
    EXPECT_EQ(m_prompter.Asked()[0].text, "Delete the about.html ?");
    EXPECT_EQ(m_pProject->GetPageCount(), 1);
    // Compares the pointer, so the current page must be the same object and not just one with
    // equal content.
    EXPECT_EQ(m_pProject->m_pCurrentPage, current);

    // A position past the end asks nothing.
    m_pCommands->DeletePage(7);
    EXPECT_EQ(m_prompter.Asked().size(), 2u);
}

// The page strip's Add pop-up answers with 0 for a new empty page and k
// for a copy of page k - 1; anything else adds nothing.
struct SAddChoiceCase
{
    const char* name;
    // For three pages 0 to 3 are valid, and 4 is the first value that adds nothing.
    int choice;
    // The page count after the choice, from three pages.
    int pages;
    // The title of the page made current; empty for a fresh page.
    const char* currentTitle;
};

class AddPageChoice : public CProjectCommandsTest, public testing::WithParamInterface<SAddChoiceCase>
{
};

TEST_P(AddPageChoice, AddsAtTheEndAndMakesItCurrent)
{
    m_pProject->m_pCurrentPage->m_strTitle = "Home";
    for (const char* title : { "About", "Contact" })
        m_pProject->GetPage(m_pProject->AddPage())->m_strTitle = title;
    // Adding the other two pages left the first one current; the pointer serves to show that a
    // refused choice does not change that.
    CProjectPage* before = m_pProject->m_pCurrentPage;

    m_pCommands->AddPageByChoice(GetParam().choice);

    EXPECT_EQ(m_pProject->GetPageCount(), GetParam().pages);
    // A count of 3 marks the refused choices. They must leave no trace: no refresh, no other
    // current page and no modified flag.
    if (GetParam().pages == 3) {
        EXPECT_EQ(m_pProject->m_pCurrentPage, before);
        EXPECT_TRUE(m_host.m_calls.empty());
        EXPECT_FALSE(m_pCommands->IsModified());
        return;
    }
    // The pages before were 0 to 2, so position 3 is the end.
    EXPECT_EQ(m_pProject->m_pCurrentPage, m_pProject->GetPage(3));
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, GetParam().currentTitle);
    EXPECT_TRUE(m_pCommands->IsModified());
    // The copy gets a file name of its own.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(m_pProject->GetPage(i)->m_strFileName, m_pProject->GetPage(3)->m_strFileName);
    EXPECT_EQ(m_host.m_calls,
        (std::vector<std::string> { "RefreshAfterDesignChange", "RepaintPageStrip", "UpdateTitle" }));
}

// With the pages Home, About and Contact, choice 2 copies page 2 - 1 = 1, "About". The values -999
// and 999 stand far outside the range on both sides and must be refused like the 4.
INSTANTIATE_TEST_SUITE_P(Choices, AddPageChoice,
    testing::Values(SAddChoiceCase { "NewEmptyPage", 0, 4, "" }, SAddChoiceCase { "CopyOfFirst", 1, 4, "Home" },
        SAddChoiceCase { "CopyOfSecond", 2, 4, "About" }, SAddChoiceCase { "CopyOfLast", 3, 4, "Contact" },
        SAddChoiceCase { "PastTheLastPage", 4, 3, "" }, SAddChoiceCase { "ClosedWithoutChoice", -999, 3, "" },
        SAddChoiceCase { "OutOfItsRange", 999, 3, "" }),
    [](const testing::TestParamInfo<SAddChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(CProjectCommandsTest, CloningAPageCopiesItsTreeAtTheEndAndMakesTheCopyCurrent)
{
    // This reference is still used after two more pages were added, so the test relies on a page
    // keeping its address when the project grows.
    CProjectPage& first = *m_pProject->m_pCurrentPage;
    first.m_strTitle = "Home";
    first.m_root.m_vecChildren.emplace_back().m_strName = "logo";
    // The child was added by hand, so its link to the parent has to be set before the tree is
    // used.
    first.m_root.LinkParents(nullptr);
    m_pProject->AddPage();

    m_pCommands->ClonePage(0);
    ASSERT_EQ(m_pProject->GetPageCount(), 3);
    CProjectPage& copy = *m_pProject->GetPage(2);
    EXPECT_EQ(m_pProject->m_pCurrentPage, &copy);
    EXPECT_EQ(copy.m_strTitle, "Home");
    EXPECT_NE(copy.m_strFileName, first.m_strFileName);
    ASSERT_EQ(copy.m_root.m_vecChildren.size(), 1u);
    EXPECT_EQ(copy.m_root.m_vecChildren[0].m_strName, "logo");
    // The copy's tree is its own.
    EXPECT_EQ(copy.m_root.m_vecChildren[0].m_pParent, &copy.m_root);

    m_pCommands->ClonePage(5);
    EXPECT_EQ(m_pProject->GetPageCount(), 3);
}

TEST_F(CProjectCommandsTest, MovingTheCurrentPageTradesPlacesAndKeepsItCurrent)
{
    for (const char* name : { "b.html", "c.html", "d.html" })
        m_pProject->GetPage(m_pProject->AddPage())->m_strFileName = name;
    // Kept as a pointer, since the position of the page changes while the page itself must stay
    // current.
    CProjectPage* current = m_pProject->m_pCurrentPage;
    m_pCommands->MoveCurrentPage(2);
    auto order = [this] {
        std::string names;
        for (int i = 0; i < m_pProject->GetPageCount(); ++i)
            names += m_pProject->GetPage(i)->m_strFileName + " ";
        return names;
    };
    // Positions 0 and 2 are exchanged. Taking the page out and inserting it at 2 would have given
    // b, c, index, d instead.
    EXPECT_EQ(order(), "c.html b.html index.html d.html ");
    EXPECT_EQ(m_pProject->m_pCurrentPage, current);
    EXPECT_TRUE(m_pCommands->IsModified());
    // Only the order changed and not the design of a page, so the strip and the title are enough
    // and no design refresh is expected.
    EXPECT_EQ(m_host.m_calls, (std::vector<std::string> { "RepaintPageStrip", "UpdateTitle" }));

    // Onto itself or past the end: nothing.
    m_host.m_calls.clear();
    m_pCommands->MoveCurrentPage(2);
    // There are four pages, so 4 is the first position past the end.
    m_pCommands->MoveCurrentPage(4);
    m_pCommands->MoveCurrentPage(-1);
    EXPECT_EQ(order(), "c.html b.html index.html d.html ");
    EXPECT_TRUE(m_host.m_calls.empty());
}

// What the user types into the dialog and what the page must hold afterwards.
struct SRenameCase
{
    const char* name;
    const char* typedFileName;
    const char* typedTitle;
    const char* fileName;
    const char* title;
};

class RenamePage : public CProjectCommandsTest, public testing::WithParamInterface<SRenameCase>
{
};

TEST_P(RenamePage, StoresTheTypedNamesWithAnHtmlExtension)
{
    m_pProject->m_pCurrentPage->m_strTitle = "Home";
    m_dialogs.m_pageNames.push_back(std::pair<std::string, std::string>(GetParam().typedFileName, GetParam().typedTitle));
    m_pCommands->RenameCurrentPage();
    // The dialog opens with the present file name and title, so a user who changes only one of
    // them hands back the other as it was.
    EXPECT_EQ(m_dialogs.m_asked, (std::vector<std::string> { "Page names index.html | Home" }));
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strFileName, GetParam().fileName);
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strTitle, GetParam().title);
    // Compared with regard to case, so INDEX.HTM counts as a change. Pressing OK with both values
    // as they were must not mark the project as modified.
    const bool changed = std::string(GetParam().fileName) != "index.html" || std::string(GetParam().title) != "Home";
    EXPECT_EQ(m_pCommands->IsModified(), changed);
}

// "about" has no extension and gets ".html", while ".HTM" is accepted in capitals and kept. An
// empty file name leaves the old one in place, but the title typed with it is still stored.
INSTANTIATE_TEST_SUITE_P(Names, RenamePage,
    testing::Values(SRenameCase { "BareName", "about", "About us", "about.html", "About us" },
        SRenameCase { "HtmKept", "INDEX.HTM", "Home", "INDEX.HTM", "Home" },
        SRenameCase { "TitleOnly", "index.html", "Welcome", "index.html", "Welcome" },
        SRenameCase { "Unchanged", "index.html", "Home", "index.html", "Home" },
        SRenameCase { "EmptiedNameKeepsTheOld", "", "Start", "index.html", "Start" }),
    [](const testing::TestParamInfo<SRenameCase>& info) { return std::string(info.param.name); });

TEST_F(CProjectCommandsTest, CancellingTheRenameChangesNothing)
{
    // No value stands for Cancel, which is not the same as OK with empty fields.
    m_dialogs.m_pageNames.push_back(std::nullopt);
    m_pCommands->RenameCurrentPage();
    EXPECT_EQ(m_pProject->m_pCurrentPage->m_strFileName, "index.html");
    EXPECT_FALSE(m_pCommands->IsModified());
}

TEST_F(CProjectCommandsTest, SelectingAPagePastTheEndSelectsTheFirst)
{
    const int second = m_pProject->AddPage();
    m_pCommands->SelectPage(second);
    EXPECT_EQ(m_pProject->m_pCurrentPage, m_pProject->GetPage(second));
    // The project has two pages and the second is current. Position 9 leads to the first page
    // rather than leaving the selection alone.
    m_pCommands->SelectPage(9);
    EXPECT_EQ(m_pProject->m_pCurrentPage, m_pProject->GetPage(0));
}

} // namespace
