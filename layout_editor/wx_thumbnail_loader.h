// The built-in templates' thumbnails read with wx's image handlers, kept as
// bitmaps ready to draw. A thumbnail is decoded when first drawn: the
// templates are read at start-up, and most of their pictures are out of
// sight until the list is scrolled.
#pragma once

#include "model/formats/layout_template_library.h"

#include <wx/bitmap.h>

#include <optional>
#include <string>

class CWxThumbnailPicture : public CThumbnailPicture
{
public:
    explicit CWxThumbnailPicture(std::string path)
        : m_strPath(std::move(path))
    {
    }
    // Not ok when the file could not be decoded.
    const wxBitmap& Bitmap() const;

private:
    std::string m_strPath;
    mutable std::optional<wxBitmap> m_bitmap;
};

class CWxThumbnailLoader : public CThumbnailLoader
{
public:
    // Null when the file cannot be read or holds no PNG picture.
    std::unique_ptr<CThumbnailPicture> LoadPicture(const std::string& path) override;
};
