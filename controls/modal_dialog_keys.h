// Esc, Enter and the close box for the program's dialogs whose OK and
// Cancel are hover buttons, which wx's own dialog keys do not find.
#pragma once

class wxDialog;

// The dialog's keys (BindDialogKeys), and the close box ends the dialog with
// wxID_CANCEL (a dialog that is not modal hides).
void EndModalOnEscapeAndClose(wxDialog* dialog);
