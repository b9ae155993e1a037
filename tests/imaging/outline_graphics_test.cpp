#include "imaging/outline_graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOutline = CTGraphics::kOutlineColour;

// How much of the outline colour a pixel drawn over white holds, from 0
// (white) to 1 (the outline colour), read from the blue channel, where
// the two differ most.
double Ink(const CPixelCanvas& canvas, int x, int y)
{
    return (255.0 - GetBValue(canvas.GetPixel(x, y))) / (255.0 - GetBValue(kOutline));
}

// Whether the colour lies between white and the outline colour in every
// channel, as a mix of the two must.
bool IsMixOfWhiteAndOutline(COLORREF colour)
{
    return GetRValue(colour) >= GetRValue(kOutline) && GetGValue(colour) >= GetGValue(kOutline)
        && GetBValue(colour) >= GetBValue(kOutline);
}

struct SQuarterCase
{
    const char* name;
    double start;
    int radius;
    // The quarter's side of the centre: +1 right or down, -1 left or up.
    int sideX;
    int sideY;
};

class QuarterArcCoverage : public testing::TestWithParam<SQuarterCase>
{
};

// Column by column, the ink-weighted distance of the drawn curve from the
// centre line is the height of the ideal curve there; summed over the
// columns it is the quarter circle's area.
TEST_P(QuarterArcCoverage, MatchesTheAnalyticQuarterCircle)
{
    const SQuarterCase& c = GetParam();
    const int r = c.radius;
    const int centre = r + 6;
    CPixelCanvas canvas(2 * centre + 1, 2 * centre + 1, kWhite);
    CTGraphics().DrawArcAA(canvas, centre - r, centre - r, centre + r, centre + r, c.start, c.start + 90);

    double area = 0;
    double worstColumn = 0;
    int inkedPixelsOutsideQuarter = 0;
    for (int y = 0; y < canvas.GetHeight(); ++y)
        for (int x = 0; x < canvas.GetWidth(); ++x)
            if (Ink(canvas, x, y) > 0 && ((x - centre) * c.sideX < 0 || (y - centre) * c.sideY < 0))
                ++inkedPixelsOutsideQuarter;
    for (int dx = 0; dx <= r; ++dx) {
        const int x = centre + c.sideX * dx;
        double ink = 0;
        double moment = 0;
        for (int dy = 0; dy <= r + 1; ++dy) {
            const double w = Ink(canvas, x, centre + c.sideY * dy);
            ink += w;
            moment += w * dy;
        }
        const double exact = std::sqrt(double(r) * r - double(dx) * dx);
        // A quarter may leave its end pixel to the straight edge beside it.
        if (ink == 0) {
            ASSERT_TRUE(dx == 0 || dx == r) << "column " << dx << " has no ink";
            area += exact / 2;
            continue;
        }
        const double height = moment / ink;
        // The flat part puts the centroid on the curve; where the curve is
        // steep a column spans several rows and its centroid is their mean.
        if (double(dx) < r / std::sqrt(2.0))
            worstColumn = std::max(worstColumn, std::abs(height - exact));
        area += (dx == 0 || dx == r) ? height / 2 : height;
    }
    const double quarterCircle = M_PI * r * r / 4;
    EXPECT_NEAR(area, quarterCircle, 0.015 * quarterCircle);
    EXPECT_LT(worstColumn, 0.1);
    EXPECT_EQ(inkedPixelsOutsideQuarter, 0);
}

INSTANTIATE_TEST_SUITE_P(Quarters, QuarterArcCoverage,
    testing::Values(SQuarterCase { "TopRight15", 270, 15, 1, -1 },
        SQuarterCase { "BottomRight15", 0, 15, 1, 1 }, SQuarterCase { "BottomLeft15", 90, 15, -1, 1 },
        SQuarterCase { "TopLeft15", 180, 15, -1, -1 }, SQuarterCase { "TopRight60", 270, 60, 1, -1 },
        SQuarterCase { "BottomLeft60", 90, 60, -1, 1 }),
    [](const testing::TestParamInfo<SQuarterCase>& info) { return std::string(info.param.name); });

TEST(OutlineLine, HorizontalLineColoursOnlyItsOwnRowWhenItPassesThroughPixelCentres)
{
    CPixelCanvas canvas(30, 10, kWhite);
    CTGraphics().DrawLineAA(canvas, 2, 4, 25, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(canvas.GetPixel(x, y), y == 4 && x >= 2 && x <= 25 ? kOutline : kWhite)
                << x << "," << y;
}

struct SLineCase
{
    const char* name;
    int x1, y1, x2, y2;
};

class SlopedLine : public testing::TestWithParam<SLineCase>
{
};

// Across the line, each step splits one pixel's worth of ink between two
// neighbours so that their weighted middle lies on the ideal line.
TEST_P(SlopedLine, SplitsEachStepAcrossTwoPixelsCentredOnTheLine)
{
    const SLineCase& c = GetParam();
    CPixelCanvas canvas(40, 40, kWhite);
    CTGraphics().DrawLineAA(canvas, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(canvas.GetPixel(c.x1, c.y1), kOutline);
    EXPECT_EQ(canvas.GetPixel(c.x2, c.y2), kOutline);
    const bool flat = std::abs(c.y2 - c.y1) < std::abs(c.x2 - c.x1);
    const int from = flat ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2);
    const int to = flat ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
    for (int step = from + 1; step < to; ++step) {
        double ink = 0;
        double moment = 0;
        for (int across = 0; across < 40; ++across) {
            const double w = flat ? Ink(canvas, step, across) : Ink(canvas, across, step);
            ink += w;
            moment += w * across;
        }
        const double exact = flat ? c.y1 + double(c.y2 - c.y1) * (step - c.x1) / (c.x2 - c.x1)
                                  : c.x1 + double(c.x2 - c.x1) * (step - c.y1) / (c.y2 - c.y1);
        EXPECT_NEAR(ink, 1.0, 0.02) << "step " << step;
        EXPECT_NEAR(moment / ink, exact, 0.02) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, SlopedLine,
    testing::Values(SLineCase { "GentleDown", 1, 3, 35, 12 }, SLineCase { "GentleUpRightToLeft", 35, 5, 2, 20 },
        SLineCase { "Steep", 4, 2, 13, 37 }, SLineCase { "SteepBottomToTop", 30, 36, 21, 1 }),
    [](const testing::TestParamInfo<SLineCase>& info) { return std::string(info.param.name); });

TEST(RoundedTabOutline, DrawsFourEdgesWithRoundedCornersInAStripOf300By40)
{
    CPixelCanvas canvas(300, 40, kWhite);
    CTGraphics().DrawRoundedTabOutline(canvas, 39, 299);
    // The straight edges, in the pure colour where they pass through
    // pixel centres.
    for (int x = 86; x < 284; ++x) {
        EXPECT_EQ(canvas.GetPixel(x, 0), kOutline) << x;
        EXPECT_EQ(canvas.GetPixel(x, 39), kOutline) << x;
    }
    for (int y = 16; y < 24; ++y) {
        EXPECT_EQ(canvas.GetPixel(70, y), kOutline) << y;
        EXPECT_EQ(canvas.GetPixel(299, y), kOutline) << y;
    }
    // The corners are cut round: the box's corner pixels stay white.
    for (const auto& [x, y] : { std::pair { 70, 0 }, { 299, 0 }, { 70, 39 }, { 299, 39 } })
        EXPECT_EQ(canvas.GetPixel(x, y), kWhite) << x << "," << y;
    // Each corner is inked at 45 degrees, about 15 pixels from its centre.
    for (const auto& [x, y] : { std::pair { 284 + 10, 15 - 10 }, { 284 + 10, 24 + 10 }, { 85 - 10, 24 + 10 },
             { 85 - 10, 15 - 10 } })
        EXPECT_GT(Ink(canvas, x, y) + Ink(canvas, x + (x > 150 ? 1 : -1), y + (y > 20 ? 1 : -1)), 0.3)
            << x << "," << y;
    // Nothing left of the tab area, nothing inside it, and every pixel a
    // mix of white and the outline colour.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 69; ++x)
            EXPECT_EQ(canvas.GetPixel(x, y), kWhite) << x << "," << y;
        for (int x = 0; x < 300; ++x)
            EXPECT_TRUE(IsMixOfWhiteAndOutline(canvas.GetPixel(x, y))) << x << "," << y;
    }
    for (int x = 72; x < 297; ++x)
        EXPECT_EQ(canvas.GetPixel(x, 20), kWhite) << x;
}

TEST(RoundedTabOutline, ANarrowStripGetsAnEllipseInstead)
{
    CPixelCanvas canvas(100, 40, kWhite);
    CTGraphics().DrawRoundedTabOutline(canvas, 39, 89);
    // Centre (79, 19), radii 9 and 19: the top and bottom points exactly.
    EXPECT_EQ(canvas.GetPixel(79, 0), kOutline);
    EXPECT_EQ(canvas.GetPixel(79, 38), kOutline);
    // No straight top edge, and nothing beyond the box.
    EXPECT_EQ(canvas.GetPixel(86, 0), kWhite);
    for (int y = 0; y < 40; ++y)
        for (int x = 90; x < 100; ++x)
            EXPECT_EQ(canvas.GetPixel(x, y), kWhite) << x << "," << y;
    EXPECT_GT(Ink(canvas, 70, 19) + Ink(canvas, 71, 19), 0.5);
    EXPECT_GT(Ink(canvas, 88, 19) + Ink(canvas, 89, 19), 0.5);
}

TEST(RoundedTabOutline, DegenerateAndOutOfBoundsOutlinesDrawSafely)
{
    CPixelCanvas tiny(20, 5, kWhite);
    CTGraphics graphics;
    // A strip with no room: a flat ellipse (radius 0) is skipped.
    graphics.DrawRoundedTabOutline(tiny, 0, 70);
    graphics.DrawRoundedTabOutline(tiny, -1, 19);
    for (COLORREF pixel : tiny.GetPixels())
        EXPECT_EQ(pixel, kWhite);
    // Far outside the buffer: nothing is written, nothing breaks.
    graphics.DrawRoundedTabOutline(tiny, 400, 900);
    graphics.DrawArcAA(tiny, -50, -50, -10, -10, 0, 360);
    CPixelCanvas empty(0, 0, kWhite);
    graphics.DrawRoundedTabOutline(empty, 39, 299);
    EXPECT_TRUE(empty.GetPixels().empty());
}

} // namespace
