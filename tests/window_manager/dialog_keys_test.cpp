// Enter and Esc in every dialog whose buttons are hover buttons, typed as a
// user types them into the dialog the window manager has given the focus.
#include "controls/folder_picker_dialog.h"
#include "controls/help_popup_window.h"
#include "element_tool/dialogs/dialog_get_strings.h"
#include "element_tool/dialogs/dialog_html_editor.h"
#include "generator/dialogs/dialog_generate_files.h"
#include "generator/dialogs/dialog_generation_complete.h"
#include "html_editor/html_editor_dialogs.h"
#include "layout_editor/add_page_dialog.h"
#include "layout_editor/layout_option_dialog.h"
#include "layout_editor/small_layout_dialogs.h"
#include "model/formats/layout_template_library.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"
#include "shell/about_dialog.h"
#include "shell/dialog_new.h"
#include "shell/dialog_project.h"
#include "shell/options/dialog_option_new.h"
#include "shell/page_view/dialog_preview_option.h"
#include "shell/source_view/dialog_view_source.h"
#include "tests/model/memory_settings_store.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

namespace {

// What ShowModal gives when the key left the dialog open.
constexpr int kStillOpen = -100;

// What the dialogs are made over.
struct CDialogWorld
{
    CDialogWorld()
    {
        FillCharsetTable();
        optionServices.pPrompter = &prompter;
        generateServices.pPrompter = &prompter;
        generateServices.pSettings = &settings;
        generateServices.pOptions = options.get();
    }

    tessellon_test::CScratchFolder scratch;
    COptionHarness harness;
    std::unique_ptr<CGlobalOption> options = harness.Make();
    CScriptedPrompter prompter;
    CMemorySettingsStore settings;
    CProject project { CProject::WorkFolder::kNone };
    CLayoutTemplateLibrary templates { nullptr,
        CLayoutTemplateFolders { scratch.Path("data/Layouts"), scratch.Path("home/user"), scratch.Path("data") } };
    COptionWindowServices optionServices;
    CGenerateDialogServices generateServices;
};

struct CDialogKeysCase
{
    const char* name;
    std::function<wxDialog*(CDialogWorld& world)> make;
    // Enter presses OK from where the focus starts.
    bool enterPressesOk;
    // What Esc ends the dialog with.
    int escapeCode;
};

const CDialogKeysCase kDialogs[] = {
    { "NewProject", [](CDialogWorld& w) { return new CDialogNew(nullptr, *w.options, w.prompter); }, true,
        wxID_CANCEL },
    { "ProjectOptions", [](CDialogWorld& w) { return new CDialogProject(nullptr, w.project, w.prompter); }, true,
        wxID_CANCEL },
    { "PreviewOption", [](CDialogWorld& w) { return new CDialogPreviewOption(nullptr, *w.options); }, true,
        wxID_CANCEL },
    // The focus starts on the first page's button, which takes Enter itself.
    { "Options",
        [](CDialogWorld& w) {
            auto* dialog = new CDialogOptionNew(nullptr, *w.options, w.optionServices);
            dialog->m_pProject = &w.project;
            return dialog;
        },
        false, wxID_CANCEL },
    { "SourceOption", [](CDialogWorld& w) { return new CDialogViewSourceOption(nullptr, *w.options); }, true,
        wxID_CANCEL },
    { "LayoutOption",
        [](CDialogWorld& w) {
            return new CDialogLayoutOption(nullptr, 760, 560, *w.options, w.harness.m_style, w.prompter);
        },
        true, wxID_CANCEL },
    { "Rotate", [](CDialogWorld&) { return new CDialogLayoutRotate(nullptr); }, true, wxID_CANCEL },
    { "ChangeType",
        [](CDialogWorld& w) { return new CDialogChangeType(nullptr, w.templates, "Logo", w.prompter); }, true,
        wxID_CANCEL },
    { "AddPage",
        [](CDialogWorld&) {
            return new CDialogAddPage(nullptr, { { "Home", "index.html" } }, wxPoint(200, 100));
        },
        false, wxID_CANCEL },
    // The focus starts in the multi-line edit, which takes Enter as a new line.
    { "EditContents", [](CDialogWorld&) { return new CDialogEditContents(nullptr, "Some text"); }, false,
        wxID_CANCEL },
    { "ImageFile", [](CDialogWorld&) { return new CDialogGetImageFile(nullptr); }, true, wxID_CANCEL },
    { "Link", [](CDialogWorld&) { return new CDialogGetLink(nullptr); }, true, wxID_CANCEL },
    { "AdditionalFile",
        [](CDialogWorld& w) { return new CDialogGetAdditionalFile(nullptr, CAdditionalFile {}, w.prompter); }, true,
        wxID_CANCEL },
    { "FolderPicker", [](CDialogWorld&) { return new CDialogFolderPicker(nullptr, "/tmp", {}); }, true,
        wxID_CANCEL },
    { "About", [](CDialogWorld&) { return new CAboutDlg(nullptr); }, false, wxID_CANCEL },
    { "Help", [](CDialogWorld&) { return new CDialogMiniHelp(nullptr, CHelpPopupRequest {}); }, false,
        wxID_CANCEL },
    { "TableRows",
        [](CDialogWorld& w) {
            auto* dialog = new CDialogGetStrings(nullptr, w.prompter);
            dialog->LoadRowCells({ "40031210000ff0000000Title" });
            return dialog;
        },
        true, wxID_CANCEL },
    // The focus starts in the editor, which takes Enter as a new paragraph.
    { "HtmlEditor", [](CDialogWorld&) { return new CDialogHTMLEditor(nullptr); }, false, wxID_CANCEL },
    // Its Esc closes as OK does.
    { "GenerationComplete",
        [](CDialogWorld& w) { return new CDialogGenerationComplete(nullptr, w.project, w.generateServices); },
        true, wxID_OK },
};

void PrintTo(const CDialogKeysCase& row, std::ostream* out)
{
    *out << row.name;
}

struct CKeyOutcome
{
    int code = kStillOpen;
    bool okPressed = false;
};

// Shows the dialog modally, types the key once it has the focus, and gives
// how the dialog ended and whether OK was pressed. The dialog is destroyed.
CKeyOutcome TypeInto(wxDialog* dialog, int key)
{
    CKeyOutcome outcome;
    bool typed = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        if (!typed && dialog->IsActive()) {
            typed = true;
            ticks = 0;
            // Some dialogs make their controls when first shown.
            if (wxWindow* ok = dialog->FindWindow(dialog->GetAffirmativeId())) {
                ok->Bind(wxEVT_BUTTON, [&outcome](wxCommandEvent& event) {
                    outcome.okPressed = true;
                    event.Skip();
                });
            }
            wxUIActionSimulator().Char(key);
            return;
        }
        // The key has been answered, or has had a second to be.
        const bool answered = outcome.okPressed;
        if (dialog->IsModal() && (answered || ticks > (typed ? 20 : 200))) {
            dialog->EndModal(kStillOpen);
        }
    });
    timer.Start(50);
    const int code = dialog->ShowModal();
    timer.Stop();
    EXPECT_TRUE(typed) << "the dialog never had the focus";
    outcome.code = code;
    dialog->Destroy();
    FlushEvents();
    return outcome;
}

class DialogKeys : public testing::TestWithParam<CDialogKeysCase>
{
protected:
    CDialogWorld m_world;
};

TEST_P(DialogKeys, EscCancelsAndEnterPressesOk)
{
    const CDialogKeysCase& row = GetParam();
    const CKeyOutcome escape = TypeInto(row.make(m_world), WXK_ESCAPE);
    EXPECT_EQ(escape.code, row.escapeCode);
    EXPECT_EQ(escape.okPressed, row.escapeCode == wxID_OK);

    const CKeyOutcome enter = TypeInto(row.make(m_world), WXK_RETURN);
    EXPECT_EQ(enter.okPressed, row.enterPressesOk);
    if (!row.enterPressesOk) {
        EXPECT_EQ(enter.code, kStillOpen);
    }
}

// The desktop's order: Cancel, then OK to its right.
TEST_P(DialogKeys, CancelStandsLeftOfOk)
{
    wxDialog* dialog = GetParam().make(m_world);
    dialog->Show();
    FlushEvents();
    const wxWindow* ok = dialog->FindWindow(wxID_OK);
    const wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    if (ok && cancel) {
        // In the dialog's own coordinates: the window manager may still be
        // placing the dialog while the screen positions are read.
        ASSERT_EQ(cancel->GetParent(), ok->GetParent());
        EXPECT_LT(cancel->GetRect().GetRight(), ok->GetRect().GetLeft());
        EXPECT_EQ(cancel->GetRect().GetTop(), ok->GetRect().GetTop());
    }
    dialog->Destroy();
    FlushEvents();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeys, testing::ValuesIn(kDialogs),
    [](const testing::TestParamInfo<CDialogKeysCase>& info) { return std::string(info.param.name); });

} // namespace
