// The fixed tables of the baseline JPEG writer: zigzag order, the three
// quantisation pairs and the standard Huffman tables (ITU T.81 Annex K.3).
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Position k of the zigzag sequence -> row-major index (row * 8 + column).
extern const std::array<uint8_t, 64> kJpegZigzag;

// Table 0 (luminance) or 1 (chrominance) of the pair for a quality: 0 the
// coarsest, 1 the middle, anything else the finest. Bytes in file order,
// which is the zigzag order of the coefficients they divide.
const std::array<uint8_t, 64>& GetJpegQuantTable(int quality, int table);

// One Huffman table as the DHT segment carries it.
struct CJpegHuffmanTable
{
    uint8_t classAndDestination; // class * 16 + destination
    std::array<uint8_t, 16> counts; // codes of length 1 to 16
    std::span<const uint8_t> values;
};

// In DHT order: DC luminance, AC luminance, DC chrominance, AC chrominance.
extern const std::array<CJpegHuffmanTable, 4> kJpegHuffmanTables;

// The code and length of every symbol value; length 0 for a value the table
// lacks.
struct CJpegHuffmanCodes
{
    std::array<uint16_t, 256> code {};
    std::array<uint8_t, 256> length {};
};

// Canonical codes from the counts: codes of one length are consecutive, and
// moving to the next length appends a 0 bit to the next code.
CJpegHuffmanCodes BuildHuffmanCodes(const CJpegHuffmanTable& table);
