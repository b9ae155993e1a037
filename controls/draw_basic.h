// A drawing aid for one paint: frames, rounded frames, shaded fills and
// rounded boxes with 17 x 17 corners, text and lines over a DC. Shapes
// wholly outside the clip box are skipped; below 16 bits per pixel, or
// with shade style 0, fills are plain.
#pragma once

#include "model/types.h"

#include <wx/graphics.h>
#include <wx/string.h>

class wxDC;

class CDrawBasic
{
public:
    // Style: 0 none, odd values shade in rows, even values (2 and up) in
    // columns; 1 and 2 darken, 3 and above lighten. The colour depth is
    // read from the DC only for a style of 1 or more.
    CDrawBasic(wxDC& dc, int shadeStyle);
    // Puts the DC's smoothing back.
    virtual ~CDrawBasic();

    int GetColorDepth() const { return m_nDepth; }

    void DrawFrameRect(int x, int y, int w, int h, COLORREF colour);
    void DrawShadedRect(int x, int y, int w, int h, COLORREF colour);
    void DrawShadedRoundRect(int x, int y, int w, int h, COLORREF fill, COLORREF border);
    // Transparent background; no clip test.
    void DrawTextAt(int x, int y, COLORREF colour, const wxString& text);
    // The end point is not drawn; no clip test.
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour);

private:
    bool IsPlain() const { return m_nDepth < 16; }
    // The rounded box as pixels: shaded unless plain, the border on its edge
    // when given, the outside colour around it when given (else untouched).
    void DrawRoundBox(
        int x, int y, int w, int h, COLORREF fill, const COLORREF* border, const COLORREF* outside);

    wxDC& m_dc;
    int m_nDepth = 0;
    int m_nShadeStyle = 0;
    RECT m_rcClip;
    // The colour left around a shaded rounded box.
    COLORREF m_clrBackground = 0xFFFFFF;
    wxAntialiasMode m_eOldAntialias = wxANTIALIAS_DEFAULT;
};
