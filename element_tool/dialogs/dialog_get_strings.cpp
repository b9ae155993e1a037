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
constexpr int kWindowWidth = 790;

} // namespace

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
    const struct
    {
        const char* text;
        int x;
    } labels[] = { { "Font", 225 }, { "Align", 280 }, { "Text", 365 }, { "Background", 465 } };
    for (const auto& label : labels)
        new wxStaticText(this, wxID_ANY, label.text, wxPoint(label.x, 10));

    // The lines live in a panel of their own that scrolls when the display
    // is too low for all of them; in it, line i lies at 5 + 30 i.
    const int panelTop = kFirstLineY - 5;
    const int linesHeight = kLineStep * n + 10;
    const wxRect display = wxDisplay(wxDisplay::GetFromWindow(GetParent() ? GetParent() : this)).GetClientArea();
    const int frame = 60; // title bar and borders
    const int panelHeight = std::max(kLineStep, std::min(linesHeight, display.height - frame - panelTop - 70));
    m_pLinePanel = new wxScrolledWindow(
        this, wxID_ANY, wxPoint(0, panelTop), wxSize(kWindowWidth - 10, panelHeight), wxVSCROLL);
    m_pLinePanel->SetBackgroundColour(*wxWHITE);
    m_pLinePanel->SetScrollRate(0, kLineStep);
    m_pLinePanel->SetVirtualSize(kWindowWidth - 30, linesHeight);

    wxArrayString merges { 3, std::array<wxString, 3> { "No Merge", "Merge with Left", "Merge with Up" }.data() };
    wxArrayString sizes;
    sizes.Add("n-s");
    for (int size = 1; size <= 80; ++size)
        sizes.Add(wxString::Format("%d", size));
    wxArrayString aligns { 5, std::array<wxString, 5> { "not-set", "Left", "Right", "Center", "Justify" }.data() };

    // Every control gets an id of its own from wx and is bound to its
    // object: the row's ranges of numbers would collide.
    for (int i = 0; i < n; ++i) {
        wxWindow* panel = m_pLinePanel;
        const int y = 5 + kLineStep * i;
        CLine line;
        line.m_pMerge = new wxChoice(panel, wxID_ANY, wxPoint(30, y), wxSize(130, -1), merges);
        line.m_pBold = new wxCheckBox(panel, wxID_ANY, "bold", wxPoint(165, y));
        line.m_pFontSize = new wxChoice(panel, wxID_ANY, wxPoint(225, y), wxSize(50, -1), sizes);
        line.m_pAlign = new wxChoice(panel, wxID_ANY, wxPoint(280, y), wxSize(80, -1), aligns);
        line.m_pTextColor = new CComboColorPicker(panel, wxID_ANY, wxPoint(365, y), wxSize(95, -1), true);
        line.m_pBackColor = new CComboColorPicker(panel, wxID_ANY, wxPoint(465, y), wxSize(115, -1), true);
        line.m_pText = new wxTextCtrl(panel, wxID_ANY, wxString(), wxPoint(585, y), wxSize(170, 22), wxTE_DONTWRAP);
        line.m_pMerge->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent&) { OnMergeChanged(size_t(i)); });
        m_lines.push_back(line);
        ShowCell(size_t(i));
    }

    const int buttonsY = panelTop + panelHeight + 20;
    // The desktop's order on screen: Cancel, then OK; OK stays first in the
    // focus order.
    auto* ok = new wxButton(this, wxID_OK, "OK", wxPoint(405, buttonsY), wxSize(60, 22));
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(345, buttonsY), wxSize(60, 22));
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    // Enter in a cell's text is OK, as everywhere.
    BindDialogKeys(this);
    SetClientSize(kWindowWidth, buttonsY + 22 + 14);
    SetSize(wxSize(kWindowWidth, GetSize().y));
}

void CDialogGetStrings::ShowCell(size_t i)
{
    const CTableCell& cell = m_editor.Cells()[i];
    const CLine& line = m_lines[i];
    line.m_pMerge->SetSelection(cell.m_nMerge);
    line.m_pBold->SetValue(cell.m_bBold);
    line.m_pFontSize->SetSelection(cell.m_nFontSize);
    line.m_pAlign->SetSelection(cell.m_nAlign);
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
    for (wxWindow* control : std::initializer_list<wxWindow*> { line.m_pBold, line.m_pText, line.m_pTextColor,
             line.m_pBackColor, line.m_pFontSize, line.m_pAlign })
        control->Enable(enabled);
}

void CDialogGetStrings::OnMergeChanged(size_t i)
{
    const std::optional<std::string> refusal = m_editor.ChooseMerge(i, m_lines[i].m_pMerge->GetSelection());
    if (refusal) {
        m_prompter.Tell(*refusal);
        m_lines[i].m_pMerge->SetSelection(kMergeNone);
    }
    ApplyEnabling(i);
}

void CDialogGetStrings::OnOk()
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const CLine& line = m_lines[i];
        CTableCell& cell = m_editor.Cells()[i];
        cell.m_bBold = line.m_pBold->GetValue();
        cell.m_nAlign = line.m_pAlign->GetSelection();
        cell.m_nFontSize = line.m_pFontSize->GetSelection();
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
    m_vecCells = m_editor.BuildCells();
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
