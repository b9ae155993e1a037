#include "html_editor/core/html_toolbar.h"

#include <algorithm>

namespace {

constexpr int32_t kRow = 27; // the band's height; the lower row starts here

// A piece of the lower row: width pixels from srcX, copied to x.
struct CToolbarSlice
{
    int32_t srcX;
    int32_t width;
    int32_t x;
};

// Where the pieces of one toolbar picture lie.
struct CToolbarLayout
{
    // Source mode shows these two pieces of the lower row only.
    CToolbarSlice source[2];
    int32_t bandWidth; // of the upper row, shown whole in the other modes
    CToolbarSlice fontSize;
    int32_t sizeTextCentreX;
    CToolbarSlice bold;
    CToolbarSlice italic;
    CToolbarSlice underline;
    // The pen and background colour bars: x, y, width, height.
    int32_t bars[2][4];
};

constexpr CToolbarLayout kStandardLayout {
    { { 0, 84, 0 }, { 210, 256, 300 } },
    348,
    { 88, 50, 72 },
    88,
    { 142, 21, 126 },
    { 164, 21, 148 },
    { 186, 21, 170 },
    { { 196, 18, 15, 3 }, { 229, 18, 15, 3 } },
};

constexpr CToolbarLayout kWideLayout {
    // The update button answers in source mode in this layout too; it shows.
    { { 0, 90, 0 }, { 300, 48, 300 } },
    442,
    { 96, 52, 96 },
    112,
    { 153, 29, 153 },
    { 184, 29, 184 },
    { 214, 29, 214 },
    { { 253, 18, 20, 3 }, { 300, 18, 20, 3 } },
};

} // namespace

CToolbarPicture PlanToolbar(const CToolbarState& state, int32_t bitmapWidth, int32_t bitmapHeight)
{
    CToolbarPicture picture;
    const auto part = [&](int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t x, int32_t y) {
        width = std::min(width, bitmapWidth - srcX);
        height = std::min(height, bitmapHeight - srcY);
        if (srcX >= 0 && srcY >= 0 && width > 0 && height > 0) {
            picture.parts.push_back({ srcX, srcY, width, height, x, y });
        }
    };
    const auto lower = [&](const CToolbarSlice& slice) { part(slice.srcX, kRow, slice.width, kRow, slice.x, 0); };
    const CToolbarLayout& layout = state.wide ? kWideLayout : kStandardLayout;
    if (state.sourceMode) {
        lower(layout.source[0]);
        lower(layout.source[1]);
        return picture;
    }
    part(0, 0, layout.bandWidth, kRow, 0, 0);
    if (state.shownFontSize != -1) {
        lower(layout.fontSize);
        picture.sizeText = std::to_string(state.shownFontSize) + "px";
        picture.sizeTextCentreX = layout.sizeTextCentreX;
    }
    if (state.bold) {
        lower(layout.bold);
    }
    if (state.italic) {
        lower(layout.italic);
    }
    if (state.underline) {
        lower(layout.underline);
    }
    const COLORREF colours[2] = { state.penColour, state.penBgColour };
    for (int i = 0; i < 2; ++i) {
        const int32_t* bar = layout.bars[i];
        picture.bars.push_back({ bar[0], bar[1], bar[2], bar[3], colours[i] });
    }
    return picture;
}
