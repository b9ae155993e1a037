// A question prompter for tests: answers from a script given in advance
// and records every question it was asked.
#pragma once

#include "model/files/question_prompter.h"

#include <deque>
#include <string>
#include <vector>

struct CAskedQuestion
{
    std::string text;
    PromptIcon icon;
    PromptButtons buttons;
};

class CScriptedPrompter : public IQuestionPrompter
{
public:
    // Answers given in order; once the script runs out, a box with only
    // OK is answered Ok and any other question fails the test's
    // expectations by answering Cancel.
    explicit CScriptedPrompter(std::deque<PromptAnswer> answers = {}) : m_answers(std::move(answers)) {}

    void Push(PromptAnswer answer) { m_answers.push_back(answer); }

    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override
    {
        m_asked.push_back({ text, icon, buttons });
        if (!m_answers.empty()) {
            PromptAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }

    const std::vector<CAskedQuestion>& Asked() const { return m_asked; }

private:
    std::deque<PromptAnswer> m_answers;
    std::vector<CAskedQuestion> m_asked;
};
