// JPEG files from our encoder, read back by libjpeg-turbo, and the block
// steps checked against the format's tables.
#include "decoders.h"
#include "imaging/jpeg_blocks.h"
#include "imaging/jpeg_tables.h"
#include "imaging/jpeg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <jpeglib.h>
#include <random>
#include <thread>

namespace {

std::vector<uint8_t> MakeRgb(int width, int height, const std::function<void(int, int, uint8_t*)>& fill)
{
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            fill(x, y, &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]);
        }
    }
    return rgb;
}

// Smooth colour gradients with a little texture, like the advert pictures.
std::vector<uint8_t> Photo(int width, int height)
{
    std::mt19937 random(17);
    return MakeRgb(width, height, [&](int x, int y, uint8_t* p) {
        const int noise = int(random() % 9) - 4;
        p[0] = uint8_t(std::clamp(40 + 180 * x / width + noise, 0, 255));
        p[1] = uint8_t(std::clamp(200 - 150 * y / height + noise, 0, 255));
        p[2] = uint8_t(std::clamp(90 + int(60 * std::sin(x * 0.2 + y * 0.1)) + noise, 0, 255));
    });
}

struct SizeCase
{
    const char* name;
    int width;
    int height;
    int quality;
};

class JpegDecodeTest : public testing::TestWithParam<SizeCase>
{
};

TEST_P(JpegDecodeTest, LibjpegReadsItWithoutWarnings)
{
    const SizeCase& c = GetParam();
    const std::vector<uint8_t> rgb = Photo(c.width, c.height);
    CJpegWriter writer;
    const DecodedJpeg decoded = DecodeJpeg(writer.EncodeJpeg(rgb, c.height, c.width, c.quality));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.warnings, 0);
    EXPECT_EQ(decoded.components, 3);
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height);
    EXPECT_GT(Psnr(rgb, decoded.rgb), 20.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, JpegDecodeTest,
    testing::Values(SizeCase { "OnePixel", 1, 1, 1 }, SizeCase { "OneBlock", 8, 8, 0 },
        SizeCase { "PartialBlocks26x34", 26, 34, 1 }, SizeCase { "OddSides17x9", 17, 9, 2 },
        SizeCase { "WideStrip", 300, 2, 1 }, SizeCase { "TallStrip", 3, 150, 0 },
        SizeCase { "QualityFive", 40, 24, 5 },
        // libjpeg-turbo reads no side above 65500.
        SizeCase { "WidestSideLibjpegReads", 65500, 1, 1 }),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// Coarser tables lose more; the floors hold for the gradient picture.
TEST(JpegQuality, EachQualityKeepsItsFloorAndTheOrderHolds)
{
    const std::vector<uint8_t> rgb = Photo(96, 64);
    CJpegWriter writer;
    double psnr[3];
    const double floors[3] = { 32.0, 34.5, 38.0 };
    for (int quality = 0; quality < 3; ++quality) {
        const DecodedJpeg decoded = DecodeJpeg(writer.EncodeJpeg(rgb, 64, 96, quality));
        ASSERT_TRUE(decoded.ok) << decoded.error;
        psnr[quality] = Psnr(rgb, decoded.rgb);
        EXPECT_GT(psnr[quality], floors[quality]) << "quality " << quality;
    }
    EXPECT_LT(psnr[0], psnr[1]);
    EXPECT_LT(psnr[1], psnr[2]);
    EXPECT_EQ(writer.EncodeJpeg(rgb, 64, 96, 5), writer.EncodeJpeg(rgb, 64, 96, 2));
}

// Truncation (colour conversion, transform, quantisation) rounds toward
// zero, so a flat colour comes back up to 4 darker; the decoder's own
// rounding may lift a channel by at most 2.
TEST(JpegQuality, FlatColoursComeBackWithinTheTruncationBias)
{
    const uint8_t colours[][3] = { { 200, 30, 90 }, { 12, 200, 240 }, { 255, 255, 0 }, { 0, 0, 0 },
        { 255, 255, 255 }, { 128, 64, 32 } };
    CJpegWriter writer;
    for (const auto& colour : colours) {
        for (int quality = 0; quality < 3; ++quality) {
            const std::vector<uint8_t> rgb
                = MakeRgb(16, 16, [&](int, int, uint8_t* p) { std::copy(colour, colour + 3, p); });
            const DecodedJpeg decoded = DecodeJpeg(writer.EncodeJpeg(rgb, 16, 16, quality));
            ASSERT_TRUE(decoded.ok) << decoded.error;
            for (size_t i = 0; i < rgb.size(); ++i) {
                const int difference = int(decoded.rgb[i]) - int(rgb[i]);
                ASSERT_GE(difference, -4) << "channel " << i % 3 << " quality " << quality;
                ASSERT_LE(difference, 2) << "channel " << i % 3 << " quality " << quality;
            }
        }
    }
}

// The largest coefficients the transform can make still fit the standard
// tables' categories.
TEST(JpegQuality, ExtremePatternsDecode)
{
    const std::function<void(int, int, uint8_t*)> patterns[] = {
        [](int x, int y, uint8_t* p) { std::fill(p, p + 3, uint8_t((x + y) % 2 ? 255 : 0)); },
        [](int x, int, uint8_t* p) { std::fill(p, p + 3, uint8_t(x % 2 ? 255 : 0)); },
        [](int x, int y, uint8_t* p) { std::fill(p, p + 3, uint8_t(((x / 2) + (y / 2)) % 2 ? 255 : 0)); },
        [](int x, int y, uint8_t* p) {
            p[0] = (x + y) % 2 ? 255 : 0;
            p[1] = 255 - p[0];
            p[2] = uint8_t(x * 32);
        },
    };
    CJpegWriter writer;
    for (const auto& pattern : patterns) {
        const std::vector<uint8_t> rgb = MakeRgb(32, 32, pattern);
        for (int quality = 0; quality < 3; ++quality) {
            const DecodedJpeg decoded = DecodeJpeg(writer.EncodeJpeg(rgb, 32, 32, quality));
            ASSERT_TRUE(decoded.ok) << decoded.error;
            EXPECT_EQ(decoded.warnings, 0);
        }
    }
}

size_t ReadU16(const std::vector<uint8_t>& bytes, size_t at)
{
    return size_t(bytes.at(at)) << 8 | bytes.at(at + 1);
}

TEST(JpegFile, MarkersInOrderAndEveryScanFFIsStuffed)
{
    const std::vector<uint8_t> rgb = MakeRgb(40, 24, [](int x, int y, uint8_t* p) {
        p[0] = uint8_t(x * 6);
        p[1] = uint8_t((x ^ y) * 9);
        p[2] = uint8_t(255 - y * 10);
    });
    CJpegWriter writer;
    const std::vector<uint8_t> file = writer.EncodeJpeg(rgb, 24, 40, 2);
    std::vector<int> markers;
    size_t p = 0;
    ASSERT_EQ(file.at(0), 0xFF);
    ASSERT_EQ(file.at(1), 0xD8);
    markers.push_back(0xD8);
    p = 2;
    while (true) {
        ASSERT_EQ(file.at(p), 0xFF);
        const int marker = file.at(p + 1);
        markers.push_back(marker);
        const size_t length = ReadU16(file, p + 2);
        if (marker == 0xDB) {
            EXPECT_EQ(length, 0x43u);
            EXPECT_EQ(file.at(p + 4), markers.size() == 2 ? 0 : 1);
        } else if (marker == 0xC4) {
            EXPECT_EQ(length, 418u);
        } else if (marker == 0xC0) {
            EXPECT_EQ(length, 17u);
            EXPECT_EQ(file.at(p + 4), 8);
            EXPECT_EQ(ReadU16(file, p + 5), 24u);
            EXPECT_EQ(ReadU16(file, p + 7), 40u);
            const std::vector<uint8_t> components(
                file.begin() + ptrdiff_t(p + 9), file.begin() + ptrdiff_t(p + 19));
            EXPECT_EQ(components, (std::vector<uint8_t> { 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1 }));
        }
        p += 2 + length;
        if (marker == 0xDA) {
            break;
        }
    }
    EXPECT_EQ(markers, (std::vector<int> { 0xD8, 0xDB, 0xDB, 0xC4, 0xC0, 0xDA }));
    ASSERT_GE(file.size(), p + 2);
    EXPECT_EQ(file[file.size() - 2], 0xFF);
    EXPECT_EQ(file[file.size() - 1], 0xD9);
    int stuffed = 0;
    for (size_t i = p; i + 2 < file.size(); ++i) {
        if (file[i] == 0xFF) {
            ASSERT_EQ(file[i + 1], 0x00) << "at " << i;
            ++stuffed;
        }
    }
    EXPECT_GT(stuffed, 0) << "the picture should code at least one 0xFF";
}

// libjpeg-turbo writes the same standard tables when not optimising; its
// DHT segments are the oracle for ours.
TEST(JpegFile, HuffmanTablesEqualLibjpegStandardTables)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 8;
    cinfo.image_height = 8;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(24, 100);
    for (int y = 0; y < 8; ++y) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const std::vector<uint8_t> theirs(buffer, buffer + size);
    std::free(buffer);

    // Every table of every DHT segment, keyed by class and destination.
    std::map<int, std::vector<uint8_t>> tables;
    for (size_t p = 2; p + 4 <= theirs.size() && theirs[p + 1] != 0xDA;) {
        const size_t length = ReadU16(theirs, p + 2);
        if (theirs[p + 1] == 0xC4) {
            for (size_t t = p + 4; t < p + 2 + length;) {
                size_t count = 0;
                for (size_t i = 0; i < 16; ++i) {
                    count += theirs[t + 1 + i];
                }
                tables[theirs[t]] = std::vector<uint8_t>(
                    theirs.begin() + ptrdiff_t(t + 1), theirs.begin() + ptrdiff_t(t + 17 + count));
                t += 17 + count;
            }
        }
        p += 2 + length;
    }
    ASSERT_EQ(tables.size(), 4u);
    for (const CJpegHuffmanTable& huffman : kJpegHuffmanTables) {
        std::vector<uint8_t> ours(huffman.counts.begin(), huffman.counts.end());
        ours.insert(ours.end(), huffman.values.begin(), huffman.values.end());
        EXPECT_EQ(ours, tables[huffman.classAndDestination]) << "table " << int(huffman.classAndDestination);
    }
}

struct RefusedSides
{
    int width;
    int height;
    size_t bytes;
};

TEST(JpegFile, RefusesSidesTheFormatCannotHold)
{
    const RefusedSides cases[] = { { 0, 4, 0 }, { 4, 0, 0 }, { -1, 4, 0 }, { 65536, 1, 65536 * 3 },
        { 1, 65536, 65536 * 3 }, { 4, 4, 47 } };
    CJpegWriter writer;
    ScratchFolder folder;
    for (const RefusedSides& c : cases) {
        const std::vector<uint8_t> rgb(c.bytes, 7);
        EXPECT_TRUE(writer.EncodeJpeg(rgb, c.height, c.width, 1).empty()) << c.width << " x " << c.height;
        EXPECT_FALSE(writer.WriteJpegFile(rgb, c.height, folder.File("a.jpg"), c.width, 1));
    }
    EXPECT_TRUE(folder.Names().empty());

    const std::vector<uint8_t> widest(65535 * 3, 90);
    const std::vector<uint8_t> file = writer.EncodeJpeg(widest, 1, 65535, 1);
    const size_t frameHeader = 2 + 2 * 69 + 2 + 418; // after SOI, two DQT and the DHT
    ASSERT_GT(file.size(), frameHeader + 9);
    EXPECT_EQ(file[frameHeader], 0xFF);
    EXPECT_EQ(file[frameHeader + 1], 0xC0);
    EXPECT_EQ(ReadU16(file, frameHeader + 5), 1u);
    EXPECT_EQ(ReadU16(file, frameHeader + 7), 65535u);
}

TEST(JpegFile, WrittenFileMatchesTheEncodedBytesAndFailureIsReported)
{
    ScratchFolder folder;
    const std::vector<uint8_t> rgb = Photo(20, 12);
    CJpegWriter writer;
    ASSERT_TRUE(writer.WriteJpegFile(rgb, 12, folder.File("advert.jpg"), 20, 1));
    EXPECT_EQ(ReadWholeFile(folder.File("advert.jpg")), writer.EncodeJpeg(rgb, 12, 20, 1));
    EXPECT_FALSE(writer.WriteJpegFile(rgb, 12, folder.File("no/such/folder.jpg"), 20, 1));
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "advert.jpg" });
}

TEST(JpegBlocks, PartialBlocksRepeatTheLastRowAndBlackenTheRightColumns)
{
    const int width = 26;
    const int height = 34;
    const std::vector<uint8_t> rgb = MakeRgb(width, height, [](int x, int y, uint8_t* p) {
        p[0] = uint8_t(x + 1);
        p[1] = uint8_t(y + 100);
        p[2] = 200;
    });
    const int paddedWidth = 32;
    std::vector<uint8_t> band(size_t(paddedWidth) * 8 * 3);
    for (int firstRow : { 0, 32 }) {
        FillJpegBand(rgb, width, height, firstRow, paddedWidth, band.data());
        for (int row = 0; row < 8; ++row) {
            const int sourceRow = std::min(firstRow + row, height - 1);
            for (int x = 0; x < paddedWidth; ++x) {
                const uint8_t* p = &band[(size_t(row) * paddedWidth + size_t(x)) * 3];
                if (x < width) {
                    EXPECT_EQ(p[0], x + 1);
                    EXPECT_EQ(p[1], sourceRow + 100) << "row " << firstRow + row;
                    EXPECT_EQ(p[2], 200);
                } else {
                    EXPECT_EQ(p[0] | p[1] | p[2], 0) << "column " << x;
                }
            }
        }
    }
}

// The zigzag walk worked out here: anti-diagonals, upward on even ones.
TEST(JpegBlocks, ZigzagOrderWalksTheAntiDiagonals)
{
    std::vector<int> walk;
    for (int d = 0; d < 15; ++d) {
        for (int i = 0; i <= d; ++i) {
            const int row = d % 2 == 0 ? d - i : i;
            const int column = d - row;
            if (row < 8 && column < 8) {
                walk.push_back(row * 8 + column);
            }
        }
    }
    ASSERT_EQ(walk.size(), 64u);
    int16_t rowOrder[64];
    for (int i = 0; i < 64; ++i) {
        rowOrder[i] = int16_t(i * 3 - 50);
    }
    int16_t zigzag[64];
    ReorderZigzag(rowOrder, zigzag);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(kJpegZigzag[size_t(k)], walk[size_t(k)]) << k;
        EXPECT_EQ(zigzag[k], rowOrder[walk[size_t(k)]]) << k;
    }
}

// Bits written as '0'/'1' text, packed most significant first, completed
// with zero bits and stuffed after 0xFF.
std::vector<uint8_t> PackBits(const std::string& bits)
{
    std::string padded = bits;
    while (padded.size() % 8 != 0) {
        padded += '0';
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < padded.size(); i += 8) {
        bytes.push_back(uint8_t(std::stoi(padded.substr(i, 8), nullptr, 2)));
        if (bytes.back() == 0xFF) {
            bytes.push_back(0);
        }
    }
    return bytes;
}

std::vector<uint8_t> EncodeLuminanceBlock(const std::array<int16_t, 64>& zigzag)
{
    std::vector<uint8_t> out;
    CJpegBitWriter writer(out);
    EncodeBlock(writer, zigzag.data(), BuildHuffmanCodes(kJpegHuffmanTables[0]),
        BuildHuffmanCodes(kJpegHuffmanTables[1]));
    writer.Flush();
    return out;
}

// Codes copied from Annex K: DC category 0 "00", 2 "011"; AC 0/1 "00",
// 0/2 "01", 4/1 "111011", 14/1 "1111111111101011", ZRL "11111111001",
// EOB "1010".
struct RunCase
{
    const char* name;
    std::vector<std::pair<int, int>> coefficients; // (zigzag position, value)
    std::string bits;
};

class JpegRunLengthTest : public testing::TestWithParam<RunCase>
{
};

TEST_P(JpegRunLengthTest, CodesTheBlockAsTheTablesSay)
{
    std::array<int16_t, 64> zigzag {};
    for (const auto& [position, value] : GetParam().coefficients) {
        zigzag[size_t(position)] = int16_t(value);
    }
    EXPECT_EQ(EncodeLuminanceBlock(zigzag), PackBits(GetParam().bits));
}

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

INSTANTIATE_TEST_SUITE_P(Cases, JpegRunLengthTest,
    testing::Values(RunCase { "AllZeroEndsWithEndOfBlock", {},
                        "00"
                        "1010" },
        RunCase { "EndOfBlockRightAfterPosition10",
            { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 }, { 7, 1 }, { 8, 1 }, { 9, 1 },
                { 10, 1 } },
            "00" + Repeat("001", 10) + "1010" },
        RunCase { "TwentyZerosWriteOneZrlThenRunFour", { { 21, 1 } },
            "00"
            "11111111001"
            "111011"
            "1"
            "1010" },
        RunCase { "NonZeroAtPosition63EndsWithoutEndOfBlock", { { 63, -1 }, { 0, -3 } },
            "011"
            "00" + Repeat("11111111001", 3)
                + "1111111111101011"
                  "0" },
        RunCase { "NegativeValuesUseOnesComplement", { { 1, -1 }, { 2, -2 } },
            "00"
            "000"
            "01"
            "01"
            "1010" }),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(JpegBlocks, BitWriterStuffsEveryFFByte)
{
    std::vector<uint8_t> out;
    CJpegBitWriter writer(out);
    writer.PutBits(0xFF, 8);
    writer.PutBits(0x7, 3);
    writer.PutBits(0x1F, 5);
    writer.PutBits(0x1, 1);
    writer.Flush();
    EXPECT_EQ(out, (std::vector<uint8_t> { 0xFF, 0x00, 0xFF, 0x00, 0x80 }));
}

TEST(JpegBlocks, QuantiserDividesLikeIntegerDivision)
{
    for (int divisor = 1; divisor < 256; ++divisor) {
        std::array<uint8_t, 64> table;
        table.fill(uint8_t(divisor));
        const CJpegQuantiser quantiser(table);
        for (int start = -32768; start < 32768; start += 64) {
            int16_t block[64];
            for (int k = 0; k < 64; ++k) {
                block[k] = int16_t(start + k);
            }
            quantiser.Quantise(block);
            for (int k = 0; k < 64; ++k) {
                ASSERT_EQ(block[k], (start + k) / divisor) << start + k << " / " << divisor;
            }
        }
    }
}

// Values worked out separately in single precision (Python's struct).
// Cb of pure blue and Cr of pure red pass 255 and are clamped.
// The transform as its definition reads, one output at a time, with the
// cosines rounded to four digits here rather than taken from the encoder.
void DirectDct(const float* samples, int16_t* out)
{
    auto c = [](int k, int n) {
        return float(std::round(std::cos((2 * n + 1) * k * M_PI / 16) * 10000) / 10000);
    };
    auto a = [](int k) { return k == 0 ? 0.7071f : 1.0f; };
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            float sum = 0;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    sum += samples[y * 8 + x] * (c(u, x) * c(v, y));
                }
            }
            out[v * 8 + u] = int16_t(int(0.25f * a(u) * a(v) * sum));
        }
    }
}

TEST(JpegBlocks, TransformEqualsTheDirectSumExactly)
{
    std::mt19937 random(3);
    for (int block = 0; block < 300; ++block) {
        float samples[64];
        for (float& s : samples) {
            s = float(int(random() % 256) - 128);
        }
        if (block == 0) {
            std::fill(std::begin(samples), std::end(samples), -128.0f);
        }
        int16_t fast[64];
        int16_t direct[64];
        ForwardDct(samples, fast);
        DirectDct(samples, direct);
        ASSERT_TRUE(std::equal(fast, fast + 64, direct)) << "block " << block;
    }
}

TEST(JpegBlocks, ColourConversionTruncates)
{
    EXPECT_EQ(ConvertToYCbCr(0, 0, 0), (std::array<uint8_t, 3> { 0, 128, 128 }));
    EXPECT_EQ(ConvertToYCbCr(255, 255, 255), (std::array<uint8_t, 3> { 255, 128, 128 }));
    EXPECT_EQ(ConvertToYCbCr(200, 30, 90), (std::array<uint8_t, 3> { 87, 129, 208 }));
    EXPECT_EQ(ConvertToYCbCr(0, 255, 0), (std::array<uint8_t, 3> { 149, 43, 21 }));
    EXPECT_EQ(ConvertToYCbCr(0, 0, 255), (std::array<uint8_t, 3> { 29, 255, 107 }));
    EXPECT_EQ(ConvertToYCbCr(255, 0, 0), (std::array<uint8_t, 3> { 76, 84, 255 }));
}

// A row of pixels converted at once (by the vector unit where there is one)
// gives each pixel's bytes as the one-pixel conversion, less 128.
TEST(JpegBlocks, ARowConvertsAsEachPixelAlone)
{
    std::vector<uint8_t> rgb;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; g += 5) {
            for (int b = 0; b < 256; b += 3) {
                rgb.insert(rgb.end(), { uint8_t(r), uint8_t(g), uint8_t(b) });
            }
        }
    }
    const size_t count = rgb.size() / 3;
    std::vector<float> y(count), cb(count), cr(count);
    ConvertToCentredPlanes(rgb.data(), count, y.data(), cb.data(), cr.data());
    size_t wrong = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::array<uint8_t, 3> alone = ConvertToYCbCr(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
        if (y[i] != float(alone[0] - 128) || cb[i] != float(alone[1] - 128) || cr[i] != float(alone[2] - 128)) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << "pixel " << int(rgb[3 * i]) << "," << int(rgb[3 * i + 1]) << ","
                                              << int(rgb[3 * i + 2]);
            if (++wrong == 5) {
                break;
            }
        }
    }
}

} // namespace

namespace {

// A run of pictures of several sides and qualities encoded one after
// another (the working rows and the output reused): libjpeg-turbo reads
// each back as the same picture as the file encoded first on a thread of
// its own, and the bytes are the same too.
TEST(JpegReuse, EveryPictureOfARunReadsBackAsEncodedAlone)
{
    const SizeCase run[] = { { "Large", 200, 120, 0 }, { "Small", 9, 11, 2 }, { "OnePixel", 1, 1, 1 },
        { "WideStrip", 300, 2, 1 }, { "TallStrip", 3, 150, 0 }, { "Medium", 64, 48, 5 } };
    std::vector<std::vector<uint8_t>> alone;
    for (const SizeCase& c : run) {
        std::thread([&] { alone.push_back(CJpegWriter().EncodeJpeg(Photo(c.width, c.height), c.height, c.width, c.quality)); })
            .join();
    }
    CJpegWriter writer;
    std::vector<uint8_t> out(3, 0xAA);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(run); ++i) {
            const SizeCase& c = run[i];
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << c.name);
            const std::vector<uint8_t> rgb = Photo(c.width, c.height);
            // A writer of its own for every other picture, as the site's
            // writers take one per picture.
            if (i % 2) {
                CJpegWriter().EncodeJpeg(out, rgb, c.height, c.width, c.quality);
            } else {
                writer.EncodeJpeg(out, rgb, c.height, c.width, c.quality);
            }
            EXPECT_EQ(out, alone[i]);
            const DecodedJpeg decoded = DecodeJpeg(out);
            const DecodedJpeg first = DecodeJpeg(alone[i]);
            ASSERT_TRUE(decoded.ok) << decoded.error;
            EXPECT_EQ(decoded.warnings, 0);
            EXPECT_EQ(decoded.width, c.width);
            EXPECT_EQ(decoded.height, c.height);
            EXPECT_EQ(decoded.rgb, first.rgb);
            EXPECT_GT(Psnr(rgb, decoded.rgb), 20.0);
        }
    }
}

} // namespace
