// A colour preview on the Color panel is only looked at: every command that
// reads the project (saving in every way, generating, copying a page,
// switching or leaving pages, panels and the project, closing) takes it
// back first, however it was made, so what they write holds only what was
// applied, the page shows what was written, and the project is modified
// only by what stays.
#include "generator/dialogs/dialog_generate.h"
#include "generator/dialogs/dialog_generation_complete.h"
#include "model/files/program_folders.h"
#include "model/formats/project_file.h"
#include "model/box/colour_shift.h"
#include "model/formats/theme_file.h"
#include "model/project/current_box.h"
#include "model/project/theme_data.h"
#include "model/text/css_text.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/page_strip_clicks.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/dialog_global_color.h"
#include "themes/theme_dialogs.h"

#include <wx/app.h>
#include <wx/slider.h>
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

// A button of the Color window clicked.
void ClickColorButton(CDialogGlobalColor* color, int id)
{
    wxWindow* button = color->FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    FlushEvents();
}

// A panel button of the main window clicked.
void PressPanel(CDialogMain* main, EPanel panel)
{
    CHoverButton* button = main->GetPanelButton(panel);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    FlushEvents();
}

COLORREF CurrentPageColour(CDialogMain* main)
{
    return ContentColour(main->GetProject().m_pCurrentPage->m_root);
}

void TypeColorValue(CDialogGlobalColor* color, int value, const wxString& text)
{
    color->Edit(value)->SetValue(text);
    FlushEvents();
}

// The number of pages of a saved project whose box "content" has the
// colour, and the number of its pages.
std::pair<int, int> PagesWithColour(const std::string& path, COLORREF colour)
{
    CProject project(CProject::WorkFolder::kNone);
    EXPECT_TRUE(ReadProjectFile(project, path)) << path;
    int with = 0;
    for (CProjectPage& page : project.m_listPages)
        with += ContentColour(page.m_root) == colour ? 1 : 0;
    return { with, project.GetPageCount() };
}

// Every way the user makes the Color window show a preview, from the
// Color panel just opened.
struct SPreviewForm
{
    const char* name;
    void (*make)(CDialogGlobalColor* color);
};

const SPreviewForm kPreviewForms[] = {
    { "Preview",
        [](CDialogGlobalColor* color) {
            TypeColorValue(color, 0, "120");
            ClickColorButton(color, CDialogGlobalColor::kIdPreview);
        } },
    { "Preset", [](CDialogGlobalColor* color) { ClickColorButton(color, CDialogGlobalColor::kIdFirstPreset + 4); } },
    { "PresetThenZeroTyped",
        [](CDialogGlobalColor* color) {
            ClickColorButton(color, CDialogGlobalColor::kIdFirstPreset + 4);
            TypeColorValue(color, 0, "0");
        } },
    { "PreviewThenZerosTyped",
        [](CDialogGlobalColor* color) {
            TypeColorValue(color, 0, "120");
            TypeColorValue(color, 1, "-60");
            ClickColorButton(color, CDialogGlobalColor::kIdPreview);
            TypeColorValue(color, 0, "0");
            TypeColorValue(color, 1, "0");
        } },
    { "PreviewThenSliderDraggedBack",
        [](CDialogGlobalColor* color) {
            TypeColorValue(color, 0, "120");
            ClickColorButton(color, CDialogGlobalColor::kIdPreview);
            wxSlider* slider = color->Slider(0);
            slider->SetValue(0);
            wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
            moved.SetInt(0);
            moved.SetEventObject(slider);
            slider->ProcessWindowEvent(moved);
            FlushEvents();
        } },
};

class MainWindowColourPreview : public CShellTest
{
protected:
    MainWindowColourPreview()
    {
        m_pToolWindows = &m_program;
        m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    }

    // A saved project of two pages whose boxes "content" have a colour,
    // the first page current and shown on the Color panel with a preview
    // made the given way.
    CDialogMain* OpenWithPreview(const SPreviewForm& form)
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
            CProject& project = main->GetProject();
            project.m_pCurrentPage->m_root = std::move(root);
            project.m_pCurrentPage->m_root.LinkParents(nullptr);
            project.SetCurrentPage(project.ClonePage(0));
            project.SetCurrentPage(0);
        }
        main->SetProjectModified();
        m_dialogs.m_savePaths.push_back(m_scratch.Path("shop.kvp"));
        EXPECT_TRUE(main->GetCommands().SaveProjectAs());
        EXPECT_FALSE(main->IsProjectModified());

        PressPanelButton(main, EPanel::Color);
        CDialogGlobalColor* color = ColorWindow(main);
        EXPECT_NE(color, nullptr);
        form.make(color);
        EXPECT_NE(PageColour(main), kApplied);
        EXPECT_FALSE(main->IsProjectModified());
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

// A command that reads the project, run while a preview shows.
struct SCommandUnderPreview
{
    const char* name;
    // Runs the command through the windows; checks what it wrote.
    void (*run)(CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs,
        CScriptedPrompter& prompter);
    // The modified flag after the command: whether the file and the screen differ.
    bool modified;
    // The window closes, or another project is made.
    bool closes;
    bool newProject;
    // The Color panel is still the current one.
    bool staysOnColor;
};

const SCommandUnderPreview kCommandsUnderPreview[] = {
    { "Save",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, true },
    { "SaveAs",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs,
            CScriptedPrompter&) {
            dialogs.m_savePaths.push_back(scratch.Path("copy.kvp"));
            ASSERT_TRUE(main->RunCommand(kCmdSaveAs));
            EXPECT_EQ(PagesWithColour(scratch.Path("copy.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, true },
    { "SaveAsTheme",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&, CScriptedPrompter&) {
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
        false, false, false, true },
    { "GenerateWebsite",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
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
        false, false, false, true },
    { "Close",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&, CScriptedPrompter&) {
            // Nothing was applied: nothing to ask. The copy saved at the end
            // holds what was applied.
            EXPECT_TRUE(main->Close());
            FlushEvents();
            EXPECT_EQ(PagesWithColour(OnlyFile(GetAutoSaveFolder(), ".kvp"), kApplied), std::make_pair(2, 2));
        },
        false, true, false, false },
    { "AutoSave",
        [](CDialogMain* main, tessellon_test::CScratchFolder&, CScriptedProjectDialogs&, CScriptedPrompter&) {
            wxTimer timer(main, kTimerAutoSave);
            wxTimerEvent tick(timer);
            main->ProcessWindowEvent(tick);
            FlushEvents();
            EXPECT_EQ(PagesWithColour(OnlyFile(GetAutoSaveFolder(), ".kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, true },
    { "ClonePage",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            main->GetCommands().ClonePage(0);
            FlushEvents();
            EXPECT_EQ(main->GetProject().GetPageCount(), 3);
            EXPECT_EQ(CurrentPageColour(main), kApplied); // the clone, now current
            EXPECT_TRUE(main->IsProjectModified());
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(3, 3));
        },
        false, false, false, true },
    { "AddACopy",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            main->GetCommands().AddPageByChoice(1);
            FlushEvents();
            EXPECT_EQ(CurrentPageColour(main), kApplied);
            EXPECT_TRUE(main->IsProjectModified());
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(3, 3));
        },
        false, false, false, true },
    { "PageSwitchedAndBack",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            auto* strip = dynamic_cast<CPageManager*>(main->FindWindow(kIdPageStrip));
            ASSERT_NE(strip, nullptr);
            page_strip::Click(strip, page_strip::TabCentre(strip, 1));
            ASSERT_EQ(main->GetProject().m_pCurrentPage, main->GetProject().GetPage(1));
            page_strip::Click(strip, page_strip::TabCentre(strip, 0));
            ASSERT_EQ(main->GetProject().m_pCurrentPage, main->GetProject().GetPage(0));
            EXPECT_EQ(ContentColour(main->GetProject().GetPage(1)->m_root), kApplied);
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, true },
    { "OtherPageDeleted",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter& prompter) {
            prompter.Push(PromptAnswer::Yes);
            main->GetCommands().DeletePage(1);
            FlushEvents();
            EXPECT_EQ(main->GetProject().GetPageCount(), 1);
            EXPECT_TRUE(main->IsProjectModified());
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(1, 1));
        },
        false, false, false, true },
    { "NewProject",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs,
            CScriptedPrompter&) {
            dialogs.m_newProjects.push_back(SNewProjectValues { "fresh", scratch.Path("fresh"), "UTF-8", 760, 600 });
            ASSERT_TRUE(main->RunCommand(kCmdNew));
            EXPECT_EQ(main->GetProject().m_strName, "fresh");
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        true, false, true, false },
    { "OpenProject",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs& dialogs,
            CScriptedPrompter&) {
            fs::copy_file(scratch.Path("shop.kvp"), scratch.Path("other.kvp"));
            dialogs.m_openPaths.push_back(scratch.Path("other.kvp"));
            ASSERT_TRUE(main->RunCommand(kCmdOpen));
            EXPECT_EQ(main->GetProject().GetProjectFilePath(), scratch.Path("other.kvp"));
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, true },
    { "ColorPressedAgainThenLayout",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            PressPanel(main, EPanel::Color);
            PressPanel(main, EPanel::Layout);
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, false },
    { "ThemePanel",
        [](CDialogMain* main, tessellon_test::CScratchFolder& scratch, CScriptedProjectDialogs&,
            CScriptedPrompter&) {
            PressPanel(main, EPanel::Theme);
            Press(main, kIdSaveButton);
            EXPECT_EQ(PagesWithColour(scratch.Path("shop.kvp"), kApplied), std::make_pair(2, 2));
        },
        false, false, false, false },
};

class MainWindowColourPreviewReads
    : public MainWindowColourPreview,
      public testing::WithParamInterface<std::tuple<SCommandUnderPreview, SPreviewForm>>
{
};

// The fault: the commands read the page as the preview left it, and the
// Color window judged whether a preview showed by its edit boxes: a preset,
// or values typed or dragged back to 0, left the previewed colours in the
// file, the clone, the auto-saved copy, the theme and the site, and the
// Color button pressed again took them as the page's own.
TEST_P(MainWindowColourPreviewReads, Regression_WhatIsReadHoldsOnlyWhatWasApplied)
{
    const auto& [command, form] = GetParam();
    CDialogMain* main = OpenWithPreview(form);
    const size_t asked = command.name == std::string("OtherPageDeleted") ? 1 : 0;
    command.run(main, m_scratch, m_dialogs, m_prompter);
    EXPECT_EQ(m_prompter.Asked().size(), asked);
    if (command.closes) {
        if (!wxTopLevelWindows.Find(main))
            m_pMain = nullptr;
        return;
    }
    // The screen shows what the file holds; the flag says whether they differ.
    if (!command.newProject)
        EXPECT_EQ(PageColour(main), kApplied);
    EXPECT_EQ(main->IsProjectModified(), command.modified);
    CDialogGlobalColor* color = ColorWindow(main);
    EXPECT_EQ(color->Edit(0)->GetValue(), "0");
    EXPECT_FALSE(color->Core().IsPreviewShown());
    if (!command.staysOnColor)
        return;
    EXPECT_TRUE(RunEventLoopUntil([&] { return !main->IsColorPanelTimerPending() && !color->IsGrabbing(); }));
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Color);
    EXPECT_TRUE(color->IsShown());
    // A Preview now starts from the applied colours.
    TypeColorValue(color, 0, "120");
    ClickColorButton(color, CDialogGlobalColor::kIdPreview);
    EXPECT_EQ(PageColour(main), ShiftColourHsi(kApplied, 120, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(CommandsAndPreviews, MainWindowColourPreviewReads,
    testing::Combine(testing::ValuesIn(kCommandsUnderPreview), testing::ValuesIn(kPreviewForms)),
    [](const testing::TestParamInfo<std::tuple<SCommandUnderPreview, SPreviewForm>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The fault: a Reset after a preview marked the project though the page
// was back as saved. What is applied is a change, and a Reset that takes it
// back is one too.
TEST_F(MainWindowColourPreview, Regression_OnlyWhatStaysMarksTheProject)
{
    CDialogMain* main = OpenWithPreview(kPreviewForms[0]);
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
