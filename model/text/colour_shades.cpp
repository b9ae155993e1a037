// Colour arithmetic of the dialogs.
#include "model/text/colour_shades.h"

#include <algorithm>

namespace {

uint8_t OffsetChannel(uint8_t channel, int32_t delta)
{
    // Summed in 64 bits, so a delta near the int32 limits ends at 0 or 255 instead of overflowing.
    return uint8_t(std::clamp<int64_t>(int64_t(channel) + delta, 0, 255));
}

} // namespace

COLORREF ShadeColor(COLORREF colour, int32_t step)
{
    const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    // Negated in 64 bits because the lowest int32 has no positive counterpart. A negative step
    // swaps the two directions.
    const int64_t signedStep = sum >= 384 ? -int64_t(step) : int64_t(step);
    // A change of 256 already drives a channel to its limit, so narrowing to this range loses
    // nothing.
    const int32_t delta = int32_t(std::clamp<int64_t>(signedStep, -256, 256));
    return OffsetColor(colour, delta, delta, delta);
}

COLORREF OffsetColor(COLORREF colour, int32_t redDelta, int32_t greenDelta, int32_t blueDelta)
{
    return RGB(OffsetChannel(GetRValue(colour), redDelta), OffsetChannel(GetGValue(colour), greenDelta),
        OffsetChannel(GetBValue(colour), blueDelta));
}

COLORREF AverageColor(COLORREF a, COLORREF b)
{
    return RGB(uint8_t((GetRValue(a) + GetRValue(b)) / 2), uint8_t((GetGValue(a) + GetGValue(b)) / 2),
        uint8_t((GetBValue(a) + GetBValue(b)) / 2));
}
