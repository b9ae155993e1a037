// The block-level steps of the baseline JPEG writer: padding the image to
// whole blocks, colour conversion, the direct DCT, zigzag order,
// quantisation and the Huffman coding of one block.
#pragma once

#include "imaging/jpeg_tables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Appends entropy-coded bits most significant first, stuffing a 0x00 after
// every 0xFF byte.
class CJpegBitWriter
{
public:
    explicit CJpegBitWriter(std::vector<uint8_t>& out)
        : m_out(out)
    {
    }

    // The low count bits of value (count at most 31).
    void PutBits(uint32_t value, int count)
    {
        m_bits = (m_bits << count) | (value & ((1u << count) - 1));
        m_bitCount += count;
        while (m_bitCount >= 8) {
            m_bitCount -= 8;
            PutByte(uint8_t(m_bits >> m_bitCount));
        }
    }

    // Completes a partly filled byte with 0 bits.
    void Flush()
    {
        if (m_bitCount > 0) {
            PutByte(uint8_t(m_bits << (8 - m_bitCount)));
            m_bitCount = 0;
        }
    }

private:
    void PutByte(uint8_t byte)
    {
        m_out.push_back(byte);
        if (byte == 0xFF) {
            m_out.push_back(0x00);
        }
    }

    std::vector<uint8_t>& m_out;
    uint64_t m_bits = 0;
    int m_bitCount = 0;
};

// Eight rows from firstRow of the working image, paddedWidth pixels of RGB
// each: rows below the image repeat its last row, columns to its right are
// black.
void FillJpegBand(
    std::span<const uint8_t> rgb, int width, int height, int firstRow, int paddedWidth, uint8_t* band);

// One pixel's Y, Cb and Cr bytes, each computed in single precision, clamped
// to 0..255 and truncated.
std::array<uint8_t, 3> ConvertToYCbCr(uint8_t red, uint8_t green, uint8_t blue);
// The count pixels (RGB bytes) as planes of Y, Cb and Cr, each byte as
// ConvertToYCbCr gives it less 128.
void ConvertToCentredPlanes(const uint8_t* rgb, size_t count, float* y, float* cb, float* cr);

// The direct 8 x 8 DCT of samples (-128..127, row-major) in single precision,
// each result truncated toward zero; row-major (v * 8 + u) out.
void ForwardDct(const float* samples, int16_t* coefficients);

// Row-major coefficients into zigzag order.
void ReorderZigzag(const int16_t* rowOrder, int16_t* zigzag);

// Divides zigzag coefficient k by byte k of the table, truncating toward zero.
class CJpegQuantiser
{
public:
    explicit CJpegQuantiser(const std::array<uint8_t, 64>& table);
    void Quantise(int16_t* zigzag) const;

private:
    // floor(n / d) = (n * multiplier) >> shift for every n below 2^16.
    std::array<uint32_t, 64> m_multiplier {};
    std::array<uint8_t, 64> m_shift {};
};

// Codes one block in zigzag order whose first value is already the DC
// difference from the previous block of its component.
void EncodeBlock(
    CJpegBitWriter& writer, const int16_t* zigzag, const CJpegHuffmanCodes& dc, const CJpegHuffmanCodes& ac);
