/*
 * Edits a table row through one line of controls per cell, backed by a CTableRowEditor. The first
 * Show calls Build, which creates the lines, measures and places them, and fills them through
 * ShowCell. m_lines runs parallel to the editor's cells, so line i always belongs to cell i. A
 * merge choice goes to the editor at once because it decides what is enabled; the other values are
 * read from the controls in OnOk, just before BuildCells makes the strings.
 */
#include "element_tool/dialogs/dialog_get_strings.h"

#include "controls/combo_color_picker.h"
#include "controls/dialog_buttons.h"
#include "model/files/question_prompter.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>

namespace {

// The lines start 30 pixels down the client area, one every 30 pixels.
constexpr int kFirstLineY = 30;
constexpr int kLineStep = 30;

// A line's columns: merge list, bold box, font size, alignment, text and
// background colours, text. They stand 5 pixels apart from x 30, as wide
// as the template makes them, or as the widest entry of a list where the
// font in use needs more; the window keeps 35 pixels right of the text.
enum Column : size_t
{
    // These values index kTemplateWidths and the controls array in Build, so all three must keep
    // the same order.
    kMergeColumn,
    kBoldColumn,
    kFontColumn,
    kAlignColumn,
    kTextColorColumn,
    kBackColorColumn,
    kTextColumn,
    kColumnCount,
};
constexpr std::array<int, kColumnCount> kTemplateWidths = { 130, 55, 50, 80, 95, 115, 170 };
constexpr int kFirstColumnX = 30;
constexpr int kColumnGap = 5;
constexpr int kRightMargin = 35;

} // namespace

// Makes no controls yet, since the number of cells is known only after LoadRowCells.
CDialogGetStrings::CDialogGetStrings(wxWindow* parent, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Edit Strings")
    , m_prompter(prompter)
{
    SetBackgroundColour(*wxWHITE);
}

void CDialogGetStrings::LoadNeighbourRows(
    const std::vector<std::string>& rowBelow, const std::vector<std::string>& rowAbove)
{
    m_editor.LoadNeighbourRows(rowBelow, rowAbove);
}

void CDialogGetStrings::LoadRowCells(const std::vector<std::string>& row)
{
    m_editor.LoadRowCells(row);
}

// Builds before the base class shows the window, so it appears at its final size. m_bBuilt keeps a
// later Show from adding a second set of controls.
bool CDialogGetStrings::Show(bool show)
{
    if (show && !m_bBuilt)
        Build();
    return wxDialog::Show(show);
}

void CDialogGetStrings::Build()
{
    m_bBuilt = true;
    const int n = int(m_editor.Cells().size());
    // An entry's position is the cell's merge value, which ShowCell selects and OnMergeChanged
    // hands on. The alignment list below works the same way, so entries cannot be reordered
    // freely.
    wxArrayString merges { 3, std::array<wxString, 3> { "No Merge", "Merge with Left", "Merge with Up" }.data() };
    wxArrayString sizes;
    // With "n-s" at index 0 the index equals the size: index 12 shows "12", and no conversion is
    // needed on the way in or out.
    sizes.Add("n-s");
    for (int size = 1; size <= 80; ++size)
        sizes.Add(wxString::Format("%d", size));
    wxArrayString aligns { 5, std::array<wxString, 5> { "not-set", "Left", "Right", "Center", "Justify" }.data() };

    // The lines live in a panel of their own that scrolls when the display
    // is too low for all of them; in it, line i lies at 5 + 30 i.
    const int panelTop = kFirstLineY - 5;
    m_pLinePanel = new wxScrolledWindow(this, wxID_ANY, wxPoint(0, panelTop), wxDefaultSize, wxVSCROLL);
    m_pLinePanel->SetBackgroundColour(*wxWHITE);
    // One scroll step is one line; a horizontal rate of 0 turns sideways scrolling off.
    m_pLinePanel->SetScrollRate(0, kLineStep);

    // Every control gets an id of its own from wx and is bound to its
    // object: the row's ranges of numbers would collide.
    for (int i = 0; i < n; ++i) {
        wxWindow* panel = m_pLinePanel;
        CLine line;
        line.m_pMerge = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, merges);
        line.m_pBold = new wxCheckBox(panel, wxID_ANY, "bold");
        line.m_pFontSize = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, sizes);
        line.m_pAlign = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, aligns);
        line.m_pTextColor = new CComboColorPicker(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, true);
        line.m_pBackColor = new CComboColorPicker(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, true);
        line.m_pText
            = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_DONTWRAP);
        // Captures the index and not the line, because line is a local of this pass.
        line.m_pMerge->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent&) { OnMergeChanged(size_t(i)); });
        // The panel owns the controls as their parent window. A CLine only points to them, so a
        // copy is enough.
        m_lines.push_back(line);
    }

    std::array<int, kColumnCount> widths = kTemplateWidths;
    // Measured on real controls, since the width needed depends on the font. The first line stands
    // for all, as each list has the same entries in every line. A row without cells keeps the
    // template widths.
    if (!m_lines.empty()) {
        const CLine& first = m_lines.front();
        for (const auto& [column, control] :
            { std::pair<Column, wxWindow*> { kMergeColumn, first.m_pMerge }, { kBoldColumn, first.m_pBold },
                { kFontColumn, first.m_pFontSize }, { kAlignColumn, first.m_pAlign } })
            widths[column] = std::max(widths[column], control->GetBestSize().x);
    }
    std::array<int, kColumnCount> xs {};
    xs[0] = kFirstColumnX;
    // With the template widths the columns start at 30, 165, 225, 280, 365, 465 and 585. The text
    // then ends at 755 and the window is 790 wide.
    for (size_t column = 1; column < kColumnCount; ++column)
        xs[column] = xs[column - 1] + widths[column - 1] + kColumnGap;
    const int windowWidth = xs[kTextColumn] + widths[kTextColumn] + kRightMargin;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const CLine& line = m_lines[i];
        const int y = 5 + kLineStep * int(i);
        wxWindow* const controls[kColumnCount] = { line.m_pMerge, line.m_pBold, line.m_pFontSize,
            line.m_pAlign, line.m_pTextColor, line.m_pBackColor, line.m_pText };
        for (size_t column = 0; column < kColumnCount; ++column) {
            // Text and bold box get a fixed height of 22; -1 leaves the height of the others to
            // wx.
            const int height = column == kTextColumn || column == kBoldColumn ? 22 : -1;
            controls[column]->SetSize(xs[column], y, widths[column], height);
        }
        ShowCell(i);
    }

    const struct
    {
        const char* text;
        Column column;
    } labels[] = { { "Font", kFontColumn }, { "Align", kAlignColumn }, { "Text", kTextColorColumn },
        { "Background", kBackColorColumn } };
    // The headings belong to the dialog and not to the panel, so they stay put while the lines
    // scroll. The panel lies at x 0, so the same xs fit both.
    for (const auto& label : labels)
        new wxStaticText(this, wxID_ANY, label.text, wxPoint(xs[label.column], 10));

    const int linesHeight = kLineStep * n + 10;
    const wxRect display
        = wxDisplay(wxDisplay::GetFromWindow(GetParent() ? GetParent() : this)).GetClientArea();
    const int frame = 60; // title bar and borders
    // At least one line stays visible. With 30 cells on a display 768 high, the lines need 910 but
    // 768 - 60 - 25 - 70 = 613 are left, so the panel is 613 high and scrolls. The 70 has room for
    // the 20 + 22 + 14 of the button row.
    const int panelHeight
        = std::max(kLineStep, std::min(linesHeight, display.height - frame - panelTop - 70));
    m_pLinePanel->SetSize(windowWidth - 10, panelHeight);
    // 20 pixels narrower than the panel, which leaves room for the vertical scroll bar. For a
    // window of 790 the virtual width is 760, still right of the text's end at 755.
    m_pLinePanel->SetVirtualSize(windowWidth - 30, linesHeight);

    const int buttonsY = panelTop + panelHeight + 20;
    // The desktop's order on screen: Cancel, then OK; OK stays first in the
    // focus order.
    auto* ok = new wxButton(this, wxID_OK, "OK", wxPoint(405, buttonsY), wxSize(60, 22));
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(345, buttonsY), wxSize(60, 22));
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    // Enter in a cell's text is OK, as everywhere.
    BindDialogKeys(this);
    SetClientSize(windowWidth, buttonsY + 22 + 14);
    // Keeps the height that the client size led to, but makes windowWidth the outer width, borders
    // included.
    SetSize(wxSize(windowWidth, GetSize().y));
}

// Fills line i from cell i, so m_lines must already hold that line. None of these setters sends an
// event, so OnMergeChanged does not run from here.
void CDialogGetStrings::ShowCell(size_t i)
{
    const CTableCell& cell = m_editor.Cells()[i];
    const CLine& line = m_lines[i];
    line.m_pMerge->SetSelection(cell.m_nMerge);
    line.m_pBold->SetValue(cell.m_bBold);
    line.m_pFontSize->SetSelection(cell.m_nFontSize);
    line.m_pAlign->SetSelection(cell.m_nAlign);
    // A cell without a colour leaves the picker as it was created.
    if (cell.m_clrText)
        line.m_pTextColor->SelectColor(*cell.m_clrText);
    if (cell.m_clrBack)
        line.m_pBackColor->SelectColor(*cell.m_clrBack);
    line.m_pText->ChangeValue(wxString::FromUTF8(cell.m_strText));
    ApplyEnabling(i);
}

void CDialogGetStrings::ApplyEnabling(size_t i)
{
    const bool enabled = m_editor.IsLineEnabled(i);
    const CLine& line = m_lines[i];
    // The merge list is left out, so the user can still change the choice on a disabled line.
    for (wxWindow* control : std::initializer_list<wxWindow*> { line.m_pBold, line.m_pText, line.m_pTextColor,
             line.m_pBackColor, line.m_pFontSize, line.m_pAlign })
        control->Enable(enabled);
}

void CDialogGetStrings::OnMergeChanged(size_t i)
{
    // A returned text means the choice was refused. The list already shows the user's pick by
    // then, so it is set back to no merge after the message.
    const std::optional<std::string> refusal = m_editor.ChooseMerge(i, m_lines[i].m_pMerge->GetSelection());
    if (refusal) {
        m_prompter.Tell(*refusal);
        m_lines[i].m_pMerge->SetSelection(kMergeNone);
    }
    // Runs after a refusal as well, since enabling follows what the editor now holds.
    ApplyEnabling(i);
}

void CDialogGetStrings::OnOk()
{
    // Merge is not read here, because ChooseMerge has already been told of each change. Disabled
    // lines are read like the others.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const CLine& line = m_lines[i];
        CTableCell& cell = m_editor.Cells()[i];
        cell.m_bBold = line.m_pBold->GetValue();
        cell.m_nAlign = line.m_pAlign->GetSelection();
        cell.m_nFontSize = line.m_pFontSize->GetSelection();
        // Turns the picker's flag and value into an optional, so that "no colour chosen" stays
        // distinct from a colour whose value is 0.
        const auto colour = [](const CComboColorPicker& picker) -> std::optional<COLORREF> {
            bool set = false;
            COLORREF value = 0;
            GetColorPickerSelection(set, picker, value);
            return set ? std::optional<COLORREF>(value) : std::nullopt;
        };
        cell.m_clrText = colour(*line.m_pTextColor);
        cell.m_clrBack = colour(*line.m_pBackColor);
        cell.m_strText = line.m_pText->GetValue().utf8_string();
    }
    // Has to follow the loop, as it builds from the cells just written. GetCells is empty until
    // then.
    m_vecCells = m_editor.BuildCells();
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
