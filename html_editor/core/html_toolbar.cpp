#include "html_editor/core/html_toolbar.h"

#include <algorithm>

namespace {

constexpr int32_t kRow = 27; // the band's height; the lower row starts here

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
    const auto size = [&](int32_t centreX) {
        if (state.shownFontSize != -1) {
            picture.sizeText = std::to_string(state.shownFontSize) + "px";
            picture.sizeTextCentreX = centreX;
        }
    };
    if (!state.wide) {
        if (state.sourceMode) {
            part(0, kRow, 84, kRow, 0, 0);
            part(210, kRow, 256, kRow, 300, 0);
            return picture;
        }
        part(0, 0, 348, kRow, 0, 0);
        if (state.shownFontSize != -1) {
            part(88, kRow, 50, kRow, 72, 0);
            size(88);
        }
        if (state.bold) {
            part(142, kRow, 21, kRow, 126, 0);
        }
        if (state.italic) {
            part(164, kRow, 21, kRow, 148, 0);
        }
        if (state.underline) {
            part(186, kRow, 21, kRow, 170, 0);
        }
        picture.bars = { { 196, 18, 15, 3, state.penColour }, { 229, 18, 15, 3, state.penBgColour } };
        return picture;
    }
    if (state.sourceMode) {
        part(0, kRow, 90, kRow, 0, 0);
        // The update button answers here in this layout too; show it.
        part(300, kRow, 48, kRow, 300, 0);
        return picture;
    }
    part(0, 0, 442, kRow, 0, 0);
    if (state.shownFontSize != -1) {
        part(96, kRow, 52, kRow, 96, 0);
        size(112);
    }
    if (state.bold) {
        part(153, kRow, 29, kRow, 153, 0);
    }
    if (state.italic) {
        part(184, kRow, 29, kRow, 184, 0);
    }
    if (state.underline) {
        part(214, kRow, 29, kRow, 214, 0);
    }
    picture.bars = { { 253, 18, 20, 3, state.penColour }, { 300, 18, 20, 3, state.penBgColour } };
    return picture;
}
