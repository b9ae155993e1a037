/*
 * Encodes RGB pixels as a complete baseline JPEG in memory and can then put the bytes in a file.
 * WriteJpegFile calls EncodeJpeg, which checks the sides and the pixel count, writes the header
 * segments and hands the picture to EncodeAllBlocks. That goes through bands of eight rows and
 * takes each 8 x 8 block from colour planes through DCT and quantiser to Huffman bits. Headers and
 * coding must agree on the tables: 0 for Y, 1 for Cb and Cr. The working rows are members, so one
 * writer object can run only one encode at a time.
 */
#include "imaging/jpeg_writer.h"

#include "imaging/image_file_output.h"
#include "imaging/jpeg_blocks.h"
#include "imaging/jpeg_tables.h"

#include <new>

namespace {

// Most significant byte first, as JPEG segments need: 300 goes out as 0x01 0x2C. Bits above the
// low 16 are lost, so callers must keep values within 65535.
void PutU16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value & 0xFF));
}

void PutMarker(std::vector<uint8_t>& out, uint8_t marker)
{
    out.push_back(0xFF);
    out.push_back(marker);
}

struct HuffmanCodeSet
{
    CJpegHuffmanCodes dc[2];
    CJpegHuffmanCodes ac[2];

    HuffmanCodeSet()
    {
        for (const CJpegHuffmanTable& table : kJpegHuffmanTables) {
            // The low four bits pick the slot and non-zero high bits pick AC, so 0x11 lands in
            // ac[1]. A destination above 1 would run past the arrays.
            const int destination = table.classAndDestination & 0x0F;
            (table.classAndDestination >> 4 ? ac : dc)[destination] = BuildHuffmanCodes(table);
        }
    }
};

const HuffmanCodeSet& GetHuffmanCodes()
{
    // Built on the first call and only read afterwards; C++ initialises a local static once even
    // when several threads arrive together.
    static const HuffmanCodeSet codes;
    return codes;
}

} // namespace

void CJpegWriter::WriteQuantTables(std::vector<uint8_t>& out, int quality) const
{
    for (int table = 0; table < 2; ++table) {
        PutMarker(out, 0xDB);
        // 0x43 is 67: two length bytes, one table number and 64 divisors.
        PutU16(out, 0x43);
        out.push_back(uint8_t(table));
        const std::array<uint8_t, 64>& bytes = GetJpegQuantTable(quality, table);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
}

void CJpegWriter::WriteHuffmanTables(std::vector<uint8_t>& out) const
{
    PutMarker(out, 0xC4);
    // The length counts its own two bytes, then 17 bytes plus the values of each table, so it is
    // summed before the tables are written.
    unsigned length = 2;
    for (const CJpegHuffmanTable& table : kJpegHuffmanTables) {
        length += 1 + 16 + unsigned(table.values.size());
    }
    PutU16(out, length);
    for (const CJpegHuffmanTable& table : kJpegHuffmanTables) {
        out.push_back(table.classAndDestination);
        out.insert(out.end(), table.counts.begin(), table.counts.end());
        out.insert(out.end(), table.values.begin(), table.values.end());
    }
}

void CJpegWriter::WriteFrameHeader(std::vector<uint8_t>& out, int height, int width) const
{
    PutMarker(out, 0xC0);
    // 17 bytes: 2 of length, 1 of precision, 4 of sides, 1 component count and 3 for each of the 3
    // components.
    PutU16(out, 0x11);
    out.push_back(8);
    PutU16(out, unsigned(height));
    PutU16(out, unsigned(width));
    // After the count come id, sampling and quantisation table of each component. The table
    // numbers must match the quantiser that EncodeAllBlocks picks.
    const uint8_t components[] = { 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1 };
    out.insert(out.end(), std::begin(components), std::end(components));
}

void CJpegWriter::WriteScanHeader(std::vector<uint8_t>& out) const
{
    PutMarker(out, 0xDA);
    PutU16(out, 0x0C);
    // Each id is followed by its DC and AC table numbers in one byte. The last three bytes select
    // coefficients 0 to 63 in a single pass.
    const uint8_t fields[] = { 3, 1, 0x00, 2, 0x11, 3, 0x11, 0x00, 0x3F, 0x00 };
    out.insert(out.end(), std::begin(fields), std::end(fields));
}

void CJpegWriter::EncodeAllBlocks(
    std::vector<uint8_t>& out, std::span<const uint8_t> pixels, int height, int width, int quality)
{
    const int paddedWidth = (width + 7) / 8 * 8;
    const int paddedHeight = (height + 7) / 8 * 8;
    const size_t bandPixels = size_t(paddedWidth) * 8;
    m_band->resize(bandPixels * 3);
    m_planes->resize(bandPixels * 3);
    // Taken after the resize, which may move the storage.
    float* plane = m_planes->data();
    float* planes[3] = { plane, plane + bandPixels, plane + 2 * bandPixels };

    const CJpegQuantiser quantisers[2]
        = { CJpegQuantiser(GetJpegQuantTable(quality, 0)), CJpegQuantiser(GetJpegQuantTable(quality, 1)) };
    const HuffmanCodeSet& codes = GetHuffmanCodes();
    CJpegBitWriter writer(out);
    int previousDc[3] = { 0, 0, 0 };

    for (int bandRow = 0; bandRow < paddedHeight; bandRow += 8) {
        FillJpegBand(pixels, width, height, bandRow, paddedWidth, m_band->data());
        ConvertToCentredPlanes(m_band->data(), bandPixels, planes[0], planes[1], planes[2]);
        for (int blockX = 0; blockX < paddedWidth; blockX += 8) {
            for (int c = 0; c < 3; ++c) {
                const int table = c == 0 ? 0 : 1;
                float samples[64];
                for (int y = 0; y < 8; ++y) {
                    for (int x = 0; x < 8; ++x) {
                        samples[y * 8 + x] = planes[c][size_t(y) * size_t(paddedWidth) + size_t(blockX + x)];
                    }
                }
                int16_t rowOrder[64];
                int16_t zigzag[64];
                ForwardDct(samples, rowOrder);
                ReorderZigzag(rowOrder, zigzag);
                quantisers[table].Quantise(zigzag);
                const int dc = zigzag[0];
                // The difference is taken after quantising, because a decoder sums quantised
                // values. Each component keeps its own previous DC, starting at 0.
                zigzag[0] = int16_t(dc - previousDc[c]);
                previousDc[c] = dc;
                EncodeBlock(writer, zigzag, codes.dc[table], codes.ac[table]);
            }
        }
    }
    writer.Flush();
}

std::vector<uint8_t> CJpegWriter::EncodeJpeg(
    std::span<const uint8_t> pixels, int height, int width, int quality)
{
    std::vector<uint8_t> out;
    EncodeJpeg(out, pixels, height, width, quality);
    return out;
}

void CJpegWriter::EncodeJpeg(
    std::vector<uint8_t>& out, std::span<const uint8_t> pixels, int height, int width, int quality)
{
    // Emptied before the checks, so a refused picture leaves out empty. The pixels must therefore
    // not lie in out itself.
    out.clear();
    if (width <= 0 || height <= 0 || width > kMaxJpegSide || height > kMaxJpegSide
        || pixels.size() < size_t(width) * size_t(height) * 3) {
        return;
    }
    // Flat pictures code to well under a byte per pixel.
    out.reserve(1024 + size_t(width) * size_t(height));
    PutMarker(out, 0xD8);
    WriteQuantTables(out, quality);
    WriteHuffmanTables(out);
    WriteFrameHeader(out, height, width);
    WriteScanHeader(out);
    EncodeAllBlocks(out, pixels, height, width, quality);
    PutMarker(out, 0xD9);
}

bool CJpegWriter::WriteJpegFile(
    std::span<const uint8_t> pixels, int height, const std::string& path, int width, int quality)
{
    // The whole picture is encoded before the file is written, so a refused one never reaches
    // WriteImageFileBytes. Running out of memory is reported as false.
    try {
        CScratchVector<uint8_t> bytes;
        EncodeJpeg(*bytes, pixels, height, width, quality);
        return !bytes->empty() && WriteImageFileBytes(path, *bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
