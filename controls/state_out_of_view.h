// A control's state changed while the control is out of view shows at once
// when it comes into view. GTK's theme plays a transition (some 200 ms of
// frames, each laying out and drawing the control again) for a change of
// sensitivity or check, and it does so when the control's style is next
// worked out: for a hidden control, when it is shown, although the user
// never saw the change happen. A page loaded while hidden and then shown
// would fade every control its rules disabled.
#pragma once

class wxWindow;

// Before the control's state is changed: when the control is out of view,
// the transition is left out, and the theme's transitions come back with
// the control's next change of state in view; in view, nothing changes.
void PrepareStateChangeOutOfView(wxWindow& control);
