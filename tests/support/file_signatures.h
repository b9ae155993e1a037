// Test support: the smallest files whose headers pass the content check for
// pictures and movies (a bitmap, an icon, plain and compressed movies), so
// tests of copying and embedding carry files shaped like real ones.
#pragma once

#include <cstdint>
#include <string>

namespace tessellon_test {

inline void AppendLittle(std::string& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i) {
        bytes += char((value >> (8 * i)) & 0xFF);
    }
}

// A 1 x 1 24-bit bitmap.
inline std::string TinyBitmap()
{
    std::string bytes = "BM";
    AppendLittle(bytes, 58, 4); // file size
    AppendLittle(bytes, 0, 4);
    AppendLittle(bytes, 54, 4); // pixel offset
    AppendLittle(bytes, 40, 4); // info header size
    AppendLittle(bytes, 1, 4);
    AppendLittle(bytes, 1, 4);
    AppendLittle(bytes, 1, 2); // planes
    AppendLittle(bytes, 24, 2);
    bytes += std::string(24, '\0');
    bytes += std::string("\x20\x40\xC0\x00", 4);
    return bytes;
}

// An icon directory of one 16 x 16 image whose bytes follow it.
inline std::string TinyIcon()
{
    std::string bytes("\x00\x00\x01\x00\x01\x00", 6);
    bytes += std::string("\x10\x10\x00\x00", 4);
    AppendLittle(bytes, 1, 2);
    AppendLittle(bytes, 32, 2);
    AppendLittle(bytes, 8, 4); // image size
    AppendLittle(bytes, 22, 4); // image offset
    return bytes + "icondata";
}

// A plain movie: "FWS", version 9 and its own length, then the rest.
inline std::string TinyMovie(const std::string& rest = std::string(17, '\0'))
{
    std::string bytes = "FWS\x09";
    AppendLittle(bytes, uint32_t(8 + rest.size()), 4);
    return bytes + rest;
}

// A zlib-compressed movie: "CWS", version 10, the uncompressed length and a
// zlib stream header before the rest.
inline std::string TinyCompressedMovie(const std::string& rest = "compressed")
{
    std::string bytes = "CWS\x0A";
    AppendLittle(bytes, 4096, 4);
    return bytes + "\x78\x9C" + rest;
}

} // namespace tessellon_test
