// BMP and ICO files through our own bounded reader: every offset and length
// is checked against the bytes present before it is used.
#include "imaging/pictures/picture_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Little-endian whatever the host's byte order. Nothing is checked here, so callers first make
// sure that at + 1 lies inside bytes.
uint32_t U16(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8;
}

uint32_t U32(std::span<const uint8_t> bytes, size_t at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

// A channel value from a bit-field mask, scaled to 0..255.
uint8_t MaskedChannel(uint32_t value, uint32_t mask)
{
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const uint32_t top = mask >> shift;
    // With mask 0x7C00 the shift is 10 and top is 31, so value 0x4000 gives 16 * 255 / 31 = 131.
    // The product is 64-bit because a wide mask would overflow 32 bits.
    return uint8_t(uint64_t((value & mask) >> shift) * 255 / top);
}

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

} // namespace

// Works through header, masks, palette and row size in that order, and writes to picture only once
// they have passed, so a false return leaves it as it was.
bool DecodeDib(
    std::span<const uint8_t> dib, std::span<const uint8_t> pixels, bool iconHeight, CDecodedPicture& picture)
{
    // Twelve bytes cover the short header whole, so its fields need no further check.
    if (dib.size() < 12) {
        return false;
    }
    const uint32_t headerSize = U32(dib, 0);
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint32_t coloursUsed = 0;
    size_t entrySize = 4;
    if (headerSize == 12) {
        width = U16(dib, 4);
        // Sign-extended, because a negative height marks rows stored from the top.
        height = int16_t(U16(dib, 6));
        bits = U16(dib, 10);
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= dib.size()) {
        // A negative width survives the cast and is then refused by PictureSidesAllowed.
        width = int32_t(U32(dib, 4));
        height = int32_t(U32(dib, 8));
        bits = U16(dib, 14);
        compression = U32(dib, 16);
        coloursUsed = U32(dib, 32);
    } else {
        return false;
    }
    const bool topDown = height < 0;
    // The 64-bit type lets even the lowest 32-bit height be negated without overflow.
    height = topDown ? -height : height;
    // A 32-row icon states 64. Halving comes before the side and row-size checks, which must see
    // the real row count.
    if (iconHeight) {
        height /= 2;
    }
    if (!PictureSidesAllowed(width, height)) {
        return false;
    }
    if (compression != kRgb && !(compression == kBitFields && (bits == 16 || bits == 32))) {
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return false;
    }

    // Masks: given after a 40-byte header, inside a longer one, or the defaults.
    uint32_t masks[3] = { 0, 0, 0 };
    size_t tableAt = headerSize;
    if (compression == kBitFields) {
        if (headerSize == 40) {
            if (dib.size() < 52) {
                return false;
            }
            // Three 4-byte masks follow the 40-byte header, so the next data starts at 52.
            tableAt = 52;
        } else if (headerSize < 52) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            masks[i] = U32(dib, 40 + size_t(i) * 4);
        }
    } else if (bits == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (bits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }

    std::vector<COLORREF> palette;
    if (bits <= 8) {
        // Zero or an excessive count means the full table: at 8 bits, both 0 and 300 give 256
        // entries.
        const size_t count = coloursUsed == 0 || coloursUsed > (1u << bits) ? size_t(1) << bits : coloursUsed;
        if (tableAt + count * entrySize > dib.size()) {
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* entry = dib.data() + tableAt + i * entrySize;
            // Entries are stored blue, green, red; a fourth byte is skipped.
            palette.push_back(RGB(entry[2], entry[1], entry[0]));
        }
        tableAt += count * entrySize;
    }
    if (pixels.empty()) {
        pixels = dib.subspan(std::min(tableAt, dib.size()));
    }

    // Rows are padded to 4 bytes: 5 pixels of 24 bits take (120 + 31) / 32 * 4 = 16 bytes, not 15.
    const size_t rowBytes = (size_t(width) * bits + 31) / 32 * 4;
    // The loop below reads without further checks and relies on this one.
    if (rowBytes * size_t(height) > pixels.size()) {
        return false;
    }
    picture.m_nWidth = int(width);
    picture.m_nHeight = int(height);
    picture.m_vecPixels.assign(size_t(width) * size_t(height), 0);
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* source = pixels.data() + size_t(row) * rowBytes;
        // Bottom-up files store the last row first: with height 3, stored row 0 goes to y 2.
        const int64_t y = topDown ? row : height - 1 - row;
        COLORREF* target = picture.m_vecPixels.data() + size_t(y) * size_t(width);
        for (int64_t x = 0; x < width; ++x) {
            COLORREF colour = 0;
            if (bits <= 8) {
                const size_t bitAt = size_t(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bitAt 12:
                // byte 1, shift 0, the low half.
                const uint32_t index = (source[bitAt / 8] >> (8 - bits - bitAt % 8)) & ((1u << bits) - 1);
                // A palette may be shorter than the index range; indices past its end become
                // black.
                colour = index < palette.size() ? palette[index] : 0;
            } else if (bits == 24) {
                const uint8_t* p = source + size_t(x) * 3;
                colour = RGB(p[2], p[1], p[0]);
            } else {
                const size_t at = size_t(x) * (bits / 8);
                const uint32_t value
                    = bits == 16 ? U16({ source, rowBytes }, at) : U32({ source, rowBytes }, at);
                colour = RGB(MaskedChannel(value, masks[0]), MaskedChannel(value, masks[1]),
                    MaskedChannel(value, masks[2]));
            }
            target[x] = colour;
        }
    }
    return true;
}

bool CBmpDecoder::Recognises(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool CBmpDecoder::Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const
{
    constexpr size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12) {
        return false;
    }
    const uint32_t pixelsAt = U32(bytes, 10);
    if (pixelsAt < kFileHeader || pixelsAt >= bytes.size()) {
        return false;
    }
    // pixelsAt counts from the start of the file, not from the header. The check above leaves at
    // least one byte, so DecodeDib does not fall back to the place after the palette.
    return DecodeDib(bytes.subspan(kFileHeader), bytes.subspan(pixelsAt), false, picture);
}

bool CIconDecoder::Recognises(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 6 && U16(bytes, 0) == 0 && U16(bytes, 2) == 1 && U16(bytes, 4) > 0;
}

bool CIconDecoder::Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const
{
    constexpr size_t kDirectory = 6;
    constexpr size_t kEntry = 16;
    if (bytes.size() < kDirectory + kEntry) {
        return false;
    }
    const uint32_t length = U32(bytes, kDirectory + 8);
    const uint32_t offset = U32(bytes, kDirectory + 12);
    // Subtracting after the first test avoids the wrap that offset + length could have in 32 bits.
    if (offset >= bytes.size() || length > bytes.size() - offset) {
        return false;
    }
    const std::span<const uint8_t> image = bytes.subspan(offset, length);
    const CPngDecoder png;
    if (png.Recognises(image)) {
        return png.Decode(image, picture);
    }
    // Icon images have no file header giving a pixel offset, so the empty span makes DecodeDib
    // find the rows behind the palette.
    return DecodeDib(image, {}, true, picture);
}
