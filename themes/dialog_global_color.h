// The Color tool window: turns every colour of the current page, or of all
// pages, by hue, saturation and intensity, previewing the shift on a
// picture of the Page View before anything is written. A thin adapter over
// CGlobalColourCore.
#pragma once

#include "controls/minimum_client_size.h"
#include "controls/tool_windows.h"
#include "themes/core/global_colour_core.h"

#include <wx/frame.h>

#include <array>
#include <functional>
#include <memory>

class CHoverButton;
class wxPanel;
class wxSlider;
class wxTextCtrl;
class wxWebView;

struct CColorWindowServices
{
    CProject* pProject = nullptr;
    CCurrentBox* pCurrentBox = nullptr;
    IQuestionPrompter* pPrompter = nullptr;
    // Rewrites the preview page and shows it.
    std::function<void()> fnRefreshPreview;
    // The Page View's web view, whose picture the previews show; none or
    // null: the previews stay white.
    std::function<wxWebView*()> fnPageViewWebView;
};

class CDialogGlobalColor : public wxFrame, public IColorWindow
{
public:
    enum EId : int
    {
        kIdPreview = 3,
        kIdFirstPreset = 4, // to 9
        kIdHue = 1007,
        kIdSaturation = 1008,
        kIdIntensity = 1009,
        kIdQuickPreview = 1020,
        kIdReset = 1036,
        kIdApplySite = 1117,
        kIdAdjustDetails = 1432,
        kIdNote = 1433,
        kIdApplyPage = 1453,
        kIdHueSlider = 1397,
    };

    CDialogGlobalColor(wxWindow* parent, CColorWindowServices services);
    ~CDialogGlobalColor() override;

    // IColorWindow
    wxTopLevelWindow* GetWindow() override { return this; }
    void LoadFromCurrentPage() override;
    bool RevertUnapplied() override;
    void FitWindowToControls() override;

    CGlobalColourCore& Core() { return m_core; }
    wxTextCtrl* Edit(int index) const { return m_apEdit[size_t(index)]; }
    wxSlider* Slider(int index) const { return m_apSlider[size_t(index)]; }
    CHoverButton* PresetButton(int preset) const { return m_apPreset[size_t(preset)]; }
    // Runs a button's command as a click would.
    void RunCommand(int id);
    // Whether the Page View's picture is still on its way.
    bool IsGrabbing() const { return m_bGrabbing; }

private:
    void ShowValues();
    void ShowLatch();
    // After a command: modified when it changed what leaving the panel keeps.
    void Changed(bool refreshPageView, bool modified);
    void OnPaint(wxPaintEvent& event);

    CColorWindowServices m_services;
    CGlobalColourCore m_core;
    wxPanel* m_pClient = nullptr;
    std::array<wxTextCtrl*, 3> m_apEdit {};
    std::array<wxSlider*, 3> m_apSlider {};
    std::array<CHoverButton*, 6> m_apPreset {};
    CHoverButton* m_pReset = nullptr;
    wxWindow* m_pDetails = nullptr;
    wxWindow* m_pQuickPreview = nullptr;
    wxWindow* m_pNote = nullptr;
    bool m_bBusy = false;
    // The size that fits the controls, the button row included.
    CMinimumClientSize m_minClientSize;
    bool m_bGrabbing = false;
    // Counts the loads: a picture that arrives after a later load is old.
    int m_nLoad = 0;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
