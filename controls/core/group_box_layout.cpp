// Where the group box draws its parts.
#include "controls/core/group_box_layout.h"

namespace {

// Computes the group box's rectangles and caption colours from plain numbers, without drawing.
// LayoutGroupBox fills only the parts its style uses and leaves the others zero.
// MakeCaptionGradient and CaptionGradientIndex share this count, so a column from 0 to width - 1
// gives a valid index into the colours.
constexpr int kGradientSteps = 30;

} // namespace

SGroupBoxLayout LayoutGroupBox(
    int width, int height, int captionWidth, int captionHeight, int style, int alignment)
{
    SGroupBoxLayout layout {};
    const RECT r { 1, 1, width - 1, height - 1 };
    layout.inner = r;
    const int cx = captionWidth;
    const int cy = captionHeight;
    if (style != kGroupBoxRounded) {
        layout.captionBar = RECT { r.left, r.top, r.right, r.top + cy + 2 };
        layout.client = RECT { r.left, r.top + cy + 2, r.right, r.bottom };
        int left = r.left + 1;
        if (alignment == kGroupAlignCentre)
            left = r.left + (layout.captionBar.right - layout.captionBar.left - cx) / 2;
        else if (alignment == kGroupAlignRight)
            left = r.right - 2 - cx;
        layout.text = RECT { left, r.top, left + cx, r.top + cy };
        return layout;
    }
    int left = r.left + 10;
    if (alignment == kGroupAlignCentre)
        left = r.left + (r.right - r.left - cx) / 2;
    else if (alignment == kGroupAlignRight)
        left = r.right - 10 - cx;
    layout.text = RECT { left, r.top, left + cx, r.top + cy + 3 };
    // The frame's top edge runs at half the caption's height, behind the tab.
    layout.frame = RECT { r.left, r.top + cy / 2, r.right, r.bottom };
    layout.tab = RECT { layout.text.left - 2, layout.text.top, layout.text.right + 2, layout.text.bottom };
    return layout;
}

std::vector<COLORREF> MakeCaptionGradient(COLORREF base)
{
    std::vector<COLORREF> colours;
    colours.reserve(kGradientSteps);
    // The cap keeps a channel from wrapping in uint8_t: 200 rises to 252 at step 26 and is 255
    // from step 27 on.
    auto step = [](int channel, int k) { return channel + 2 * k >= 254 ? 255 : channel + 2 * k; };
    for (int k = 1; k <= kGradientSteps; ++k)
        colours.push_back(RGB(uint8_t(step(GetRValue(base), k)), uint8_t(step(GetGValue(base), k)),
            uint8_t(step(GetBValue(base), k))));
    return colours;
}

int CaptionGradientIndex(int column, int width)
{
    // The product is taken in 64 bits to avoid overflow; column 299 of 300 gives 29, the last
    // colour.
    return width <= 0 ? 0 : int(int64_t(column) * kGradientSteps / width);
}
