// The pictures of the build tree's data folder: every picture the program
// can ask for by name is there, and independent decoders read it (a sample
// picture at the size its name gives).
#include "decoders.h"

#include "imaging/pictures/pattern_cache.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "model/options/global_option.h"
#include "model/options/layout_draw_style.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>
#include <set>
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

// The Icon List's stock icons are whatever the Icons folder holds: there is
// at least one, and every one decodes.
TEST(DataPictures, TheStockIconsDecode)
{
    int icons = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kData / "Icons")) {
        if (entry.is_regular_file()) {
            const DecodedGif gif = DecodeGif(ReadWholeFile(entry.path()));
            EXPECT_TRUE(gif.ok) << entry.path() << ": " << gif.error;
            ++icons;
        }
    }
    EXPECT_GT(icons, 0);
}

// The help pictures of the "?" buttons and the theme browser's stand-in
// thumbnails, read by the format's own layout: whole files of uncompressed
// 24-bit pixels, each showing more than its ground.
TEST(DataPictures, EveryHelpPictureAndThemeThumbnailIsAWholeBmp)
{
    std::vector<fs::path> files = { kData / "theme" / "default.bmp", kData / "theme" / "defaultut.bmp" };
    for (const char* name : { "helpborder", "helpborderpriority", "helpcommentline", "helpcommonspace",
             "helpcornertype", "helpdoctype", "helpendbody", "helpfilename", "helpflashcustom", "helpflashsize",
             "helpflexheight", "helpforalignonimagelink", "helpgeneratesepstyle", "helpheader",
             "helpinnerborder", "helplayout", "helplayoutadding", "helplayoutlock", "helplayoutremoving",
             "helpletterspacing", "helplineheight", "helplink", "helpmenuzindex", "helpmetatag", "helpname",
             "helpoptioncode", "helpouterborder", "helpsiteicon", "helpsitekeywords", "helpstartbody",
             "helpstyle", "helpsubpath", "helptitle", "CustomCSS", "CustomDivEnd", "CustomDivStart",
             "CustomStyle" }) {
        files.push_back(kData / "help" / (std::string(name) + ".bmp"));
    }
    for (const fs::path& file : files) {
        const std::vector<uint8_t> bytes = ReadWholeFile(file);
        ASSERT_GE(bytes.size(), 54u) << file;
        const auto u32 = [&bytes](size_t at) {
            return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16
                | uint32_t(bytes[at + 3]) << 24;
        };
        EXPECT_EQ(bytes[0], 'B') << file;
        EXPECT_EQ(bytes[1], 'M') << file;
        EXPECT_EQ(u32(2), bytes.size()) << file;
        const uint32_t offset = u32(10);
        const int32_t width = int32_t(u32(18));
        const int32_t height = int32_t(u32(22));
        const int bits = bytes[28] | bytes[29] << 8;
        ASSERT_GT(width, 0) << file;
        ASSERT_GT(height, 0) << file;
        ASSERT_EQ(bits, 24) << file;
        EXPECT_EQ(u32(30), 0u) << file << ": compressed";
        const size_t rowBytes = (size_t(width) * 3 + 3) / 4 * 4;
        ASSERT_GE(bytes.size(), offset + rowBytes * size_t(height)) << file;
        std::set<uint32_t> colours;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = offset + size_t(y) * rowBytes + size_t(x) * 3;
                colours.insert(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16);
            }
        }
        EXPECT_GT(colours.size(), 2u) << file;
    }
}

// The "Empty" entry's theme file reads as the bare design: one root box
// "sitemain", 500 x 300, without children, on a white page.
TEST(DataPictures, TheEmptyThemeIsTheBareDesign)
{
    CThemeData theme;
    std::string error;
    ASSERT_TRUE(ReadThemeFile((kData / "theme" / "empty.tm2").string(), nullptr, theme, &error)) << error;
    EXPECT_EQ(theme.m_strName, "Empty");
    EXPECT_EQ(theme.m_pRoot->m_strName, "sitemain");
    EXPECT_EQ(theme.m_pRoot->m_nWidth, 500);
    EXPECT_EQ(theme.m_pRoot->m_nHeight, 300);
    EXPECT_TRUE(theme.m_pRoot->m_vecChildren.empty());
    EXPECT_EQ(theme.m_pBackground->m_nKind, 1);
    EXPECT_EQ(theme.m_pBackground->m_clrGradient1, 0xFFFFFFu);
}

// The theme browser's logo and cell frames and the colour picker's palette
// (drawn into resources/ by the bitmap drawer), read by libpng: each at the
// size its window draws it, the palette opaque, the frames showing more
// than one colour.
TEST(DataPictures, TheThemeBrowserPicturesAndThePaletteDecodeAtTheirSizes)
{
    struct SPicture
    {
        int id;
        png_uint_32 width, height;
    };
    for (const SPicture& picture : { SPicture { 130, 322, 132 }, SPicture { 260, 52, 44 },
             SPicture { 376, 90, 90 }, SPicture { 377, 90, 90 }, SPicture { 378, 90, 90 } }) {
        const fs::path file = fs::path(TESSELLON_RESOURCE_DIR) / (std::to_string(picture.id) + ".png");
        const std::vector<uint8_t> bytes = ReadWholeFile(file);
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << file;
        EXPECT_EQ(image.width, picture.width) << file;
        EXPECT_EQ(image.height, picture.height) << file;
        if (picture.id == 130) {
            EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u) << file << ": the palette is opaque";
        }
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << file << ": " << image.message;
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            colours.insert(uint32_t(rgba[i]) | uint32_t(rgba[i + 1]) << 8 | uint32_t(rgba[i + 2]) << 16);
        }
        EXPECT_GT(colours.size(), 2u) << file;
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

// The option object keeps the decoded built-in patterns for the numbered
// patterns, through the loader the program gives it; nothing when it is
// given none.
TEST(DataPictures, TheOptionsKeepTheDecodedBuiltInPatterns)
{
    tessellon_test::CScratchFolder scratch;
    scratch.Env().Set("TESSELLON_DATA_DIR", kData.string());
    CLayoutDrawStyle drawStyle;
    CPatternImageLoader loader;
    COptionServices services;
    services.pPatternImages = &loader;
    services.fnShowMessage = [](const std::string&) {};
    const CGlobalOption options(&drawStyle, services);
    ASSERT_GE(options.m_vecPatterns.size(), BuiltInPatternList().size());
    for (size_t i = 0; i < BuiltInPatternList().size(); ++i) {
        const auto* pattern = dynamic_cast<const CPatternImage*>(options.GetPatternImage(int32_t(i)));
        ASSERT_NE(pattern, nullptr) << i;
        EXPECT_EQ(pattern->m_nWidth, 40) << i;
        EXPECT_EQ(pattern->m_vecPixels.size(), 40u * 40u) << i;
    }
}

} // namespace
