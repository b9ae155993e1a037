// The project commands' dialogs as the program shows them: the file dialogs
// of Open and Save As, the New Project dialog, the project options and
// the page's file name and title.
#pragma once

#include "shell/project_commands.h"

class CGlobalOption;
class wxWindow;

class CProjectDialogs : public IProjectDialogs
{
public:
    CProjectDialogs(wxWindow* parent, const CGlobalOption& options, IQuestionPrompter& prompter)
        : m_parent(parent)
        , m_options(options)
        , m_prompter(prompter)
    {
    }

    std::optional<std::string> ChooseProjectToOpen(const std::string& initialPath) override;
    std::optional<std::string> ChooseSaveAsPath() override;
    std::optional<SNewProjectValues> AskNewProject() override;
    bool EditProjectOptions(CProject& project) override;
    bool EditPageNames(std::string& fileName, std::string& title) override;

private:
    wxWindow* m_parent;
    const CGlobalOption& m_options;
    IQuestionPrompter& m_prompter;
};
