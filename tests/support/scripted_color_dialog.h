// A colour dialog that answers from a script and records where each choice
// started, for the colour combo's tests.
#pragma once

#include "controls/core/colour_combo_model.h"

#include <deque>
#include <optional>
#include <vector>

class CScriptedColorDialog : public IColorDialog
{
public:
    std::optional<COLORREF> ChooseColor(COLORREF start) override
    {
        m_starts.push_back(start);
        std::optional<COLORREF> answer;
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        return answer;
    }
    std::deque<std::optional<COLORREF>> m_answers;
    std::vector<COLORREF> m_starts;
};
