/*
 * Builds a BMP file in memory and then writes it in one go. SaveBitmapToBmpFile encodes first and
 * touches the file only if bytes came back, so refused sizes leave it as it was. The little-endian
 * writers PutU16 and PutU32 append in call order, so the header fields must stay in the sequence
 * of the format.
 */
#include "imaging/bmp_writer.h"

#include "imaging/image_file_output.h"
#include "model/types.h"

#include <limits>
#include <new>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

} // namespace

std::vector<uint8_t> EncodeBmpFile(std::span<const uint32_t> pixels, int width, int height)
{
    std::vector<uint8_t> out;
    // Dividing avoids an overflowing width x height: 29 pixels at width 10 give 2 full rows, too
    // few for height 3.
    if (width <= 0 || height <= 0 || pixels.size() / size_t(width) < size_t(height)) {
        return out;
    }
    // Rounds up to whole 32-bit units: width 5 needs 120 bits, so 151 / 32 = 4 units or 16 bytes,
    // and padding below becomes 1.
    const uint64_t rowBytes = (uint64_t(width) * 24 + 31) / 32 * 4;
    const uint64_t imageSize = rowBytes * uint64_t(height);
    const uint64_t fileSize = kFileHeaderSize + kInfoHeaderSize + imageSize;
    if (fileSize > std::numeric_limits<uint32_t>::max()) {
        return out;
    }
    out.reserve(size_t(fileSize));
    out.push_back('B');
    out.push_back('M');
    PutU32(out, uint32_t(fileSize));
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, kFileHeaderSize + kInfoHeaderSize);

    PutU32(out, kInfoHeaderSize);
    PutU32(out, uint32_t(width));
    PutU32(out, uint32_t(height)); // positive: rows stored bottom-up
    PutU16(out, 1); // planes
    PutU16(out, 24); // bits per pixel
    PutU32(out, 0); // no compression
    PutU32(out, uint32_t(imageSize));
    PutU32(out, 0); // horizontal resolution
    PutU32(out, 0); // vertical resolution
    PutU32(out, 0); // colours used
    PutU32(out, 0); // important colours

    const size_t padding = size_t(rowBytes) - size_t(width) * 3;
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            out.push_back(GetBValue(row[x]));
            out.push_back(GetGValue(row[x]));
            out.push_back(GetRValue(row[x]));
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

bool SaveBitmapToBmpFile(std::span<const uint32_t> pixels, int width, int height, const std::string& fileName)
{
    try {
        const std::vector<uint8_t> bytes = EncodeBmpFile(pixels, width, height);
        return !bytes.empty() && WriteImageFileBytes(fileName, bytes);
    } catch (const std::bad_alloc&) {
        // Running out of memory for a huge image counts as a failed save.
        return false;
    }
}
