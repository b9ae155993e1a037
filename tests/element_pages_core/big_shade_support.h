// The Big Text Box II contents page's table dialogs, scripted, as page
// services, shared by the page's headless and window tests: the row editor
// answers from a script (none left: Cancel); the width editor runs the
// editor's rules over the fields it is given and cancels.
#pragma once

#include "element_pages/core/element_page.h"
#include "element_tool/dialogs/core/column_widths.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace pagestest {

class CScriptedTableDialogs
{
public:
    using Texts = std::vector<std::string>;

    struct CRowRequest
    {
        Texts m_below;
        Texts m_above;
        Texts m_row;
    };

    // The services with the row editor and the width editor from here.
    CElementPageServices Serve(CElementPageServices services = {})
    {
        services.m_fnEditTableRow = [this](const Texts& below, const Texts& above, const Texts& row) {
            return EditTableRow(below, above, row);
        };
        services.m_fnEditColumnWidths = [this](bool& custom, bool& pixel, std::string& widths, int32_t columns) {
            return EditColumnWidths(custom, pixel, widths, columns);
        };
        return services;
    }

    std::deque<std::optional<Texts>> m_rowAnswers;
    std::vector<CRowRequest> m_vecRows;
    const bool* m_pCustom = nullptr;
    const std::string* m_pWidths = nullptr;
    int32_t m_nColumns = 0;
    Texts m_vecOpenLines;
    bool m_bOpenCustom = true;
    bool m_bOpenPixel = true;

private:
    std::optional<Texts> EditTableRow(const Texts& below, const Texts& above, const Texts& row)
    {
        m_vecRows.push_back({ below, above, row });
        if (m_rowAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<Texts> answer = m_rowAnswers.front();
        m_rowAnswers.pop_front();
        return answer;
    }
    bool EditColumnWidths(bool& custom, bool& pixel, std::string& widths, int32_t columns)
    {
        m_pCustom = &custom;
        m_pWidths = &widths;
        m_nColumns = columns;
        CColumnWidthEditor editor(custom, pixel, widths, columns);
        m_vecOpenLines = editor.Lines();
        m_bOpenCustom = custom;
        m_bOpenPixel = pixel;
        editor.Cancel();
        return editor.Changed();
    }
};

} // namespace pagestest
