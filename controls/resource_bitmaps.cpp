// Bitmaps addressed by resource id.
#include "controls/resource_bitmaps.h"

#include "model/files/program_folders.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/vector.h>

#include <cstdlib>

namespace {

wxBitmap LoadMagentaKeyed(const wxString& path)
{
    wxImage image;
    if (!wxFileName::FileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return wxBitmap();
    if (!image.HasAlpha())
        image.SetMaskColour(255, 0, 255);
    return wxBitmap(image);
}

} // namespace

void RegisterPictureDecoders()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}

std::string GetResourceBitmapFolder()
{
    const char* folder = std::getenv("TESSELLON_BITMAP_DIR");
    if (folder && *folder)
        return folder;
    const std::string data = GetProgramFolder();
    return data.empty() ? std::string() : data + "/bitmaps";
}

wxBitmapBundle LoadResourceBitmap(int resourceId)
{
    RegisterPictureDecoders();
    const wxString base = wxString::FromUTF8(GetResourceBitmapFolder()) + wxString::Format("/%d", resourceId);
    wxVector<wxBitmap> bitmaps;
    wxBitmap normal = LoadMagentaKeyed(base + ".png");
    if (!normal.IsOk())
        return wxBitmapBundle();
    bitmaps.push_back(normal);
    wxBitmap doubled = LoadMagentaKeyed(base + "@2x.png");
    if (doubled.IsOk())
        bitmaps.push_back(doubled);
    return wxBitmapBundle::FromBitmaps(bitmaps);
}
