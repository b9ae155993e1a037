/*
 * Builds three dialogs, which edit a text, choose an image source and compose a link, and turns
 * what the user entered into UTF-8 strings. Each constructor creates its controls, hands the
 * filled sizer to FinishDialog and then sets the starting state. The radio buttons go through one
 * method that also enables the matching inputs, so the mark and the usable boxes change together.
 * Results are stored in members by TransferDataFromWindow, which wxWidgets calls when the dialog
 * is accepted, so cancelling leaves them as they were.
 */
#include "html_editor/html_editor_dialogs.h"

#include "controls/dialog_buttons.h"
#include "controls/file_dialogs.h"
#include "controls/hover_button.h"
#include "controls/xp_group_box.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Call this once the body holds its controls, because the fit measures what is there and also sets
// the dialog's minimum size. The body takes all the extra height when the dialog grows; the button
// row keeps its own. The dialog owns the top sizer, which in turn owns the body, so callers delete
// neither.
void FinishDialog(wxDialog* dialog, wxSizer* body)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, dialog->FromDIP(10));
    top->Add(CreateOkCancelButtons(dialog), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, dialog->FromDIP(10));
    dialog->SetSizerAndFit(top);
    // Centring uses the dialog's size, so it has to follow the fit.
    dialog->CentreOnParent();
}

// The counterpart of wxString::FromUTF8: the dialogs' results leave the controls as UTF-8,
// whatever the platform's string encoding.
std::string Text(const wxTextCtrl* edit)
{
    return edit->GetValue().utf8_string();
}

} // namespace

// --- Contents ---

CDialogEditContents::CDialogEditContents(wxWindow* parent, const std::string& text)
    : wxDialog(parent, kIdDialogEditContents, "Edit Dialog", wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    , m_strText(text)
{
    SetBackgroundColour(*wxWHITE);
    m_pEdit = new wxTextCtrl(this, kIdContentsEdit, wxString::FromUTF8(text), wxDefaultPosition,
        FromDIP(wxSize(420, 220)), wxTE_MULTILINE | wxHSCROLL | wxTE_DONTWRAP);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(m_pEdit, 1, wxEXPAND);
    FinishDialog(this, body);
    m_pEdit->SetFocus();
}

bool CDialogEditContents::TransferDataFromWindow()
{
    // Until this runs, m_strText still holds the text passed to the constructor.
    m_strText = Text(m_pEdit);
    return true;
}

// --- Image ---

CDialogGetImageFile::CDialogGetImageFile(wxWindow* parent)
    : wxDialog(parent, kIdDialogGetImageFile, "Select an image")
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, wxID_ANY, "Select an image", wxVERTICAL);
    // wxRB_GROUP starts a group here; the web link button is created without it and so joins the
    // same group.
    m_pLocalFile
        = new wxRadioButton(this, kIdLocalFile, "Local file", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pLocalPath
        = new wxTextCtrl(this, kIdLocalPath, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(300, -1)));
    m_pBrowse = new wxButton(this, kIdBrowseImage, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_pWebLink = new wxRadioButton(this, kIdImageWebLink, "Web Link");
    m_pWebAddress = new wxTextCtrl(
        this, kIdImageWebAddress, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(300, -1)));
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(6, 6)));
    grid->AddGrowableCol(1);
    grid->Add(m_pLocalFile, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pLocalPath, 1, wxEXPAND);
    grid->Add(m_pBrowse, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pWebLink, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pWebAddress, 1, wxEXPAND);
    // Fills the third column of the second row, where the first row has its browse button.
    grid->AddSpacer(0);
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));
    auto* note = new wxStaticText(this, wxID_ANY,
        "The image will be displayed [IMG] in edit mode. \nThe local path will be changed to output image "
        "path "
        "automatically.\nPlease rename non English file name to English file name before insert an image.");
    group->Add(note, 0, wxALL, FromDIP(6));
    FinishDialog(this, group);

    m_pLocalFile->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseSource(true); });
    m_pWebLink->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseSource(false); });
    m_pBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    ChooseSource(true);
}

// Called by both radio buttons' handlers and once by the constructor. SetValue sends no radio
// event, so the handlers are not re-entered. Text in the box being disabled stays and is usable
// again after switching back.
void CDialogGetImageFile::ChooseSource(bool localFile)
{
    m_pLocalFile->SetValue(localFile);
    m_pWebLink->SetValue(!localFile);
    m_pLocalPath->Enable(localFile);
    m_pBrowse->Enable(localFile);
    m_pWebAddress->Enable(!localFile);
}

void CDialogGetImageFile::OnBrowse()
{
    const std::string path = BrowseForImageFile();
    // An empty path leaves whatever was already in the box.
    if (!path.empty()) {
        m_pLocalPath->ChangeValue(wxString::FromUTF8(path));
    }
}

bool CDialogGetImageFile::TransferDataFromWindow()
{
    // Both boxes are passed along with the choice, so ImageDialogResult receives the disabled
    // one's text too.
    m_strImagePath = ImageDialogResult(m_pLocalFile->GetValue(), Text(m_pLocalPath), Text(m_pWebAddress));
    return true;
}

// --- Link ---

CDialogGetLink::CDialogGetLink(wxWindow* parent)
    : wxDialog(parent, kIdDialogGetLink, "Link Dialog")
{
    SetBackgroundColour(*wxWHITE);
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(6, 4)));
    grid->AddGrowableCol(2);
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, text); };
    const auto edit = [this](int id) {
        return new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(260, -1)));
    };
    // Two empty cells push the note into the third column, under the address box. Each row must
    // add exactly three cells, or all later controls shift sideways.
    const auto example = [&](const char* text) {
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        wxStaticText* note = label(text);
        note->SetForegroundColour(wxColour(96, 96, 96));
        grid->Add(note, 0, wxBOTTOM, FromDIP(6));
    };

    // A button's index in m_apTypes must equal the numeric value of its LinkType, since
    // SetLinkType and TypeButton convert between the two by casting.
    m_apTypes[0]
        = new wxRadioButton(this, kIdLinkWeb, "Web Link", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pWeb = edit(kIdLinkWebAddress);
    grid->Add(m_apTypes[0], 0, wxALIGN_CENTRE_VERTICAL);
    // The prefix is only a label: m_pWeb yields just what is typed after it.
    grid->Add(label("http://"), 0, wxALIGN_CENTRE_VERTICAL | wxALIGN_RIGHT);
    grid->Add(m_pWeb, 1, wxEXPAND);
    example("for example www.example.com/page.html");

    m_apTypes[1] = new wxRadioButton(this, kIdLinkEmail, "Email");
    m_pEmail = edit(kIdLinkEmailAddress);
    grid->Add(m_apTypes[1], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("mailto:"), 0, wxALIGN_CENTRE_VERTICAL | wxALIGN_RIGHT);
    grid->Add(m_pEmail, 1, wxEXPAND);
    example("for example name@example.com");

    m_apTypes[2] = new wxRadioButton(this, kIdLinkOther, "ETC.");
    m_pScheme = new wxChoice(this, kIdLinkScheme);
    // The entries keep the order of kLinkSchemes, because the result passes on the selected index
    // and not the scheme's text.
    for (const char* scheme : kLinkSchemes) {
        m_pScheme->Append(scheme);
    }
    // Preselecting an entry keeps GetSelection from returning wxNOT_FOUND when the user never
    // touches the list.
    m_pScheme->SetSelection(0);
    m_pOther = edit(kIdLinkOtherAddress);
    grid->Add(m_apTypes[2], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pScheme, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pOther, 1, wxEXPAND);
    example("For example, select (empty) and enter download.html \nOr select ftp:// and enter yourfile.zip");

    m_pDisplay = edit(kIdLinkDisplayText);
    grid->Add(label("Display Text"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->AddSpacer(0);
    grid->Add(m_pDisplay, 1, wxEXPAND);
    example("The display text may differ from the link; left blank, the address is shown.");
    FinishDialog(this, grid);

    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, as the handler runs long after the loop variable is
        // gone.
        m_apTypes[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { SetLinkType(LinkType(i)); });
    }
    SetLinkType(LinkType::Web);
}

wxRadioButton* CDialogGetLink::TypeButton(LinkType type) const
{
    return m_apTypes[int(type)];
}

// Keeps m_type, the marked button and the enabled inputs in step. With LinkType::Other, for
// example, both the scheme list and its address box are enabled while the web and email boxes are
// greyed.
void CDialogGetLink::SetLinkType(LinkType type)
{
    m_type = type;
    for (int i = 0; i < 3; ++i) {
        m_apTypes[i]->SetValue(int(type) == i);
    }
    m_pWeb->Enable(type == LinkType::Web);
    m_pEmail->Enable(type == LinkType::Email);
    m_pScheme->Enable(type == LinkType::Other);
    m_pOther->Enable(type == LinkType::Other);
}

// Gathers every input, including disabled ones, and leaves the choice among them to
// LinkDialogResult, guided by the type. The type comes from m_type, not from the buttons, so it
// must change only through SetLinkType.
bool CDialogGetLink::TransferDataFromWindow()
{
    CLinkDialogInput input;
    input.type = m_type;
    input.web = Text(m_pWeb);
    input.email = Text(m_pEmail);
    input.scheme = m_pScheme->GetSelection();
    input.other = Text(m_pOther);
    input.display = Text(m_pDisplay);
    m_result = LinkDialogResult(input);
    return true;
}
