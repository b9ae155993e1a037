// The anti-aliased outline around the page strip's tabs: straight lines,
// quarter arcs of an ellipse and a whole ellipse in one fixed colour. Every
// pixel the outline touches is read and written back as a mix of its own
// colour and the outline colour, weighted by how far the ideal curve passes
// from the pixel's centre. It draws into a pixel buffer, which the window
// then puts on screen.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <vector>

// A pixel buffer with its sides, read and written one pixel at a time.
// Points outside it read as white and take no writes.
class CPixelCanvas
{
public:
    CPixelCanvas(int width, int height, COLORREF fill);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour);
    // Row after row from the top.
    const std::vector<COLORREF>& GetPixels() const { return m_pixels; }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<COLORREF> m_pixels;
};

class CTGraphics
{
public:
    static constexpr COLORREF kOutlineColour = RGB(231, 102, 24);

    virtual ~CTGraphics() = default;

    // The outline of the tab area from x = 70 to right and from y = 0 to
    // height, with corners of radius 15; a whole ellipse in that box when
    // it is too small for them.
    void DrawRoundedTabOutline(CPixelCanvas& canvas, int height, int right);
    void DrawLineAA(CPixelCanvas& canvas, int x1, int y1, int x2, int y2);
    // The ellipse inscribed in x = 70 .. right, y = 0 .. height.
    void DrawEllipseAA(CPixelCanvas& canvas, int right, int height);
    // The part between the two angles (degrees from the positive x axis
    // towards the positive y axis, start below end) of the ellipse
    // inscribed in the box x1 .. x2, y1 .. y2.
    void DrawArcAA(CPixelCanvas& canvas, int x1, int y1, int x2, int y2, double startAngle, double endAngle);

private:
    // The curve at the fraction f past the near pixel, towards the far one.
    static void MixPair(CPixelCanvas& canvas, int nearX, int nearY, int farX, int farY, float f);
    void DrawArcPiece(CPixelCanvas& canvas, int cx, int cy, int rx, int ry, double start, double end);
};
