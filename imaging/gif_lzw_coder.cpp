/*
 * Turns palette indices into GIF image data: the coder grows a dictionary of strings met so far
 * and hands their codes to the block writer, which packs them into length-prefixed sub-blocks. The
 * code width must change exactly where a decoder changes its own, because nothing in the data
 * announces a wider code. When the codes run out, dictionary, width and next code are reset
 * together.
 */
#include "imaging/gif_lzw_coder.h"

#include <algorithm>

void CGifBlockWriter::Flush()
{
    if (m_bitCount > 0) {
        PutByte(uint8_t(m_bits));
        m_bits = 0;
        m_bitCount = 0;
    }
    // After exactly 255 bytes no block is open; writing an empty one would read as the terminator.
    if (m_blockLength > 0) {
        m_out[m_blockStart] = uint8_t(m_blockLength);
        m_blockLength = 0;
    }
}

namespace {

inline uint32_t HashSlot(uint32_t key, int bits)
{
    return (key * 2654435761u) >> (32 - bits);
}

} // namespace

void CGifLzwCoder::InitTable()
{
    std::fill(m_table->begin(), m_table->end(), 0u);
}

bool CGifLzwCoder::FindString(uint32_t prefix, uint32_t index, uint32_t& code) const
{
    const uint32_t key = (prefix << 8) | index;
    const uint32_t mask = (1u << kHashBits) - 1;
    for (uint32_t slot = HashSlot(key, kHashBits);; slot = (slot + 1) & mask) {
        const uint32_t entry = (*m_table)[slot];
        if (entry == 0) {
            return false;
        }
        if ((entry >> 12) == key + 1) {
            code = entry & 0xFFF;
            return true;
        }
    }
}

void CGifLzwCoder::AddString(uint32_t prefix, uint32_t index, uint32_t code)
{
    const uint32_t key = (prefix << 8) | index;
    const uint32_t mask = (1u << kHashBits) - 1;
    uint32_t slot = HashSlot(key, kHashBits);
    std::vector<uint32_t>& table = *m_table;
    while (table[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    table[slot] = ((key + 1) << 12) | code;
}

void CGifLzwCoder::EncodeImage(int colourBits, std::vector<uint8_t>& out, std::span<const uint8_t> indices)
{
    // GIF allows no minimum code size below 2, even for two colours.
    const int minCodeSize = std::max(colourBits, 2);
    const int firstWidth = minCodeSize + 1;
    const uint32_t clearCode = 1u << minCodeSize;
    const uint32_t endCode = clearCode + 1;

    out.push_back(uint8_t(minCodeSize));
    CGifBlockWriter writer(out);
    m_table->assign(size_t(1) << kHashBits, 0u);

    int width = firstWidth;
    uint32_t nextCode = clearCode + 2;
    writer.PutCode(clearCode, width);

    if (!indices.empty()) {
        uint32_t current = indices[0];
        // Indices 1, 1, 1 with two colour bits give the codes 4 (clear), 1, 6, 5 (end): the pair
        // 1, 1 becomes string 6 once the first 1 is written, and the next pixel finds it.
        for (size_t i = 1; i < indices.size(); ++i) {
            const uint32_t index = indices[i];
            uint32_t code;
            if (FindString(current, index, code)) {
                current = code;
                continue;
            }
            writer.PutCode(current, width);
            AddString(current, index, nextCode);
            // With 8 colour bits, assigning code 512 widens the codes from 9 to 10 bits.
            if (nextCode == (1u << width)) {
                ++width;
            }
            if (nextCode == kLastCode) {
                InitTable();
                // The decoder still reads at the old width here, so the clear code goes out before
                // the reset.
                writer.PutCode(clearCode, width);
                width = firstWidth;
                nextCode = clearCode + 2;
            } else {
                ++nextCode;
            }
            current = index;
        }
        writer.PutCode(current, width);
        // A decoder adds one more string on reading that last code; when its
        // table then reaches 2^width it reads the end code one bit wider.
        if (nextCode == (1u << width) && width < 12) {
            ++width;
        }
    }
    writer.PutCode(endCode, width);
    writer.Flush();
    out.push_back(0);
}
