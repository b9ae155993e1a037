// The control surface of a property page over its wx controls: the engine
// reaches them by id, and their events go to the page once each control has
// handled them itself.
#pragma once

#include "element_tool/core/control_surface.h"

#include <map>

class CComboColorPicker;
class CPropertyPage;
class wxCommandEvent;
class wxObject;
class wxWindow;

class CWxControlSurface : public IControlSurface
{
public:
    // Text edits, choices, sliders, check boxes, colour pickers, buttons and
    // the side order list; their events reach the page once it is set.
    void Add(int id, wxWindow* control);
    // The page's default button: Enter in a single-line edit of the page
    // runs it, while it is enabled, once the edit has taken the Enter.
    // Before BindTo.
    void SetDefaultButton(int id);
    void BindTo(CPropertyPage& page);
    wxWindow* Find(int id) const;

    std::string GetText(int id) const override;
    void SetText(int id, const std::string& text) override;
    void SetItems(int id, const std::vector<std::string>& items) override;
    int GetSelection(int id) const override;
    void SetSelection(int id, int index) override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    CColorChoice GetColor(int id) const override;
    void SetColor(int id, const CColorChoice& choice) override;
    void Enable(int id, bool enable) override;
    void Show(int id, bool show) override;
    // The page went out of view: as it comes into view again its controls
    // are styled anew, and none plays the theme's transitions then (see
    // PrepareStateChangeOutOfView).
    void KeepStillWhenShown();
    void BeginLoad() override;
    void EndLoad() override;

private:
    // A control's event, heard at its parent after the control's own
    // handlers let it go on; false when it is none of the page's.
    bool Deliver(CPropertyPage& page, wxCommandEvent& event) const;
    void ApplyEnable(int id, bool enable);
    bool ShowsColor(int id, const CComboColorPicker& picker, const CColorChoice& choice) const;

    std::map<int, wxWindow*> m_controls;
    std::map<const wxObject*, int> m_ids;
    int m_nDefaultButton = 0;
    // The side order lists' codes, which the lists write on a drop.
    std::map<int, int32_t> m_codes;
    std::map<int, int32_t> m_shownCodes;
    // Loads under way, and the last enabled state each asked of a control:
    // a change of sensitivity is GTK style work, so only the final state is
    // given, once the load ends.
    int m_nLoads = 0;
    std::map<int, bool> m_pendingEnable;
};
