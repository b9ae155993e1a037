// How a picture of sw x sh pixels covers a w x h rectangle when tiled:
// whole copies, with the last column and row cut to what is left. A size
// that is an exact multiple of the picture leaves an empty last column or
// row.
#pragma once

#include "model/types.h"

#include <vector>

// Each copy's rectangle relative to the filled rectangle's corner, columns
// within rows; empty copies included. Nothing for an empty picture.
std::vector<RECT> PlanPictureTiles(int pictureWidth, int pictureHeight, int width, int height);
