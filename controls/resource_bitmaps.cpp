// Bitmaps addressed by resource id.
#include "controls/resource_bitmaps.h"

#include "model/files/program_folders.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <cstdlib>
#include <vector>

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

// A resource bitmap at its own scale and, where there is a file for it, at
// double scale. The doubled picture is four times the pixels and wanted only
// on a display that scales: it is decoded when first asked for, not with the
// normal one.
class CResourceBitmapImpl : public wxBitmapBundleImpl
{
public:
    CResourceBitmapImpl(const wxBitmap& normal, const wxString& doubledPath)
        : m_normal(normal)
        , m_doubledPath(doubledPath)
        , m_doubledState(wxFileName::FileExists(doubledPath) ? EDoubled::NotRead : EDoubled::None)
    {
    }

    wxSize GetDefaultSize() const override { return m_normal.GetSize(); }

    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        if (size == m_normal.GetSize())
            return m_normal;
        if (size == 2 * m_normal.GetSize() && Doubled().IsOk())
            return m_doubled;
        for (const wxBitmap& made : m_scaled) {
            if (made.GetSize() == size)
                return made;
        }
        // Any other size is scaled from a picture whose scale divides it.
        wxBitmap from = GetIndexToUpscale(size) == 1 ? Doubled() : m_normal;
        if (!from.IsOk())
            from = m_normal;
        wxBitmap made = from;
        wxBitmap::Rescale(made, size);
        m_scaled.push_back(made);
        return made;
    }

protected:
    double GetNextAvailableScale(size_t& i) const override
    {
        switch (i++) {
        case 0:
            return 1.0;
        case 1:
            if (m_doubledState != EDoubled::None)
                return 2.0;
            [[fallthrough]];
        default:
            return 0.0;
        }
    }

private:
    enum class EDoubled
    {
        None,
        NotRead,
        Read
    };

    const wxBitmap& Doubled()
    {
        if (m_doubledState == EDoubled::NotRead) {
            m_doubled = LoadMagentaKeyed(m_doubledPath);
            m_doubledState = m_doubled.IsOk() ? EDoubled::Read : EDoubled::None;
        }
        return m_doubled;
    }

    wxBitmap m_normal;
    wxString m_doubledPath;
    EDoubled m_doubledState;
    wxBitmap m_doubled;
    std::vector<wxBitmap> m_scaled;
};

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
    const wxBitmap normal = LoadMagentaKeyed(base + ".png");
    if (!normal.IsOk())
        return wxBitmapBundle();
    return wxBitmapBundle::FromImpl(new CResourceBitmapImpl(normal, base + "@2x.png"));
}
