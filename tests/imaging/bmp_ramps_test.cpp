// The BMP writer checked by a reader of its own (Python, from the format's
// layout), and the colour ramps.
#include "decoders.h"
#include "imaging/bmp_writer.h"
#include "imaging/colour_ramps.h"
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::string RunBmpReader(const std::string& path)
{
    return tessellon_test::RunProgram({ TESSELLON_PYTHON, TESSELLON_IMAGING_TEST_DIR "/read_bmp.py", path })
        .output;
}

TEST(BmpWriter, RowsOfWidthThreeArePaddedToTwelveBytes)
{
    ScratchFolder folder;
    const std::vector<uint32_t> pixels = {
        RGB(255, 0, 0),
        RGB(0, 255, 0),
        RGB(0, 0, 255), //
        RGB(1, 2, 3),
        RGB(200, 100, 50),
        RGB(17, 34, 51),
    };
    ASSERT_TRUE(SaveBitmapToBmpFile(pixels, 3, 2, folder.File("thumb.bmp")));
    // magic, file size, actual size, pixel offset, header size, width, height,
    // planes, bits, compression, image size, row bytes; then rows from the
    // top as red-green-blue, "|" and the padding bytes.
    EXPECT_EQ(RunBmpReader(folder.File("thumb.bmp")),
        "BM 78 78 54 40 3 2 1 24 0 24 12\n"
        "ff0000 00ff00 0000ff |000000\n"
        "010203 c86432 112233 |000000\n");
}

TEST(BmpWriter, FourByteRowsNeedNoPadding)
{
    ScratchFolder folder;
    const std::vector<uint32_t> pixels(4 * 3, RGB(10, 20, 30));
    ASSERT_TRUE(SaveBitmapToBmpFile(pixels, 4, 3, folder.File("a.bmp")));
    EXPECT_EQ(RunBmpReader(folder.File("a.bmp")),
        "BM 90 90 54 40 4 3 1 24 0 36 12\n"
        "0a141e 0a141e 0a141e 0a141e |\n"
        "0a141e 0a141e 0a141e 0a141e |\n"
        "0a141e 0a141e 0a141e 0a141e |\n");
}

// Regression: the writer used to report success when nothing was written.
TEST(BmpWriter, ReportsFailure)
{
    ScratchFolder folder;
    const std::vector<uint32_t> pixels(4, RGB(1, 2, 3));
    EXPECT_FALSE(SaveBitmapToBmpFile(pixels, 2, 2, folder.File("missing/a.bmp")));
    std::filesystem::create_directory(folder.Path() / "taken");
    EXPECT_FALSE(SaveBitmapToBmpFile(pixels, 2, 2, folder.File("taken")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "taken"));
    EXPECT_FALSE(SaveBitmapToBmpFile(pixels, 0, 2, folder.File("empty.bmp")));
    EXPECT_FALSE(SaveBitmapToBmpFile(pixels, 3, 2, folder.File("short.bmp"))) << "too few pixels";
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "taken" });
}

std::array<int, 3> Channels(COLORREF c)
{
    return { GetRValue(c), GetGValue(c), GetBValue(c) };
}

struct RampCase
{
    const char* name;
    int count;
    std::vector<std::array<int, 3>> expected;
};

const COLORREF kStart = RGB(10, 200, 40);
const COLORREF kEnd = RGB(250, 0, 140);

class ColourRampTest : public testing::TestWithParam<RampCase>
{
};

TEST_P(ColourRampTest, SamplesTheBlend)
{
    std::vector<COLORREF> ramp(5, 0x123456);
    BuildColourRamp(kEnd, ramp, GetParam().count, kStart);
    std::vector<std::array<int, 3>> channels;
    for (COLORREF c : ramp) {
        channels.push_back(Channels(c));
    }
    EXPECT_EQ(channels, GetParam().expected);
}

// Entry i is table entry 255 * i / (count - 1), the table blending
// (start * (255 - k) + end * k) / 255 per channel.
INSTANTIATE_TEST_SUITE_P(Cases, ColourRampTest,
    testing::Values(RampCase { "Empty", 0, {} }, RampCase { "Negative", -4, {} },
        RampCase { "One", 1, { { 10, 200, 40 } } },
        RampCase { "Two", 2, { { 10, 200, 40 }, { 250, 0, 140 } } },
        RampCase { "Three", 3, { { 10, 200, 40 }, { 129, 100, 89 }, { 250, 0, 140 } } }),
    [](const testing::TestParamInfo<RampCase>& info) { return std::string(info.param.name); });

TEST(ColourRamp, GlossyBlueReproducesItsTable)
{
    std::vector<COLORREF> ramp;
    BuildGlossyBlueRamp(ramp, 256);
    ASSERT_EQ(ramp.size(), 256u);
    EXPECT_EQ(Channels(ramp[0]), (std::array<int, 3> { 255, 255, 255 }));
    EXPECT_EQ(Channels(ramp[127]), (std::array<int, 3> { 128, 191, 255 }));
    EXPECT_EQ(Channels(ramp[128]), (std::array<int, 3> { 0, 128, 255 }));
    EXPECT_EQ(Channels(ramp[255]), (std::array<int, 3> { 127, 191, 255 }));
    EXPECT_EQ(Channels(ramp[64]), (std::array<int, 3> { 191, 223, 255 }));
    BuildGlossyBlueRamp(ramp, 2);
    EXPECT_EQ(ramp, (std::vector<COLORREF> { RGB(255, 255, 255), RGB(127, 191, 255) }));
}

} // namespace
