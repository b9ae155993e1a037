// Pixel buffers (COLORREF values, rows from the top) and the RGB byte images
// the encoders take: three bytes per pixel, red first, rows from the top.
#pragma once

#include "model/types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A colour value becomes an RGB pixel by its three low bytes, red first.
inline void PutRgbPixel(uint8_t* rgb, COLORREF colour)
{
    rgb[0] = GetRValue(colour);
    rgb[1] = GetGValue(colour);
    rgb[2] = GetBValue(colour);
}

inline COLORREF GetRgbPixel(const uint8_t* rgb)
{
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// The RGB image of a pixel buffer, pixel for pixel.
std::vector<uint8_t> PixelsToRgbBytes(std::span<const uint32_t> pixels);

// The pixel buffer of an RGB image; a trailing partial pixel is ignored.
std::vector<uint32_t> RgbBytesToPixels(std::span<const uint8_t> rgb);
