// The property pages' controls by id.
#include "element_tool/wx_control_surface.h"

#include "controls/combo_color_picker.h"
#include "controls/control_widths.h"
#include "controls/side_order_list.h"
#include "controls/state_out_of_view.h"
#include "controls/thumbnail_picker.h"
#include "element_tool/core/property_page.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <set>

void CWxControlSurface::Add(int id, wxWindow* control)
{
    m_controls[id] = control;
}

wxWindow* CWxControlSurface::Find(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void CWxControlSurface::SetDefaultButton(int id)
{
    m_nDefaultButton = id;
    if (auto* button = dynamic_cast<wxButton*>(Find(id))) {
        button->SetDefault();
    }
}

// One rule for every control: the page hears a command event at the
// control's parent, where it arrives once the control's own handlers have
// let it go on, so the page reads what the control settled on (a colour
// picker's pick, or the colour its "more" dialog returned). Focus and mouse
// events do not travel to the parent; they are heard on the control.
void CWxControlSurface::BindTo(CPropertyPage& page)
{
    std::set<wxWindow*> parents;
    for (const auto& [id, control] : m_controls) {
        m_ids[control] = id;
        if (control->GetParent()) {
            parents.insert(control->GetParent());
        }
        const int controlId = id;
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
            text->Bind(wxEVT_KILL_FOCUS, [&page, controlId](wxFocusEvent& event) {
                page.OnCommit(controlId);
                event.Skip();
            });
        } else if (auto* list = dynamic_cast<CMyDragListBox*>(control)) {
            // The list writes the new code when an item is dropped.
            list->Bind(wxEVT_LEFT_UP, [this, list, &page, controlId](wxMouseEvent& event) {
                list->CallAfter([this, &page, controlId] {
                    if (m_codes[controlId] != m_shownCodes[controlId]) {
                        m_shownCodes[controlId] = m_codes[controlId];
                        page.OnChange(controlId);
                    }
                });
                event.Skip();
            });
        }
    }
    static const wxEventTypeTag<wxCommandEvent>* const kEvents[] = { &wxEVT_TEXT, &wxEVT_TEXT_ENTER, &wxEVT_COMBOBOX,
        &wxEVT_CHOICE, &wxEVT_RADIOBUTTON, &wxEVT_TOGGLEBUTTON, &wxEVT_CHECKBOX, &wxEVT_SLIDER, &wxEVT_BUTTON,
        &EVT_IMAGE_SELECTED };
    for (wxWindow* parent : parents) {
        for (const wxEventTypeTag<wxCommandEvent>* type : kEvents) {
            parent->Bind(*type, [this, &page](wxCommandEvent& event) {
                if (!Deliver(page, event)) {
                    event.Skip();
                }
            });
        }
    }
}

bool CWxControlSurface::Deliver(CPropertyPage& page, wxCommandEvent& event) const
{
    const auto found = m_ids.find(event.GetEventObject());
    if (found == m_ids.end()) {
        return false;
    }
    const int id = found->second;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_TEXT_ENTER) {
        page.OnCommit(id);
        // As a click would: a disabled default button does nothing.
        if (const wxWindow* button = Find(m_nDefaultButton); button && button->IsEnabled()) {
            page.OnClick(m_nDefaultButton);
        }
        return true;
    }
    if (type == wxEVT_BUTTON) {
        page.OnClick(id);
        return true;
    }
    // A colour picker's text only follows its pick.
    if (type == wxEVT_TEXT && dynamic_cast<CComboColorPicker*>(Find(id))) {
        return false;
    }
    page.OnChange(id);
    return true;
}

std::string CWxControlSurface::GetText(int id) const
{
    if (const auto code = m_codes.find(id); code != m_codes.end()) {
        return FormatInt(code->second);
    }
    if (auto* text = dynamic_cast<wxTextCtrl*>(Find(id))) {
        return text->GetValue().utf8_string();
    }
    if (auto* combo = dynamic_cast<wxComboBox*>(Find(id))) {
        return combo->GetValue().utf8_string();
    }
    if (auto* picker = dynamic_cast<CMyImageSelect*>(Find(id))) {
        return picker->GetSelectedFileName();
    }
    return std::string();
}

void CWxControlSurface::SetText(int id, const std::string& text)
{
    wxWindow* control = Find(id);
    if (auto* list = dynamic_cast<CMyDragListBox*>(control)) {
        const int32_t parsed = ParseControlInt(text);
        const auto shown = m_shownCodes.find(id);
        if (!text.empty() && shown != m_shownCodes.end() && shown->second == parsed && m_codes[id] == parsed) {
            return;
        }
        int32_t& code = m_codes[id];
        code = parsed;
        if (text.empty()) {
            m_shownCodes.erase(id);
        } else {
            m_shownCodes[id] = code;
        }
        list->LoadSideOrder(text.empty() ? nullptr : &code);
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
        const wxString value = wxString::FromUTF8(text);
        if (edit->GetValue() != value) {
            // No change event; in the edit being typed in the caret stays at
            // the end of the new text.
            edit->ChangeValue(value);
            if (edit->HasFocus()) {
                edit->SetInsertionPointEnd();
            }
        }
    } else if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        const wxString value = wxString::FromUTF8(text);
        if (combo->GetValue() != value) {
            combo->ChangeValue(value);
        }
    } else if (auto* picker = dynamic_cast<CMyImageSelect*>(control)) {
        if (picker->GetSelectedFileName() != text) {
            picker->SelectImage(text);
        }
    }
}

void CWxControlSurface::SetItems(int id, const std::vector<std::string>& items)
{
    if (auto* choice = dynamic_cast<wxChoice*>(Find(id))) {
        wxArrayString texts;
        for (const std::string& item : items) {
            texts.Add(wxString::FromUTF8(item));
        }
        // The same entries again (a font list at every load): the toolkit
        // would measure every entry once more.
        if (choice->GetStrings() == texts) {
            return;
        }
        choice->Set(texts);
        FitChoiceToEntries(*choice);
    }
}

int CWxControlSurface::GetSelection(int id) const
{
    if (auto* choice = dynamic_cast<wxChoice*>(Find(id))) {
        return choice->GetSelection();
    }
    if (auto* slider = dynamic_cast<wxSlider*>(Find(id))) {
        return slider->GetValue();
    }
    return -1;
}

void CWxControlSurface::SetSelection(int id, int index)
{
    if (auto* choice = dynamic_cast<wxChoice*>(Find(id))) {
        const int shown = index >= 0 && unsigned(index) < choice->GetCount() ? index : wxNOT_FOUND;
        if (choice->GetSelection() != shown) {
            choice->SetSelection(shown);
        }
    } else if (auto* slider = dynamic_cast<wxSlider*>(Find(id))) {
        if (slider->GetValue() != index) {
            slider->SetValue(index);
        }
    }
}

bool CWxControlSurface::IsChecked(int id) const
{
    wxWindow* control = Find(id);
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        return radio->GetValue();
    }
    if (auto* toggle = dynamic_cast<wxToggleButton*>(control)) {
        return toggle->GetValue();
    }
    auto* check = dynamic_cast<wxCheckBox*>(control);
    return check && check->GetValue();
}

void CWxControlSurface::SetChecked(int id, bool checked)
{
    if (IsChecked(id) == checked) {
        return;
    }
    wxWindow* control = Find(id);
    if (control) {
        PrepareStateChangeOutOfView(*control);
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(checked);
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(control)) {
        toggle->SetValue(checked);
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(checked);
    }
}

CColorChoice CWxControlSurface::GetColor(int id) const
{
    auto* picker = dynamic_cast<CComboColorPicker*>(Find(id));
    if (!picker || picker->GetModel().GetSelection() < 0) {
        return {};
    }
    bool set = false;
    COLORREF colour = 0;
    GetColorPickerSelection(set, *picker, colour);
    return { set ? CColorChoice::State::Colour : CColorChoice::State::NotSet, colour };
}

void CWxControlSurface::SetColor(int id, const CColorChoice& choice)
{
    auto* picker = dynamic_cast<CComboColorPicker*>(Find(id));
    // The colour shown already: the combo would draw itself again.
    if (!picker || ShowsColor(id, *picker, choice)) {
        return;
    }
    if (choice.m_state == CColorChoice::State::None) {
        picker->SelectEntry(-1);
    } else {
        picker->SelectColor(choice.m_clrColor);
        if (choice.m_state == CColorChoice::State::NotSet && picker->HasNotSetEntry()) {
            picker->SelectEntry(0);
        }
    }
}

bool CWxControlSurface::ShowsColor(int id, const CComboColorPicker& picker, const CColorChoice& choice) const
{
    const CColorComboModel& model = picker.GetModel();
    switch (choice.m_state) {
    case CColorChoice::State::None:
        return model.GetSelection() < 0;
    case CColorChoice::State::Colour:
        return GetColor(id) == choice;
    case CColorChoice::State::NotSet:
        // "Not set" shows, and the list holds the colour behind it (its
        // "custom" entry took it when it was none of the others).
        return picker.HasNotSetEntry() && model.GetSelection() == 0
            && std::any_of(model.GetEntries().begin(), model.GetEntries().end(),
                [&choice](const CColorEntry& entry) { return entry.m_clrColor == choice.m_clrColor; });
    }
    return false;
}

void CWxControlSurface::Enable(int id, bool enable)
{
    if (m_nLoads > 0) {
        m_pendingEnable[id] = enable;
    } else {
        ApplyEnable(id, enable);
    }
}

void CWxControlSurface::ApplyEnable(int id, bool enable)
{
    // A change of sensitivity restyles the control, and GTK's theme animates
    // it: only a state that differs from the one shown is given, and one
    // given out of view (a page loaded before it shows) shows at once.
    if (wxWindow* control = Find(id); control && control->IsThisEnabled() != enable) {
        PrepareStateChangeOutOfView(*control);
        control->Enable(enable);
    }
}

void CWxControlSurface::KeepStillWhenShown()
{
    for (const auto& [id, control] : m_controls) {
        PrepareStateChangeOutOfView(*control);
    }
}

void CWxControlSurface::BeginLoad()
{
    ++m_nLoads;
}

void CWxControlSurface::EndLoad()
{
    if (m_nLoads == 0 || --m_nLoads > 0) {
        return;
    }
    const std::map<int, bool> pending = std::move(m_pendingEnable);
    m_pendingEnable.clear();
    for (const auto& [id, enable] : pending) {
        ApplyEnable(id, enable);
    }
}

void CWxControlSurface::Show(int id, bool show)
{
    if (wxWindow* control = Find(id); control && control->IsShown() != show) {
        control->Show(show);
    }
}
