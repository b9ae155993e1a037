// Saves a pixel buffer as an uncompressed 24-bit BMP file (theme thumbnails).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The file's bytes: BITMAPFILEHEADER, BITMAPINFOHEADER, then the rows from
// the bottom up, blue, green, red, each row padded to four bytes. Empty when
// a side is 0 or less, pixels holds fewer than width x height values, or the
// file would pass the format's 4 GB limit.
std::vector<uint8_t> EncodeBmpFile(std::span<const uint32_t> pixels, int width, int height);

// Writes the buffer (COLORREF values, rows from the top) to the file,
// replacing it; false when nothing was written.
bool SaveBitmapToBmpFile(
    std::span<const uint32_t> pixels, int width, int height, const std::string& fileName);
