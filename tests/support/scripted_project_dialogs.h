// Project dialogs for tests: the Open, Save As, New and project option
// dialogs answered from scripts given in advance.
#pragma once

#include "model/project/project.h"
#include "shell/project_commands.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Dialogs answered from scripts; a dialog without an answer left is cancelled.
class CScriptedProjectDialogs : public IProjectDialogs
{
public:
    std::optional<std::string> ChooseProjectToOpen(const std::string& initialPath) override
    {
        // The question is recorded before the script is consulted, so a dialog that ends up
        // cancelled still appears in m_asked.
        m_asked.push_back("Open " + initialPath);
        return Next(m_openPaths);
    }
    std::optional<std::string> ChooseSaveAsPath() override
    {
        m_asked.push_back("Save as");
        return Next(m_savePaths);
    }
    std::optional<SNewProjectValues> AskNewProject() override
    {
        m_asked.push_back("New");
        return Next(m_newProjects);
    }
    bool EditProjectOptions(CProject& project) override
    {
        m_asked.push_back("Options");
        // Zero stands for Cancel. Unlike the queued answers, the width is not used up: the same
        // value answers each later call until the test changes it.
        if (m_optionWidth == 0)
            return false;
        // Writes straight through the current page pointer, so the project must have a current
        // page whenever m_optionWidth is not zero.
        project.m_pCurrentPage->m_nWidth = m_optionWidth;
        return true;
    }

    bool EditPageNames(std::string& fileName, std::string& title) override
    {
        m_asked.push_back("Page names " + fileName + " | " + title);
        const std::optional<std::pair<std::string, std::string>> answer = Next(m_pageNames);
        // On Cancel both references keep the caller's values.
        if (!answer)
            return false;
        fileName = answer->first;
        title = answer->second;
        return true;
    }

    // An empty queue and a queued nullopt both come back as nullopt, so a script can cancel one
    // dialog and answer a later one: { nullopt, "a" } gives Cancel, then "a".
    template <class T> static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        // Copied out first, because pop_front destroys the element.
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> m_openPaths;
    std::deque<std::optional<std::string>> m_savePaths;
    std::deque<std::optional<SNewProjectValues>> m_newProjects;
    int m_optionWidth = 0;
    // File name and title, in that order.
    std::deque<std::optional<std::pair<std::string, std::string>>> m_pageNames;
    // One entry per dialog call, in call order across all the dialogs.
    std::vector<std::string> m_asked;
};
