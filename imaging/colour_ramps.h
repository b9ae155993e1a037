// Colour ramps for gradients drawn on screen (layout thumbnails, theme
// browser): a ramp is a vector of COLORREF values, one per row.
#pragma once

#include "model/types.h"

#include <vector>

// count entries from startColour to endColour (count 0 or less: empty).
void BuildColourRamp(COLORREF endColour, std::vector<COLORREF>& ramp, int count, COLORREF startColour);

// count entries of the glossy blue: white to (128, 191, 255) over the first
// half, then (0, 128, 255) to (127, 191, 255).
void BuildGlossyBlueRamp(std::vector<COLORREF>& ramp, int count);
