// The dialogs' control helpers on real controls: numbers and texts out of
// edit fields, combo selections, comparisons, font names, and the file and
// folder choosers.
#include "controls/dialog_controls.h"
#include "controls/file_dialogs.h"
#include "controls/folder_picker_dialog.h"
#include "controls/hover_button.h"
#include "model/files/file_filters.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Runs the dialog helpers against real wxWidgets controls and checks both the values they return
// and what the controls show afterwards. The fixture gives its tests a frame as parent for the
// controls its small factories make; the frame stays hidden except where theme events are wanted.
// The chooser and picker tests do without the fixture: they either install a replacement through a
// setter, and pass nullptr when done, or queue an answer before a modal dialog opens.
class CDialogControlsTest : public testing::Test
{
protected:
    CDialogControlsTest()
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, "Controls"))
    {
    }
    ~CDialogControlsTest() override
    {
        // Destroy puts off the deletion of a top-level window, so the events are flushed to let
        // the frame and its controls go before the next test.
        m_pFrame->Destroy();
        FlushEvents();
    }

    wxTextCtrl* Edit(const wxString& text) { return new wxTextCtrl(m_pFrame, wxID_ANY, text); }
    wxChoice* Combo(std::initializer_list<const char*> items)
    {
        auto* combo = new wxChoice(m_pFrame, wxID_ANY);
        for (const char* item : items)
            combo->Append(item);
        return combo;
    }

    wxFrame* m_pFrame;
};

TEST_F(CDialogControlsTest, NumbersAndTextsComeOutOfAnyControl)
{
    // Starts at 99 so that the 0 read from an empty field is seen to be written and not left over.
    int32_t value = 99;
    GetControlInt(value, Edit(""));
    EXPECT_EQ(value, 0);
    GetControlInt(value, Edit(" -5"));
    EXPECT_EQ(value, -5);
    // Reading stops at the first character that is not part of the number, so a unit does no harm.
    GetControlInt(value, new wxStaticText(m_pFrame, wxID_ANY, "12px"));
    EXPECT_EQ(value, 12);
    float number = 3.0f;
    GetControlFloat(Edit("1.25em"), number);
    EXPECT_FLOAT_EQ(number, 1.25f);

    std::string text;
    GetControlText(Edit(wxString::FromUTF8("Grüße")), text);
    EXPECT_EQ(text, "Grüße");
    wxChoice* choice = Combo({ "not-set", "arial" });
    choice->SetSelection(1);
    EXPECT_EQ(GetControlCString(choice), "arial");
}

// One row of the clamping test: the text in the field, the number expected from it, and the text
// the field must show afterwards. The last two can differ, as a number in range keeps its unit.
struct SClampCase
{
    const char* name;
    const char* text;
    int32_t value;
    const char* shown;
};

class CClampedEditTest : public CDialogControlsTest, public testing::WithParamInterface<SClampCase>
{
};

TEST_P(CClampedEditTest, CorrectedNumbersAreWrittenBack)
{
    wxTextCtrl* edit = Edit(GetParam().text);
    int changes = 0;
    // Bound after the field has its first text, so only the helper's own writing could be counted.
    // It must raise no text event, or handlers would take the correction for typing.
    edit->Bind(wxEVT_TEXT, [&changes](wxCommandEvent&) { ++changes; });
    int32_t value = -1;
    GetControlIntClamped(value, edit);
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(edit->GetValue(), GetParam().shown);
    EXPECT_EQ(changes, 0);
}

// The rows put the limits at 1 and 10000: empty, 0 and -7 rise to 1, 20000 falls to 10000, and
// 250px stays as typed.
INSTANTIATE_TEST_SUITE_P(Texts, CClampedEditTest,
    testing::Values(SClampCase { "Empty", "", 1, "1" }, SClampCase { "Zero", "0", 1, "1" },
        SClampCase { "Negative", "-7", 1, "1" }, SClampCase { "TooLarge", "20000", 10000, "10000" },
        SClampCase { "InRangeIsLeftAlone", "250px", 250, "250px" }),
    [](const testing::TestParamInfo<SClampCase>& info) { return std::string(info.param.name); });

// Matching looks at the start of an entry and ignores case, so "VERD" finds verdana. A text that
// matches nothing is appended and selected.
TEST_F(CDialogControlsTest, SelectOrAddFindsByTheStartOrAppends)
{
    wxChoice* fonts = Combo({ "not-set", "arial", "verdana" });
    SelectOrAddComboString("ari", fonts);
    EXPECT_EQ(fonts->GetSelection(), 1);
    SelectOrAddComboString("VERD", fonts);
    EXPECT_EQ(fonts->GetSelection(), 2);
    SelectOrAddComboString("tahoma", fonts);
    EXPECT_EQ(fonts->GetCount(), 4u);
    EXPECT_EQ(fonts->GetSelection(), 3);
    EXPECT_EQ(fonts->GetString(3), "tahoma");
    // An empty text goes to entry 0 and adds nothing: the count stays at the 4 reached with
    // tahoma.
    SelectOrAddComboString("", fonts);
    EXPECT_EQ(fonts->GetSelection(), 0);
    EXPECT_EQ(fonts->GetCount(), 4u);
}

TEST_F(CDialogControlsTest, ComboTextsAndIndexes)
{
    wxChoice* combo = Combo({ "not-set", "arial", "verdana" });
    // With nothing selected both helpers must leave the caller's string alone, which the preset
    // text makes visible.
    std::string text = "kept";
    GetComboTextOrEmpty(combo, text);
    EXPECT_EQ(text, "kept");
    GetComboIndexText(text, combo);
    EXPECT_EQ(text, "kept");
    // The entry "not-set" is read as an empty text, not as its own wording.
    combo->SetSelection(0);
    GetComboTextOrEmpty(combo, text);
    EXPECT_EQ(text, "");
    combo->SetSelection(2);
    GetComboTextOrEmpty(combo, text);
    EXPECT_EQ(text, "verdana");
    GetComboIndexText(text, combo);
    EXPECT_EQ(text, "2");

    // An editable combo gives what its field shows.
    auto* editable = new wxComboBox(m_pFrame, wxID_ANY, "12px");
    EXPECT_EQ(GetWindowText(editable), "12px");
}

// Selections are compared by index and item data by the stored pointer, so lists with different
// texts or a different order can still be equal.
TEST_F(CDialogControlsTest, ComparisonsOfTwoControls)
{
    EXPECT_TRUE(AreControlTextsEqual(Edit("Solid"), Edit("Solid")));
    EXPECT_FALSE(AreControlTextsEqual(Edit("Solid"), Edit("solid")));

    wxChoice* a = Combo({ "one", "two" });
    wxChoice* b = Combo({ "uno", "dos" });
    EXPECT_FALSE(AreComboSelectionsEqual(a, b)); // nothing selected
    a->SetSelection(1);
    EXPECT_FALSE(AreComboSelectionsEqual(a, b));
    b->SetSelection(1);
    EXPECT_TRUE(AreComboSelectionsEqual(a, b));
    // Without data both entries count as 0.
    EXPECT_TRUE(AreComboItemDataEqual(a, b));

    // Only the addresses matter. The two lists hold them in opposite order, so index 1 of c and
    // index 0 of d are both blue, while index 1 of both is a mismatch.
    int red = 0, blue = 0;
    wxChoice* c = Combo({});
    wxChoice* d = Combo({});
    c->Append("red", &red);
    c->Append("blue", &blue);
    d->Append("blue", &blue);
    d->Append("red", &red);
    c->SetSelection(1);
    EXPECT_FALSE(AreComboItemDataEqual(c, d));
    d->SetSelection(0);
    EXPECT_TRUE(AreComboItemDataEqual(c, d));
    d->SetSelection(1);
    EXPECT_FALSE(AreComboItemDataEqual(c, d));
}

// The buttons look their font and colours up once for all of them; a new
// theme brings its own.
TEST_F(CDialogControlsTest, HoverButtonsTakeANewThemesLooks)
{
    auto* button = new CHoverButton(m_pFrame, wxID_ANY, "Go", wxPoint(10, 10), wxSize(80, 24));
    m_pFrame->Show();
    FlushEvents();
    const wxVisualAttributes before = button->GetDefaultAttributes();
    int themeChanges = 0;
    // Skipping the event lets the button's own handling run after the count.
    button->Bind(wxEVT_SYS_COLOUR_CHANGED, [&](wxSysColourChangedEvent& event) {
        ++themeChanges;
        event.Skip();
    });
    GtkSettings* settings = gtk_settings_get_default();
    gchar* theme = nullptr;
    // g_object_get hands over a copy of the string, which has to be freed once it is held in
    // oldTheme.
    g_object_get(settings, "gtk-theme-name", &theme, nullptr);
    const std::string oldTheme = theme ? theme : "Adwaita";
    g_free(theme);

    g_object_set(settings, "gtk-theme-name", "HighContrastInverse", nullptr);
    const bool told = RunEventLoopUntil([&] { return themeChanges > 0; });
    const wxVisualAttributes after = button->GetDefaultAttributes();
    // The old theme is put back before the first assertion that can end the test, so a failure
    // does not leave later tests with the other theme. The wait for a second event lets the button
    // learn of the return before its colours are compared again.
    g_object_set(settings, "gtk-theme-name", oldTheme.c_str(), nullptr);
    RunEventLoopUntil([&] { return themeChanges > 1; });

    ASSERT_TRUE(told);
    EXPECT_TRUE(after.colFg != before.colFg || after.colBg != before.colBg);
    EXPECT_EQ(button->GetDefaultAttributes().colFg, before.colFg) << "the first theme back";
}

// One of the two families has to be installed for this to pass. The equal addresses show that a
// second call hands out the same list and not a new one.
TEST(FontNamesTest, InstalledFamiliesAreListedOnce)
{
    const std::vector<std::string>& names = GetInstalledFontNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
        [](const std::string& name) { return name == "DejaVu Sans" || name == "Liberation Sans"; }));
    EXPECT_EQ(&GetInstalledFontNames(), &names);
    EXPECT_EQ(GetInstalledFontNames().size(), names.size());
}

// Takes the place of the file dialog: it gives the preset answer at once and records each
// wildcard, so no window opens.
class CScriptedFileChooser : public IOpenFileChooser
{
public:
    std::string ChooseOpenFile(const std::string& wildcard) override
    {
        m_wildcards.push_back(wildcard);
        return m_answer;
    }
    std::vector<std::string> m_wildcards;
    std::string m_answer;
};

TEST(FileDialogsTest, BrowseCallsPassTheirFilterInBothCases)
{
    CScriptedFileChooser chooser;
    SetOpenFileChooser(&chooser);
    chooser.m_answer = "/home/me/pictures/Logo.GIF";
    EXPECT_EQ(BrowseForImageFile(), "/home/me/pictures/Logo.GIF");
    chooser.m_answer = "";
    EXPECT_EQ(BrowseForExecutableFile(), "");
    BrowseForFileWithFilter("Flash Files (*.swf)|*.swf||");
    // Taken out before the checks because the chooser lives on this test's stack: a failed ASSERT
    // would leave the test with the pointer still installed.
    SetOpenFileChooser(nullptr);

    ASSERT_EQ(chooser.m_wildcards.size(), 3u);
    EXPECT_EQ(chooser.m_wildcards[0], MakeCaseBlindWildcard(kImageFileFilter));
    EXPECT_NE(chooser.m_wildcards[0].find("*.gif;*.GIF"), std::string::npos);
    EXPECT_EQ(chooser.m_wildcards[1], "Executable File|*");
    // The closing bars of the filter are gone and the pattern is there in both cases.
    EXPECT_EQ(chooser.m_wildcards[2], "Flash Files (*.swf)|*.swf;*.SWF");
    EXPECT_NE(dynamic_cast<CWxOpenFileChooser*>(&GetOpenFileChooser()), nullptr);
}

TEST(FolderPickerDialogTest, OffersTheCurrentAndRecentFoldersOnce)
{
    // The current folder leads and the history follows in its order, without empty entries or
    // repeats: three folders remain.
    CDialogFolderPicker dialog(nullptr, "/srv/site", { "/home/me", "", "/srv/site", "/tmp/x", "" });
    EXPECT_EQ(dialog.GetOfferedFolders(), (std::vector<std::string> { "/srv/site", "/home/me", "/tmp/x" }));
    EXPECT_EQ(dialog.GetFolder(), "/srv/site");
    dialog.Show();
    FlushEvents();
    SaveWindowScreenshot(&dialog, "folder_picker");
}

// Answers the picker's dialog once it runs: types a folder and presses a button.
void AnswerFolderPicker(const std::string& folder, int buttonId)
{
    // Queued before PickFolder is called, because its modal loop holds the test up until the
    // dialog closes. The answer runs inside that loop, when the dialog is among the top-level
    // windows.
    wxTheApp->CallAfter([folder, buttonId] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<CDialogFolderPicker*>(window)) {
                dialog->SetFolder(folder);
                wxWindow* button = dialog->FindWindow(buttonId);
                ASSERT_NE(dynamic_cast<CHoverButton*>(button), nullptr);
                wxCommandEvent click(wxEVT_BUTTON, buttonId);
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
        }
    });
}

TEST(FolderPickerDialogTest, OkGivesTheFolderAndCancelGivesNone)
{
    CWxFolderPicker picker;
    AnswerFolderPicker("/srv/chosen", wxID_OK);
    EXPECT_EQ(picker.PickFolder("/srv/site", {}), std::optional<std::string>("/srv/chosen"));
    AnswerFolderPicker("/srv/other", wxID_CANCEL);
    EXPECT_EQ(picker.PickFolder("/srv/site", {}), std::nullopt);
}

// The picker in place answers both calls. The history starts as ten empty entries and ends with
// the picked folder first and the starting folder second.
TEST(FolderPickerDialogTest, BrowseCallsUseThePickerInPlace)
{
    struct CFixedPicker : IFolderPicker
    {
        std::optional<std::string> PickFolder(const std::string&, const std::vector<std::string>&) override
        {
            return "/srv/picked";
        }
    } picker;
    SetFolderPicker(&picker);
    std::vector<std::string> recent(10);
    EXPECT_EQ(BrowseForFolderWithHistory("/srv/site", recent), "/srv/picked");
    EXPECT_EQ(BrowseForFolder("/srv/site"), "/srv/picked");
    SetFolderPicker(nullptr);
    EXPECT_EQ(recent[0], "/srv/picked");
    EXPECT_EQ(recent[1], "/srv/site");
}

} // namespace
