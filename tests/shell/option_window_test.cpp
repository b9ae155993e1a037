// The global option window: its pages show the options, OK writes every
// page back, Cancel writes nothing, the charset question acts at once, the
// window follows the page's height, and Enter or Esc in a page does nothing.
#include "controls/hover_button.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"
#include "shell/options/dialog_option_new.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/group_box_checks.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

class COptionWindowTest : public testing::Test
{
protected:
    COptionWindowTest()
    {
        FillCharsetTable();
        m_pOptions = m_harness.Make();
        // One browser path is empty and the other set, so the Found and Not Found labels do not
        // depend on what the machine has installed.
        m_pOptions->m_astrBrowserPath[kBrowserFirefox].clear();
        m_pOptions->m_astrBrowserPath[kBrowserChrome] = "/usr/bin/chromium";
        m_services.pPrompter = &m_prompter;
        m_services.fnResetPageView = [this] { ++m_resets; };
        m_services.fnBrowseProgram = [](wxWindow*) { return std::string("/opt/viewer/run"); };
    }

    // Each window is recorded in m_dialogs, so a test may open several and need not destroy them
    // itself.
    CDialogOptionNew* Open()
    {
        auto* dialog = new CDialogOptionNew(nullptr, *m_pOptions, m_services);
        dialog->m_pProject = &m_project;
        m_dialogs.push_back(dialog);
        return dialog;
    }

    ~COptionWindowTest() override
    {
        // Destroy on a top-level window defers the deletion to the event loop, so the flush below
        // lets it happen while the options, project and services are still alive; members go only
        // after this body.
        for (CDialogOptionNew* dialog : m_dialogs)
            dialog->Destroy();
        FlushEvents();
    }

    // Runs the window modally; the action runs inside its loop.
    static int RunModal(CDialogOptionNew* dialog, std::function<void()> action)
    {
        // Queued before ShowModal because that call blocks; the modal loop then runs the action.
        // The action must end the window itself with OK or Cancel, or ShowModal never returns.
        wxTheApp->CallAfter(std::move(action));
        return dialog->ShowModal();
    }

    // Sends the button event straight to the control. The handlers have finished when this
    // returns, so a caller can read their effect on the next line, and the button's page need not
    // be showing.
    static void Click(wxWindow* control)
    {
        wxCommandEvent click(wxEVT_BUTTON, control->GetId());
        click.SetEventObject(control);
        control->ProcessWindowEvent(click);
    }

    // Searches below the given page only, so an id used on two pages still gives that page's
    // control. A missing control and one of another type both come back as null and are reported
    // with the id.
    template <class T> static T* Find(COptionPage* page, int id)
    {
        T* control = dynamic_cast<T*>(page->FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    COptionHarness m_harness;
    // Declared after the harness that makes it, so it is destroyed first.
    std::unique_ptr<CGlobalOption> m_pOptions;
    CProject m_project { CProject::WorkFolder::kNone };
    CScriptedPrompter m_prompter;
    COptionWindowServices m_services;
    int m_resets = 0;
    std::vector<CDialogOptionNew*> m_dialogs;
};

TEST_F(COptionWindowTest, PagesShowTheOptionsAndTheWindowFollowsTheirHeight)
{
    m_pOptions->m_strProjectFolder = "/home/me/Projects";
    m_pOptions->m_nAutoSaveInterval = 25;
    m_pOptions->m_nNewWindowType = 10;
    m_pOptions->m_strNewWindowCode = "rel=\"external\"";
    CDialogOptionNew* dialog = Open();
    dialog->Show();
    FlushEvents();

    // Indexed by page number, so the order must follow the pages and there must be a name for each
    // of kOptionPageCount.
    const char* names[] = { "common", "preview", "updates", "source", "codes" };
    for (int index = 0; index < kOptionPageCount; ++index) {
        dialog->ShowPage(index);
        FlushEvents();
        EXPECT_EQ(dialog->GetShownPage(), index);
        // Exactly one page button may look pressed, so the other buttons are checked as well as
        // the shown page's own.
        for (int other = 0; other < kOptionPageCount; ++other)
            EXPECT_EQ(dialog->GetPageButton(other)->IsPressed(), other == index);
        COptionPage* page = dialog->GetOptionPage(index);
        const wxSize client = dialog->GetClientSize();
        // GetBottom is the last row inside the rectangle: a page at y 40 with height 300 gives
        // 339, and the client area must then be at least 340 high.
        EXPECT_GE(client.y, page->GetRect().GetBottom() + 1);
        // OK stays near the bottom edge, whatever the page's height.
        const wxWindow* ok = dialog->FindWindow(wxID_OK);
        // The top of OK may lie 30 to 46 pixels above the bottom edge.
        EXPECT_NEAR(client.y - ok->GetPosition().y, 38, 8);
        SaveWindowScreenshot(dialog, std::string("option_window_") + names[index]);
    }
    // Every group is the program's group box with a blue caption, around its controls.
    struct SGroupRow
    {
        int page;
        int id;
        const char* caption;
        int inside;
    };
    const SGroupRow groups[] = {
        { 0, kIdCommonGroup, "Common Options", kIdCharset },
        { 1, kIdPreviewGroup, "Preview Program ( After Generation )", kIdPreviewCustomPath },
        { 2, kIdAutoSaveGroup, "Auto Save", kIdAutoSaveMinutes },
        { 2, kIdUpdatesGroup, "Updates", kIdCheckNow },
        { 2, kIdStartupGroup, "Startup", kIdLoadElementPageOnUse },
        { 2, kIdColorAdjustGroup, "Global Color Adjustment", kIdCompatibleColorAdjust },
        { 3, kIdSourceViewerGroup, "Source Viewer", kIdCustomViewerPath },
        { 3, kIdSourceFormattingGroup, "Source Formatting", kIdMultiLineStyle },
        { 4, kIdNewWindowGroup, "Open as New Window Codes", kIdNewWindowCode },
        { 4, kIdCompatibilityGroup, "Compatibility", kIdCompatibilityHelp },
    };
    for (const SGroupRow& row : groups) {
        COptionPage* page = dialog->GetOptionPage(row.page);
        ExpectGroupAround(page, row.id, row.caption, kGroupCaptionBlue, { page->FindWindow(row.inside) });
    }
    EXPECT_EQ(Find<wxTextCtrl>(dialog->GetOptionPage(0), kIdProjectFolder)->GetValue(), "/home/me/Projects");
    EXPECT_EQ(Find<wxTextCtrl>(dialog->GetOptionPage(2), kIdAutoSaveMinutes)->GetValue(), "25");
    EXPECT_EQ(Find<wxRadioButton>(dialog->GetOptionPage(1), kIdPreviewFirefox)->GetLabel(), "Firefox (Not Found)");
    EXPECT_EQ(Find<wxRadioButton>(dialog->GetOptionPage(1), kIdPreviewChrome)->GetLabel(), "Google Chrome (Found)");
    EXPECT_TRUE(Find<wxTextCtrl>(dialog->GetOptionPage(4), kIdNewWindowCode)->IsEnabled());
}

TEST_F(COptionWindowTest, CancelWritesNothingButTheCharsetAnswerStays)
{
    // Starts different from the charset chosen below, so the change to utf-8 can be seen.
    m_project.m_pCurrentPage->m_strCharset = "iso-8859-1";
    const std::string folder = m_pOptions->m_strProjectFolder;
    const int32_t viewer = m_pOptions->m_nSourceViewerType;
    m_prompter.Push(PromptAnswer::Yes);
    CDialogOptionNew* dialog = Open();
    const int result = RunModal(dialog, [&] {
        COptionPage* common = dialog->GetOptionPage(0);
        Find<wxTextCtrl>(common, kIdProjectFolder)->ChangeValue("/somewhere/else");
        auto* charset = Find<wxChoice>(common, kIdCharset);
        // SetSelection sends no event, so the choice event is built and sent by hand; without it
        // the charset question would not be asked.
        charset->SetSelection(FindCharsetIndex("utf-8"));
        wxCommandEvent chosen(wxEVT_CHOICE, kIdCharset);
        chosen.SetEventObject(charset);
        chosen.SetInt(charset->GetSelection());
        charset->ProcessWindowEvent(chosen);
        dialog->ShowPage(3);
        // Browsing switches the page to the custom viewer, which gives Cancel a pending change to
        // drop on this page too.
        Click(dialog->GetOptionPage(3)->FindWindow(kIdBrowseProgram));
        Click(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Apply the charset to active project?");
    EXPECT_EQ(m_project.m_pCurrentPage->m_strCharset, "utf-8");
    EXPECT_EQ(m_pOptions->m_strProjectFolder, folder);
    EXPECT_EQ(m_pOptions->m_nSourceViewerType, viewer);
}

TEST_F(COptionWindowTest, OkWritesEveryPage)
{
    // Starts away from 10, the value that the Custom choice must write.
    m_pOptions->m_nSourceViewerType = 0;
    CDialogOptionNew* dialog = Open();
    const int result = RunModal(dialog, [&] {
        Find<wxTextCtrl>(dialog->GetOptionPage(0), kIdCssFileName)->ChangeValue("site.css");
        COptionPage* updates = dialog->GetOptionPage(2);
        // Zero is a whole number, so it is accepted without a prompt but stored as 1, the value
        // checked after OK.
        Find<wxTextCtrl>(updates, kIdAutoSaveMinutes)->ChangeValue("0");
        // The chosen program checks Custom and enables its edit.
        COptionPage* source = dialog->GetOptionPage(3);
        Click(source->FindWindow(kIdBrowseProgram));
        EXPECT_TRUE(Find<wxRadioButton>(source, kIdCustomRadio)->GetValue());
        EXPECT_FALSE(Find<wxRadioButton>(source, kIdInternalViewer)->GetValue());
        EXPECT_TRUE(Find<wxTextCtrl>(source, kIdCustomViewerPath)->IsEnabled());
        // Reset acts on the Page View at once.
        Click(dialog->GetOptionPage(1)->FindWindow(kIdResetPageView));
        Click(dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(m_pOptions->m_strCssFileName, "site.css");
    EXPECT_EQ(m_pOptions->m_nAutoSaveInterval, 1);
    EXPECT_EQ(m_pOptions->m_nSourceViewerType, 10);
    EXPECT_EQ(m_pOptions->m_strCustomSourceViewer, "/opt/viewer/run");
    EXPECT_EQ(m_resets, 1);
    // The Preview page's button shares its number with the Common page
    // button; it did not switch pages.
}

// The fault: "abc" in the auto-save box became 1 minute without a word,
// and an auto-saved file appeared every minute. OK says what is wrong and
// the box keeps the value it had; the window stays open.
TEST_F(COptionWindowTest, Regression_AnAutoSaveIntervalThatIsNoNumberIsRefusedAndTheBoxKeepsItsValue)
{
    // Letters, nothing at all, digits with a letter after them, and a fraction: a leading number
    // is not enough to pass.
    for (const char* typed : { "abc", "", "12x", "1.5" }) {
        SCOPED_TRACE(typed);
        m_pOptions->m_nAutoSaveInterval = 10;
        // The prompter lives through all four rounds and keeps its earlier questions, so each
        // round looks only at the entry added after this count.
        const size_t before = m_prompter.Asked().size();
        CDialogOptionNew* dialog = Open();
        std::string shown;
        int pageShown = -1;
        const int result = RunModal(dialog, [&] {
            COptionPage* updates = dialog->GetOptionPage(2);
            auto* box = Find<wxTextCtrl>(updates, kIdAutoSaveMinutes);
            box->ChangeValue(typed);
            Click(dialog->FindWindow(wxID_OK));
            // Read between the two OK clicks: the first is refused and puts 10 back, and the
            // second then succeeds with that value and ends the modal loop.
            shown = box->GetValue().utf8_string();
            pageShown = dialog->GetShownPage();
            Click(dialog->FindWindow(wxID_OK));
        });
        EXPECT_EQ(result, wxID_OK);
        ASSERT_EQ(m_prompter.Asked().size(), before + 1);
        EXPECT_EQ(m_prompter.Asked()[before].text,
            "\"" + std::string(typed) + "\" is not a whole number. The box keeps its value, 10.");
        EXPECT_EQ(m_prompter.Asked()[before].icon, PromptIcon::Warning);
        EXPECT_EQ(shown, "10");
        // The action never calls ShowPage, so the page holding the refused box must be up after
        // the refusal.
        EXPECT_EQ(pageShown, 2);
        EXPECT_EQ(m_pOptions->m_nAutoSaveInterval, 10);
    }
}

TEST_F(COptionWindowTest, EnterAndEscapeInAPageDoNothing)
{
    CDialogOptionNew* dialog = Open();
    const int result = RunModal(dialog, [&] {
        wxTextCtrl* edit = Find<wxTextCtrl>(dialog->GetOptionPage(0), kIdCssFileName);
        for (int key : { WXK_ESCAPE, WXK_RETURN }) {
            // A char hook event climbs from the edit to its dialog, where wxWidgets by default
            // takes Escape as Cancel.
            wxKeyEvent press(wxEVT_CHAR_HOOK);
            press.m_keyCode = key;
            press.SetEventObject(edit);
            edit->ProcessWindowEvent(press);
        }
        FlushEvents();
        // Checked after the flush, so that a close queued by either key would have taken effect.
        EXPECT_TRUE(dialog->IsModal());
        // Typed after both keys, so finding it in the options proves that the window still worked
        // and that OK, not a key, closed it.
        edit->ChangeValue("kept.css");
        Click(dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(m_pOptions->m_strCssFileName, "kept.css");
}

} // namespace
