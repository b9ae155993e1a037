// The OK and Cancel buttons of the program's dialogs, and their keys.
#include "controls/dialog_buttons.h"

#include "controls/hover_button.h"
#include "controls/hover_button_table.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The enabled, shown button of the id in the dialog, if there is one.
wxWindow* FindDialogButton(wxDialog* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    // The id may belong to some other kind of control, which must not receive a button click.
    if (!button || (!dynamic_cast<CHoverButton*>(button) && !dynamic_cast<wxButton*>(button))) {
        return nullptr;
    }
    return button->IsEnabled() && button->IsShown() ? button : nullptr;
}

void PressButton(wxWindow* button)
{
    // A made-up click takes the same way as a real one: handlers bound to the button see it first,
    // then those of its parents up to the dialog.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Whether the focused control answers Enter itself.
bool TakesEnterItself(const wxWindow* focus)
{
    if (!focus) {
        return false;
    }
    if (dynamic_cast<const CHoverButton*>(focus) || dynamic_cast<const wxButton*>(focus)) {
        return true;
    }
    // HasFlag is true when either of the two styles is set.
    return dynamic_cast<const wxTextCtrl*>(focus) && focus->HasFlag(wxTE_MULTILINE | wxTE_PROCESS_ENTER);
}

} // namespace

wxSizer* CreateOkCancelButtons(wxDialog* dialog, std::function<void()> onOk)
{
    CHoverButton* ok = MakeHoverButton(dialog, { wxID_OK, "OK", 224, "OK" });
    if (onOk) {
        // The handler does not skip the event, so the click ends here and the dialog's own OK
        // handling does not run; onOk has to close the dialog itself.
        ok->Bind(wxEVT_BUTTON, [onOk = std::move(onOk)](wxCommandEvent&) { onOk(); });
    }
    CHoverButton* cancel = MakeHoverButton(dialog, { wxID_CANCEL, "Cancel", 241, "Cancel" });
    BindDialogKeys(dialog);

    // The row is only returned, not set on the dialog, so the caller has to add it to the dialog's
    // layout.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(cancel, 0, wxRIGHT, dialog->FromDIP(8));
    row->Add(ok);
    return row;
}

void BindDialogKeys(wxDialog* dialog)
{
    // A dialog that is all picture has no control to take the focus, and
    // keys reach a dialog only through its focused window: it takes the
    // focus itself.
    const wxWindowList& children = dialog->GetChildren();
    if (std::none_of(children.begin(), children.end(), [](const wxWindow* child) { return child->AcceptsFocus(); })) {
        dialog->SetCanFocus(true);
        dialog->Bind(wxEVT_SHOW, [dialog](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown()) {
                // The focus is set after the show event has been handled, through the dialog's
                // pending events.
                dialog->CallAfter([dialog] { dialog->SetFocus(); });
            }
        });
    }
    // This event comes before the focused control gets the key. A key that is not skipped here
    // never reaches that control, so each branch that does not act on the key has to call Skip.
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Combinations such as Shift+Enter or Ctrl+Enter are left to the focused control.
        if (event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        if (key == WXK_ESCAPE) {
            // wxID_ANY is wx's default setting and stands for the Cancel button here.
            const int escapeId = dialog->GetEscapeId() == wxID_ANY ? wxID_CANCEL : dialog->GetEscapeId();
            if (escapeId == wxID_NONE) {
                event.Skip();
            } else if (wxWindow* cancel = FindDialogButton(dialog, escapeId)) {
                PressButton(cancel);
            } else if (dialog->IsModal()) {
                // EndModal is valid only while the dialog runs modally; otherwise the return code
                // is stored and the dialog hidden by hand.
                dialog->EndModal(wxID_CANCEL);
            } else {
                dialog->SetReturnCode(wxID_CANCEL);
                dialog->Hide();
            }
            return;
        }
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
            wxWindow* ok = FindDialogButton(dialog, dialog->GetAffirmativeId());
            // With OK disabled, hidden or absent, ok is null and Enter goes on to the focused
            // control as an ordinary key.
            if (ok && !TakesEnterItself(wxWindow::FindFocus())) {
                PressButton(ok);
                return;
            }
        }
        event.Skip();
    });
}
