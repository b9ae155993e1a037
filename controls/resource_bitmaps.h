// Bitmaps addressed by resource id: "<id>.png" (and "<id>@2x.png" for
// doubled scale) in the program's bitmap folder, magenta (255, 0, 255)
// transparent.
#pragma once

#include <wx/bmpbndl.h>

#include <string>

// Registers the picture decoders (PNG for the program's own bitmaps, JPEG,
// GIF and BMP for the user's pictures) unless they are there already. Every
// loader of a picture file calls it, so that no picture depends on who set
// the application up.
void RegisterPictureDecoders();

// $TESSELLON_BITMAP_DIR when set, else "bitmaps" in the program's data
// folder, where the build and the installation put them.
std::string GetResourceBitmapFolder();

// The bitmap of the id at every scale there is a file for (the doubled one
// read when first asked for); empty when there is none. Magenta pixels are
// made transparent.
wxBitmapBundle LoadResourceBitmap(int resourceId);
