// A hidden window's first showing done ahead, out of view. The first time a
// window shows, GTK realizes its widgets, works out their styles, measures
// and places them: for a page of a few dozen controls, more than its
// drawing costs. Done while the program is idle, the user's first look at
// the page costs what a later look does.
#pragma once

class wxWindow;

// Shows the hidden window for a moment outside its parent's area, where
// nothing of it is drawn and nothing around it is drawn again, lays it out
// at its own size there and hides it again at its place. False (and
// nothing done) when the window is shown, or its parent is not on screen:
// the toolkit realizes a window only within a shown top-level window.
bool ShowOnceOutOfView(wxWindow& window);
