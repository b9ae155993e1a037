// A copy of a bitmap's pixels read one at a time as colour values (red in
// the low byte), whatever the bitmap's format: the picture is read through
// wxImage, which hands every format over as 8-bit red, green and blue.
#pragma once

#include "model/types.h"

#include <wx/image.h>

class wxBitmap;
class wxMemoryDC;

class CDibPixelReader
{
public:
    explicit CDibPixelReader(const wxBitmap& bitmap);
    // The bitmap selected into the DC, read once its drawing is done (GTK
    // draws nothing more into a memory DC whose pixels were read); an empty
    // reader when there is none.
    explicit CDibPixelReader(const wxMemoryDC& dc);

    bool IsEmpty() const { return !m_image.IsOk(); }
    int GetWidth() const { return m_image.IsOk() ? m_image.GetWidth() : 0; }
    int GetHeight() const { return m_image.IsOk() ? m_image.GetHeight() : 0; }

    // Row 0 is the top. Black outside the picture and for an empty reader.
    COLORREF GetPixel(int x, int y) const;

private:
    wxImage m_image;
};
