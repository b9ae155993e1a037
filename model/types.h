// The small value types the stored formats share: COLORREF colours and RECTs.
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte, as stored in every file.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
constexpr uint8_t GetRValue(COLORREF colour) { return uint8_t(colour & 0xFF); }
constexpr uint8_t GetGValue(COLORREF colour) { return uint8_t((colour >> 8) & 0xFF); }
constexpr uint8_t GetBValue(COLORREF colour) { return uint8_t((colour >> 16) & 0xFF); }

// A rectangle or four spacings (left, top, right, bottom), stored as four int32.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};
