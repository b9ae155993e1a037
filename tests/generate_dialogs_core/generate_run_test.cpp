// The questions asked before a run, and the run as the Generate button
// starts it: which files and folders are asked about, the folder that is
// cleared, and what a failed run says.
#include "generator/dialogs/core/generate_run.h"

#include "model/files/known_folders.h"
#include "model/project/project.h"

#include "tests/generator/site_fixtures.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace tessellon_test;

namespace {

// Runs ConfirmGeneration and RunSiteGeneration against real files in a scratch folder. The fixture
// fills a project, Questions collects the texts asked for a given list of answers, and
// GenerateOnce leaves a finished site behind so that there is something to overwrite. Both
// functions share one record of cleared folders: the confirmation consults it to decide whether a
// folder needs an extra question, and a successful run adds to it. The last test covers the record
// that is kept in the settings.
class CMemoryFolderRecord : public IClearedFolderRecord
{
public:
    bool Contains(const std::string& folder) const override
    {
        return std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end();
    }
    void Add(const std::string& folder) override { m_folders.push_back(folder); }
    std::vector<std::string> m_folders;
};

class GenerateQuestions : public testing::Test
{
protected:
    void SetUp() override
    {
        // Runs refuse system folders, so a scratch folder inside one would fail for the wrong
        // reason. The skip also keeps the test body from running.
        if (IsReservedSystemFolder(m_scratch.Root().string())) {
            GTEST_SKIP() << "the build tree lies in a system folder";
        }
        m_strPicture = m_scratch.Path("pictures/photo.gif");
        WriteFile(m_strPicture, TinyGif());
        FillSiteFixture(m_project, Output(), m_strPicture, {});
        // Both automatic options start off, so the overwrite questions appear unless a test turns
        // one on.
        m_project.m_bAutoOverwrite = false;
        m_project.m_bOverwriteAdditionalFiles = false;
        m_strExtra = m_scratch.Path("extra/readme.txt");
        WriteFile(m_strExtra, "extra");
    }

    std::string Output() const { return m_scratch.Path("out"); }

    // Returns the texts in the order asked. Each call uses a new prompter, so earlier questions do
    // not mix in; the record, however, is shared with the other calls of the same test.
    std::vector<std::string> Questions(std::deque<PromptAnswer> answers = {}, bool* result = nullptr)
    {
        CScriptedPrompter prompter(std::move(answers));
        const bool confirmed = ConfirmGeneration(m_project, prompter, m_record);
        if (result) {
            *result = confirmed;
        }
        std::vector<std::string> texts;
        for (const CAskedQuestion& question : prompter.Asked()) {
            texts.push_back(question.text);
        }
        return texts;
    }

    // A generated site to be asked about.
    void GenerateOnce()
    {
        CScriptedPrompter prompter;
        const bool clean = m_project.m_bCleanOutputFolder;
        // Clearing is switched off for this run so that it deletes nothing, and the test's own
        // choice is put back afterwards.
        m_project.m_bCleanOutputFolder = false;
        // ASSERT_TRUE returns from the enclosing function on failure, which is why this helper has
        // to return void.
        ASSERT_TRUE(RunSiteGeneration(m_project, {}, nullptr, prompter, m_record));
        m_project.m_bCleanOutputFolder = clean;
        // The run has recorded its folders; forgetting them lets each test decide which folders
        // count as known.
        m_record.m_folders.clear();
    }

    CScratchFolder m_scratch;
    std::string m_strPicture;
    std::string m_strExtra;
    CProject m_project;
    CMemoryFolderRecord m_record;
};

TEST_F(GenerateQuestions, AnExistingSiteAsksAboutTheCurrentPageInItsSubFolderTheSheetAndTheFiles)
{
    // The current page lives in a sub-folder.
    m_project.SetCurrentPage(1);
    ASSERT_FALSE(m_project.m_pCurrentPage->m_strSubPath.empty());
    // The upper folder is the parent of the output folder, so the second entry ends up in x beside
    // out.
    m_project.m_vecAdditionalFiles = { { m_strExtra, "<Output Folder>" }, { m_strExtra, "<Upper Folder>\\x" } };
    GenerateOnce();
    WriteFile(m_scratch.Path("x/readme.txt"), "old");
    const std::string page = Output() + "/" + m_project.m_pCurrentPage->m_strSubPath + "/"
        + m_project.m_pCurrentPage->m_strFileName;
    ASSERT_TRUE(fs::exists(page));
    bool confirmed = false;
    // Only the current page is asked about, then the sheet, then the additional files in list
    // order.
    EXPECT_EQ(Questions({ PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok }, &confirmed),
        (std::vector<std::string> {
            "Overwrite the HTML file(" + page + ") ?",
            "Overwrite the CSS file(" + Output() + "/style.css) ?",
            "Overwrite the additional file(" + Output() + "/readme.txt) ?",
            "Overwrite the additional file(" + m_scratch.Path("x/readme.txt") + ") ?",
        }));
    EXPECT_TRUE(confirmed);

    // Cancel stops at once.
    EXPECT_EQ(Questions({ PromptAnswer::Cancel }, &confirmed).size(), 1u);
    EXPECT_FALSE(confirmed);

    // The automatic options ask nothing.
    m_project.m_bAutoOverwrite = true;
    m_project.m_bOverwriteAdditionalFiles = true;
    EXPECT_TRUE(Questions().empty());
}

// Regression: the length tests skipped the question for a one-letter folder
// under the upper folder.
TEST_F(GenerateQuestions, EveryTargetFormTheCopyStepWritesIsAskedAbout)
{
    // Silences the page and sheet questions only; additional files have their own option, which
    // stays off.
    m_project.m_bAutoOverwrite = true;
    // Both separators are accepted, and a bare trailing one means the output folder itself. The
    // last entry has no placeholder and gets no question, so four entries give three questions.
    m_project.m_vecAdditionalFiles = {
        { m_strExtra, "<Upper Folder>\\a" },
        { m_strExtra, "<Output Folder>/b" },
        { m_strExtra, "<Output Folder>\\" },
        { m_strExtra, "C:\\Web" },
    };
    GenerateOnce();
    EXPECT_EQ(Questions({ PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok }),
        (std::vector<std::string> {
            "Overwrite the additional file(" + m_scratch.Path("a/readme.txt") + ") ?",
            "Overwrite the additional file(" + Output() + "/b/readme.txt) ?",
            "Overwrite the additional file(" + Output() + "/readme.txt) ?",
        }));
}

TEST_F(GenerateQuestions, CleaningTheOutputFolderSkipsTheFilesItWouldDelete)
{
    // In mode 0 images go straight into the output folder, so the first two targets below name the
    // same file.
    m_project.m_nImageFolderMode = 0;
    m_project.m_vecAdditionalFiles = {
        { m_strExtra, "<Output Folder>" },
        { m_strExtra, "<Image Folder>" },
        { m_strExtra, "<Output Folder>\\docs" },
    };
    GenerateOnce();
    m_project.m_bCleanOutputFolder = true;
    // Without this the folder would count as not made by the program and bring a further question.
    m_record.Add(Output());
    // The page, the sheet and both copies of readme.txt directly in the folder are about to be
    // deleted, so asking about overwriting them is pointless. The copy in docs is still asked
    // about.
    EXPECT_EQ(Questions({ PromptAnswer::Ok, PromptAnswer::Ok }),
        (std::vector<std::string> {
            "All files in image folder(" + Output() + ") will be deleted. continue?",
            "Overwrite the additional file(" + Output() + "/docs/readme.txt) ?",
        }));
}

// Regression: a project file could name any folder as its custom image
// folder and have it emptied after one generic question.
TEST_F(GenerateQuestions, AFolderTheProgramDidNotMakeIsNamedAndAskedAboutBeforeClearing)
{
    const std::string mine = m_scratch.Path("home/letters");
    WriteFile(mine + "/letter.txt", "dear");
    WriteFile(mine + "/other.txt", "hello");
    m_project.m_bAutoOverwrite = true;
    m_project.m_bCleanOutputFolder = true;
    m_project.m_nImageFolderMode = 2;
    // The detour through x/.. must be resolved before the folder is named: both questions show
    // home/letters, the folder really emptied.
    m_project.m_strCustomImageFolder = m_scratch.Path("home/x/../letters");
    bool confirmed = true;
    const std::vector<std::string> asked = Questions({ PromptAnswer::Ok, PromptAnswer::No }, &confirmed);
    EXPECT_EQ(asked,
        (std::vector<std::string> {
            "All files in image folder(" + mine + ") will be deleted. continue?",
            "The folder " + mine + " was not made by Tessellon for a site, and its 2 files will be deleted. "
                "Delete them?",
        }));
    EXPECT_FALSE(confirmed);

    // Once agreed, and after the run, the folder is known.
    CScriptedPrompter prompter({ PromptAnswer::Ok, PromptAnswer::Yes });
    // Agreeing is not what makes the folder known; the record is checked after the run, and it
    // holds the resolved path.
    ASSERT_TRUE(ConfirmGeneration(m_project, prompter, m_record));
    ASSERT_TRUE(RunSiteGeneration(m_project, {}, nullptr, prompter, m_record));
    EXPECT_FALSE(fs::exists(mine + "/letter.txt"));
    EXPECT_TRUE(m_record.Contains(mine));
    EXPECT_TRUE(m_record.Contains(Output()));
    // The general question about deleting the images is still asked; only the one about an unknown
    // folder drops out.
    EXPECT_EQ(Questions({ PromptAnswer::Ok }).size(), 1u);
}

TEST_F(GenerateQuestions, AFolderThatMayNotBeClearedIsRefusedByTheRunWithoutQuestions)
{
    m_project.m_bCleanOutputFolder = true;
    m_project.m_nImageFolderMode = 2;
    m_project.m_strCustomImageFolder = m_scratch.Path("home");
    CScriptedPrompter prompter;
    // True here means only that no question was declined. The refusal comes from the run, so a
    // caller must still check the run's result.
    EXPECT_TRUE(ConfirmGeneration(m_project, prompter, m_record));
    EXPECT_TRUE(prompter.Asked().empty());
    EXPECT_FALSE(RunSiteGeneration(m_project, {}, nullptr, prompter, m_record));
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0].text, "Error on generating the website - The output folder is a system folder.");
}

// Regression: a site was written straight into the home folder when it was
// not cleared, after the questions about overwriting its files there.
TEST_F(GenerateQuestions, APersonalFolderIsRefusedByTheRunWithoutQuestionsAlsoWhenNotCleared)
{
    m_project.m_strOutputFolder = m_scratch.Path("home");
    // An existing file would normally lead to an overwrite question. None is asked, and the
    // refused run must leave its contents alone.
    WriteFile(m_scratch.Path("home/index.html"), "mine");
    CScriptedPrompter prompter;
    EXPECT_TRUE(ConfirmGeneration(m_project, prompter, m_record));
    EXPECT_TRUE(prompter.Asked().empty());
    EXPECT_FALSE(RunSiteGeneration(m_project, {}, nullptr, prompter, m_record));
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0].text, "Error on generating the website - The output folder is a system folder.");
    EXPECT_EQ(ReadFile(m_scratch.Path("home/index.html")), "mine");
}

TEST_F(GenerateQuestions, AFailedRunSaysWhy)
{
    m_project.m_strOutputFolder = "relative/out";
    CScriptedPrompter prompter;
    EXPECT_TRUE(ConfirmGeneration(m_project, prompter, m_record));
    EXPECT_FALSE(RunSiteGeneration(m_project, {}, nullptr, prompter, m_record));
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0].text,
        "Error on generating the website - The output folder is not a full path: relative/out");
    // A failed run must not mark folders as known, or a later run could clear them without the
    // extra question.
    EXPECT_TRUE(m_record.m_folders.empty());
}

TEST(ClearedFolderRecord, KeepsTheNewestFoldersInTheSettings)
{
    CMemorySettingsStore store;
    {
        CSettingsClearedFolderRecord record(store);
        // Adds five more than the limit, so /site/0 to /site/4 drop out as the oldest. Adding
        // /site/3 again brings it back as the newest, while /site/4 stays gone.
        for (int i = 0; i < CSettingsClearedFolderRecord::kMostFolders + 5; ++i) {
            record.Add("/site/" + std::to_string(i));
        }
        record.Add("/site/3");
    }
    // A second record on the same store shows that the list was saved and not just held in memory.
    CSettingsClearedFolderRecord record(store);
    EXPECT_TRUE(record.Contains("/site/3"));
    EXPECT_TRUE(record.Contains("/site/54"));
    EXPECT_FALSE(record.Contains("/site/4"));
    // Whole paths are compared, so the parent of a recorded folder does not count as recorded.
    EXPECT_FALSE(record.Contains("/site"));
}

} // namespace
