// The theme thumbnail: scaling a four-quadrant picture with and without
// margins, margins beyond the picture, the glare's rows and the BMP file.
#include "element_tool/dialogs/core/thumbnail.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kYellow = 0x00FFFF;

// Red top left, green top right, blue bottom left, yellow bottom right,
// each quadrant w x h.
CThumbnailSource Quadrants(int w, int h)
{
    CThumbnailSource source { 2 * w, 2 * h, {} };
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 0; x < 2 * w; ++x)
            source.m_pixels.push_back(y < h ? (x < w ? kRed : kGreen) : (x < w ? kBlue : kYellow));
    return source;
}

COLORREF At(const std::vector<uint32_t>& thumbnail, int x, int y)
{
    return thumbnail[size_t(y) * kThumbnailSide + x];
}

TEST(Thumbnail, WholePictureScalesWithoutKeepingTheAspect)
{
    const std::vector<uint32_t> t = MakeThumbnail(Quadrants(100, 30), {});
    ASSERT_EQ(t.size(), 4096u);
    EXPECT_EQ(At(t, 0, 0), kRed);
    EXPECT_EQ(At(t, 31, 31), kRed);
    EXPECT_EQ(At(t, 32, 31), kGreen);
    EXPECT_EQ(At(t, 31, 32), kBlue);
    EXPECT_EQ(At(t, 63, 63), kYellow);
}

TEST(Thumbnail, AreaAveragingMixesAPixelThatSpansTwoQuadrants)
{
    // 65 columns: destination column 32 covers parts of source columns
    // 32 (red) and 33 (green) in the top half.
    CThumbnailSource source = Quadrants(33, 32);
    source.m_nWidth = 65;
    source.m_pixels.clear();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 65; ++x)
            source.m_pixels.push_back(x < 33 ? kRed : kGreen);
    const std::vector<uint32_t> t = MakeThumbnail(source, {});
    const COLORREF mixed = At(t, 32, 10);
    EXPECT_GT(GetRValue(mixed), 0);
    EXPECT_GT(GetGValue(mixed), 0);
    EXPECT_EQ(GetRValue(mixed) + GetGValue(mixed), 255);
}

TEST(Thumbnail, MarginsCropToOneQuadrant)
{
    // Cutting the right and bottom halves leaves the red quadrant.
    const std::vector<uint32_t> t = MakeThumbnail(Quadrants(40, 40), { 0, 0, 40, 40 });
    for (COLORREF pixel : t)
        ASSERT_EQ(pixel, kRed);
    // Cutting the left and top halves leaves yellow.
    const std::vector<uint32_t> u = MakeThumbnail(Quadrants(40, 40), { 40, 40, 0, 0 });
    EXPECT_EQ(At(u, 0, 0), kYellow);
    EXPECT_EQ(At(u, 63, 63), kYellow);
    // Half margins leave the middle: the four quadrants again.
    const std::vector<uint32_t> v = MakeThumbnail(Quadrants(40, 40), { 20, 20, 20, 20 });
    EXPECT_EQ(At(v, 0, 0), kRed);
    EXPECT_EQ(At(v, 63, 0), kGreen);
    EXPECT_EQ(At(v, 0, 63), kBlue);
    EXPECT_EQ(At(v, 63, 63), kYellow);
}

TEST(Thumbnail, MarginsBeyondThePictureGiveOnePixelStretched)
{
    // Left and right margins overlap: one source column (x 60, green).
    const std::vector<uint32_t> t = MakeThumbnail(Quadrants(40, 40), { 60, 0, 60, 0 });
    EXPECT_EQ(At(t, 0, 0), kGreen);
    EXPECT_EQ(At(t, 63, 0), kGreen);
    EXPECT_EQ(At(t, 40, 63), kYellow);
    // Margins past the picture's far edge read its last pixel, never past it.
    const std::vector<uint32_t> u = MakeThumbnail(Quadrants(40, 40), { 500, 500, 0, 0 });
    for (COLORREF pixel : u)
        ASSERT_EQ(pixel, kYellow);
    const std::vector<uint32_t> w = MakeThumbnail(Quadrants(40, 40), { 0, 0, 500, 500 });
    for (COLORREF pixel : w)
        ASSERT_EQ(pixel, kRed);
}

TEST(Thumbnail, SmallestSourceAndEmptySource)
{
    const std::vector<uint32_t> t = MakeThumbnail(CThumbnailSource { 1, 1, { kBlue } }, {});
    for (COLORREF pixel : t)
        ASSERT_EQ(pixel, kBlue);
    EXPECT_EQ(MakeThumbnail(CThumbnailSource {}, {}), MakeGreyThumbnail());
    EXPECT_EQ(MakeThumbnail(CThumbnailSource { 10, 10, { kBlue } }, {}), MakeGreyThumbnail())
        << "too few pixels for the sides";
}

struct GlareCase
{
    int row;
    int offset;
};

class ThumbnailGlare : public testing::TestWithParam<GlareCase>
{
};

TEST_P(ThumbnailGlare, RowOffset)
{
    const GlareCase& c = GetParam();
    EXPECT_EQ(GlareOffset(c.row), c.offset);
    std::vector<uint32_t> t(4096, RGB(100, 150, 180));
    ApplyGlare(t);
    EXPECT_EQ(At(t, 17, c.row), RGB(100 + c.offset, 150 + c.offset, 180 + c.offset));
}

INSTANTIATE_TEST_SUITE_P(Rows, ThumbnailGlare,
    testing::Values(GlareCase { 0, 68 }, GlareCase { 3, 65 }, GlareCase { 4, 63 }, GlareCase { 31, 30 },
        GlareCase { 32, -14 }, GlareCase { 35, -11 }, GlareCase { 36, -10 }, GlareCase { 39, -10 },
        GlareCase { 40, -5 }, GlareCase { 47, -5 }, GlareCase { 48, 0 }, GlareCase { 63, 0 }),
    [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST(ThumbnailGlareClamp, ChannelsStayInRange)
{
    std::vector<uint32_t> t(4096, RGB(250, 5, 128));
    ApplyGlare(t);
    EXPECT_EQ(At(t, 0, 0), RGB(255, 73, 196));
    EXPECT_EQ(At(t, 0, 32), RGB(236, 0, 114));
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

uint16_t Le16(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// The file is checked against the BMP format's own table: a 14-byte file
// header, a 40-byte information header, then 24-bit rows from the bottom.
TEST(ThumbnailFile, GreyThumbnailIsA64By64Bmp)
{
    tessellon_test::CScratchFolder scratch;
    std::vector<uint32_t> thumbnail = MakeGreyThumbnail();
    thumbnail[0] = kRed; // top left
    const std::optional<std::string> path = WriteThumbnailFile(thumbnail);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->rfind(scratch.Path("tmp"), 0), 0u) << *path << " lies in the private temporary folder";
    std::ifstream file(*path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 54u + 64 * 64 * 3);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 2), bytes.size()); // bfSize
    EXPECT_EQ(Le32(bytes, 10), 54u); // bfOffBits
    EXPECT_EQ(Le32(bytes, 14), 40u); // biSize
    EXPECT_EQ(Le32(bytes, 18), 64u); // biWidth
    EXPECT_EQ(Le32(bytes, 22), 64u); // biHeight: bottom-up
    EXPECT_EQ(Le16(bytes, 26), 1u); // biPlanes
    EXPECT_EQ(Le16(bytes, 28), 24u); // biBitCount
    EXPECT_EQ(Le32(bytes, 30), 0u); // BI_RGB
    // The top row is the last in the file; blue, green, red.
    const size_t topLeft = 54 + 63 * 64 * 3;
    EXPECT_EQ(bytes[topLeft], 0x00);
    EXPECT_EQ(bytes[topLeft + 1], 0x00);
    EXPECT_EQ(bytes[topLeft + 2], 0xFF);
    EXPECT_EQ(bytes[54], 0x80);
    EXPECT_EQ(bytes[55], 0x80);
    EXPECT_EQ(bytes[56], 0x80);
    // Each OK gets its own fresh name.
    const std::optional<std::string> second = WriteThumbnailFile(thumbnail);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *path);
}

} // namespace
