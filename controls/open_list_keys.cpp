// Enter and Esc in the open list of the program's own drop-downs.
#include "controls/open_list_keys.h"

#include <wx/combo.h>

void LetOpenListTakeEnterAndEsc(wxComboCtrl& combo)
{
    // The key hook goes from the focused list up through its parents and
    // meets the combo before the window that keeps Enter and Esc. A key
    // whose hook is taken never comes as a key press on GTK, so the list is
    // given the press here.
    combo.Bind(wxEVT_CHAR_HOOK, [&combo](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        wxWindow* list = combo.IsPopupShown() ? combo.GetPopupControl()->GetControl() : nullptr;
        if (!list || (key != WXK_RETURN && key != WXK_NUMPAD_ENTER && key != WXK_ESCAPE)) {
            event.Skip();
            return;
        }
        wxKeyEvent press(event);
        press.SetEventType(wxEVT_KEY_DOWN);
        press.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(press);
    });
}
