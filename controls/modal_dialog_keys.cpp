#include "controls/modal_dialog_keys.h"

#include <wx/dialog.h>

void EndModalOnEscapeAndClose(wxDialog* dialog)
{
    auto cancel = [dialog] {
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            dialog->Hide();
    };
    dialog->Bind(wxEVT_CHAR_HOOK, [cancel](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            cancel();
        else
            event.Skip();
    });
    dialog->Bind(wxEVT_CLOSE_WINDOW, [cancel](wxCloseEvent&) { cancel(); });
}
