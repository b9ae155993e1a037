/*
 * Reads picture sizes and the transparent GIF index straight from the header bytes, without
 * decoding pixels. The path versions load the file's start and pass it to the byte versions, which
 * choose a format by its leading signature. Every offset is checked against the length at hand
 * before it is read, and unusable input gives a default size or -1.
 */
#include "imaging/image_file_queries.h"

#include "model/files/file_descriptor.h"
#include "model/files/file_routines.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Every header these queries need lies well inside this many bytes (a JPEG
// frame header may follow large metadata segments).
constexpr size_t kMaxBytesRead = size_t(16) << 20;

std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(path, bytes, kMaxBytesRead)) {
        return std::nullopt;
    }
    return bytes;
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic)
{
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

uint32_t Le16(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t Le32(const uint8_t* p)
{
    return Le16(p) | Le16(p + 2) << 16;
}
uint32_t Be16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}
uint32_t Be32(const uint8_t* p)
{
    return Be16(p) << 16 | Be16(p + 2);
}

// Takes 64-bit sides so that unsigned 32-bit PNG values and a negated BMP height arrive unwrapped
// and can be refused here.
CImageSize MakeSize(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) {
        return {};
    }
    return { int(width), int(height) };
}

bool IsStartOfFrame(uint8_t marker)
{
    // C4, C8 and CC lie in the range but mark Huffman tables, a reserved code and arithmetic
    // coding settings, not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

CImageSize ReadJpegSize(std::span<const uint8_t> bytes)
{
    // Starts behind the two-byte start-of-image marker, then walks from segment to segment.
    size_t pos = 2;
    while (pos + 1 < bytes.size()) {
        if (bytes[pos] != 0xFF) {
            return {};
        }
        const uint8_t marker = bytes[pos + 1];
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue; // no length
        }
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > bytes.size()) {
            return {}; // image data or the end before any frame header
        }
        const size_t length = Be16(&bytes[pos]);
        // The length counts its own two bytes, so a smaller value is malformed and adding it to
        // pos lands on the next marker.
        if (length < 2 || pos + length > bytes.size()) {
            return {};
        }
        if (IsStartOfFrame(marker)) {
            // Behind the length and a precision byte, the frame header stores the height before
            // the width.
            return length >= 7 ? MakeSize(Be16(&bytes[pos + 5]), Be16(&bytes[pos + 3])) : CImageSize {};
        }
        pos += length;
    }
    return {};
}

CImageSize ReadBmpSize(std::span<const uint8_t> bytes)
{
    // The 14-byte file header, the 4-byte header size and two 4-byte sides make 26.
    if (bytes.size() < 26) {
        return {};
    }
    const uint32_t headerSize = Le32(&bytes[14]);
    if (headerSize == 12) { // BITMAPCOREHEADER: 16-bit sides
        return MakeSize(Le16(&bytes[18]), Le16(&bytes[20]));
    }
    if (headerSize < 40) {
        return {};
    }
    const int64_t height = int32_t(Le32(&bytes[22])); // negative for rows stored top-down
    return MakeSize(int32_t(Le32(&bytes[18])), height < 0 ? -height : height);
}

} // namespace

// An empty file and one that cannot be measured both give 0.
uint64_t GetFileLength(const std::string& path)
{
    return CFileDescriptor::OpenForReading(path).RegularFileSize().value_or(0);
}

CImageSize ReadImageSize(std::span<const uint8_t> bytes)
{
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
        // These are the sides of the logical screen, not of the first frame.
        return bytes.size() >= 10 ? MakeSize(Le16(&bytes[6]), Le16(&bytes[8])) : CImageSize {};
    }
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        // The IHDR chunk comes first in a PNG: its name follows the 8-byte signature and a 4-byte
        // length, and its sides start at offset 16.
        if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) {
            return {};
        }
        return MakeSize(Be32(&bytes[16]), Be32(&bytes[20]));
    }
    if (StartsWith(bytes, "\xFF\xD8")) {
        return ReadJpegSize(bytes);
    }
    if (StartsWith(bytes, "BM")) {
        return ReadBmpSize(bytes);
    }
    return {};
}

CImageSize GetImageFileSize(const std::string& path)
{
    const std::optional<std::vector<uint8_t>> bytes = ReadFilePrefix(path);
    return bytes ? ReadImageSize(*bytes) : CImageSize {};
}

int FindGifTransparentIndexInBytes(std::span<const uint8_t> bytes)
{
    constexpr size_t kScreenEnd = 13;
    if (bytes.size() < kScreenEnd || !StartsWith(bytes, "GIF89a")) {
        return -1;
    }
    const uint8_t packed = bytes[10];
    size_t start = kScreenEnd;
    size_t tableSize = 256; // without a global table, a local one may hold 256
    if (packed & 0x80) {
        // The low three bits hold the table size: a value of 2 means 8 colours, so 24 bytes are
        // skipped.
        tableSize = size_t(1) << ((packed & 7) + 1);
        start += 3 * tableSize;
    }
    // A graphic control extension with transparency: 21 F9 04, flags with
    // bit 0 set, delay 0, the index, terminator.
    for (size_t p = start; p + 8 <= bytes.size(); ++p) {
        // The bytes are searched one by one, not block by block, so the fixed bytes and the index
        // range are all tested to keep image data from matching by chance. A frame with a delay
        // does not match; the first match wins.
        const uint8_t* b = &bytes[p];
        if (b[0] == 0x21 && b[1] == 0xF9 && b[2] == 0x04 && b[3] < 32 && (b[3] & 1) && b[4] == 0 && b[5] == 0
            && b[6] < tableSize && b[7] == 0) {
            return b[6];
        }
    }
    return -1;
}

int FindGifTransparentIndex(const std::string& path)
{
    const std::optional<std::vector<uint8_t>> bytes = ReadFilePrefix(path);
    return bytes ? FindGifTransparentIndexInBytes(*bytes) : -1;
}
