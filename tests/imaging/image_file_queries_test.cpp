// File length, picture size and GIF transparency queries on our own files
// and on hand-built headers, and the all-or-nothing file output beneath the writers.
#include "decoders.h"
#include "imaging/bmp_writer.h"
#include "imaging/gif_image.h"
#include "imaging/image_file_output.h"
#include "imaging/image_file_queries.h"
#include "imaging/jpeg_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using Bytes = std::vector<uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const Bytes kGif89 = { 'G', 'I', 'F', '8', '9', 'a' };
const Bytes kGif87 = { 'G', 'I', 'F', '8', '7', 'a' };

// Width 2, height 1, then the packed byte, background and aspect.
Bytes Screen(uint8_t packed)
{
    return { 2, 0, 1, 0, packed, 0, 0 };
}

Bytes Gce(uint8_t flags, uint8_t delay, uint8_t index)
{
    return { 0x21, 0xF9, 0x04, flags, delay, 0, index, 0 };
}

const Bytes kImage = { 0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B };

struct TransparencyCase
{
    const char* name;
    Bytes file;
    int expected;
};

class GifTransparencyTest : public testing::TestWithParam<TransparencyCase>
{
};

TEST_P(GifTransparencyTest, FindsTheIndex)
{
    EXPECT_EQ(FindGifTransparentIndexInBytes(GetParam().file), GetParam().expected);
    ScratchFolder folder;
    WriteFile(folder.File("a.gif"), GetParam().file);
    EXPECT_EQ(FindGifTransparentIndex(folder.File("a.gif")), GetParam().expected);
}

const Bytes kTable8(24, 0x11); // 8 entries

INSTANTIATE_TEST_SUITE_P(Cases, GifTransparencyTest,
    testing::Values(TransparencyCase { "IndexFiveOfEight",
                        Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x01, 0, 5), kImage }), 5 },
        TransparencyCase {
            "FlagsWithDisposal", Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x09, 0, 3), kImage }), 3 },
        TransparencyCase {
            "IndexBeyondTheTable", Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x01, 0, 8), kImage }), -1 },
        TransparencyCase {
            "NoTransparencyFlag", Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x00, 0, 5), kImage }), -1 },
        TransparencyCase {
            "NonZeroDelay", Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x01, 10, 5), kImage }), -1 },
        TransparencyCase { "Gif87a", Concat({ kGif87, Screen(0xF2), kTable8, Gce(0x01, 0, 5), kImage }), -1 },
        // Regression: the table flag was read from bit 3, so a file without a
        // global table had its first bytes skipped as one.
        TransparencyCase { "NoGlobalTable", Concat({ kGif89, Screen(0x00), Gce(0x01, 0, 7), kImage }), 7 },
        TransparencyCase {
            "NoGlobalTableButBit3Set", Concat({ kGif89, Screen(0x08), Gce(0x01, 0, 7), kImage }), 7 },
        // Regression: a block that ends with the file was missed.
        TransparencyCase {
            "BlockEndsTheFile", Concat({ kGif89, Screen(0xF2), kTable8, Gce(0x01, 0, 6) }), 6 },
        TransparencyCase { "TruncatedBlock",
            Concat({ kGif89, Screen(0xF2), kTable8, Bytes { 0x21, 0xF9, 0x04, 0x01, 0 } }), -1 },
        // A table that claims more bytes than the file holds.
        TransparencyCase { "TableBeyondTheEnd", Concat({ kGif89, Screen(0xF7), Gce(0x01, 0, 1) }), -1 },
        TransparencyCase { "ShortHeader", Bytes { 'G', 'I', 'F', '8', '9', 'a', 1 }, -1 },
        TransparencyCase { "Empty", Bytes {}, -1 }),
    [](const testing::TestParamInfo<TransparencyCase>& info) { return std::string(info.param.name); });

TEST(GifTransparency, OurKeyedGifGivesIndexZeroAndAPlainOneNone)
{
    ScratchFolder folder;
    const Bytes rgb = { 255, 0, 0, 0, 255, 0, 0, 0, 255 };
    const uint8_t key[3] = { 0, 255, 0 };
    for (uint8_t useKey : { 0, 1 }) {
        CGifImage image(rgb, 3, 1);
        image.BuildPalette(key, useKey);
        image.ComputeColourBits();
        const std::string path = folder.File(useKey ? "keyed.gif" : "plain.gif");
        ASSERT_TRUE(image.WriteGifFile(path, useKey, key));
        EXPECT_EQ(FindGifTransparentIndex(path), useKey ? 0 : -1);
    }
    EXPECT_EQ(FindGifTransparentIndex(folder.File("missing.gif")), -1);
}

TEST(ImageFileSize, ReadsOurOwnFiles)
{
    ScratchFolder folder;
    const Bytes rgb(37 * 21 * 3, 99);
    CGifImage gif(rgb, 37, 21);
    gif.BuildPalette(nullptr, 0);
    gif.ComputeColourBits();
    ASSERT_TRUE(gif.WriteGifFile(folder.File("a.gif"), 0, nullptr));
    CJpegWriter jpeg;
    ASSERT_TRUE(jpeg.WriteJpegFile(rgb, 21, folder.File("a.jpg"), 37, 1));
    const std::vector<uint32_t> pixels(37 * 21, RGB(1, 2, 3));
    ASSERT_TRUE(SaveBitmapToBmpFile(pixels, 37, 21, folder.File("a.bmp")));
    for (const char* name : { "a.gif", "a.jpg", "a.bmp" }) {
        EXPECT_EQ(GetImageFileSize(folder.File(name)), (CImageSize { 37, 21 })) << name;
    }
    EXPECT_EQ(GetImageFileSize(folder.File("missing.png")), CImageSize {});
    EXPECT_EQ(GetImageFileSize(folder.Path().string()), CImageSize {}) << "a folder";
}

struct SizeCase
{
    const char* name;
    Bytes header;
    CImageSize expected;
};

class ImageHeaderSizeTest : public testing::TestWithParam<SizeCase>
{
};

TEST_P(ImageHeaderSizeTest, ReadsTheSides)
{
    EXPECT_EQ(ReadImageSize(GetParam().header), GetParam().expected);
}

const Bytes kPng = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x01,
    0x2C, 0, 0, 0, 0x50, 8, 6, 0, 0, 0 };
// SOI, an APP1 segment of 6 bytes, a fill byte, SOF2 (progressive) 0x30 x 0x0102.
const Bytes kJpegWithApp = { 0xFF, 0xD8, 0xFF, 0xE1, 0, 6, 1, 2, 3, 4, 0xFF, 0xFF, 0xC2, 0, 11, 8, 0x01, 0x02,
    0x00, 0x30, 3, 0, 0, 0 };
Bytes BmpHeader(uint32_t headerSize, int32_t width, int32_t height)
{
    Bytes b = { 'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0 };
    for (uint32_t v : { headerSize, uint32_t(width), uint32_t(height) }) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(uint8_t(v >> (8 * i)));
        }
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageHeaderSizeTest,
    testing::Values(SizeCase { "Png", kPng, { 300, 80 } },
        SizeCase { "JpegAfterAppSegment", kJpegWithApp, { 0x30, 0x102 } },
        SizeCase { "JpegWithoutFrame", Bytes { 0xFF, 0xD8, 0xFF, 0xDA, 0, 2 }, {} },
        SizeCase { "JpegSegmentBeyondTheEnd", Bytes { 0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0 }, {} },
        SizeCase { "Gif87", Concat({ kGif87, Screen(0) }), { 2, 1 } },
        SizeCase { "BmpTopDown", BmpHeader(40, 5, -7), { 5, 7 } },
        SizeCase { "BmpNegativeWidth", BmpHeader(40, -5, 7), {} },
        SizeCase { "PngTruncated", Bytes(kPng.begin(), kPng.begin() + 20), {} },
        SizeCase { "Text", Bytes { 'h', 'e', 'l', 'l', 'o' }, {} }, SizeCase { "Empty", Bytes {}, {} }),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(FileLength, OfFilesOnly)
{
    ScratchFolder folder;
    WriteFile(folder.File("seven"), Bytes(7, 1));
    WriteFile(folder.File("empty"), Bytes {});
    EXPECT_EQ(GetFileLength(folder.File("seven")), 7u);
    EXPECT_EQ(GetFileLength(folder.File("empty")), 0u);
    EXPECT_EQ(GetFileLength(folder.File("missing")), 0u);
    EXPECT_EQ(GetFileLength(folder.Path().string()), 0u);
}

// Regression: a named pipe given as a picture's path blocked the program.
TEST(FileLength, NamedPipesAreRefusedWithoutWaiting)
{
    ScratchFolder folder;
    const std::string pipe = folder.File("pipe.gif");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(GetFileLength(pipe), 0u);
    EXPECT_EQ(GetImageFileSize(pipe), CImageSize {});
    EXPECT_EQ(FindGifTransparentIndex(pipe), -1);
}

TEST(ImageFileOutput, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    ScratchFolder folder;
    const std::string path = folder.File("a.gif");
    ASSERT_TRUE(WriteImageFileBytes(path, Bytes { 1, 2, 3 }));
    ASSERT_TRUE(WriteImageFileBytes(path, Bytes { 4, 5 }));
    EXPECT_EQ(ReadWholeFile(path), (Bytes { 4, 5 }));
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "a.gif" });
}

TEST(ImageFileOutput, AFolderInTheWayIsReportedAndKept)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.Path() / "a.jpg");
    WriteFile(folder.File("a.jpg/inside"), Bytes { 9 });
    EXPECT_FALSE(WriteImageFileBytes(folder.File("a.jpg"), Bytes { 1 }));
    EXPECT_EQ(ReadWholeFile(folder.File("a.jpg/inside")), Bytes { 9 });
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "a.jpg" });
    EXPECT_FALSE(WriteImageFileBytes(folder.File("missing/a.jpg"), Bytes { 1 }));
    EXPECT_FALSE(WriteImageFileBytes("", Bytes { 1 }));
}

} // namespace
