/*
 * Shows the page size, the drawing colours and the row rules in one dialog and writes them back on
 * OK. The constructor reads the current values from the options and the draw style into controls;
 * OnOk gathers them again and writes them through the same two references, which must outlive the
 * dialog. The size takes another path: presets and typing both keep m_nWidth and m_nHeight up to
 * date, OnOk corrects them, and the caller reads them after the dialog ends. The minimize box is
 * the exception to the OK rule, as it writes to the options at each click.
 */
#include "layout_editor/layout_option_dialog.h"

#include "controls/combo_color_picker.h"
#include "controls/dialog_buttons.h"
#include "controls/hover_button.h"
#include "controls/xp_group_box.h"
#include "layout_editor/small_layout_dialogs.h"
#include "model/box/layout_edit_options.h"
#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/project/target_size.h"
#include "model/text/control_values.h"
#include "model/text/help_popup.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include <algorithm>

CDialogLayoutOption::CDialogLayoutOption(wxWindow* parent, int32_t width, int32_t height,
    CGlobalOption& options, CLayoutDrawStyle& style, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Project Option & Layout Control Option")
    , m_nWidth(width)
    , m_nHeight(height)
    , m_options(options)
    , m_style(style)
    , m_prompter(prompter)
    , m_vecPresets(MakeTargetSizePresets(width, height))
{
    SetBackgroundColour(*wxWHITE);
    const int gap = FromDIP(6);
    auto group = [this](int id, const char* caption) {
        return MakeDialogGroupBox(this, id, caption, wxVERTICAL, kGroupCaptionBlue);
    };

    auto* sizeGroup = group(kGroupSize, "Target Screen Size");
    m_pPresets = new wxChoice(this, kPresets);
    // The labels go in by the order of the vector, so a selection index in the choice is also an
    // index into m_vecPresets.
    for (const CTargetSizePreset& preset : m_vecPresets) {
        m_pPresets->Append(wxString::FromUTF8(preset.m_strLabel));
    }
    sizeGroup->Add(m_pPresets, 0, wxEXPAND | wxALL, gap);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    wxTextValidator digits(wxFILTER_DIGITS);
    m_pWidth = new wxTextCtrl(this, kWidth, "", wxDefaultPosition, FromDIP(wxSize(80, -1)), 0, digits);
    m_pHeight = new wxTextCtrl(this, kHeight, "", wxDefaultPosition, FromDIP(wxSize(80, -1)), 0, digits);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, "Width"), 0, wxALIGN_CENTRE_VERTICAL);
    sizeRow->Add(m_pWidth, 0, wxLEFT | wxRIGHT, gap);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, "Height"), 0, wxALIGN_CENTRE_VERTICAL);
    sizeRow->Add(m_pHeight, 0, wxLEFT, gap);
    sizeGroup->Add(sizeRow, 0, wxALL, gap);

    const CLayoutOptionValues values = CLayoutOptionValues::Read(options, style);
    const auto& colours = LayoutOptionColours();
    // The combos of both groups line up: the captions share one width.
    int captionWidth = 0;
    // The widest caption as measured in the dialog's font. The result is already in pixels, so it
    // is used below without FromDIP.
    for (const auto& colour : colours) {
        captionWidth = std::max(captionWidth, GetTextExtent(colour.m_pszCaption).x);
    }
    // Each colour group and the combos inside it, made in that order so
    // that the frame lies under its combos.
    auto colourGroup = [&](int id, const char* caption, bool styleColours) {
        auto* sizer = group(id, caption);
        auto* grid = new wxFlexGridSizer(2, gap, gap);
        grid->AddGrowableCol(1);
        for (size_t i = 0; i < colours.size(); ++i) {
            // Both calls walk the whole colour table and take the rows of their own kind, so
            // together they make a picker for every row and none twice.
            if (colours[i].m_bStyle != styleColours) {
                continue;
            }
            auto* label = new wxStaticText(this, wxID_ANY, colours[i].m_pszCaption);
            label->SetMinSize(wxSize(captionWidth, -1));
            grid->Add(label, 0, wxALIGN_CENTRE_VERTICAL);
            // The picker is stored at the row's index in the colour table, not at its place in the
            // group. OnOk depends on that to put each colour back in its slot, and it reads every
            // slot, so the table must fill the whole array.
            m_apColours[i]
                = new CComboColorPicker(this, colours[i].m_nId, wxDefaultPosition, FromDIP(wxSize(150, -1)));
            m_apColours[i]->SelectColor(values.m_aclrColour[i]);
            grid->Add(m_apColours[i], 0, wxEXPAND);
        }
        sizer->Add(grid, 0, wxEXPAND | wxALL, gap);
        return sizer;
    };
    auto* textGroup = colourGroup(kGroupTextColours, "Layout Control Option: Text Color", true);
    auto* boxGroup = colourGroup(kGroupBoxColours, "Layout Control Option: Box Color", false);

    m_pMinimize = new wxCheckBox(this, kMinimizeGroup, "Minimize group layout when add a layout.");
    m_pMinimize->SetValue(values.m_bMinimizeGroupLayout);
    // Takes effect at once, so Cancel does not undo it.
    m_pMinimize->Bind(wxEVT_CHECKBOX,
        [this](wxCommandEvent&) { m_options.m_bMinimizeGroupLayout = m_pMinimize->GetValue(); });

    // Makes a captioned group of three radio buttons and a help button. The ids run on from
    // firstId, so the three enum values must be consecutive: 1403 gives 1403, 1404 and 1405.
    // checked is used as an array index and must lie in 0 to 2.
    auto radioGroup = [&](int groupId, const char* caption, std::array<wxRadioButton*, 3>& buttons,
                          int firstId, const char* const labels[3], int checked, int helpId,
                          const char* helpBitmap) {
        auto* sizer = group(groupId, caption);
        for (int i = 0; i < 3; ++i) {
            // wxRB_GROUP on the first button starts a new set. Without it the buttons of the
            // second group would join the first one, and choosing a removing rule would clear the
            // adding rule.
            buttons[size_t(i)] = new wxRadioButton(
                this, firstId + i, labels[i], wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
            sizer->Add(buttons[size_t(i)], 0, wxALL, FromDIP(3));
        }
        buttons[size_t(checked)]->SetValue(true);
        auto* help = new CHoverButton(this, helpId, "?", wxDefaultPosition, wxDefaultSize);
        help->LoadStateBitmap(193);
        help->SetToolTipText(
            helpId == kHelpAdding ? "Help about the layout adding." : "Help about the layout removing.",
            true);
        // The handler keeps the bare pointer and runs long after this call, which holds because
        // both callers pass string literals.
        help->Bind(wxEVT_BUTTON, [helpBitmap](wxCommandEvent&) {
            const wxPoint at = wxGetMousePosition();
            ShowHelpBitmapLeftAligned(helpBitmap, at.x, at.y);
        });
        sizer->Add(help, 0, wxALIGN_RIGHT | wxALL, FromDIP(3));
        return sizer;
    };
    // The place of a label is the stored number of its rule: the same number picks the checked
    // button here and indexes the buttons in OnOk. Reordering the labels would change what a saved
    // option means.
    const char* const reduceLabels[3] = { "Reduce layouts' width as same ratio",
        "Reduce the width of the nearest layout first", "Reduce the width of the widest layout first" };
    const char* const increaseLabels[3] = { "Increase layouts' width as same ratio",
        "Increase the nearest layout (right, left order)", "Increase the most right layout" };
    auto* adding = radioGroup(kGroupAdding, "Adding a layout in row", m_apReduce, kReduceSameRatio,
        reduceLabels, values.m_nReduceType, kHelpAdding, "helplayoutadding.bmp");
    auto* removing = radioGroup(kGroupRemoving, "Removing a layout in row", m_apIncrease, kIncreaseSameRatio,
        increaseLabels, values.m_nIncreaseType, kHelpRemoving, "helplayoutremoving.bmp");

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(sizeGroup, 0, wxEXPAND | wxBOTTOM, gap);
    left->Add(adding, 0, wxEXPAND | wxBOTTOM, gap);
    left->Add(removing, 0, wxEXPAND | wxBOTTOM, gap);
    left->Add(m_pMinimize, 0, wxALL, gap);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(textGroup, 0, wxEXPAND | wxBOTTOM, gap);
    right->Add(boxGroup, 0, wxEXPAND);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, FromDIP(10));
    columns->Add(right, 0, wxEXPAND);

    wxSizer* buttons = CreateOkCancelButtons(this);
    // This handler does not skip the event, so the standard OK handling of wxDialog does not run
    // and OnOk can leave the dialog open.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndLayoutDialog(this, wxID_CANCEL); }, wxID_CANCEL);
    SetEscapeId(wxID_CANCEL);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND | wxALL, FromDIP(12));
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    SetSizerAndFit(top);

    m_pPresets->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectPreset(m_pPresets->GetSelection()); });
    m_pWidth->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_nWidth = ParseControlInt(m_pWidth->GetValue().utf8_string()); });
    m_pHeight->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_nHeight = ParseControlInt(m_pHeight->GetValue().utf8_string()); });
    // The last preset is chosen at the start, which also fills the two edits, created empty above.
    // With no presets the index is -1 and SelectPreset does nothing.
    SelectPreset(int(m_vecPresets.size()) - 1);
}

// Ignores an index outside the list, including the -1 that a choice gives when nothing is
// selected.
void CDialogLayoutOption::SelectPreset(int index)
{
    if (index < 0 || size_t(index) >= m_vecPresets.size()) {
        return;
    }
    m_pPresets->SetSelection(index);
    m_nWidth = m_vecPresets[size_t(index)].m_nWidth;
    m_nHeight = m_vecPresets[size_t(index)].m_nHeight;
    // ChangeValue sends no text event, so the handlers of the edits do not run; that is why the
    // two members are set directly.
    m_pWidth->ChangeValue(wxString::Format("%d", m_nWidth));
    m_pHeight->ChangeValue(wxString::Format("%d", m_nHeight));
}

// The corrected size goes into the edits and the members even when it is refused, so the user sees
// the new numbers behind the message. Both messages can appear for one click.
void CDialogLayoutOption::OnOk()
{
    const STargetSizeCheck check = CheckTargetSize(m_nWidth, m_nHeight);
    if (check.width != m_nWidth) {
        m_pWidth->ChangeValue(wxString::Format("%d", check.width));
    }
    if (check.height != m_nHeight) {
        m_pHeight->ChangeValue(wxString::Format("%d", check.height));
    }
    m_nWidth = check.width;
    m_nHeight = check.height;
    if (check.widthTooSmall) {
        m_prompter.Tell(kTargetWidthTooSmall);
    }
    if (check.heightTooSmall) {
        m_prompter.Tell(kTargetHeightTooSmall);
    }
    if (!check.Accepted()) {
        return;
    }
    CLayoutOptionValues values;
    for (size_t i = 0; i < m_apColours.size(); ++i) {
        values.m_aclrColour[i] = m_apColours[i]->GetSelectedColor();
    }
    values.m_bMinimizeGroupLayout = m_pMinimize->GetValue();
    // The buttons are tested in turn, and the third rule is what remains when neither of the first
    // two is set.
    values.m_nReduceType = m_apReduce[LayoutReduce::kSameRatio]->GetValue() ? LayoutReduce::kSameRatio
        : m_apReduce[LayoutReduce::kNearest]->GetValue()                    ? LayoutReduce::kNearest
                                                                            : LayoutReduce::kWidest;
    values.m_nIncreaseType = m_apIncrease[LayoutIncrease::kSameRatio]->GetValue() ? LayoutIncrease::kSameRatio
        : m_apIncrease[LayoutIncrease::kNearest]->GetValue()                      ? LayoutIncrease::kNearest
                                                             : LayoutIncrease::kRightmost;
    // Colours and rules are written after the size was accepted, so a refused size leaves them
    // untouched.
    values.Write(m_options, m_style);
    EndLayoutDialog(this, wxID_OK);
}
