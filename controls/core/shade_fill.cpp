// The shaded fills of the custom-painted windows as pixels.
#include "controls/core/shade_fill.h"

#include <algorithm>

bool ShapeMeetsClip(const RECT& clip, int x, int y, int w, int h)
{
    // The sums are made in 64 bits so that a large position plus a large size cannot overflow int.
    return int64_t(x) + w >= clip.left && x <= clip.right && int64_t(y) + h >= clip.top && y <= clip.bottom;
}

std::vector<COLORREF> MakeShadePens(COLORREF colour, int style)
{
    const bool lighten = style >= 3;
    const int count = lighten ? 20 : 30;
    int channels[3] = { GetRValue(colour), GetGValue(colour), GetBValue(colour) };
    std::vector<COLORREF> pens;
    pens.reserve(count);
    for (int i = 0; i < count; ++i) {
        for (int& channel : channels) {
            // Each channel stops at its own limit instead of wrapping round: a channel of 250
            // reaches 255 with the fifth pen and stays there while the others go on.
            if (lighten && channel < 255)
                ++channel;
            else if (!lighten && channel > 0)
                --channel;
        }
        pens.push_back(RGB(uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2])));
    }
    return pens;
}

int ShadePenIndex(int i, int extent, int penCount)
{
    if (extent <= 0)
        return 0;
    return int(int64_t(i) * penCount / extent);
}

std::vector<COLORREF> ShadedRectPixels(int w, int h, COLORREF colour, int style)
{
    if (w <= 0 || h <= 0)
        return {};
    const std::vector<COLORREF> pens = MakeShadePens(colour, style);
    const int count = int(pens.size());
    std::vector<COLORREF> pixels(size_t(w) * size_t(h));
    const bool rows = IsShadedInRows(style);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] = pens[rows ? ShadePenIndex(y, h, count) : ShadePenIndex(x, w, count)];
    }
    return pixels;
}

bool IsInsideRoundRect(int px, int py, int w, int h, int corner)
{
    if (px < 0 || py < 0 || px >= w || py >= h)
        return false;
    // The ellipse is never larger than the box, so a box narrower than the corner is curved over
    // its whole width.
    const double cw = std::min(corner, w);
    const double ch = std::min(corner, h);
    if (cw <= 0 || ch <= 0)
        return true;
    // Mirror into the top-left corner; outside the corner's quarter the
    // rectangle is full.
    const double x = std::min(px, w - 1 - px) + 0.5;
    // The added half makes the test use the pixel's centre.
    const double y = std::min(py, h - 1 - py) + 0.5;
    const double rx = cw / 2;
    const double ry = ch / 2;
    if (x >= rx || y >= ry)
        return true;
    const double dx = (x - rx) / rx;
    const double dy = (y - ry) / ry;
    // The ellipse equation, 1.0 being the rim. In the top row of a large box with corner 17, pixel
    // 5 gives about 1.01 and is outside, pixel 6 gives about 0.94 and is inside.
    return dx * dx + dy * dy <= 1.0;
}

SRoundBoxPixels RoundBoxPixels(
    int w, int h, COLORREF fill, int style, const COLORREF* border, const COLORREF* outside)
{
    SRoundBoxPixels box;
    if (w <= 0 || h <= 0)
        return box;
    box.colours
        = style > 0 ? ShadedRectPixels(w, h, fill, style) : std::vector<COLORREF>(size_t(w) * h, fill);
    box.opaque.assign(size_t(w) * h, true);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            if (!IsInsideRoundRect(x, y, w, h, kRoundBoxCorner)) {
                box.opaque[at] = outside != nullptr;
                box.colours[at] = outside ? *outside : 0;
                continue;
            }
            // An inside pixel is on the edge when one of its four direct neighbours is outside.
            // Neighbours beyond the box count as outside, so the straight sides get their border
            // from the same test as the corners.
            const bool edge = !IsInsideRoundRect(x - 1, y, w, h, kRoundBoxCorner)
                || !IsInsideRoundRect(x + 1, y, w, h, kRoundBoxCorner)
                || !IsInsideRoundRect(x, y - 1, w, h, kRoundBoxCorner)
                || !IsInsideRoundRect(x, y + 1, w, h, kRoundBoxCorner);
            if (edge && border)
                box.colours[at] = *border;
        }
    }
    return box;
}
