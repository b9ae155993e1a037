/*
 * Checks the images for straight border sides, the list bullets and the small arrow. Most tests
 * call a writer, which saves a GIF and returns its name and, for sides, also fills a side image
 * with the pixels and key colour; the GIF is then decoded and compared with colours worked out by
 * hand. The band profile and the search for an unused key colour are tested on plain vectors.
 * Transparent pixels are mapped to one marker value so that gaps can be written into the expected
 * lists.
 */
#include "imaging/frame_edges.h"
#include "imaging/pixels.h"

#include "decoders.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(230, 20, 10);

class FrameEdges : public testing::Test
{
protected:
    CImageOutputContext Context() const
    {
        // No box is given: these writers get their sizes and colours as arguments.
        return CImageOutputContext(nullptr, m_folder.Path().string(), m_folder.Path().string(), false, false);
    }
    DecodedGif Read(const std::string& reference) const
    {
        return DecodeGif(ReadWholeFile(m_folder.Path() / reference));
    }
    // The colours of a decoded frame, the transparent index as kTransparent.
    static std::vector<COLORREF> Colours(const DecodedGif& gif, size_t frame = 0)
    {
        // A frame without transparency has the index -1, which no byte equals, so its pixels all
        // go through the palette.
        std::vector<COLORREF> colours;
        for (const uint8_t index : gif.frames.at(frame).indices) {
            colours.push_back(
                int(index) == gif.frames.at(frame).transparentIndex ? kTransparent : gif.palette.at(index));
        }
        return colours;
    }
    // The high byte is set, which RGB never does, so the marker cannot equal a palette colour.
    static constexpr COLORREF kTransparent = 0xFF000000;

    ScratchFolder m_folder;
};

TEST_F(FrameEdges, SolidSideIsASquareOfItsColour)
{
    CFrameSideImage side;
    const std::string reference = WriteSolidEdgeImage(Context(), side, 3, kRed);
    EXPECT_EQ(reference, "dot1.gif");
    const DecodedGif gif = Read(reference);
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.width, 3);
    EXPECT_EQ(Colours(gif), std::vector<COLORREF>(9, kRed));
    EXPECT_EQ(side.m_nWidth, 3);
    EXPECT_FALSE(side.m_bKeyColour);
    EXPECT_EQ(side.m_vecRgb, PixelsToRgbBytes(std::vector<uint32_t>(9, kRed)));
    EXPECT_EQ(WriteSolidEdgeImage(Context(), side, 0, kRed), "");
    // GIF stores its sizes in 16 bits, so 70000 does not fit; like a width of 0 it yields an empty
    // name.
    EXPECT_EQ(WriteSolidEdgeImage(Context(), side, 70000, kRed), "");
}

TEST_F(FrameEdges, DottedSideKeyWrapsEveryChannel)
{
    CFrameSideImage side;
    const COLORREF grey = RGB(248, 248, 248);
    const DecodedGif gif = Read(WriteDottedEdgeImage(Context(), side, 2, 1, true, grey));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.width, 4);
    EXPECT_EQ(gif.height, 2);
    // Two rows of a 2-pixel dot followed by a gap of the same length.
    const std::vector<COLORREF> expected
        = { grey, grey, kTransparent, kTransparent, grey, grey, kTransparent, kTransparent };
    EXPECT_EQ(Colours(gif), expected);
    EXPECT_TRUE(side.m_bKeyColour);
    // The key is 248 + 10 = 258, which wraps to 2 in a byte.
    EXPECT_EQ(side.m_clrKey, RGB(2, 2, 2));
    // Down a left or right side the gap lies below the dot.
    EXPECT_EQ(Read(WriteDottedEdgeImage(Context(), side, 2, 1, false, grey)).height, 4);
    EXPECT_EQ(WriteDottedEdgeImage(Context(), side, 2, 0, false, grey), "");
}

TEST_F(FrameEdges, PulseAndBlinkFrames)
{
    CFrameSideImage side;
    const DecodedGif pulse = Read(WritePulseEdgeImage(Context(), side, 2, RGB(0, 0, 0)));
    ASSERT_TRUE(pulse.ok) << pulse.error;
    ASSERT_EQ(pulse.frames.size(), 11u);
    // Black brightens in steps of 30 up to 150 at frame 5 and returns the same way.
    const int levels[] = { 0, 30, 60, 90, 120, 150, 120, 90, 60, 30, 0 };
    for (size_t f = 0; f < 11; ++f) {
        const uint8_t v = uint8_t(levels[f]);
        EXPECT_EQ(Colours(pulse, f)[0], RGB(v, v, v)) << f;
        // Delays are in hundredths of a second: the two turning points, frames 0 and 5, hold for 1
        // s, the others for 0.25 s.
        EXPECT_EQ(pulse.frames[f].delay, f == 0 || f == 5 ? 100 : 25) << f;
    }
    // The side image holds the first frame only, here 2 x 2 black pixels.
    EXPECT_EQ(side.m_vecRgb, PixelsToRgbBytes(std::vector<uint32_t>(4, 0)));

    const DecodedGif blink = Read(WriteBlinkEdgeImage(Context(), side, 1, RGB(200, 200, 200), 50));
    ASSERT_TRUE(blink.ok) << blink.error;
    ASSERT_EQ(blink.frames.size(), 2u);
    EXPECT_EQ(Colours(blink, 1)[0], RGB(255, 255, 255));
    EXPECT_EQ(blink.frames[1].delay, 50);
}

TEST_F(FrameEdges, ShadingRunsFromTheColourThroughTheShade)
{
    CFrameSideImage side;
    const DecodedGif one = Read(WriteShadingEdgeImage(Context(), side, 2, 1, kRed, RGB(0, 0, 255), true));
    ASSERT_TRUE(one.ok);
    // A course of length 1 has no room for the shade, so both pixels across the side keep the
    // starting colour.
    EXPECT_EQ(Colours(one), std::vector<COLORREF>(2, kRed));
    const DecodedGif strip
        = Read(WriteShadingEdgeImage(Context(), side, 2, 256, kRed, RGB(0, 0, 255), false));
    ASSERT_TRUE(strip.ok);
    EXPECT_EQ(strip.width, 256);
    EXPECT_EQ(strip.height, 2);
    // Halfway along the 256 pixels the shade is reached in full; index 256 + 128 is the same
    // column in the second row.
    EXPECT_EQ(Colours(strip)[128], RGB(0, 0, 255));
    EXPECT_EQ(Colours(strip)[256 + 128], RGB(0, 0, 255));
}

TEST(BandedProfile, BandsLieOnTheirSideOfTheMainLine)
{
    const CEdgeBand main { 2, 0, RGB(1, 1, 1) };
    const CEdgeBand inner { 3, 1, RGB(100, 100, 100) };
    const CEdgeBand outer { 1, 0, RGB(9, 9, 9) };
    const std::vector<COLORREF> left = BuildBandedProfile(0, main, inner, outer);
    // Read from the outer edge inwards: 1 pixel of outer band, 2 of main line, then 3 of inner
    // band, which with style 1 darkens by 20 a pixel, 100, 80, 60.
    EXPECT_EQ(left,
        (std::vector<COLORREF> { RGB(9, 9, 9), RGB(1, 1, 1), RGB(1, 1, 1), RGB(100, 100, 100),
            RGB(80, 80, 80), RGB(60, 60, 60) }));
    std::vector<COLORREF> right = BuildBandedProfile(2, main, inner, outer);
    // On the right side the outer edge comes last, so the reversed profile must equal the left
    // one.
    std::reverse(right.begin(), right.end());
    EXPECT_EQ(right, left);

    const CEdgeBand ramp { 4, 3, RGB(0, 0, 200) };
    const std::vector<COLORREF> top = BuildBandedProfile(1, { 1, 0, RGB(200, 0, 0) }, {}, ramp);
    EXPECT_EQ(top.front(), RGB(0, 0, 200));
    // With style 3 the 4-pixel band blends towards the main line. Pixel 3 is three quarters there:
    // 200 * 3 / 4 = 150 red and 200 / 4 = 50 blue.
    EXPECT_EQ(top[3], RGB(150, 0, 50));
}

TEST_F(FrameEdges, BandedSidesDashTheirMainLineForEveryStyleAboveZero)
{
    CFrameSideImage side;
    const CEdgeBand inner { 1, 0, RGB(0, 200, 0) };
    const DecodedGif plain = Read(WriteBandedEdgeImage(Context(), side, 1, { 2, 0, kRed }, inner, {}));
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.width, 1);
    EXPECT_EQ(plain.height, 3);
    EXPECT_FALSE(side.m_bKeyColour);

    const DecodedGif dashed = Read(WriteBandedEdgeImage(Context(), side, 1, { 2, 3, kRed }, inner, {}));
    ASSERT_TRUE(dashed.ok);
    // Dash and gap are each as long as the main line is thick, 2 + 2 = 4. The inner band stays
    // solid across the gap.
    EXPECT_EQ(dashed.width, 4);
    EXPECT_EQ(dashed.height, 3);
    const std::vector<COLORREF> expected = { kRed, kRed, kTransparent, kTransparent, kRed, kRed, kTransparent,
        kTransparent, RGB(0, 200, 0), RGB(0, 200, 0), RGB(0, 200, 0), RGB(0, 200, 0) };
    EXPECT_EQ(Colours(dashed), expected);
    EXPECT_TRUE(side.m_bKeyColour);
    // The green band already uses red 0, so the key takes red 1, a value that no pixel has.
    EXPECT_EQ(side.m_clrKey, RGB(1, 20, 20));
}

TEST_F(FrameEdges, ShadedBandedSideShadesOnlyItsMainLine)
{
    CFrameSideImage side;
    const DecodedGif gif = Read(WriteShadedBandedEdgeImage(
        Context(), side, 0, 1, 3, kRed, RGB(0, 0, 250), { 1, 0, RGB(5, 5, 5) }, {}));
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.width, 2);
    EXPECT_EQ(gif.height, 3);
    // The course comes from the project's own function, so this test fixes the layout, one course
    // colour and one band pixel per row, plus the starting colour.
    const std::vector<COLORREF> course = BuildShadingCourse(3, kRed, RGB(0, 0, 250));
    const COLORREF band = RGB(5, 5, 5);
    const std::vector<COLORREF> expected = { course[0], band, course[1], band, course[2], band };
    EXPECT_EQ(course[0], kRed);
    EXPECT_EQ(Colours(gif), expected);
}

TEST(FreeKeyColour, SkipsEveryColourPresent)
{
    std::vector<uint8_t> rgb;
    EXPECT_EQ(FindFreeKeyColour(rgb), RGB(0, 20, 20));
    // These 256 greys without blue use up each red and each green value, so no key can be found by
    // a free red or green alone.
    for (int v = 0; v < 256; ++v) {
        rgb.insert(rgb.end(), { uint8_t(v), uint8_t(v), 0 });
    }
    // All reds and greens taken: (10, 20, 30) is free.
    EXPECT_EQ(FindFreeKeyColour(rgb), RGB(10, 20, 30));
    // Regression: the last fallback was returned although a pixel had it.
    rgb.insert(rgb.end(), { 10, 20, 30 });
    const COLORREF key = FindFreeKeyColour(rgb);
    // Which key comes back is left open; it only has to differ from all 257 pixels, three bytes
    // apiece.
    for (size_t i = 0; i < rgb.size(); i += 3) {
        EXPECT_NE(GetRgbPixel(rgb.data() + i), key);
    }
}

TEST_F(FrameEdges, BulletsAndArrow)
{
    const COLORREF colour = RGB(10, 100, 200);
    const COLORREF t = kTransparent;
    const DecodedGif square = Read(WriteListBulletImage(Context(), 0, colour));
    EXPECT_EQ(Colours(square), std::vector<COLORREF>(9, colour));
    const DecodedGif cut = Read(WriteListBulletImage(Context(), 1, colour));
    ASSERT_EQ(cut.width, 5);
    const std::vector<COLORREF> pixels = Colours(cut);
    // Indices 0, 4, 20 and 24 are the corners of the 5 x 5 bullet, and 12 is its centre.
    EXPECT_EQ(pixels[0], t);
    EXPECT_EQ(pixels[4], t);
    EXPECT_EQ(pixels[20], t);
    EXPECT_EQ(pixels[24], t);
    EXPECT_EQ(pixels[12], colour);
    EXPECT_EQ(WriteListBulletImage(Context(), 2, colour), "");
    const DecodedGif arrow = Read(WriteMoreArrowImage(Context(), colour));
    const COLORREF c = colour;
    // Three pixels a row over five rows: the filled run grows 1, 2, 3 and shrinks again, a
    // triangle pointing right.
    EXPECT_EQ(Colours(arrow), (std::vector<COLORREF> { c, t, t, c, c, t, c, c, c, c, c, t, c, t, t }));
    // The unknown bullet kind 2 returned an empty name and left no file.
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string> { "li1.gif", "li2.gif", "mo1.gif" }));
}

} // namespace
