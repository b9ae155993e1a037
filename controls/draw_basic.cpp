// A drawing aid for one paint.
#include "controls/draw_basic.h"

#include "controls/colour_conversion.h"
#include "controls/core/shade_fill.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace {

// Pixels of a fill put on the DC as one picture (crisp at any scale of
// the drawing layer, unlike many one-pixel lines).
void DrawPixels(wxDC& dc, int x, int y, int w, int h, const std::vector<COLORREF>& colours,
    const std::vector<bool>* opaque)
{
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < colours.size(); ++i) {
        rgb[3 * i] = GetRValue(colours[i]);
        rgb[3 * i + 1] = GetGValue(colours[i]);
        rgb[3 * i + 2] = GetBValue(colours[i]);
    }
    if (opaque) {
        image.SetAlpha();
        unsigned char* alpha = image.GetAlpha();
        for (size_t i = 0; i < opaque->size(); ++i)
            alpha[i] = (*opaque)[i] ? 255 : 0;
    }
    dc.DrawBitmap(wxBitmap(image), x, y, opaque != nullptr);
}

} // namespace

CDrawBasic::CDrawBasic(wxDC& dc, int shadeStyle)
    : m_dc(dc)
    , m_nShadeStyle(shadeStyle)
{
    if (shadeStyle >= 1)
        m_nDepth = dc.GetDepth();
    // Lines and frames fall on whole pixels, as the shapes are measured.
    if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
        m_eOldAntialias = context->GetAntialiasMode();
        context->SetAntialiasMode(wxANTIALIAS_NONE);
    }
    wxRect clip;
    dc.GetClippingBox(clip);
    m_rcClip = RECT { clip.x, clip.y, clip.x + clip.width, clip.y + clip.height };
}

CDrawBasic::~CDrawBasic()
{
    if (wxGraphicsContext* context = m_dc.GetGraphicsContext())
        context->SetAntialiasMode(m_eOldAntialias);
}

void CDrawBasic::DrawFrameRect(int x, int y, int w, int h, COLORREF colour)
{
    if (!ShapeMeetsClip(m_rcClip, x, y, w, h))
        return;
    m_dc.SetPen(wxPen(ToWxColour(colour), 1));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(x, y, w, h);
}



void CDrawBasic::DrawShadedRect(int x, int y, int w, int h, COLORREF colour)
{
    if (!ShapeMeetsClip(m_rcClip, x, y, w, h))
        return;
    if (IsPlain()) {
        // The fill covers exactly w x h: no pen reaches beyond it.
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(ToWxColour(colour)));
        m_dc.DrawRectangle(x, y, w, h);
        return;
    }
    if (w <= 0 || h <= 0)
        return;
    DrawPixels(m_dc, x, y, w, h, ShadedRectPixels(w, h, colour, m_nShadeStyle), nullptr);
}

void CDrawBasic::DrawRoundBox(
    int x, int y, int w, int h, COLORREF fill, const COLORREF* border, const COLORREF* outside)
{
    if (w <= 0 || h <= 0)
        return;
    const SRoundBoxPixels box = RoundBoxPixels(w, h, fill, IsPlain() ? 0 : m_nShadeStyle, border, outside);
    DrawPixels(m_dc, x, y, w, h, box.colours, outside ? nullptr : &box.opaque);
}

void CDrawBasic::DrawShadedRoundRect(int x, int y, int w, int h, COLORREF fill, COLORREF border)
{
    if (!ShapeMeetsClip(m_rcClip, x, y, w, h))
        return;
    if (IsPlain()) {
        // A plain filled rounded rectangle; what lies around it stays.
        DrawRoundBox(x, y, w, h, fill, &border, nullptr);
        return;
    }
    // The shade keeps the edge when the border has the fill's colour.
    DrawRoundBox(x, y, w, h, fill, border == fill ? nullptr : &border, &m_clrBackground);
}


void CDrawBasic::DrawTextAt(int x, int y, COLORREF colour, const wxString& text)
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextForeground(ToWxColour(colour));
    m_dc.DrawText(text, x, y);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
}

void CDrawBasic::DrawLine(int x1, int y1, int x2, int y2, COLORREF colour)
{
    m_dc.SetPen(wxPen(ToWxColour(colour), 1));
    m_dc.DrawLine(x1, y1, x2, y2);
}
