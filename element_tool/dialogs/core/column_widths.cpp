/*
 * Holds a table's column widths as numbers while they are edited and writes them back as one text
 * of fixed-width fields. The constructor reads the text into m_vecWidths, an edit changes one
 * number there, and StoreWidths rebuilds the whole text from the vector. The three element fields
 * are held by reference, so changes reach them at once and they must outlive the editor.
 */
#include "element_tool/dialogs/core/column_widths.h"

#include "element_tool/dialogs/core/element_dialog_services.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <cstdio>

namespace {

// Three columns therefore need a text of exactly 15 characters.
constexpr size_t kWidthField = 5;
// A six-digit width would overrun its field and shift all the columns after it.
constexpr int32_t kWidestColumn = 99999;

} // namespace

int32_t ParseColumnWidth(const std::string& text, int32_t oldWidth)
{
    const int32_t width = ParseControlInt(text);
    return width >= 0 && width <= kWidestColumn ? width : oldWidth;
}

bool CheckColumnCount(int32_t columns, IQuestionPrompter& prompter)
{
    if (columns > 0)
        return true;
    prompter.Tell("There is no column to set width.");
    return false;
}

CColumnWidthEditor::CColumnWidthEditor(bool& custom, bool& pixel, std::string& widths, int32_t columns)
    : m_rbCustom(custom)
    , m_rbPixel(pixel)
    , m_rstrWidths(widths)
    , m_bSavedCustom(custom)
    , m_bSavedPixel(pixel)
    , m_strSavedWidths(widths)
{
    // No columns leaves the fields untouched, and the division by columns below is never reached
    // with zero.
    if (columns <= 0)
        return;
    const size_t count = size_t(columns);
    if (!widths.empty() && widths.size() == kWidthField * count) {
        for (size_t i = 0; i < count; ++i)
            m_vecWidths.push_back(ParseControlInt(std::string_view(widths).substr(kWidthField * i, kWidthField)));
    } else {
        // Whole-number division: 3 columns get 33 each, 99 in all. The width text itself is not
        // rewritten until StoreWidths runs.
        m_vecWidths.assign(count, 100 / columns);
        m_rbPixel = false;
        m_rbCustom = false;
    }
}

std::vector<std::string> CColumnWidthEditor::Lines() const
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < m_vecWidths.size(); ++i)
        lines.push_back("Column" + std::to_string(i + 1) + ": " + FormatInt(m_vecWidths[i])
            + (m_rbPixel ? "px" : "%"));
    return lines;
}

void CColumnWidthEditor::SetCustom(bool custom)
{
    m_rbCustom = custom;
    if (custom)
        StoreWidths();
}

void CColumnWidthEditor::SetPixel(bool pixel)
{
    m_rbPixel = pixel;
}

bool CColumnWidthEditor::EditWidth(int line, IStringAsker& asker)
{
    if (line < 0 || size_t(line) >= m_vecWidths.size())
        return false;
    const std::optional<std::string> text = asker.AskString(std::string(), FormatInt(m_vecWidths[line]));
    if (!text)
        return false;
    // A rejected number keeps the old width, yet the text is still stored and the edit counts as
    // taken.
    m_vecWidths[line] = ParseColumnWidth(*text, m_vecWidths[line]);
    StoreWidths();
    return true;
}

void CColumnWidthEditor::Cancel()
{
    // Only the element's fields go back; m_vecWidths keeps the edited numbers.
    m_rbCustom = m_bSavedCustom;
    m_rbPixel = m_bSavedPixel;
    m_rstrWidths = m_strSavedWidths;
}

bool CColumnWidthEditor::Changed() const
{
    // The copies predate the constructor's fallback, so switching custom widths off there already
    // counts as a change.
    return m_rbCustom != m_bSavedCustom || m_rbPixel != m_bSavedPixel || m_rstrWidths != m_strSavedWidths;
}

void CColumnWidthEditor::StoreWidths()
{
    m_rstrWidths.clear();
    for (int32_t width : m_vecWidths) {
        char field[16];
        // Padding on the left keeps each field at five characters: 50 becomes three spaces and
        // "50".
        std::snprintf(field, sizeof field, "%5d", width);
        m_rstrWidths += field;
    }
}
