/*
 * Lets the user shift the colours of the boxes selected in a list and compare sample colours
 * before and after. The slider positions are what counts: the samples and Apply read them, and a
 * typed number takes effect only by moving its slider. Preview, Reset and OK hand the selection
 * and the three values to CLayoutColourAdjustment and then have the preview page rewritten, so the
 * boxes can be altered before OK. Cancelling and closing the window therefore revert them first.
 */
#include "layout_editor/colour_adjust_dialog.h"

#include "controls/dialog_buttons.h"
#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "layout_editor/small_layout_dialogs.h"
#include "layout_editor/wx_layout_canvas.h"
#include "model/box/colour_shift.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"

#include <wx/dcbuffer.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>

namespace {

struct SliderDesc
{
    int edit;
    int slider;
    int range;
    const char* caption;
};

// The order is fixed: PaintSamples and Apply read the sliders by index, 0 as hue, 1 as saturation
// and 2 as intensity. Each slider runs from minus its range to plus its range, with 0 for no
// shift.
const SliderDesc kSliders[3] = {
    { CDialogColorAdjustLayout::kHueEdit, CDialogColorAdjustLayout::kHueSlider, 180, "Hue" },
    { CDialogColorAdjustLayout::kSaturationEdit, CDialogColorAdjustLayout::kSaturationSlider, 128,
        "Saturation" },
    { CDialogColorAdjustLayout::kIntensityEdit, CDialogColorAdjustLayout::kIntensitySlider, 128,
        "Intensity" },
};

} // namespace

CDialogColorAdjustLayout::CDialogColorAdjustLayout(
    wxWindow* parent, CLayoutBox& root, const CLayoutBox* current, CColourAdjustServices services)
    : wxDialog(parent, wxID_ANY, "Layout Color Adjustment")
    , m_adjustment(root, current)
    , m_services(std::move(services))
{
    SetBackgroundColour(*wxWHITE);
    // Room for 14 samples of 34 pixels between margins of 20, 516 in all. PaintSamples draws with
    // the same unscaled numbers, so a change here has to be made there too.
    m_pSamples = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(20 + 14 * 34 + 20, 130));
    m_pSamples->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pSamples->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintSamples(); });

    auto* sliders = new wxFlexGridSizer(3, FromDIP(wxSize(8, 6)));
    sliders->AddGrowableCol(1);
    for (int i = 0; i < 3; ++i) {
        const SliderDesc& desc = kSliders[i];
        m_apSliders[i] = new wxSlider(
            this, desc.slider, 0, -desc.range, desc.range, wxDefaultPosition, FromDIP(wxSize(300, -1)));
        m_apEdits[i] = new wxTextCtrl(this, desc.edit, "0", wxDefaultPosition, FromDIP(wxSize(60, -1)));
        sliders->Add(new wxStaticText(this, wxID_ANY, desc.caption), 0, wxALIGN_CENTRE_VERTICAL);
        sliders->Add(m_apSliders[i], 1, wxEXPAND);
        sliders->Add(m_apEdits[i]);
        m_apSliders[i]->Bind(wxEVT_SLIDER, [this, i](wxCommandEvent&) {
            // ChangeValue sends no text event, unlike SetValue, so the slider's move does not come
            // back through the edit's handler.
            m_apEdits[i]->ChangeValue(wxString::Format("%d", m_apSliders[i]->GetValue()));
            // With the number focused and selected, typing replaces it at once.
            m_apEdits[i]->SetFocus();
            m_apEdits[i]->SelectAll();
            m_pSamples->Refresh(false);
        });
        // Moving the slider from code sends no slider event, so the text stays as typed and the
        // cursor is not disturbed.
        m_apEdits[i]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) {
            SetSliderFromEdit(i);
            m_pSamples->Refresh(false);
        });
    }

    m_pList = new wxListBox(
        this, kBoxes, wxDefaultPosition, FromDIP(wxSize(220, 260)), 0, nullptr, wxLB_EXTENDED);
    // Apply passes list positions on as outline positions, so the list has to keep the outline's
    // order, unsorted and with no entry left out.
    for (const CBoxOutlineEntry& entry : m_adjustment.Outline()) {
        m_pList->Append(wxString::FromUTF8(entry.m_strLabel));
    }
    // A negative index means that no current box is in the outline; the list then starts with
    // nothing selected.
    if (m_adjustment.CurrentIndex() >= 0) {
        m_pList->SetSelection(m_adjustment.CurrentIndex());
        m_pList->SetFirstItem(m_adjustment.CurrentIndex());
    }

    const CHoverButtonEntry buttons[] = {
        { kPreview, "Preview", 226, "Preview" },
        { kReset, "Reset", 370, "Reset" },
        { wxID_OK, "OK", 224, "OK" },
        { wxID_CANCEL, "Cancel", 241, "Cancel" },
        { kAll, "All", 371, "Select all layout" },
        { kNone, "None", 372, "Unselect all" },
    };
    // Kept by id because the layout below places the buttons in another order than the one they
    // are made in.
    std::map<int, CHoverButton*> made;
    for (const CHoverButtonEntry& entry : buttons) {
        made[entry.m_nId] = MakeHoverButton(this, entry);
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPreview(); }, kPreview);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnReset(); }, kReset);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(true); }, kAll);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(false); }, kNone);
    // Closing the window has to revert like Cancel, or previewed colours would stay in the boxes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    // Turns off the wxWidgets default that maps Escape to the Cancel button.
    SetEscapeId(wxID_NONE);
    BindDialogKeys(this);

    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    listColumn->Add(new wxStaticText(this, wxID_ANY, "Layouts to change colors"), 0, wxBOTTOM, FromDIP(4));
    listColumn->Add(m_pList, 1, wxEXPAND);
    auto* selectRow = new wxBoxSizer(wxHORIZONTAL);
    selectRow->Add(made[kAll], 0, wxRIGHT, FromDIP(6));
    selectRow->Add(made[kNone]);
    listColumn->Add(selectRow, 0, wxTOP, FromDIP(6));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_pSamples, 0, wxBOTTOM, FromDIP(8));
    right->Add(sliders, 0, wxEXPAND | wxBOTTOM, FromDIP(8));
    right->Add(new wxStaticText(this, wxID_ANY,
                   "** There will be no changes in user custom images and free style layout."),
        0, wxBOTTOM, FromDIP(8));
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    for (int id : { int(kPreview), int(kReset) }) {
        buttonRow->Add(made[id], 0, wxRIGHT, FromDIP(6));
    }
    buttonRow->AddStretchSpacer();
    // The desktop's order, as every dialog's.
    for (int id : { int(wxID_CANCEL), int(wxID_OK) }) {
        buttonRow->Add(made[id], 0, wxLEFT, FromDIP(6));
    }
    right->Add(buttonRow, 0, wxEXPAND);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(listColumn, 0, wxEXPAND | wxALL, FromDIP(12));
    top->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, FromDIP(12));
    SetSizerAndFit(top);
}

void CDialogColorAdjustLayout::SetSliderFromEdit(int index)
{
    // A number outside the range leaves the slider where it was. Typing 200 for the hue passes 2
    // and 20, then 200 exceeds 180: the slider stays at 20, and that is the value shown in the
    // samples and applied.
    const int32_t value = ParseControlInt(m_apEdits[index]->GetValue().utf8_string());
    if (value >= m_apSliders[index]->GetMin() && value <= m_apSliders[index]->GetMax()) {
        m_apSliders[index]->SetValue(value);
    }
}

void CDialogColorAdjustLayout::PaintSamples()
{
    wxAutoBufferedPaintDC dc(m_pSamples);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const int hue = m_apSliders[0]->GetValue();
    const int saturation = m_apSliders[1]->GetValue();
    const int intensity = m_apSliders[2]->GetValue();
    dc.SetPen(*wxTRANSPARENT_PEN);
    const auto& samples = CLayoutColourAdjustment::SampleColours();
    // The upper row holds the plain samples, the lower one the same colours shifted by the slider
    // values. With 14 samples the last starts at 20 + 34 * 13 = 462 and ends at 496, which leaves
    // the right margin of 20.
    for (size_t i = 0; i < samples.size(); ++i) {
        const int x = 20 + 34 * int(i);
        dc.SetBrush(wxBrush(ToWxColour(samples[i])));
        dc.DrawRectangle(x, 30, 34, 40);
        dc.SetBrush(wxBrush(ToWxColour(ShiftColourHsi(samples[i], hue, saturation, intensity))));
        dc.DrawRectangle(x, 80, 34, 40);
    }
    // A frame around each row, so that the white samples show on white.
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const int top : { 30, 80 }) {
        // One pixel larger on each side than the row it surrounds, so it covers no sample: 14
        // samples give a width of 478 around 476.
        dc.DrawRectangle(19, top - 1, 34 * int(samples.size()) + 2, 42);
    }
}

void CDialogColorAdjustLayout::Apply()
{
    wxArrayInt selections;
    m_pList->GetSelections(selections);
    // The sliders' full values are passed, not the difference from the last preview.
    m_adjustment.Apply(std::vector<int>(selections.begin(), selections.end()), m_apSliders[0]->GetValue(),
        m_apSliders[1]->GetValue(), m_apSliders[2]->GetValue());
}

void CDialogColorAdjustLayout::OnPreview()
{
    wxArrayInt selections;
    // The message does not end the call: Apply still runs, with an empty selection, and the
    // preview is written again.
    if (m_pList->GetSelections(selections) == 0 && m_services.m_pPrompter) {
        m_services.m_pPrompter->Tell("Select one or more layout to change color.");
    }
    Apply();
    if (m_services.m_fnRewritePreview) {
        m_services.m_fnRewritePreview();
    }
}

void CDialogColorAdjustLayout::OnReset()
{
    for (int i = 0; i < 3; ++i) {
        // ChangeValue sends no event, so the slider is moved by the explicit call after it, and
        // the samples are repainted once after the loop instead of for each field.
        m_apEdits[i]->ChangeValue("0");
        SetSliderFromEdit(i);
    }
    m_pSamples->Refresh(false);
    Apply();
    if (m_services.m_fnRewritePreview) {
        m_services.m_fnRewritePreview();
    }
}

void CDialogColorAdjustLayout::OnOk()
{
    // Applied again because the sliders or the selection may have changed since the last preview,
    // or there was none.
    Apply();
    if (m_services.m_fnRewritePreview) {
        m_services.m_fnRewritePreview();
    }
    // The shifted colours are a change to the project.
    if (m_services.m_fnMarkModified) {
        m_services.m_fnMarkModified();
    }
    EndLayoutDialog(this, wxID_OK);
}

void CDialogColorAdjustLayout::OnCancel()
{
    // Reverting comes before the rewrite, so that the preview page is written with the old
    // colours. The project is not marked as modified on this path.
    m_adjustment.Revert();
    if (m_services.m_fnRewritePreview) {
        m_services.m_fnRewritePreview();
    }
    EndLayoutDialog(this, wxID_CANCEL);
}

void CDialogColorAdjustLayout::SelectAll(bool select)
{
    // In a list with multiple selection SetSelection adds an entry and keeps the others, so each
    // entry is set or cleared on its own. The selection takes effect on the boxes only at the next
    // Apply.
    for (unsigned i = 0; i < m_pList->GetCount(); ++i) {
        if (select) {
            m_pList->SetSelection(int(i));
        } else {
            m_pList->Deselect(int(i));
        }
    }
}
