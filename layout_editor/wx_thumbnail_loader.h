// The built-in templates' thumbnails decoded with wx's image handlers, kept
// as bitmaps ready to draw.
#pragma once

#include "model/formats/layout_template_library.h"

#include <wx/bitmap.h>

class CWxThumbnailPicture : public CThumbnailPicture
{
public:
    explicit CWxThumbnailPicture(wxBitmap bitmap)
        : m_bitmap(std::move(bitmap))
    {
    }
    const wxBitmap& Bitmap() const { return m_bitmap; }

private:
    wxBitmap m_bitmap;
};

class CWxThumbnailLoader : public CThumbnailLoader
{
public:
    std::unique_ptr<CThumbnailPicture> LoadPicture(const std::string& path) override;
};
