/*
 * Picks the close box's action by how the dialog is shown, since EndModal is valid only during
 * ShowModal.
 */
#include "controls/modal_dialog_keys.h"

#include "controls/dialog_buttons.h"

#include <wx/dialog.h>

void EndModalOnEscapeAndClose(wxDialog* dialog)
{
    BindDialogKeys(dialog);
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) {
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            dialog->Hide();
    });
}
