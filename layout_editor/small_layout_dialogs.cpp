/*
 * Builds two small dialogs and turns the user's input into public result fields. Each constructor
 * lays out its controls and adds the row from MakeOkCancelRow, whose OK runs the dialog's own
 * OnOk. OnOk copies the controls' state into the fields and closes through EndLayoutDialog; Cancel
 * closes the same way without OnOk. The fields therefore count as an answer only after a wxID_OK
 * result.
 */
#include "layout_editor/small_layout_dialogs.h"

#include "controls/dialog_buttons.h"
#include "controls/list_controls.h"
#include "controls/resource_bitmaps.h"
#include "model/files/question_prompter.h"
#include "model/formats/layout_template_library.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// The shared OK and Cancel; Cancel also ends a dialog shown without a loop
// of its own.
wxSizer* MakeOkCancelRow(wxDialog* dialog, std::function<void()> onOk)
{
    wxSizer* row = CreateOkCancelButtons(dialog, std::move(onOk));
    // Handlers bound at run time are tried before wxDialog's own, and this one does not call Skip,
    // so Cancel goes through EndLayoutDialog in both modes.
    dialog->Bind(
        wxEVT_BUTTON, [dialog](wxCommandEvent&) { EndLayoutDialog(dialog, wxID_CANCEL); }, wxID_CANCEL);
    return row;
}

} // namespace

void EndLayoutDialog(wxDialog* dialog, int code)
{
    // EndModal is valid only while a modal loop runs, so the other branch stores the code itself.
    // Hide does not destroy the window, so the result fields stay readable.
    if (dialog->IsModal()) {
        dialog->EndModal(code);
    } else {
        dialog->SetReturnCode(code);
        dialog->Hide();
    }
}

CDialogChangeType::CDialogChangeType(wxWindow* parent, const CLayoutTemplateLibrary& templates,
    const std::string& currentType, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Change Type")
    , m_templates(templates)
    , m_prompter(prompter)
{
    SetBackgroundColour(*wxWHITE);
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 8)));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "Current Type"), 0, wxALIGN_CENTRE_VERTICAL);
    auto* current = new CEditColor(this, kCurrentType, wxString::FromUTF8(currentType + " (Modified)"),
        wxDefaultPosition, FromDIP(wxSize(220, -1)), wxTE_READONLY);
    current->m_bUseBackColor = true;
    current->m_clrBack = 0xFFFFFF;
    current->ApplyColors();
    grid->Add(current, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "New Type"), 0, wxALIGN_CENTRE_VERTICAL);
    m_pList = new wxChoice(this, kNewType);
    // Separators are appended too, so a position in the list equals the index in m_vecTemplates;
    // skipping or sorting entries here would make m_nChosen mean another template.
    for (const CLayoutBox& box : templates.m_vecTemplates) {
        m_pList->Append(wxString::FromUTF8(box.m_strTitle));
    }
    grid->Add(m_pList, 1, wxEXPAND);
    // Fills the label column of the third row; without it the check box would land under the
    // labels.
    grid->AddSpacer(0);
    m_pChangeName = new wxCheckBox(this, kChangeName, "Change name for type");
    m_pChangeName->SetValue(true);
    grid->Add(m_pChangeName);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, FromDIP(12));
    top->Add(
        MakeOkCancelRow(this, [this] { OnOk(); }), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    SetSizerAndFit(top);
    // Esc becomes a press of Cancel, so it ends in the handler bound by MakeOkCancelRow.
    SetEscapeId(wxID_CANCEL);
}

void CDialogChangeType::OnOk()
{
    const int selection = m_pList->GetSelection();
    if (selection == wxNOT_FOUND) {
        m_prompter.Tell("Select a new layout type to convert or press cancel button.");
        return;
    }
    m_nChosen = selection;
    // The list was filled once but m_templates is a reference, so the index is checked against the
    // current size first.
    if (size_t(selection) < m_templates.m_vecTemplates.size()
        && CLayoutTemplateLibrary::IsSeparator(m_templates.m_vecTemplates[size_t(selection)])) {
        m_prompter.Tell("Select a type not a space.");
        return;
    }
    m_bChangeName = m_pChangeName->GetValue();
    EndLayoutDialog(this, wxID_OK);
}

CDialogLayoutRotate::CDialogLayoutRotate(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Rotate whole layouts")
{
    SetBackgroundColour(*wxWHITE);
    // The position here, not the id, becomes m_nRotateType: picking "Rotate Left 90" gives 2.
    // Reordering the rows would change what the result means.
    const struct
    {
        int id;
        int picture;
        const char* caption;
    } choices[] = {
        { kFlipVertical, 325, "Flip Vertical" },
        { kFlipHorizontal, 322, "Flip Horizontal" },
        { kRotateLeft, 323, "Rotate Left 90" },
        { kRotateRight, 324, "Rotate Right 90" },
    };
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 4; ++i) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        const wxBitmapBundle picture = LoadResourceBitmap(choices[i].picture);
        if (picture.IsOk()) {
            column->Add(
                new wxStaticBitmap(this, wxID_ANY, picture), 0, wxALIGN_CENTRE | wxBOTTOM, FromDIP(6));
        }
        // wxRB_GROUP on the first button alone starts one group that the next three join, so
        // picking one clears the others.
        m_apChoices[i] = new wxRadioButton(this, choices[i].id, choices[i].caption, wxDefaultPosition,
            wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        column->Add(m_apChoices[i], 0, wxALIGN_CENTRE);
        row->Add(column, 0, wxLEFT | wxRIGHT, FromDIP(8));
    }
    m_apChoices[0]->SetValue(true);
    auto* note = new wxStaticText(this, wxID_ANY,
        "** The contents direction will not be rotated, you need to ajdust contents when rotating left or "
        "right "
        "90 degree. The width and height also be exchanged, check website width when rotating left or right "
        "90 "
        "degree.");
    // Wrapped before the sizer fits the window; otherwise the unbroken text would make the dialog
    // very wide.
    note->Wrap(FromDIP(420));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 0, wxALL, FromDIP(12));
    top->Add(note, 0, wxLEFT | wxRIGHT, FromDIP(12));
    top->Add(MakeOkCancelRow(this, [this] { OnOk(); }), 0, wxEXPAND | wxALL, FromDIP(12));
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

void CDialogLayoutRotate::OnOk()
{
    m_nRotateType = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_apChoices[i]->GetValue()) {
            m_nRotateType = i;
            break;
        }
    }
    EndLayoutDialog(this, wxID_OK);
}
