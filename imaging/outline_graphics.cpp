// The anti-aliased outline graphics.
#include "imaging/outline_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The outline's angles turn with this value of pi, so the truncated end of
// a quarter lands a pixel short of the radius, where the next line starts.
constexpr double kPi = 3.1415;

// Rounds towards negative infinity, where plain integer division would round towards zero: -5
// gives -3, not -2. The centres of ellipses and arcs therefore shift evenly when their box moves
// to negative coordinates.
int FloorHalf(int value)
{
    return static_cast<int>(std::floor(value / 2.0));
}

// Floor rather than a bare cast, so that the value minus its floor is a fraction from 0 up to but
// not including 1 for negative positions too: -0.25 gives -1 and leaves 0.75. MixPair needs that
// range for its weight.
int FloorOf(float value)
{
    return static_cast<int>(std::floor(value));
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// One channel of a pixel: the weight of its old colour and the rest of the
// outline's, each product truncated on its own.
uint8_t MixChannel(uint8_t old, uint8_t outline, float oldWeight)
{
    // Because both products are truncated, the sum can fall one below the exact mix: 255 over 231
    // at weight 0.5 gives 127 + 115 = 242, not 243.
    const int value = static_cast<int>(oldWeight * old) + static_cast<int>((1.0f - oldWeight) * outline);
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

COLORREF Mix(COLORREF old, float oldWeight)
{
    const COLORREF outline = CTGraphics::kOutlineColour;
    return RGB(MixChannel(GetRValue(old), GetRValue(outline), oldWeight),
        MixChannel(GetGValue(old), GetGValue(outline), oldWeight),
        MixChannel(GetBValue(old), GetBValue(outline), oldWeight));
}

} // namespace

CPixelCanvas::CPixelCanvas(int width, int height, COLORREF fill)
    : m_nWidth(std::max(width, 0))
    , m_nHeight(std::max(height, 0))
    , m_pixels(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight), fill)
{
}

COLORREF CPixelCanvas::GetPixel(int x, int y) const
{
    return Contains(x, y) ? m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + x] : RGB(255, 255, 255);
}

void CPixelCanvas::SetPixel(int x, int y, COLORREF colour)
{
    if (Contains(x, y))
        m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + x] = colour;
}

// The fraction f is the share of its old colour that the near pixel keeps, and the far pixel keeps
// the rest. At f = 0 the near pixel takes the pure outline colour and the far one is left as it
// was; at 0.25 the near one keeps a quarter and the far one three quarters. A pixel passed in
// twice is mixed twice and moves closer to the outline colour.
void CTGraphics::MixPair(CPixelCanvas& canvas, int nearX, int nearY, int farX, int farY, float f)
{
    if (canvas.Contains(nearX, nearY))
        canvas.SetPixel(nearX, nearY, Mix(canvas.GetPixel(nearX, nearY), f));
    if (canvas.Contains(farX, farY))
        canvas.SetPixel(farX, farY, Mix(canvas.GetPixel(farX, farY), 1.0f - f));
}

void CTGraphics::DrawRoundedTabOutline(CPixelCanvas& canvas, int height, int right)
{
    const int h = height;
    const int r = right;
    // Two corners side by side take 30 pixels, so a right of 99, which leaves 29 columns, gets the
    // ellipse.
    if (std::abs(r - 70) < 30 || std::abs(h) < 30) {
        DrawEllipseAA(canvas, r, h);
        return;
    }
    // The pieces go round from the top edge through the right, bottom and left sides to the top
    // left corner. Rows count downwards, so the angles 270 to 360 are the top right corner. Each
    // line starts and stops 15 pixels from the corner of the box, where the arcs take over; a
    // change of the radius has to be made in all eight calls.
    DrawLineAA(canvas, 85, 0, r - 15, 0);
    DrawArcAA(canvas, r - 30, 0, r, 30, 270, 360);
    DrawLineAA(canvas, r, 15, r, h - 15);
    DrawArcAA(canvas, r - 30, h - 30, r, h, 0, 90);
    DrawLineAA(canvas, r - 15, h, 85, h);
    DrawArcAA(canvas, 70, h - 30, 100, h, 90, 180);
    DrawLineAA(canvas, 70, h - 15, 70, 15);
    DrawArcAA(canvas, 70, 0, 100, 30, 180, 270);
}

// Both end pixels get the pure colour, and the steps between them mix one pair of pixels each.
void CTGraphics::DrawLineAA(CPixelCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.SetPixel(x1, y1, kOutlineColour);
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // The loop walks along the longer axis, so the other coordinate changes by at most one pixel
    // per step and the line has no gaps. Exact diagonals go by rows. Two equal points enter
    // neither branch, which avoids a division by 0 and leaves a single pixel.
    if (std::abs(dy) < std::abs(dx)) {
        // The slope is the same whichever end comes first, so only the start has to be swapped to
        // walk from left to right. From (0, 0) to (4, 1) it is 0.25: at x = 1 the pixel in row 0
        // keeps a quarter of its old colour and the one in row 1 three quarters.
        const float slope = static_cast<float>(dy) / static_cast<float>(dx);
        const bool firstIsLeft = x1 < x2;
        const int fromX = firstIsLeft ? x1 : x2;
        const int toX = firstIsLeft ? x2 : x1;
        // One slope is added at once because the loop begins one column after the end pixel.
        float y = static_cast<float>(firstIsLeft ? y1 : y2) + slope;
        for (int x = fromX + 1; x < toX; ++x, y += slope) {
            const int row = FloorOf(y);
            MixPair(canvas, x, row, x, row + 1, y - static_cast<float>(row));
        }
    } else if (dy != 0) {
        const float slope = static_cast<float>(dx) / static_cast<float>(dy);
        const bool firstIsTop = y1 < y2;
        const int fromY = firstIsTop ? y1 : y2;
        const int toY = firstIsTop ? y2 : y1;
        float x = static_cast<float>(firstIsTop ? x1 : x2) + slope;
        for (int y = fromY + 1; y < toY; ++y, x += slope) {
            const int column = FloorOf(x);
            MixPair(canvas, column, y, column + 1, y, x - static_cast<float>(column));
        }
    }
    canvas.SetPixel(x2, y2, kOutlineColour);
}

// Draws the curve twice, by columns over the whole width and then by rows along the steep sides,
// where the column steps alone would leave gaps.
void CTGraphics::DrawEllipseAA(CPixelCanvas& canvas, int right, int height)
{
    const int rx = std::abs(right - 70) / 2;
    const int ry = std::abs(height) / 2;
    // A flat ellipse would divide by a radius of 0.
    if (rx == 0 || ry == 0)
        return;
    // The radii are whole numbers, so an odd width is not filled to its end: right = 75 gives rx =
    // 2 and cx = 72, a curve from 70 to 74.
    const int cx = FloorHalf(right + 70);
    const int cy = FloorHalf(height);
    const float frx = static_cast<float>(rx);
    const float fry = static_cast<float>(ry);
    // Each step also draws the point opposite through the centre, so the run from -rx to rx covers
    // the lower and the upper half. The max keeps a rounding error at the ends from putting a
    // negative number under the root.
    for (int i = -rx; i <= rx; ++i) {
        const float fi = static_cast<float>(i);
        const float v = fry * std::sqrt(std::max(0.0f, 1.0f - fi * fi / (frx * frx)));
        const int dv = FloorOf(v);
        const float f = v - static_cast<float>(dv);
        MixPair(canvas, cx + i, cy + dv, cx + i, cy + dv + 1, f);
        MixPair(canvas, cx - i, cy - dv, cx - i, cy - dv - 1, f);
    }
    // The height above the centre at which the ellipse slopes at 45 degrees; nearer to the middle
    // rows it is steeper. With both radii 10 this is 100 / 14.14, cut to 7, so rows -7 to 7 are
    // drawn again by rows.
    const int m = static_cast<int>(std::floor(fry * fry / std::sqrt(frx * frx + fry * fry)));
    for (int j = -m; j <= m; ++j) {
        const float fj = static_cast<float>(j);
        const float u = frx * std::sqrt(std::max(0.0f, 1.0f - fj * fj / (fry * fry)));
        const int du = FloorOf(u);
        const float f = u - static_cast<float>(du);
        MixPair(canvas, cx + du, cy + j, cx + du + 1, cy + j, f);
        MixPair(canvas, cx - du, cy - j, cx - du - 1, cy - j, f);
    }
}

void CTGraphics::DrawArcAA(
    CPixelCanvas& canvas, int x1, int y1, int x2, int y2, double startAngle, double endAngle)
{
    const int cx = FloorHalf(x1 + x2);
    const int cy = FloorHalf(y1 + y2);
    const int rx = std::abs(x1 - x2) / 2;
    const int ry = std::abs(y1 - y2) / 2;
    // The negated comparison also refuses an angle that is not a number.
    if (rx == 0 || ry == 0 || !(startAngle < endAngle))
        return;
    // Each quarter by itself: within one the curve keeps its directions.
    double start = startAngle;
    // Pieces end at multiples of 90 degrees: 45 to 200 becomes 45 to 90, 90 to 180 and 180 to 200.
    // A start that is itself a multiple goes on to the next one, so every pass moves forward.
    while (start < endAngle) {
        const double end = std::min(endAngle, (std::floor(start / 90.0) + 1.0) * 90.0);
        DrawArcPiece(canvas, cx, cy, rx, ry, start, end);
        start = end;
    }
}

// Takes a piece within one quarter, since the signs of its two end points' differences choose
// which side of the ellipse is drawn.
void CTGraphics::DrawArcPiece(CPixelCanvas& canvas, int cx, int cy, int rx, int ry, double start, double end)
{
    const double a1 = start * kPi / 180.0;
    const double a2 = end * kPi / 180.0;
    // Positions relative to the centre, the start rounded and the end truncated. For 0 to 90
    // degrees with radius 15 the start is (15, 0) and the end (0, 14), so the loops below take
    // columns 15 down to 1 and rows 0 up to 13; the end values themselves are left out.
    const int xs = static_cast<int>(std::lround(rx * std::cos(a1)));
    const int xe = static_cast<int>(std::trunc(rx * std::cos(a2)));
    const int ys = static_cast<int>(std::lround(ry * std::sin(a1)));
    const int ye = static_cast<int>(std::trunc(ry * std::sin(a2)));
    const int sx = Sign(xe - xs);
    const int sy = Sign(ye - ys);
    const float frx = static_cast<float>(rx);
    const float fry = static_cast<float>(ry);

    // Where the curve is flat: one column at a time, the curve between two
    // rows. A step that jumps two rows or more belongs to the steep part.
    if (sx != 0) {
        int previous = ys;
        for (int x = xs; x != xe; x += sx) {
            const float fx = static_cast<float>(x);
            const float v = fry * std::sqrt(std::max(0.0f, 1.0f - fx * fx / (frx * frx)));
            const int dv = FloorOf(v);
            const float f = v - static_cast<float>(dv);
            // With radius 15 the curve is 0 high at x = 15 and 5 high at x = 14; that jump is
            // skipped here and left to the row loop.
            if (std::abs(dv - previous) < 2) {
                // Growing angles run to the right over the upper half and to the left under the
                // lower one, so the direction tells which half this is.
                if (sx > 0)
                    MixPair(canvas, cx + x, cy - dv, cx + x, cy - dv - 1, f);
                else
                    MixPair(canvas, cx + x, cy + dv, cx + x, cy + dv + 1, f);
            }
            // Updated after a skipped step too, so the next comparison is again between
            // neighbouring columns.
            previous = dv;
        }
    }
    // Where it is steep: one row at a time, the curve between two columns.
    if (sy != 0) {
        int previous = xs;
        for (int y = ys; y != ye; y += sy) {
            const float fy = static_cast<float>(y);
            const float u = frx * std::sqrt(std::max(0.0f, 1.0f - fy * fy / (fry * fry)));
            const int du = FloorOf(u);
            const float f = u - static_cast<float>(du);
            if (std::abs(du - previous) < 2) {
                // Likewise, growing angles run down the right side and up the left one.
                if (sy > 0)
                    MixPair(canvas, cx + du, cy + y, cx + du + 1, cy + y, f);
                else
                    MixPair(canvas, cx - du, cy + y, cx - du - 1, cy + y, f);
            }
            previous = du;
        }
    }
}
