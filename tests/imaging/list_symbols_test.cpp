/*
 * Checks how list symbols are drawn, first as bare cell masks and then as finished GIF files. The
 * mask tests turn a built mask into strings of X and dots, so the expected shape can be read
 * straight from the table. The file tests send a symbol through WriteSymbolImage into a scratch
 * folder, read it back with DecodeGif and look up single pixels as row * width + column. Shape
 * errors show in the first group; colours, margins, frames and transparency show in the second.
 */
#include "imaging/list_symbols.h"

#include "decoders.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A mask without rows gives an empty vector, which is what the table expects of the refused cases.
std::vector<std::string> Rows(const CSymbolMask& mask)
{
    std::vector<std::string> rows;
    for (int32_t i = 0; i < mask.m_nHeight; ++i) {
        std::string row;
        for (int32_t j = 0; j < mask.m_nWidth; ++j) {
            row += mask.At(i, j) ? 'X' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// An empty rows list stands for a shape or size that must be refused. The name becomes part of the
// test's name, so it must be unique in the table and hold no spaces.
struct CMaskCase
{
    const char* name;
    int shape;
    int size;
    std::vector<std::string> rows;
};

class SymbolMasks : public testing::TestWithParam<CMaskCase>
{
};

TEST_P(SymbolMasks, MatchTheDrawnExamples)
{
    EXPECT_EQ(Rows(BuildSymbolMask(GetParam().shape, GetParam().size)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SymbolMasks,
    testing::Values(
        CMaskCase { "Triangle7", 0, 7, { "X...", "XX..", "XXX.", "XXXX", "XXX.", "XX..", "X..." } },
        CMaskCase { "Shift7", 1, 7, { "X...", "XX..", ".XX.", "..XX", ".XX.", "XX..", "X..." } },
        CMaskCase { "Shift4", 1, 4, { "X.", ".X", ".X", "X." } },
        CMaskCase { "DoubleShift7", 2, 7,
            { "X..X...", "XX.XX..", ".XX.XX.", "..XX.XX", ".XX.XX.", "XX.XX..", "X..X..." } },
        CMaskCase { "DoubleShift8", 2, 8,
            { ".X..X...", ".XX.XX..", "..XX.XX.", "...XX.XX", "...XX.XX", "..XX.XX.", ".XX.XX..",
                ".X..X..." } },
        CMaskCase { "Rhombus7", 4, 7,
            { "...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..." } },
        CMaskCase { "Plus8", 5, 8,
            { "...XX...", "...XX...", "...XX...", "XXXXXXXX", "XXXXXXXX", "...XX...", "...XX...",
                "...XX..." } },
        CMaskCase {
            "Arrow7", 6, 7, { ".......", "....X..", "XXXXXX.", "XXXXXXX", "XXXXXX.", "....X..", "......." } },
        CMaskCase { "Circle7", 7, 7,
            { "..XXX..", ".X...X.", "X.....X", "X.....X", "X.....X", ".X...X.", "..XXX.." } },
        CMaskCase { "Circle8", 7, 8,
            { "...XX...", ".XX..XX.", ".X....X.", "X......X", "X......X", ".X....X.", ".XX..XX.",
                "...XX..." } },
        CMaskCase { "FilledCircle8", 8, 8,
            { "...XX...", ".XXXXXX.", ".XXXXXX.", "XXXXXXXX", "XXXXXXXX", ".XXXXXX.", ".XXXXXX.",
                "...XX..." } },
        // The drawn example of size 4 shows three rows; the rule (every cell
        // but the four corners) gives the fourth.
        CMaskCase { "RoundSquare4", 9, 4, { ".XX.", "XXXX", "XXXX", ".XX." } },
        CMaskCase { "CircleOfOne", 7, 1, { "X" } }, CMaskCase { "CircleOfTwo", 8, 2, { "XX", "XX" } },
        CMaskCase { "UnknownShape", 10, 5, {} }, CMaskCase { "SizeZero", 0, 0, {} },
        CMaskCase { "NegativeSize", 3, -5, {} }, CMaskCase { "BeyondTheLargestSize", 7, 4097, {} }),
    [](const testing::TestParamInfo<CMaskCase>& info) { return std::string(info.param.name); });

TEST(SymbolMaskBuilders, RefuseSizesOutsideOneTo4096BeforeAllocating)
{
    // Regression: (size + 1) / 2 overflowed and negative sides wrapped in
    // the cell count.
    for (const int32_t size : { -7, 0, 4097, std::numeric_limits<int32_t>::max() }) {
        // The trace adds the size to a failure message, since the same five checks run for all
        // four sizes. 0 and 4097 lie just outside the two ends of the range.
        SCOPED_TRACE(size);
        EXPECT_TRUE(BuildTriangleMask(size).m_vecCells.empty());
        EXPECT_TRUE(BuildThickShiftMask(size).m_vecCells.empty());
        EXPECT_TRUE(BuildDoubleShiftMask(size).m_vecCells.empty());
        EXPECT_TRUE(BuildRhombusMask(size).m_vecCells.empty());
        EXPECT_TRUE(BuildCircleMask(size, true).m_vecCells.empty());
    }
}

// RGB() leaves the top byte zero, so this value cannot equal a colour made with it.
constexpr COLORREF kT = 0xFF000000; // transparent in decoded pictures

class SymbolFiles : public testing::Test
{
protected:
    DecodedGif Write(int shape, int frame, int direction, int size, COLORREF c1, COLORREF c2,
        COLORREF frameColour, int hm = 0, int vm = 0)
    {
        const std::string folder = m_folder.Path().string();
        const std::string reference
            = WriteSymbolImage(CImageOutputContext(nullptr, folder, folder, false, false), shape, frame,
                direction, size, c1, c2, frameColour, hm, vm);
        return DecodeGif(ReadWholeFile(m_folder.Path() / reference));
    }
    static std::vector<COLORREF> Colours(const DecodedGif& gif)
    {
        std::vector<COLORREF> colours;
        // A picture without a transparent colour has the index -1, which no uint8_t can equal, so
        // its pixels all get their palette colours. The at() calls throw on a missing frame or a
        // bad palette index.
        for (const uint8_t index : gif.frames.at(0).indices) {
            colours.push_back(int(index) == gif.frames[0].transparentIndex ? kT : gif.palette.at(index));
        }
        return colours;
    }

    ScratchFolder m_folder;
};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST_F(SymbolFiles, TriangleRunsFromItsBackToItsTipInEveryDirection)
{
    // Size 7 gives the Triangle7 mask, 4 columns by 7 rows, so row 3 is the full row from back to
    // tip. Row 0 holds one cell, in column 0, and its column 1 must be transparent.
    const DecodedGif right = Write(0, 0, 1, 7, kRed, kBlue, 0);
    ASSERT_TRUE(right.ok) << right.error;
    EXPECT_EQ(right.width, 4);
    EXPECT_EQ(right.height, 7);
    const std::vector<COLORREF> r = Colours(right);
    EXPECT_EQ(r[3 * 4 + 0], kRed);
    EXPECT_EQ(r[3 * 4 + 3], kBlue);
    EXPECT_EQ(r[0 * 4 + 1], kT);

    // Direction 0 mirrors the picture: the tip is now in column 0, and the single cell of row 0
    // moves to column 3, still in the back's colour.
    const std::vector<COLORREF> left = Colours(Write(0, 0, 0, 7, kRed, kBlue, 0));
    EXPECT_EQ(left[3 * 4 + 0], kBlue);
    EXPECT_EQ(left[0 * 4 + 3], kRed);

    // Direction 2 swaps the sides to 7 by 4. They are asserted first because the offsets below
    // rely on a row length of 7.
    const DecodedGif up = Write(0, 0, 2, 7, kRed, kBlue, 0);
    ASSERT_EQ(up.width, 7);
    ASSERT_EQ(up.height, 4);
    const std::vector<COLORREF> u = Colours(up);
    EXPECT_EQ(u[0 * 7 + 3], kBlue); // the tip in row 0
    EXPECT_EQ(u[3 * 7 + 0], kRed);
    EXPECT_EQ(u[0 * 7 + 0], kT);
}

TEST_F(SymbolFiles, SquareSwapsItsColours)
{
    const std::vector<COLORREF> square = Colours(Write(3, 0, 1, 3, kRed, kBlue, 0));
    EXPECT_EQ(square[0], kBlue);
    // Halfway between 255 and 0 is 127.5; the expected channels drop the fraction.
    EXPECT_EQ(square[1], RGB(127, 0, 127));
    EXPECT_EQ(square[2], kRed);
}

TEST_F(SymbolFiles, FramesBoxesAndRectangles)
{
    const COLORREF frame = RGB(10, 200, 30);
    // A triangle of size 5 has 3 columns and 5 rows. Margins of 2 on both sides make it 3 + 4 = 7
    // wide and 5 + 4 = 9 high.
    const DecodedGif box = Write(0, 1, 1, 5, kRed, kBlue, frame, 2, 2);
    ASSERT_EQ(box.width, 7);
    ASSERT_EQ(box.height, 9);
    EXPECT_EQ(box.frames[0].transparentIndex, -1);
    EXPECT_EQ(Colours(box)[0], frame);

    const DecodedGif rectangle = Write(0, 3, 1, 5, kRed, kBlue, frame, 2, 2);
    const std::vector<COLORREF> r = Colours(rectangle);
    EXPECT_EQ(r[0], frame);
    EXPECT_EQ(r[1 * 7 + 1], kT);
    // Frame 4 leaves the corner pixel transparent and starts the frame colour beside it, where
    // frame 3 colours the corner too.
    const std::vector<COLORREF> rounded = Colours(Write(0, 4, 1, 5, kRed, kBlue, frame, 2, 2));
    EXPECT_EQ(rounded[0], kT);
    EXPECT_EQ(rounded[1], frame);
    // Negative margins are taken as 0: the symbol stays in its grid.
    EXPECT_EQ(Write(0, 3, 1, 5, kRed, kBlue, frame, -3, -3).width, 3);
}

TEST_F(SymbolFiles, KeyDiffersFromTheFrameColourToo)
{
    // Regression: the key came from the gradient alone, so a frame colour
    // equal to it vanished. The gradient of 2 columns has reds 255 and 0.
    const COLORREF frame = RGB(1, 20, 20);
    const std::vector<COLORREF> pixels
        = Colours(Write(0, 3, 1, 2, RGB(255, 5, 5), RGB(0, 5, 5), frame, 1, 1));
    // Pixel 0 is a corner of the rectangle. If the transparent key equalled the frame colour,
    // Colours would report kT here.
    EXPECT_EQ(pixels[0], frame);
}

TEST_F(SymbolFiles, PlaceholderIsBorderedAndBounded)
{
    const std::string folder = m_folder.Path().string();
    const CImageOutputContext context(nullptr, folder, folder, false, false);
    const DecodedGif tall
        = DecodeGif(ReadWholeFile(m_folder.Path() / WritePlaceholderImage(context, 0, 5000)));
    ASSERT_TRUE(tall.ok);
    EXPECT_EQ(tall.width, 1);
    EXPECT_EQ(tall.height, 1800);
    // A picture one pixel wide is all border, hence 1800 black pixels. The round brackets matter:
    // braces would make a vector of the two values 1800 and 0.
    EXPECT_EQ(Colours(tall), std::vector<COLORREF>(1800, 0));
    const DecodedGif small = DecodeGif(ReadWholeFile(m_folder.Path() / WritePlaceholderImage(context, 3, 3)));
    EXPECT_EQ(Colours(small), (std::vector<COLORREF> { 0, 0, 0, 0, 0xFFFFFF, 0, 0, 0, 0 }));
}

} // namespace
