/*
 * Offers two sources for a picture, the icon picker and a file path, together with a link. The
 * radio buttons decide which source counts, and OnKind enables the controls to match. On OK the
 * state of all the controls goes through ChooseImageAndLink along with the values the dialog was
 * opened with, and the result is kept for the getters.
 */
#include "element_tool/dialogs/dialog_get_image_and_link.h"

#include "controls/dialog_buttons.h"
#include "controls/file_dialogs.h"
#include "controls/thumbnail_picker.h"
#include "controls/xp_group_box.h"
#include "model/files/program_folders.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// m_result starts as a copy of m_start, so the getters return the opening values until OnOk runs.
// This relies on m_start being declared before m_result.
CDialogGetImageAndLink::CDialogGetImageAndLink(
    wxWindow* parent, int32_t kind, const std::string& image, const std::string& link)
    : wxDialog(parent, wxID_ANY, "Edit the image and link")
    , m_nImageKind(kind)
    , m_start { kind, image, link }
    , m_result(m_start)
{
    SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* icon = MakeDialogGroupBox(this, wxID_ANY, "Icon", wxVERTICAL);
    m_pBuiltIn = new wxRadioButton(this, kBuiltIn, "Built-in", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pPicker = new CMyImageSelect();
    m_pPicker->LoadFolderImages({ GetIconsFolder() });
    m_pPicker->Create(this, kPicker, wxDefaultPosition, FromDIP(wxSize(380, 112)));
    // Runs for both kinds. For a custom picture, image holds a path and not an icon's name.
    m_pPicker->SelectImage(image);
    m_pCustom = new wxRadioButton(this, kCustom, "Custom");
    m_pPath = new wxTextCtrl(this, kCustomPath, wxString(), wxDefaultPosition, FromDIP(wxSize(330, -1)));
    m_pBrowse = new wxButton(this, kBrowse, "...", wxDefaultPosition, FromDIP(wxSize(40, -1)));
    icon->Add(m_pBuiltIn, 0, wxALL, FromDIP(4));
    icon->Add(m_pPicker, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(4));
    icon->Add(m_pCustom, 0, wxALL, FromDIP(4));
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    pathRow->Add(m_pPath, 1, wxALIGN_CENTRE_VERTICAL);
    pathRow->Add(m_pBrowse, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, FromDIP(6));
    icon->Add(pathRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(4));

    CXPGroupBoxSizer* linkGroup = MakeDialogGroupBox(this, wxID_ANY, "Edit the link", wxHORIZONTAL);
    m_pLink = new wxTextCtrl(this, kLink, wxString::FromUTF8(link));
    linkGroup->Add(new wxStaticText(this, wxID_ANY, "Link"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, FromDIP(4));
    linkGroup->Add(m_pLink, 1, wxALIGN_CENTRE_VERTICAL | wxALL, FromDIP(4));

    // A kind other than 0 counts as custom. For kind 0 the path box stays empty, because image
    // then names an icon.
    if (kind != 0) {
        m_pCustom->SetValue(true);
        m_pPath->ChangeValue(wxString::FromUTF8(image));
    } else {
        m_pBuiltIn->SetValue(true);
    }
    // Setting a radio button from code sends no event, so the first enabling is done by hand,
    // after the choice is set.
    OnKind();
    m_pBuiltIn->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnKind(); });
    m_pCustom->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnKind(); });
    m_pBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(icon, 0, wxEXPAND | wxALL, FromDIP(10));
    top->Add(linkGroup, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));
    top->Add(CreateOkCancelButtons(this, [this] { OnOk(); }), 0, wxALIGN_RIGHT | wxALL, FromDIP(10));
    SetSizerAndFit(top);
    CentreOnParent();
}

// Serves both radio buttons. Disabling the path box keeps its text, so a typed path is still there
// after switching to Built-in and back.
void CDialogGetImageAndLink::OnKind()
{
    const bool builtIn = m_pBuiltIn->GetValue();
    m_pPicker->Enable(builtIn);
    m_pPath->Enable(!builtIn);
    m_pBrowse->Enable(!builtIn);
}

void CDialogGetImageAndLink::OnBrowse()
{
    const std::string path = BrowseForImageFile();
    // An empty path leaves the text already in the box alone.
    if (!path.empty())
        m_pPath->ChangeValue(wxString::FromUTF8(path));
}

void CDialogGetImageAndLink::OnOk()
{
    // Both the picked icon and the typed path are passed, and the flag tells which button is set.
    // Text leaves the controls as UTF-8, the encoding in which it was put in.
    m_result = ChooseImageAndLink(m_start, m_pBuiltIn->GetValue(), m_pPicker->GetSelectedFileName(),
        m_pPath->GetValue().utf8_string(), m_pLink->GetValue().utf8_string());
    // The public kind is a separate member, so it must be set along with m_result to match
    // GetImage.
    m_nImageKind = m_result.m_nImageKind;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
