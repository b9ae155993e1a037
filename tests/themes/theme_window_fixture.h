// What the Theme window's tests share: a scratch home with a program theme
// folder, theme files written into either folder, a scripted host and
// progress display, and the controller over a one-page project.
#pragma once

#include "model/files/message_display.h"
#include "model/files/program_folders.h"
#include "model/formats/theme_file.h"
#include "model/progress_base.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "model/project/theme_data.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"
#include "themes/core/theme_window_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

namespace theme_window_fixture {

namespace fs = std::filesystem;

// Keeps the bar positions of a theme load and the number of times it was finished; the step and
// bar range calls are ignored.
class CRecordingProgress : public CProgressBase
{
public:
    void SetStepCount(int) override {}
    void ShowStep(int, const std::string&) override {}
    void SetBarStart(int) override {}
    void SetBarSpan(int) override {}
    // Loads are not interrupted from here, so they run on to their own end.
    bool IsCanceled() override { return false; }
    void SetProgress(const std::string& text, int position) override
    {
        // Positions shown with another text are dropped, so m_positions can be compared as one
        // load's bar.
        if (text.starts_with("Loading the theme...")) {
            m_positions.push_back(position);
        }
    }
    void Finish() override { ++m_nFinished; }

    std::vector<int> m_positions;
    // A count instead of a flag, so that finishing twice can be told from finishing once.
    int m_nFinished = 0;
};

// Puts itself in place as the program's message display for as long as it lives. That place is
// shared, so keep one at a time: a second would take over from the first and leave no display
// behind when it ends.
class CRecordingMessages : public IMessageDisplay
{
public:
    CRecordingMessages() { SetMessageDisplay(this); }
    ~CRecordingMessages() override { SetMessageDisplay(nullptr); }
    void ShowStatusMessage(const std::string& message) override { m_messages.push_back(message); }
    std::vector<std::string> m_messages;
};

// Stands in for the window: it records what the controller asks for and answers its dialogs from
// queues that the test fills beforehand. A question with no answer left is treated as canceled, so
// a test scripts just the dialogs it wants to go through.
class CScriptedThemeHost : public IThemeWindowHost
{
public:
    void RefreshAfterDesignChange() override { m_calls.push_back("refresh"); }
    void MarkProjectModified() override { m_calls.push_back("modified"); }
    // The progress display stays the host's own, and the same one is handed out for each load, so
    // its records add up over a test.
    CProgressBase* BeginThemeLoad() override
    {
        m_calls.push_back("progress");
        return &m_progress;
    }
    void RepaintView() override {}
    std::optional<std::string> ChooseThemeToImport() override { return Next(m_importPaths); }
    std::optional<std::string> ChooseExportFile(const std::string& suggested) override
    {
        m_exportSuggestions.push_back(suggested);
        return Next(m_exportPaths);
    }
    std::optional<CThemeExportValues> EditExport(const CThemeExportValues& values) override
    {
        m_exportShown.push_back(values);
        std::optional<CThemeExportValues> edited = Next(m_exportEdits);
        // An empty output file stands for the one the dialog was shown with, so a test can script
        // the other values without knowing the path. A canceled edit passes through unchanged.
        if (edited && edited->strOutputFile.empty()) {
            edited->strOutputFile = values.strOutputFile;
        }
        return edited;
    }
    bool ShowThemeInfo(const CThemeDescription& theme) override
    {
        m_infoShown.push_back(theme);
        // Both an empty queue and a queued empty answer count as no export.
        return Next(m_infoExport).value_or(false);
    }
    void UploadTheme(const CThemeDescription& theme) override { m_uploads.push_back(theme); }
    void RequestThemeDeletion(const std::string& fileName) override { m_deletionRequests.push_back(fileName); }
    std::optional<CThemeDescription> InputThemeInformation() override { return Next(m_themeInputs); }

    // Takes the answers from the front. An entry may itself be empty, which scripts a cancel
    // between two answers: "a", empty, "b" gives "a", a cancel, "b", and then cancels from there
    // on.
    template <class T> static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    CRecordingProgress m_progress;
    // One list for refreshes, modified marks and load starts, so that their order can be checked
    // against each other. Repaints are left out.
    std::vector<std::string> m_calls;
    std::deque<std::optional<std::string>> m_importPaths;
    std::deque<std::optional<std::string>> m_exportPaths;
    // Where each Save dialog opened.
    std::vector<std::string> m_exportSuggestions;
    std::deque<std::optional<CThemeExportValues>> m_exportEdits;
    std::deque<std::optional<bool>> m_infoExport;
    std::deque<std::optional<CThemeDescription>> m_themeInputs;
    std::vector<CThemeExportValues> m_exportShown;
    std::vector<CThemeDescription> m_infoShown;
    std::vector<CThemeDescription> m_uploads;
    std::vector<std::string> m_deletionRequests;
};

// A theme whose root is width x height with one child, and whose page
// texts name it.
inline void FillTheme(CThemeData& theme, const std::string& name, int32_t width, int32_t height)
{
    theme.m_strName = name;
    theme.m_strAuthorInfo = name + " author";
    theme.m_strAdditionalInfo = name + " notes";
    theme.m_nAlign = 1;
    // Four different values, so that two sides mixed up on the way show; the three color parts
    // below differ for the same reason.
    theme.m_rcSpace = { 1, 2, 3, 4 };
    theme.m_nLayoutValue = 7;
    theme.m_bLayoutOption = true;
    theme.m_pBackground->m_nKind = 2;
    theme.m_pBackground->m_clrGradient1 = RGB(10, 200, 30);
    theme.m_pRoot->m_strName = name + " root";
    theme.m_pRoot->m_nWidth = width;
    theme.m_pRoot->m_nHeight = height;
    CLayoutBox child;
    child.m_strName = name + " child";
    child.m_nWidth = width;
    child.m_nHeight = height;
    // Added to the children already there, so the theme passed in should be a fresh one if it is
    // to have a single child.
    theme.m_pRoot->m_vecChildren.push_back(child);
    theme.m_strCustomStyles = name + " styles";
    theme.m_strCustomHeaders = name + " headers";
    theme.m_strCustomTagsAfterBodyStart = name + " after";
    theme.m_strCustomTagsBeforeBodyEnd = name + " before";
    theme.m_strDocType = name + " doctype";
}

class ThemeWindowTest : public testing::Test
{
protected:
    ThemeWindowTest()
    {
        fs::create_directories(GetThemeFolder());
        fs::create_directories(GetUserThemeFolder());
        // The page's own size, its root's size and the themes' sizes all differ, so a test can
        // tell from a number where it came from.
        m_project.m_pCurrentPage->m_nWidth = 900;
        m_project.m_pCurrentPage->m_nHeight = 960;
        m_project.m_pCurrentPage->m_root.m_strName = "page root";
        m_project.m_pCurrentPage->m_root.m_nWidth = 980;
        m_project.m_pCurrentPage->m_root.m_nHeight = 1200;
        m_project.m_pCurrentPage->m_root.m_vecChildren.resize(2);
        // Linked after the children are made, because resizing the list can move the boxes and
        // leave earlier links pointing at the wrong place.
        m_project.m_pCurrentPage->m_root.LinkParents(nullptr);
        m_project.m_pCurrentPage->m_strCustomStyles = "page styles";
        m_project.m_strDocType = "page doctype";
    }

    // Writes a theme file named fileName into folder (theme or user folder).
    static std::string WriteTheme(const std::string& folder, const std::string& fileName, const std::string& name,
        int32_t width = 760, int32_t height = 500)
    {
        CThemeData theme;
        FillTheme(theme, name, width, height);
        // Asked for before the write, because WriteThemeFile uses the next free name and the
        // answer would be a different one afterward. Moving the file away then frees that name
        // again.
        const std::string staged = GetNextUserThemeFileName();
        EXPECT_TRUE(WriteThemeFile(theme, {}, std::string()));
        const std::string path = folder + "/" + fileName;
        fs::rename(staged, path);
        return path;
    }
    // An exchange file holding a theme of that name.
    std::string WriteExchange(const std::string& fileName, const std::string& name)
    {
        CThemeData theme;
        // The size differs from WriteTheme's default of 760 x 500, so an imported theme can be
        // told from one already in a folder.
        FillTheme(theme, name, 600, 400);
        const std::string path = m_scratch.Path(fileName);
        EXPECT_TRUE(theme.WriteExchangeFile(path, ""));
        return path;
    }

    // Made on first use, so a test can write its theme files, settings and scripted answers before
    // the controller sees them. It gets pointers to the fixture's members and owns none of them.
    CThemeWindowController& Controller()
    {
        if (!m_pController) {
            m_pController = std::make_unique<CThemeWindowController>(CThemeWindowController::SServices {
                &m_project, &m_currentBox, &m_prompter, &m_settings, &m_host });
        }
        return *m_pController;
    }
    CThemeBrowser& Browser() { return Controller().Browser(); }
    CProjectPage& Page() { return *m_project.m_pCurrentPage; }

    // The index of the shown list's entry named name, or -1.
    int32_t Find(const std::string& name)
    {
        const std::vector<CThemeEntry>& list = Browser().GetShownList();
        for (size_t i = 0; i < list.size(); ++i) {
            // Returns the first match when two entries share a name. The index fits the list as
            // now shown, so look it up again after the list changes.
            if (list[i].m_strName == name)
                return int32_t(i);
        }
        return -1;
    }

    std::vector<std::string> Told() const
    {
        std::vector<std::string> texts;
        for (const CAskedQuestion& asked : m_prompter.Asked())
            texts.push_back(asked.text);
        return texts;
    }

    // Declared first, so the scratch home is in place before the other members are built and goes
    // away after them.
    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    CCurrentBox m_currentBox { m_project };
    CScriptedPrompter m_prompter;
    CMemorySettingsStore m_settings;
    CScriptedThemeHost m_host;
    CRecordingMessages m_messages;
    // Declared last, so it is destroyed first, while the services it points to still exist.
    std::unique_ptr<CThemeWindowController> m_pController;
};

} // namespace theme_window_fixture
