// The project option dialog.
#include "shell/dialog_project.h"

#include "controls/dialog_buttons.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Edits the character set and size of the project's current page. The constructor fills both
// lists, adding the page's own size as the last screen size, and ChooseScreenSize turns a list
// entry into the two numbers. Accept checks those numbers and only then writes to the page, so
// leaving the dialog any other way changes nothing. The project is held by reference: it must
// outlive the dialog and have a current page both at construction and on OK.
CDialogProject::CDialogProject(wxWindow* parent, CProject& project, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Option for Currently Active Project")
    , m_project(project)
    , m_prompter(prompter)
{
    SetBackgroundColour(*wxWHITE);
    CreateControls();

    const CProjectPage& page = *m_project.m_pCurrentPage;
    for (const CCharsetEntry& entry : g_charsetTable)
        m_pCharset->Append(wxString::FromUTF8(entry.m_strDisplayName));
    // A charset for which FindCharsetIndex returns a negative index shows as the first entry, and
    // OK then writes that entry's name into the page.
    if (!g_charsetTable.empty())
        m_pCharset->SetSelection(std::max(FindCharsetIndex(page.m_strCharset), 0));

    m_sizePresets.assign(kProjectScreenSizes.begin(), kProjectScreenSizes.end());
    // For a page of 900 by 700 this entry holds 900 and 700, so choosing it later brings back the
    // page's size, not numbers typed since.
    m_sizePresets.push_back({ kCustomSizeLabel, page.m_nWidth, page.m_nHeight });
    for (const SSizePreset& preset : m_sizePresets)
        m_pScreenSize->Append(preset.label);
    // Selects the page's own size, the last entry, and fills the edits with it. It has to follow
    // the loop, since the list needs its entries before one can be selected.
    ChooseScreenSize(int(m_sizePresets.size()) - 1);
    CentreOnParent();
}

void CDialogProject::CreateControls()
{
    CXPGroupBoxSizer* languageBox = MakeDialogGroupBox(
        this, kIdProjectGroupLanguage, "Local Language", wxHORIZONTAL, kGroupCaptionBlue);
    languageBox->Add(new wxStaticText(this, wxID_ANY, "Charset"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 6);
    m_pCharset = new wxChoice(this, kIdProjectCharset, wxDefaultPosition, wxSize(260, -1));
    languageBox->Add(m_pCharset, 1, wxEXPAND | wxALL, 6);

    CXPGroupBoxSizer* sizeBox
        = MakeDialogGroupBox(this, kIdProjectGroupSize, "Target Screen Size", wxVERTICAL, kGroupCaptionBlue);
    m_pScreenSize = new wxChoice(this, kIdProjectScreenSize);
    sizeBox->Add(m_pScreenSize, 0, wxEXPAND | wxALL, 6);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, "Width"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_pWidth = new wxTextCtrl(this, kIdProjectWidth, wxString(), wxDefaultPosition, wxSize(70, -1));
    sizeRow->Add(m_pWidth, 0, wxRIGHT, 12);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, "Height"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_pHeight = new wxTextCtrl(this, kIdProjectHeight, wxString(), wxDefaultPosition, wxSize(70, -1));
    sizeRow->Add(m_pHeight);
    sizeBox->Add(sizeRow, 0, wxLEFT | wxRIGHT, 6);
    sizeBox->Add(new wxStaticText(this, wxID_ANY,
                     "The height only used for U-D shading size at the whole background type."),
        0, wxALL, 6);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(languageBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(sizeBox, 0, wxEXPAND | wxALL, 10);
    column->Add(CreateOkCancelButtons(this, [this] { Accept(); }), 0,
        wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);

    // Only the list has a handler. Typing in the edits leaves the selection alone, and Accept
    // reads the edits, not the list.
    m_pScreenSize->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseScreenSize(m_pScreenSize->GetSelection()); });
}

// The index is shared by m_sizePresets and the list, which were filled in the same order. An index
// outside them, such as -1 for no selection, changes nothing.
void CDialogProject::ChooseScreenSize(int index)
{
    if (index < 0 || index >= int(m_sizePresets.size()))
        return;
    m_pScreenSize->SetSelection(index);
    m_pWidth->ChangeValue(std::to_string(m_sizePresets[size_t(index)].width));
    m_pHeight->ChangeValue(std::to_string(m_sizePresets[size_t(index)].height));
}

void CDialogProject::Accept()
{
    const STargetSizeCheck size = CheckTargetSize(ParseLeadingNumber(m_pWidth->GetValue().utf8_string()),
        ParseLeadingNumber(m_pHeight->GetValue().utf8_string()));
    // As each edit is corrected before its own message, the user sees the new number while reading
    // why.
    if (size.widthChanged)
        m_pWidth->ChangeValue(std::to_string(size.width));
    if (size.widthTooSmall)
        m_prompter.Tell(kTargetWidthTooSmall);
    if (size.heightChanged)
        m_pHeight->ChangeValue(std::to_string(size.height));
    if (size.heightTooSmall)
        m_prompter.Tell(kTargetHeightTooSmall);
    // Returns before the page is touched, so a refused size also holds back a changed charset.
    if (!size.Accepted())
        return;

    CProjectPage& page = *m_project.m_pCurrentPage;
    const int charset = m_pCharset->GetSelection();
    // With no selection the index is -1 and the page keeps its charset.
    if (charset >= 0 && charset < int(g_charsetTable.size()))
        page.m_strCharset = g_charsetTable[size_t(charset)].m_strCharsetName;
    // Takes the checked size, which may differ from what was typed.
    page.m_nWidth = size.width;
    page.m_nHeight = size.height;
    EndModal(wxID_OK);
}
