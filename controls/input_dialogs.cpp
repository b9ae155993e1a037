/*
 * Builds three small modal dialogs, each a white window with a headed group box of edits above OK
 * and Cancel, fitted to its contents. Two of them read their edits whenever they are asked, so the
 * dialog must still exist then and the caller must look at how it was closed. CDialogGet2String
 * instead copies its edits into members on OK, so after Cancel it still returns the starting
 * values. Text passes in and out as UTF-8.
 */
#include "controls/input_dialogs.h"

#include "controls/dialog_controls.h"
#include "controls/xp_group_box.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

CDialogGetString::CDialogGetString(wxWindow* parent, const std::string& caption, const std::string& text)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(caption))
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, wxID_ANY, "Input", wxVERTICAL);
    m_pEdit
        = new wxTextCtrl(this, kEdit, wxString::FromUTF8(text), wxDefaultPosition, FromDIP(wxSize(260, -1)));
    group->Add(m_pEdit, 0, wxEXPAND | wxALL, FromDIP(5));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    m_pEdit->SetFocus();
    m_pEdit->SelectAll();
}

std::string CDialogGetString::GetText() const
{
    return m_pEdit->GetValue().utf8_string();
}

CDialogGetLTRB::CDialogGetLTRB(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Custom Space")
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, wxID_ANY, "Add custom space (pixel)", wxVERTICAL);
    // Each edit gets its own copy of the validator, so a local one is enough. The digits filter
    // lets no minus sign be typed.
    auto makeEdit = [&](int id) {
        wxTextValidator digits(wxFILTER_DIGITS);
        return new wxTextCtrl(this, id, "0", wxDefaultPosition, FromDIP(wxSize(60, -1)), wxTE_CENTRE, digits);
    };
    // Left, top, right, bottom: the order of the RECT.
    m_apEdits[0] = makeEdit(kLeft);
    m_apEdits[1] = makeEdit(kTop);
    m_apEdits[2] = makeEdit(kRight);
    m_apEdits[3] = makeEdit(kBottom);
    // Three columns filled row by row, the spacers holding the empty cells: Top and its edit in
    // the middle column, then Left and Right with their edits in the outer columns, then the
    // bottom edit with its label beneath. Taking out one spacer would shift every later cell by
    // one.
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(6, 6)));
    auto label = [&](const char* text) { return new wxStaticText(this, wxID_ANY, text); };
    grid->AddSpacer(0);
    grid->Add(label("Top"), 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_apEdits[1], 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->Add(label("Left"), 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->Add(label("Right"), 0, wxALIGN_CENTRE);
    grid->Add(m_apEdits[0], 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->Add(m_apEdits[2], 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->Add(m_apEdits[3], 0, wxALIGN_CENTRE);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(label("Bottom"), 0, wxALIGN_CENTRE);
    group->Add(grid, 0, wxALL, FromDIP(6));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
}

// The indexes are those set in the constructor, 0 to 3 for left, top, right and bottom, not the
// order in which the grid shows the edits.
RECT CDialogGetLTRB::GetValue() const
{
    RECT value {};
    GetControlInt(value.left, m_apEdits[0]);
    GetControlInt(value.top, m_apEdits[1]);
    GetControlInt(value.right, m_apEdits[2]);
    GetControlInt(value.bottom, m_apEdits[3]);
    return value;
}

CDialogGet2String::CDialogGet2String(wxWindow* parent, std::string text, std::string link)
    : wxDialog(parent, wxID_ANY, "Edit Dialog")
    , m_strText(std::move(text))
    , m_strLink(std::move(link))
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, wxID_ANY, "Edit the text and link", wxVERTICAL);
    m_pGroup = group->GetGroupBox();
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    m_pTextLabel = new wxStaticText(this, wxID_ANY, "Text");
    // Filled from the members, since the parameters were moved from in the initialiser list.
    m_pTextEdit = new wxTextCtrl(
        this, kText, wxString::FromUTF8(m_strText), wxDefaultPosition, FromDIP(wxSize(220, -1)));
    m_pLinkLabel = new wxStaticText(this, wxID_ANY, "Link");
    m_pLinkEdit = new wxTextCtrl(
        this, kLink, wxString::FromUTF8(m_strLink), wxDefaultPosition, FromDIP(wxSize(220, -1)));
    grid->Add(m_pTextLabel, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pTextEdit, 1, wxEXPAND);
    grid->Add(m_pLinkLabel, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pLinkEdit, 1, wxEXPAND);
    group->Add(grid, 1, wxEXPAND | wxALL, FromDIP(6));
    m_pCheck = new wxCheckBox(this, kCheck, "Sub-Menu");
    // Hidden before the window is fitted: a sizer gives a hidden control no room, so no gap is
    // left until ShowCheck shows it and fits again.
    m_pCheck->Hide();
    group->Add(m_pCheck, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(6));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    // Bound handlers run before the dialog's own, so the texts are stored before the dialog
    // closes.
    Bind(wxEVT_BUTTON, &CDialogGet2String::OnOk, this, wxID_OK);
    m_pTextEdit->SetFocus();
    m_pTextEdit->SelectAll();
    CentreOnParent();
}

// The window was fitted to the default labels in the constructor; SetSizeHints fits it again and
// renews its minimum size, so that longer labels are not cut off.
void CDialogGet2String::SetLabels(const wxString& first, const wxString& second)
{
    m_pTextLabel->SetLabel(first);
    m_pLinkLabel->SetLabel(second);
    GetSizer()->SetSizeHints(this);
}

void CDialogGet2String::SetGroupCaption(const wxString& caption)
{
    m_pGroup->SetLabel(caption);
    m_pGroup->SetCaptionText(caption);
    GetSizer()->SetSizeHints(this);
}

void CDialogGet2String::ShowCheck(bool checked)
{
    // Kept at once, so GetCheck gives this state even when the dialog is cancelled.
    m_bCheck = checked;
    m_pCheck->SetValue(checked);
    m_pCheck->Show();
    GetSizer()->SetSizeHints(this);
}

void CDialogGet2String::OnOk(wxCommandEvent& event)
{
    m_strText = m_pTextEdit->GetValue().utf8_string();
    m_strLink = m_pLinkEdit->GetValue().utf8_string();
    if (m_pCheck->IsShown()) {
        m_bCheck = m_pCheck->GetValue();
    }
    // Passes the click on to wxDialog, which ends the modal run; without it OK would store the
    // texts and leave the dialog open.
    event.Skip();
}
