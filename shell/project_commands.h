// The project commands of the main window without its windows: New, Open,
// Save, Save As, the project options, the recent and auto-saved files, the
// auto-save copies and the save question before a project is left. The
// main window drives it and answers its calls to refresh the tool windows;
// tests drive it with scripted answers and dialogs.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CCurrentBox;
class CGlobalOption;
class CProject;
class CRecentFileList;
class IQuestionPrompter;

// What the New dialog hands over on OK.
struct SNewProjectValues
{
    std::string name;
    std::string folder;
    std::string charset;
    int32_t width = 0;
    int32_t height = 0;
};

// The modal dialogs the commands open; each answer is empty when the user
// cancelled.
class IProjectDialogs
{
public:
    virtual ~IProjectDialogs() = default;
    virtual std::optional<std::string> ChooseProjectToOpen(const std::string& initialPath) = 0;
    virtual std::optional<std::string> ChooseSaveAsPath() = 0;
    virtual std::optional<SNewProjectValues> AskNewProject() = 0;
    // Edits the current page's settings in place; false on Cancel.
    virtual bool EditProjectOptions(CProject& project) = 0;
    // A page's file name and title, edited in place; false on Cancel.
    virtual bool EditPageNames(std::string& fileName, std::string& title) = 0;
};

// The main window's side of the commands.
class IProjectCommandHost
{
public:
    virtual ~IProjectCommandHost() = default;
    // Rewrites the preview and shows it.
    virtual void RefreshPreview() = 0;
    // The tool windows follow a project just read: the Theme window keeps
    // its page as the current design, the Color panel reloads, the Layout
    // Tool starts afresh and the Element Tool drops its box.
    virtual void AfterProjectOpened() = 0;
    // The same for File > New, which then shows the Theme panel.
    virtual void AfterNewProject() = 0;
    // The Layout Tool fits the tree to the page's new size.
    virtual void AfterProjectOptions() = 0;
    // The tool windows follow another page, or a design applied to it.
    virtual void RefreshAfterDesignChange() = 0;
    virtual void UpdateTitle() = 0;
    virtual void RepaintPageStrip() = 0;
    // The lock the Layout Tool holds while it changes the tree; null when
    // there is none.
    virtual std::recursive_mutex* GetTreeLock() = 0;
};

class CProjectCommands
{
public:
    struct SServices
    {
        CProject* pProject = nullptr;
        // Told before and after the commands change the current page or its
        // tree; may be null.
        CCurrentBox* pCurrentBox = nullptr;
        CGlobalOption* pOptions = nullptr;
        IQuestionPrompter* pPrompter = nullptr;
        CRecentFileList* pRecentFiles = nullptr;
        IProjectDialogs* pDialogs = nullptr;
        IProjectCommandHost* pHost = nullptr;
        // The folder of the auto-saved copies; empty: none are written.
        std::string strAutoSaveFolder;
        // The local time that names an auto-saved copy.
        std::function<std::tm()> fnLocalTime;
    };

    explicit CProjectCommands(SServices services);

    bool IsModified() const { return m_bModified; }
    // Marks the project changed; the title follows the first time.
    void SetModified();

    // "Save active project?" when the project is modified: true when the
    // command may go on (No, or Yes and the project was saved).
    bool AskToSaveActiveProject();

    void NewProject();
    void OpenProject();
    // False when the file did not read; the active project is then unchanged.
    bool OpenProjectFile(const std::string& path);
    // True when the project was written.
    bool SaveProject();
    bool SaveProjectAs();
    bool SaveProjectToFile(const std::string& path);
    void EditProjectOptions();
    void OpenRecentFile(int index);
    void OpenAutoSavedFile(int index);

    // The page strip's requests. A position past the last page selects the
    // first; deleting asks first and leaves a fresh page in place of the
    // only one.
    void SelectPage(int index);
    void DeletePage(int index);
    void DeleteCurrentPage();
    // The Add pop-up's choice: 0 a new empty page, 1 to 998 a copy of the
    // page choice - 1, each added at the end and made current; any other
    // choice adds nothing.
    void AddPageByChoice(int choice);
    // A copy of the page at the end, made current.
    void ClonePage(int index);
    // The current page trades places with the page at the index and stays
    // current.
    void MoveCurrentPage(int index);
    // The current page's file name and title in a small dialog, standing in
    // for the Element Tool's Page tab until that is built. A file name
    // that ends neither in ".html" nor in ".htm" gets ".html".
    void RenameCurrentPage();

    // Writes a copy into the auto-save folder and keeps the newest.
    void AutoSave();
    void RefreshAutoSaveList();
    const std::vector<std::string>& GetAutoSaveNames() const { return m_autoSaveNames; }
    const std::string& GetAutoSaveFolder() const { return m_services.strAutoSaveFolder; }

private:
    SServices m_services;
    bool m_bModified = false;
    std::vector<std::string> m_autoSaveNames;
};
