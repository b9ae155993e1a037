// The main window's Generate Website button opens the Generate dialog over
// the active project.
#include "generator/dialogs/dialog_generate.h"
#include "generator/dialogs/dialog_generate_pages.h"
#include "shell/main_window_ids.h"

#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

// The one test presses the main window's Generate Website button and works the modal dialog from a
// callback queued beforehand, checking that an output folder goes from the project into the dialog
// and back.
class MainWindowGenerate : public CShellTest
{
};

TEST_F(MainWindowGenerate, TheGenerateWebsiteButtonOpensTheGenerateDialog)
{
    CDialogMain* main = OpenMainWindow();
    main->GetProject().m_strOutputFolder = m_scratch.Path("my site");
    std::string shownFolder;
    bool modal = false;
    // Queued before the click because the modal dialog holds up the code below until it closes.
    // The callback runs in the dialog's own event loop.
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<CDialogGenerate*>(window)) {
                modal = dialog->IsModal();
                shownFolder = dialog->GetBasicPage()->GetOutputFolderEdit()->GetValue().utf8_string();
                SaveWindowScreenshot(dialog, "generate_dialog_from_main_window");
                dialog->GetBasicPage()->GetOutputFolderEdit()->SetValue(
                    wxString::FromUTF8(m_scratch.Path("new site")));
                // Apply comes first, so the new folder is already in the project when the second
                // call drops the changes and ends the dialog.
                dialog->OnApply();
                dialog->OnCancelChanges();
            }
        }
    });
    wxCommandEvent click(wxEVT_BUTTON, kIdGenerateButton);
    main->ProcessWindowEvent(click);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shownFolder, m_scratch.Path("my site"));
    // The applied setting stays, and the project needs saving.
    EXPECT_EQ(main->GetProject().m_strOutputFolder, m_scratch.Path("new site"));
    EXPECT_TRUE(main->IsProjectModified());
}

} // namespace
