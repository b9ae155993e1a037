// The New Project and project option dialogs, driven inside their modal
// loops, and the main window's project commands.
#include "controls/folder_picker_dialog.h"
#include "model/files/program_folders.h"
#include "model/formats/project_file.h"
#include "model/options/global_option.h"
#include "model/tables/charset_table.h"
#include "shell/dialog_new.h"
#include "shell/dialog_project.h"
#include "shell/main_window_ids.h"
#include "tests/model/option_test_support.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/group_box_checks.h"
#include "tests/support/gui/screenshot.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

// Runs the steps inside the dialog's modal loop; the steps end it.
int RunModal(wxDialog& dialog, std::function<void()> steps)
{
    // Queued before ShowModal, so the steps run only once the modal loop handles pending events.
    // They may capture the test's locals by reference, because ShowModal does not return before
    // the loop has ended.
    dialog.CallAfter([&dialog, steps = std::move(steps)] {
        steps();
        // Steps that accepted the dialog have already ended the loop, and their wxID_OK must
        // stand. If they left it open, after a refusal or a failed ASSERT, it is cancelled here,
        // as the test would otherwise wait for ever.
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    return dialog.ShowModal();
}

// Gives the dialog tests fixed options, so that the expected texts and list rows do not depend on
// the machine, and a prompter that records messages instead of showing them.
class CProjectDialogTest : public testing::Test
{
protected:
    CProjectDialogTest()
    {
        // The tests look up charsets by index and name in this global table, so it is filled
        // before a dialog is made.
        FillCharsetTable();
        m_pOptions->m_strProjectFolder = "/home/u/Tessellon";
        m_pOptions->m_strProjectName = "Untitled";
        m_pOptions->m_nTargetWidth = 760;
        m_pOptions->m_nTargetHeight = 560;
        // Row 2 goes with the 760 x 560 set above; the New Project dialog is expected to open with
        // that row chosen.
        m_pOptions->m_nTargetWidthIndex = 2;
        m_pOptions->m_strCharset = "iso-8859-1";
    }

    // The texts of the messages so far, oldest first, so that one comparison checks their wording,
    // number and order.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> texts;
        for (const CAskedQuestion& asked : m_prompter.Asked())
            texts.push_back(asked.text);
        return texts;
    }

    // Must stay declared before m_pOptions, whose initialiser calls it: members are initialised in
    // the order of their declaration.
    COptionHarness m_harness;
    std::unique_ptr<CGlobalOption> m_pOptions = m_harness.Make();
    CScriptedPrompter m_prompter;
};

TEST_F(CProjectDialogTest, NewDialogFollowsPresetsAndTypedSizes)
{
    CDialogNew dialog(nullptr, *m_pOptions, m_prompter);
    const int result = RunModal(dialog, [&] {
        SaveWindowScreenshot(&dialog, "dialog_new");
        EXPECT_EQ(dialog.GetNameEdit()->GetValue(), "Untitled");
        // The path shown is the project folder, a slash and the project name.
        EXPECT_EQ(dialog.GetPathEdit()->GetValue(), "/home/u/Tessellon/Untitled");
        EXPECT_EQ(dialog.GetResolutionList()->GetCount(), 7u);
        EXPECT_EQ(dialog.GetResolutionList()->GetSelection(), 2);
        EXPECT_EQ(dialog.GetCharsetList()->GetSelection(), FindCharsetIndex("iso-8859-1"));
        ExpectGroupAround(&dialog, kIdNewGroupName, "Project Name && Path", kGroupCaptionBlue,
            { dialog.GetNameEdit(), dialog.GetPathEdit(), dialog.FindWindow(kIdNewBrowseFolder) });
        ExpectGroupAround(&dialog, kIdNewGroupWebsite, "Website Option", kGroupCaptionBlue,
            { dialog.GetResolutionList(), dialog.GetWidthEdit(), dialog.GetHeightEdit(),
                dialog.GetCharsetList() });

        // SetValue sends a text event as typing does, so the dialog reacts at once. 500 x 560 is
        // none of the presets, and the list moves to its last row, 6 of 0 to 6.
        dialog.GetWidthEdit()->SetValue("500");
        EXPECT_EQ(dialog.GetResolutionList()->GetSelection(), 6);
        // The other direction: choosing row 3 fills both boxes with its size, 980 x 728, and the
        // text events this may cause must not push the list back to row 6.
        dialog.ChooseResolution(3);
        EXPECT_EQ(dialog.GetResolutionList()->GetSelection(), 3);
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), "980");
        EXPECT_EQ(dialog.GetHeightEdit()->GetValue(), "728");

        // A new name replaces the last part of the path, while the folder before it stays.
        dialog.GetNameEdit()->SetValue("shop");
        EXPECT_EQ(dialog.GetPathEdit()->GetValue(), "/home/u/Tessellon/shop");
        dialog.GetCharsetList()->SetSelection(0);
        dialog.Accept();
    });
    ASSERT_EQ(result, wxID_OK);
    // The dialog lives on this test's stack, so its values can still be read after the modal loop
    // has ended.
    const SNewProjectValues& values = dialog.GetValues();
    EXPECT_EQ(values.name, "shop");
    EXPECT_EQ(values.folder, "/home/u/Tessellon/shop");
    EXPECT_EQ(values.charset, g_charsetTable[0].m_strCharsetName);
    EXPECT_EQ(values.width, 980);
    EXPECT_EQ(values.height, 728);
    EXPECT_TRUE(m_prompter.Asked().empty());
}

TEST_F(CProjectDialogTest, NewDialogBrowsesWithTheFolderPicker)
{
    // Answers the first question with a folder and cancels the second.
    struct CPicker : IFolderPicker
    {
        std::optional<std::string> PickFolder(
            const std::string& current, const std::vector<std::string>&) override
        {
            // Notes the folder each browse starts from; the size of the list then tells the first
            // question from the second.
            starts.push_back(current);
            if (starts.size() == 1)
                return std::string("/srv/sites/shop");
            return std::nullopt;
        }
        std::vector<std::string> starts;
    } picker;
    // The picker is a local of this test, so it has to be taken out again before the test returns,
    // or a pointer to a dead object would stay behind.
    SetFolderPicker(&picker);
    CDialogNew dialog(nullptr, *m_pOptions, m_prompter);
    RunModal(dialog, [&] {
        wxWindow* browse = dialog.FindWindow(kIdNewBrowseFolder);
        // An ASSERT in a lambda leaves only the lambda; RunModal then cancels the dialog and the
        // test goes on below it.
        ASSERT_NE(browse, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, kIdNewBrowseFolder);
        click.SetEventObject(browse);
        browse->ProcessWindowEvent(click);
        EXPECT_EQ(dialog.GetPathEdit()->GetValue(), "/srv/sites/shop");
        browse->ProcessWindowEvent(click);
        EXPECT_EQ(dialog.GetPathEdit()->GetValue(), "/srv/sites/shop") << "cancel keeps the path";
    });
    SetFolderPicker(nullptr);
    // The second browse starts from the folder picked by the first, not from the path the dialog
    // opened with.
    EXPECT_EQ(picker.starts, (std::vector<std::string> { "/home/u/Tessellon/Untitled", "/srv/sites/shop" }));
}

// One refused input: the name and size typed, the messages expected in order, and the text the
// width box must hold afterwards.
struct SNewRefusalCase
{
    const char* name;
    const char* projectName;
    const char* width;
    const char* height;
    std::vector<std::string> told;
    const char* widthAfter;
};

class CNewDialogRefusalTest : public CProjectDialogTest, public testing::WithParamInterface<SNewRefusalCase>
{
};

TEST_P(CNewDialogRefusalTest, SaysWhyAndStaysOpen)
{
    const SNewRefusalCase& row = GetParam();
    CDialogNew dialog(nullptr, *m_pOptions, m_prompter);
    bool stayedOpen = false;
    RunModal(dialog, [&] {
        // The three boxes are filled before Accept, so each row is judged as a whole, and one
        // Accept may give more than one message.
        dialog.GetNameEdit()->SetValue(row.projectName);
        dialog.GetWidthEdit()->SetValue(row.width);
        dialog.GetHeightEdit()->SetValue(row.height);
        dialog.Accept();
        // Read inside the steps, because RunModal ends the dialog right after them and IsModal
        // would then be false in every case.
        stayedOpen = dialog.IsModal();
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), row.widthAfter);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Told(), row.told);
}

// A bad name leaves the width at 760. In the last row, "0" and an empty height are both too small:
// each side gives its own message, width first, and the width box is set to the least size, 100.
INSTANTIATE_TEST_SUITE_P(Refusals, CNewDialogRefusalTest,
    testing::Values(
        SNewRefusalCase { "EmptyName", "", "760", "560", { "Error: Project name is empty." }, "760" },
        SNewRefusalCase {
            "NameWithSlash", "a/b", "760", "560", { "Error: A project name cannot hold \"/\"." }, "760" },
        SNewRefusalCase { "ZeroWidthAndHeight", "shop", "0", "",
            { "The target width must be larger than 100 pixel.",
                "The target height must be larger than 100 pixel." },
            "100" }),
    [](const testing::TestParamInfo<SNewRefusalCase>& info) { return std::string(info.param.name); });

// Adds a project whose page has a size of its own, 850 x 1200, and a charset name meant to be
// missing from the table, so that the dialog has to fall back on both lists.
class CProjectOptionDialogTest : public CProjectDialogTest
{
protected:
    CProjectOptionDialogTest()
    {
        CProjectPage& page = *m_project.m_pCurrentPage;
        page.m_nWidth = 850;
        page.m_nHeight = 1200;
        page.m_strCharset = "x-unknown";
    }
    CProject m_project { CProject::WorkFolder::kNone };
};

TEST_F(CProjectOptionDialogTest, OpensWithThePagesSizeAndWritesItBack)
{
    CDialogProject dialog(nullptr, m_project, m_prompter);
    const int result = RunModal(dialog, [&] {
        SaveWindowScreenshot(&dialog, "dialog_project");
        // 850 x 1200 is shown as row 4, which stands for the page's own size: choosing row 1 gives
        // a width of 980, and going back to row 4 gives 850 again.
        EXPECT_EQ(dialog.GetScreenSizeList()->GetSelection(), 4);
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), "850");
        EXPECT_EQ(dialog.GetHeightEdit()->GetValue(), "1200");
        // The unknown charset shows as row 0. Accepting without touching the list then writes that
        // row's name into the page, as checked below.
        EXPECT_EQ(dialog.GetCharsetList()->GetSelection(), 0);
        ExpectGroupAround(&dialog, kIdProjectGroupLanguage, "Local Language", kGroupCaptionBlue,
            { dialog.GetCharsetList() });
        ExpectGroupAround(&dialog, kIdProjectGroupSize, "Target Screen Size", kGroupCaptionBlue,
            { dialog.GetScreenSizeList(), dialog.GetWidthEdit(), dialog.GetHeightEdit() });
        dialog.ChooseScreenSize(1);
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), "980");
        dialog.ChooseScreenSize(4);
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), "850");
        // ChangeValue sends no text event, so the number is first looked at in Accept. 250000 is
        // cut to 100000 without a message, and the dialog still closes with OK.
        dialog.GetWidthEdit()->ChangeValue("250000");
        dialog.Accept();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(m_project.m_pCurrentPage->m_nWidth, 100000);
    EXPECT_EQ(m_project.m_pCurrentPage->m_nHeight, 1200);
    EXPECT_EQ(m_project.m_pCurrentPage->m_strCharset, g_charsetTable[0].m_strCharsetName);
    EXPECT_TRUE(m_prompter.Asked().empty());
}

TEST_F(CProjectOptionDialogTest, BothSidesTooSmallGiveBothMessagesAndChangeNothing)
{
    CDialogProject dialog(nullptr, m_project, m_prompter);
    bool stayedOpen = false;
    RunModal(dialog, [&] {
        // 99 is one below the least size, and "abc" is no number; both are refused, and both boxes
        // are set to 100.
        dialog.GetWidthEdit()->ChangeValue("99");
        dialog.GetHeightEdit()->ChangeValue("abc");
        dialog.Accept();
        stayedOpen = dialog.IsModal();
        EXPECT_EQ(dialog.GetWidthEdit()->GetValue(), "100");
        EXPECT_EQ(dialog.GetHeightEdit()->GetValue(), "100");
        // Now both are at the least size, which is accepted.
        dialog.Accept();
    });
    EXPECT_TRUE(stayedOpen);
    // Two messages in all, both from the first Accept: the second one, with 100 in each box, adds
    // none.
    EXPECT_EQ(Told(),
        (std::vector<std::string> { "The target width must be larger than 100 pixel.",
            "The target height must be larger than 100 pixel." }));
    // These values come from the second Accept, which took the corrected boxes.
    EXPECT_EQ(m_project.m_pCurrentPage->m_nWidth, 100);
    EXPECT_EQ(m_project.m_pCurrentPage->m_nHeight, 100);
}

using CMainWindowCommandTest = CShellTest;

TEST_F(CMainWindowCommandTest, SaveButtonOnAnUntitledProjectSavesAsAndRetitles)
{
    CDialogMain* main = OpenMainWindow();
    // The answer is queued before the click, since the save dialog is asked for while the click is
    // being handled.
    m_dialogs.m_savePaths.push_back(m_scratch.Path("mysite.kvp"));
    wxCommandEvent click(wxEVT_BUTTON, kIdSaveButton);
    main->ProcessWindowEvent(click);

    EXPECT_EQ(m_dialogs.m_asked, (std::vector<std::string> { "Save as" }));
    EXPECT_TRUE(std::filesystem::exists(m_scratch.Path("mysite.kvp")));
    // The title takes the name from the chosen file, without its folder and extension.
    EXPECT_EQ(main->GetTitle(), "Tessellon - mysite");
}

TEST_F(CMainWindowCommandTest, NewFromTheMenuShowsTheThemePanelAndRefreshesThePreview)
{
    CDialogMain* main = OpenMainWindow();
    // Opening the window may already have refreshed the preview. With the list emptied, a
    // RefreshPreview found below can only come from the New command.
    Placeholder(main->GetPageView())->ClearCalls();
    m_dialogs.m_newProjects.push_back(
        SNewProjectValues { "shop", m_scratch.Path("shop"), "utf-8", 980, 728 });
    wxCommandEvent command(wxEVT_MENU, kCmdNew);
    main->ProcessWindowEvent(command);

    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Theme);
    EXPECT_EQ(main->GetTitle(), "Tessellon - shop");
    // A new project counts as modified although nothing has been edited yet.
    EXPECT_TRUE(main->IsProjectModified());
    const std::vector<std::string>& calls = Placeholder(main->GetPageView())->GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RefreshPreview"), calls.end());
    const std::vector<std::string>& themeCalls = Placeholder(main->GetThemeWindow())->GetCalls();
    // The theme window's list was not cleared, so only its last entry is checked: the empty design
    // has to be the final call it gets.
    EXPECT_EQ(themeCalls.back(), "ApplyEmptyDesign");
}

TEST_F(CMainWindowCommandTest, CancelOnClosingAModifiedProjectKeepsTheProgramRunning)
{
    CDialogMain* main = OpenMainWindow();
    main->SetProjectModified();
    // Close asks its question before it returns, so the answer must be waiting by then.
    m_prompter.Push(PromptAnswer::Cancel);
    // Close returns false when the window refuses to close, which is how Cancel shows here.
    EXPECT_FALSE(main->Close());
    // Lets events still pending run, so that the check below also covers anything the refused
    // close left queued.
    FlushEvents();
    EXPECT_FALSE(main->IsBeingDeleted());
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Save active project?");
}

TEST_F(CMainWindowCommandTest, ClosingWritesOneMoreAutoSavedCopy)
{
    // Nothing is edited or saved between opening and closing, so the copy counted below does not
    // depend on a change to the project.
    OpenMainWindow();
    CloseMainWindow();
    const std::string folder = GetAutoSaveFolder();
    // Stops here on an empty name, because directory_iterator would throw on it.
    ASSERT_FALSE(folder.empty());
    size_t copies = 0;
    // The comparison adds 1 for a .kvp file and 0 for any other entry, so other files in the
    // folder do not disturb the count.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        copies += entry.path().extension() == ".kvp";
    EXPECT_EQ(copies, 1u);
}

} // namespace
