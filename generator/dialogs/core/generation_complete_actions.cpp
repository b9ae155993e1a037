// The completion dialog's commands.
#include "generator/dialogs/core/generation_complete_actions.h"

#include "generator/generate_error.h"
#include "generator/site_paths.h"
#include "model/files/question_prompter.h"
#include "model/project/project.h"
#include "platform/programs.h"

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
    if (!folder.empty()) {
        m_launcher.Start(MakeOpenFolderCommand(folder));
    }
}

void CGenerationCompleteActions::Preview()
{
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
        if (m_pOptions && !m_pOptions->m_astrBrowserPath[item.m_browser].empty()) {
            items.push_back(item);
        }
    }
    return items;
}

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
    if (!page.empty()) {
        m_launcher.Start(MakeBrowserCommand(program, page));
    }
}
