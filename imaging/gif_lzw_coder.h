// Variable-length LZW coding of GIF image data and the packing of its codes
// into the 255-byte sub-blocks of the format.
#pragma once

#include "imaging/encoder_scratch.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Packs codes least significant bit first and cuts the bytes into sub-blocks
// of 255 (each after a length byte), the last one shorter.
class CGifBlockWriter
{
public:
    explicit CGifBlockWriter(std::vector<uint8_t>& out)
        : m_out(out)
    {
    }

    void PutCode(uint32_t code, int width)
    {
        m_bits |= uint64_t(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            PutByte(uint8_t(m_bits));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    // Completes a started byte with zero bits and closes the open sub-block.
    void Flush();

private:
    void PutByte(uint8_t byte)
    {
        if (m_blockLength == 0) {
            m_blockStart = m_out.size();
            m_out.push_back(0);
        }
        m_out.push_back(byte);
        if (++m_blockLength == 255) {
            m_out[m_blockStart] = 255;
            m_blockLength = 0;
        }
    }

    std::vector<uint8_t>& m_out;
    uint64_t m_bits = 0;
    int m_bitCount = 0;
    size_t m_blockStart = 0;
    int m_blockLength = 0;
};

// One image's LZW coder. The dictionary is a hash of (string code, next
// index) pairs: a string's children are found in one probe, so a noisy
// 8-bit image costs no more per pixel than a flat one.
class CGifLzwCoder
{
public:
    // Appends the image data of the palette indices (each below
    // 2^colourBits): the minimum code size, the sub-blocks and the block
    // terminator.
    void EncodeImage(int colourBits, std::vector<uint8_t>& out, std::span<const uint8_t> indices);

    // The highest code ever assigned; the clear code follows it at once.
    static constexpr uint32_t kLastCode = 4094;

private:
    // Forgets every string longer than one index.
    void InitTable();
    bool FindString(uint32_t prefix, uint32_t index, uint32_t& code) const;
    void AddString(uint32_t prefix, uint32_t index, uint32_t code);

    // Slots hold (key + 1) << 12 | code, key = prefix << 8 | index; 0 is
    // empty. At most 4094 strings, so the table stays below half full.
    static constexpr int kHashBits = 13;
    CScratchVector<uint32_t> m_table;
};
