// The shared controls on real windows: the colour combo with its colour
// dialog, the layout combo, the pixel reader, the text-drawing record and
// the drawing of picture files.
#include "controls/colour_conversion.h"
#include "controls/combo_color_picker.h"
#include "controls/dialog_controls.h"
#include "controls/dib_pixel_reader.h"
#include "controls/folder_picker_dialog.h"
#include "controls/layout_combo.h"
#include "controls/list_controls.h"
#include "controls/picture_file_bitmap.h"
#include "controls/text_font.h"
#include "imaging/pictures/picture_file.h"
#include "model/tables/colour_entry.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_color_dialog.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <deque>

namespace {

// Puts a small colour list in place for one test.
class CColourListOverride
{
public:
    // The list in force is copied into m_saved before the body replaces it, so the destructor can
    // restore it even when a failed ASSERT leaves the test early. Declare this object before any
    // combo that is to be filled from the short list.
    explicit CColourListOverride(std::vector<CColorEntry> colours)
        : m_saved(g_colorList)
    {
        g_colorList = std::move(colours);
    }
    ~CColourListOverride() { g_colorList = m_saved; }

private:
    std::vector<CColorEntry> m_saved;
};

// Each test gets a fresh dialog. Controls are created with new as the dialog's children, so the
// dialog deletes them and no test may delete them itself.
class CSharedControlsTest : public testing::Test
{
protected:
    CSharedControlsTest()
        : m_pDialog(new wxDialog(nullptr, wxID_ANY, "Shared controls", wxDefaultPosition, wxSize(420, 260)))
    {
        m_pDialog->SetBackgroundColour(*wxWHITE);
    }
    ~CSharedControlsTest() override
    {
        // Destroy only marks a top-level window for deletion, which wx carries out later from its
        // event loop. The flush that follows lets this happen before the next test starts.
        m_pDialog->Destroy();
        FlushEvents();
    }
    wxDialog* m_pDialog;
};

TEST_F(CSharedControlsTest, ColourComboTellsTheOwnerOnceTheDialogAnswers)
{
    CColourListOverride colours(
        { CColorEntry("Tomato", RGB(255, 99, 71)), CColorEntry("Teal", RGB(0, 128, 128)) });
    // A caption beside the combo, as in a dialog (a dialog's only child would fill it).
    new wxStaticText(m_pDialog, wxID_ANY, "Text colour", wxPoint(220, 16));
    // The last argument adds a "not set" entry at the top. With two colours in the list the
    // entries are: 0 not set, 1 Tomato, 2 Teal, 3 the chosen colour, 4 "more", which makes the
    // count of 5 below.
    auto* picker = new CComboColorPicker(m_pDialog, 1040, wxPoint(10, 10), wxSize(200, -1), true);
    CScriptedColorDialog dialog;
    picker->SetColorDialog(&dialog);
    std::vector<COLORREF> heard;
    // Command events travel from a control up to its parent, so the dialog hears the combo as a
    // real owner would. The colour is read while the event is being handled, which shows that the
    // picker already holds the new one when it tells the owner.
    m_pDialog->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& event) {
        if (event.GetId() == 1040)
            heard.push_back(picker->GetSelectedColor());
    });
    EXPECT_EQ(picker->GetCount(), 5u);
    EXPECT_EQ(picker->GetSelection(), 0);
    // Both variables start with values opposite to the expected ones, so a call that left them
    // untouched would fail the checks.
    bool set = true;
    COLORREF colour = 1;
    GetColorPickerSelection(set, *picker, colour);
    EXPECT_FALSE(set);
    EXPECT_EQ(colour, kNotSetColor);

    picker->SelectColor(RGB(0, 128, 128));
    EXPECT_EQ(picker->GetSelection(), 2);
    EXPECT_EQ(picker->GetString(picker->GetSelection()), "Teal");

    // "more" picked after opening the list on Teal; the dialog chooses a colour.
    dialog.m_answers.push_back(RGB(10, 200, 30));
    wxCommandEvent open(wxEVT_COMBOBOX_DROPDOWN, 1040);
    // The opening event has to come while Teal is still selected. When the pick is handled the
    // selection is already 4, so the dialog's starting colour can't be taken from the current
    // entry.
    open.SetEventObject(picker);
    picker->ProcessWindowEvent(open);
    // SetSelection sends no event, so the pick that a user's click would cause is made by hand
    // below, with the same index.
    picker->SetSelection(4);
    wxCommandEvent pick(wxEVT_COMBOBOX, 1040);
    pick.SetEventObject(picker);
    pick.SetInt(4);
    picker->ProcessWindowEvent(pick);
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { RGB(0, 128, 128) }));
    EXPECT_EQ(picker->GetSelection(), 3);
    // Exactly one entry: the pick of "more" itself doesn't reach the owner as a separate choice,
    // only the dialog's answer does.
    EXPECT_EQ(heard, (std::vector<COLORREF> { RGB(10, 200, 30) }));
    GetColorPickerSelection(set, *picker, colour);
    EXPECT_TRUE(set);
    EXPECT_EQ(colour, RGB(10, 200, 30));
    // The entries' data are their colours.
    EXPECT_EQ(wxPtrToUInt(picker->GetClientData(3)), RGB(10, 200, 30));

    m_pDialog->Show();
    picker->SelectColor(RGB(255, 99, 71));
    FlushEvents();
    SaveWindowScreenshot(m_pDialog, "colour_combo");
}

TEST_F(CSharedControlsTest, TwoColourCombosCompareByColour)
{
    CColourListOverride colours(
        { CColorEntry("Tomato", RGB(255, 99, 71)), CColorEntry("Teal", RGB(0, 128, 128)) });
    auto* left = new CComboColorPicker(m_pDialog, wxID_ANY, wxPoint(10, 10), wxSize(150, -1));
    auto* top = new CComboColorPicker(m_pDialog, wxID_ANY, wxPoint(10, 50), wxSize(150, -1), true);
    left->SelectColor(RGB(0, 128, 128));
    top->SelectColor(RGB(0, 128, 128));
    // Teal is entry 1 on the left but entry 2 at the top, where "not set" comes first. The indices
    // differ while the colours stored with the entries agree.
    EXPECT_FALSE(AreComboSelectionsEqual(left, top));
    EXPECT_TRUE(AreComboItemDataEqual(left, top));
    top->SelectColor(RGB(1, 2, 3));
    EXPECT_FALSE(AreComboItemDataEqual(left, top));
}

TEST_F(CSharedControlsTest, LayoutComboKeepsItsItemsWithTheList)
{
    new wxStaticText(m_pDialog, wxID_ANY, "Layout", wxPoint(320, 16));
    auto* combo = new CComboLayout(m_pDialog, wxID_ANY, wxPoint(10, 10), wxSize(300, -1));
    // The list of flags has one more element than the number before it: one for 0, two for 1,
    // three for 2.
    combo->AddLayoutItem("Website and Page Properties", 0, { false });
    combo->AddLayoutItem("All Layout", 0, { false });
    combo->AddLayoutItem("sitemain", 0, { false });
    combo->AddLayoutItem("header", 1, { false, true });
    combo->AddLayoutItem("logo", 2, { false, true, false });
    combo->AddLayoutItem("footer", 1, { false, false });
    EXPECT_EQ(combo->GetCount(), 6u);
    // The valid indices are 0 to 5, so 9 must be passed over without touching an item.
    combo->SetItemName(9, "ignored");
    combo->SetItemName(4, "Logo");
    EXPECT_EQ(combo->GetItems().Get(4).name, "Logo");
    // Deleting must shorten the combo and its own item list together, or each later name would sit
    // one place off. "Logo" moves from 4 to 3, which is the entry selected below.
    combo->Delete(0);
    EXPECT_EQ(combo->GetItems().GetCount(), 5u);
    EXPECT_EQ(combo->GetItems().Get(0).name, "All Layout");
    combo->SetSelection(3);
    m_pDialog->Show();
    FlushEvents();
    SaveWindowScreenshot(m_pDialog, "layout_combo");
    combo->Clear();
    EXPECT_EQ(combo->GetItems().GetCount(), 0u);
}

TEST(PixelReaderTest, ReadsEveryPixelAndBlackOutside)
{
    // A new wxImage is black. Two opposite corners get colours with three unequal channels, so
    // swapped channels, or rows read from the bottom up, would give wrong values.
    wxImage image(3, 2);
    image.SetRGB(0, 0, 10, 20, 30);
    image.SetRGB(2, 1, 200, 100, 50);
    wxBitmap bitmap(image);
    CDibPixelReader reader(bitmap);
    EXPECT_EQ(reader.GetWidth(), 3);
    EXPECT_EQ(reader.GetHeight(), 2);
    EXPECT_EQ(reader.GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(reader.GetPixel(2, 1), RGB(200, 100, 50));
    // The first four points lie just past the left, right, bottom and top edges of the 3 by 2
    // picture. The last is so large that an offset worked out in int before the range check would
    // overflow: 3 times 2^30 is more than an int holds.
    for (auto [x, y] : { std::pair { -1, 0 }, { 3, 0 }, { 0, 2 }, { 0, -1 }, { 1 << 30, 1 << 30 } })
        EXPECT_EQ(reader.GetPixel(x, y), 0u) << x << "," << y;

    // The braces matter: with round ones the line would declare a function taking a function, not
    // a reader of a null bitmap.
    CDibPixelReader empty { wxBitmap() };
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
}

TEST(PixelReaderTest, ReadsWhatWasDrawnIntoAMemoryDC)
{
    wxBitmap bitmap(20, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(30, 60, 90)));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(250, 10, 20)));
    // Without a pen the rectangle fills x 10 to 19 and y 0 to 9, so (2, 2) keeps the background
    // and (15, 9) lies in the last filled row.
    dc.DrawRectangle(10, 0, 10, 10);
    CDibPixelReader reader(dc);
    EXPECT_EQ(reader.GetPixel(2, 2), RGB(30, 60, 90));
    EXPECT_EQ(reader.GetPixel(15, 9), RGB(250, 10, 20));
}

TEST(TextFontTest, FitsTextAndSetsOnlyTheFlaggedColours)
{
    wxBitmap bitmap(200, 40, 24);
    wxMemoryDC dc(bitmap);
    CTextFont font;
    EXPECT_EQ(font.FitText("Home page", 1), "Home page"); // no DC yet
    font.CreateByPointSize(10, "DejaVu Sans", false);
    font.m_pDC = &dc;
    dc.SetTextForeground(wxColour(1, 2, 3));
    font.m_clrText = RGB(200, 0, 0);
    // The font is always applied, but m_clrText is ignored until m_bUseTextColor is set, so the DC
    // keeps the colour it was given above.
    font.SelectIntoDC();
    EXPECT_EQ(dc.GetTextForeground(), wxColour(1, 2, 3));
    EXPECT_EQ(dc.GetFont().GetPointSize(), 10);
    font.m_bUseTextColor = true;
    font.SelectIntoDC();
    EXPECT_EQ(dc.GetTextForeground(), wxColour(200, 0, 0));

    const int full = dc.GetTextExtent("Home").x;
    // This is the exact width of the shortened text, so "Home" is too wide and "Ho" is the longest
    // beginning that fits with its dots. At width 0 the dots remain although they don't fit.
    const int twoAndDots = dc.GetTextExtent("Ho..").x;
    EXPECT_EQ(font.FitText("Home", full), "Home");
    EXPECT_EQ(font.FitText("Home", twoAndDots), "Ho..");
    EXPECT_EQ(font.FitText("Home", 0), "..");

    CTextFont byHeight;
    byHeight.CreateByHeight("DejaVu Sans", 20, true);
    EXPECT_EQ(byHeight.GetFont().GetWeight(), wxFONTWEIGHT_EXTRABOLD);
    EXPECT_NEAR(byHeight.GetFont().GetPixelSize().y, 20, 1);
}

TEST(PictureFileBitmapTest, DrawsUnscaledAndTiled)
{
    tessellon_test::CScratchFolder scratch;
    wxImage tile(20, 10);
    tile.SetRGB(wxRect(0, 0, 20, 10), 0, 0, 255);
    // The red goes over the blue and fills the top left quarter, x 0 to 9 and y 0 to 4. That makes
    // the tile's origin and its repeats visible.
    tile.SetRGB(wxRect(0, 0, 10, 5), 255, 0, 0);
    const std::string path = scratch.Path("tile.png");
    ASSERT_TRUE(tile.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    CPictureFile picture;
    ASSERT_TRUE(picture.Load(path));
    CPictureFileBitmap drawer(picture);
    ASSERT_EQ(drawer.GetImageSize(), wxSize(20, 10));

    // Each drawing on a canvas of its own: reading a DC's pixels ends its drawing.
    wxBitmap once(60, 30, 24);
    wxMemoryDC onceDC(once);
    onceDC.SetBackground(*wxWHITE_BRUSH);
    onceDC.Clear();
    // The area is larger than both picture and canvas, yet the picture is neither stretched nor
    // repeated: (20, 0) and (0, 10), just past its edges, stay white.
    drawer.DrawClipped(onceDC, 0, 0, 100, 100); // once, at its own size
    {
        CDibPixelReader reader(onceDC);
        EXPECT_EQ(reader.GetPixel(0, 0), RGB(255, 0, 0));
        EXPECT_EQ(reader.GetPixel(19, 9), RGB(0, 0, 255));
        EXPECT_EQ(reader.GetPixel(20, 0), RGB(255, 255, 255));
        EXPECT_EQ(reader.GetPixel(0, 10), RGB(255, 255, 255));
    }
    wxBitmap tiled(60, 30, 24);
    wxMemoryDC dc(tiled);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The area covers x 5 to 54 and y 0 to 24, with tiles starting at x 5, 25, 45 and y 0, 10, 20.
    // Pixel (54, 24) is therefore (9, 4) in its tile, the last red one, and (44, 19) is (19, 9),
    // the blue corner.
    drawer.DrawTiled(dc, 5, 0, 50, 25);
    CDibPixelReader reader(dc);
    EXPECT_EQ(reader.GetPixel(4, 0), RGB(255, 255, 255));
    EXPECT_EQ(reader.GetPixel(5, 0), RGB(255, 0, 0));
    EXPECT_EQ(reader.GetPixel(45, 20), RGB(255, 0, 0)); // the cut third column, third row
    EXPECT_EQ(reader.GetPixel(54, 24), RGB(255, 0, 0));
    EXPECT_EQ(reader.GetPixel(20, 2), RGB(0, 0, 255));
    EXPECT_EQ(reader.GetPixel(44, 19), RGB(0, 0, 255));
    EXPECT_EQ(reader.GetPixel(55, 10), RGB(255, 255, 255));
    EXPECT_EQ(reader.GetPixel(10, 25), RGB(255, 255, 255));

    CPictureFile broken;
    const std::string text = scratch.Path("note.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(text) << "not a picture";
    // Load succeeds for a file that holds no picture. The failure shows only in the drawer, which
    // is empty with size 0 by 0.
    ASSERT_TRUE(broken.Load(text));
    CPictureFileBitmap nothing(broken);
    EXPECT_TRUE(nothing.IsEmpty());
    EXPECT_EQ(nothing.GetImageSize(), wxSize(0, 0));
}

// Keeps only the order of the calls; the points passed in are dropped.
class CRecordingDragTarget : public ITemplateDragTarget
{
public:
    void DeactivateGrip() override { m_calls.push_back("grip"); }
    void BeginTemplateDrag() override { m_calls.push_back("begin"); }
    void MoveTemplateDrag(const wxPoint&) override { m_calls.push_back("move"); }
    void EndTemplateDrag(const wxPoint&) override { m_calls.push_back("end"); }
    std::vector<std::string> m_calls;
};

// A point inside the item, found by asking the list.
wxPoint PointOnItem(wxListBox* list, int item)
{
    // Tries each row of pixels at x 10 until the list reports the item. The list must be shown and
    // laid out first, and callers must check for (-1, -1), the answer when the item isn't found.
    for (int y = 0; y < list->GetClientSize().y; ++y)
        if (list->HitTest(wxPoint(10, y)) == item)
            return wxPoint(10, y);
    return wxPoint(-1, -1);
}

TEST_F(CSharedControlsTest, FixedTemplatesAreSelectedButNotDragged)
{
    auto* list = new CDragNDropListBox(m_pDialog, wxID_ANY, wxPoint(10, 10), wxSize(200, 200));
    for (const char* name : { "Built-in", "Custom", "two columns", "header and body" })
        list->Append(name);
    list->FixedItems() = { 0, 1 };
    CRecordingDragTarget target;
    list->SetDragTarget(&target, m_pDialog);
    m_pDialog->Show();
    FlushEvents();
    const wxPoint fixed = PointOnItem(list, 1);
    const wxPoint movable = PointOnItem(list, 3);
    ASSERT_NE(fixed, wxPoint(-1, -1));
    ASSERT_NE(movable, wxPoint(-1, -1));

    list->PressAt(fixed);
    // The press still selects the fixed item, but moving 40 pixels away starts no drag and the
    // target hears nothing.
    list->MoveTo(fixed + wxPoint(0, 40), true);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_TRUE(target.m_calls.empty());
    list->ReleaseAt(fixed);

    list->PressAt(movable);
    // From x 10 this goes to x 260, well outside the list, which is 200 wide.
    list->MoveTo(movable + wxPoint(250, 0), true);
    EXPECT_TRUE(list->IsDragging());
    list->ReleaseAt(movable + wxPoint(250, 0));
    // The grip must be put away before the drag begins, and the release ends it with a single
    // call.
    EXPECT_EQ(target.m_calls, (std::vector<std::string> { "grip", "begin", "move", "end" }));
    SaveWindowScreenshot(m_pDialog, "template_drag_list");
}

TEST_F(CSharedControlsTest, EditListCommitsAnEditOnce)
{
    auto* list = new CEditListBox(m_pDialog, wxID_ANY, wxPoint(10, 10), wxSize(220, 160));
    list->SetEditEnabled(true);
    list->CreateChildEdit();
    list->SetStrings({ "arial", "verdana", "tahoma" });
    m_pDialog->Show();
    FlushEvents();
    list->SetSelection(1);
    // Editing starts on the selected string, with the editor laid exactly over that row.
    list->BeginEdit();
    CListChildEdit* edit = list->GetChildEdit();
    ASSERT_TRUE(edit->IsShown());
    EXPECT_EQ(edit->GetValue(), "verdana");
    EXPECT_EQ(edit->GetRect(), list->GetItemRect(1));
    SaveWindowScreenshot(m_pDialog, "edit_list_editing");
    edit->ChangeValue("trebuchet ms");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, CListChildEdit::kId);
    enter.SetEventObject(edit);
    edit->ProcessWindowEvent(enter);
    // The focus leaving the editor after Enter changes nothing more.
    edit->ChangeValue("something else");
    // Hiding an editor can make it lose the focus, so this event may follow a commit. A second
    // commit here would write "something else" into row 1.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, CListChildEdit::kId);
    leave.SetEventObject(edit);
    edit->ProcessWindowEvent(leave);
    EXPECT_EQ(list->GetStrings(), (std::vector<std::string> { "arial", "trebuchet ms", "tahoma" }));
    EXPECT_FALSE(edit->IsShown());
    EXPECT_EQ(list->GetSelection(), 1);

    // Delete takes the selected string; Insert adds a chosen folder.
    struct CFixedPicker : IFolderPicker
    {
        // Answers with the same folder whatever it is asked, so no dialog opens.
        std::optional<std::string> PickFolder(const std::string&, const std::vector<std::string>&) override
        {
            return "/usr/share/fonts";
        }
    } picker;
    SetFolderPicker(&picker);
    list->InsertFolder();
    // The picker is a local object, so the shared pointer to it is cleared as soon as it has been
    // used.
    SetFolderPicker(nullptr);
    EXPECT_EQ(list->GetStrings()[1], "/usr/share/fonts");
    // The folder went in at index 1 and pushed "trebuchet ms" down to 2. That string is the one
    // removed, so the selection has moved along with it.
    list->DeleteSelectedString();
    EXPECT_EQ(list->GetStrings(), (std::vector<std::string> { "arial", "/usr/share/fonts", "tahoma" }));
}

TEST_F(CSharedControlsTest, EditListWithoutEditingIgnoresDoubleClicks)
{
    auto* list = new CEditListBox(m_pDialog, wxID_ANY, wxPoint(10, 10), wxSize(220, 160));
    list->CreateChildEdit();
    list->SetStrings({ "arial" });
    list->SetSelection(0);
    // The editor exists and a string is selected, but SetEditEnabled was not called, so BeginEdit
    // must leave the editor hidden.
    list->BeginEdit();
    EXPECT_FALSE(list->GetChildEdit()->IsShown());
}

TEST_F(CSharedControlsTest, ColourEditShowsOnlyFlaggedColours)
{
    auto* edit = new CEditColor(m_pDialog, wxID_ANY, "12", wxPoint(10, 10), wxSize(80, -1));
    const wxColour before = edit->GetForegroundColour();
    edit->m_clrText = RGB(0, 50, 255);
    edit->m_bUseBackColor = true;
    edit->m_clrBack = RGB(255, 255, 255);
    // The fields take effect only through this call. The text colour is set but not flagged, so
    // the foreground stays as it was while the background changes.
    edit->ApplyColors();
    EXPECT_EQ(edit->GetForegroundColour(), before);
    EXPECT_EQ(edit->GetBackgroundColour(), *wxWHITE);
    // Only the flag changes now; the colour stored earlier is used at the next ApplyColors.
    edit->m_bUseTextColor = true;
    edit->ApplyColors();
    EXPECT_EQ(edit->GetForegroundColour(), wxColour(0, 50, 255));
}

} // namespace
