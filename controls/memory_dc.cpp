// The double buffer of the custom paint handlers.
#include "controls/memory_dc.h"

#include "controls/colour_conversion.h"

#include <wx/dcprint.h>
#include <wx/dcps.h>

namespace {

bool IsPrinting(const wxDC& dc)
{
    return dc.IsKindOf(wxCLASSINFO(wxPrinterDC)) || dc.IsKindOf(wxCLASSINFO(wxPostScriptDC));
}

// The background over the rectangle, as a rectangle: the toolkit's Clear
// fills an area far larger than the DC's. The paint then starts with the
// DC's own pen and brush.
void FillKeepingPenAndBrush(wxDC& dc, const wxBrush& fill, const wxRect& rect)
{
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(fill);
    dc.DrawRectangle(rect);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

} // namespace

CMemoryDC::CMemoryDC(wxDC& target, COLORREF background)
    : m_target(target)
{
    if (IsPrinting(target))
        return;
    target.GetClippingBox(m_clip);
    const wxBrush fill(ToWxColour(background));
    // Nothing to paint still gets a buffer, so that drawing has somewhere to go.
    const wxSize size(std::max(m_clip.width, 1), std::max(m_clip.height, 1));
    m_bitmap.CreateWithDIPSize(size, target.GetContentScaleFactor());
    m_pBuffer = std::make_unique<wxMemoryDC>(m_bitmap);
    m_pBuffer->SetBackground(fill);
    FillKeepingPenAndBrush(*m_pBuffer, fill, wxRect(size));
    m_pBuffer->SetDeviceOrigin(-m_clip.x, -m_clip.y);
    m_pBuffer->SetFont(target.GetFont());
}

CMemoryDC::~CMemoryDC()
{
    if (!m_pBuffer)
        return;
    if (!m_clip.IsEmpty())
        m_target.Blit(m_clip.x, m_clip.y, m_clip.width, m_clip.height, m_pBuffer.get(), m_clip.x, m_clip.y);
    m_pBuffer->SelectObject(wxNullBitmap);
}
