// A bitmap with its own memory DC.
#include "controls/file_bitmap.h"

#include "controls/resource_bitmaps.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

// Keeps one bitmap and draws it through a memory DC. Both loaders end in Attach, which accepts
// only a valid bitmap and sets the flag that the draw methods test before they copy from Source.
// Attach also drops the old DC, so the next draw makes one for the new bitmap.
bool CFileBitmap::Attach(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return false;
    m_pDC.reset();
    m_bitmap = bitmap;
    m_bLoaded = true;
    return true;
}

bool CFileBitmap::LoadFromFile(const std::string& path)
{
    const wxString name = wxString::FromUTF8(path);
    if (!wxFileName::FileExists(name))
        return false;
    wxLogNull quiet; // a picture that does not read is answered by false
    RegisterPictureDecoders();
    wxImage image;
    if (!image.LoadFile(name))
        return false;
    return Attach(wxBitmap(image));
}

bool CFileBitmap::LoadFromResource(int resourceId, const wxWindow* window)
{
    const wxBitmapBundle bundle = LoadResourceBitmap(resourceId);
    if (!bundle.IsOk())
        return false;
    return Attach(window ? bundle.GetBitmapFor(window) : bundle.GetBitmap(bundle.GetDefaultSize()));
}

int CFileBitmap::GetWidth() const
{
    // Logical size: 64 physical pixels at scale factor 2 count as 32.
    return m_bLoaded ? int(m_bitmap.GetLogicalWidth()) : 0;
}

int CFileBitmap::GetHeight() const
{
    return m_bLoaded ? int(m_bitmap.GetLogicalHeight()) : 0;
}

wxMemoryDC& CFileBitmap::Source()
{
    if (!m_pDC) {
        m_pDC = std::make_unique<wxMemoryDC>();
        // Selected for reading only, as the draw methods never write to it.
        m_pDC->SelectObjectAsSource(m_bitmap);
    }
    return *m_pDC;
}

void CFileBitmap::Draw(wxDC& target, int x, int y)
{
    if (!m_bLoaded)
        return;
    target.Blit(x, y, GetWidth(), GetHeight(), &Source(), 0, 0, wxCOPY, true);
}

void CFileBitmap::DrawToSize(wxDC& target, int x, int y, int w, int h)
{
    if (!m_bLoaded)
        return;
    // Both sides must be big enough: 32 x 32 into 16 x 16 copies the corner, into 48 x 16 it is
    // stretched.
    if (GetWidth() >= w && GetHeight() >= h)
        target.Blit(x, y, w, h, &Source(), 0, 0, wxCOPY, true);
    else
        target.StretchBlit(x, y, w, h, &Source(), 0, 0, GetWidth(), GetHeight(), wxCOPY, true);
}

void CFileBitmap::DrawPart(wxDC& target, int x, int y, int srcX, int srcY, int w, int h)
{
    if (!m_bLoaded)
        return;
    target.Blit(x, y, w, h, &Source(), srcX, srcY, wxCOPY, true);
}
