// The double buffer of the custom paint handlers: made over the paint DC
// with a background colour, it takes the drawing of one paint in target
// coordinates and copies the clip box to the target in one block when it
// goes. Over a printer it draws straight into the printer's DC.
#pragma once

#include "model/types.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>

class CMemoryDC
{
public:
    CMemoryDC(wxDC& target, COLORREF background);
    ~CMemoryDC();
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    // Where the paint draws: the buffer, or the target when not buffered.
    wxDC& GetDC() { return m_pBuffer ? static_cast<wxDC&>(*m_pBuffer) : m_target; }
    operator wxDC&() { return GetDC(); }
    wxDC* operator->() { return &GetDC(); }

    bool IsBuffered() const { return m_pBuffer != nullptr; }
    // The target's clip box in its logical coordinates; the buffer covers it.
    const wxRect& GetClipBox() const { return m_clip; }

private:
    wxDC& m_target;
    wxRect m_clip;
    wxBitmap m_bitmap;
    std::unique_ptr<wxMemoryDC> m_pBuffer;
};
