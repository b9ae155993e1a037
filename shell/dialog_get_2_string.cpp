// The two-text dialog.
#include "shell/dialog_get_2_string.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Fills two edits from UTF-8 strings and hands the texts back through the same strings. Only OK
// copies the edits into them, so after Cancel the getters still return what the caller passed in.
CDialogGet2String::CDialogGet2String(wxWindow* parent, std::string text, std::string link)
    : wxDialog(parent, wxID_ANY, "Tessellon")
    , m_strText(std::move(text))
    , m_strLink(std::move(link))
{
    SetBackgroundColour(*wxWHITE);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
    grid->AddGrowableCol(1);
    m_pTextLabel = new wxStaticText(this, wxID_ANY, "Text");
    m_pTextEdit = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(m_strText));
    m_pLinkLabel = new wxStaticText(this, wxID_ANY, "Link");
    m_pLinkEdit = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(m_strLink));
    // One minimum serves both edits, as they share the growable column; -1 leaves the height to
    // the control.
    m_pTextEdit->SetMinSize(wxSize(ConvertDialogToPixels(wxSize(160, 0)).x, -1));
    grid->Add(m_pTextLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pTextEdit, 1, wxEXPAND);
    grid->Add(m_pLinkLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pLinkEdit, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 12);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CDialogGet2String::OnOk, this, wxID_OK);
    CentreOnParent();
}

void CDialogGet2String::SetLabels(const wxString& first, const wxString& second)
{
    m_pTextLabel->SetLabel(first);
    m_pLinkLabel->SetLabel(second);
    // New labels may need a wider first column, so the grid is laid out again.
    Layout();
}

void CDialogGet2String::OnOk(wxCommandEvent& event)
{
    m_strText = m_pTextEdit->GetValue().utf8_string();
    m_strLink = m_pLinkEdit->GetValue().utf8_string();
    // Lets wxDialog's own OK handling run and close the dialog; without it OK would only store the
    // texts.
    event.Skip();
}
