/*
 * Checks that DecodePicture turns the bytes of several picture formats into the right pixels, and
 * that damaged or oversized input ends in an empty picture. Small encoders and byte builders make
 * most inputs in memory; the hostile ones are real files whose headers are then patched or whose
 * ends are cut off, plus a few bare byte lists. Further tests load files from disk through
 * CPictureFile and decode a folder of prepared samples. Sides and pixels are compared exactly,
 * except where JPEG loss calls for a tolerance.
 */
#include "imaging/bmp_writer.h"
#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"
#include "imaging/pictures/picture_decoder.h"
#include "imaging/pictures/picture_file.h"
#include "imaging/pixels.h"

#include "decoders.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// A 5 x 3 picture whose pixels all differ.
std::vector<COLORREF> SamplePixels()
{
    std::vector<COLORREF> pixels;
    for (int i = 0; i < 15; ++i) {
        // At i = 14 the channels are 238, 129 and 82, so none wraps around, and the growing red
        // alone keeps the pixels distinct.
        pixels.push_back(RGB(uint8_t(i * 17), uint8_t(255 - i * 9), uint8_t(40 + i * 3)));
    }
    return pixels;
}

// The vector must hold width * height pixels, because libpng is given no buffer length and reads
// as many bytes as the sides call for.
std::vector<uint8_t> PngOf(const std::vector<COLORREF>& pixels, int width, int height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> rgb = PixelsToRgbBytes(pixels);
    png_alloc_size_t size = 0;
    // With a null buffer, libpng only reports the size needed; the second call then writes the
    // file. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> GifOf(const std::vector<COLORREF>& pixels, int width, int height)
{
    CGifImage image(PixelsToRgbBytes(pixels), width, height);
    image.BuildPalette(nullptr, 0);
    image.ComputeColourBits();
    return image.EncodeGif(0, nullptr);
}

// Stores the lowest byte first, as BMP and icon files do: 70000, or 0x11170, becomes 70 11 01 00.
// The four bytes must already exist, since nothing is appended.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
}

// An icon file whose one image is a 2 x 2 24-bit bitmap (with its mask rows).
std::vector<uint8_t> IconOf2x2(COLORREF topLeft, COLORREF bottomRight)
{
    // The header takes 40 bytes. A colour row of 2 pixels is 6 bytes padded to 8, and a mask row
    // of 2 bits is padded to 4, giving 64 bytes in all.
    std::vector<uint8_t> dib(40 + 2 * 8 + 2 * 4, 0);
    PutU32(dib, 0, 40);
    PutU32(dib, 4, 2);
    PutU32(dib, 8, 4); // colour rows and mask rows
    dib[12] = 1;
    dib[14] = 24;
    // Rows bottom up: bottom row first.
    const size_t bottom = 40;
    const size_t top = 48;
    // Pixels are stored blue, green, red, and offset 3 is the second pixel of the row. The two
    // pixels not set here stay black.
    dib[bottom + 3] = GetBValue(bottomRight);
    dib[bottom + 4] = GetGValue(bottomRight);
    dib[bottom + 5] = GetRValue(bottomRight);
    dib[top + 0] = GetBValue(topLeft);
    dib[top + 1] = GetGValue(topLeft);
    dib[top + 2] = GetRValue(topLeft);
    // These are the 6-byte icon header and the start of its one 16-byte directory entry. The entry
    // ends with the bitmap's length at offset 14 and its position, 22, at offset 18.
    std::vector<uint8_t> icon = { 0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 24, 0 };
    icon.resize(22, 0);
    PutU32(icon, 14, uint32_t(dib.size()));
    PutU32(icon, 18, 22);
    icon.insert(icon.end(), dib.begin(), dib.end());
    return icon;
}

TEST(PictureDecoders, LosslessFormatsGiveThePixelsBack)
{
    // Unequal sides reveal swapped dimensions, and rows of 5 pixels are 15 bytes in 24-bit form,
    // which is not a multiple of 4, so row padding matters too.
    const std::vector<COLORREF> pixels = SamplePixels();
    for (const auto& [name, bytes] : { std::pair { "png", PngOf(pixels, 5, 3) },
             std::pair { "gif", GifOf(pixels, 5, 3) }, std::pair { "bmp", EncodeBmpFile(pixels, 5, 3) } }) {
        SCOPED_TRACE(name);
        const CDecodedPicture picture = DecodePicture(bytes);
        EXPECT_EQ(picture.m_nWidth, 5);
        EXPECT_EQ(picture.m_nHeight, 3);
        EXPECT_EQ(picture.m_vecPixels, pixels);
    }
}

TEST(PictureDecoders, JpegComesBackClose)
{
    std::vector<COLORREF> pixels(16 * 16, RGB(200, 40, 90));
    CJpegWriter writer;
    const CDecodedPicture picture = DecodePicture(writer.EncodeJpeg(PixelsToRgbBytes(pixels), 16, 16, 2));
    ASSERT_EQ(picture.m_nWidth, 16);
    ASSERT_EQ(picture.m_nHeight, 16);
    // By the usual 8-bit definition, 35 dB is a root mean square error of about 4.5 levels.
    EXPECT_GT(Psnr(PixelsToRgbBytes(picture.m_vecPixels), PixelsToRgbBytes(pixels)), 35.0);
}

TEST(PictureDecoders, IconImageWithoutItsMaskRows)
{
    const CDecodedPicture picture = DecodePicture(IconOf2x2(RGB(1, 2, 3), RGB(200, 100, 50)));
    ASSERT_EQ(picture.m_nWidth, 2);
    ASSERT_EQ(picture.m_nHeight, 2);
    // The stored height of 4 must come back as 2, with the bottom-up rows turned over so that the
    // top left pixel is first. The extra brackets keep the macro from splitting at the commas in
    // the braces.
    EXPECT_EQ(picture.m_vecPixels, (std::vector<COLORREF> { RGB(1, 2, 3), 0, 0, RGB(200, 100, 50) }));
}

TEST(PictureDecoders, TransparentGifPixelsShowWhite)
{
    const std::vector<COLORREF> pixels = { RGB(10, 20, 30), RGB(200, 0, 0) };
    CGifImage image(PixelsToRgbBytes(pixels), 2, 1);
    // The key equals the first pixel, so that pixel becomes transparent and is expected as white,
    // while the second keeps its colour.
    const uint8_t key[3] = { 10, 20, 30 };
    image.BuildPalette(key, 1);
    image.ComputeColourBits();
    const CDecodedPicture picture = DecodePicture(image.EncodeGif(1, key));
    EXPECT_EQ(picture.m_vecPixels, (std::vector<COLORREF> { 0xFFFFFF, RGB(200, 0, 0) }));
}

struct CHostileCase
{
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> BmpClaiming(int32_t width, int32_t height)
{
    std::vector<uint8_t> bytes = EncodeBmpFile(std::vector<uint32_t>(4, 0), 2, 2);
    // Offsets 18 and 22 hold the width and height in a BMP file. Only the claim changes; the pixel
    // data is still that of a 2 x 2 picture.
    PutU32(bytes, 18, uint32_t(width));
    PutU32(bytes, 22, uint32_t(height));
    return bytes;
}

std::vector<uint8_t> GifWithScreen(int width, int height)
{
    std::vector<uint8_t> bytes = GifOf({ RGB(1, 2, 3) }, 1, 1);
    // Bytes 6 to 9 are the logical screen's sides, low byte first. The frame itself stays 1 x 1,
    // so only the screen is huge.
    bytes[6] = uint8_t(width & 0xFF);
    bytes[7] = uint8_t(width >> 8);
    bytes[8] = uint8_t(height & 0xFF);
    bytes[9] = uint8_t(height >> 8);
    return bytes;
}

// A PNG header of the given sides with a correct checksum, and no pixels.
std::vector<uint8_t> PngHeaderClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes = PngOf(SamplePixels(), 5, 3);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + size_t(i)] = uint8_t(width >> (24 - 8 * i));
        bytes[20 + size_t(i)] = uint8_t(height >> (24 - 8 * i));
    }
    // The checksum covers the 4-byte chunk type and 13 bytes of header data, 17 bytes from offset
    // 12. Left stale, it could get the file refused for its checksum before its sides were judged.
    const uint32_t crc = uint32_t(crc32(0, bytes.data() + 12, 17));
    for (int i = 0; i < 4; ++i) {
        bytes[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    }
    return bytes;
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep)
{
    // Taking the minimum keeps resize from padding a short input with zeros.
    bytes.resize(std::min(bytes.size(), keep));
    return bytes;
}

class HostilePictures : public testing::TestWithParam<CHostileCase>
{
};

TEST_P(HostilePictures, DecodeToAnEmptyPicture)
{
    const CDecodedPicture picture = DecodePicture(GetParam().bytes);
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_TRUE(picture.m_vecPixels.empty());
}

// The bomb cases claim far more pixels than they hold: 60000 x 60000 is 3.6 billion, beyond a
// signed 32-bit count. PngCut keeps the 33 bytes of signature and header chunk plus 7 more, so the
// sides are readable but the image data is gone. IconEntryPastTheEnd still announces 64 bytes at
// offset 22, though only 8 remain.
INSTANTIATE_TEST_SUITE_P(Files, HostilePictures,
    testing::Values(CHostileCase { "Empty", {} }, CHostileCase { "NotAPicture", { 'h', 'e', 'l', 'l', 'o' } },
        CHostileCase { "PlaceableMetafile", { 0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0 } },
        CHostileCase { "EnhancedMetafile", { 1, 0, 0, 0, 0x6C, 0, 0, 0 } },
        CHostileCase { "BmpSideAboveLimit", BmpClaiming(70000, 1) },
        CHostileCase { "BmpPixelBomb", BmpClaiming(60000, 60000) },
        CHostileCase { "BmpRowsMissing", BmpClaiming(2, 200) },
        CHostileCase { "BmpHeaderCut", Truncated(EncodeBmpFile(std::vector<uint32_t>(4, 0), 2, 2), 20) },
        CHostileCase { "PngPixelBomb", PngHeaderClaiming(30000, 30000) },
        CHostileCase { "PngCut", Truncated(PngOf(SamplePixels(), 5, 3), 40) },
        CHostileCase { "GifScreenBomb", GifWithScreen(65535, 65535) },
        CHostileCase { "GifCut", Truncated(GifOf(SamplePixels(), 5, 3), 20) },
        CHostileCase { "JpegHeaderOnly", { 0xFF, 0xD8, 0xFF, 0xE0, 0, 16 } },
        CHostileCase { "IconEntryPastTheEnd", Truncated(IconOf2x2(0, 0), 30) }),
    [](const testing::TestParamInfo<CHostileCase>& info) { return std::string(info.param.name); });

TEST(PictureFile, LoadsDecodesOnceAndSaysWhenAFileCannotBeOpened)
{
    ScratchFolder folder;
    CPictureFile picture;
    EXPECT_FALSE(picture.Load(folder.File("missing.png")));

    const std::vector<uint8_t> png = PngOf(SamplePixels(), 5, 3);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // Load opens the file.
    std::ofstream(folder.File("tile.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    ASSERT_TRUE(picture.Load(folder.File("tile.png")));
    EXPECT_EQ(picture.GetImageSize(), (CImageSize { 5, 3 }));
    EXPECT_EQ(picture.GetPixels(), SamplePixels());
    EXPECT_EQ(picture.GetPixels(), SamplePixels());

    std::ofstream(folder.File("notes.txt")) << "not a picture";
    // Load reports only whether the file could be opened, so text still gives true. Reusing the
    // object also checks that nothing of the earlier picture remains.
    EXPECT_TRUE(picture.Load(folder.File("notes.txt")));
    EXPECT_EQ(picture.GetImageSize(), (CImageSize { 0, 0 }));
    EXPECT_TRUE(picture.GetPixels().empty());
}

} // namespace

namespace {

// The seed corpus of the decoder's fuzz target is made by a script from the
// formats' definitions: every file must decode, and the lossless ones to
// the script's pixels.
TEST(PictureDecoders, ReadEveryFileOfTheScriptMadeCorpus)
{
    const std::filesystem::path corpus = std::filesystem::path(TESSELLON_IMAGING_TEST_DIR) / ".." / "fuzz"
        / "corpus" / "fuzz_picture_decoder";
    std::vector<COLORREF> expected;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red depends on x alone and green on y alone, so a misplaced pixel shows. The largest
            // blue, 3 * 2 * 40 + 7 = 247, still fits a byte.
            expected.push_back(RGB(uint8_t(x * 60), uint8_t(y * 90 + 20), uint8_t(x * y * 40 + 7)));
        }
    }
    const std::set<std::string> exact = { "rgb.png", "palette.png", "plain.gif", "interlaced.gif",
        "local_table.gif", "palette.bmp", "sixteen_colours.bmp", "true_colour.bmp", "top_down.bmp",
        "bit_fields.bmp", "bitmap.ico", "png.ico" };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const CDecodedPicture picture = DecodePicture(ReadWholeFile(entry.path()));
        EXPECT_FALSE(picture.IsEmpty());
        // Files not in the set need only decode to something that is not empty.
        if (exact.count(name)) {
            EXPECT_EQ(picture.m_vecPixels, expected);
        }
        ++files;
    }
    // Without this check an empty folder would pass, as the loop would never run.
    EXPECT_GT(files, 0);
}

TEST(PictureDecoders, FlatGreyJpegBlocksKeepTheirLevels)
{
    const std::filesystem::path file = std::filesystem::path(TESSELLON_IMAGING_TEST_DIR) / ".." / "fuzz"
        / "corpus" / "fuzz_picture_decoder" / "grey.jpg";
    const CDecodedPicture picture = DecodePicture(ReadWholeFile(file));
    ASSERT_EQ(picture.m_nWidth, 16);
    ASSERT_EQ(picture.m_nHeight, 8);
    // The 16 x 8 picture spans two 8 x 8 blocks, and pixels 0 and 15 sit in different ones. JPEG
    // centres its samples on 128, so the levels are 16 above and 32 below it.
    EXPECT_EQ(picture.m_vecPixels[0], RGB(144, 144, 144));
    EXPECT_EQ(picture.m_vecPixels[15], RGB(96, 96, 96));
}

} // namespace
