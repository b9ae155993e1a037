// Saves a picture of a window for people to look at: every GUI test saves
// each window it opens as build/screenshots/<name>.png.
#pragma once

#include <string>

class wxImage;
class wxRect;
class wxWindow;

// Draws the window as it shows now (it must be shown) into a picture.
// The picture is empty when the window could not be drawn.
wxImage CaptureWindow(wxWindow* window);

// True when a toolkit critical message is the capture's own drawing
// refused because the window waits for a layout: the capture then tries the
// next frame, and the message is no fault of the program's.
bool CaptureRefusedByLayout(const std::string& message);

// Captures the window and saves it as <name>.png in the screenshot folder;
// records a test failure when the window cannot be drawn or comes out as
// one flat colour. Returns the file's path.
std::string SaveWindowScreenshot(wxWindow* window, const std::string& name);

// Saves what the screen shows now, window frames and overlaps included, as
// <name>.png in the screenshot folder (a window manager's desktop as a user
// sees it). Returns the file's path.
std::string SaveScreenScreenshot(const std::string& name);

// A control's rectangle on the screen, as the X server places its window.
wxRect ControlOnScreen(wxWindow* control);

// How many pixels of the rectangle of the screen are not the colour
// (0xRRGGBB), as the X server holds them on the root window: what the user
// sees, whatever the toolkit believes it drew. -1 when the screen cannot be
// read there.
int ScreenPixelsOtherThan(const wxRect& rect, unsigned long colour);
