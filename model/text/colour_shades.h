// Colour arithmetic of the dialogs: a shade that stands out from a colour,
// a colour moved channel by channel, and the mean of two colours.
#pragma once

#include "model/types.h"

#include <cstdint>

// A light colour (red + green + blue of 384 or more) darkened by the step,
// any other colour lightened by it, each channel limited to 0..255.
COLORREF ShadeColor(COLORREF colour, int32_t step);

// Each channel plus its delta, limited to 0..255; the top byte is 0.
COLORREF OffsetColor(COLORREF colour, int32_t redDelta, int32_t greenDelta, int32_t blueDelta);

// Each channel the mean of the two, rounded down; the top byte is 0.
COLORREF AverageColor(COLORREF a, COLORREF b);
