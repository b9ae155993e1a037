// "Edit Strings": one row of a table's cells, a line per cell with its merge
// choice, bold mark, font size, alignment, text and background colours and
// text. A thin window over CTableRowEditor; the lines scroll when the row
// would make the window taller than the display.
#pragma once

#include "element_tool/dialogs/core/table_row_cells.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class CComboColorPicker;
class IQuestionPrompter;
class wxCheckBox;
class wxChoice;
class wxScrolledWindow;
class wxTextCtrl;

class CDialogGetStrings : public wxDialog
{
public:
    // The prompter shows the merge rules' messages. The rows are loaded
    // before the dialog is shown: showing it makes a line per cell.
    CDialogGetStrings(wxWindow* parent, IQuestionPrompter& prompter);

    void LoadNeighbourRows(const std::vector<std::string>& rowBelow, const std::vector<std::string>& rowAbove);
    void LoadRowCells(const std::vector<std::string>& row);
    bool Show(bool show = true) override;

    // After OK: the rebuilt cell strings, prefix and text, in order.
    const std::vector<std::string>& GetCells() const { return m_vecCells; }

    // One line's controls.
    struct CLine
    {
        wxChoice* m_pMerge = nullptr;
        wxCheckBox* m_pBold = nullptr;
        wxChoice* m_pFontSize = nullptr;
        wxChoice* m_pAlign = nullptr;
        CComboColorPicker* m_pTextColor = nullptr;
        CComboColorPicker* m_pBackColor = nullptr;
        wxTextCtrl* m_pText = nullptr;
    };
    const std::vector<CLine>& Lines() const { return m_lines; }
    wxScrolledWindow* LinePanel() const { return m_pLinePanel; }

    // What the window's handlers do.
    void OnMergeChanged(size_t cell);
    void OnOk();

private:
    // Makes one line of controls per cell and sizes the window.
    void Build();
    void ShowCell(size_t cell);
    void ApplyEnabling(size_t cell);

    IQuestionPrompter& m_prompter;
    CTableRowEditor m_editor;
    std::vector<std::string> m_vecCells;
    std::vector<CLine> m_lines;
    wxScrolledWindow* m_pLinePanel = nullptr;
    bool m_bBuilt = false;
};
