#include "model/files/file_signature.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace std::string_view_literals;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

uint32_t Byte(std::string_view head, size_t at)
{
    return static_cast<unsigned char>(head[at]);
}

uint32_t Little16(std::string_view head, size_t at)
{
    return Byte(head, at) | Byte(head, at + 1) << 8;
}

uint32_t Little32(std::string_view head, size_t at)
{
    return Little16(head, at) | Little16(head, at + 2) << 16;
}

uint32_t Big32(std::string_view head, size_t at)
{
    return Byte(head, at) << 24 | Byte(head, at + 1) << 16 | Byte(head, at + 2) << 8 | Byte(head, at + 3);
}

bool OneOf(uint32_t value, std::initializer_list<uint32_t> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// The 14-byte file header, then the info header: its size names its
// version (12 for the oldest, 40 and up for the others), one plane, a known
// bit depth, and pixels that start after both headers inside the file.
bool IsBitmap(std::string_view head, uint64_t fileSize)
{
    if (!StartsWith(head, "BM") || head.size() < 30) {
        return false;
    }
    const uint32_t infoSize = Little32(head, 14);
    if (!OneOf(infoSize, { 12, 40, 52, 56, 64, 108, 124 })) {
        return false;
    }
    const size_t planesAt = infoSize == 12 ? 22 : 26;
    const uint32_t planes = Little16(head, planesAt);
    const uint32_t bits = Little16(head, planesAt + 2);
    const uint32_t pixelOffset = Little32(head, 10);
    return planes == 1 && OneOf(bits, { 1, 2, 4, 8, 16, 24, 32 }) && pixelOffset >= 14 + infoSize
        && pixelOffset <= fileSize;
}

// A directory of 1 or more images of 16 bytes each; the first entry's
// reserved byte is 0, its planes 0 or 1, its depth a known one, and its
// image lies after the directory inside the file.
bool IsIcon(std::string_view head, uint64_t fileSize)
{
    if (!StartsWith(head, "\x00\x00\x01\x00"sv) || head.size() < 22) {
        return false;
    }
    const uint32_t count = Little16(head, 4);
    const uint64_t directoryEnd = 6 + uint64_t(count) * 16;
    const uint32_t imageSize = Little32(head, 14);
    const uint32_t imageOffset = Little32(head, 18);
    return count >= 1 && directoryEnd <= fileSize && Byte(head, 9) == 0 && Little16(head, 10) <= 1
        && OneOf(Little16(head, 12), { 0, 1, 2, 4, 8, 16, 24, 32 }) && imageSize > 0
        && imageOffset >= directoryEnd && uint64_t(imageOffset) + imageSize <= fileSize;
}

// "FWS", "CWS" or "ZWS", a version byte, then the length of the whole
// movie uncompressed. A plain movie is as long as it says; a zlib one
// carries a zlib stream header next, an LZMA one its compressed length and
// LZMA properties.
bool IsShockwaveMovie(std::string_view head, uint64_t fileSize)
{
    constexpr uint32_t kLatestVersion = 60;
    constexpr uint32_t kShortestMovie = 21; // header and an empty frame
    if (head.size() < 13
        || !(StartsWith(head, "FWS") || StartsWith(head, "CWS") || StartsWith(head, "ZWS"))) {
        return false;
    }
    const uint32_t version = Byte(head, 3);
    const uint32_t length = Little32(head, 4);
    if (version < 1 || version > kLatestVersion || length < kShortestMovie) {
        return false;
    }
    switch (head[0]) {
    case 'F':
        return length <= fileSize;
    case 'C': {
        const uint32_t method = Byte(head, 8);
        return (method & 0x0F) == 8 && (method >> 4) <= 7 && (method << 8 | Byte(head, 9)) % 31 == 0;
    }
    default: // 'Z'
        return Little32(head, 8) + uint64_t(17) <= fileSize && Byte(head, 12) < 9 * 5 * 5;
    }
}

// "FLV", version 1, flags with only the audio and video bits, and a header
// of at least its 9 bytes.
bool IsFlashVideo(std::string_view head, uint64_t fileSize)
{
    if (head.size() < 9 || !StartsWith(head, "FLV\x01"sv)) {
        return false;
    }
    const uint32_t headerSize = Big32(head, 5);
    return (Byte(head, 4) & ~0x05u) == 0 && headerSize >= 9 && headerSize <= fileSize;
}

} // namespace

bool HasFileSignature(std::string_view head, CopiedFileKind kind, uint64_t fileSize)
{
    if (kind == CopiedFileKind::FlashMovie) {
        return IsShockwaveMovie(head, fileSize) || IsFlashVideo(head, fileSize);
    }
    return StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a") || StartsWith(head, "\xFF\xD8\xFF"sv)
        || StartsWith(head, "\x89PNG\r\n\x1A\n"sv) || IsBitmap(head, fileSize) || IsIcon(head, fileSize)
        || (StartsWith(head, "RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP");
}
