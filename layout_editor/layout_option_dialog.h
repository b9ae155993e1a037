// "Project Option & Layout Control Option": the page's target size (a preset
// or typed), the colours the Layout Tool draws with, and its rules for
// making room when a box is added to or removed from a row.
#pragma once

#include "layout_editor/core/layout_option_values.h"

#include <wx/dialog.h>

#include <array>
#include <vector>

class CComboColorPicker;
class CGlobalOption;
class IQuestionPrompter;
struct CLayoutDrawStyle;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class CDialogLayoutOption : public wxDialog
{
public:
    enum : int
    {
        kPresets = 1029,
        kWidth = 1030,
        kHeight = 1031,
        kMinimizeGroup = 1092,
        kReduceSameRatio = 1403,
        kReduceNearest = 1404,
        kReduceWidest = 1405,
        kIncreaseSameRatio = 1406,
        kIncreaseNearest = 1407,
        kIncreaseRightmost = 1408,
        kHelpAdding = 1409,
        kHelpRemoving = 1410,
        kGroupSize = 1411,
        kGroupTextColours = 1412,
        kGroupBoxColours = 1413,
        kGroupAdding = 1414,
        kGroupRemoving = 1415,
    };

    // width, height: the page's target size, shown as "Custom".
    CDialogLayoutOption(wxWindow* parent, int32_t width, int32_t height, CGlobalOption& options,
        CLayoutDrawStyle& style, IQuestionPrompter& prompter);

    // OK: checks the size; writes the colours and rules and ends, or keeps
    // the dialog open with the messages.
    void OnOk();
    void SelectPreset(int index);

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;

    wxChoice* Presets() const { return m_pPresets; }
    wxTextCtrl* WidthEdit() const { return m_pWidth; }
    wxTextCtrl* HeightEdit() const { return m_pHeight; }
    CComboColorPicker* ColourControl(size_t index) const { return m_apColours[index]; }
    wxCheckBox* MinimizeGroupBox() const { return m_pMinimize; }

private:
    CGlobalOption& m_options;
    CLayoutDrawStyle& m_style;
    IQuestionPrompter& m_prompter;
    std::vector<CTargetSizePreset> m_vecPresets;
    wxChoice* m_pPresets = nullptr;
    wxTextCtrl* m_pWidth = nullptr;
    wxTextCtrl* m_pHeight = nullptr;
    std::array<CComboColorPicker*, 11> m_apColours {};
    wxCheckBox* m_pMinimize = nullptr;
    std::array<wxRadioButton*, 3> m_apReduce {};
    std::array<wxRadioButton*, 3> m_apIncrease {};
};
