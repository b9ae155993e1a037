// The drawing half of a picture file: its decoded pixels as a bitmap that
// is drawn unscaled from its top-left corner or tiled over a rectangle.
#pragma once

#include <wx/bitmap.h>

class CPictureFile;
class wxDC;

class CPictureFileBitmap
{
public:
    // Decodes the picture's pixels (once, in the picture) and keeps them as
    // a bitmap; empty for a picture that did not decode.
    explicit CPictureFileBitmap(CPictureFile& picture);

    bool IsEmpty() const { return !m_bitmap.IsOk(); }
    // 0 x 0 when empty.
    wxSize GetImageSize() const;

    // The picture's top-left part at (x, y), one pixel per pixel, at most
    // width x height of it. Nothing when empty.
    void DrawClipped(wxDC& dc, int x, int y, int width, int height) const;
    // The rectangle filled with copies of the picture.
    void DrawTiled(wxDC& dc, int x, int y, int width, int height) const;

private:
    wxBitmap m_bitmap;
};
