/*
 * Ties a check box, two unit buttons and a list of widths to a CColumnWidthEditor, which holds the
 * state. A handler passes the user's choice to the editor and then brings the window into line,
 * either by refilling the list from the editor's lines or by enabling controls from the check box.
 * OK needs no handler of its own because the changes are already in the caller's fields.
 */
#include "element_tool/dialogs/dialog_edit_table_width.h"

#include "element_tool/dialogs/string_asker.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CDialogEditTableWidth::CDialogEditTableWidth(wxWindow* parent, bool& custom, bool& pixel, std::string& widths,
    int32_t columns, IStringAsker& asker)
    : wxDialog(parent, wxID_ANY, "Edit width of each column ")
    , m_editor(custom, pixel, widths, columns)
    , m_asker(asker)
{
    SetBackgroundColour(*wxWHITE);
    m_pCustom = new wxCheckBox(this, kCustom, "Set Custom Column Width");
    // wxRB_GROUP starts a new group here and Pixel joins it, so that just one of the two is set.
    m_pPercent = new wxRadioButton(this, kPercent, "Percent", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pPixel = new wxRadioButton(this, kPixel, "Pixel");
    m_pList = new wxListBox(this, kList, wxDefaultPosition, FromDIP(wxSize(220, 180)));
    m_pEdit = new wxButton(this, kEdit, "&Edit");

    // The controls take the editor's state before the handlers are bound. EnableControls reads the
    // check box, so it has to follow this.
    m_pCustom->SetValue(m_editor.IsCustom());
    m_pPercent->SetValue(!m_editor.IsPixel());
    m_pPixel->SetValue(m_editor.IsPixel());
    RefillWidthList();
    EnableControls();

    m_pCustom->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCustom(); });
    m_pPercent->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnUnit(); });
    m_pPixel->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnUnit(); });
    m_pEdit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); });
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnEdit(); });

    auto* units = new wxBoxSizer(wxHORIZONTAL);
    units->Add(m_pPercent, 0, wxRIGHT, FromDIP(12));
    units->Add(m_pPixel);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(m_pList, 1, wxEXPAND);
    listRow->Add(m_pEdit, 0, wxLEFT, FromDIP(8));
    auto* top = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(10);
    top->Add(m_pCustom, 0, wxLEFT | wxRIGHT | wxTOP, gap);
    top->Add(units, 0, wxLEFT | wxRIGHT | wxTOP, gap);
    top->Add(listRow, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    top->Add(new wxStaticText(this, wxID_ANY, "You need to re-set column width after add or remove column."), 0,
        wxLEFT | wxRIGHT | wxTOP, gap);
    // The standard OK button closes the dialog through wxDialog's own handling.
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(top);
    // Cancel, Esc and the close box all put the fields back.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    CentreOnParent();
}

// Appends the lines in the editor's order, so a row's index is also the line number that OnEdit
// passes to EditWidth. Clearing the list drops the selection.
void CDialogEditTableWidth::RefillWidthList()
{
    m_pList->Clear();
    for (const std::string& line : m_editor.Lines())
        m_pList->Append(wxString::FromUTF8(line));
}

void CDialogEditTableWidth::EnableControls()
{
    const bool custom = m_pCustom->GetValue();
    // The check box itself is left out, or custom widths could not be switched on again.
    for (wxWindow* control : std::initializer_list<wxWindow*> { m_pPercent, m_pPixel, m_pList, m_pEdit })
        control->Enable(custom);
}

void CDialogEditTableWidth::OnCustom()
{
    m_editor.SetCustom(m_pCustom->GetValue());
    EnableControls();
}

// Serves both radio buttons. Reading Pixel is enough, since Percent is set when Pixel is not. The
// list is refilled because the editor's lines are asked for again under the new unit.
void CDialogEditTableWidth::OnUnit()
{
    m_editor.SetPixel(m_pPixel->GetValue());
    RefillWidthList();
}

void CDialogEditTableWidth::OnEdit()
{
    const int line = m_pList->GetSelection();
    // With no row selected, or when EditWidth returns false, the list and its selection stay as
    // they are.
    if (line == wxNOT_FOUND || !m_editor.EditWidth(line, m_asker))
        return;
    RefillWidthList();
    // The refill dropped the selection, so the edited row is selected again.
    m_pList->SetSelection(line);
}

void CDialogEditTableWidth::OnCancel()
{
    // The fields are put back before EndModal, so code after ShowModal already finds the old
    // values.
    m_editor.Cancel();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        SetReturnCode(wxID_CANCEL);
}

