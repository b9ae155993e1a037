// The pictures of the build tree's data folder: every stock picture the
// generator can copy into a site is there, and independent decoders read
// it at the size its name gives.
#include "decoders.h"

#include "imaging/pictures/pattern_cache.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kData = TESSELLON_SHIPPED_DATA_DIR;

TEST(DataPictures, EverySamplePictureDecodesAtTheSizeOfItsName)
{
    const std::pair<int, int> sizes[] = { { 16, 16 }, { 32, 32 }, { 50, 50 }, { 64, 64 }, { 110, 72 },
        { 120, 80 }, { 160, 90 }, { 160, 100 }, { 200, 160 }, { 320, 240 }, { 400, 300 } };
    for (const auto& [width, height] : sizes) {
        const fs::path file = kData / "resource" / (std::to_string(width) + "x" + std::to_string(height) + ".jpg");
        const DecodedJpeg jpeg = DecodeJpeg(ReadWholeFile(file));
        ASSERT_TRUE(jpeg.ok) << file << ": " << jpeg.error;
        EXPECT_EQ(jpeg.width, width) << file;
        EXPECT_EQ(jpeg.height, height) << file;
        EXPECT_EQ(jpeg.warnings, 0) << file;
    }
}

TEST(DataPictures, EverySearchButtonDecodes)
{
    for (const char* name : { "zarrb.gif", "zarrg.gif", "zarrw.gif", "searchr.gif", "searchg.gif", "searchb.gif",
             "searcho.gif", "searchl.gif", "searchv.gif", "searchtg.gif" }) {
        const fs::path file = kData / "Icons" / "search" / name;
        const DecodedGif gif = DecodeGif(ReadWholeFile(file));
        ASSERT_TRUE(gif.ok) << file << ": " << gif.error;
        EXPECT_GT(gif.width, 0) << file;
        EXPECT_GT(gif.height, 0) << file;
    }
}

// The default pattern list names them by the "<RESOURCE>" placeholder.
TEST(DataPictures, TheBuiltInPatternsResolveAndDecode)
{
    tessellon_test::CEnvironmentOverride env;
    env.Set("TESSELLON_DATA_DIR", kData.string());
    for (const char* stored : { "<RESOURCE>\\pattern1.jpg", "<RESOURCE>\\pattern2.jpg", "<RESOURCE>\\pattern3.jpg" }) {
        const std::string path = ResolvePatternPath(stored);
        const DecodedJpeg jpeg = DecodeJpeg(ReadWholeFile(path));
        EXPECT_TRUE(jpeg.ok) << path << ": " << jpeg.error;
        const CPatternImage pattern(stored);
        EXPECT_GT(pattern.m_nWidth, 0) << stored;
        EXPECT_GT(pattern.m_nHeight, 0) << stored;
    }
}

} // namespace
