// "Layout Color Adjustment": shifts the hue, saturation and intensity of
// every colour of the chosen boxes of a page, tried in the preview with
// Preview and kept with OK; Cancel puts the colours back.
#pragma once

#include "layout_editor/core/colour_adjustment.h"

#include <wx/dialog.h>

#include <functional>

class IQuestionPrompter;
class wxListBox;
class wxPanel;
class wxSlider;
class wxTextCtrl;

struct CColourAdjustServices
{
    IQuestionPrompter* m_pPrompter = nullptr;
    // Writes the preview page again (whatever the Page View's Auto box says).
    std::function<void()> m_fnRewritePreview;
    std::function<void()> m_fnMarkModified;
};

class CDialogColorAdjustLayout : public wxDialog
{
public:
    enum : int
    {
        kPreview = 3,
        kHueEdit = 1007,
        kSaturationEdit = 1008,
        kIntensityEdit = 1009,
        kBoxes = 1016,
        kReset = 1036,
        kAll = 1037,
        kNone = 1039,
        kHueSlider = 1397,
        kSaturationSlider = 1398,
        kIntensitySlider = 1399,
    };

    CDialogColorAdjustLayout(
        wxWindow* parent, CLayoutBox& root, const CLayoutBox* current, CColourAdjustServices services);

    void OnPreview();
    void OnReset();
    void OnOk();
    void OnCancel();
    void SelectAll(bool select);

    wxListBox* Boxes() const { return m_pList; }
    wxSlider* Slider(int index) const { return m_apSliders[index]; }
    wxTextCtrl* Edit(int index) const { return m_apEdits[index]; }
    // The sample colours before and after the shift.
    wxPanel* Samples() const { return m_pSamples; }

private:
    void Apply();
    void PaintSamples();
    // The edit's number moves its slider when within the slider's range.
    void SetSliderFromEdit(int index);

    CLayoutColourAdjustment m_adjustment;
    CColourAdjustServices m_services;
    wxListBox* m_pList = nullptr;
    wxPanel* m_pSamples = nullptr;
    wxSlider* m_apSliders[3] {};
    wxTextCtrl* m_apEdits[3] {};
};
