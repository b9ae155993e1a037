// The Element Tool's editing dialogs under a real display, each shown from
// a test frame: the row editor's merge message, the colourful item, the
// font name list's in-place editing, the column widths, the HTML editor's
// keys and layout, the image and link dialog, and the thumbnail of a web
// view. Each saves its picture.
#include "controls/combo_color_picker.h"
#include "controls/folder_picker_dialog.h"
#include "controls/hover_button.h"
#include "controls/list_controls.h"
#include "controls/thumbnail_picker.h"
#include "element_tool/dialogs/dialog_edit_colorful.h"
#include "element_tool/dialogs/dialog_edit_font_name.h"
#include "element_tool/dialogs/dialog_edit_table_width.h"
#include "element_tool/dialogs/dialog_get_image_and_link.h"
#include "element_tool/dialogs/dialog_get_strings.h"
#include "element_tool/dialogs/dialog_get_thumbnail.h"
#include "element_tool/dialogs/dialog_html_editor.h"
#include "html_editor/html_editor.h"
#include "tests/element_dialogs_core/scripted_string_asker.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The frame the dialogs open over, as a property page's window would be.
class ElementDialogs : public testing::Test
{
protected:
    // The frame is made on the heap because wx deletes its windows itself after Destroy; the
    // fixture keeps a plain pointer to it.
    ElementDialogs()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Element Tool", wxPoint(40, 40), wxSize(400, 300));
        m_pFrame->Show();
    }
    ~ElementDialogs() override
    {
        m_pFrame->Destroy();
        // wx puts off deleting a top-level window until its event loop is idle, so the events must
        // run here for the frame to be gone before the next test.
        FlushEvents();
    }

    // Shows the dialog and gives the display the time to draw it.
    void ShowAndSettle(wxDialog* dialog)
    {
        dialog->Show();
        dialog->Raise();
        // The condition is never true, so this waits the full 300 milliseconds while events and
        // painting go on. The dialog is shown without a modal loop, which lets the test call its
        // handlers directly.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }

    // Takes a rectangle in the window's own client coordinates and gives its middle on the screen,
    // which is what the input simulator's mouse moves need.
    wxPoint CentreOnScreen(wxWindow* window, const wxRect& rect)
    {
        return window->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }

    // The tests of icons and thumbnails lay out their data and tmp folders below this one before
    // they make their dialog.
    tessellon_test::CScratchFolder m_scratch;
    wxFrame* m_pFrame = nullptr;
    // Stands in for message boxes and records each text, so a test can count and read the messages
    // without anything blocking. As a member of the fixture it outlives the dialogs that refer to
    // it.
    CScriptedPrompter m_prompter;
    wxUIActionSimulator m_input;
};

// Destroys a dialog with the test.
template <class Dialog> struct Owned
{
    Dialog* dialog;
    // Runs at the end of the scope, also when a fatal check returns early. Declare it after the
    // objects its dialog refers to: locals are destroyed in reverse order, so the dialog goes
    // first.
    ~Owned()
    {
        dialog->Destroy();
        FlushEvents();
    }
    Dialog* operator->() { return dialog; }
};

// Joins a cell's code and its text. The callers write the code as neighbouring literals, which the
// language joins, so that the fields can be told apart: 1 + 2 + 1 + 2 + 7 + 7 = 20 characters, and
// the text begins after them.
std::string Cell(const char* prefix, const char* text)
{
    return std::string(prefix) + text;
}

TEST_F(ElementDialogs, RowEditorRefusesMergeWithUpOnTheFirstRow)
{
    Owned<CDialogGetStrings> dialog { new CDialogGetStrings(m_pFrame, m_prompter) };
    // One neighbour row is given and the other list is empty, so a merge upwards has no cell to
    // join.
    dialog->LoadNeighbourRows({ Cell("30000000000000000000", "below") }, {});
    dialog->LoadRowCells({ Cell("4" "00" "3" "12" "10000ff" "0000000", "Title"),
        Cell("3" "10" "0" "00" "0000000" "1ff8000", "merged") });
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_row_editor");

    const auto& lines = dialog->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].m_pBold->GetValue());
    EXPECT_EQ(lines[0].m_pFontSize->GetStringSelection(), "12");
    EXPECT_EQ(lines[0].m_pAlign->GetStringSelection(), "Center");
    // The seven characters of a colour are a 1 and then the hex value, here 0000ff. All zeros
    // stand for no colour, which the background list shows as its first entry.
    EXPECT_EQ(lines[0].m_pTextColor->GetSelectedColor(), 0x0000FFu);
    EXPECT_EQ(lines[0].m_pBackColor->GetSelection(), 0) << "not-set";
    EXPECT_EQ(lines[0].m_pText->GetValue(), "Title");
    EXPECT_FALSE(lines[1].m_pText->IsEnabled()) << "a merged line is disabled";
    // Each list shows its widest entry whole ("n-s" and "not-set" among
    // them), in columns apart from each other.
    for (const auto& line : lines) {
        for (wxChoice* choice : { line.m_pMerge, line.m_pFontSize, line.m_pAlign }) {
            // The best size is what wx needs for the widest entry, so a list narrower than that
            // would cut a text off.
            EXPECT_LE(choice->GetBestSize().x, choice->GetSize().x) << choice->GetStringSelection();
        }
        const wxWindow* columns[] = { line.m_pMerge, line.m_pBold, line.m_pFontSize, line.m_pAlign,
            line.m_pTextColor, line.m_pBackColor, line.m_pText };
        for (size_t i = 1; i < std::size(columns); ++i) {
            // Compares each column's right edge with the next one's left, so the array must keep
            // the order on the screen.
            EXPECT_LT(columns[i - 1]->GetRect().GetRight(), columns[i]->GetPosition().x) << "column " << i;
        }
    }

    lines[0].m_pMerge->SetSelection(kMergeUp);
    // Setting a choice from code sends no event in wx, so the handler is called by hand with the
    // line's index.
    dialog->OnMergeChanged(0);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "The first row does not have the upper cell to merge.");
    // The refused choice is put back to none, so the line does not keep a merge that cannot be
    // carried out, and its text stays editable.
    EXPECT_EQ(lines[0].m_pMerge->GetSelection(), kMergeNone);
    EXPECT_TRUE(lines[0].m_pText->IsEnabled());

    lines[0].m_pText->ChangeValue("New title");
    dialog->OnOk();
    // Just the title differs from the loaded cells: the codes of both lines, the merged one
    // included, must come back character for character.
    EXPECT_EQ(dialog->GetCells(),
        (std::vector<std::string> { Cell("4" "00" "3" "12" "10000ff" "0000000", "New title"),
            Cell("3" "10" "0" "00" "0000000" "1ff8000", "merged") }));
}

// Every control of a 40-cell row is its own object: no two share an id,
// and the lines scroll instead of outgrowing the display.
TEST_F(ElementDialogs, RowEditorWithFortyCellsScrollsAndKeepsIdsApart)
{
    Owned<CDialogGetStrings> dialog { new CDialogGetStrings(m_pFrame, m_prompter) };
    dialog->LoadRowCells(std::vector<std::string>(40, Cell("3" "00" "0" "00" "0000000" "0000000", "x")));
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_row_editor_40");
    std::set<int> ids;
    size_t controls = 0;
    for (wxWindow* child : dialog->LinePanel()->GetChildren()) {
        ids.insert(child->GetId());
        ++controls;
    }
    // Seven controls for each of the 40 lines, 280 in all. Anything else placed directly on the
    // panel would be counted too and break this check.
    EXPECT_EQ(controls, 40u * 7);
    // The set drops repeated ids, so the two numbers agree only if no id occurs twice.
    EXPECT_EQ(ids.size(), controls);
    EXPECT_LE(dialog->GetSize().y, 1200);
    // A virtual height above the visible one is what makes the panel scroll.
    EXPECT_GT(dialog->LinePanel()->GetVirtualSize().y, dialog->LinePanel()->GetClientSize().y);
}

TEST_F(ElementDialogs, ColorfulItemShowsAndReturnsItsMembers)
{
    // One item is a run of nine strings, and the functions take the index of its first. The colour
    // is written as three decimal digits per channel, 255 000 000, which is pure red; a COLORREF
    // keeps red in its low byte, hence 0x0000FF below.
    std::vector<std::string> rows = { "12", "1", "O", "a", "b", "c", "255000000", "Hot", "" };
    CColorfulItem item = ReadColorfulItem(rows, 0);
    Owned<CDialogEditColorful> dialog { new CDialogEditColorful(m_pFrame, item) };
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_colorful_item");
    EXPECT_EQ(dialog->SizeEdit()->GetValue(), "12");
    EXPECT_EQ(dialog->UnitChoice()->GetStringSelection(), "px");
    EXPECT_TRUE(dialog->BoldButton()->GetValue());
    EXPECT_EQ(dialog->ColorPicker()->GetSelectedColor(), 0x0000FFu);
    EXPECT_EQ(dialog->TextEdit()->GetValue(), "Hot");

    dialog->BoldButton()->SetValue(false);
    dialog->SizeEdit()->ChangeValue("10.5");
    dialog->OnOk();
    // Writes the edited item back over the same strings. The size and the bold mark change, and
    // the other seven must stay as they were.
    WriteColorfulItem(rows, 0, dialog->GetItem());
    EXPECT_EQ(rows, (std::vector<std::string> { "10.5", "1", "", "a", "b", "c", "255000000", "Hot", "" }));
}

// The picker opens on black for a piece without a colour: only a pick
// (black too) reports a colour chosen.
TEST_F(ElementDialogs, ColorfulItemSaysWhetherAColourWasPicked)
{
    const std::vector<std::string> rows = { "12", "1", "", "a", "b", "c", "", "Plain", "" };
    for (const bool pick : { false, true }) {
        SCOPED_TRACE(pick ? "picked" : "left");
        Owned<CDialogEditColorful> dialog { new CDialogEditColorful(m_pFrame, ReadColorfulItem(rows, 0)) };
        ShowAndSettle(dialog.dialog);
        CComboColorPicker* picker = dialog->ColorPicker();
        if (pick) {
            const int black = picker->FindString("black");
            ASSERT_NE(black, wxNOT_FOUND);
            picker->SetSelection(black);
            // SetSelection sends no event, so the test builds the one a user's pick would cause.
            // Without it the dialog would see no pick, and both passes of the loop would look
            // alike.
            wxCommandEvent picked(wxEVT_COMBOBOX, picker->GetId());
            picked.SetEventObject(picker);
            picked.SetInt(black);
            picker->GetEventHandler()->ProcessEvent(picked);
        }
        dialog->OnOk();
        EXPECT_EQ(dialog->GetItem().m_bColorChosen, pick);
        // The colour is 0 in both passes, so m_bColorChosen is the one thing that tells a picked
        // black from no colour at all.
        EXPECT_EQ(dialog->GetItem().m_clrColor, 0u);
    }
}

TEST_F(ElementDialogs, FontNameListEditsInPlace)
{
    // Declared before the dialog, which is given a reference to it, so that it is destroyed later.
    CScriptedStringAsker asker;
    Owned<CDialogEditFontName> dialog { new CDialogEditFontName(m_pFrame, { "arial", "verdana", "geneva" }, asker) };
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_font_name_list");
    CEditListBox* list = dialog->List();

    m_input.MouseMove(CentreOnScreen(list, list->GetItemRect(1)));
    // Lets the move arrive before the double click, so that the click lands on the second item.
    FlushEvents();
    m_input.MouseDblClick();
    // Simulated input comes in through the event loop, so the test waits for the editor to appear.
    // Typing sooner would send the text elsewhere.
    ASSERT_TRUE(RunEventLoopUntil([&] { return list->GetChildEdit()->IsShown(); }));
    m_input.Text("georgia");
    m_input.Char(WXK_RETURN);
    // Expects the typed name alone, so typing has to replace the old text and not add to it.
    ASSERT_TRUE(RunEventLoopUntil([&] { return list->GetStrings()[1] == "georgia"; }))
        << list->GetStrings()[1];
    EXPECT_TRUE(dialog->IsShown()) << "Enter in the editor does not close the dialog";

    // Two selected, then Down: the first selected entry moves.
    list->SetSelection(0);
    // Adds a second selected entry to the first, since the list allows several.
    list->Select(2);
    dialog->OnCommand(CDialogEditFontName::kDown);
    EXPECT_EQ(list->GetStrings(), (std::vector<std::string> { "georgia", "arial", "geneva" }));
    // "arial" moved from 0 to 1 and its selection went with it, while the mark on the third entry
    // was dropped.
    EXPECT_TRUE(list->IsSelected(1));
    EXPECT_EQ(list->GetSelectedCount(), 1u);

    dialog->OnOk();
    EXPECT_EQ(dialog->GetNames(), (std::vector<std::string> { "georgia", "arial", "geneva" }));
}

// A folder picker that always offers one folder and counts its runs.
class CFixedFolderPicker : public IFolderPicker
{
public:
    std::optional<std::string> PickFolder(const std::string&, const std::vector<std::string>&) override
    {
        // Counted before the answer is given, so a test can tell that the picker was opened even
        // if the path was not used.
        ++m_nRuns;
        return std::string("/home/user/fonts");
    }
    int m_nRuns = 0;
};

// Regression: the Insert key of the font list adds no folder path.
TEST_F(ElementDialogs, FontNameListInsertKeyAddsNoFolder)
{
    CFixedFolderPicker picker;
    // Replaces the picker for the whole program, not just for this dialog, and keeps a pointer to
    // a local object.
    SetFolderPicker(&picker);
    CScriptedStringAsker asker;
    {
        Owned<CDialogEditFontName> dialog { new CDialogEditFontName(m_pFrame, { "arial", "verdana" }, asker) };
        ShowAndSettle(dialog.dialog);
        CEditListBox* list = dialog->List();
        list->SetSelection(0);
        // The key as the list's window gets it.
        wxKeyEvent insert(wxEVT_KEY_DOWN);
        // The event is made by hand, so its key code has to be filled in; a real key press would
        // bring its own.
        insert.m_keyCode = WXK_INSERT;
        insert.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(insert);
        FlushEvents();
        // Checks the run count as well as the strings, because a picker that opened and had its
        // answer thrown away would leave the list unchanged too.
        EXPECT_EQ(picker.m_nRuns, 0);
        EXPECT_EQ(list->GetStrings(), (std::vector<std::string> { "arial", "verdana" }));
    }
    // Takes the pointer back before the picker goes out of scope. The block above uses no fatal
    // checks, which would return past this line and leave the pointer dangling for later tests.
    SetFolderPicker(nullptr);
}

TEST_F(ElementDialogs, ColumnWidthsWriteThroughAndCancelRestores)
{
    bool custom = false;
    bool pixel = true;
    // Five characters per column, the number set to the right. A new width of 150 therefore gives
    // "  150" and leaves the first column's characters alone.
    std::string widths = "   40   60";
    CScriptedStringAsker asker({ std::string("150") });
    Owned<CDialogEditTableWidth> dialog { new CDialogEditTableWidth(m_pFrame, custom, pixel, widths, 2, asker) };
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_column_widths");
    EXPECT_EQ(dialog->GetTitle(), "Edit width of each column ");
    EXPECT_EQ(dialog->List()->GetString(1), "Column2: 60px");
    // The list can be used only while custom widths are switched on.
    EXPECT_FALSE(dialog->List()->IsEnabled());

    dialog->CustomBox()->SetValue(true);
    // Ticking the box from code sends no event, so its handler is called directly. It sets the
    // caller's variable at once, without waiting for OK.
    dialog->OnCustom();
    EXPECT_TRUE(custom);
    EXPECT_TRUE(dialog->List()->IsEnabled());
    dialog->List()->SetSelection(1);
    dialog->OnEdit();
    EXPECT_EQ(dialog->List()->GetString(1), "Column2: 150px");
    // The caller's string has already changed while the dialog is open, which is why Cancel has to
    // put something back.
    EXPECT_EQ(widths, "   40  150");

    dialog->OnCancel();
    // Cancel restores the values from the time of opening: the tick and the 150 are both undone.
    EXPECT_FALSE(custom);
    EXPECT_TRUE(pixel);
    EXPECT_EQ(widths, "   40   60");
}

TEST_F(ElementDialogs, HtmlEditorKeepsEnterAndCentresItsButtons)
{
    Owned<CDialogHTMLEditor> dialog { new CDialogHTMLEditor(m_pFrame) };
    // The settings go in before the dialog is shown, because the editor is expected to have them
    // as soon as it appears.
    dialog->m_strHtml = "ab";
    dialog->m_nContentWidth = 500;
    dialog->m_clrBackground = 0xE0FFE0;
    dialog->SetDefaultFontSize(16);
    ShowAndSettle(dialog.dialog);
    SaveWindowScreenshot(dialog.dialog, "element_html_editor");
    CHTMLEditor* editor = dialog->Editor();
    // Fatal, since the lines below use the pointer.
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(editor->GetClientSize().x, 500) << "opens wide enough for the content";
    EXPECT_EQ(editor->Core().GetHtml(), "ab");

    editor->SetFocus();
    FlushEvents();
    m_input.Char(WXK_END);
    m_input.Char(WXK_RETURN);
    m_input.Text("c");
    // Waits for the last key typed. The letter c is not in the starting text, so finding it shows
    // that End and Enter were handled as well.
    ASSERT_TRUE(RunEventLoopUntil([&] { return editor->GetHtml() != "ab" && editor->GetHtml().find('c') != std::string::npos; }))
        << editor->GetHtml();
    EXPECT_TRUE(dialog->IsShown()) << "Enter stays in the editor";
    EXPECT_NE(editor->GetHtml().find("<br"), std::string::npos) << editor->GetHtml();

    // The buttons follow the size, centred under the editor, Cancel first.
    dialog->SetClientSize(700, 500);
    FlushEvents();
    // The editor takes the full width and leaves a strip of 500 - 460 = 40 for the buttons.
    EXPECT_EQ(editor->GetRect(), wxRect(0, 0, 700, 460));
    // Cancel ends at the middle, 275 + 75 = 350, and OK starts ten pixels further on. Both stand 9
    // below the editor.
    EXPECT_EQ(dialog->CancelButton()->GetRect(), wxRect(275, 469, 75, 23));
    EXPECT_EQ(dialog->OkButton()->GetRect(), wxRect(360, 469, 75, 23));

    // Esc cancels and the fragment stays as it was given.
    editor->SetFocus();
    FlushEvents();
    m_input.Char(WXK_ESCAPE);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsShown(); }));
    // The editor now holds a line break and a c, but the dialog's result changes only when it is
    // accepted.
    EXPECT_EQ(dialog->GetHtmlText(), "ab");
}

// Run modally as the contents pages run it: the editor is there with the
// caller's settings as soon as the dialog shows.
TEST_F(ElementDialogs, HtmlEditorModalRunMakesTheEditor)
{
    CDialogHTMLEditor dialog(m_pFrame);
    dialog.m_strHtml = "<strong>bold</strong> text";
    dialog.SetDefaultFontSize(20);
    std::string shown;
    // Queued before ShowModal, which does not return until the dialog ends; the modal loop then
    // runs it. The locals it captures by reference are still alive at that point.
    dialog.CallAfter([&] {
        // If the editor were missing, the string would stay empty and the last check would fail,
        // instead of a null pointer being followed.
        if (dialog.Editor())
            shown = dialog.Editor()->GetHtml();
        // Ends the modal loop; without it the test would hang.
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(shown, "<strong>bold</strong> text");
}

// Writes a small PNG icon of the colour into the icon folder.
void WriteIcon(const std::string& path, int width, unsigned char red)
{
    wxImage image(width, 16);
    image.SetRGB(wxRect(0, 0, width, 16), red, 80, 40);
    // Saving needs wx's PNG handler to be registered. A failed fatal check leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

TEST_F(ElementDialogs, ImageAndLinkBuiltInAndCustom)
{
    fs::create_directories(m_scratch.Path("data/Icons"));
    WriteIcon(m_scratch.Path("data/Icons/arrow.png"), 16, 200);
    WriteIcon(m_scratch.Path("data/Icons/mail.png"), 24, 20);
    // A folder among the icons must not be taken for a picture: the strip is expected to hold two.
    fs::create_directories(m_scratch.Path("data/Icons/sub"));

    {
        Owned<CDialogGetImageAndLink> dialog { new CDialogGetImageAndLink(m_pFrame, 0, "gone.png", "") };
        ShowAndSettle(dialog.dialog);
        SaveWindowScreenshot(dialog.dialog, "element_image_and_link");
        ASSERT_EQ(dialog->Picker()->Strip().Pictures().size(), 2u);
        EXPECT_FALSE(dialog->CustomPathEdit()->IsEnabled());
        dialog->OnOk();
        EXPECT_EQ(dialog->m_nImageKind, 0);
        // Compares with the strip's own first entry, so the test does not depend on the order in
        // which the folder was read.
        EXPECT_EQ(dialog->GetImage(), dialog->Picker()->Strip().Pictures()[0].m_strFileName)
            << "a name not in the folder gives the first icon";
        EXPECT_EQ(dialog->GetLink(), "");
    }
    {
        Owned<CDialogGetImageAndLink> dialog { new CDialogGetImageAndLink(
            m_pFrame, 1, "/pictures/me.png", "http://example.org/") };
        // Kind 1 is the custom path, which then comes back as it was given; it does not have to
        // name an existing file.
        EXPECT_TRUE(dialog->CustomButton()->GetValue());
        EXPECT_EQ(dialog->CustomPathEdit()->GetValue(), "/pictures/me.png");
        dialog->OnOk();
        EXPECT_EQ(dialog->m_nImageKind, 1);
        EXPECT_EQ(dialog->GetImage(), "/pictures/me.png");
        EXPECT_EQ(dialog->GetLink(), "http://example.org/");
    }
}

// Regression: with no icon that loads, "Built-in" keeps the starting name.
TEST_F(ElementDialogs, ImageAndLinkWithoutIconsKeepsTheStartingName)
{
    fs::create_directories(m_scratch.Path("data/Icons"));
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the dialog reads the folder.
    std::ofstream(m_scratch.Path("data/Icons/readme.txt")) << "not a picture";
    Owned<CDialogGetImageAndLink> dialog { new CDialogGetImageAndLink(m_pFrame, 0, "star.gif", "top.html") };
    EXPECT_TRUE(dialog->Picker()->Strip().Pictures().empty());
    dialog->OnOk();
    EXPECT_EQ(dialog->m_nImageKind, 0);
    EXPECT_EQ(dialog->GetImage(), "star.gif");
    EXPECT_EQ(dialog->GetLink(), "top.html");
}

// The web view shows four coloured quadrants; the thumbnail shows them too.
TEST_F(ElementDialogs, ThumbnailOfAWebViewMatchesItsQuadrants)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Preview", wxPoint(460, 40), wxSize(420, 340));
    wxWebView* view = wxWebView::New(frame, wxID_ANY);
    bool loaded = false;
    // Bound before the page is set, so that the event cannot be missed.
    view->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent&) { loaded = true; });
    frame->Show();
    view->SetPage("<html><body style='margin:0;overflow:hidden'>"
                  "<div style='position:fixed;left:0;top:0;width:50vw;height:50vh;background:#ff0000'></div>"
                  "<div style='position:fixed;left:50vw;top:0;width:50vw;height:50vh;background:#00ff00'></div>"
                  "<div style='position:fixed;left:0;top:50vh;width:50vw;height:50vh;background:#0000ff'></div>"
                  "<div style='position:fixed;left:50vw;top:50vh;width:50vw;height:50vh;background:#ffff00'></div>"
                  "</body></html>",
        "about:blank");
    ASSERT_TRUE(RunEventLoopUntil([&] { return loaded; }, std::chrono::seconds(30)));
    // The loaded event does not promise that the page has been painted, so the view gets another
    // half second before the snapshot.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(500));

    {
        Owned<CDialogGetThumbnail> dialog { new CDialogGetThumbnail(m_pFrame, view, m_prompter) };
        ShowAndSettle(dialog.dialog);
        ASSERT_TRUE(dialog->GetThumbnailButton()->IsEnabled());
        dialog->OnGetThumbnail();
        // The snapshot arrives later through the event loop. Until then the disabled button keeps
        // a second capture from being started.
        EXPECT_FALSE(dialog->GetThumbnailButton()->IsEnabled()) << "waits disabled for the snapshot";
        ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsCapturing(); }, std::chrono::seconds(20)));
        EXPECT_TRUE(dialog->GetThumbnailButton()->IsEnabled());
        // The pixels are stored row by row. Places 16 and 48 lie well inside the halves, away from
        // the seams, where scaling may mix colours.
        const auto at = [&](int x, int y) { return dialog->Thumbnail()[size_t(y) * kThumbnailSide + x]; };
        // Red is the low byte of a COLORREF, so the page's #ff0000 reads 0x0000FF here and its
        // blue quadrant 0xFF0000.
        EXPECT_EQ(at(16, 16), 0x0000FFu);
        EXPECT_EQ(at(48, 16), 0x00FF00u);
        EXPECT_EQ(at(16, 48), 0xFF0000u);
        EXPECT_EQ(at(48, 48), 0x00FFFFu);
        SaveWindowScreenshot(dialog.dialog, "element_thumbnail");

        // Margins that cut all but the bottom right quadrant, with glare.
        dialog->MarginEdit(0)->ChangeValue(wxString::Format("%d", view->GetClientSize().x / 2 + 2));
        // Half the view plus 2 pixels cuts a little past the seam, so no trace of the neighbouring
        // quadrants gets into the scaled picture.
        dialog->MarginEdit(1)->ChangeValue(wxString::Format("%d", view->GetClientSize().y / 2 + 2));
        dialog->GlareBox()->SetValue(true);
        dialog->OnGetThumbnail();
        ASSERT_TRUE(RunEventLoopUntil([&] { return !dialog->IsCapturing(); }, std::chrono::seconds(20)));
        // Yellow already has red and green at 255, so the glare shows in blue alone, which rises
        // from 0 to 68 in the top row. The bottom row, checked next, stays plain yellow.
        EXPECT_EQ(at(10, 0), RGB(255, 255, 68)) << "yellow with the top row's glare";
        EXPECT_EQ(at(10, 63), 0x00FFFFu);

        dialog->OnOk();
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        ASSERT_FALSE(dialog->GetThumbnailFile().empty());
        EXPECT_TRUE(fs::exists(dialog->GetThumbnailFile()));
        // The file stays behind after OK for the caller to use, so the test removes it itself.
        fs::remove(dialog->GetThumbnailFile());
    }
    // The dialog was given a pointer to the view inside this frame, so the block above ends first
    // and destroys the dialog before the frame takes the view with it.
    frame->Destroy();
    FlushEvents();
}

// A thumbnail that cannot be written is said so, and the dialog stays.
TEST_F(ElementDialogs, ThumbnailThatCannotBeWrittenKeepsTheDialogOpen)
{
    // The work folder's name is taken by a file: no temporary file can be made.
    const std::string privateFolder = m_scratch.Path("tmp/tessellon-" + std::to_string(geteuid()));
    fs::create_directories(privateFolder);
    fs::permissions(privateFolder, fs::perms::owner_all);
    // A plain file stands where a folder of that name would have to be, so nothing can be created
    // below it.
    std::ofstream(privateFolder + "/tmpf.html") << "in the way";
    // A null view is allowed: the dialog opens and only the capture is disabled.
    Owned<CDialogGetThumbnail> dialog { new CDialogGetThumbnail(m_pFrame, nullptr, m_prompter) };
    ShowAndSettle(dialog.dialog);
    EXPECT_FALSE(dialog->GetThumbnailButton()->IsEnabled()) << "no web view, no capture";
    // Sets a known value first, so that the check below can tell whether OnOk has set a return
    // code.
    dialog->SetReturnCode(0);
    dialog->OnOk();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Cannot write the thumbnail file.");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), 0);
    // The empty name tells a caller that there is no file to use.
    EXPECT_TRUE(dialog->GetThumbnailFile().empty());
}

} // namespace
