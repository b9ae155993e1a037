#include "generator/generate_error.h"
#include "generator/preview_page_writer.h"
#include "generator/site_file_set.h"
#include "generator/site_generator.h"
#include "imaging/output/image_output_context.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/files/known_folders.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/project_file.h"
#include "model/options/global_option.h"
#include "model/progress_base.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/file_signatures.h"
#include "tests/support/killed_at_rename.h"
#include "tests/support/limited_program.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <map>
#include <regex>
#include <set>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

class CRecordingProgress : public CProgressBase
{
public:
    void SetStepCount(int) override { }
    void ShowStep(int, const std::string&) override { }
    void SetBarStart(int) override { }
    void SetBarSpan(int) override { }
    bool IsCanceled() override { return m_nCancelAfter >= 0 && int(m_vecPositions.size()) >= m_nCancelAfter; }
    void SetProgress(const std::string& text, int position) override
    {
        m_vecTexts.push_back(text);
        m_vecPositions.push_back(position);
    }
    void Finish() override { ++m_nFinished; }

    std::vector<std::string> m_vecTexts;
    std::vector<int> m_vecPositions;
    int m_nFinished = 0;
    int m_nCancelAfter = -1;
};

class SiteGeneration : public testing::Test
{
protected:
    void SetUp() override
    {
        m_strPicture = m_scratch.Path("my pictures/my photo.gif");
        WriteFile(m_strPicture, TinyGif());
        m_pProject = std::make_unique<CProject>();
    }

    std::string Output() const { return m_scratch.Path("out site"); }

    // A build tree below /tmp or another system tree may not be cleared.
    void SkipWhenTheScratchFolderIsReserved()
    {
        if (IsReservedSystemFolder(m_scratch.Root().string())) {
            GTEST_SKIP() << "the build tree lies in a system folder";
        }
    }

    void Fill(const CSiteFixtureOptions& options = {})
    {
        FillSiteFixture(*m_pProject, Output(), m_strPicture, options);
    }

    std::unique_ptr<CSiteGenerator> Generate(CProgressBase* progress = nullptr)
    {
        auto generator = std::make_unique<CSiteGenerator>(m_pProject.get(), CGenerationSettings {}, progress);
        EXPECT_TRUE(generator->Generate(m_pProject->m_bSeparate));
        return generator;
    }

    std::string Read(const std::string& relative) const { return ReadFile(Output() + "/" + relative); }

    CScratchFolder m_scratch;
    std::string m_strPicture;
    std::unique_ptr<CProject> m_pProject;
};

// Every reference in src="", href="" and url("") of a file, resolved from
// that file's folder.
void ExpectReferencesResolve(const fs::path& file)
{
    const std::string text = ReadFile(file);
    static const std::regex reference(R"re((?:src|href)="([^"]*)"|url\("([^"]*)"\))re");
    int count = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
        std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        for (size_t at = target.find("%20"); at != std::string::npos; at = target.find("%20")) {
            target.replace(at, 3, " ");
        }
        EXPECT_TRUE(fs::is_regular_file(file.parent_path() / target)) << file << " -> " << target;
        ++count;
    }
    EXPECT_GT(count, 0) << file;
}

TEST_F(SiteGeneration, EveryImageFolderModeGivesReferencesThatResolve)
{
    for (int mode : { 0, 1, 2 }) {
        for (bool styleSheet : { true, false }) {
            SCOPED_TRACE(
                "mode " + std::to_string(mode) + (styleSheet ? " with" : " without") + " style sheet");
            fs::remove_all(Output());
            m_pProject = std::make_unique<CProject>();
            CSiteFixtureOptions options;
            options.m_nImageFolderMode = mode;
            options.m_strCustomImageFolder = m_scratch.Path("own images");
            options.m_bStyleSheet = styleSheet;
            Fill(options);
            Generate();
            ExpectReferencesResolve(Output() + "/index.html");
            ExpectReferencesResolve(Output() + "/info/about.html");
            EXPECT_EQ(fs::exists(Output() + "/style.css"), styleSheet);
            if (styleSheet) {
                ExpectReferencesResolve(Output() + "/style.css");
                EXPECT_NE(Read("info/about.html")
                              .find("<link rel=\"stylesheet\" href=\"../style.css\" type=\"text/css\">"),
                    std::string::npos);
                EXPECT_NE(
                    Read("index.html").find("<link rel=\"stylesheet\" href=\"style.css\" type=\"text/css\">"),
                    std::string::npos);
            }
        }
    }
}

TEST_F(SiteGeneration, ADoubledSeparatorInASubFolderKeepsEveryReferenceRight)
{
    Fill();
    m_pProject->GetPage(1)->m_strSubPath = "info\\\\deep\\";
    Generate();
    ExpectReferencesResolve(Output() + "/info/deep/about.html");
    EXPECT_NE(Read("info/deep/about.html")
                  .find("<link rel=\"stylesheet\" href=\"../../style.css\" type=\"text/css\">"),
        std::string::npos);
}

// Regression: the page's own block stood before the link, so the shared
// rules overrode the page's custom styles.
TEST_F(SiteGeneration, APagesOwnRulesComeAfterTheSharedStyleSheet)
{
    Fill();
    Generate();
    EXPECT_NE(Read("style.css").find("#b1 {"), std::string::npos);
    const std::string page = Read("info/about.html");
    const size_t link = page.find("<link rel=\"stylesheet\"");
    const size_t own = page.find("#b1 {background-color:#000080;}");
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(link, page.rfind("<style type=\"text/css\">", own));
    EXPECT_LT(own, page.find("</head>"));
}

TEST_F(SiteGeneration, AnEmptyStyleSheetNameKeepsTheStylesInThePages)
{
    CSiteFixtureOptions options;
    options.m_strStyleSheetName = "";
    Fill(options);
    Generate();
    const std::string page = Read("index.html");
    EXPECT_EQ(page.find("stylesheet"), std::string::npos);
    EXPECT_NE(page.find("#header {position:relative;"), std::string::npos);
    EXPECT_FALSE(fs::exists(Output() + "/style.css"));
}

TEST_F(SiteGeneration, ProgressMovesThroughThePagesAndAlwaysFinishes)
{
    Fill();
    m_pProject->AddPage();
    CRecordingProgress progress;
    Generate(&progress);
    EXPECT_EQ(progress.m_vecPositions, (std::vector<int> { 10, 15, 45, 50, 50, 60, 70, 80, 90 }));
    EXPECT_EQ(progress.m_vecTexts.front(), "Generating Website...\r\nClearing output folder.");
    EXPECT_EQ(progress.m_nFinished, 1);

    m_pProject->GetPage(0)->m_strFileName = "../escape.html";
    CRecordingProgress failing;
    CSiteGenerator generator(m_pProject.get(), {}, &failing);
    EXPECT_THROW(generator.Generate(false), CGenerateError);
    EXPECT_EQ(failing.m_nFinished, 1);
}

TEST_F(SiteGeneration, CancelingLeavesThePreviousSiteAsItWas)
{
    Fill();
    Generate();
    const auto before = SnapshotTree(Output());
    m_pProject->GetPage(0)->m_strTitle = "Changed";
    CRecordingProgress progress;
    progress.m_nCancelAfter = 5;
    CSiteGenerator generator(m_pProject.get(), {}, &progress);
    try {
        generator.Generate(false);
        ADD_FAILURE() << "not canceled";
    } catch (const CGenerateError& error) {
        EXPECT_NE(std::string(error.what()).find("canceled"), std::string::npos);
    }
    EXPECT_EQ(SnapshotTree(Output()), before);
    EXPECT_EQ(progress.m_nFinished, 1);
}

// Regression: the message claimed the files were left as they were after
// the output folder had been cleared.
TEST_F(SiteGeneration, TheCancelMessageSaysWhatWasAlreadyChanged)
{
    SkipWhenTheScratchFolderIsReserved();
    struct CCancelCase
    {
        bool m_bClean;
        int m_nImageFolderMode;
        bool m_bAdditionalFile;
        int m_nCancelAfter;
        const char* m_pMessage;
    } cases[] = {
        { true, 1, false, 1,
            "Generation was canceled after the image folder was cleared; no page was written." },
        { true, 0, true, 5,
            "Generation was canceled after the output folder was cleared and the additional files were "
            "copied; no page was written." },
        { false, 0, true, 5,
            "Generation was canceled after the additional files were copied; no page was written." },
        { false, 0, false, 5, "Generation was canceled; the site's files were left as they were." },
    };
    const std::string source = m_scratch.Path("extra/readme.txt");
    WriteFile(source, "extra");
    for (const CCancelCase& c : cases) {
        SCOPED_TRACE(c.m_pMessage);
        m_pProject = std::make_unique<CProject>();
        CSiteFixtureOptions options;
        options.m_nImageFolderMode = c.m_nImageFolderMode;
        Fill(options);
        WriteFile(Output() + "/pictures/old.gif", "old");
        m_pProject->m_bCleanOutputFolder = c.m_bClean;
        if (c.m_bAdditionalFile) {
            m_pProject->m_vecAdditionalFiles = { { source, "<Output Folder>" } };
        }
        CRecordingProgress progress;
        progress.m_nCancelAfter = c.m_nCancelAfter;
        CSiteGenerator generator(m_pProject.get(), {}, &progress);
        try {
            generator.Generate(false);
            ADD_FAILURE() << "not canceled";
        } catch (const CGenerateError& error) {
            EXPECT_STREQ(error.what(), c.m_pMessage);
        }
        EXPECT_FALSE(fs::exists(Output() + "/index.html"));
        fs::remove_all(Output());
    }
}

TEST_F(SiteGeneration, AFailedWriteLeavesTheOtherFilesWholeAndNoTemporaryFile)
{
    Fill();
    Generate();
    // The second page's file cannot be replaced: a folder now stands there.
    fs::remove(Output() + "/info/about.html");
    fs::create_directory(Output() + "/info/about.html");
    WriteFile(Output() + "/info/about.html/keep", "x");
    const std::string oldSheet = Read("style.css");
    m_pProject->GetPage(1)->m_strTitle = "Changed";
    CSiteGenerator generator(m_pProject.get(), {}, nullptr);
    const std::string oldPage = Read("index.html");
    m_pProject->GetPage(0)->m_strTitle = "Changed too";
    m_pProject->GetPage(0)->m_root.m_vecChildren[0].m_nWidth = 700;
    try {
        generator.Generate(false);
        ADD_FAILURE() << "a folder was replaced by a page";
    } catch (const CGenerateError& error) {
        EXPECT_NE(std::string(error.what()).find("Is a directory"), std::string::npos) << error.what();
    }
    for (const auto& [name, content] : SnapshotTree(Output())) {
        EXPECT_EQ(fs::path(name).filename().string().front() == '.', false) << "left behind: " << name;
    }
    EXPECT_EQ(Read("info/about.html/keep"), "x");
    // The pages renamed before the failure were put back.
    EXPECT_EQ(Read("style.css"), oldSheet);
    EXPECT_EQ(Read("index.html"), oldPage);
}

// The fault: a run killed between the renames of its pages left the old
// style sheet under a hidden second name for ever, to be uploaded with the
// site. The next run clears it, as it clears the killed run's temporaries.
TEST_F(SiteGeneration, Regression_ARunKilledBetweenItsRenamesLeavesNoHiddenFileAfterTheNextRun)
{
    Fill();
    Generate();
    const auto hidden = [&] {
        std::vector<std::string> names;
        for (const auto& [name, content] : SnapshotTree(Output())) {
            if (fs::path(name).filename().string().front() == '.') {
                names.push_back(name);
            }
        }
        return names;
    };
    const auto killed = RunKilledAtRename(
        [&] {
            CSiteFileSet files;
            files.Add(Output() + "/style.css", "p{color:red}");
            files.Add(Output() + "/index.html", "<p>new</p>");
            files.Commit();
        },
        1, ERenameKill::kAfterTheRename);
    ASSERT_EQ(killed, EKillAtRename::kKilled);
    // The old style sheet's second name, and the page not yet renamed in.
    const std::vector<std::string> left = hidden();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".index.html.tmp-")) << left[0];
    EXPECT_TRUE(left[1].starts_with(".style.css.old-")) << left[1];
    Generate();
    EXPECT_EQ(hidden(), std::vector<std::string> {});
}

// The fault: a run removed the user's own hidden files whose names had the
// shape of the hidden names the program gives files it replaces (a
// date-stamped backup such as ".htaccess.old-20241231"), in every folder it
// wrote into, the picture folder too. A run removes only what a run of the
// program made: a killed run's names go, the user's stay byte for byte.
TEST_F(SiteGeneration, Regression_ARunRemovesOnlyTheHiddenFilesARunMade)
{
    Fill();
    Generate();
    // A name the program makes with one letter of its tag changed.
    std::string altered = MakeSideFileName(Output(), "index.html", ".old-");
    altered.back() = altered.back() == 'a' ? 'b' : 'a';
    const std::vector<std::string> userFiles = {
        ".htaccess.old-20241231",
        ".notes.old-backup01",
        ".index.html.old-20250101",
        "pictures/.logo.gif.old-20240101",
        ".htaccess.tmp-20241231",
        ".index.html.tmp-abcdEFG1",
        ".style.css.tmp-20250101",
        "info/.about.html.old-20240101",
        "info/.about.html.tmp-20240101",
        "pictures/.my photo.gif.tmp-20240101",
        // The program's own shapes with other letters.
        ".index.html.old-abcdefghij0123456789",
        ".style.css.tmp-abcdefghij0123456789",
        "info/.about.html.old-0123456789abcdefghij",
        altered,
        // Near misses.
        ".index.html.old-2025010",
        ".index.html.OLD-20250101",
        "index.html.old-20250101",
        ".style.css.old-2025-01-01",
        ".style.css.old-",
    };
    for (size_t i = 0; i < userFiles.size(); ++i) {
        WriteFile(Output() + "/" + userFiles[i], "the user's file " + std::to_string(i) + "\n");
    }
    const auto hidden = [&] {
        std::set<std::string> names;
        for (const auto& [name, content] : SnapshotTree(Output())) {
            if (fs::path(name).filename().string().front() == '.') {
                names.insert(name);
            }
        }
        return names;
    };
    const auto expectUserFilesWhole = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < userFiles.size(); ++i) {
            EXPECT_EQ(Read(userFiles[i]), "the user's file " + std::to_string(i) + "\n") << userFiles[i];
        }
    };
    std::set<std::string> userHidden;
    for (const std::string& name : userFiles) {
        if (fs::path(name).filename().string().front() == '.') {
            userHidden.insert(name);
        }
    }
    for (int run = 1; run <= 2; ++run) {
        Generate();
        expectUserFilesWhole("run " + std::to_string(run));
    }
    EXPECT_EQ(hidden(), userHidden);

    // A run killed between its renames: the old page of the sub-folder is
    // still kept, the main page not yet renamed in.
    const auto killed = RunKilledAtRename(
        [&] {
            CSiteFileSet files;
            files.Add(Output() + "/info/about.html", "<p>new about</p>");
            files.Add(Output() + "/style.css", "p{color:red}");
            files.Add(Output() + "/index.html", "<p>new</p>");
            files.Commit();
        },
        2, ERenameKill::kAfterTheRename);
    ASSERT_EQ(killed, EKillAtRename::kKilled);
    EXPECT_GT(hidden().size(), userHidden.size() + 1) << "the killed run left its names";
    Generate();
    expectUserFilesWhole("after the killed run");
    EXPECT_EQ(hidden(), userHidden);
}

// The fault: a page name 242 to 255 bytes long was refused ("File name too
// long") although the file system takes it: the temporary's name was 14
// bytes longer. Written twice, so that the second run keeps the old page
// under a hidden name too; the last name's cut falls inside a character.
TEST_F(SiteGeneration, Regression_PageNamesUpToTheFileSystemsLimitAreWritten)
{
    const long limit = pathconf(m_scratch.Root().c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 255);
    std::string accented;
    while (accented.size() + 5 < 255) {
        accented += "\xC3\xA9";
    }
    const std::string names[] = { std::string(237, 'a') + ".html", std::string(size_t(limit) - 5, 'b') + ".html",
        accented + ".html" };
    Fill();
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        m_pProject->GetPage(0)->m_strFileName = name;
        for (const char* title : { "First", "Second" }) {
            m_pProject->GetPage(0)->m_strTitle = title;
            Generate();
            EXPECT_NE(Read(name).find(std::string("<title>") + title + "</title>"), std::string::npos);
        }
        for (const auto& [file, content] : SnapshotTree(Output())) {
            EXPECT_NE(fs::path(file).filename().string().front(), '.') << "left behind: " << file;
        }
    }
}

// The fault: a run refused for a name the file system does not take said
// "No file of the site was changed" after it had made the output folder,
// the image folder and the page's sub-folders.
TEST_F(SiteGeneration, Regression_ANameOrPathTooLongIsRefusedBeforeAnyFolderIsMade)
{
    const size_t limit = size_t(pathconf(m_scratch.Root().c_str(), _PC_NAME_MAX));
    std::string deep = "a";
    while (deep.size() < 4200) {
        deep += "/a";
    }
    const struct
    {
        std::string subFolder;
        std::string name;
        std::string message;
    } cases[] = {
        { "new/sub", std::string(limit - 4, 'c') + ".html",
            "Page 2 has a file or folder name of " + std::to_string(limit + 1)
                + " bytes; a name may have at most " + std::to_string(limit) + " bytes. Shorten it." },
        { "new/" + std::string(limit + 1, 's'), "about.html",
            "Page 2 has a file or folder name of " + std::to_string(limit + 1)
                + " bytes; a name may have at most " + std::to_string(limit) + " bytes. Shorten it." },
        { deep, "about.html",
            "Page 2 has a path of " + std::to_string(Output().size() + deep.size() + 12)
                + " bytes; a path may have at most " + std::to_string(PATH_MAX - 1 - kSideFileNameExtra)
                + " bytes. Shorten it." },
    };
    Fill();
    for (const auto& [subFolder, name, message] : cases) {
        SCOPED_TRACE(message);
        CProjectPage& page = *m_pProject->GetPage(1);
        page.m_strSubPath = subFolder;
        page.m_strFileName = name;
        CSiteGenerator generator(m_pProject.get(), {}, nullptr);
        try {
            generator.Generate(false);
            ADD_FAILURE() << "a name the file system refuses was taken";
        } catch (const CGenerateError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_FALSE(fs::exists(Output()));
    }
}

TEST_F(SiteGeneration, NamesFromTheProjectFileNeverLeadOutOfTheOutputFolder)
{
    struct CEscape
    {
        const char* m_pWhat;
        void (*m_pApply)(CProject&);
    } escapes[] = {
        { "page name", [](CProject& p) { p.GetPage(0)->m_strFileName = "..\\..\\evil.html"; } },
        { "page name with a folder", [](CProject& p) { p.GetPage(0)->m_strFileName = "a/evil.html"; } },
        { "sub-folder", [](CProject& p) { p.GetPage(1)->m_strSubPath = "..\\..\\evil"; } },
        { "absolute sub-folder", [](CProject& p) { p.GetPage(1)->m_strSubPath = "/evil"; } },
        { "style sheet", [](CProject& p) { p.m_strCssFile = "../evil.css"; } },
        { "image folder", [](CProject& p) { p.m_strImageFolder = "../evil"; } },
        { "relative output folder", [](CProject& p) { p.m_strOutputFolder = "Out"; } },
    };
    for (const CEscape& escape : escapes) {
        SCOPED_TRACE(escape.m_pWhat);
        m_pProject = std::make_unique<CProject>();
        Fill();
        escape.m_pApply(*m_pProject);
        const auto before = SnapshotTree(m_scratch.Root());
        CSiteGenerator generator(m_pProject.get(), {}, nullptr);
        EXPECT_THROW(generator.Generate(false), CGenerateError);
        EXPECT_EQ(SnapshotTree(m_scratch.Root()), before);
    }
}

TEST_F(SiteGeneration, TheFolderGuardRefusesSystemAndCrowdedFolders)
{
    SkipWhenTheScratchFolderIsReserved();
    // The refusal's text, or "cleared" when the folder may be cleared.
    auto verdict = [](const std::string& folder) -> std::string {
        try {
            CheckFolderMayBeCleared(folder);
        } catch (const CGenerateError& error) {
            return error.what();
        }
        return "cleared";
    };
    const std::string systemFolder = "The output folder is a system folder.";
    EXPECT_EQ(verdict("/"), "Output folder is too short. ( It maybe a root folder. ) ");
    EXPECT_EQ(verdict("/tmp"), systemFolder);
    EXPECT_EQ(verdict("/root/site"), systemFolder); // home is elsewhere
    EXPECT_EQ(verdict("/etc/apt"), systemFolder);
    EXPECT_EQ(verdict(m_scratch.Path("home")), systemFolder);
    EXPECT_EQ(verdict(m_scratch.Path("home") + "/./"), systemFolder);
    const std::string crowded = m_scratch.Path("crowded");
    fs::create_directories(crowded);
    for (int i = 0; i < 998; ++i) {
        WriteFile(crowded + "/" + std::to_string(i), "");
    }
    EXPECT_EQ(verdict(crowded), "cleared"); // 998 files + "." and ".."
    WriteFile(crowded + "/one more", "");
    EXPECT_EQ(verdict(crowded), "There is too many files in output folder.");
}

TEST_F(SiteGeneration, CleaningClearsOnlyTheImageFolderWhenThereIsOne)
{
    SkipWhenTheScratchFolderIsReserved();
    Fill();
    WriteFile(Output() + "/old.html", "old");
    WriteFile(Output() + "/pictures/old.gif", "old");
    WriteFile(Output() + "/pictures/keep/inner.gif", "old");
    m_pProject->m_bCleanOutputFolder = true;
    Generate();
    EXPECT_TRUE(fs::exists(Output() + "/old.html"));
    EXPECT_FALSE(fs::exists(Output() + "/pictures/old.gif"));
    EXPECT_TRUE(fs::exists(Output() + "/pictures/keep/inner.gif"));

    m_pProject->m_nImageFolderMode = 0;
    Generate();
    EXPECT_FALSE(fs::exists(Output() + "/old.html"));
    EXPECT_TRUE(fs::exists(Output() + "/index.html"));
}

TEST_F(SiteGeneration, PagesAreWrittenInTheirCharacterSet)
{
    CSiteFixtureOptions options;
    options.m_strCharset = "UTF-8";
    Fill(options);
    Generate();
    EXPECT_NE(Read("index.html").find("<title>Home \xC3\xA9t\xC3\xA9</title>"), std::string::npos);
    m_pProject->GetPage(0)->m_strCharset = "iso-8859-1";
    m_pProject->GetPage(0)->m_strTitle += " \xE2\x82\xAC";
    Generate();
    // Browsers read iso-8859-1 as windows-1252, which holds the euro sign.
    EXPECT_NE(Read("index.html").find("<title>Home \xE9t\xE9 \x80</title>"), std::string::npos);
    EXPECT_NE(Read("index.html").find("charset=iso-8859-1\">"), std::string::npos);
    EXPECT_EQ(Read("style.css").find("@charset"), std::string::npos);

    // A set that does not write ASCII as ASCII: the page goes out in UTF-8.
    m_pProject->GetPage(0)->m_strCharset = "UTF-16";
    Generate();
    EXPECT_NE(Read("index.html").find("charset=utf-8\">"), std::string::npos);
    EXPECT_NE(
        Read("index.html").find("<title>Home \xC3\xA9t\xC3\xA9 \xE2\x82\xAC</title>"), std::string::npos);
    m_pProject->GetPage(0)->m_strCharset = "iso-8859-1";

    // The style sheet stays UTF-8 and says so once it holds more than ASCII.
    m_pProject->GetPage(0)->m_root.m_vecChildren[0].m_font.m_strFamily = "Caf\xC3\xA9 Sans";
    Generate();
    EXPECT_EQ(Read("style.css").rfind("@charset \"UTF-8\";\r\n#header {", 0), 0u);
    EXPECT_NE(Read("style.css").find("font-family:Caf\xC3\xA9 Sans;"), std::string::npos);
}

TEST_F(SiteGeneration, IdenticalPicturesAreCopiedOnce)
{
    Fill();
    Generate();
    Generate();
    std::vector<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(Output() + "/pictures")) {
        pictures.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(pictures, std::vector<std::string> { "my_photo.gif" });
}

TEST_F(SiteGeneration, AdditionalFilesGoWhereTheirTargetsSayAndNowhereElse)
{
    Fill();
    const std::string source = m_scratch.Path("extra/readme.txt");
    WriteFile(source, "extra");
    m_pProject->m_vecAdditionalFiles = {
        { source, "<Output Folder>" },
        { source, "<Output Folder>/docs\\deep" },
        { source, "<Image Folder>" },
        { source, "<Upper Folder>\\beside" },
        { source, "C:\\Web" },
        { source, "<Output Folder>\\..\\..\\evil" },
        { source, "/tmp" },
    };
    Generate();
    EXPECT_EQ(Read("readme.txt"), "extra");
    EXPECT_EQ(Read("docs/deep/readme.txt"), "extra");
    EXPECT_EQ(Read("pictures/readme.txt"), "extra");
    EXPECT_EQ(ReadFile(m_scratch.Path("beside/readme.txt")), "extra");
    EXPECT_FALSE(fs::exists(m_scratch.Path("evil")));
    EXPECT_FALSE(fs::exists(m_scratch.Root().parent_path() / "evil"));

    // A relative source would be found from the current folder: refused
    // even where it would be found.
    const fs::path startFolder = fs::current_path();
    fs::current_path(m_scratch.Root());
    for (const std::string& bad : { m_scratch.Path("missing.txt"), std::string("extra/readme.txt") }) {
        SCOPED_TRACE(bad);
        fs::remove(Output() + "/readme.txt");
        m_pProject->m_vecAdditionalFiles = { { bad, "<Output Folder>" } };
        CSiteGenerator generator(m_pProject.get(), {}, nullptr);
        try {
            generator.Generate(false);
            ADD_FAILURE() << "copied";
        } catch (const CGenerateError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Error on copying additional files. ", 0), 0u);
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
        EXPECT_FALSE(fs::exists(Output() + "/readme.txt"));
    }
    fs::current_path(startFolder);
}

// Regressions: a file kept in the output folder stopped the run (a copy onto
// itself fails), and a copy wrote through a link at its target.
TEST_F(SiteGeneration, AdditionalFilesInTheOutputFolderAndLinksAtTargetsAreHandled)
{
    Fill();
    WriteFile(Output() + "/robots.txt", "User-agent: *");
    const std::string source = m_scratch.Path("extra/readme.txt");
    WriteFile(source, "extra");
    WriteFile(m_scratch.Path("elsewhere/victim.txt"), "victim");
    fs::create_symlink(m_scratch.Path("elsewhere/victim.txt"), Output() + "/readme.txt");
    fs::create_directories(Output() + "/docs");
    fs::create_hard_link(m_scratch.Path("elsewhere/victim.txt"), Output() + "/docs/readme.txt");
    m_pProject->m_vecAdditionalFiles = {
        { Output() + "/robots.txt", "<Output Folder>" },
        { source, "<Output Folder>" },
        { source, "<Output Folder>\\docs" },
    };
    Generate();
    EXPECT_EQ(Read("robots.txt"), "User-agent: *");
    EXPECT_FALSE(fs::is_symlink(Output() + "/readme.txt"));
    EXPECT_EQ(Read("readme.txt"), "extra");
    EXPECT_EQ(Read("docs/readme.txt"), "extra");
    EXPECT_EQ(ReadFile(m_scratch.Path("elsewhere/victim.txt")), "victim");
}

// The preview writes the pages of every element kind with the writers of
// the site: each picture they show is in the working folder.
TEST_F(SiteGeneration, PreviewShowsEveryElementKind)
{
    Fill();
    const std::string movie = m_scratch.Path("my pictures/intro.swf");
    WriteFile(movie, TinyMovie());
    AddElementPage(*m_pProject, m_strPicture, movie);
    AddMoreElementsPage(*m_pProject, m_strPicture);
    std::string markup;
    for (size_t index : { 2, 3 }) {
        m_pProject->m_pCurrentPage = m_pProject->GetPage(index);
        CPreviewPageWriter preview(m_pProject.get(), CGenerationSettings {});
        ASSERT_EQ(preview.m_strError, "");
        const std::string page = ReadFile(preview.m_strPath);
        static const std::regex picture(R"re(src="([^"]*)"|url\("([^"]*)"\))re");
        for (std::sregex_iterator it(page.begin(), page.end(), picture), end; it != end; ++it) {
            const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            EXPECT_TRUE(fs::is_regular_file(m_pProject->m_strWorkFolder + "/" + target)) << target;
        }
        markup += page;
    }
    for (const char* part :
        { "<div class=\"box\">", "<div class=\"imag\"><a href=", "<th colspan=\"4\">", "<td colspan=\"3\"",
            "<td rowspan=\"3\"", "<select name=\"url\"", "<div class=\"alink\">", "<div class=\"lst\">",
            "<div class=\"rightw\">", "<div class=\"fsh\">", "<div class=\"frms\">" }) {
        EXPECT_NE(markup.find(part), std::string::npos) << part;
    }
}

TEST_F(SiteGeneration, PreviewIsOnePageWithInlineStylesInTheWorkingFolder)
{
    Fill();
    const std::string extra = m_scratch.Path("extra/readme.txt");
    WriteFile(extra, "extra");
    m_pProject->m_vecAdditionalFiles = { { extra, "<Output Folder>" } };
    m_pProject->m_pCurrentPage = m_pProject->GetPage(1);
    CPreviewPageWriter preview(m_pProject.get(), CGenerationSettings {});
    EXPECT_EQ(preview.m_strError, "");
    EXPECT_EQ(preview.m_strPath, m_pProject->m_strWorkFolder + "/tmp.html");
    const std::string page = ReadFile(preview.m_strPath);
    // The icon and the background are one picture, copied once.
    EXPECT_TRUE(std::regex_search(page,
        std::regex(
            R"re(<style type="text/css">\r\nbody \{background:#112233 url\("my_photo\d*\.gif"\) repeat-x;)re")))
        << page;
    EXPECT_EQ(page.find("stylesheet"), std::string::npos);
    EXPECT_NE(page.find("<div id=\"b2sp\">"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_pProject->m_strWorkFolder + "/readme.txt"));
    ExpectReferencesResolve(preview.m_strPath);

    // Regression: every rewrite made new copies of the page's pictures, and
    // each searched for a free name from the first number on.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(preview.WritePreviewPage());
    }
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(m_pProject->m_strWorkFolder)) {
        copies += entry.path().filename().string().rfind("my_photo", 0) == 0;
    }
    EXPECT_EQ(copies, 1);

    CGenerationSettings withFiles;
    withFiles.m_bUseAdditionalFiles = true;
    CPreviewPageWriter copying(m_pProject.get(), withFiles);
    EXPECT_EQ(ReadFile(m_pProject->m_strWorkFolder + "/readme.txt"), "extra");

    const std::string workFolder = m_pProject->m_strWorkFolder;
    for (const std::string& unusable : { m_scratch.Path("no such folder"), std::string() }) {
        m_pProject->m_strWorkFolder = unusable;
        EXPECT_FALSE(copying.WritePreviewPage());
        EXPECT_EQ(copying.m_strError.rfind("Fail to create Preview Data.", 0), 0u);
    }
    // The reason comes with the message.
    m_pProject->m_strWorkFolder = m_scratch.Path("no such folder");
    copying.WritePreviewPage();
    EXPECT_NE(copying.m_strError.find("No such file or directory"), std::string::npos) << copying.m_strError;
    m_pProject->m_strWorkFolder = workFolder;
}

// The preview writer keeps its index of the working folder between
// rewrites; a folder changed by someone else in between is listed again, so
// the names stay the first free ones, as if it were listed every time.
TEST_F(SiteGeneration, ThePreviewSeesPicturesRemovedBetweenRewrites)
{
    FillBackgroundFixture(*m_pProject, Output());
    CPreviewPageWriter preview(m_pProject.get(), CGenerationSettings {});
    ASSERT_EQ(preview.m_strError, "");
    ASSERT_TRUE(preview.WritePreviewPage());
    const std::string folder = m_pProject->m_strWorkFolder;
    std::set<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".gif" || entry.path().extension() == ".jpg") {
            pictures.insert(entry.path().filename().string());
        }
    }
    ASSERT_FALSE(pictures.empty());
    // The preview names its pictures afresh at every rewrite; the first
    // rewrite's first picture goes, and the folder's times show the change.
    const std::string removed = *pictures.begin();
    fs::remove(folder + "/" + removed);
    const timespec times[2] = { { 1, 0 }, { 1, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    ASSERT_TRUE(preview.WritePreviewPage());
    EXPECT_NE(ReadFile(preview.m_strPath).find("\"" + removed + "\""), std::string::npos) << removed;
}

// Files larger than the limit cannot be written while it lives: writes past
// it fail with "File too large" instead of raising SIGXFSZ.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

std::string GenerateError(CProject& project)
{
    CSiteGenerator generator(&project, {}, nullptr);
    try {
        generator.Generate(false);
    } catch (const CGenerateError& error) {
        return error.what();
    }
    return "(no error)";
}

// Regression: the folder rule held only for a folder that was there, so a
// first run into a new folder below /tmp worked and the next was refused;
// a site was written straight into the home folder when it was not cleared.
TEST_F(SiteGeneration, TheFirstAndEveryLaterRunGetTheSameAnswerForTheFolder)
{
    SkipWhenTheScratchFolderIsReserved();
    std::string made = "/tmp/tessellon-site-test.XXXXXX";
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    fs::remove(made); // the first run makes it
    struct CFolderCase
    {
        std::string m_strFolder;
        bool m_bClean;
        bool m_bAllowed;
    };
    const CFolderCase cases[] = {
        { made, true, true },
        { m_scratch.Path("home/sites/mine"), true, true },
        { m_scratch.Path("home"), true, false },
        { m_scratch.Path("home"), false, false },
        { m_scratch.Path("home/Documents"), false, false },
    };
    for (const CFolderCase& c : cases) {
        SCOPED_TRACE(c.m_strFolder + (c.m_bClean ? ", cleaned" : ""));
        m_pProject = std::make_unique<CProject>();
        Fill();
        m_pProject->m_strOutputFolder = c.m_strFolder;
        m_pProject->m_nImageFolderMode = 0;
        m_pProject->m_bCleanOutputFolder = c.m_bClean;
        const auto before = SnapshotTree(m_scratch.Path("home"));
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            const std::string message = GenerateError(*m_pProject);
            EXPECT_EQ(message, c.m_bAllowed ? "(no error)" : "The output folder is a system folder.");
        }
        if (!c.m_bAllowed) {
            EXPECT_EQ(SnapshotTree(m_scratch.Path("home")), before);
        }
    }
    std::error_code error;
    fs::remove_all(made, error);
}

// Regression: the files were renamed one at a time, so a write that failed
// part-way left the new style sheet beside old pages whose rules it lacked.
TEST_F(SiteGeneration, AFailedRunLeavesTheSiteAllOldAndTheNextOneAllNew)
{
    Fill();
    Generate();
    const auto before = SnapshotTree(Output());
    // The style sheet's rules change, and the second page grows past the limit.
    m_pProject->GetPage(0)->m_root.m_vecChildren[0].m_nWidth = 700;
    for (int page : { 0, 1 }) {
        m_pProject->GetPage(page)->m_root.m_nWidth += 40;
        m_pProject->GetPage(page)->m_strTitle += " new";
    }
    m_pProject->GetPage(1)->m_strCustomTagsBeforeBodyEnd = "<!--" + std::string(40000, 'x') + "-->";
    std::string message;
    {
        CFileSizeLimit limit(32 * 1024);
        message = GenerateError(*m_pProject);
    }
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_NE(message.find("info/about.html"), std::string::npos) << message;
    EXPECT_NE(message.find("No file of the site was changed"), std::string::npos) << message;
    EXPECT_EQ(SnapshotTree(Output()), before);

    Generate();
    EXPECT_NE(Read("index.html").find(" new</title>"), std::string::npos);
    EXPECT_NE(Read("info/about.html").find(" new</title>"), std::string::npos);
    EXPECT_NE(Read("style.css").find("#header {position:relative; float:left; clear:both; width:700px;"),
        std::string::npos);
    EXPECT_NE(
        Read("index.html").find("#sitemain {position:relative; clear:both; width:800px;"), std::string::npos);
}

// Regression: nothing ignored SIGXFSZ, so under `ulimit -f` the first write
// past the limit killed the tool (here in a child that keeps the signal's
// default action) instead of failing with the system's reason.
TEST_F(SiteGeneration, TheToolUnderAFileSizeLimitSaysWhyAndLeavesTheOldSite)
{
    Fill();
    Generate();
    const auto before = SnapshotTree(Output());
    m_pProject->GetPage(1)->m_strCustomTagsBeforeBodyEnd = "<!--" + std::string(40000, 'x') + "-->";
    const std::string projectFile = m_scratch.Path("site.kvp");
    ASSERT_TRUE(WriteProjectFile(*m_pProject, projectFile));
    CLimitedProgram tool({ TESSELLON_GENERATE_SITE, projectFile, Output() }, 32 * 1024);
    ASSERT_TRUE(tool.Started());
    tool.Wait();
    EXPECT_EQ(tool.TermSignal(), 0) << tool.Output();
    EXPECT_EQ(tool.ExitCode(), 1) << tool.Output();
    EXPECT_NE(tool.Output().find("Error on generating the website - "), std::string::npos) << tool.Output();
    EXPECT_NE(tool.Output().find("File too large"), std::string::npos) << tool.Output();
    EXPECT_EQ(SnapshotTree(Output()), before);
}

// Regression: a picture that could not be copied was left out of the page
// and generation reported success.
TEST_F(SiteGeneration, APictureThatCannotBeCopiedFailsTheRunAndNamesIt)
{
    CSiteFixtureOptions options;
    options.m_nImageFolderMode = 1;
    Fill(options);
    // A picture larger than the limit; its signature is a GIF's.
    const std::string big = m_scratch.Path("my pictures/big.gif");
    WriteFile(big, "GIF89a" + std::string(48 * 1024, '\x01'));
    // The second page's background: the first page's pictures are copied
    // before it fails.
    m_pProject->GetPage(1)->m_background.m_strImage = big;
    std::string message;
    {
        CFileSizeLimit limit(32 * 1024);
        message = GenerateError(*m_pProject);
    }
    EXPECT_NE(message.find("Cannot copy the picture " + big), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(Output() + "/index.html"));
    EXPECT_FALSE(fs::exists(Output() + "/pictures/big.gif")) << "a cut-short copy was left";
    EXPECT_FALSE(fs::exists(Output() + "/pictures/my_photo.gif")) << "the run's other pictures were left";

    // The same bytes already in the image folder are used again, with no
    // write at all.
    fs::copy_file(big, Output() + "/pictures/big.gif");
    {
        CFileSizeLimit limit(32 * 1024);
        message = GenerateError(*m_pProject);
    }
    EXPECT_EQ(message, "(no error)");
    EXPECT_NE(Read("info/about.html").find("url(\"../pictures/big.gif\")"), std::string::npos);
}

// Regression: a stock or user picture that a box named and that was not
// there was left out without a word.
TEST_F(SiteGeneration, PicturesThatAreNotThereAreListedWithTheirPagesAndBoxes)
{
    Fill();
    WriteFile(m_scratch.Path("data/Icons/search/zarrb.gif"), TinyGif());
    auto search = [](const char* name, int stock) {
        CLayoutBox box = WithType(MakeBox(name, 200, 30), ElementType::SearchBar);
        box.m_element[SearchBarSlots::ButtonKind] = 1;
        box.m_element[SearchBarSlots::StockButtonNumber] = stock;
        return box;
    };
    CProjectPage& about = *m_pProject->GetPage(1);
    about.m_root.m_vecChildren.push_back(search("found", 0));
    about.m_root.m_vecChildren.push_back(search("stock", 1));
    CLayoutBox mine = WithType(MakeBox("mine", 200, 30), ElementType::SearchBar);
    mine.m_element[SearchBarSlots::ButtonKind] = 2;
    mine.m_element[SearchBarSlots::ButtonImage] = m_scratch.Path("my pictures/gone.gif");
    about.m_root.m_vecChildren.push_back(mine);
    about.m_root.LinkParents(nullptr);

    const std::unique_ptr<CSiteGenerator> generator = Generate();
    ASSERT_EQ(generator->m_vecMissingPictures.size(), 2u);
    const CMissingPicture& stock = generator->m_vecMissingPictures[0];
    EXPECT_EQ(stock.m_strPage, "info/about.html");
    EXPECT_EQ(stock.m_strBox, "stock");
    EXPECT_EQ(fs::path(stock.m_strPath).filename(), "zarrg.gif");
    EXPECT_EQ(stock.m_strReason, "not found");
    const CMissingPicture& user = generator->m_vecMissingPictures[1];
    EXPECT_EQ(user.m_strBox, "mine");
    EXPECT_EQ(user.m_strPath, m_scratch.Path("my pictures/gone.gif"));
}

// Regression: a generated decoration picture that could not be written was
// left out and the run reported success.
TEST_F(SiteGeneration, AGeneratedPictureThatCannotBeWrittenFailsTheRunAndNamesIt)
{
    FillBackgroundFixture(*m_pProject, Output());
    std::string message;
    {
        // Every generated picture is larger than this.
        CFileSizeLimit limit(8);
        message = GenerateError(*m_pProject);
    }
    EXPECT_NE(message.find("Cannot write the picture " + Output() + "/pictures/"), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(Output() + "/index.html"));
    EXPECT_EQ(GenerateError(*m_pProject), "(no error)");
    EXPECT_TRUE(fs::exists(Output() + "/index.html"));
}

// An advert box drawing its text into its picture.
CLayoutBox AdvertBox(const char* name, int width, int height)
{
    CLayoutBox box = WithType(MakeBox(name, width, height), ElementType::Advert);
    box.m_element[AdvertSlots::TextImage] = true;
    box.m_element[AdvertSlots::Text] = "Sale";
    box.m_element[AdvertSlots::Face] = "DejaVu Sans";
    box.m_element[AdvertSlots::FontSize] = 12;
    return box;
}

// Regression: an advert picture too large to make and a background pattern
// number beyond the pattern list were left out without a word.
TEST_F(SiteGeneration, PicturesTooLargeToMakeAndUnknownPatternsAreListed)
{
    Fill();
    CProjectPage& home = *m_pProject->GetPage(0);
    home.m_root.m_vecChildren.push_back(AdvertBox("huge ad", 70000, 20));
    CLayoutBox patterned = MakeBox("patterned", 200, 30);
    patterned.m_background.m_nKind = 3;
    patterned.m_background.m_nPattern = 57;
    home.m_root.m_vecChildren.push_back(patterned);
    home.m_root.LinkParents(nullptr);

    const std::unique_ptr<CSiteGenerator> generator = Generate();
    std::map<std::string, CMissingPicture> byBox;
    for (const CMissingPicture& missing : generator->m_vecMissingPictures) {
        EXPECT_EQ(missing.m_strPage, "index.html");
        byBox[missing.m_strBox] = missing;
    }
    ASSERT_EQ(byBox.size(), 2u);
    EXPECT_EQ(byBox["huge ad"].m_strPath, "advert picture of 70000 x 20 pixels");
    EXPECT_NE(byBox["huge ad"].m_strReason.find("larger than a picture may hold"), std::string::npos);
    EXPECT_EQ(byBox["patterned"].m_strPath, "background pattern 57");
    EXPECT_EQ(byBox["patterned"].m_strReason, "the pattern list has 0 patterns");
}

// Regression: an advert text picture that could not be written was left
// out of the page, the one picture writer that did not fail the run.
TEST_F(SiteGeneration, AnAdvertPictureThatCannotBeWrittenFailsTheRunAndNamesIt)
{
    m_pProject->m_strOutputFolder = Output();
    m_pProject->m_nImageFolderMode = 1;
    m_pProject->m_strImageFolder = "pictures";
    CLayoutBox& root = m_pProject->GetPage(0)->m_root;
    root.m_vecChildren.push_back(AdvertBox("ad", 300, 100));
    root.LinkParents(nullptr);
    std::string message;
    {
        CFileSizeLimit limit(8);
        message = GenerateError(*m_pProject);
    }
    EXPECT_NE(message.find("Cannot write the picture " + Output() + "/pictures/adv1.jpg: File too large"),
        std::string::npos)
        << message;
    EXPECT_FALSE(fs::exists(Output() + "/index.html"));
    EXPECT_FALSE(fs::exists(Output() + "/pictures/adv1.jpg"));
}

// Regression: with the output folder a symbolic link, cleaning deleted the
// plain files of the folder it pointed to.
TEST_F(SiteGeneration, CleaningNeverClearsThroughALink)
{
    SkipWhenTheScratchFolderIsReserved();
    const std::string elsewhere = m_scratch.Path("elsewhere");
    WriteFile(elsewhere + "/precious.txt", "keep");
    fs::create_directory_symlink(elsewhere, Output());
    Fill();
    m_pProject->m_bCleanOutputFolder = true;
    m_pProject->m_nImageFolderMode = 0;
    const std::string message = GenerateError(*m_pProject);
    EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
    EXPECT_EQ(ReadFile(elsewhere + "/precious.txt"), "keep");

    // The image folder likewise.
    fs::remove(Output());
    m_pProject->m_nImageFolderMode = 1;
    fs::create_directories(Output());
    fs::create_directory_symlink(elsewhere, Output() + "/pictures");
    EXPECT_NE(GenerateError(*m_pProject).find("symbolic link"), std::string::npos);
    EXPECT_EQ(ReadFile(elsewhere + "/precious.txt"), "keep");
}

// Regression: "x/../out" gave references one level too deep, and cleaning
// refused the path silently while the run said the folder was cleared.
TEST_F(SiteGeneration, AnOutputPathWithDotsIsTakenAsTheFolderItNames)
{
    SkipWhenTheScratchFolderIsReserved();
    Fill();
    fs::create_directories(m_scratch.Path("x"));
    m_pProject->m_strOutputFolder = m_scratch.Path("x") + "/../out site/./";
    WriteFile(Output() + "/pictures/old.gif", "old");
    m_pProject->m_bCleanOutputFolder = true;
    Generate();
    EXPECT_FALSE(fs::exists(Output() + "/pictures/old.gif"));
    ExpectReferencesResolve(Output() + "/index.html");
    ExpectReferencesResolve(Output() + "/info/about.html");
    ExpectReferencesResolve(Output() + "/style.css");
}

struct CCollisionCase
{
    const char* m_pName;
    void (*m_pApply)(CProject&);
    const char* m_pFirst;
    const char* m_pSecond;
};

void PrintTo(const CCollisionCase& value, std::ostream* out)
{
    *out << value.m_pName;
}

class PageCollisions : public SiteGeneration, public testing::WithParamInterface<CCollisionCase>
{
};

// Regression: one page silently overwrote the other, or the style sheet.
TEST_P(PageCollisions, AreRefusedBeforeAnythingChanges)
{
    Fill();
    m_pProject->m_bCleanOutputFolder = true;
    WriteFile(Output() + "/pictures/old.gif", "old");
    GetParam().m_pApply(*m_pProject);
    const auto before = SnapshotTree(m_scratch.Root());
    const std::string message = GenerateError(*m_pProject);
    EXPECT_NE(message.find(GetParam().m_pFirst), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().m_pSecond), std::string::npos) << message;
    EXPECT_EQ(SnapshotTree(m_scratch.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageCollisions,
    testing::Values(CCollisionCase { "SameName",
                        [](CProject& p) {
                            p.GetPage(1)->m_strSubPath.clear();
                            p.GetPage(1)->m_strFileName = "index.html";
                        },
                        "\"index.html\" (page 1)", "\"index.html\" (page 2)" },
        CCollisionCase { "DifferentCase",
            [](CProject& p) {
                p.GetPage(0)->m_strSubPath = "Info";
                p.GetPage(0)->m_strFileName = "About.html";
            },
            "\"Info/About.html\" (page 1)", "\"info/about.html\" (page 2)" },
        CCollisionCase { "EmptyNameIsIndex",
            [](CProject& p) {
                p.GetPage(1)->m_strSubPath.clear();
                p.GetPage(1)->m_strFileName.clear();
            },
            "(page 1)", "(page 2)" },
        CCollisionCase { "PageNamedLikeTheStyleSheet",
            [](CProject& p) { p.GetPage(0)->m_strFileName = "Style.CSS"; }, "\"Style.CSS\" (page 1)",
            "style sheet \"style.css\"" },
        // Regression: a page named like a generated picture in the folder the
        // pictures go to overwrote that picture.
        CCollisionCase { "PageNamedLikeAPictureBesideThePages",
            [](CProject& p) {
                p.m_nImageFolderMode = 0;
                p.GetPage(1)->m_strFileName = "umd1.gif";
            },
            "\"info/umd1.gif\" (page 2)", "has the name of a picture" },
        CCollisionCase { "PageNamedLikeAPictureInTheImageFolder",
            [](CProject& p) {
                p.GetPage(1)->m_strSubPath = "pictures";
                p.GetPage(1)->m_strFileName = "UMD1.GIF";
            },
            "\"pictures/UMD1.GIF\" (page 2)", "has the name of a picture" },
        CCollisionCase { "PageNamedLikeAPictureInAnImageFolderOfItsOwn",
            [](CProject& p) {
                p.m_nImageFolderMode = 2;
                p.m_strCustomImageFolder = p.m_strOutputFolder + "/own";
                p.GetPage(0)->m_strSubPath = "own";
                p.GetPage(0)->m_strFileName = "t5l3.jpg";
            },
            "\"own/t5l3.jpg\" (page 1)", "has the name of a picture" },
        CCollisionCase { "StyleSheetNamedLikeAPictureBesideThePages",
            [](CProject& p) {
                p.m_nImageFolderMode = 0;
                p.m_strCssFile = "lrs2.gif";
            },
            "style sheet \"lrs2.gif\"", "has the name of a picture" },
        // Regression: a page was written over an additional file copied to
        // its name.
        CCollisionCase { "AdditionalFileAtAPage",
            [](CProject& p) { p.m_vecAdditionalFiles.push_back({ "/elsewhere/index.html", "<Output Folder>" }); },
            "additional file /elsewhere/index.html", "the page \"index.html\" (page 1)" },
        CCollisionCase { "AdditionalFileAtTheStyleSheet",
            [](CProject& p) { p.m_vecAdditionalFiles.push_back({ "/elsewhere/Style.css", "<Output Folder>" }); },
            "additional file /elsewhere/Style.css", "the style sheet \"style.css\"" }),
    [](const testing::TestParamInfo<CCollisionCase>& info) { return std::string(info.param.m_pName); });

// Every reference of the file that names a GIF or JPEG file leads to one.
void ExpectPictureReferencesArePictures(const fs::path& file)
{
    const std::string text = ReadFile(file);
    static const std::regex reference(R"re((?:src|href)="([^"]*\.(?:gif|jpg))"|url\("([^"]*\.(?:gif|jpg))"\))re");
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
        const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        const std::string bytes = ReadFile(file.parent_path() / target).substr(0, 4);
        EXPECT_TRUE(bytes == "GIF8" || bytes.starts_with("\xFF\xD8")) << file << " -> " << target;
    }
}

// Regression: a copied picture took the name of a page in the image folder
// (or an older copy there was used again), and the page was written over it.
TEST_F(SiteGeneration, ACopiedPictureNeverTakesAPagesName)
{
    Fill();
    Generate(); // the copy of "my photo.gif" is pictures/my_photo.gif
    CProjectPage& about = *m_pProject->GetPage(1);
    about.m_strSubPath = "pictures";
    about.m_strFileName = "my_photo.gif";
    for (const bool fresh : { false, true }) {
        SCOPED_TRACE(fresh ? "into a new folder" : "over the older copy");
        if (fresh) {
            fs::remove_all(Output());
        }
        Generate();
        EXPECT_NE(Read("pictures/my_photo.gif").find("<html"), std::string::npos);
        ExpectPictureReferencesArePictures(Output() + "/index.html");
        ExpectPictureReferencesArePictures(Output() + "/style.css");
        ExpectPictureReferencesArePictures(Output() + "/pictures/my_photo.gif");
    }
}

// The pages' check knows every name a generated picture gets.
TEST_F(SiteGeneration, EveryGeneratedPictureHasTheNameFormThePagesAreCheckedFor)
{
    FillBackgroundFixture(*m_pProject, Output());
    CGenerationSettings settings;
    settings.m_vecPatternPaths = BuiltInPatternList();
    CSiteGenerator generator(m_pProject.get(), settings, nullptr);
    ASSERT_TRUE(generator.Generate(false));
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Output())) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".gif") || name.ends_with(".jpg")) {
            EXPECT_TRUE(HasGeneratedImageNameForm(name)) << name;
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 20);
}

// Regression: every message said "Cannot write the file ..." and nothing of
// why.
TEST_F(SiteGeneration, MessagesGiveTheSystemsReason)
{
    Fill();
    WriteFile(Output() + "/info", "a file where the sub-folder goes");
    const std::string message = GenerateError(*m_pProject);
    EXPECT_NE(message.find("Cannot create the folder " + Output() + "/info"), std::string::npos) << message;
    EXPECT_NE(message.find("a file of that name is in the way"), std::string::npos) << message;
    fs::remove(Output() + "/info");

    const std::string missing = m_scratch.Path("extra/none.txt");
    m_pProject->m_vecAdditionalFiles = { { missing, "<Output Folder>" } };
    const std::string copying = GenerateError(*m_pProject);
    EXPECT_NE(copying.find(missing), std::string::npos) << copying;
    m_pProject->m_vecAdditionalFiles.clear();

    try {
        WriteFileReplacing(m_scratch.Path("no folder/file.html"), "x");
        ADD_FAILURE() << "written";
    } catch (const CGenerateError& error) {
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos)
            << error.what();
    }
}

} // namespace
