// An input dialog for tests: answers from a script (nothing = Cancel) and
// records what it was asked.
#pragma once

#include "element_tool/dialogs/core/element_dialog_services.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class CScriptedStringAsker : public IStringAsker
{
public:
    explicit CScriptedStringAsker(std::deque<std::optional<std::string>> answers = {})
        : m_answers(std::move(answers))
    {
    }

    std::optional<std::string> AskString(const std::string& caption, const std::string& text) override
    {
        m_asked.emplace_back(caption, text);
        if (m_answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    // Caption and starting text of every question.
    const std::vector<std::pair<std::string, std::string>>& Asked() const { return m_asked; }

private:
    std::deque<std::optional<std::string>> m_answers;
    std::vector<std::pair<std::string, std::string>> m_asked;
};
