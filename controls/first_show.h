// A hidden window's first showing done ahead, undrawn. The first time a
// window shows, GTK realizes its widgets, works out their styles, measures
// and places them: for a page of a few dozen controls, more than its
// drawing costs. Done while the program is idle, the user's first look at
// the page costs what a later look does.
#pragma once

#include <functional>

class wxSize;
class wxWindow;

// Gives the hidden window the size it will show at, then shows it, runs a
// frame's update and layout steps (which style, measure and place its
// widgets) and hides it again before anything is drawn: none of it is drawn,
// and its parent's area is drawn again once, as for any child shown or
// hidden, with what it showed before. False (and nothing done) when the
// window is shown, or its parent is not on screen: the toolkit realizes a
// window only within a shown top-level window. prepare, when given, runs
// just before the window shows, and only when it does: what it sets is
// styled and measured with the rest.
bool ShowOnceUndrawn(wxWindow& window, const wxSize& size, const std::function<void()>& prepare = {});
