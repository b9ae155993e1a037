// The column width editor ("Edit width of each column ") without its window:
// it writes straight into the element's three fields (custom widths on, the
// unit, the width text of one "%5d" field per column) and puts the copies
// it took back on Cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IQuestionPrompter;
class IStringAsker;

// A typed width: 0 to 99999 (what a five-character field holds); any
// other number keeps the old width.
int32_t ParseColumnWidth(const std::string& text, int32_t oldWidth);

// The editor opens only over at least one column; otherwise the prompter
// says "There is no column to set width." and false comes back.
bool CheckColumnCount(int32_t columns, IQuestionPrompter& prompter);

class CColumnWidthEditor
{
public:
    // Takes copies of the three fields, then reads the widths; a width text
    // that does not fit the column count gives equal percent widths and
    // switches custom widths and pixels off at once.
    CColumnWidthEditor(bool& custom, bool& pixel, std::string& widths, int32_t columns);

    bool IsCustom() const { return m_rbCustom; }
    bool IsPixel() const { return m_rbPixel; }
    const std::vector<int32_t>& Widths() const { return m_vecWidths; }
    // "Column%d: %d" and "px" or "%", one line per column in column order.
    std::vector<std::string> Lines() const;

    // The check box: on writes the current widths, off leaves the text.
    void SetCustom(bool custom);
    // The unit radio buttons; the numbers stay as they are.
    void SetPixel(bool pixel);
    // "&Edit" on a line; true when the width was asked for and the answer
    // taken.
    bool EditWidth(int line, IStringAsker& asker);

    // Cancel: the three fields as they were when the editor opened.
    void Cancel();
    // A field differs from its copy (OK then marks the project modified).
    bool Changed() const;

private:
    void StoreWidths();

    bool& m_rbCustom;
    bool& m_rbPixel;
    std::string& m_rstrWidths;
    const bool m_bSavedCustom;
    const bool m_bSavedPixel;
    const std::string m_strSavedWidths;
    std::vector<int32_t> m_vecWidths;
};
