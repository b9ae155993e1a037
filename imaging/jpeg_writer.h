// The baseline JPEG writer of the photographic generated images (advert text
// pictures, noisy decoration tiles): one sequential scan, three components
// without subsampling, fixed quantisation pairs and the standard Huffman
// tables.
#pragma once

#include "imaging/encoder_scratch.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// JPEG stores each side in 16 bits.
constexpr int kMaxJpegSide = 65535;

class CJpegWriter
{
public:
    // Writes width x height RGB pixels (red first, rows from the top) with
    // the quantisation pair of the quality (0 coarsest, 1 middle, else the
    // finest). False when nothing was written: a side of 0 or above
    // kMaxJpegSide, too few pixels, or a failed write.
    bool WriteJpegFile(
        std::span<const uint8_t> pixels, int height, const std::string& path, int width, int quality);

    // The file's bytes; empty when the image is refused.
    std::vector<uint8_t> EncodeJpeg(std::span<const uint8_t> pixels, int height, int width, int quality);
    // The same into out, which is emptied first and keeps its capacity.
    void EncodeJpeg(
        std::vector<uint8_t>& out, std::span<const uint8_t> pixels, int height, int width, int quality);

private:
    void WriteQuantTables(std::vector<uint8_t>& out, int quality) const;
    void WriteHuffmanTables(std::vector<uint8_t>& out) const;
    void WriteFrameHeader(std::vector<uint8_t>& out, int height, int width) const;
    void WriteScanHeader(std::vector<uint8_t>& out) const;
    void EncodeAllBlocks(
        std::vector<uint8_t>& out, std::span<const uint8_t> pixels, int height, int width, int quality);

    // Working rows, reused from picture to picture.
    CScratchVector<uint8_t> m_band;
    CScratchVector<float> m_planes;
};
