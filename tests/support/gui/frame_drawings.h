// How often a control is drawn while the toolkit paints frames: a control
// the theme animates is drawn at every frame of its transition, one that
// stays still is not drawn again.
#pragma once

#include <vector>

class wxWindow;

// Paints the given count of frames more, each asked for by drawing the
// ticker (a window beside the controls, its own area on the screen); the
// times the controls were drawn in them.
int DrawingsInFrames(const std::vector<wxWindow*>& controls, wxWindow& ticker, int frames);
