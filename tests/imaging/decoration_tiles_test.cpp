/*
 * Checks the decoration tiles at two levels. The plain tests call the pattern builders directly
 * and inspect row-major colour vectors, either at hand-picked pixels or against limits where noise
 * is involved. The fixture tests go through the writers instead: a layout box and a scratch folder
 * form a context, the writer returns the name of the file it made, and that file is read back and
 * decoded. An empty name means that nothing could be drawn.
 */
#include "imaging/decoration_tiles.h"
#include "imaging/shared_random.h"
#include "model/box/layout_box.h"

#include "decoders.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBase = RGB(200, 120, 40);
constexpr COLORREF kSecond = RGB(20, 90, 230);
// Halves are rounded down, as a test below checks, so this is RGB(110, 105, 135).
const COLORREF kMean = MixColoursHalf(kBase, kSecond);

// Bounds are checked on the whole vector only: an x at or past width reads from a later row
// instead of throwing.
COLORREF At(const std::vector<COLORREF>& tile, int width, int x, int y)
{
    return tile.at(size_t(y) * size_t(width) + size_t(x));
}

TEST(DecorationTiles, CheckerSquaresOfEight)
{
    const std::vector<COLORREF> tile = BuildCheckerPattern(10, 10, kBase, kSecond);
    ASSERT_EQ(tile.size(), 100u);
    // The four points straddle the square edge at 8: crossing it in one direction changes the
    // colour, crossing it in both changes it back.
    EXPECT_EQ(At(tile, 10, 0, 0), kBase);
    EXPECT_EQ(At(tile, 10, 8, 0), kSecond);
    EXPECT_EQ(At(tile, 10, 0, 8), kSecond);
    EXPECT_EQ(At(tile, 10, 8, 8), kBase);
}

TEST(DecorationTiles, QuadrantsAndDiagonalDotsFromTheirMasks)
{
    const std::vector<COLORREF> quadrants = BuildQuadrantPattern(16, 6, kBase, kSecond);
    EXPECT_EQ(At(quadrants, 16, 0, 5), kBase);
    EXPECT_EQ(At(quadrants, 16, 15, 0), kMean);
    // An odd sum loses its half: 1 and 2 give 1, 3 and 4 give 3, 255 and 0 give 127.
    EXPECT_EQ(MixColoursHalf(RGB(1, 3, 255), RGB(2, 4, 0)), RGB(1, 3, 127));

    const std::vector<COLORREF> dots = BuildDiagonalDotPattern(3, 3, kBase, kSecond);
    const std::vector<COLORREF> expected
        = { kSecond, kBase, kBase, kBase, kBase, kBase, kBase, kBase, kSecond };
    EXPECT_EQ(dots, expected);
}

TEST(DecorationTiles, DotGridAndSparseDotsDifferOnlyInTheBottomRightQuarter)
{
    const std::vector<COLORREF> grid = BuildDotGridPattern(8, 8, kBase, kSecond);
    const std::vector<COLORREF> sparse = BuildSparseDotPattern(8, 8, kBase, kSecond);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The bottom right 4 x 4 quarter is where the two may differ, so it is left out here
            // and checked point by point after the loop.
            if (x >= 4 && y >= 4) {
                continue;
            }
            EXPECT_EQ(At(grid, 8, x, y), At(sparse, 8, x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(At(grid, 8, 4, 4), kMean);
    EXPECT_EQ(At(grid, 8, 5, 5), kSecond);
    EXPECT_EQ(At(sparse, 8, 5, 5), kBase);
    EXPECT_EQ(At(sparse, 8, 0, 0), kMean);
}

TEST(DecorationTiles, SeededTexturesRepeatNoisyMasksDoNot)
{
    EXPECT_EQ(BuildStreakTexture(40, 20, kBase, kSecond), BuildStreakTexture(40, 20, kBase, kSecond));
    EXPECT_EQ(BuildNoiseTexture(40, 40, kBase, kSecond), BuildNoiseTexture(40, 40, kBase, kSecond));
    // Whole tiles are compared, so a single differing pixel among the 26 x 34 is enough to pass.
    EXPECT_NE(BuildFretPattern(26, 34, kBase, kSecond), BuildFretPattern(26, 34, kBase, kSecond));
    EXPECT_NE(BuildLatticePattern(38, 38, kBase, kSecond), BuildLatticePattern(38, 38, kBase, kSecond));
}

TEST(DecorationTiles, NoiseStaysWithinTenOfTheMask)
{
    const std::vector<COLORREF> fret = BuildFretPattern(26, 34, kBase, kSecond);
    // Row 0 column 25 is base, row 1 column 1 the second colour.
    for (const auto& [x, y, colour] : { std::tuple { 25, 0, kBase }, std::tuple { 1, 1, kSecond } }) {
        const COLORREF got = At(fret, 26, x, y);
        // Shifts 0, 8 and 16 pick red, green and blue out of a COLORREF. The casts to int come
        // before the subtraction because an unsigned difference below zero would wrap.
        for (int shift = 0; shift <= 16; shift += 8) {
            EXPECT_LE(std::abs(int((got >> shift) & 0xFF) - int((colour >> shift) & 0xFF)), 10);
        }
    }
}

TEST(DecorationTiles, StreaksAndNoiseAreShadesOfTheBase)
{
    const std::vector<COLORREF> streaks = BuildStreakTexture(40, 20, kBase, kSecond);
    for (const COLORREF pixel : streaks) {
        // Red gives the drop, and green must fall by the same amount: a pixel with red 195 has to
        // have green 115.
        const int drop = int(GetRValue(kBase)) - int(GetRValue(pixel));
        EXPECT_GE(drop, 0);
        EXPECT_LE(drop, 10);
        EXPECT_EQ(int(GetGValue(kBase)) - int(GetGValue(pixel)), drop);
    }
    // Red starts at 3 so that larger drops reach the floor, while green at 100 has room for the
    // full drop of 18 and therefore shows its true size. With a drop of 8, green is 92 and red is
    // 0.
    const std::vector<COLORREF> noise = BuildNoiseTexture(40, 40, RGB(3, 100, 100), kSecond);
    for (const COLORREF pixel : noise) {
        const int drop = 100 - int(GetGValue(pixel));
        EXPECT_EQ(drop % 2, 0);
        EXPECT_LE(drop, 18);
        EXPECT_EQ(GetRValue(pixel), std::max(3 - drop, 0)); // lowered, not below 0
    }
}

TEST(DecorationTiles, StreakOnePixelWideIsTheBaseColour)
{
    EXPECT_EQ(BuildStreakTexture(1, 20, kBase, kSecond), std::vector<COLORREF>(20, kBase));
}

TEST(DecorationTiles, SoftBands)
{
    const std::vector<COLORREF> vertical = BuildSoftVerticalBands(100, 1, kBase, kSecond);
    ASSERT_EQ(vertical.size(), 100u);
    for (int x = 0; x < 80; ++x) {
        EXPECT_EQ(vertical[size_t(x)], kBase);
    }
    // Ten pixels after the last checked run of base colour, the blend stands at equal parts, 10
    // and 10 of 20.
    EXPECT_EQ(vertical[90], MixColours(kBase, 10, kSecond, 10, 20));
    const std::vector<COLORREF> horizontal = BuildSoftHorizontalBands(2, 60, kBase, kSecond);
    EXPECT_EQ(At(horizontal, 2, 1, 19), kBase);
    EXPECT_EQ(At(horizontal, 2, 1, 40), kSecond);
    EXPECT_EQ(At(horizontal, 2, 0, 55), MixColours(kBase, 5, kSecond, 5, 10));
}

class DecorationFiles : public testing::Test
{
protected:
    CLayoutBox Box(int width, int height) const
    {
        CLayoutBox box;
        box.m_nWidth = width;
        box.m_nHeight = height;
        box.m_background.m_clrDecorationBack = kBase;
        box.m_background.m_clrDecoration1 = kSecond;
        return box;
    }
    // The context is given the address of box, so box must live through the write. A temporary
    // passed inside the same expression as the writer call does.
    CImageOutputContext Context(const CLayoutBox& box) const
    {
        return CImageOutputContext(&box, m_folder.Path().string(), m_folder.Path().string(), false, false);
    }

    // gtest builds a new fixture for each test, so numbered names such as cle1.gif do not depend
    // on what another test wrote.
    ScratchFolder m_folder;
};

struct CTileSize
{
    int width;
    int height;
};

TEST_F(DecorationFiles, EveryKindWritesATileClippedToTheBoxThatTheDecodersRead)
{
    const CLayoutBox box = Box(30, 500);
    // Indexed by kind. The box is 30 wide, which caps the wider tiles at 30, while its height of
    // 500 cuts none of them.
    const CTileSize expected[] = { { 16, 16 }, { 16, 16 }, { 4, 4 }, { 8, 8 }, { 8, 8 }, { 26, 34 },
        { 30, 38 }, { 30, 20 }, { 30, 40 }, { 30, 1 }, { 1, 60 } };
    for (int kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        const CDecorationKind& shape = *FindDecorationKind(kind);
        const std::string reference = WriteBoxDecorationKind(Context(box), kind);
        // A result of 0 from rfind with start 0 means that the name begins with the prefix.
        ASSERT_EQ(reference.rfind(shape.m_pPrefix, 0), 0u) << reference;
        const std::vector<uint8_t> bytes = ReadWholeFile(m_folder.Path() / reference);
        // JPEG is lossy, so only the size is compared. GIF keeps the pixels exactly, so its tile
        // is built again and must match; that relies on the GIF kinds giving the same tile on each
        // call.
        if (shape.m_format == CImageFormat::Jpeg) {
            ASSERT_EQ(reference.substr(reference.size() - 4), ".jpg");
            const DecodedJpeg jpeg = DecodeJpeg(bytes);
            ASSERT_TRUE(jpeg.ok) << jpeg.error;
            EXPECT_EQ(jpeg.width, expected[kind].width);
            EXPECT_EQ(jpeg.height, expected[kind].height);
        } else {
            const DecodedGif gif = DecodeGif(bytes);
            ASSERT_TRUE(gif.ok) << gif.error;
            EXPECT_EQ(gif.width, expected[kind].width);
            EXPECT_EQ(gif.height, expected[kind].height);
            const std::vector<COLORREF> tile
                = shape.m_pBuild(expected[kind].width, expected[kind].height, kBase, kSecond);
            std::vector<COLORREF> decoded;
            for (const uint8_t index : gif.frames.at(0).indices) {
                decoded.push_back(gif.palette.at(index));
            }
            EXPECT_EQ(decoded, tile);
        }
    }
    // One past the last kind yields no file.
    EXPECT_EQ(WriteBoxDecorationKind(Context(box), 11), "");
}

TEST_F(DecorationFiles, SharedPrefixesAndEmptyBoxes)
{
    const CLayoutBox box = Box(20, 20);
    EXPECT_EQ(WriteBoxDotGridPattern(Context(box)), "cle1.gif");
    // Both dot patterns use the prefix cle, so the number runs on instead of starting again at 1;
    // the lrw names below do likewise.
    EXPECT_EQ(WriteBoxSparseDotPattern(Context(box)), "cle2.gif");
    EXPECT_EQ(WriteBoxStreakTexture(Context(box)), "lrw1.gif");
    EXPECT_EQ(WriteBoxNoiseTexture(Context(box)), "lrw2.gif");
    EXPECT_EQ(WriteBoxFretPattern(Context(box)), "t5l1.jpg");
    // The band strips need only their length from the box.
    EXPECT_EQ(WriteBoxSoftVerticalBands(Context(Box(100, 0))), "lgt1.gif");
    EXPECT_EQ(WriteBoxSoftHorizontalBands(Context(Box(0, 100))), "hlt1.gif");
    EXPECT_EQ(WriteBoxCheckerPattern(Context(Box(0, 10))), "");
    EXPECT_EQ(WriteBoxSoftVerticalBands(Context(Box(0, 10))), "");
    EXPECT_EQ(WriteNoiseTextureImage(Context(box), 50, 3, kBase), "lrw3.gif");
    // Two cle, three lrw and one each of t5l, lgt and hlt make 8, so the two refused boxes left no
    // file behind.
    EXPECT_EQ(m_folder.Names().size(), 8u);
}

} // namespace
