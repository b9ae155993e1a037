// The text pictures' own rules, independent of any font: line splitting,
// block sizes and places, the edge ring, shadows and glows marked on
// synthetic masks, painting, grounds, the logo's fill and text shortening.
#include "imaging/text/image_text_font.h"
#include "imaging/text/text_image_writer.h"
#include "imaging/text/text_pictures.h"

#include "decoders.h"
#include "fake_text_rasteriser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A mask from rows of characters: '#' text, '.' empty.
CTextMask MaskOf(const std::vector<std::string>& rows)
{
    // The first row sets the width, so each later row must be at least as long; surplus characters
    // are ignored. at(0) throws on an empty list.
    CTextMask mask(int32_t(rows.at(0).size()), int32_t(rows.size()));
    for (int32_t y = 0; y < mask.m_nHeight; ++y) {
        for (int32_t x = 0; x < mask.m_nWidth; ++x) {
            mask.Cell(x, y) = rows[size_t(y)][size_t(x)] == '#' ? 1 : 0;
        }
    }
    return mask;
}

// Copies one row out, so an expected row can be written in full and a mismatch prints the whole
// row. Cells lie row after row: in a mask 5 wide, row 1 is the cells 5 to 9.
std::vector<uint8_t> Row(const CTextMask& mask, int32_t y)
{
    return { mask.m_vecCells.begin() + y * mask.m_nWidth, mask.m_vecCells.begin() + (y + 1) * mask.m_nWidth };
}

// One text and the lines expected from it. The name becomes part of the test's name, where
// GoogleTest takes only letters, digits and underscores and wants no duplicates.
struct SplitCase
{
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitTextLinesTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitTextLinesTest, GivesTheLines)
{
    EXPECT_EQ(SplitTextLines(GetParam().text), GetParam().lines);
}

// A line feed ends a line rather than separating two: "a\nb\n" gives two lines, "\nb" gives a
// blank one first, and the empty text gives no line at all.
INSTANTIATE_TEST_SUITE_P(Lines, SplitTextLinesTest,
    testing::Values(SplitCase { "OneLine", "Sale", { "Sale" } },
        SplitCase { "TwoLines", "Big\nSale", { "Big", "Sale" } },
        SplitCase { "TrailingFeedAddsNoLine", "a\nb\n", { "a", "b" } },
        SplitCase { "CarriageReturnsDropped", "a\r\nb\r", { "a", "b" } },
        SplitCase { "TabIsFourSpaces", "a\tb", { "a    b" } }, SplitCase { "EmptyText", "", {} },
        // Regression: a blank line used to swallow the rest of the text,
        // line feeds included, into one line.
        SplitCase { "BlankLineStaysABlankLine", "a\n\nb\nc", { "a", "", "b", "c" } },
        SplitCase { "LeadingFeedGivesBlankFirstLine", "\nb", { "", "b" } }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(TextBlock, SizeFollowsTheMeasuredLines)
{
    // The fake measures 6 pixels per code point and 10 per line, so the sizes below are plain
    // arithmetic.
    CBlockTextRasteriser rasteriser;
    const CTextBlock block = MeasureTextLines(rasteriser, { "ab", "abcd" }, 3);
    // The widest line decides: "abcd" takes 24, and the block adds 8 around the text, giving 32.
    EXPECT_EQ(block.m_nWidth, 4 * 6 + 8);
    // The spacing counts once, between the two lines and not after the last.
    EXPECT_EQ(block.m_nHeight, 10 + 10 + 3 + 8);
    // A negative spacing pulls the lines together.
    EXPECT_EQ(MeasureTextLines(rasteriser, { "ab", "abcd" }, -4).m_nHeight, 10 + 10 - 4 + 8);
    // Code points, not bytes, are measured.
    EXPECT_EQ(MeasureTextLines(rasteriser, { "\xC3\xA9\xC3\xBC" }, 0).m_nWidth, 2 * 6 + 8);
}

// GoogleTest builds this anew for each test, so no file and no record of fonts or drawn lines
// carries over from one test to the next.
class TextImageWriterTest : public testing::Test
{
protected:
    std::string File() const { return m_folder.File("adv1.jpg"); }
    // Each call makes a new writer, but the rasteriser is the fixture's, so its records grow from
    // call to call within a test. A result other than kWritten counts as false.
    bool Write(const std::string& text, const CTextImageStyle& style, int32_t width = 60, int32_t height = 40)
    {
        CTextImageWriter writer(height, File(), width, 0, m_rasteriser);
        return writer.WriteTextImage(text, style) == CTextImageResult::kWritten;
    }

    ScratchFolder m_folder;
    CBlockTextRasteriser m_rasteriser;
};

TEST_F(TextImageWriterTest, NoFileWithoutText)
{
    // Text made up of line ends alone holds nothing to draw and counts as no text.
    for (const char* text : { "", "\n", "\r\n\n" }) {
        EXPECT_FALSE(Write(text, {})) << text;
        EXPECT_FALSE(std::filesystem::exists(File())) << text;
    }
    EXPECT_FALSE(Write("Sale", {}, 0, 40));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(TextImageWriterTest, LinesAreDrawnInTheirColumnBelowEachOther)
{
    CTextImageStyle style;
    style.m_strFace = "Liberation Serif";
    style.m_nPointSize = 12;
    style.m_bBold = true;
    style.m_nLineSpacing = 3;
    // The block is 4 * 6 + 8 = 32 wide and the lines take 12 and 24. Left starts at 4, centre at
    // 10 and 4, right at 16 and 4. These places are inside the block, so the 60 x 40 picture plays
    // no part in them.
    const struct
    {
        int32_t alignment;
        int32_t firstX;
        int32_t secondX;
    } columns[] = { { 0, 4, 4 }, { 4, (32 - 12) / 2, (32 - 24) / 2 }, { 7, 32 - 12 - 4, 32 - 24 - 4 } };
    for (const auto& column : columns) {
        // Without this the second pass would find four recorded lines and read the first pass's
        // places.
        m_rasteriser.m_vecDrawn.clear();
        style.m_nAlignment = column.alignment;
        ASSERT_TRUE(Write("ab\nabcd", style)) << column.alignment;
        ASSERT_EQ(m_rasteriser.m_vecDrawn.size(), 2u);
        EXPECT_EQ(m_rasteriser.m_vecDrawn[0].x, column.firstX);
        EXPECT_EQ(m_rasteriser.m_vecDrawn[0].y, 2);
        EXPECT_EQ(m_rasteriser.m_vecDrawn[1].x, column.secondX);
        // Two rows stay free above the first line; its height of 10 and the spacing of 3 put the
        // second at 15.
        EXPECT_EQ(m_rasteriser.m_vecDrawn[1].y, 2 + 10 + 3);
    }
    // 12 points are 16 pixels on a 96-dpi screen.
    ASSERT_FALSE(m_rasteriser.m_vecSelected.empty());
    EXPECT_EQ(m_rasteriser.m_vecSelected.back().m_strFace, "Liberation Serif");
    EXPECT_EQ(m_rasteriser.m_vecSelected.back().m_nPixelSize, 16);
    EXPECT_TRUE(m_rasteriser.m_vecSelected.back().m_bBold);
}

TEST_F(TextImageWriterTest, TabIsDrawnAsFourSpaces)
{
    ASSERT_TRUE(Write("a\tb", {}));
    ASSERT_EQ(m_rasteriser.m_vecDrawn.size(), 1u);
    EXPECT_EQ(m_rasteriser.m_vecDrawn[0].text, "a    b");
}

TEST_F(TextImageWriterTest, PlaceByAlignmentAndMargins)
{
    // Picture 100 x 50, text block 30 x 20, margins 7 and 5.
    const struct
    {
        // For 0 to 8, alignment / 3 picks left, centre or right and alignment % 3 picks top,
        // middle or bottom. Centre is (100 - 30) / 2 = 35 and right is 100 - 30 - 7 = 63.
        int32_t alignment;
        int32_t x;
        int32_t y;
    } cases[] = {
        { 0, 7, 5 }, { 1, 7, 5 + 15 }, { 2, 7, 5 + 30 }, // left
        { 3, 35, 5 }, { 4, 35, 5 + 15 }, { 5, 35, 5 + 30 }, // centre: no horizontal margin
        { 6, 63, 5 }, { 8, 63, 5 + 30 }, // right
        { 9, 7, 5 }, { -1, 7, 5 }, // unknown codes place at the top left
    };
    for (const auto& c : cases) {
        CTextImageWriter writer(50, File(), 100, 0, m_rasteriser);
        CTextImageStyle style;
        style.m_nAlignment = c.alignment;
        style.m_nMarginX = 7;
        style.m_nMarginY = 5;
        // Placing reads the stored style; a write stores it.
        writer.WriteTextImage("a", style);
        EXPECT_EQ(writer.PlaceText(30, 20), std::make_pair(c.x, c.y)) << c.alignment;
    }
}

TEST_F(TextImageWriterTest, TextWiderThanThePictureIsClipped)
{
    CTextImageStyle style;
    style.m_clrText = RGB(0, 0, 255);
    style.m_aclrGround = { RGB(255, 255, 0), RGB(255, 255, 0), RGB(255, 255, 0), RGB(255, 255, 0) };
    style.m_nAlignment = 4;
    style.m_nQuality = 2;
    // The block is 40 * 6 + 8 = 248 wide and 18 high for a picture of 20 x 12. Centred, it starts
    // at (20 - 248) / 2 = -114, so painting must cope with a negative place and with cells past
    // both sides.
    ASSERT_TRUE(Write(std::string(40, 'W'), style, 20, 12));
    const DecodedJpeg jpeg = DecodeJpeg(ReadWholeFile(File()));
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    EXPECT_EQ(jpeg.width, 20);
    EXPECT_EQ(jpeg.height, 12);
}

TEST(TextMask, EdgeRingFillsDiagonalSteps)
{
    CTextMask mask = MaskOf({
        ".....",
        "..#..",
        "...#.",
        ".....",
    });
    // Effect 0 adds no shadow or glow, which leaves the edge ring alone to check.
    MarkTextEffects(mask, 0);
    // (2,1) sees text lower right: the cell below it and both beside it;
    // (3,2) sees text upper left: the cell above it, which is (3,1).
    EXPECT_EQ(Row(mask, 0), (std::vector<uint8_t> { 0, 0, 0, 0, 0 }));
    // The ring is not symmetrical: the upper text cell also marks (1,1) on its far side, while
    // (4,2) beside the lower one stays empty.
    EXPECT_EQ(Row(mask, 1), (std::vector<uint8_t> { 0, 2, 1, 2, 0 }));
    EXPECT_EQ(Row(mask, 2), (std::vector<uint8_t> { 0, 0, 2, 1, 0 }));
    EXPECT_EQ(Row(mask, 3), (std::vector<uint8_t> { 0, 0, 0, 0, 0 }));
}

TEST(TextMask, StraightStrokesGetNoRing)
{
    CTextMask mask = MaskOf({
        ".....",
        ".###.",
        ".....",
    });
    MarkTextEffects(mask, 0);
    // No text cell here has a diagonal text neighbour, so nothing is marked and the mask comes
    // back unchanged.
    EXPECT_EQ(mask.m_vecCells, MaskOf({ ".....", ".###.", "....." }).m_vecCells);
}

TEST(TextMask, ShadowFallsOneStepDiagonally)
{
    // Effects 1 to 4 throw the shadow down right, down left, up right and up left of the text cell
    // at (2,2).
    const struct
    {
        int32_t effect;
        int32_t x;
        int32_t y;
    } shadows[] = { { 1, 3, 3 }, { 2, 1, 3 }, { 3, 3, 1 }, { 4, 1, 1 } };
    for (const auto& shadow : shadows) {
        // Marks are written into the mask itself, so each effect needs a fresh one.
        CTextMask big(5, 5);
        big.Cell(2, 2) = 1;
        MarkTextEffects(big, shadow.effect);
        EXPECT_EQ(big.At(shadow.x, shadow.y), kMaskShadow) << shadow.effect;
        EXPECT_EQ(std::count(big.m_vecCells.begin(), big.m_vecCells.end(), kMaskShadow), 1) << shadow.effect;
    }
}

TEST(TextMask, EdgeTurnedToShadowCastsNone)
{
    CTextMask mask = MaskOf({
        "......",
        "......",
        "..#...",
        "...#..",
        "......",
        "......",
    });
    MarkTextEffects(mask, 1);
    // The edge cell (2,3) lies under the edge cell (1,2)'s shadow, becomes
    // shadow itself, and so throws nothing onto (3,4).
    EXPECT_EQ(mask.At(2, 3), kMaskShadow);
    // Had shadows been cast from an untouched copy of the mask, (2,3) would still be an edge and
    // would mark this cell. Marking works within one mask, so the order in which cells are visited
    // decides the result.
    EXPECT_EQ(mask.At(3, 4), 0);
    EXPECT_EQ(mask.At(4, 4), kMaskShadow); // from the text cell (3,3)
    EXPECT_EQ(mask.At(4, 3), kMaskShadow); // from the edge cell (3,2)
}

TEST(TextMask, GlowLevelsByDistance)
{
    for (const auto& [effect, base] : { std::pair { 5, kMaskLightGlow }, std::pair { 6, kMaskDarkGlow } }) {
        // Five free cells on each side are more than the glow's reach of 3, so the border plays no
        // part.
        CTextMask mask(11, 11);
        mask.Cell(5, 5) = 1;
        MarkTextEffects(mask, effect);
        EXPECT_EQ(mask.At(5, 5), 1);
        EXPECT_EQ(mask.At(6, 5), base);
        EXPECT_EQ(mask.At(5, 4), base);
        // Distance is steps across plus steps down: (6,6) is 1 + 1 = 2, the same as (3,5), and
        // both get the second level.
        EXPECT_EQ(mask.At(6, 6), base + 1);
        EXPECT_EQ(mask.At(3, 5), base + 1);
        EXPECT_EQ(mask.At(8, 5), base + 2);
        EXPECT_EQ(mask.At(7, 6), base + 2);
        EXPECT_EQ(mask.At(4, 7), base + 2);
        // 2 + 2 = 4 steps lie past the last level at 3, so the glow is a diamond and not a square.
        EXPECT_EQ(mask.At(7, 7), 0);
        EXPECT_EQ(mask.At(9, 5), 0);
    }
}

TEST(TextMask, GlowKeepsTheNearerLevelAndReplacesTheEdge)
{
    CTextMask mask = MaskOf({
        "..........",
        "...#......",
        "....#.....",
        "..........",
    });
    MarkTextEffects(mask, 5);
    // (4,1) is an edge cell and at distance 1 from both text cells.
    EXPECT_EQ(mask.At(4, 1), kMaskLightGlow);
    // (6,2) is two from (4,2) along the row: middle.
    EXPECT_EQ(mask.At(6, 2), kMaskLightGlow + 1);
    // Each text cell is two steps from the other, yet glow does not overwrite text.
    EXPECT_EQ(mask.At(3, 1), 1);
    EXPECT_EQ(mask.At(4, 2), 1);
}

TEST(TextMask, EffectsStayInsideTheMask)
{
    // Both text cells sit in corners, so glow and shadow steps point outside the mask and must be
    // dropped. The second call also meets a mask that already holds glow marks.
    CTextMask mask = MaskOf({ "#.", ".#" });
    MarkTextEffects(mask, 5);
    MarkTextEffects(mask, 1);
    EXPECT_EQ(mask.m_vecCells.size(), 4u);
}

TEST(TextPaint, EachMarkPaintsItsColour)
{
    const COLORREF ground = RGB(100, 200, 40);
    const COLORREF text = RGB(0, 10, 250);
    const COLORREF glow = RGB(200, 60, 8);
    CTextMask mask(9, 1);
    // One pixel per mark: ground, text, edge, shadow, the three strengths of light glow, and the
    // strongest and weakest dark glow.
    const uint8_t marks[] = { 0, 1, kMaskEdge, kMaskShadow, 20, 21, 22, 30, 32 };
    std::copy(std::begin(marks), std::end(marks), mask.m_vecCells.begin());
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 9; ++i) {
        rgb.insert(rgb.end(), { 100, 200, 40 });
    }
    PaintTextMask(mask, 0, 0, rgb, 9, 1, text, glow, 70);
    const auto pixel
        = [&rgb](int x) { return RGB(rgb[size_t(x) * 3], rgb[size_t(x) * 3 + 1], rgb[size_t(x) * 3 + 2]); };
    EXPECT_EQ(pixel(0), ground);
    EXPECT_EQ(pixel(1), text);
    // The last argument, 70, is the ground's share of an edge pixel in percent; the text colour
    // gives the other 30. The result is (70, 143, 103).
    EXPECT_EQ(
        pixel(2), RGB((70 * 100 + 30 * 0) / 100, (70 * 200 + 30 * 10) / 100, (70 * 40 + 30 * 250) / 100));
    // The shadow is a fixed grey: neither the ground nor the text or glow colour enters into it.
    EXPECT_EQ(pixel(3), RGB(120, 120, 120));
    EXPECT_EQ(pixel(4), RGB(255, 255, 48)); // 100 + 200 and 200 + 60 clip
    // The second level adds half the glow colour, (100, 30, 4), and the third a quarter, (50, 15,
    // 2).
    EXPECT_EQ(pixel(5), RGB(200, 230, 44));
    EXPECT_EQ(pixel(6), RGB(150, 215, 42));
    EXPECT_EQ(pixel(7), RGB(45, 5, 0)); // minus the inverse, clipped at 0
    // A quarter of 255 is 63 in whole numbers, less a quarter of the glow colour: red loses 13 and
    // ends at 87, green loses 48 and ends at 152, blue would be 40 - 61 and clips at 0.
    EXPECT_EQ(pixel(8), RGB(100 - (63 - 50), 200 - (63 - 15), 0));
}

TEST(TextPaint, CellsOutsideThePictureAreSkipped)
{
    CTextMask mask(4, 4);
    std::fill(mask.m_vecCells.begin(), mask.m_vecCells.end(), 1);
    std::vector<uint8_t> rgb(3 * 3 * 3, 0);
    // At (-2, 1) the 4 x 4 mask spans columns -2 to 1 and rows 1 to 4, so it runs off the left and
    // the bottom of the 3 x 3 picture.
    PaintTextMask(mask, -2, 1, rgb, 3, 3, RGB(9, 9, 9), 0, 85);
    // Columns 0 and 1 of rows 1 and 2 are covered; nothing else changes.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool covered = y >= 1 && x <= 1;
            EXPECT_EQ(rgb[size_t(y * 3 + x) * 3], covered ? 9 : 0) << x << "," << y;
        }
    }
    PaintTextMask(mask, 100, -100, rgb, 3, 3, RGB(1, 1, 1), 0, 85);
    // Adding a cell index of 2 to INT32_MAX - 1 does not fit 32 bits, so cell places must be
    // worked out without that overflow. These last two calls need only return.
    PaintTextMask(mask, INT32_MAX - 1, INT32_MIN + 1, rgb, 3, 3, RGB(1, 1, 1), 0, 85);
}

TEST(TextGround, TwoAxisAndBilinearBlends)
{
    // The two-axis canvas takes these as left, top, right and bottom; the bilinear one takes them
    // as corners, clockwise from the top left.
    const std::array<COLORREF, 4> colours
        = { RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(100, 100, 100) };
    const std::vector<uint8_t> twoAxis = BuildTwoAxisCanvas(4, 2, colours);
    const std::vector<uint8_t> bilinear = BuildBilinearCanvas(4, 2, colours);
    ASSERT_EQ(twoAxis.size(), 24u);
    const auto at = [](const std::vector<uint8_t>& rgb, int x, int y) {
        const size_t i = size_t(y * 4 + x) * 3;
        return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
    };
    // Two axes at (1,1): down (50,150,50), across (150,0,50).
    EXPECT_EQ(at(twoAxis, 1, 1), RGB(100, 75, 50));
    EXPECT_EQ(at(twoAxis, 0, 0), RGB(100, 100, 0));
    // Bilinear: the first colour at the top left; at (1,1) top (150,50,0),
    // bottom (75,75,125).
    EXPECT_EQ(at(bilinear, 0, 0), RGB(200, 0, 0));
    // Column 1 of 4 takes three quarters of the left colour and one of the right, and row 1 of 2
    // half of each; (112.5, 62.5, 62.5) loses its fractions. Weights divide by the full size, so
    // the last column stops short of the right-hand colour.
    EXPECT_EQ(at(bilinear, 1, 1), RGB(112, 62, 62));
}

struct FillCase
{
    const char* name;
    int32_t width;
    int32_t height;
    std::array<COLORREF, 4> colours;
    int32_t fillWidth;
    int32_t fillHeight;
};

class LogoFillTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(LogoFillTest, FillSize)
{
    const FillCase& c = GetParam();
    const CRgbPicture fill = BuildTextGradientFill(c.width, c.height, c.colours);
    EXPECT_EQ(fill.m_nWidth, c.fillWidth);
    EXPECT_EQ(fill.m_nHeight, c.fillHeight);
    EXPECT_EQ(fill.m_vecRgb.size(), size_t(c.fillWidth) * size_t(c.fillHeight) * 3);
}

constexpr COLORREF kA = RGB(250, 10, 10);
constexpr COLORREF kB = RGB(10, 250, 10);
constexpr COLORREF kC = RGB(10, 10, 250);
constexpr COLORREF kD = RGB(200, 200, 0);

// The colours run left, top, right, bottom. Equal left and right make the fill 1 wide, equal top
// and bottom make it 1 high, and both make it 1 x 1. A single varying side follows the text up to
// 254: 400 is cut, 40 stays. With both varying, 10 x 12 keeps its size and 300 x 40 gets the 18 x
// 14 grid.
INSTANTIATE_TEST_SUITE_P(Logo, LogoFillTest,
    testing::Values(FillCase { "SmallTextOwnSize", 10, 12, { kA, kB, kC, kD }, 10, 12 },
        FillCase { "BigTextGrid", 300, 40, { kA, kB, kC, kD }, 18, 14 },
        FillCase { "OneColour", 300, 40, { kA, kB, kA, kB }, 1, 1 },
        FillCase { "DownOnly", 30, 400, { kA, kB, kA, kC }, 1, 254 },
        FillCase { "DownOnlyShort", 300, 40, { kA, kB, kA, kC }, 1, 40 },
        FillCase { "AcrossOnly", 400, 30, { kA, kB, kC, kB }, 254, 1 }),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(LogoPicture, TextTakesTheFillAndTheRestTheKey)
{
    CTextMask mask = MaskOf({
        "#.........",
        ".........#",
    });
    const std::array<COLORREF, 4> colours
        = { RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 0, 0), RGB(100, 100, 100) };
    const CRgbPicture picture = BuildLogoPicture(mask, colours);
    ASSERT_EQ(picture.m_nWidth, 10);
    ASSERT_EQ(picture.m_nHeight, 2);
    ASSERT_TRUE(picture.m_bKeyColour);
    const auto at = [&picture](int x, int y) {
        const size_t i = size_t(y * 10 + x) * 3;
        return RGB(picture.m_vecRgb[i], picture.m_vecRgb[i + 1], picture.m_vecRgb[i + 2]);
    };
    // 20 pixels: the fill is the text's own size; (0,0) is the mean of the
    // top and the left colour, (9,1) of the bottom and (0*1 + 200*9)/10.
    EXPECT_EQ(at(0, 0), RGB(50, 50, 50));
    EXPECT_EQ(at(9, 1), RGB((100 + 180) / 2, 50, 50));
    for (const auto& [x, y] : { std::pair { 1, 0 }, std::pair { 5, 1 } }) {
        EXPECT_EQ(at(x, y), picture.m_clrKey);
    }
    // If the key matched a fill colour, text pixels of that colour would turn transparent along
    // with the ground.
    EXPECT_NE(picture.m_clrKey, at(0, 0));
    EXPECT_NE(picture.m_clrKey, at(9, 1));
}

struct FitCase
{
    const char* name;
    std::string text;
    int32_t maxWidth;
    std::string fitted;
};

class FitTextTest : public testing::TestWithParam<FitCase>
{
};

// Each byte is 5 pixels wide, so a cut inside a character would still fit
// where the whole character does not.
TEST_P(FitTextTest, Shortens)
{
    const auto bytes = [](std::string_view text) { return int32_t(text.size()) * 5; };
    EXPECT_EQ(FitTextToWidth(GetParam().text, GetParam().maxWidth, bytes), GetParam().fitted);
}

// A width equal to the limit fits: "ab.." is 20. At 25, one two-byte letter and the dots take 20
// and two letters take 30, while a letter and a half would take exactly 25. The dots stay even at
// width 0, but an empty text needs none.
INSTANTIATE_TEST_SUITE_P(Fit, FitTextTest,
    testing::Values(FitCase { "FitsWhole", "abcd", 20, "abcd" },
        FitCase { "TwoLettersAndDots", "abcdef", 20, "ab.." },
        FitCase { "ZeroWidthGivesDots", "abcd", 0, ".." }, FitCase { "EmptyText", "", 0, "" },
        // Regression: the text was cut byte by byte, leaving half a character.
        FitCase { "CutsBetweenCodePoints", "\xC3\xA9\xC3\xA9\xC3\xA9", 25, "\xC3\xA9.." },
        FitCase { "FourByteCharacter", "a\xF0\x9F\x98\x80z", 25, "a.." }),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(TextFont, PointSizesBecomePixelsAt96Dpi)
{
    // Pixels are points * 96 / 72; 10 points would be 13.3 and become 13.
    EXPECT_EQ(PointSizeToPixels(12), 16);
    EXPECT_EQ(PointSizeToPixels(9), 12);
    EXPECT_EQ(PointSizeToPixels(10), 13);
    // Zero gives the same size as 12 points, and a negative size counts by its amount.
    EXPECT_EQ(PointSizeToPixels(0), 16);
    EXPECT_EQ(PointSizeToPixels(-12), 16);
    EXPECT_EQ(PointSizeToPixels(INT32_MAX), kMaxTextPixelSize);
    // The amount of INT32_MIN does not fit 32 bits, so plain negation cannot give it; both
    // extremes stop at the cap.
    EXPECT_EQ(PointSizeToPixels(INT32_MIN), kMaxTextPixelSize);
}

TEST(TextFont, FitTextMeasuresWithTheSelectedRasteriser)
{
    CBlockTextRasteriser rasteriser;
    CImageTextFont font(rasteriser);
    font.CreateByPointSize(10, "Liberation Sans", false);
    font.SelectIntoRasteriser();
    EXPECT_EQ(font.FitText("abcd", 24), "abcd");
    EXPECT_EQ(font.FitText("abcdef", 24), "ab..");
    // Five letters in ten bytes need 30 pixels, so two and the dots remain, filling 24. Measured
    // by bytes, only one letter would fit beside the dots.
    EXPECT_EQ(font.FitText("\xC3\xA9\xC3\xBC\xC3\xA9\xC3\xBC\xC3\xA9", 24), "\xC3\xA9\xC3\xBC..");
}

} // namespace
