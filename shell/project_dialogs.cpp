// The project commands' dialogs.
#include "shell/project_dialogs.h"

#include "controls/input_dialogs.h"
#include "shell/dialog_new.h"
#include "shell/dialog_project.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

std::optional<std::string> CProjectDialogs::ChooseProjectToOpen(const std::string& initialPath)
{
    // The file dialog takes folder and file name apart, so the path is split to open in its folder
    // with the name filled in.
    const wxFileName initial(wxString::FromUTF8(initialPath));
    wxFileDialog dialog(m_parent, "Open", initial.GetPath(), initial.GetFullName(),
        "Tessellon Project(*.kvp)|*.kvp|All Files (*.*)|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().utf8_string();
}

std::optional<std::string> CProjectDialogs::ChooseSaveAsPath()
{
    // The overwrite prompt runs inside the dialog, so a returned path to an existing file is one
    // the user has agreed to replace.
    wxFileDialog dialog(m_parent, "Save as", wxString(), wxString(), "Tessellon Project(*.kvp)|*.kvp",
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().utf8_string();
}

std::optional<SNewProjectValues> CProjectDialogs::AskNewProject()
{
    CDialogNew dialog(m_parent, m_options, m_prompter);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // Read while the dialog still exists; it is destroyed when the function returns.
    return dialog.GetValues();
}

bool CProjectDialogs::EditProjectOptions(CProject& project)
{
    CDialogProject dialog(m_parent, project, m_prompter);
    return dialog.ShowModal() == wxID_OK;
}

// Both strings are assigned only after OK; the Cancel path returns before that.
bool CProjectDialogs::EditPageNames(std::string& fileName, std::string& title)
{
    CDialogGet2String dialog(m_parent, fileName, title);
    dialog.SetTitle("Page");
    dialog.SetGroupCaption("Edit the file name and title");
    dialog.SetLabels("Filename", "Title");
    // Focus and selection are set before the modal loop starts, so the first typing replaces the
    // selected text.
    dialog.GetTextEdit()->SetFocus();
    dialog.GetTextEdit()->SelectAll();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    fileName = dialog.GetText();
    title = dialog.GetLink();
    return true;
}
