#include "layout_editor/wx_thumbnail_loader.h"

#include "controls/resource_bitmaps.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

namespace {

wxImageHandler* PngHandler()
{
    RegisterPictureDecoders();
    return wxImage::FindHandler(wxBITMAP_TYPE_PNG);
}

} // namespace

const wxBitmap& CWxThumbnailPicture::Bitmap() const
{
    if (!m_bitmap) {
        // A damaged picture is no thumbnail, not a message box.
        wxLogNull quiet;
        RegisterPictureDecoders();
        wxImage image;
        m_bitmap = image.LoadFile(wxString::FromUTF8(m_strPath), wxBITMAP_TYPE_PNG) && image.IsOk()
            ? wxBitmap(image)
            : wxBitmap();
    }
    return *m_bitmap;
}

std::unique_ptr<CThumbnailPicture> CWxThumbnailLoader::LoadPicture(const std::string& path)
{
    wxLogNull quiet;
    // The signature only: the pixels are decoded when first drawn.
    wxFileInputStream stream(wxString::FromUTF8(path));
    if (!stream.IsOk() || !PngHandler()->CanRead(stream)) {
        return nullptr;
    }
    return std::make_unique<CWxThumbnailPicture>(path);
}
