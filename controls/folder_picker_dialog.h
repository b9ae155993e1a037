// The folder picker of the folder browse buttons: a small dialog with the
// folder in an editable list of recent folders and a button that opens the
// system's folder dialog. A test puts a scripted picker in place of it.
#pragma once

#include "model/options/recent_folders.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxComboBox;

class CDialogFolderPicker : public wxDialog
{
public:
    enum
    {
        kIdFolderCombo = 1001,
        kIdBrowse = 1002,
    };

    CDialogFolderPicker(
        wxWindow* parent, const std::string& currentFolder, const std::vector<std::string>& recentFolders);

    // The folder as the list's field shows it.
    std::string GetFolder() const;
    void SetFolder(const std::string& folder);
    // The folders the list offers, in order.
    std::vector<std::string> GetOfferedFolders() const;

private:
    void OnBrowse(wxCommandEvent& event);

    wxComboBox* m_pFolder = nullptr;
};

// Shows the dialog modally over the active window.
class CWxFolderPicker : public IFolderPicker
{
public:
    std::optional<std::string> PickFolder(
        const std::string& currentFolder, const std::vector<std::string>& recentFolders) override;
};

// The picker the browse calls use: the dialog unless one was set.
IFolderPicker& GetFolderPicker();
// Null puts the dialog back.
void SetFolderPicker(IFolderPicker* picker);

// The browse calls with the picker in use.
std::string BrowseForFolder(const std::string& currentFolder);
std::string BrowseForFolderWithHistory(
    const std::string& currentFolder, std::vector<std::string>& recentFolders);
