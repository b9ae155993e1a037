// A colour preview on the Color panel is only looked at: Save, Save As,
// Save As Theme, Generate Website and closing the program take it back
// first, so what they write holds only what was applied, the page shows
// what was written, and the project is modified only by what stays.
#include "generator/dialogs/dialog_generate.h"
#include "generator/dialogs/dialog_generation_complete.h"
#include "model/files/program_folders.h"
#include "model/formats/project_file.h"
#include "model/formats/theme_file.h"
#include "model/project/current_box.h"
#include "model/project/theme_data.h"
#include "model/text/css_text.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/dialog_global_color.h"
#include "themes/theme_dialogs.h"

#include <wx/app.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr COLORREF kApplied = RGB(200, 30, 40);

// The colour of the box "content" in a tree read back; 0 when it is missing.
COLORREF ContentColour(CLayoutBox& root)
{
    const CLayoutBox* content = root.FindByName("content");
    return content ? content->m_background.m_clrColor : 0;
}

// The only file with the extension in the folder; empty when there is not
// exactly one.
std::string OnlyFile(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension)
            found.push_back(entry.path().string());
    return found.size() == 1 ? found.front() : std::string();
}

COLORREF ProjectFileColour(const std::string& path)
{
    CProject project(CProject::WorkFolder::kNone);
    EXPECT_TRUE(ReadProjectFile(project, path)) << path;
    return ContentColour(project.m_pCurrentPage->m_root);
}

// A button of the main window pressed.
void Press(CDialogMain* main, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    main->ProcessWindowEvent(click);
    FlushEvents();
}

class MainWindowColourPreview : public CShellTest
{
protected:
    MainWindowColourPreview()
    {
        m_pToolWindows = &m_program;
        m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    }

    // A saved project whose box "content" has a colour, shown on the Color
    // panel with the hue turned by 120 and previewed.
    CDialogMain* OpenWithPreview()
    {
        CDialogMain* main = OpenMainWindow();
        using namespace boxtest;
        CLayoutBox root = Group("sitemain", true, 760, 600,
            { Leaf("header", 760, 100, {}, 0), Leaf("content", 760, 500, {}, 0) });
        root.m_vecChildren[1].m_background.m_nKind = 1;
        root.m_vecChildren[1].m_background.m_clrColor = kApplied;
        root.LinkParents(nullptr);
        {
            CCurrentBox::CChange change(&main->GetCurrentBox());
            main->GetProject().m_pCurrentPage->m_root = std::move(root);
        }
        main->SetProjectModified();
        m_dialogs.m_savePaths.push_back(m_scratch.Path("shop.kvp"));
        EXPECT_TRUE(main->GetCommands().SaveProjectAs());
        EXPECT_FALSE(main->IsProjectModified());

        CDialogGlobalColor* color = PreviewHue(main, "120");
        EXPECT_NE(color, nullptr);
        EXPECT_NE(PageColour(main), kApplied);
        SaveWindowScreenshot(color, "color_window_previewing");
        return main;
    }

    static CDialogGlobalColor* ColorWindow(CDialogMain* main)
    {
        return dynamic_cast<CDialogGlobalColor*>(main->GetColorWindow()->GetWindow());
    }

    static COLORREF PageColour(CDialogMain* main)
    {
        return ContentColour(main->GetProject().m_pCurrentPage->m_root);
    }

    CProgramToolWindowFactory m_program;
};

struct SWriteCase
{
    const char* name;
    // Runs the command; checks what it wrote and whether the window stays.
    void (*run)(CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs);
    bool closes;
};

class MainWindowColourPreviewWrites : public MainWindowColourPreview,
                                      public testing::WithParamInterface<SWriteCase>
{
};

const SWriteCase kWriteCases[] = {
    { "Save",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&) {
            Press(main, kIdSaveButton);
            EXPECT_EQ(ProjectFileColour(scratch.Path("shop.kvp")), kApplied);
        },
        false },
    { "SaveAs",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs) {
            dialogs.m_savePaths.push_back(scratch.Path("copy.kvp"));
            ASSERT_TRUE(main->RunCommand(kCmdSaveAs));
            EXPECT_EQ(ProjectFileColour(scratch.Path("copy.kvp")), kApplied);
        },
        false },
    { "SaveAsTheme",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&) {
            wxTheApp->CallAfter([] {
                for (wxWindow* window : wxTopLevelWindows) {
                    if (auto* dialog = dynamic_cast<CDialogThemeInputName*>(window)) {
                        SaveWindowScreenshot(dialog, "theme_input_name_from_main_window");
                        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDialogThemeInputName::kIdName))
                            ->SetValue("Summer");
                        dialog->OnOk();
                    }
                }
            });
            ASSERT_TRUE(main->RunCommand(kCmdSaveAsTheme));
            const std::string saved = OnlyFile(GetUserThemeFolder(), ".tm2");
            CThemeData theme;
            ASSERT_TRUE(ReadThemeFile(saved, nullptr, theme)) << saved;
            EXPECT_EQ(theme.m_strName, "Summer");
            EXPECT_EQ(ContentColour(*theme.m_pRoot), kApplied);
        },
        false },
    { "GenerateWebsite",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&) {
            CProject& project = main->GetProject();
            project.m_strOutputFolder = scratch.Path("site");
            project.m_bCleanOutputFolder = false;
            wxTheApp->CallAfter([] {
                for (wxWindow* window : wxTopLevelWindows) {
                    if (auto* dialog = dynamic_cast<CDialogGenerate*>(window)) {
                        // The completion dialog that follows the run is closed.
                        wxTheApp->CallAfter([] {
                            for (wxWindow* shown : wxTopLevelWindows) {
                                if (auto* complete = dynamic_cast<CDialogGenerationComplete*>(shown)) {
                                    SaveWindowScreenshot(complete, "generation_complete_after_a_preview");
                                    complete->EndModal(wxID_CANCEL);
                                }
                            }
                        });
                        dialog->OnGenerate();
                    }
                }
            });
            Press(main, kIdGenerateButton);
            // The page and its style sheet.
            const std::string site
                = tessellon_test::ReadFile(scratch.Path("site/" + project.m_pCurrentPage->m_strFileName))
                + tessellon_test::ReadFile(scratch.Path("site/" + project.m_strCssFile));
            EXPECT_NE(site.find(FormatCssColor(kApplied)), std::string::npos) << site;
        },
        false },
    { "Close",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&) {
            // Nothing was applied: nothing to ask. The copy saved at the end
            // holds what was applied.
            EXPECT_TRUE(main->Close());
            FlushEvents();
            EXPECT_EQ(ProjectFileColour(OnlyFile(GetAutoSaveFolder(), ".kvp")), kApplied);
        },
        true },
};

// The fault: the commands wrote the colours previewed and never applied,
// while the page got its own back when the panel was left, and the project
// counted the preview as a change.
TEST_P(MainWindowColourPreviewWrites, Regression_WhatIsWrittenHoldsOnlyWhatWasApplied)
{
    CDialogMain* main = OpenWithPreview();
    GetParam().run(main, m_scratch, m_dialogs);
    EXPECT_TRUE(m_prompter.Asked().empty()) << m_prompter.Asked().front().text;
    if (GetParam().closes) {
        if (!wxTopLevelWindows.Find(main))
            m_pMain = nullptr;
        return;
    }
    // The screen shows what was written, and the panel loads the page again.
    EXPECT_EQ(PageColour(main), kApplied);
    EXPECT_FALSE(main->IsProjectModified());
    CDialogGlobalColor* color = ColorWindow(main);
    EXPECT_EQ(color->Edit(0)->GetValue(), "0");
    EXPECT_TRUE(RunEventLoopUntil([&] { return !main->IsColorPanelTimerPending() && !color->IsGrabbing(); }));
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Color);
    EXPECT_TRUE(color->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Commands, MainWindowColourPreviewWrites, testing::ValuesIn(kWriteCases),
    [](const testing::TestParamInfo<SWriteCase>& info) { return std::string(info.param.name); });

// The fault: a Reset after a preview marked the project though the page
// was back as saved. What is applied is a change, and a Reset that takes it
// back is one too.
TEST_F(MainWindowColourPreview, Regression_OnlyWhatStaysMarksTheProject)
{
    CDialogMain* main = OpenWithPreview();
    CDialogGlobalColor* color = ColorWindow(main);
    color->RunCommand(CDialogGlobalColor::kIdReset);
    EXPECT_EQ(PageColour(main), kApplied);
    EXPECT_FALSE(main->IsProjectModified());

    color->Edit(0)->SetValue("120");
    color->RunCommand(CDialogGlobalColor::kIdApplyPage);
    const COLORREF shifted = PageColour(main);
    EXPECT_NE(shifted, kApplied);
    EXPECT_TRUE(main->IsProjectModified());
    PressPanelButton(main, EPanel::Layout);
    EXPECT_EQ(PageColour(main), shifted);

    Press(main, kIdSaveButton);
    EXPECT_EQ(ProjectFileColour(m_scratch.Path("shop.kvp")), shifted);
    EXPECT_FALSE(main->IsProjectModified());
    EXPECT_TRUE(m_prompter.Asked().empty());
}

} // namespace
