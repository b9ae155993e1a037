// The project commands.
#include "shell/project_commands.h"

#include "model/files/file_routines.h"
#include "model/files/message_display.h"
#include "model/files/path_text.h"
#include "model/files/question_prompter.h"
#include "model/formats/file_exists.h"
#include "model/formats/project_file.h"
#include "model/options/global_option.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "shell/auto_save_files.h"
#include "shell/recent_file_list.h"

#include <cctype>

namespace {

bool HasProjectExtension(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".kvp";
}

// Every command passes here before it reads the project or changes it:
// edits waiting in the tool windows go in, and a colour preview never
// applied goes back, so that what is written, copied or asked about holds
// only the user's work and the screen shows what the file holds.
void CommitPendingEdits(CCurrentBox* owner)
{
    if (owner)
        owner->CommitPendingEdits();
}

} // namespace

CProjectCommands::CProjectCommands(SServices services)
    : m_services(std::move(services))
{
    if (!m_services.fnLocalTime) {
        m_services.fnLocalTime = [] {
            const std::time_t now = std::time(nullptr);
            std::tm local {};
            localtime_r(&now, &local);
            return local;
        };
    }
}

void CProjectCommands::SetModified()
{
    if (m_bModified)
        return;
    m_bModified = true;
    m_services.pHost->UpdateTitle();
}

bool CProjectCommands::AskToSaveActiveProject()
{
    CommitPendingEdits(m_services.pCurrentBox);
    if (!m_bModified)
        return true;
    switch (
        m_services.pPrompter->Ask("Save active project?", PromptIcon::Question, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        // A save that failed or a Save As that was cancelled leaves the
        // work unsaved: the command must not go on and drop it.
        return SaveProject();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void CProjectCommands::NewProject()
{
    if (!AskToSaveActiveProject())
        return;
    const std::optional<SNewProjectValues> values = m_services.pDialogs->AskNewProject();
    if (!values)
        return;
    {
        CCurrentBox::CChange change(m_services.pCurrentBox);
        m_services.pProject->InitNewProject(
            values->name, values->folder, values->charset, values->width, values->height);
    }
    m_services.pHost->RefreshPreview();
    m_services.pHost->AfterNewProject();
    m_services.pHost->RepaintPageStrip();
    m_bModified = true;
    m_services.pHost->UpdateTitle();
}

void CProjectCommands::OpenProject()
{
    if (!AskToSaveActiveProject())
        return;
    const std::optional<std::string> path
        = m_services.pDialogs->ChooseProjectToOpen(m_services.pOptions->m_strLastProjectPath);
    if (!path)
        return;
    m_services.pOptions->m_strLastProjectPath = *path;
    OpenProjectFile(*path);
}

bool CProjectCommands::OpenProjectFile(const std::string& path)
{
    CProject& project = *m_services.pProject;
    if (path == project.GetProjectFilePath())
        return true;
    // Read into a project of its own, so a file that fails to read leaves
    // the active project as it was.
    CProject read(CProject::WorkFolder::kNone);
    std::string error;
    if (!ReadProjectFile(read, path, &error)) {
        m_services.pPrompter->Tell(
            error.empty() ? "The project could not be opened." : error, PromptIcon::Error);
        return false;
    }
    {
        CCurrentBox::CChange change(m_services.pCurrentBox);
        project.ReplaceContents(read);
    }
    project.SetPathFromFileName(path);
    m_services.pHost->RepaintPageStrip();
    m_services.pRecentFiles->Add(path);
    m_bModified = false;
    m_services.pHost->RefreshPreview();
    m_services.pHost->AfterProjectOpened();
    m_services.pHost->UpdateTitle();
    return true;
}

bool CProjectCommands::SaveProject()
{
    CommitPendingEdits(m_services.pCurrentBox);
    CProject& project = *m_services.pProject;
    if (project.m_strName != m_services.pOptions->m_strProjectName)
        return SaveProjectToFile(project.GetProjectFilePath());
    return SaveProjectAs();
}

bool CProjectCommands::SaveProjectAs()
{
    CommitPendingEdits(m_services.pCurrentBox);
    std::optional<std::string> path = m_services.pDialogs->ChooseSaveAsPath();
    if (!path || path->empty())
        return false;
    // The project is named after its file without ".kvp", and saved again
    // under that name plus ".kvp": a name typed without it gets it.
    if (!HasProjectExtension(*path))
        *path += ".kvp";
    // The file's header holds the project's name and folder: the new ones
    // are written into it. A failed save keeps the old ones.
    CProject& project = *m_services.pProject;
    const std::string oldName = project.m_strName;
    const std::string oldFolder = project.m_strFolder;
    project.SetPathFromFileName(*path);
    if (!SaveProjectToFile(*path)) {
        project.m_strName = oldName;
        project.m_strFolder = oldFolder;
        return false;
    }
    m_services.pHost->UpdateTitle();
    return true;
}

bool CProjectCommands::SaveProjectToFile(const std::string& path)
{
    CommitPendingEdits(m_services.pCurrentBox);
    if (FileExists(path))
        MakeBackupCopy(path);
    std::string error;
    if (!WriteProjectFile(*m_services.pProject, path, &error)) {
        m_services.pPrompter->Tell(
            error.empty() ? "Error on saving." : "Error on saving.\n\n" + error, PromptIcon::Error);
        return false;
    }
    m_services.pRecentFiles->Add(path);
    ShowMessageDialog("Project saved.");
    if (m_bModified) {
        m_bModified = false;
        m_services.pHost->UpdateTitle();
    }
    return true;
}

void CProjectCommands::EditProjectOptions()
{
    CommitPendingEdits(m_services.pCurrentBox);
    if (!m_services.pDialogs->EditProjectOptions(*m_services.pProject))
        return;
    {
        // The tree is scaled to the page's size: its boxes stay where they are.
        CLayoutBox* current = m_services.pCurrentBox ? m_services.pCurrentBox->Get() : nullptr;
        CCurrentBox::CChange change(m_services.pCurrentBox);
        change.SetResult(current);
        m_services.pHost->AfterProjectOptions();
    }
    m_services.pHost->RefreshPreview();
}

void CProjectCommands::OpenRecentFile(int index)
{
    // The entry is taken before the save question: saving puts the saved
    // project first in the list and moves the others down.
    CRecentFileList& recent = *m_services.pRecentFiles;
    if (index < 0 || index >= recent.GetSize())
        return;
    const std::string path = recent[index];
    if (!AskToSaveActiveProject())
        return;
    if (OpenProjectFile(path))
        return;
    for (int i = 0; i < recent.GetSize(); ++i) {
        if (recent[i] == path) {
            recent.Remove(i);
            break;
        }
    }
}

void CProjectCommands::OpenAutoSavedFile(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_autoSaveNames.size())
        return;
    const std::string path = m_services.strAutoSaveFolder + "/" + m_autoSaveNames[static_cast<size_t>(index)];
    if (!AskToSaveActiveProject())
        return;
    if (!OpenProjectFile(path))
        return;
    // The next Save asks for a file name instead of writing over the copy.
    m_services.pProject->m_strName = m_services.pOptions->m_strProjectName;
    m_services.pHost->UpdateTitle();
}

void CProjectCommands::SelectPage(int index)
{
    CommitPendingEdits(m_services.pCurrentBox);
    CProject& project = *m_services.pProject;
    CCurrentBox::CChange change(m_services.pCurrentBox);
    project.SetCurrentPage(index >= 0 && index < project.GetPageCount() ? index : 0);
    m_services.pHost->RefreshAfterDesignChange();
    m_services.pHost->RepaintPageStrip();
}

namespace {

bool AskToDeletePage(IQuestionPrompter& prompter, const CProjectPage& page)
{
    const std::string text = page.m_strTitle.empty()
        ? "Delete the " + page.m_strFileName + " ?"
        : "Delete the " + page.m_strFileName + "(" + page.m_strTitle + ") ?";
    return prompter.Ask(text, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

int PositionOf(CProject& project, const CProjectPage* page)
{
    for (int i = 0; i < project.GetPageCount(); ++i)
        if (project.GetPage(i) == page)
            return i;
    return -1;
}

} // namespace

void CProjectCommands::DeletePage(int index)
{
    CProject& project = *m_services.pProject;
    if (index == PositionOf(project, project.m_pCurrentPage)) {
        DeleteCurrentPage();
        return;
    }
    if (index < 0 || index >= project.GetPageCount())
        return;
    CommitPendingEdits(m_services.pCurrentBox);
    if (!AskToDeletePage(*m_services.pPrompter, *project.GetPage(index)))
        return;
    {
        // Windows that keep pages by address forget this one; the current
        // box stays.
        CLayoutBox* current = m_services.pCurrentBox ? m_services.pCurrentBox->Get() : nullptr;
        CCurrentBox::CChange change(m_services.pCurrentBox);
        change.SetResult(current);
        project.DeletePage(index);
    }
    m_services.pHost->RepaintPageStrip();
    SetModified();
}

void CProjectCommands::DeleteCurrentPage()
{
    CommitPendingEdits(m_services.pCurrentBox);
    CProject& project = *m_services.pProject;
    if (!AskToDeletePage(*m_services.pPrompter, *project.m_pCurrentPage))
        return;
    CCurrentBox::CChange change(m_services.pCurrentBox);
    const int old = project.SelectNeighbourPage();
    m_services.pHost->RefreshAfterDesignChange();
    project.DeletePage(old);
    m_services.pHost->RepaintPageStrip();
    SetModified();
}

void CProjectCommands::AddPageByChoice(int choice)
{
    CommitPendingEdits(m_services.pCurrentBox);
    CProject& project = *m_services.pProject;
    int added = -1;
    if (choice == 0)
        added = project.AddPage();
    else if (choice >= 1 && choice <= 998 && choice - 1 < project.GetPageCount())
        added = project.ClonePage(choice - 1);
    else
        return;
    SelectPage(added);
    SetModified();
}

void CProjectCommands::ClonePage(int index)
{
    CProject& project = *m_services.pProject;
    if (index < 0 || index >= project.GetPageCount())
        return;
    CommitPendingEdits(m_services.pCurrentBox);
    SelectPage(project.ClonePage(index));
    SetModified();
}

void CProjectCommands::MoveCurrentPage(int index)
{
    CProject& project = *m_services.pProject;
    const int current = PositionOf(project, project.m_pCurrentPage);
    if (index < 0 || index >= project.GetPageCount() || index == current || current < 0)
        return;
    project.MovePage(current, index);
    m_services.pHost->RepaintPageStrip();
    SetModified();
}

void CProjectCommands::RenameCurrentPage()
{
    CommitPendingEdits(m_services.pCurrentBox);
    CProjectPage& page = *m_services.pProject->m_pCurrentPage;
    std::string fileName = page.m_strFileName;
    std::string title = page.m_strTitle;
    if (!m_services.pDialogs->EditPageNames(fileName, title))
        return;
    // A page keeps a file to be written to: an emptied name keeps the old one.
    fileName = fileName.empty() ? page.m_strFileName : WithHtmlExtension(fileName);
    if (fileName == page.m_strFileName && title == page.m_strTitle)
        return;
    page.m_strFileName = fileName;
    page.m_strTitle = title;
    m_services.pHost->RepaintPageStrip();
    SetModified();
}

void CProjectCommands::AutoSave()
{
    const std::string& folder = m_services.strAutoSaveFolder;
    if (folder.empty())
        return;
    CommitPendingEdits(m_services.pCurrentBox);
    const std::string path
        = folder + "/" + MakeAutoSaveFileName(m_services.pProject->m_strName, m_services.fnLocalTime());
    {
        std::unique_lock<std::recursive_mutex> lock;
        if (std::recursive_mutex* treeLock = m_services.pHost->GetTreeLock())
            lock = std::unique_lock<std::recursive_mutex>(*treeLock);
        // A copy that cannot be written is simply missing.
        WriteProjectFile(*m_services.pProject, path);
    }
    PruneAutoSaveFolder(folder);
}

void CProjectCommands::RefreshAutoSaveList()
{
    m_autoSaveNames = ListAutoSaveNames(m_services.strAutoSaveFolder);
}
