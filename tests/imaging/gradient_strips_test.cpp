/*
 * Checks one-pixel-thick colour strips at two levels: first as plain colour lists from the
 * builders, then as GIF files from the writers. The builder tests compare strips with tables, with
 * MixColours weights or with each other. The file tests write into a scratch folder through an
 * output context, decode the result and turn its indices back into colours, so that a written
 * strip can be held against the builder's list for the same length. Names, numbering and reuse of
 * the files are checked along the way.
 */
#include "imaging/gradient_strips.h"
#include "imaging/shared_random.h"
#include "imaging/strip_writers.h"
#include "model/box/layout_box.h"

#include "decoders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Colours whose channels all differ, so a channel or byte-order slip shows.
constexpr COLORREF kC1 = RGB(10, 200, 40);
constexpr COLORREF kC2 = RGB(250, 20, 130);
constexpr COLORREF kC3 = RGB(60, 70, 240);

// Every draw advances one shared state, so seeding must come first and the order of the draws is
// part of the expectation.
TEST(SharedRandom, FirstDrawsFromSeedOne)
{
    SeedSharedRandom(1);
    EXPECT_EQ(DrawSharedRandom(), 41);
    EXPECT_EQ(DrawSharedRandom(), 18467);
    EXPECT_EQ(DrawSharedRandom(), 6334);
    EXPECT_EQ(DrawSharedRandom(), 26500);
}

struct CStripCase
{
    const char* name;
    int style;
    int n;
    CColourStrip expected;
};

class GradientStyleStrips : public testing::TestWithParam<CStripCase>
{
};

// m_pBuild has one signature for all styles, so three colours are passed even where the expected
// strip uses one or two.
TEST_P(GradientStyleStrips, GiveTheTablesFirstEntries)
{
    const CStripCase& row = GetParam();
    const CGradientStyle* style = FindGradientStyle(row.style);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->m_pBuild(row.n, kC1, kC2, kC3), row.expected);
}

// Short lengths show the rounding. TwoTone gives the first colour to n / 2 pixels, rounded down:
// none of 1, one of 2, one of 3. EdgeFade has both ends in the second colour from two pixels on,
// but a single pixel takes the first. ThreeColoursEnds stops just short of the third colour, at 1
// to 254.
INSTANTIATE_TEST_SUITE_P(Builders, GradientStyleStrips,
    testing::Values(CStripCase { "LinearOnePixel", 1, 1, { kC1 } },
        CStripCase { "LinearAcrossOnePixel", 0, 1, { kC1 } },
        CStripCase { "CentreHighlightOnePixel", 2, 1, { kC1 } },
        CStripCase { "TopFadeOnePixel", 3, 1, { kC2 } },
        CStripCase { "UpperHighlightOnePixel", 4, 1, { kC1 } },
        CStripCase { "LowerHighlightOnePixel", 5, 1, { MixColours(kC1, 191, kC2, 1, 192) } },
        CStripCase { "BottomFadeOnePixel", 6, 1, { kC2 } }, CStripCase { "TwoToneOnePixel", 7, 1, { kC2 } },
        CStripCase { "StepOnePixel", 8, 1, { kC1 } }, CStripCase { "ThreeColoursOnePixel", 9, 1, { kC1 } },
        CStripCase { "SplitThreeColoursOnePixel", 10, 1, { kC1 } },
        CStripCase { "EdgeFadeOnePixel", 11, 1, { kC1 } },
        CStripCase { "LinearTwoPixels", 1, 2, { kC1, kC2 } },
        CStripCase { "EdgeFadeTwoPixels", 11, 2, { kC2, kC2 } },
        CStripCase { "TwoToneTwoPixels", 7, 2, { kC1, kC2 } },
        CStripCase { "TwoToneThreePixels", 7, 3, { kC1, kC2, kC2 } },
        CStripCase { "EdgeFadeThreePixelsMiddleIsFirstColour", 11, 3, { kC2, kC1, kC2 } },
        CStripCase { "ThreeColoursEnds", 9, 2, { kC1, MixColours(kC2, 1, kC3, 254, 255) } },
        CStripCase { "LengthZeroIsEmpty", 1, 0, {} }, CStripCase { "NegativeLengthIsEmpty", 4, -5, {} }),
    [](const testing::TestParamInfo<CStripCase>& info) { return std::string(info.param.name); });

TEST(LinearGradient, BlackToWhiteOverThreePixels)
{
    // The middle pixel lies at 127.5 and is cut to 127.
    EXPECT_EQ(BuildLinearGradient(3, RGB(0, 0, 0), RGB(255, 255, 255)),
        (CColourStrip { RGB(0, 0, 0), RGB(127, 127, 127), RGB(255, 255, 255) }));
}

TEST(LinearGradient, ExactUpTo256PixelsSampledBeyond)
{
    const CColourStrip exact = BuildLinearGradient(256, kC1, kC2);
    ASSERT_EQ(exact.size(), 256u);
    for (int k = 0; k < 256; ++k) {
        // The weights add up to 255, so pixel 0 is purely the first colour and pixel 255 purely
        // the second.
        EXPECT_EQ(exact[size_t(k)], MixColours(kC1, 255 - k, kC2, k, 255)) << k;
    }
    const CColourStrip sampled = BuildLinearGradient(257, kC1, kC2);
    ASSERT_EQ(sampled.size(), 257u);
    EXPECT_EQ(sampled.front(), kC1);
    EXPECT_EQ(sampled.back(), kC2);
    // Pixels 0 and 1 both sample entry 0 of the table.
    EXPECT_EQ(sampled[1], kC1);
    // At 200 pixels red climbs 240 in 199 steps, more than 1 each, so pixel 1 must already differ;
    // an equal colour would mean the short strip was sampled as well.
    EXPECT_NE(BuildLinearGradient(200, kC1, kC2)[1], kC1);
}

// The ramp mixes in 86ths: pixel 0 is all second colour, pixel 85 has 1 part of it left, and pixel
// 86 would have none, which is where the flat part begins. The bottom fade must be the exact
// mirror image.
TEST(TopFadeGradient, RampsOverTheTopThirdThenHoldsTheFirstColour)
{
    const CColourStrip strip = BuildTopFadeGradient(256, kC1, kC2);
    for (int k = 0; k <= 85; ++k) {
        EXPECT_EQ(strip[size_t(k)], MixColours(kC2, 86 - k, kC1, k, 86)) << k;
    }
    for (int k = 86; k < 256; ++k) {
        EXPECT_EQ(strip[size_t(k)], kC1) << k;
    }
    CColourStrip bottom = BuildBottomFadeGradient(256, kC1, kC2);
    std::reverse(bottom.begin(), bottom.end());
    EXPECT_EQ(bottom, strip);
}

// Only peaks and a few fixed points are compared. The upper and lower highlights peak at 64 and
// 191, which mirror each other, as 64 + 191 = 255.
TEST(StripShapes, HighlightsAndStepsPeakWhereTheirTablesSay)
{
    // 256 pixels sample every table entry once.
    const CColourStrip upper = BuildUpperHighlightGradient(256, kC1, kC2);
    EXPECT_EQ(upper[0], kC1);
    EXPECT_EQ(upper[64], kC2);
    const CColourStrip lower = BuildLowerHighlightGradient(256, kC1, kC2);
    EXPECT_EQ(lower[191], kC2);
    const CColourStrip centre = BuildCentreHighlightGradient(256, kC1, kC2);
    EXPECT_EQ(centre[128], kC2);
    const CColourStrip step = BuildStepGradient(256, kC1, kC2);
    EXPECT_EQ(step[128], kC2);
    const CColourStrip split = BuildSplitThreeColourGradient(256, kC1, kC2, kC3);
    EXPECT_EQ(split[128], kC3);
    const CColourStrip edge = BuildEdgeFadeStrip(256, kC1, kC2);
    EXPECT_EQ(edge[0], kC2);
    EXPECT_EQ(edge[255], kC2);
    EXPECT_EQ(edge[100], kC1);
}

// The last check asks for a band of 4 in a strip of 2: the band is cut to the strip and does not
// lengthen it.
TEST(BandStrips, BandAtEitherEnd)
{
    const COLORREF base = kC1;
    const COLORREF band = kC2;
    EXPECT_EQ(BuildLeadingBandStrip(5, 3, base, band), (CColourStrip { band, band, band, base, base }));
    EXPECT_EQ(BuildTrailingBandStrip(5, 3, base, band), (CColourStrip { base, base, band, band, band }));
    EXPECT_EQ(BuildTrailingBandStrip(2, 4, base, band), (CColourStrip { band, band }));
}

// Written strips, read back by giflib.
class StripFiles : public testing::Test
{
protected:
    // The writers' target is the scratch folder, which is why Read can resolve a returned
    // reference against that same folder.
    CImageOutputContext Context(const CLayoutBox* box = nullptr, bool reuse = false) const
    {
        return CImageOutputContext(box, m_folder.Path().string(), m_folder.Path().string(), false, reuse);
    }
    DecodedGif Read(const std::string& reference) const
    {
        return DecodeGif(ReadWholeFile(m_folder.Path() / reference));
    }
    // Goes through the palette, so a comparison does not depend on the order of its entries.
    static CColourStrip Colours(const DecodedGif& gif)
    {
        CColourStrip colours;
        for (const uint8_t index : gif.frames.at(0).indices) {
            colours.push_back(gif.palette.at(index));
        }
        return colours;
    }

    // gtest builds a new fixture object for each test, so every test has its own folder.
    ScratchFolder m_folder;
};

// A style that runs across takes its length from the box's width, 300, and one that runs down from
// its height, 40; the other side is 1 pixel. An unknown style or a context without a box gives an
// empty reference.
TEST_F(StripFiles, EveryBoxStyleWritesItsStripAcrossOrDown)
{
    CLayoutBox box;
    box.m_nWidth = 300;
    box.m_nHeight = 40;
    box.m_background.m_clrGradient1 = kC1;
    box.m_background.m_clrGradient2 = kC2;
    box.m_background.m_clrGradient3 = kC3;
    const CImageOutputContext context = Context(&box);
    for (int style = 0; style <= 11; ++style) {
        SCOPED_TRACE(style);
        const CGradientStyle& shape = *FindGradientStyle(style);
        const std::string reference = WriteBoxGradientStyle(context, style);
        EXPECT_EQ(reference.rfind(shape.m_pPrefix, 0), 0u) << reference;
        const DecodedGif gif = Read(reference);
        ASSERT_TRUE(gif.ok) << gif.error;
        EXPECT_EQ(gif.width, shape.m_bAcross ? 300 : 1);
        EXPECT_EQ(gif.height, shape.m_bAcross ? 1 : 40);
        EXPECT_EQ(gif.frames.at(0).transparentIndex, -1);
        EXPECT_EQ(Colours(gif), shape.m_pBuild(shape.m_bAcross ? 300 : 40, kC1, kC2, kC3));
    }
    EXPECT_EQ(WriteBoxGradientStyle(context, 12), "");
    EXPECT_EQ(WriteBoxGradientStyle(Context(nullptr), 1), "");
}

// Writers with the same prefix share one count: the edge fade follows the horizontal gradient as
// lrs2, and the upper highlight follows the centre one as umd2.
TEST_F(StripFiles, NamedWritersTakeTheirPrefixes)
{
    const CImageOutputContext context = Context();
    EXPECT_EQ(WriteVerticalGradientImage(10, context, kC1, kC2), "uds1.gif");
    EXPECT_EQ(WriteHorizontalGradientImage(10, context, kC1, kC2), "lrs1.gif");
    EXPECT_EQ(WriteEdgeFadeImage(10, context, kC1, kC2), "lrs2.gif");
    EXPECT_EQ(WriteCentreHighlightImage(10, context, kC1, kC2), "umd1.gif");
    EXPECT_EQ(WriteUpperHighlightImage(10, context, kC1, kC2), "umd2.gif");
    EXPECT_EQ(WriteTopBorderLineImage(10, context, 3, kC1, kC2), "btl1.gif");
    EXPECT_EQ(WriteBottomBorderLineImage(10, context, 4, kC1, kC2), "bbl1.gif");
    const DecodedGif right = Read(WriteRightBorderLineImage(6, context, 4, kC1, kC2));
    ASSERT_TRUE(right.ok) << right.error;
    EXPECT_EQ(right.width, 6);
    EXPECT_EQ(Colours(right), BuildTrailingBandStrip(6, 4, kC1, kC2));
}

TEST_F(StripFiles, LengthZeroWritesNothingAndRefersToNothing)
{
    EXPECT_EQ(WriteVerticalGradientImage(0, Context(), kC1, kC2), "");
    EXPECT_EQ(WriteLeftBorderLineImage(-1, Context(), 3, kC1, kC2), "");
    EXPECT_TRUE(m_folder.Names().empty());
}

// With reuse on, the second call must return the first file's name, and no btl2.gif may be left in
// the folder.
TEST_F(StripFiles, IdenticalLineStripsWithReuseEndUpAsOneFile)
{
    const CImageOutputContext context = Context(nullptr, true);
    const std::string first = WriteTopBorderLineImage(30, context, 3, kC1, kC2);
    const std::string second = WriteTopBorderLineImage(30, context, 3, kC1, kC2);
    EXPECT_EQ(first, "btl1.gif");
    EXPECT_EQ(second, first);
    EXPECT_EQ(m_folder.Names(), std::vector<std::string> { "btl1.gif" });
}

} // namespace
