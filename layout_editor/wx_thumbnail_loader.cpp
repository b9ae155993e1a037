#include "layout_editor/wx_thumbnail_loader.h"

#include <wx/image.h>
#include <wx/log.h>

std::unique_ptr<CThumbnailPicture> CWxThumbnailLoader::LoadPicture(const std::string& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    // A damaged picture is no thumbnail, not a message box.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) || !image.IsOk()) {
        return nullptr;
    }
    return std::make_unique<CWxThumbnailPicture>(wxBitmap(image));
}
