// The Generate dialogs on screen: each page shows the project's settings and
// writes changes back, Cancel and Apply keep their backups, Generate asks
// its questions through the scripted prompter, writes the fixture project
// into a scratch folder with the progress window and offers the completion
// dialog, whose commands start programs from argument lists.
#include "controls/hover_button.h"
#include "controls/progress_dialog.h"
#include "controls/xp_group_box.h"
#include "generator/dialogs/dialog_generate.h"
#include "generator/dialogs/dialog_generate_files.h"
#include "generator/dialogs/dialog_generate_pages.h"
#include "generator/dialogs/dialog_generation_complete.h"
#include "model/files/known_folders.h"
#include "model/options/global_option.h"

#include "tests/generator/site_fixtures.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

using namespace tessellon_test;

namespace {

class CRecordingLauncher : public IProgramLauncher
{
public:
    // Reports success for any command, so a test of failing starts has to do without this
    // launcher.
    bool Start(const std::vector<std::string>& argv) override
    {
        m_started.push_back(argv);
        return true;
    }
    std::vector<std::vector<std::string>> m_started;
};

// Sends the command event straight to the control's handlers. It does not change the control's
// state, so a caller sets the new value first.
void Click(wxWindow* control, wxEventType type)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    // A check box handler may read the state from the event through IsChecked(), which looks at
    // this integer, so it has to match the box.
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        event.SetInt(check->GetValue());
    }
    control->ProcessWindowEvent(event);
}

// wxCheckBox::SetValue sends no event of its own, so the click is delivered separately, after the
// value has changed.
void Toggle(wxCheckBox* check)
{
    check->SetValue(!check->GetValue());
    Click(check, wxEVT_CHECKBOX);
}

class GenerateDialog : public testing::Test
{
protected:
    // The picture is written before the project is filled with its path, and the services point at
    // members of the fixture, which must therefore outlive the dialogs.
    void SetUp() override
    {
        m_strPicture = m_scratch.Path("pictures/photo.gif");
        WriteFile(m_strPicture, TinyGif());
        m_pProject = std::make_unique<CProject>();
        FillSiteFixture(*m_pProject, Output(), m_strPicture, {});
        COptionServices optionServices;
        optionServices.pStore = &m_store;
        optionServices.fnShowMessage = [](const std::string&) {};
        m_pOptions = std::make_unique<CGlobalOption>(&m_drawStyle, optionServices);
        // Browser paths start out empty, so a test sees only the browsers it names itself.
        m_pOptions->m_astrBrowserPath.fill("");
        m_services.pPrompter = &m_prompter;
        m_services.pSettings = &m_store;
        m_services.pOptions = m_pOptions.get();
        m_services.pLauncher = &m_launcher;
        // Replaces the completion step of a run. The dialog's texts are copied into members
        // because the window is destroyed before this returns.
        m_services.fnShowCompletion = [this](wxWindow* parent, CProject& project,
                                          const std::vector<CMissingPicture>& missingPictures) {
            ++m_nCompletions;
            // The progress window is still there, hidden, at its last step.
            for (wxWindow* child : parent->GetChildren()) {
                if (auto* progress = dynamic_cast<CDialogProgress*>(child)) {
                    m_strProgressText = progress->GetText().utf8_string();
                    m_nProgressBar = progress->GetBarPosition();
                }
            }
            auto* complete = new CDialogGenerationComplete(parent, project, m_services, missingPictures);
            // There may be no list control, which is recorded as an empty text.
            m_strMissingList
                = complete->GetMissingList() ? complete->GetMissingList()->GetValue().utf8_string() : "";
            complete->Show();
            FlushEvents();
            // The two names keep a run with missing pictures from overwriting the screenshot of a
            // run without them.
            SaveWindowScreenshot(
                complete, missingPictures.empty() ? "generation_complete" : "generation_complete_missing");
            complete->Destroy();
        };
    }

    // Destroying a top-level window is deferred by wxWidgets, so the events are flushed while the
    // project and services it uses still exist. A test that destroys m_pDialog itself must call
    // Open() again, or the stale pointer would be destroyed here a second time.
    void TearDown() override
    {
        if (m_pDialog) {
            m_pDialog->Destroy();
            FlushEvents();
        }
    }

    std::string Output() const { return m_scratch.Path("site/out"); }

    // Overwrites m_pDialog without destroying the earlier dialog, so a test that reopens does that
    // first.
    CDialogGenerate* Open()
    {
        m_pDialog = new CDialogGenerate(nullptr, m_pProject.get(), m_services);
        m_pDialog->Show();
        FlushEvents();
        return m_pDialog;
    }

    // A click on the middle of a tab of the strip.
    void ClickTab(int page)
    {
        // One x position per tab, all at y 165 in the strip. A change to the tab widths or the
        // strip's place has to be followed here.
        const int x[] = { 60, 180, 280, 345 };
        m_pDialog->ClickAt(wxPoint(x[page], 165));
        FlushEvents();
    }

    // Members are destroyed in reverse order, so the options go before the store and draw style
    // they were given, and the project goes before the scratch folder.
    CScratchFolder m_scratch;
    std::string m_strPicture;
    std::unique_ptr<CProject> m_pProject;
    CMemorySettingsStore m_store;
    CLayoutDrawStyle m_drawStyle;
    std::unique_ptr<CGlobalOption> m_pOptions;
    CScriptedPrompter m_prompter;
    CRecordingLauncher m_launcher;
    CGenerateDialogServices m_services;
    CDialogGenerate* m_pDialog = nullptr;
    int m_nCompletions = 0;
    std::string m_strProgressText;
    std::string m_strMissingList;
    // Starts at -1, so a run whose callback found no progress window differs from one whose bar
    // stood at 0.
    int m_nProgressBar = -1;
};

// Walks the four tabs, checking the layout of each page as it is shown, then clicks beside the
// strip to see that nothing changes.
TEST_F(GenerateDialog, TheTabStripShowsEachPageAndTheLastOneIsRemembered)
{
    // 7 is outside the pages 0 to 3, and the dialog is expected to open on page 0 instead.
    m_pOptions->m_nGenerationPanel = 7;
    Open();
    EXPECT_EQ(m_pDialog->GetShownPage(), 0);
    const char* names[] = { "generate_output_page", "generate_html_page", "generate_image_page",
        "generate_files_page" };
    for (int page = 0; page < 4; ++page) {
        ClickTab(page);
        EXPECT_EQ(m_pDialog->GetShownPage(), page);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(m_pDialog->GetPage(other)->IsShown(), other == page);
        }
        // The buttons sit below the page, inside the window.
        const wxRect pageRect = m_pDialog->GetPage(page)->GetRect();
        const wxRect generate = m_pDialog->FindWindow(wxID_OK)->GetRect();
        EXPECT_GT(generate.GetTop(), pageRect.GetBottom());
        EXPECT_LE(generate.GetBottom(), m_pDialog->GetClientSize().y);
        // Every control of the page lies inside the page's group box.
        wxWindow* shown = m_pDialog->GetPage(page);
        CXPGroupBox* box = nullptr;
        for (wxWindow* child : shown->GetChildren()) {
            if (auto* group = dynamic_cast<CXPGroupBox*>(child)) {
                box = group;
            }
        }
        ASSERT_NE(box, nullptr) << names[page];
        EXPECT_EQ(box->GetClientBackColor(), 0xFFFFFFu);
        // The box and the controls are children of the same page, so their rectangles share one
        // coordinate system and can be compared directly.
        for (wxWindow* child : shown->GetChildren()) {
            if (child != box) {
                EXPECT_TRUE(box->GetRect().Contains(child->GetRect()))
                    << names[page] << " " << child->GetId();
            }
        }
        SaveWindowScreenshot(m_pDialog, names[page]);
    }
    // The last tab clicked replaces the stored 7.
    EXPECT_EQ(m_pOptions->m_nGenerationPanel, 3);
    // Two near misses: x 14 lies left of the first tab's middle at the strip's height, and y 190
    // lies below the strip in the first tab's column. Either one taken as a hit would leave page
    // 3.
    m_pDialog->ClickAt(wxPoint(14, 165));
    m_pDialog->ClickAt(wxPoint(60, 190));
    EXPECT_EQ(m_pDialog->GetShownPage(), 3);
}

// Edits reach the project at once, so Cancel has to undo them from a backup. The first half
// cancels without Apply, the second after it.
TEST_F(GenerateDialog, CancelPutsTheSettingsBackToTheLastApply)
{
    const std::string old = m_pProject->m_strOutputFolder;
    Open();
    wxTextCtrl* edit = m_pDialog->GetBasicPage()->GetOutputFolderEdit();
    EXPECT_EQ(edit->GetValue().utf8_string(), old);
    // wxTextCtrl::SetValue sends a text event, as typing does, so no separate click is needed
    // before the project is checked.
    edit->SetValue("/home/me/elsewhere");
    EXPECT_EQ(m_pProject->m_strOutputFolder, "/home/me/elsewhere");

    // A page's name edited in the list is no setting: it stays.
    m_pDialog->GetBasicPage()->SetPageNameEditor([](wxWindow*, std::string& sub, std::string& name) {
        sub = "en";
        name = "start.html";
        return true;
    });
    m_pDialog->GetBasicPage()->EditPageRow(0);
    EXPECT_EQ(m_pDialog->GetBasicPage()->GetPageList()->GetItemText(0, 1), "start.html");

    m_pDialog->OnCancelChanges();
    // The folder returns to its old value while the page name keeps the edit, so the backup must
    // not take in the page names.
    EXPECT_EQ(m_pProject->m_strOutputFolder, old);
    EXPECT_EQ(m_pProject->m_listPages.front().m_strFileName, "start.html");
    EXPECT_EQ(m_pDialog->GetReturnCode(), wxID_CANCEL);

    // A second dialog starts from the restored folder. Apply moves the backup to "applied", so the
    // cancel after "later" goes back to "applied" and not to the folder the dialog opened with.
    m_pDialog->Destroy();
    Open();
    m_pDialog->GetBasicPage()->GetOutputFolderEdit()->SetValue("/home/me/applied");
    m_pDialog->OnApply();
    m_pDialog->GetBasicPage()->GetOutputFolderEdit()->SetValue("/home/me/later");
    m_pDialog->OnCancelChanges();
    EXPECT_EQ(m_pProject->m_strOutputFolder, "/home/me/applied");
}

TEST_F(GenerateDialog, HtmlAndImagePagesWriteTheirOptions)
{
    Open();
    ClickTab(1);
    CDialogGenerateHTML* html = m_pDialog->GetHtmlPage();
    // Both flags are cleared first, so a true below can only come from the toggles.
    m_pProject->m_bSeparate = false;
    m_pProject->m_bOutputOption4 = false;
    Toggle(html->GetEliminateNewLinesCheck());
    // The two options exclude each other and the later choice wins: m_bSeparate is true,
    // m_bOutputOption4 ends false, the first box is unticked and one message is shown.
    Toggle(html->GetMultipleLinesCheck());
    EXPECT_TRUE(m_pProject->m_bSeparate);
    EXPECT_FALSE(m_pProject->m_bOutputOption4);
    EXPECT_FALSE(html->GetEliminateNewLinesCheck()->GetValue());
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Cannot check both make multiple lines and eliminate new lines option.");
    // The expected values are taken from the starting state, so this holds whichever way the
    // project begins.
    const bool css = m_pProject->m_bHaveCssFile;
    Toggle(html->GetSeparateCssCheck());
    EXPECT_EQ(m_pProject->m_bHaveCssFile, !css);
    EXPECT_EQ(html->GetCssFileEdit()->IsEnabled(), !css);

    ClickTab(2);
    CDialogGenerateImage* image = m_pDialog->GetImagePage();
    // As with the check boxes, setting a radio button from code sends no event, so the click
    // follows. Mode 0 leaves both folder edits disabled, mode 2 enables only the custom one.
    image->GetModeRadio(0)->SetValue(true);
    Click(image->GetModeRadio(0), wxEVT_RADIOBUTTON);
    EXPECT_EQ(m_pProject->m_nImageFolderMode, 0);
    EXPECT_FALSE(image->GetSubfolderEdit()->IsEnabled());
    EXPECT_FALSE(image->GetCustomFolderEdit()->IsEnabled());
    EXPECT_FALSE(image->GetCustomBrowseButton()->IsEnabled());
    image->GetModeRadio(2)->SetValue(true);
    Click(image->GetModeRadio(2), wxEVT_RADIOBUTTON);
    EXPECT_EQ(m_pProject->m_nImageFolderMode, 2);
    EXPECT_TRUE(image->GetCustomFolderEdit()->IsEnabled());
    EXPECT_FALSE(image->GetSubfolderEdit()->IsEnabled());
    // Typing a folder must store it and leave the chosen mode alone.
    image->GetCustomFolderEdit()->SetValue(wxString::FromUTF8(m_scratch.Path("pics")));
    EXPECT_EQ(m_pProject->m_strCustomImageFolder, m_scratch.Path("pics"));
    EXPECT_TRUE(image->GetModeRadio(2)->GetValue());
    EXPECT_FALSE(image->GetModeRadio(0)->GetValue());
    // Opened again for the picture: GTK animates a radio button's change.
    m_pDialog->Destroy();
    Open();
    // No tab was clicked in this dialog: page 2 comes from the remembered panel, and the enabled
    // edit comes from mode 2 stored in the project.
    EXPECT_EQ(m_pDialog->GetShownPage(), 2);
    EXPECT_TRUE(m_pDialog->GetImagePage()->GetCustomFolderEdit()->IsEnabled());
    SaveWindowScreenshot(m_pDialog, "generate_image_page_custom");
}

// Follows one list through add, edit, export, remove and import, each step relying on the entries
// the step before left.
TEST_F(GenerateDialog, TheFilesPageAddsEditsRemovesImportsAndExports)
{
    Open();
    ClickTab(3);
    CDialogGenerateFiles* files = m_pDialog->GetFilesPage();
    // Stands in for the entry dialog. An empty entry becomes a.css and a filled one gets ".old"
    // added, so the result shows whether the add or the edit path called it. Two adds give two
    // equal entries, and both are kept.
    files->SetEntryEditor([](wxWindow*, CAdditionalFile& entry) {
        entry = { entry.m_strFile.empty() ? "/home/me/a.css" : entry.m_strFile + ".old", "<Upper Folder>\\css" };
        return true;
    });
    files->OnAdd();
    files->OnAdd();
    ASSERT_EQ(m_pProject->m_vecAdditionalFiles.size(), 2u);
    EXPECT_EQ(files->GetList()->GetItemCount(), 2);
    EXPECT_EQ(files->GetList()->GetItemText(0, 1), "<Upper Folder>\\css");
    files->GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    files->OnEdit();
    EXPECT_EQ(m_pProject->m_vecAdditionalFiles[1].m_strFile, "/home/me/a.css.old");

    const std::string list = m_scratch.Path("files.kv3");
    // The same path answers export and import, so the import further down reads back what was
    // exported here.
    files->SetFileListPicker([&](wxWindow*, bool) { return list; });
    files->OnExport();
    // The expected file has a header line, then one line per entry with a comma between file and
    // folder, and each line ends in CR LF.
    EXPECT_EQ(ReadFile(list),
        "Tessellon File List 1.0\r\n/home/me/a.css,<Upper Folder>\\css\r\n/home/me/a.css.old,<Upper Folder>\\css\r\n");

    m_prompter.Push(PromptAnswer::Yes);
    files->GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    files->OnRemove();
    EXPECT_EQ(m_pProject->m_vecAdditionalFiles.size(), 1u);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    // The count covers the selected rows: row 0 only, although row 1 had been selected for the
    // edit.
    EXPECT_EQ(m_prompter.Asked().back().text, "Remove 1 files?");
    files->OnImport();
    // The file holds two entries and one of them is still in the list, yet the result is 2 and not
    // 3, so the import must not leave a second copy of it.
    EXPECT_EQ(m_pProject->m_vecAdditionalFiles.size(), 2u);
    EXPECT_EQ(files->GetList()->GetItemCount(), 2);
    SaveWindowScreenshot(m_pDialog, "generate_files_page_filled");

    // Cancel brings back the empty list and the flag.
    Toggle(files->GetOverwriteCheck());
    m_pDialog->OnCancelChanges();
    EXPECT_TRUE(m_pProject->m_vecAdditionalFiles.empty());
    EXPECT_FALSE(m_pProject->m_bOverwriteAdditionalFiles);
}

// Checks the folder text in both directions: split into a mode and a subfolder on opening, and put
// together again by Accept.
TEST_F(GenerateDialog, TheAdditionalFileDialogOpensInTheEntrysModeAndNeedsAFile)
{
    auto* dialog = new CDialogGetAdditionalFile(nullptr, { "/home/me/lib.js", "<Upper Folder>\\shared\\js" }, m_prompter);
    dialog->Show();
    FlushEvents();
    // The "<Upper Folder>" prefix selects the mode, and what follows the separator, shared\js,
    // goes into that mode's edit.
    EXPECT_EQ(dialog->GetDestination(), EAdditionalFileDestination::kUpperSubFolder);
    EXPECT_EQ(dialog->GetUpperSubEdit()->GetValue(), "shared\\js");
    EXPECT_TRUE(dialog->GetUpperSubEdit()->IsEnabled());
    EXPECT_FALSE(dialog->GetOutputSubEdit()->IsEnabled());
    SaveWindowScreenshot(dialog, "additional_file_dialog");
    // The destination's radio buttons and edits lie in its group box.
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* box = dynamic_cast<CXPGroupBox*>(child)) {
            EXPECT_EQ(box->GetLabel(), "Destination");
            EXPECT_TRUE(box->GetRect().Contains(dialog->GetUpperSubEdit()->GetRect()));
            EXPECT_FALSE(box->GetRect().Contains(dialog->GetFileEdit()->GetRect()));
        }
    }
    // After the switch only the active mode's edit counts: "js" gives <Output Folder>\js, and the
    // text left in the other edit is ignored.
    dialog->SetDestinationMode(EAdditionalFileDestination::kOutputSubFolder);
    dialog->GetOutputSubEdit()->SetValue("js");
    ASSERT_TRUE(dialog->Accept());
    EXPECT_EQ(dialog->GetEntry(), (CAdditionalFile { "/home/me/lib.js", "<Output Folder>\\js" }));
    dialog->GetFileEdit()->SetValue("");
    EXPECT_FALSE(dialog->Accept());
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Select a file to append.");
    // This dialog never goes into m_pDialog, so TearDown would not destroy it.
    dialog->Destroy();
}

// Runs the generator twice over the same output folder, so that the second run meets the files of
// the first.
TEST_F(GenerateDialog, GenerateAsksWritesTheSiteAndOffersTheCompletionDialog)
{
    if (IsReservedSystemFolder(m_scratch.Root().string())) {
        GTEST_SKIP() << "the build tree lies in a system folder";
    }
    const std::string extra = m_scratch.Path("extra/readme.txt");
    WriteFile(extra, "extra");
    m_pProject->m_vecAdditionalFiles = { { extra, "<Output Folder>\\docs" } };
    // With this off an additional file that already exists raises a question. The first run finds
    // none, the second finds docs/readme.txt.
    m_pProject->m_bOverwriteAdditionalFiles = false;
    m_pProject->m_bAutoOverwrite = true;
    m_pProject->m_bCleanOutputFolder = true;
    Open();
    // The first run: the image folder to clear does not exist yet.
    m_prompter.Push(PromptAnswer::Ok);
    m_pDialog->OnGenerate();
    EXPECT_EQ(m_nCompletions, 1);
    // Both values were noted in the completion callback, while the progress window still existed.
    EXPECT_EQ(m_strProgressText, "Generating Website...\nWrite contents to file.");
    EXPECT_EQ(m_nProgressBar, 90);
    EXPECT_TRUE(fs::exists(Output() + "/" + m_pProject->m_listPages.front().m_strFileName));
    EXPECT_EQ(ReadFile(Output() + "/docs/readme.txt"), "extra");
    EXPECT_EQ(m_pDialog->GetReturnCode(), wxID_OK);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "All files in image folder(" + Output() + "/pictures) will be deleted. continue?");

    // The second run: the image folder is the program's own now; the
    // additional file exists. Cancel on the overwrite question stops it.
    m_pDialog->Destroy();
    Open();
    m_prompter.Push(PromptAnswer::Ok);
    m_prompter.Push(PromptAnswer::Cancel);
    m_pDialog->OnGenerate();
    // The count stays at 1 because the stopped run offers no completion dialog. The prompter kept
    // the first run's question, so this run's two are at index 1 and 2.
    EXPECT_EQ(m_nCompletions, 1);
    ASSERT_EQ(m_prompter.Asked().size(), 3u);
    EXPECT_EQ(m_prompter.Asked()[2].text, "Overwrite the additional file(" + Output() + "/docs/readme.txt) ?");
    // Stopping at a question leaves the dialog open, so the user can change the settings and try
    // again.
    EXPECT_TRUE(m_pDialog->IsShown());
}

// Regression: a picture that a box named and that was not there was left
// out of the page and the run said nothing about it.
TEST_F(GenerateDialog, TheCompletionDialogListsThePicturesLeftOutWithTheirPagesAndBoxes)
{
    // One missing picture belongs to a box and the other to a page as a whole, which gives the two
    // forms of line expected below, with and without a box name.
    CLayoutBox& header = m_pProject->GetPage(0)->m_root.m_vecChildren[0];
    header.m_background.m_nKind = 10;
    header.m_background.m_strImage = m_scratch.Path("pictures/gone.gif");
    m_pProject->GetPage(1)->m_background.m_strImage = m_scratch.Path("pictures/also gone.jpg");
    Open();
    m_prompter.Push(PromptAnswer::Ok);
    m_pDialog->OnGenerate();
    // The list is filled only by the completion callback, so without a completion there is nothing
    // to compare. Missing pictures must not make the run fail.
    ASSERT_EQ(m_nCompletions, 1);
    EXPECT_EQ(m_strMissingList,
        "index.html, box " + header.m_strName + ": " + m_scratch.Path("pictures/gone.gif") + " (not found)\n"
            + "info/about.html: " + m_scratch.Path("pictures/also gone.jpg") + " (not found)\n");
}

TEST_F(GenerateDialog, AFailedRunSaysWhyAndClosesWithoutTheCompletionDialog)
{
    // A relative output folder makes the run fail with a message instead of writing under the
    // current directory.
    m_pProject->m_strOutputFolder = "relative";
    Open();
    m_pDialog->OnGenerate();
    EXPECT_EQ(m_nCompletions, 0);
    ASSERT_FALSE(m_prompter.Asked().empty());
    // The last message is compared because questions may have come before it.
    EXPECT_EQ(m_prompter.Asked().back().text,
        "Error on generating the website - The output folder is not a full path: relative");
    // A failed run still closes the dialog with wxID_OK, unlike a run stopped at a question, which
    // leaves it open.
    EXPECT_EQ(m_pDialog->GetReturnCode(), wxID_OK);
}

TEST_F(GenerateDialog, TheCompletionDialogOpensTheRealPageAndEscCloses)
{
    // The preview shows the current page, so choosing page 1 makes its subfolder part of the
    // expected path.
    m_pProject->SetCurrentPage(1);
    m_pOptions->m_astrBrowserPath[kBrowserDefault] = kDesktopDefaultBrowser;
    m_pOptions->m_nPreviewType = kBrowserDefault;
    auto* complete = new CDialogGenerationComplete(nullptr, *m_pProject, m_services);
    complete->Show();
    FlushEvents();
    EXPECT_EQ(complete->GetEscapeId(), wxID_OK);
    Click(complete->GetButton(1), wxEVT_BUTTON);
    Click(complete->GetButton(2), wxEVT_BUTTON);
    // The dialog's menu ids are the command numbers less this offset, so a made-up event has to be
    // shifted the same way to reach its command.
    const int offset = CDialogGenerationComplete::MenuIdOffset();
    wxCommandEvent chrome(wxEVT_MENU, 32901 - offset);
    complete->ProcessWindowEvent(chrome); // no Chrome known: nothing
    wxCommandEvent defaultBrowser(wxEVT_MENU, 32903 - offset);
    complete->ProcessWindowEvent(defaultBrowser);
    const CProjectPage& page = *m_pProject->m_pCurrentPage;
    const std::string pagePath = Output() + "/" + page.m_strSubPath + "/" + page.m_strFileName;
    // The whole list is compared, so the Chrome command is also shown to start nothing: the
    // folder, the preview and the default browser make exactly three starts.
    EXPECT_EQ(m_launcher.m_started,
        (std::vector<std::vector<std::string>> {
            { "xdg-open", Output() }, { "xdg-open", pagePath }, { "xdg-open", pagePath } }));
    // Only the default browser has a path here, and the menu has one item.
    EXPECT_EQ(complete->MakeBrowserMenu()->GetMenuItemCount(), 1u);
    complete->Destroy();
}

// The fault: when the browser or the file manager could not be started,
// or the desktop's opener found no program for a folder, nothing happened
// and nothing was said. The real launcher, with a browser that is not
// there, then no opener on PATH, then an opener that finds no program.
TEST_F(GenerateDialog, Regression_ABrowserOrFileManagerThatCannotStartIsNamed)
{
    const std::string missing = m_scratch.Path("no such/browser");
    // Preview uses the custom browser and the menu names Firefox. Both get the same missing path,
    // so both must give the same message.
    m_pOptions->m_astrBrowserPath[kBrowserFirefox] = missing;
    m_pOptions->m_astrBrowserPath[kBrowserCustom] = missing;
    m_pOptions->m_astrBrowserPath[kBrowserDefault] = kDesktopDefaultBrowser;
    m_pOptions->m_nPreviewType = kBrowserCustom;
    m_services.pLauncher = nullptr;
    m_pProject->SetCurrentPage(1);
    const std::string noOpener = m_scratch.Path("empty bin");
    const std::string failingOpener = m_scratch.Path("failing bin");
    // An empty folder as PATH means that xdg-open cannot be found. The second folder holds a
    // script by that name, which starts and then ends with code 3.
    std::filesystem::create_directories(noOpener);
    WriteFile(failingOpener + "/xdg-open", "#!/bin/sh\nexit 3\n");
    // Without the execute permission the script could not start, and the second round would only
    // repeat the first.
    std::filesystem::permissions(failingOpener + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    auto* complete = new CDialogGenerationComplete(nullptr, *m_pProject, m_services);
    complete->Show();
    FlushEvents();
    const auto menu = [&](int command) {
        wxCommandEvent event(wxEVT_MENU, command - CDialogGenerationComplete::MenuIdOffset());
        complete->ProcessWindowEvent(event);
    };
    for (const std::string& bin : { noOpener, failingOpener }) {
        // PATH belongs to the whole process, so it is changed just around the clicks and put back
        // in each round. The missing browser is given by its full path and fails in both rounds.
        setenv("PATH", bin.c_str(), 1);
        Click(complete->GetButton(1), wxEVT_BUTTON); // Open Folder
        Click(complete->GetButton(2), wxEVT_BUTTON); // Preview
        menu(32904); // Firefox
        menu(32903); // the default browser
        setenv("PATH", oldPath.c_str(), 1);
    }
    // Two rounds of four commands give eight messages. Those about the opener's exit code arrive
    // only once its process has ended, so the event loop has to run until then.
    EXPECT_TRUE(RunEventLoopUntil([&] { return m_prompter.Asked().size() >= 8; }));
    const CProjectPage& page = *m_pProject->m_pCurrentPage;
    const std::string pagePath = Output() + "/" + page.m_strSubPath + "/" + page.m_strFileName;
    const std::string noBrowser
        = "Cannot show the page " + pagePath + ": the browser " + missing + " could not be started.";
    const std::string noFileManager
        = "Cannot open the folder " + Output() + ": the file manager (xdg-open) could not be started.";
    std::vector<std::string> told;
    for (const auto& asked : m_prompter.Asked()) {
        told.push_back(asked.text);
        EXPECT_EQ(asked.icon, PromptIcon::Error);
    }
    // What the opener says comes when it ends, which on a busy machine may
    // be before or after the messages of the later clicks: compare without order.
    std::vector<std::string> expected { noFileManager, noBrowser, noBrowser,
        "Cannot show the page " + pagePath + ": the browser xdg-open could not be started.", noBrowser, noBrowser,
        "Cannot open the folder " + Output() + ": xdg-open found no program to open it.",
        "Cannot show the page " + pagePath + ": xdg-open found no browser to open it." };
    std::sort(told.begin(), told.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
    complete->Destroy();
}

} // namespace
