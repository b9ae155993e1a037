// What the editor's toolbar band shows: the parts of the toolbar picture
// copied onto it (the pressed looks of the format buttons included), the
// size shown on the size button and the two colour bars.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr COLORREF kToolbarBandColour = 0xC3FFFF; // pale yellow
inline constexpr COLORREF kToolbarLineColour = 0x808080;

// The sizes of the two toolbar pictures: an upper row of normal looks and
// a lower row of pressed and alternate looks, each as high as the band.
inline constexpr int32_t kStandardToolbarBitmapWidth = 449;
inline constexpr int32_t kWideToolbarBitmapWidth = 442;
inline constexpr int32_t kToolbarBitmapHeight = 54;

struct CToolbarState
{
    bool wide = false;
    bool sourceMode = false;
    int32_t shownFontSize = -1; // -1 shows no size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF penColour = 0x0000FF;
    COLORREF penBgColour = 0xFF8000;
};

// A part of the picture: w x h from (srcX, srcY), copied to (x, y).
struct CToolbarPart
{
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CToolbarPart&, const CToolbarPart&) = default;
};

struct CToolbarBar
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    COLORREF colour = 0;
    friend bool operator==(const CToolbarBar&, const CToolbarBar&) = default;
};

struct CToolbarPicture
{
    std::vector<CToolbarPart> parts; // in drawing order
    std::string sizeText; // "14px", drawn white; empty for none
    int32_t sizeTextCentreX = 0;
    int32_t sizeTextY = 5;
    std::vector<CToolbarBar> bars;
};

// Plans the band for the state over a picture of the given size; every
// part is cut to the picture, and a part wholly outside it is left out.
CToolbarPicture PlanToolbar(const CToolbarState& state, int32_t bitmapWidth, int32_t bitmapHeight);
