// The OK and Cancel buttons of the program's own dialogs: hover buttons with
// the bitmaps 224 and 241 and the tooltips "OK" and "Cancel", bound to
// wxID_OK and wxID_CANCEL so that Enter and Esc work as usual.
#pragma once

#include <functional>

class wxDialog;
class wxSizer;

// A row of the two buttons. OK runs onOk, which ends the dialog when the
// input is good; Cancel ends it with wxID_CANCEL.
wxSizer* CreateOkCancelButtons(wxDialog* dialog, std::function<void()> onOk);
