/*
 * Checks the pixels that page and box backgrounds produce, mostly by comparing whole buffers of a
 * few pixels, stored row by row from the top. Pictures are written as small BMP files into a
 * scratch folder and read back through the shared pattern cache, so the fixtures that use it empty
 * it before and after each test. Numbered patterns come through a callback instead, which the
 * other fills are given empty.
 */
#include "imaging/background_fill.h"
#include "imaging/bmp_writer.h"
#include "imaging/decoration_tiles.h"
#include "imaging/pictures/pattern_cache.h"
#include "model/box/layout_box.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using tessellon_test::CScratchFolder;

// The three channels differ within each colour, so swapping red and blue on the way through a file
// would show.
constexpr COLORREF kRed = RGB(220, 10, 30);
constexpr COLORREF kBlue = RGB(20, 40, 230);
constexpr COLORREF kWhite = 0xFFFFFF;

// A 2 x 2 BMP: red and blue over blue and red.
void WriteChecker(const std::string& path)
{
    const std::vector<uint32_t> pixels = { kRed, kBlue, kBlue, kRed };
    // The writer fails when the folder does not exist, so it is made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(SaveBitmapToBmpFile(pixels, 2, 2, path));
}

class PatternCacheTest : public testing::Test
{
protected:
    void SetUp() override { GetPatternCache().Clear(); }
    void TearDown() override { GetPatternCache().Clear(); }

    CScratchFolder m_scratch;
};

TEST_F(PatternCacheTest, AResourcePictureIsReadOnce)
{
    WriteChecker(m_scratch.Path("data/resource/tile.bmp"));
    // GetPattern() rewrites its argument to the resolved file path, which is why it needs a named
    // string and why the second lookup starts from a fresh one.
    std::string path = "<RESOURCE>\\tile.bmp";
    const auto first = GetPatternCache().GetPattern(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(path, m_scratch.Path("data/resource/tile.bmp"));
    EXPECT_EQ(first->m_nWidth, 2);
    EXPECT_EQ(first->m_vecPixels, (std::vector<COLORREF> { kRed, kBlue, kBlue, kRed }));
    // Gone from disk, still served from the cache.
    std::filesystem::remove(m_scratch.Path("data/resource/tile.bmp"));
    std::string again = "<RESOURCE>\\tile.bmp";
    // Compares pointers, not pixels: the second lookup must return the very same object.
    EXPECT_EQ(GetPatternCache().GetPattern(again), first);
}

TEST_F(PatternCacheTest, AMissingPictureIsNeverCached)
{
    // The second pass repeats the lookup, so an empty entry left behind by the first would show
    // up.
    for (int i = 0; i < 2; ++i) {
        std::string path = m_scratch.Path("data/missing.png");
        EXPECT_EQ(GetPatternCache().GetPattern(path), nullptr);
        EXPECT_EQ(GetPatternCache().GetCount(), 0u);
    }
}

TEST_F(PatternCacheTest, ANewPictureAfter101EmptiesTheCacheButNotThePicturesInUse)
{
    WriteChecker(m_scratch.Path("data/tile.bmp"));
    std::shared_ptr<const CPatternImage> held;
    // Makes 102 pictures. The count climbs to 101 at i = 100; the one at i = 101 finds the cache
    // full, empties it and is then the only entry, so the count is 1.
    for (int i = 0; i <= 101; ++i) {
        const std::string name = m_scratch.Path("data/tile" + std::to_string(i) + ".bmp");
        // The copies have equal contents but different names, and each still counts as a new
        // picture: entries go by path.
        std::filesystem::copy_file(m_scratch.Path("data/tile.bmp"), name);
        std::string path = name;
        const auto image = GetPatternCache().GetPattern(path);
        ASSERT_NE(image, nullptr);
        if (i == 0) {
            // This shared pointer keeps the first picture alive after the cache has dropped its
            // own reference.
            held = image;
        }
        EXPECT_EQ(GetPatternCache().GetCount(), i <= 100 ? size_t(i + 1) : 1u) << i;
    }
    EXPECT_EQ(held->m_vecPixels.size(), 4u);
}

// The kind selects the fill: below, 2 is a gradient, 3 a numbered pattern, 4 a decoration and 10 a
// picture.
CLayoutBox Box(int width, int height, int kind)
{
    CLayoutBox box;
    box.m_nWidth = width;
    box.m_nHeight = height;
    box.m_background.m_nKind = kind;
    return box;
}

TEST(PageBackground, VerticalGradientRowByRow)
{
    CBackgroundStyle page;
    // Page kinds are numbered apart from box kinds: 4 is a vertical gradient here but a decoration
    // on a box.
    page.m_nKind = 4;
    page.m_clrGradient1 = RGB(0, 100, 200);
    page.m_clrGradient2 = RGB(200, 0, 100);
    std::vector<uint32_t> pixels;
    // With three rows the middle one is halfway: red (0 + 200) / 2 = 100, green (100 + 0) / 2 =
    // 50, blue (200 + 100) / 2 = 150.
    FillPageBackground(page, 2, 3, pixels);
    EXPECT_EQ(pixels,
        (std::vector<uint32_t> { RGB(0, 100, 200), RGB(0, 100, 200), RGB(100, 50, 150), RGB(100, 50, 150),
            RGB(200, 0, 100), RGB(200, 0, 100) }));
    page.m_nKind = 9;
    std::vector<uint32_t> none;
    FillPageBackground(page, 2, 3, none);
    EXPECT_TRUE(none.empty());
}

TEST(BoxBackground, GradientStylesRunAcrossOrDown)
{
    CLayoutBox box = Box(3, 2, 2);
    box.m_background.m_nGradientType = 0;
    box.m_background.m_clrGradient1 = kRed;
    box.m_background.m_clrGradient2 = kBlue;
    std::vector<uint32_t> pixels;
    FillBoxBackground(box, pixels, {});
    const COLORREF middle = MixColours(kRed, 1, kBlue, 1, 2);
    EXPECT_EQ(pixels, (std::vector<uint32_t> { kRed, middle, kBlue, kRed, middle, kBlue }));
    // Type 1 runs down. The box has only two rows, so each takes an end colour and no mixed one
    // appears.
    box.m_background.m_nGradientType = 1;
    // Cleared because a fill may keep pixels that are already in the buffer.
    pixels.clear();
    FillBoxBackground(box, pixels, {});
    EXPECT_EQ(pixels, (std::vector<uint32_t> { kRed, kRed, kRed, kBlue, kBlue, kBlue }));
}

TEST(BoxBackground, DecorationTilesRepeatOverTheBox)
{
    // Larger than the 16 x 16 tile in both directions, so the repeat shows at the right and at the
    // bottom.
    CLayoutBox box = Box(20, 18, 4);
    box.m_background.m_nDecoration = 0;
    box.m_background.m_clrDecorationBack = kRed;
    box.m_background.m_clrDecoration1 = kBlue;
    std::vector<uint32_t> pixels;
    FillBoxBackground(box, pixels, {});
    const std::vector<COLORREF> tile = BuildCheckerPattern(16, 16, kRed, kBlue);
    ASSERT_EQ(pixels.size(), 360u);
    // Column 19 of row 17 is 3 and 1 past the first tile, hence row 1, column 3 of the tile.
    EXPECT_EQ(pixels[17 * 20 + 19], tile[1 * 16 + 3]);
    EXPECT_EQ(pixels[8], kBlue);
}

TEST(BoxBackground, NumberedPatternTilesOnBlackAndMissingOnesLeaveBlack)
{
    CLayoutBox box = Box(3, 3, 3);
    box.m_background.m_nPattern = 1;
    auto image = std::make_shared<CPatternImage>("");
    image->m_nWidth = 2;
    image->m_nHeight = 1;
    image->m_vecPixels = { kRed, kBlue };
    std::vector<uint32_t> pixels;
    // The callback knows index 1 only. The tile is two wide and one high, so each row of three
    // reads red, blue, red.
    FillBoxBackground(box, pixels, [&](int32_t index) { return index == 1 ? image : nullptr; });
    EXPECT_EQ(pixels, (std::vector<uint32_t> { kRed, kBlue, kRed, kRed, kBlue, kRed, kRed, kBlue, kRed }));
    box.m_background.m_nPattern = 7;
    pixels.clear();
    FillBoxBackground(box, pixels, [&](int32_t index) { return index == 1 ? image : nullptr; });
    EXPECT_EQ(pixels, std::vector<uint32_t>(9, 0));
}

class PictureBackground : public testing::Test
{
protected:
    void SetUp() override
    {
        GetPatternCache().Clear();
        WriteChecker(m_scratch.Path("data/checker.bmp"));
    }
    void TearDown() override { GetPatternCache().Clear(); }

    // The box is one pixel wider and higher than the 2 x 2 picture, so the third column and row
    // tell a repeat from a gap.
    CLayoutBox PictureBox(int repeat, int position, bool underColour) const
    {
        CLayoutBox box = Box(3, 3, 10);
        box.m_background.m_strImage = m_scratch.Path("data/checker.bmp");
        box.m_background.m_nRepeat = repeat;
        box.m_background.m_nPosition = position;
        box.m_background.m_bUnderColor = underColour;
        box.m_background.m_clrUnderColor = RGB(1, 2, 3);
        return box;
    }

    CScratchFolder m_scratch;
};

TEST_F(PictureBackground, RepeatDecidesWhereThePictureGoes)
{
    const COLORREF u = RGB(1, 2, 3);
    // Where the picture does not reach, the under colour u is expected. Position 5 without repeat
    // expects u everywhere, with no pixel of the picture.
    struct CRow
    {
        const char* name;
        int repeat;
        int position;
        std::vector<uint32_t> expected;
    } rows[] = {
        { "NoRepeatTopLeft", 0, 1, { kRed, kBlue, u, kBlue, kRed, u, u, u, u } },
        { "NoRepeatUnset", 0, 0, { kRed, kBlue, u, kBlue, kRed, u, u, u, u } },
        { "NoRepeatCentred", 0, 5, std::vector<uint32_t>(9, u) },
        { "RepeatX", 1, 0, { kRed, kBlue, kRed, kBlue, kRed, kBlue, u, u, u } },
        { "RepeatY", 2, 0, { kRed, kBlue, u, kBlue, kRed, u, kRed, kBlue, u } },
        { "RepeatBoth", 3, 0, { kRed, kBlue, kRed, kBlue, kRed, kBlue, kRed, kBlue, kRed } },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<uint32_t> pixels;
        FillBoxBackground(PictureBox(row.repeat, row.position, true), pixels, {});
        EXPECT_EQ(pixels, row.expected);
    }
}

TEST_F(PictureBackground, WithoutUnderColourThePixelsAlreadyThereStay)
{
    std::vector<uint32_t> pixels(9, RGB(7, 8, 9));
    // Position 5 draws nothing and no under colour is asked for, so the nine pixels must come back
    // as they were.
    FillBoxBackground(PictureBox(0, 5, false), pixels, {});
    EXPECT_EQ(pixels, std::vector<uint32_t>(9, RGB(7, 8, 9)));
    std::vector<uint32_t> empty;
    CLayoutBox missing = PictureBox(3, 0, false);
    missing.m_background.m_strImage = m_scratch.Path("data/none.bmp");
    // Here the buffer starts empty and the file is missing: it is sized to the box and filled with
    // white.
    FillBoxBackground(missing, empty, {});
    EXPECT_EQ(empty, std::vector<uint32_t>(9, kWhite));
}

TEST(BoxBackground, EmptyAndAbsurdBoxesAreNotPainted)
{
    std::vector<uint32_t> pixels;
    FillBoxBackground(Box(0, 10, 1), pixels, {});
    // 60000 x 60000 is 3.6 billion pixels, more than a signed 32-bit int can count. The box is
    // skipped and the buffer stays empty.
    FillBoxBackground(Box(60000, 60000, 1), pixels, {});
    EXPECT_TRUE(pixels.empty());
    // A kind that paints nothing of its own still sizes the buffer, to 2 x 1, and leaves it white.
    FillBoxBackground(Box(2, 1, 7), pixels, {});
    EXPECT_EQ(pixels, std::vector<uint32_t>(2, kWhite));
}

} // namespace
