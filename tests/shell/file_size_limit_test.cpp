// The program under a file-size limit (ulimit -f), in child processes that
// keep SIGXFSZ at its default action as a shell gives it: a write past the
// limit fails with the system's reason and a message, the old files stay as
// they were, and the program goes on until it is ended its own way.
#include "generator/dialogs/dialog_generate.h"
#include "generator/site_generator.h"
#include "model/files/file_size_limit.h"
#include "model/formats/project_file.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/generator/site_fixtures.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/limited_program.h"
#include "tests/support/run_program.h"

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

using namespace tessellon_test;

constexpr rlim_t kLimit = 128 * 1024;

// A site project whose first page, and so its preview, its page file and
// the project file, are well past the limit; the site is generated once.
class ProgramUnderFileSizeLimit : public CShellTest
{
protected:
    std::string MakeProject()
    {
        const std::string picture = m_scratch.Path("pictures/photo.gif");
        WriteFile(picture, TinyGif());
        CProject project;
        FillSiteFixture(project, m_scratch.Path("site"), picture, {});
        project.GetPage(0)->m_strCustomTagsBeforeBodyEnd = "<!--" + std::string(2 * kLimit, 'x') + "-->";
        project.m_bAutoOverwrite = true;
        const std::string path = m_scratch.Path("big.kvp");
        EXPECT_TRUE(WriteProjectFile(project, path));
        CSiteGenerator generator(&project, {}, nullptr);
        EXPECT_TRUE(generator.Generate(project.m_bSeparate));
        return path;
    }
};

// The child's part of the next test: the program's start, then Open, Save
// and Generate, each message printed.
TEST_F(ProgramUnderFileSizeLimit, DISABLED_OpensSavesAndGenerates)
{
    const char* project = std::getenv("TESSELLON_TEST_PROJECT");
    ASSERT_NE(project, nullptr);
    IgnoreFileSizeLimitSignal(); // as the program's main does
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = OpenMainWindow(std::string("\"") + project + "\"");
    main->OpenCommandLineFile();
    ASSERT_EQ(main->GetProject().GetProjectFilePath(), project);
    wxCommandEvent save(wxEVT_BUTTON, kIdSaveButton);
    main->ProcessWindowEvent(save);
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<CDialogGenerate*>(window)) {
                dialog->OnGenerate();
            }
        }
    });
    main->OpenGenerateDialog();
    for (const CAskedQuestion& asked : m_prompter.Asked()) {
        std::cout << "message: " << asked.text << "\n";
    }
    CloseMainWindow();
}

// Regression: under `ulimit -f` the program died writing the preview of the
// project it opened, and a save and a generation died the same way.
TEST_F(ProgramUnderFileSizeLimit, OpenSaveAndGenerateSayWhyAndKeepTheOldFiles)
{
    const std::string project = MakeProject();
    const std::string projectBytes = ReadFile(project);
    const auto site = SnapshotTree(m_scratch.Path("site"));
    m_scratch.Env().Set("TESSELLON_TEST_PROJECT", project);
    CLimitedProgram child({ "/proc/self/exe", "--gtest_also_run_disabled_tests",
                              "--gtest_filter=ProgramUnderFileSizeLimit.DISABLED_OpensSavesAndGenerates" },
        kLimit);
    ASSERT_TRUE(child.Started());
    child.Wait();
    const std::string& output = child.Output();
    ASSERT_EQ(child.TermSignal(), 0) << output;
    EXPECT_EQ(child.ExitCode(), 0) << output;
    // A message for each, with the system's reason.
    for (const char* start :
        { "Fail to create Preview Data.", "Error on saving.", "Error on generating the website - " }) {
        const size_t at = output.find(std::string("message: ") + start);
        ASSERT_NE(at, std::string::npos) << start << "\n" << output;
        const std::string message = output.substr(at, output.find("\nmessage: ", at + 1) - at);
        EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadFile(project), projectBytes);
    EXPECT_EQ(SnapshotTree(m_scratch.Path("site")), site);
}

// Whether windows of each of these exact names are on the display.
bool WindowsNamed(std::initializer_list<const char*> names)
{
    const std::string tree = RunProgram({ "xwininfo", "-root", "-tree" }).output;
    return std::all_of(names.begin(), names.end(),
        [&](const char* name) { return tree.find("\"" + std::string(name) + "\": (") != std::string::npos; });
}

// The program itself: its main routine must take the limit as a failed write.
TEST_F(ProgramUnderFileSizeLimit, TheProgramLivesOnPastAPreviewOverTheLimit)
{
    const std::string project = MakeProject();
    const std::string projectBytes = ReadFile(project);
    m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    CLimitedProgram program({ TESSELLON_PROGRAM, project }, kLimit);
    ASSERT_TRUE(program.Started());
    // The main window is renamed once it stands; while the opened project's
    // preview fails, its message box (captioned "Tessellon") is up and the
    // main window keeps its first name.
    bool told = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (program.Running() && std::chrono::steady_clock::now() < deadline) {
        if (WindowsNamed({ "Tessellon - Untitled", "Tessellon" })) {
            told = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    ASSERT_TRUE(program.Running()) << "ended by signal " << program.TermSignal() << "\n" << program.Output();
    EXPECT_TRUE(told) << program.Output();
    program.Signal(SIGTERM);
    program.Wait();
    // Its clean-up ran and ended it with the signal.
    EXPECT_EQ(program.TermSignal(), SIGTERM) << program.Output();
    EXPECT_EQ(ReadFile(project), projectBytes);
}

} // namespace
