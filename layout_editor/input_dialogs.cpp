/*
 * Builds three modal dialogs, each a white window with one captioned group of edits above the OK
 * and Cancel buttons. A caller constructs one, runs it and then calls its getters, which fetch the
 * text straight from the edits, so the dialog object must still be alive at that point. Texts go
 * in and out as UTF-8 and are converted to wxString at the controls. The four-sided dialog turns
 * its edits into numbers through one shared helper, which gives 0 for what it cannot read.
 */
#include "layout_editor/input_dialogs.h"

#include "shell/xp_group_box.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <charconv>

namespace {

// Reads the leading digits of the edit as a decimal number. from_chars leaves value alone when it
// finds no digits or when the number does not fit in 32 bits, so both cases give the 0 set
// beforehand: "12" gives 12, an empty edit gives 0 and "99999999999" also gives 0.
int32_t ReadNumber(const wxTextCtrl* edit)
{
    const std::string text = edit->GetValue().utf8_string();
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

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
    auto makeEdit = [&](int id) {
        // The filter turns away other characters as they are typed, so a minus sign cannot be
        // typed. The control keeps its own clone of the validator, so this local one may go out of
        // scope.
        wxTextValidator digits(wxFILTER_DIGITS);
        return new wxTextCtrl(this, id, "0", wxDefaultPosition, FromDIP(wxSize(60, -1)), wxTE_CENTRE, digits);
    };
    // Left, top, right, bottom: the order of the RECT.
    m_apEdits[0] = makeEdit(kLeft);
    m_apEdits[1] = makeEdit(kTop);
    m_apEdits[2] = makeEdit(kRight);
    m_apEdits[3] = makeEdit(kBottom);
    // Three columns, filled row by row in the shape of a cross. The spacers hold the empty cells,
    // so dropping one shifts what follows into the wrong column: row 1 is empty, "Top", empty, and
    // row 4 is the left edit, empty, the right edit.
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

RECT CDialogGetLTRB::GetValue() const
{
    return RECT { ReadNumber(m_apEdits[0]), ReadNumber(m_apEdits[1]), ReadNumber(m_apEdits[2]),
        ReadNumber(m_apEdits[3]) };
}

CDialogGet2String::CDialogGet2String(wxWindow* parent, const std::string& heading,
    const std::string& firstLabel, const std::string& secondLabel, const std::string& first,
    const std::string& second)
    : wxDialog(parent, wxID_ANY, "Input")
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, wxID_ANY, wxString::FromUTF8(heading), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    // The column of edits takes the extra width, while the labels keep theirs.
    grid->AddGrowableCol(1);
    m_pFirst = new wxTextCtrl(
        this, wxID_ANY, wxString::FromUTF8(first), wxDefaultPosition, FromDIP(wxSize(220, -1)));
    m_pSecond = new wxTextCtrl(
        this, wxID_ANY, wxString::FromUTF8(second), wxDefaultPosition, FromDIP(wxSize(220, -1)));
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(firstLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pFirst, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(secondLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pSecond, 1, wxEXPAND);
    group->Add(grid, 1, wxEXPAND | wxALL, FromDIP(6));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    m_pFirst->SetFocus();
    m_pFirst->SelectAll();
}

std::string CDialogGet2String::GetFirst() const
{
    return m_pFirst->GetValue().utf8_string();
}

std::string CDialogGet2String::GetSecond() const
{
    return m_pSecond->GetValue().utf8_string();
}
