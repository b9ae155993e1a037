// The shaded fills of the custom-painted windows as pixels: rows or columns
// stepping from a colour towards black or white, and the rounded boxes with
// 17 x 17 corners that hold them. No window needed: the drawing aids put
// the pixels on the screen.
#pragma once

#include "model/types.h"

#include <vector>

// Shade styles: 0 none, odd values in horizontal lines, even values (2 and
// up) in vertical lines; 1 and 2 darken, 3 and above lighten.
inline bool IsShadedInRows(int style)
{
    return style % 2 != 0;
}

// A shape at x, y of size w x h meets the clip box, whose right and bottom
// edges lie just outside it; touching its edge counts.
bool ShapeMeetsClip(const RECT& clip, int x, int y, int w, int h);

// The colours of the shading pens: for style 2 or less, 30 steps that each
// lower every channel above 0 by 1; for 3 and above, 20 steps that each
// raise every channel below 255 by 1. The first already carries one step.
std::vector<COLORREF> MakeShadePens(COLORREF colour, int style);

// The pen of line i (row or column) when the shade spans extent lines.
int ShadePenIndex(int i, int extent, int penCount);

// The colour of every pixel of a shaded w x h rectangle, row after row.
std::vector<COLORREF> ShadedRectPixels(int w, int h, COLORREF colour, int style);

// The side of the corner ellipses of the rounded boxes.
inline constexpr int kRoundBoxCorner = 17;

// Whether pixel px, py of a w x h rounded rectangle with corner x corner
// ellipses lies inside it.
bool IsInsideRoundRect(int px, int py, int w, int h, int corner);

// A rounded box as pixels: the fill (shaded by the style, plain for style
// 0) inside, the border colour on its edge when drawBorder is set, and
// nothing (transparent) outside unless an outside colour is given.
struct SRoundBoxPixels
{
    std::vector<COLORREF> colours;
    std::vector<bool> opaque;
};
SRoundBoxPixels RoundBoxPixels(
    int w, int h, COLORREF fill, int style, const COLORREF* border, const COLORREF* outside);
