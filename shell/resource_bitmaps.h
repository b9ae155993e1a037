// Bitmaps addressed by resource id: "<id>.png" (and "<id>@2x.png" for
// doubled scale) in the program's bitmap folder, magenta (255, 0, 255)
// transparent.
#pragma once

#include <wx/bmpbndl.h>

#include <string>

// $TESSELLON_BITMAP_DIR when set, else the folder the build was configured with.
std::string GetResourceBitmapFolder();

// The bitmap of the id at every scale there is a file for; empty when
// there is none. Magenta pixels are made transparent.
wxBitmapBundle LoadResourceBitmap(int resourceId);
