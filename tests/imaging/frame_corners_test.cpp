/*
 * Checks how two border sides meet in a corner image. The fixture holds a 20 x 20 box in one
 * colour, a 40 x 40 parent in another and four side images, and ties them together by pointer in
 * the corner inputs. A test fills the sides it needs, sets the corner type and size, makes a
 * corner and decodes the written GIF, where the colour of a pixel tells which layer it came from.
 * Key colour merging and the corner masks are also tested directly, without files.
 */
#include "imaging/frame_corners.h"
#include "imaging/pixels.h"
#include "model/box/layout_box.h"

#include "decoders.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kParent = RGB(20, 180, 60);
constexpr COLORREF kOwn = RGB(250, 240, 10);

// Builds a width x width square, so the one image fits a horizontal or a vertical side. The colour
// is stored as RGB bytes, the form the side images use.
CFrameSideImage SolidSide(int32_t width, COLORREF colour)
{
    CFrameSideImage side;
    side.m_nWidth = width;
    side.m_nHeight = width;
    side.m_vecRgb = PixelsToRgbBytes(std::vector<uint32_t>(size_t(width) * size_t(width), colour));
    return side;
}

class FrameCorners : public testing::Test
{
protected:
    FrameCorners()
    {
        m_box.m_nWidth = 20;
        m_box.m_nHeight = 20;
        m_pixels.assign(400, kOwn);
        m_parent.assign(40 * 40, kParent);
        // The inputs point at the fixture's own members, so a test can change a side, the box or
        // the pixels afterwards and the next corner sees it. Resizing the box also means resizing
        // m_pixels to match.
        m_inputs.m_pBox = &m_box;
        // Slots 0 to 3 are left, top, right and bottom: the top left corner below joins 0 and 1,
        // the bottom left one 0 and 3.
        m_inputs.m_apSides = { &m_sides[0], &m_sides[1], &m_sides[2], &m_sides[3] };
        m_inputs.m_pPixels = &m_pixels;
        m_inputs.m_nX = 5;
        m_inputs.m_nY = 5;
        m_inputs.m_pParentPixels = &m_parent;
        m_inputs.m_nParentWidth = 40;
        m_inputs.m_nParentHeight = 40;
    }
    void SetCorner(int type, int size)
    {
        m_box.m_border.m_rcCornerType = RECT { type, type, type, type };
        m_box.m_border.m_rcCornerSize = RECT { size, size, size, size };
    }
    CFrameCornerContext Context()
    {
        const std::string folder = m_folder.Path().string();
        return CFrameCornerContext(m_inputs, folder, folder, false, false);
    }
    std::vector<COLORREF> Read(const std::string& reference, int* width = nullptr) const
    {
        const DecodedGif gif = DecodeGif(ReadWholeFile(m_folder.Path() / reference));
        // EXPECT does not leave the helper, so a failed decode is reported here and then returned
        // as an empty vector.
        EXPECT_TRUE(gif.ok) << reference << ": " << gif.error;
        std::vector<COLORREF> colours;
        if (!gif.ok) {
            return colours;
        }
        if (width) {
            *width = gif.width;
        }
        for (const uint8_t index : gif.frames.at(0).indices) {
            colours.push_back(gif.palette.at(index));
        }
        return colours;
    }

    ScratchFolder m_folder;
    CLayoutBox m_box;
    CFrameSideImage m_sides[4];
    std::vector<uint32_t> m_pixels;
    std::vector<uint32_t> m_parent;
    CFrameCornerInputs m_inputs;
};

TEST_F(FrameCorners, ConnectedCornerMitresItsSides)
{
    m_sides[0] = SolidSide(3, kRed);
    m_sides[1] = SolidSide(3, kBlue);
    // With size 0 the corner takes its extent from the sides, here 3 x 3.
    SetCorner(1, 0);
    const std::string reference = Context().MakeTopLeftCorner();
    EXPECT_EQ(reference, "tl1.gif");
    // On the diagonal the two sides are averaged with halves dropped: 255 and 0 give 127.
    const COLORREF m = RGB(127, 0, 127);
    EXPECT_EQ(Read(reference), (std::vector<COLORREF> { m, kBlue, kBlue, kRed, m, kBlue, kRed, kRed, m }));
}

TEST_F(FrameCorners, TriangleCornerShowsTheParentOutsideItsCut)
{
    m_sides[2] = SolidSide(2, kRed);
    m_sides[1] = SolidSide(2, kBlue);
    SetCorner(3, 4);
    int width = 0;
    const std::vector<COLORREF> pixels = Read(Context().MakeCorner(CFrameCorner::TopRight), &width);
    ASSERT_EQ(width, 4);
    // x' counts from the right edge. Cells with x' + y' < 4 lie outside; the
    // diagonal x' + y' = 4 shows layer 0 of the sides.
    const auto at = [&](int xc, int yc) { return pixels[size_t(yc) * 4 + size_t(3 - xc)]; };
    EXPECT_EQ(at(0, 0), kParent);
    // Cells (1, 3) and (3, 1) both lie on the diagonal; the one nearer the right edge takes the
    // right side's red, the other the top side's blue.
    EXPECT_EQ(at(1, 3), kRed);
    EXPECT_EQ(at(3, 1), kBlue);
    // Layer 2 lies beyond the 2-pixel sides: the box's own background.
    EXPECT_EQ(at(3, 3), kOwn);
    // Softened: 10 parts parent and the one neighbour inside, over 11.
    const COLORREF softened
        = RGB(uint8_t((10 * 20 + 255) / 11), uint8_t(180 * 10 / 11), uint8_t(60 * 10 / 11));
    // The cell's sum is 3, just outside the cut, and its only inner neighbour is the red (1, 3).
    // That gives red 455 / 11 = 41, green 163 and blue 54.
    EXPECT_EQ(at(0, 3), softened);
}

TEST_F(FrameCorners, RoundFlatIsRoundWithoutSoftening)
{
    m_sides[0] = SolidSide(2, kRed);
    m_sides[3] = SolidSide(2, kBlue);
    SetCorner(2, 10);
    int width = 0;
    const std::vector<COLORREF> round = Read(Context().MakeBottomLeftCorner(), &width);
    ASSERT_EQ(width, 10);
    // The same corner again with type 4; the first result is already decoded, so the two can be
    // compared cell by cell.
    SetCorner(4, 10);
    const std::vector<COLORREF> flat = Read(Context().MakeBottomLeftCorner());
    ASSERT_EQ(flat.size(), 100u);
    // The outer corner lies outside the arc; inside the box the band shows.
    const auto at
        = [&](const std::vector<COLORREF>& p, int xc, int yc) { return p[size_t(9 - yc) * 10 + size_t(xc)]; };
    EXPECT_EQ(at(flat, 0, 0), kParent);
    EXPECT_EQ(at(flat, 9, 9), kOwn);
    int softened = 0;
    // Softening may touch only cells that the flat corner leaves to the parent. There the
    // differences are counted, and elsewhere both must agree exactly.
    for (size_t i = 0; i < flat.size(); ++i) {
        if (flat[i] == kParent) {
            softened += round[i] != kParent;
        } else {
            EXPECT_EQ(round[i], flat[i]) << i;
        }
    }
    EXPECT_GT(softened, 0);
}

TEST_F(FrameCorners, EmptyCornerShowsOnlyTheParent)
{
    SetCorner(5, 6);
    // Type 5 draws neither sides nor box, so all 6 x 6 pixels are the parent's.
    EXPECT_EQ(Read(Context().MakeBottomRightCorner()), std::vector<COLORREF>(36, kParent));
}

TEST_F(FrameCorners, CornerLargerThanItsBoxStaysInPhase)
{
    // Regression: the right corner's offset into a 3-wide box is negative;
    // the remainder of a negative value picked pixels before the buffer.
    m_box.m_nWidth = 3;
    m_box.m_nHeight = 3;
    m_pixels.assign(9, kOwn);
    m_sides[2] = SolidSide(2, kRed);
    m_sides[1] = SolidSide(2, kBlue);
    // The offset is 3 - 8 = -5. In C++ -5 % 3 is -2, while the column in phase is 1.
    SetCorner(2, 8);
    EXPECT_EQ(Read(Context().MakeTopRightCorner()).size(), 64u);
    SetCorner(1, 0);
    EXPECT_EQ(Read(Context().MakeTopRightCorner()).size(), 4u);
}

TEST_F(FrameCorners, DifferentKeysBecomeOneFreeKey)
{
    CFrameSideImage dotted = SolidSide(1, kRed);
    dotted.m_bKeyColour = true;
    dotted.m_clrKey = RGB(9, 9, 9);
    CFrameSideImage other = SolidSide(1, RGB(9, 9, 9)); // the first key is this one's colour
    other.m_bKeyColour = true;
    other.m_clrKey = RGB(0, 20, 20);
    // Each side is now a single pixel in its own key, so both pixels have to be rewritten when the
    // keys are merged.
    other.m_vecRgb = PixelsToRgbBytes(std::vector<uint32_t> { RGB(0, 20, 20) });
    dotted.m_vecRgb = PixelsToRgbBytes(std::vector<uint32_t> { RGB(9, 9, 9) });
    COLORREF key = 0;
    ASSERT_TRUE(UnifyKeyColour(dotted, other, key));
    EXPECT_EQ(dotted.m_clrKey, key);
    EXPECT_EQ(other.m_clrKey, key);
    EXPECT_EQ(dotted.PixelAt(0, 0), key);
    EXPECT_EQ(other.PixelAt(0, 0), key);
    // The other side's pixel already uses red 0, so the search moves on to red 1.
    EXPECT_EQ(key, RGB(1, 20, 20));
}

TEST_F(FrameCorners, MaskedCornerShowsTheBoxInTheDotsGaps)
{
    CFrameSideImage dotted;
    dotted.m_nWidth = 1;
    dotted.m_nHeight = 2;
    dotted.m_bKeyColour = true;
    dotted.m_clrKey = RGB(1, 2, 3);
    dotted.m_vecRgb = PixelsToRgbBytes(std::vector<uint32_t> { kRed, RGB(1, 2, 3) });
    m_sides[0] = dotted;
    m_sides[1] = SolidSide(1, kBlue);
    SetCorner(4, 3);
    const std::vector<COLORREF> pixels = Read(Context().MakeTopLeftCorner());
    ASSERT_EQ(pixels.size(), 9u);
    // Column 0 below the diagonal is the dotted side: red, then a gap.
    EXPECT_EQ(pixels[6], kRed);
    m_sides[0] = dotted;
    SetCorner(4, 4);
    // Row 3 of the 4-wide corner falls on the gap, where the key must give way to the box's own
    // colour.
    EXPECT_EQ(Read(Context().MakeTopLeftCorner())[4 * 3], kOwn);
}

TEST(CornerMasks, TriangleAndRound)
{
    const std::vector<int32_t> triangle = BuildTriangleCornerMask(4, 5, 5);
    EXPECT_EQ(triangle[0], 0);
    // Mask values are the layer plus 1, with 0 for outside: a sum of 4 at size 4 is layer 0, hence
    // 1, and the sum of 8 in the last cell gives 5.
    EXPECT_EQ(triangle[4], 1); // x' = 4, y' = 0
    EXPECT_EQ(triangle[4 * 5 + 4], 5);
    const std::vector<int32_t> round = BuildRoundCornerMask(10, 12, 10);
    EXPECT_EQ(round[0], 0);
    EXPECT_EQ(round[size_t(9) * 12 + 11], 10); // the last row and column count outwards
    EXPECT_EQ(round[size_t(5) * 12 + 11], 6);
}

} // namespace
