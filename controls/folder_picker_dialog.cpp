// The folder picker of the folder browse buttons.
#include "controls/folder_picker_dialog.h"

#include "controls/dialog_buttons.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {


// Lets the user choose a folder in a modal dialog, behind an interface whose picker can be
// replaced. The browse functions fetch the picker from GetFolderPicker and hand it to the
// overloads that take one. By default it is CWxFolderPicker, which builds a new
// CDialogFolderPicker for each call and returns the text of its field. The pointer here does not
// own the replacement, which must live until another picker or null is set.
IFolderPicker* g_pFolderPicker = nullptr;

wxWindow* ActiveParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

CDialogFolderPicker::CDialogFolderPicker(
    wxWindow* parent, const std::string& currentFolder, const std::vector<std::string>& recentFolders)
    : wxDialog(parent, wxID_ANY, "Select Folder")
{
    SetBackgroundColour(*wxWHITE);
    wxArrayString choices;
    auto offer = [&choices](const std::string& folder) {
        const wxString text = wxString::FromUTF8(folder);
        // Empty names and repeats are left out, so a recent folder equal to the current one is
        // listed once.
        if (!text.empty() && choices.Index(text) == wxNOT_FOUND)
            choices.Add(text);
    };
    // The current folder goes first: with /a current and /b, /a recent, the list is /a, /b.
    offer(currentFolder);
    std::for_each(recentFolders.begin(), recentFolders.end(), offer);

    auto* label = new wxStaticText(this, wxID_ANY, "Folder:");
    m_pFolder = new wxComboBox(this, kIdFolderCombo, wxString::FromUTF8(currentFolder), wxDefaultPosition,
        wxSize(ConvertDialogToPixels(wxSize(220, 0)).x, -1), choices, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    auto* browse = new wxButton(this, kIdBrowse, "Browse...");
    browse->Bind(wxEVT_BUTTON, &CDialogFolderPicker::OnBrowse, this);
    // Enter in the field chooses the folder, as OK does.
    m_pFolder->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        // EndModal is valid only while ShowModal is running, so Enter does nothing in a dialog
        // shown another way.
        if (IsModal())
            EndModal(wxID_OK);
    });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pFolder, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    wxSizer* buttons = CreateOkCancelButtons(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
    top->Add(row, 0, wxEXPAND | wxALL, FromDIP(10));
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
    m_pFolder->SetFocus();
    CentreOnParent();
}

std::string CDialogFolderPicker::GetFolder() const
{
    return m_pFolder->GetValue().utf8_string();
}

void CDialogFolderPicker::SetFolder(const std::string& folder)
{
    m_pFolder->ChangeValue(wxString::FromUTF8(folder));
}

std::vector<std::string> CDialogFolderPicker::GetOfferedFolders() const
{
    std::vector<std::string> folders;
    for (unsigned i = 0; i < m_pFolder->GetCount(); ++i)
        folders.push_back(m_pFolder->GetString(i).utf8_string());
    return folders;
}

void CDialogFolderPicker::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dialog(
        this, "Select Folder", m_pFolder->GetValue(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // The system dialog only fills in the field; a cancel leaves the typed text, and the choice
    // still has to be confirmed with OK.
    if (dialog.ShowModal() == wxID_OK)
        m_pFolder->ChangeValue(dialog.GetPath());
}

std::optional<std::string> CWxFolderPicker::PickFolder(
    const std::string& currentFolder, const std::vector<std::string>& recentFolders)
{
    CDialogFolderPicker dialog(ActiveParent(), currentFolder, recentFolders);
    // A cancel gives no value, which differs from OK with an empty field: that gives an empty
    // string.
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // The text is returned as typed, with no test that the folder exists.
    return dialog.GetFolder();
}

IFolderPicker& GetFolderPicker()
{
    static CWxFolderPicker dialog;
    return g_pFolderPicker ? *g_pFolderPicker : dialog;
}

void SetFolderPicker(IFolderPicker* picker)
{
    g_pFolderPicker = picker;
}

std::string BrowseForFolder(const std::string& currentFolder)
{
    return BrowseForFolder(GetFolderPicker(), currentFolder);
}

std::string BrowseForFolderWithHistory(
    const std::string& currentFolder, std::vector<std::string>& recentFolders)
{
    return BrowseForFolderWithHistory(GetFolderPicker(), currentFolder, recentFolders);
}
