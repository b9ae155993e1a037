// A copy of a bitmap's pixels.
#include "controls/dib_pixel_reader.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

// Converts the picture to a wxImage once, so that later reads need neither the bitmap nor the DC.
CDibPixelReader::CDibPixelReader(const wxBitmap& bitmap)
{
    if (bitmap.IsOk())
        m_image = bitmap.ConvertToImage();
}

CDibPixelReader::CDibPixelReader(const wxMemoryDC& dc)
    : CDibPixelReader(dc.GetAsBitmap())
{
}

COLORREF CDibPixelReader::GetPixel(int x, int y) const
{
    if (!m_image.IsOk() || x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight())
        return 0;
    // Rows follow each other without padding: 10 pixels wide, (2, 1) starts at byte 36.
    const unsigned char* p = m_image.GetData() + 3 * (size_t(y) * m_image.GetWidth() + x);
    return RGB(p[0], p[1], p[2]);
}
