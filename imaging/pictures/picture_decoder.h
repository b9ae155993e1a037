// Decoding of the user's and the program's picture files (pattern tiles,
// background pictures) into colour values: PNG, JPEG and GIF through the
// standard libraries, BMP and ICO through our own bounded reader. Every file
// is hostile input: sides and the pixel count are checked from the header
// before anything is allocated, and a file that fails decodes to nothing.
// Metafiles (WMF, EMF) are not read on this platform.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <span>
#include <vector>

// The largest side and pixel count a picture may claim (a 4096 x 4096
// photo fits); a header beyond them is refused before decoding.
constexpr int64_t kMaxPictureSide = 65535;
constexpr int64_t kMaxPicturePixels = int64_t(1) << 24;
// Larger files are not read at all.
constexpr uint64_t kMaxPictureFileBytes = uint64_t(64) << 20;

bool PictureSidesAllowed(int64_t width, int64_t height);

// Pixels as COLORREF values (red in the low byte), rows from the top, width
// x height of them. Transparent pixels show white.
struct CDecodedPicture
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<COLORREF> m_vecPixels;

    bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
};

class IPictureDecoder
{
public:
    virtual ~IPictureDecoder() = default;
    // Whether the bytes begin like a file of this decoder's format.
    virtual bool Recognises(std::span<const uint8_t> bytes) const = 0;
    // False, with the picture left empty, when the file does not decode or
    // claims sides beyond the limits.
    virtual bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const = 0;
};

class CPngDecoder final : public IPictureDecoder
{
public:
    bool Recognises(std::span<const uint8_t> bytes) const override;
    bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const override;
};

class CJpegDecoder final : public IPictureDecoder
{
public:
    bool Recognises(std::span<const uint8_t> bytes) const override;
    bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const override;
};

// The first image of the file on its logical screen.
class CGifDecoder final : public IPictureDecoder
{
public:
    bool Recognises(std::span<const uint8_t> bytes) const override;
    bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const override;
};

// Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits (with or without
// bit-field masks); run-length compressed ones are refused.
class CBmpDecoder final : public IPictureDecoder
{
public:
    bool Recognises(std::span<const uint8_t> bytes) const override;
    bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const override;
};

// The first image of an icon file, stored as a bitmap or as a PNG.
class CIconDecoder final : public IPictureDecoder
{
public:
    bool Recognises(std::span<const uint8_t> bytes) const override;
    bool Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const override;
};

// Every decoder, in the order they are asked.
std::span<const IPictureDecoder* const> GetPictureDecoders();

// The picture by the first decoder that recognises the bytes; empty when
// none does or decoding fails.
CDecodedPicture DecodePicture(std::span<const uint8_t> bytes);

// A device-independent bitmap (a header of 12 or 40 and more bytes, its
// palette or masks, then its rows) as stored in a BMP or ICO file. pixels
// are the rows (after the header and palette when empty). An icon's header
// counts the colour rows and the mask rows in its height.
bool DecodeDib(
    std::span<const uint8_t> dib, std::span<const uint8_t> pixels, bool iconHeight, CDecodedPicture& picture);
