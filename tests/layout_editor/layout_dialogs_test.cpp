// The Layout Tool's dialogs under a real display: Change Type, Rotate, the
// two-text input, the option dialog and "Select a page to clone", driven
// through their handlers.
#include "controls/combo_color_picker.h"
#include "controls/input_dialogs.h"
#include "controls/list_controls.h"
#include "controls/xp_group_box.h"
#include "layout_editor/add_page_dialog.h"
#include "layout_editor/colour_adjust_dialog.h"
#include "layout_editor/layout_option_dialog.h"
#include "layout_editor/small_layout_dialogs.h"
#include "model/formats/layout_template_library.h"
#include "model/options/global_option.h"
#include "tests/model/box_test_trees.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

// Shows the dialog, saves its picture and closes it with the test.
template <class Dialog> class Shown
{
public:
    // Passes the arguments on behind a null parent. The dialog is created with new because
    // wxWidgets destroys windows through Destroy().
    template <class... Args>
    explicit Shown(Args&&... args)
        : m_dialog(new Dialog(nullptr, std::forward<Args>(args)...))
    {
        // Shown without a modal loop, so the test keeps control and calls the handlers itself. The
        // condition below is never true, so the events run for the full 200 milliseconds.
        m_dialog->Show();
        // Give the display the time to map and draw the new window.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    }
    ~Shown()
    {
        // Destroy() only schedules the deletion of a top-level window; flushing the events carries
        // it out here, while the options, trees and prompters the dialog was given still exist.
        // Declare a Shown after those objects.
        m_dialog->Destroy();
        FlushEvents();
    }
    Dialog* operator->() { return m_dialog; }
    Dialog* Get() { return m_dialog; }

private:
    Dialog* m_dialog;
};

class LayoutDialogs : public testing::Test
{
protected:
    // The folder paths come from m_scratch, which must therefore stay declared before m_templates.
    LayoutDialogs()
        : m_templates(nullptr,
            CLayoutTemplateFolders {
                m_scratch.Path("data/Layouts"), m_scratch.Path("home/user"), m_scratch.Path("data") })
    {
        for (const char* name : { "logo", "spc", "menu" }) {
            CLayoutBox box = boxtest::Leaf(name, 100, 50);
            // The dashes make "spc" a separator, at index 1 between two real templates.
            box.m_strTitle = std::string(name) == "spc" ? "--------" : std::string("Title of ") + name;
            m_templates.m_vecTemplates.push_back(box);
        }
    }
    ~LayoutDialogs() override { m_templates.m_vecTemplates.clear(); }

    tessellon_test::CScratchFolder m_scratch;
    CLayoutTemplateLibrary m_templates;
    CScriptedPrompter m_prompter;
};

TEST_F(LayoutDialogs, ChangeTypeRefusesNoChoiceAndSeparators)
{
    Shown<CDialogChangeType> dialog(m_templates, std::string("Banner"), m_prompter);
    auto* current = dynamic_cast<CEditColor*>(dialog->FindWindow(CDialogChangeType::kCurrentType));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetBackgroundColour(), *wxWHITE) << "a white edit on the white dialog";
    EXPECT_EQ(current->GetValue(), "Banner (Modified)");
    EXPECT_EQ(dialog->NewTypeList()->GetCount(), 3u) << "separators are listed";
    // With nothing chosen at the start, the first OK below runs into the refusal.
    EXPECT_EQ(dialog->NewTypeList()->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(dialog->ChangeNameBox()->GetValue());
    SaveWindowScreenshot(dialog.Get(), "layout_change_type");

    dialog->OnOk();
    // Row 1 is the separator, so the two presses on OK are refused for different reasons, and the
    // messages are checked in that order.
    dialog->NewTypeList()->SetSelection(1);
    dialog->OnOk();
    EXPECT_TRUE(dialog->IsShown());
    ASSERT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Select a new layout type to convert or press cancel button.");
    EXPECT_EQ(m_prompter.Asked()[1].text, "Select a type not a space.");

    dialog->NewTypeList()->SetSelection(2);
    dialog->ChangeNameBox()->SetValue(false);
    dialog->OnOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // The result is an index into the template list with separators counted: "menu" is 2, not 1.
    EXPECT_EQ(dialog->m_nChosen, 2);
    EXPECT_FALSE(dialog->m_bChangeName);
}

TEST_F(LayoutDialogs, RotateStartsAtFlipVertical)
{
    Shown<CDialogLayoutRotate> dialog;
    SaveWindowScreenshot(dialog.Get(), "layout_rotate");
    dialog->OnOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog->m_nRotateType, 0);
    // The dialog is not modal and outlives its first OK, so a second one can pick up another
    // button.
    dialog->Choice(3)->SetValue(true);
    dialog->OnOk();
    EXPECT_EQ(dialog->m_nRotateType, 3);
}

TEST_F(LayoutDialogs, TwoTextsStartWithTheGivenTexts)
{
    Shown<CDialogGet2String> dialog(std::string("Banner"), std::string("top"));
    dialog->SetGroupCaption("Edit the display name and default tag name");
    dialog->SetLabels("Display Name", "Default div tag name");
    SaveWindowScreenshot(dialog.Get(), "layout_rename_template");
    EXPECT_EQ(dialog->GetText(), "Banner");
    // Both edits lie in the group box that carries the heading.
    int boxes = 0;
    // The edits are siblings of the group box, not its children, so whether they lie inside it can
    // only be told from their rectangles.
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* box = dynamic_cast<CXPGroupBox*>(child)) {
            ++boxes;
            EXPECT_EQ(box->GetLabel(), "Edit the display name and default tag name");
            for (wxWindow* edit : dialog->GetChildren()) {
                if (dynamic_cast<wxTextCtrl*>(edit)) {
                    EXPECT_TRUE(box->GetRect().Contains(edit->GetRect()));
                }
            }
        }
    }
    // Without this count the loop would also pass if there were no group box.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(dialog->GetLink(), "top");
}

class LayoutOptionDialog : public LayoutDialogs
{
protected:
    // The harness makes the options, so it has to be declared before them.
    LayoutOptionDialog()
        : m_options(m_harness.Make())
    {
    }
    COptionHarness m_harness;
    std::unique_ptr<CGlobalOption> m_options;
};

TEST_F(LayoutOptionDialog, PresetsAndCustomSize)
{
    Shown<CDialogLayoutOption> dialog(777, 888, *m_options, m_harness.m_style, m_prompter);
    SaveWindowScreenshot(dialog.Get(), "layout_option");
    // Index 6 is the Custom entry, which carries the 777 x 888 passed in.
    EXPECT_EQ(dialog->Presets()->GetSelection(), 6);
    EXPECT_EQ(dialog->WidthEdit()->GetValue(), "777");
    EXPECT_EQ(dialog->HeightEdit()->GetValue(), "888");

    dialog->SelectPreset(2);
    EXPECT_EQ(dialog->WidthEdit()->GetValue(), "760");
    EXPECT_EQ(dialog->HeightEdit()->GetValue(), "560");
    // SetValue on a wxTextCtrl sends a text event, so the dialog's width follows without OK being
    // pressed.
    dialog->WidthEdit()->SetValue("1234");
    EXPECT_EQ(dialog->m_nWidth, 1234);
    // Choosing Custom again brings back 777 and drops the 1234 typed in between.
    dialog->SelectPreset(6);
    EXPECT_EQ(dialog->WidthEdit()->GetValue(), "777") << "Custom is the size at opening";
}

// The size edits read a pasted number as every other edit of the program
// reads it (leading blanks, a sign), not as 0.
TEST_F(LayoutOptionDialog, SizeEditsReadNumbersAsTheOtherEditsDo)
{
    Shown<CDialogLayoutOption> dialog(777, 888, *m_options, m_harness.m_style, m_prompter);
    dialog->WidthEdit()->SetValue(" 1234");
    EXPECT_EQ(dialog->m_nWidth, 1234);
    // Reading stops at the first character that is not part of the number, so the sign is accepted
    // and "px" is left aside.
    dialog->HeightEdit()->SetValue("+640px");
    EXPECT_EQ(dialog->m_nHeight, 640);
}

TEST_F(LayoutOptionDialog, TooSmallWidthStaysOpenThenAccepts)
{
    Shown<CDialogLayoutOption> dialog(777, 888, *m_options, m_harness.m_style, m_prompter);
    // One below the limit. OK is refused, the edit is set to 100, and the next OK accepts exactly
    // that value.
    dialog->WidthEdit()->SetValue("99");
    // Chosen before the refused OK, to show that colours are not written ahead of the size check.
    dialog->ColourControl(0)->SelectColor(RGB(10, 20, 30));
    dialog->OnOk();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->WidthEdit()->GetValue(), "100");
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "The target width must be larger than 100 pixel.");
    EXPECT_NE(m_harness.m_style.m_clrName, RGB(10, 20, 30)) << "nothing written while refused";

    dialog->OnOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog->m_nWidth, 100);
    EXPECT_EQ(m_harness.m_style.m_clrName, RGB(10, 20, 30));
}

TEST_F(LayoutOptionDialog, ColourChosenThroughMoreReachesTheDrawing)
{
    CScriptedColorDialog colours;
    colours.m_answers.push_back(RGB(200, 30, 60));
    SetSharedColorDialog(&colours);
    // A guard object, because a failed ASSERT leaves the test early and the shared pointer would
    // then outlast the local colours. Declared after colours and before the dialog, it runs once
    // the dialog is gone but while colours still exists.
    struct CReset
    {
        ~CReset() { SetSharedColorDialog(nullptr); }
    } reset;
    // Both colours are set before the dialog opens, since it takes its starting values from the
    // style and the options.
    m_harness.m_style.m_clrLock = RGB(0, 128, 128);
    m_options->m_clrLayoutGroup = RGB(250, 240, 10);
    Shown<CDialogLayoutOption> dialog(777, 888, *m_options, m_harness.m_style, m_prompter);
    auto* lock = dynamic_cast<CComboColorPicker*>(dialog->FindWindow(1045));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetSelectedColor(), RGB(0, 128, 128)) << "opens on the drawing's colour";
    auto* group = dynamic_cast<CComboColorPicker*>(dialog->FindWindow(1036));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetSelectedColor(), RGB(250, 240, 10)) << "a colour of no entry shows as custom";
    // A colour that the list lacks must select the custom entry, or OK could not write it back
    // unchanged, as the last check expects.
    EXPECT_EQ(group->GetSelection(), group->GetModel().GetCustomIndex());

    // The user opens the list on the current colour and picks "more".
    wxCommandEvent open(wxEVT_COMBOBOX_DROPDOWN, 1045);
    open.SetEventObject(lock);
    lock->ProcessWindowEvent(open);
    lock->PickEntry(lock->GetModel().GetMoreIndex());
    // One start colour is recorded: the colour dialog was opened once, on the colour that was
    // current.
    EXPECT_EQ(colours.m_starts, (std::vector<COLORREF> { RGB(0, 128, 128) }));
    EXPECT_EQ(lock->GetSelectedColor(), RGB(200, 30, 60));
    EXPECT_EQ(m_harness.m_style.m_clrLock, RGB(0, 128, 128)) << "written on OK only";

    dialog->OnOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(m_harness.m_style.m_clrLock, RGB(200, 30, 60));
    EXPECT_EQ(m_options->m_clrLayoutGroup, RGB(250, 240, 10));
}

TEST_F(LayoutOptionDialog, MinimizeGroupIsWrittenAtOnce)
{
    m_options->m_bMinimizeGroupLayout = false;
    Shown<CDialogLayoutOption> dialog(777, 888, *m_options, m_harness.m_style, m_prompter);
    dialog->MinimizeGroupBox()->SetValue(true);
    // SetValue on a wxCheckBox sends no event, so the click is built by hand, with the control as
    // its source and 1 for checked. OK is not pressed in this test: the handler writes the option.
    wxCommandEvent tick(wxEVT_CHECKBOX, CDialogLayoutOption::kMinimizeGroup);
    tick.SetEventObject(dialog->MinimizeGroupBox());
    tick.SetInt(1);
    dialog->MinimizeGroupBox()->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(m_options->m_bMinimizeGroupLayout);
}

class ColourAdjustDialog : public testing::Test
{
protected:
    ColourAdjustDialog()
    {
        m_root = boxtest::RedColourAdjustmentTree();
        m_root.LinkParents(nullptr);
        m_services.m_pPrompter = &m_prompter;
        // The callbacks just count, which lets a test tell previews from the mark for a modified
        // project.
        m_services.m_fnRewritePreview = [this] { ++m_nPreviews; };
        m_services.m_fnMarkModified = [this] { ++m_nModified; };
    }
    CLayoutBox* Box(const std::string& name) { return m_root.FindByName(name); }
    // Writes to the edits and not to the sliders, so it also relies on the text events that carry
    // the numbers over to the sliders.
    void SetSliders(CDialogColorAdjustLayout& dialog, int hue, int saturation, int intensity)
    {
        dialog.Edit(0)->SetValue(wxString::Format("%d", hue));
        dialog.Edit(1)->SetValue(wxString::Format("%d", saturation));
        dialog.Edit(2)->SetValue(wxString::Format("%d", intensity));
    }

    CLayoutBox m_root;
    CScriptedPrompter m_prompter;
    CColourAdjustServices m_services;
    int m_nPreviews = 0;
    int m_nModified = 0;
};

TEST_F(ColourAdjustDialog, PreviewsStartFromTheOpeningColoursAndOkMarksModified)
{
    Shown<CDialogColorAdjustLayout> dialog(m_root, Box("parent"), m_services);
    SaveWindowScreenshot(dialog.Get(), "layout_colour_adjustment");
    ASSERT_EQ(dialog->Boxes()->GetCount(), 4u);
    wxArrayInt selected;
    EXPECT_EQ(dialog->Boxes()->GetSelections(selected), 1);
    // Index 1 is the parent, the box passed in.
    EXPECT_EQ(selected[0], 1) << "the opening box only";

    SetSliders(*dialog.Get(), 90, 0, 0);
    dialog->OnPreview();
    SetSliders(*dialog.Get(), 180, 0, 0);
    EXPECT_EQ(dialog->Slider(0)->GetValue(), 180);
    // The slider keeps 180 and the preview that follows uses it, so the colour checked below is
    // that of 180 and not of 200.
    dialog->Edit(0)->SetValue("200");
    EXPECT_EQ(dialog->Slider(0)->GetValue(), 180) << "out of range: the slider stays";
    dialog->OnPreview();
    EXPECT_EQ(Box("parent")->m_background.m_clrColor, RGB(0, 127, 127)) << "two previews do not add up";
    EXPECT_EQ(Box("child")->m_background.m_clrColor, RGB(255, 0, 0))
        << "an unselected child keeps its colours";
    EXPECT_EQ(m_nPreviews, 2);
    // Previews change the colours in the tree but do not mark the project; that waits for OK.
    EXPECT_EQ(m_nModified, 0);

    dialog->OnOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(m_nModified, 1);
    // OK keeps the colours of the last preview and does not apply the turn a second time.
    EXPECT_EQ(Box("parent")->m_background.m_clrColor, RGB(0, 127, 127));
}

// The edits read their numbers as every other edit of the program reads
// them: leading blanks and a plus sign no longer leave the slider behind.
TEST_F(ColourAdjustDialog, EditsReadNumbersAsTheOtherEditsDo)
{
    Shown<CDialogColorAdjustLayout> dialog(m_root, Box("parent"), m_services);
    dialog->Edit(0)->SetValue(" 45");
    EXPECT_EQ(dialog->Slider(0)->GetValue(), 45);
    dialog->Edit(1)->SetValue("+20");
    EXPECT_EQ(dialog->Slider(1)->GetValue(), 20);
    // A sign is part of the number, and the percent sign after it ends the reading.
    dialog->Edit(2)->SetValue("-30%");
    EXPECT_EQ(dialog->Slider(2)->GetValue(), -30);
}

TEST_F(ColourAdjustDialog, TheWhiteSampleShowsOnWhite)
{
    Shown<CDialogColorAdjustLayout> dialog(m_root, Box("parent"), m_services);
    // Refresh only marks the area for painting and Update paints it at once, so the picture taken
    // next shows finished samples.
    dialog->Samples()->Refresh();
    dialog->Samples()->Update();
    const wxImage picture = CaptureWindow(dialog->Samples());
    // Stops the test here, as the pixel reads below need a valid image.
    ASSERT_TRUE(picture.IsOk());
    // The second sample is white, at x 54 to 87, y 30 to 69 and 80 to 119.
    for (const int y : { 50, 100 }) {
        EXPECT_EQ(picture.GetRed(70, y), 255);
        EXPECT_EQ(picture.GetBlue(70, y), 255);
    }
    // These are the rows directly outside the samples: 29 and 70 around the first, 79 and 120
    // around the second. A value of 200 or more would mean that the white runs into its
    // surroundings without an edge.
    for (const int y : { 29, 70, 79, 120 }) {
        EXPECT_LT(picture.GetRed(70, y), 200) << "no edge above or below the white sample at y " << y;
    }
}

TEST_F(ColourAdjustDialog, CancelLeavesTheTreeIdentical)
{
    const std::string before = boxtest::Describe(m_root);
    Shown<CDialogColorAdjustLayout> dialog(m_root, Box("child"), m_services);
    // Selects every box, so that Cancel has the whole tree to restore and not just the opening
    // box.
    dialog->SelectAll(true);
    SetSliders(*dialog.Get(), -60, 40, -20);
    dialog->OnPreview();
    // Shows that the preview has reached the tree itself; otherwise the checks after Cancel would
    // prove nothing.
    EXPECT_NE(Box("child")->m_background.m_clrColor, RGB(255, 0, 0));
    dialog->OnCancel();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(boxtest::Describe(m_root), before);
    EXPECT_EQ(Box("child")->m_background.m_clrColor, RGB(255, 0, 0));
    EXPECT_EQ(Box("parent")->m_background.m_clrColor, RGB(255, 0, 0));
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(ColourAdjustDialog, PreviewWithNothingSelectedSaysSo)
{
    // A null opening box is allowed.
    Shown<CDialogColorAdjustLayout> dialog(m_root, nullptr, m_services);
    dialog->SelectAll(false);
    dialog->OnPreview();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Select one or more layout to change color.");
    // The message does not stop the preview: it is rewritten once even though no box was selected.
    EXPECT_EQ(m_nPreviews, 1);
}

TEST_F(LayoutDialogs, AddPageListChoosesAndScrolls)
{
    std::vector<CPageListEntry> pages;
    for (int i = 0; i < 8; ++i) {
        // Page 3 gets an empty title, so the picture also covers a page known by its file name
        // alone.
        pages.push_back({ i == 3 ? "" : "A rather long page title number " + std::to_string(i),
            "page" + std::to_string(i) + ".html" });
    }
    auto* dialog = new CDialogAddPage(nullptr, pages, wxPoint(100, 50));
    dialog->Show();
    FlushEvents();
    SaveWindowScreenshot(dialog, "add_page_dialog");
    // Eight pages give nine rows with six visible, so a press at the bottom of the strip scrolls
    // to the last position, 9 - 6 = 3.
    dialog->PressAt(wxPoint(185, 323));
    EXPECT_EQ(dialog->List().Scroll(), 3);
    // Height 90 is the second visible row. With the scroll at 3 that is row 3 + 1 = 4, and since
    // row 0 is the new page, row 4 stands for page 3, the one without a title.
    dialog->PressAt(wxPoint(40, 90));
    EXPECT_EQ(dialog->m_nChosen, 4);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    dialog->Destroy();
}

} // namespace
