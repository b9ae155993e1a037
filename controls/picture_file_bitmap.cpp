// The drawing half of a picture file.
#include "controls/picture_file_bitmap.h"

#include "controls/core/picture_tiles.h"
#include "imaging/pictures/picture_file.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

CPictureFileBitmap::CPictureFileBitmap(CPictureFile& picture)
{
    picture.DecodePixels();
    const CImageSize size = picture.GetImageSize();
    const std::vector<COLORREF> pixels = picture.GetPixels();
    // The loop below writes three bytes per pixel into a buffer sized from width and height, so a
    // differing count must stop here. The cast comes first to keep the product out of int range
    // limits.
    if (size.width <= 0 || size.height <= 0 || pixels.size() != size_t(size.width) * size.height)
        return;
    wxImage image(size.width, size.height, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < pixels.size(); ++i) {
        // wxImage wants red, green, blue byte triplets; pixel 2 fills bytes 6 to 8.
        rgb[3 * i] = GetRValue(pixels[i]);
        rgb[3 * i + 1] = GetGValue(pixels[i]);
        rgb[3 * i + 2] = GetBValue(pixels[i]);
    }
    m_bitmap = wxBitmap(image);
}

wxSize CPictureFileBitmap::GetImageSize() const
{
    return m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(0, 0);
}

void CPictureFileBitmap::DrawClipped(wxDC& dc, int x, int y, int width, int height) const
{
    if (!m_bitmap.IsOk())
        return;
    // A 50 x 20 picture asked for at 30 x 40 draws 30 x 20.
    const int w = std::min(width, m_bitmap.GetWidth());
    const int h = std::min(height, m_bitmap.GetHeight());
    if (w <= 0 || h <= 0)
        return;
    wxMemoryDC source;
    // Selects for reading only, which a const bitmap allows.
    source.SelectObjectAsSource(m_bitmap);
    dc.Blit(x, y, w, h, &source, 0, 0);
}

void CPictureFileBitmap::DrawTiled(wxDC& dc, int x, int y, int width, int height) const
{
    if (!m_bitmap.IsOk())
        return;
    // Tiles are relative to the rectangle, so its origin is added; each tile's size limits the
    // copy.
    for (const RECT& tile : PlanPictureTiles(m_bitmap.GetWidth(), m_bitmap.GetHeight(), width, height))
        DrawClipped(dc, x + tile.left, y + tile.top, tile.right - tile.left, tile.bottom - tile.top);
}
