// The OK and Cancel buttons of the program's own dialogs: hover buttons with
// the bitmaps 224 and 241 and the tooltips "OK" and "Cancel" on wxID_OK and
// wxID_CANCEL, and the Enter and Esc keys that go with them.
#pragma once

#include <functional>

class wxDialog;
class wxSizer;

// A right-aligned row of the two buttons in the desktop's order (Cancel,
// then OK), with the dialog's keys bound (BindDialogKeys). Each button
// sends wxEVT_BUTTON with its id: OK runs onOk when one is given (it ends
// the dialog when the input is good); otherwise the dialog's own handlers
// or wx's defaults (end with the button's id) answer.
wxSizer* CreateOkCancelButtons(wxDialog* dialog, std::function<void()> onOk = {});

// Enter and Esc for a dialog whose buttons are hover buttons, which wx's own
// dialog keys do not find. Enter presses the affirmative button (wxID_OK
// unless the dialog names another), except where the focused control takes
// Enter itself: a multi-line edit, an edit that handles Enter, a button.
// Esc presses the escape button (wxID_CANCEL unless the dialog names
// another; wxID_NONE turns Esc off), or without one ends the dialog with
// wxID_CANCEL (a dialog that is not modal hides).
void BindDialogKeys(wxDialog* dialog);
