// Showing and hiding top-level windows so that what wx believes and what
// the screen shows agree.
#pragma once

class wxTopLevelWindow;

// Shows or hides the window. wxGTK may finish showing a window that was
// shown and hidden again before it first reached the screen, at a later
// idle time, and then take it for shown while GTK keeps it hidden; a
// later Show would change nothing. This asks GTK itself.
void ShowTopLevelWindow(wxTopLevelWindow* window, bool show);
