// The completion dialog's commands.
#include "generator/dialogs/core/generation_complete_actions.h"

#include "generator/generate_error.h"
#include "generator/site_paths.h"
#include "model/files/question_prompter.h"
#include "model/project/project.h"
#include "platform/programs.h"

// Turns the project's folders and the browser paths of the options into command lines and hands
// them to the launcher. Paths are worked out anew for each command, so they follow the project's
// current state. Opening the folder, the preview and the menu commands all end in Launch, the last
// two by way of OpenPageWith. Launch reports a failed start at once and an opener's failure later,
// through a callback. The project, options, launcher and prompter are not owned and must outlive
// this object.
CGenerationCompleteActions::CGenerationCompleteActions(
    const CProject& project, const CGlobalOption* options, IProgramLauncher& launcher, IQuestionPrompter& prompter)
    : m_project(project)
    , m_pOptions(options)
    , m_launcher(launcher)
    , m_prompter(prompter)
{
}

std::string CGenerationCompleteActions::PagePath() const
{
    try {
        const CSiteFolders folders(m_project);
        const CProjectPage* page = m_project.m_pCurrentPage;
        // Without a current page the first page of the list stands in; with no pages at all the
        // result is empty.
        if (!page && !m_project.m_listPages.empty()) {
            page = &m_project.m_listPages.front();
        }
        return page ? folders.PagePath(*page) : std::string();
    } catch (const CGenerateError&) {
        return {};
    }
}

std::string CGenerationCompleteActions::OutputFolder() const
{
    try {
        return CSiteFolders(m_project).m_strOutputFolder;
    } catch (const CGenerateError&) {
        return {};
    }
}

void CGenerationCompleteActions::OpenFolder()
{
    const std::string folder = OutputFolder();
    if (folder.empty()) {
        return;
    }
    const std::vector<std::string> command = MakeOpenFolderCommand(folder);
    Launch(command,
        "Cannot open the folder " + folder + ": the file manager (" + command.front()
            + ") could not be started.",
        "Cannot open the folder " + folder + ": " + command.front() + " found no program to open it.");
}

void CGenerationCompleteActions::Preview()
{
    // Missing options and an unset browser path are treated alike: both lead to the message below.
    const std::string program = m_pOptions ? m_pOptions->GetPreviewBrowserPath() : std::string();
    if (program.empty()) {
        m_prompter.Tell("No preview program found. Set preview program in the option.");
        return;
    }
    OpenPageWith(program);
}

std::vector<CBrowserMenuItem> CGenerationCompleteActions::MenuItems() const
{
    std::vector<CBrowserMenuItem> items;
    for (const CBrowserMenuItem& item : kBrowserMenuItems) {
        // m_browser is the index into m_astrBrowserPath, so each value in the menu table must be a
        // valid index of that array.
        if (m_pOptions && !m_pOptions->m_astrBrowserPath[item.m_browser].empty()) {
            items.push_back(item);
        }
    }
    return items;
}

// Command 32904, for example, selects the path stored under kBrowserFirefox. An unknown command or
// an empty path does nothing and gives no message.
void CGenerationCompleteActions::OpenWithMenuCommand(int command)
{
    for (const CBrowserMenuItem& item : kBrowserMenuItems) {
        if (item.m_nCommand == command && m_pOptions) {
            const std::string& program = m_pOptions->m_astrBrowserPath[item.m_browser];
            if (!program.empty()) {
                OpenPageWith(program);
            }
        }
    }
}

void CGenerationCompleteActions::OpenPageWith(const std::string& program)
{
    const std::string page = PagePath();
    if (page.empty()) {
        return;
    }
    const std::vector<std::string> command = MakeBrowserCommand(program, page);
    Launch(command,
        "Cannot show the page " + page + ": the browser " + command.front() + " could not be started.",
        "Cannot show the page " + page + ": " + command.front() + " found no browser to open it.");
}

void CGenerationCompleteActions::Launch(
    const std::vector<std::string>& command, const std::string& notStarted, const std::string& openerFailed)
{
    bool started = false;
    if (command.front() == kOpenerProgram) {
        // The callback may run after this call has returned, so it holds its own copy of the
        // message. The weak pointer expires together with this object, and the prompter is used
        // only while it has not.
        started = m_launcher.StartOpener(
            command, [alive = std::weak_ptr<int>(m_pAlive), &prompter = m_prompter, openerFailed] {
                if (!alive.expired()) {
                    prompter.Tell(openerFailed, PromptIcon::Error);
                }
            });
    } else {
        // Any other program is checked just for starting; how it ends is not reported.
        started = m_launcher.Start(command);
    }
    if (!started) {
        m_prompter.Tell(notStarted, PromptIcon::Error);
    }
}
