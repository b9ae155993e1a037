// Showing and hiding top-level windows so that what wx believes and what
// the screen shows agree.
#pragma once

#include <functional>

class wxTopLevelWindow;

// Shows or hides the window. wxGTK may finish showing a window that was
// shown and hidden again before it first reached the screen, at a later
// idle time, and then take it for shown while GTK keeps it hidden; a
// later Show would change nothing. This asks GTK itself.
void ShowTopLevelWindow(wxTopLevelWindow* window, bool show);

// Runs the action once the window is on the screen (at once when it is
// already): only then has the window manager placed it and given it its
// frame, whose size wx needs to turn a client size into a window size.
// Nothing runs when the window goes first.
void CallWhenMapped(wxTopLevelWindow* window, std::function<void()> action);
