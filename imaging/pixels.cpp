#include "imaging/pixels.h"

#include <limits>

std::optional<size_t> RgbImageByteCount(int64_t width, int64_t height)
{
    if (width < 0 || height < 0) {
        return std::nullopt;
    }
    const uint64_t limit = std::numeric_limits<size_t>::max() / 3;
    if (width != 0 && uint64_t(height) > limit / uint64_t(width)) {
        return std::nullopt;
    }
    return size_t(uint64_t(width) * uint64_t(height) * 3);
}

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
