// A bitmap held by a window together with the memory DC it is drawn from,
// copied to a target whole, fitted to a size or in part. Filled from a
// picture file or from the bitmaps addressed by resource id.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>
#include <string>

class wxWindow;

class CFileBitmap
{
public:
    CFileBitmap() = default;
    CFileBitmap(const CFileBitmap&) = delete;
    CFileBitmap& operator=(const CFileBitmap&) = delete;

    // Loads a picture file (any format the picture reader knows). False,
    // with the bitmap unchanged, when it does not load.
    bool LoadFromFile(const std::string& path);
    // The bitmap of the resource id at the window's scale (or the normal
    // scale without a window). False when there is none.
    bool LoadFromResource(int resourceId, const wxWindow* window = nullptr);
    // Takes a bitmap made elsewhere; false for an invalid one.
    bool Attach(const wxBitmap& bitmap);

    bool IsLoaded() const { return m_bLoaded; }
    // The size in the target's logical units.
    int GetWidth() const;
    int GetHeight() const;

    // Each does nothing while no bitmap is loaded.
    void Draw(wxDC& target, int x, int y);
    // Copies the top-left w x h part when the bitmap is at least that big;
    // stretches the whole bitmap into w x h otherwise.
    void DrawToSize(wxDC& target, int x, int y, int w, int h);
    void DrawPart(wxDC& target, int x, int y, int srcX, int srcY, int w, int h);

private:
    wxMemoryDC& Source();

    bool m_bLoaded = false;
    wxBitmap m_bitmap;
    // Made on the first draw and kept.
    std::unique_ptr<wxMemoryDC> m_pDC;
};
