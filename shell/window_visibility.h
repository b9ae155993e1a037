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

// Runs the action once the window is on the screen and wx knows the frame
// the window manager put around it (at once when both hold already). Before,
// wx takes the whole window for the client area, so that a window size set
// then comes out larger by the frame, and the window manager may put the
// window off by the frame's width. Nothing runs while the window has no
// frame (no window manager), or when the window goes first.
void CallWhenFramed(wxTopLevelWindow* window, std::function<void()> action);
