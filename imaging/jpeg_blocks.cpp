#include "imaging/jpeg_blocks.h"

#include <algorithm>
#include <bit>
#include <cstring>

// A copy for the wider vector unit, picked at load time where the processor
// has one. GCC only: clang 14 names the picking function apart from the
// function, so calls from other files find no definition at link time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_CLONES
#endif

void FillJpegBand(
    std::span<const uint8_t> rgb, int width, int height, int firstRow, int paddedWidth, uint8_t* band)
{
    const size_t imageRowBytes = size_t(width) * 3;
    const size_t bandRowBytes = size_t(paddedWidth) * 3;
    for (int row = 0; row < 8; ++row) {
        const int sourceRow = std::min(firstRow + row, height - 1);
        uint8_t* out = band + size_t(row) * bandRowBytes;
        std::memcpy(out, rgb.data() + size_t(sourceRow) * imageRowBytes, imageRowBytes);
        std::memset(out + imageRowBytes, 0, bandRowBytes - imageRowBytes);
    }
}

namespace {

uint8_t ClampToByte(float value)
{
    if (value < 0.0f) {
        return 0;
    }
    if (value > 255.0f) {
        return 255;
    }
    return uint8_t(value);
}

// cos(j * pi / 16) for j = 0..7 as the transform defines it (four digits).
constexpr float kCosines[8] = { 1.0f, 0.9808f, 0.9239f, 0.8315f, 0.7071f, 0.5556f, 0.3827f, 0.1951f };

// c(k, n) = cos((2n + 1) k pi / 16), folded onto the table with its sign.
float Cosine(int k, int n)
{
    int j = ((2 * n + 1) * k) % 32;
    if (j > 16) {
        j = 32 - j;
    }
    return j <= 8 ? (j == 8 ? 0.0f : kCosines[j]) : -(j == 16 ? 1.0f : kCosines[16 - j]);
}

float Alpha(int k)
{
    return k == 0 ? 0.7071f : 1.0f;
}

// basis[y * 8 + x][v * 8 + u] = c(u, x) * c(v, y), and the scale
// 1/4 * a(u) * a(v) of each output.
struct DctTables
{
    alignas(32) float basis[64][64];
    float scale[64];

    DctTables()
    {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                for (int v = 0; v < 8; ++v) {
                    for (int u = 0; u < 8; ++u) {
                        basis[y * 8 + x][v * 8 + u] = Cosine(u, x) * Cosine(v, y);
                    }
                }
            }
        }
        for (int v = 0; v < 8; ++v) {
            for (int u = 0; u < 8; ++u) {
                scale[v * 8 + u] = 0.25f * Alpha(u) * Alpha(v);
            }
        }
    }
};

const DctTables& GetDctTables()
{
    static const DctTables tables;
    return tables;
}

using Float8 = float __attribute__((vector_size(32)));

// Y, Cb and Cr before they are clamped and truncated.
inline std::array<float, 3> YCbCrOf(float r, float g, float b)
{
    return { 0.587f * g + 0.299f * r + 0.114f * b, 0.5f * b - (0.3313f * g + 0.1687f * r) + 128.0f,
        0.5f * r - 0.4187f * g - 0.0813f * b + 128.0f };
}

// ClampToByte's value less 128, in a form the vector unit runs.
inline float CentredSample(float value)
{
    value = value < 0.0f ? 0.0f : value;
    value = value > 255.0f ? 255.0f : value;
    return float(int(value)) - 128.0f;
}

} // namespace

std::array<uint8_t, 3> ConvertToYCbCr(uint8_t red, uint8_t green, uint8_t blue)
{
    const std::array<float, 3> ycc = YCbCrOf(red, green, blue);
    return { ClampToByte(ycc[0]), ClampToByte(ycc[1]), ClampToByte(ycc[2]) };
}

VECTOR_CLONES void ConvertToCentredPlanes(const uint8_t* rgb, size_t count, float* y, float* cb, float* cr)
{
    for (size_t i = 0; i < count; ++i) {
        const std::array<float, 3> ycc = YCbCrOf(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
        y[i] = CentredSample(ycc[0]);
        cb[i] = CentredSample(ycc[1]);
        cr[i] = CentredSample(ycc[2]);
    }
}

// The wider vector unit, where the processor has one, runs the same
// operations in the same order.
VECTOR_CLONES void ForwardDct(const float* samples, int16_t* coefficients)
{
    // Every output sums its 64 terms in the same order (rows, then columns)
    // as the plain double loop; running the 64 sums side by side only lets
    // the compiler use vector registers, it changes no result.
    const DctTables& tables = GetDctTables();
    Float8 sums[8] = {};
    for (int i = 0; i < 64; ++i) {
        const float sample = samples[i];
        for (int j = 0; j < 8; ++j) {
            Float8 terms;
            std::memcpy(&terms, &tables.basis[i][j * 8], sizeof terms);
            sums[j] += sample * terms;
        }
    }
    for (int j = 0; j < 8; ++j) {
        for (int k = 0; k < 8; ++k) {
            coefficients[j * 8 + k] = int16_t(int(tables.scale[j * 8 + k] * sums[j][k]));
        }
    }
}

void ReorderZigzag(const int16_t* rowOrder, int16_t* zigzag)
{
    for (int k = 0; k < 64; ++k) {
        zigzag[k] = rowOrder[kJpegZigzag[size_t(k)]];
    }
}

CJpegQuantiser::CJpegQuantiser(const std::array<uint8_t, 64>& table)
{
    for (size_t k = 0; k < 64; ++k) {
        const uint32_t divisor = std::max<uint32_t>(table[k], 1);
        const int extra = std::bit_width(divisor - 1); // ceil(log2(divisor))
        const uint64_t scale = uint64_t(1) << (16 + extra);
        m_multiplier[k] = uint32_t((scale + divisor - 1) / divisor);
        m_shift[k] = uint8_t(16 + extra);
    }
}

VECTOR_CLONES void CJpegQuantiser::Quantise(int16_t* zigzag) const
{
    for (size_t k = 0; k < 64; ++k) {
        const int32_t value = zigzag[k];
        const uint64_t magnitude = uint64_t(value < 0 ? -value : value);
        const int32_t quotient = int32_t((magnitude * m_multiplier[k]) >> m_shift[k]);
        zigzag[k] = int16_t(value < 0 ? -quotient : quotient);
    }
}

namespace {

int BitLength(int value)
{
    return std::bit_width(unsigned(value < 0 ? -value : value));
}

// The low size bits of a value, a negative one minus 1 (one's complement).
uint32_t ValueBits(int value, int size)
{
    return uint32_t(value < 0 ? value - 1 : value) & ((1u << size) - 1);
}

void PutSymbol(CJpegBitWriter& writer, const CJpegHuffmanCodes& codes, int symbol)
{
    writer.PutBits(codes.code[size_t(symbol)], codes.length[size_t(symbol)]);
}

// A symbol's code and then the low size bits of the value, in one write
// (at most 16 + 11 bits).
void PutSymbolAndValue(CJpegBitWriter& writer, const CJpegHuffmanCodes& codes, int symbol, int value, int size)
{
    writer.PutBits((uint32_t(codes.code[size_t(symbol)]) << size) | ValueBits(value, size),
        codes.length[size_t(symbol)] + size);
}

} // namespace

void EncodeBlock(
    CJpegBitWriter& writer, const int16_t* zigzag, const CJpegHuffmanCodes& dc, const CJpegHuffmanCodes& ac)
{
    const int dcSize = BitLength(zigzag[0]);
    PutSymbolAndValue(writer, dc, dcSize, zigzag[0], dcSize);
    // Walk the non-zero coefficients only; the zeros between them are runs.
    uint64_t nonZero = 0;
    for (int k = 1; k < 64; ++k) {
        nonZero |= uint64_t(zigzag[k] != 0) << k;
    }
    int last = 0;
    for (; nonZero != 0; nonZero &= nonZero - 1) {
        const int k = std::countr_zero(nonZero);
        int run = k - last - 1;
        for (; run >= 16; run -= 16) {
            PutSymbol(writer, ac, 0xF0);
        }
        const int size = BitLength(zigzag[k]);
        PutSymbolAndValue(writer, ac, run * 16 + size, zigzag[k], size);
        last = k;
    }
    // A zero in the last position ends the block with end-of-block.
    if (last != 63) {
        PutSymbol(writer, ac, 0x00);
    }
}
