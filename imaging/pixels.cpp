/*
 * Converts between colour values and packed RGB bytes, sizing each result up front so that its
 * loop writes or reads three bytes per pixel in step.
 */
#include "imaging/pixels.h"

std::vector<uint8_t> PixelsToRgbBytes(std::span<const uint32_t> pixels)
{
    std::vector<uint8_t> rgb(pixels.size() * 3);
    uint8_t* out = rgb.data();
    for (uint32_t pixel : pixels) {
        PutRgbPixel(out, pixel);
        out += 3;
    }
    return rgb;
}

std::vector<uint32_t> RgbBytesToPixels(std::span<const uint8_t> rgb)
{
    std::vector<uint32_t> pixels(rgb.size() / 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = GetRgbPixel(rgb.data() + i * 3);
    }
    return pixels;
}
