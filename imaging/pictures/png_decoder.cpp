// PNG files through libpng's simplified reading interface.
#include "imaging/pictures/picture_decoder.h"

#include <png.h>

#include <cstring>

bool CPngDecoder::Recognises(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1A\n", 8) == 0;
}

bool CPngDecoder::Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const
{
    png_image image;
    // libpng expects a cleared struct with its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads the header only, so the sides are known before any pixel buffer is allocated.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    if (!PictureSidesAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Transparent parts are composed over white.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(size_t(image.width) * size_t(image.height) * 3);
    png_color white { 255, 255, 255 };
    // The row stride 0 means rows packed without padding, matching the size of rgb. The null is
    // the colour map, which PNG_FORMAT_RGB does not use. On success this call also releases what
    // image holds, so no png_image_free follows.
    if (!png_image_finish_read(&image, &white, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    picture.m_nWidth = int(image.width);
    picture.m_nHeight = int(image.height);
    picture.m_vecPixels.resize(rgb.size() / 3);
    for (size_t i = 0; i < picture.m_vecPixels.size(); ++i) {
        picture.m_vecPixels[i] = RGB(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    }
    return true;
}
