// Esc and the close box for the program's dialogs whose OK and Cancel are
// hover buttons, which wx's own dialog keys do not find.
#pragma once

class wxDialog;

// Esc and the close box end the dialog with wxID_CANCEL (a dialog that is
// not modal hides). Keys a child window swallows never get here.
void EndModalOnEscapeAndClose(wxDialog* dialog);
