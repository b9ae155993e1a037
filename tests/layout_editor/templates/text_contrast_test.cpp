// The contrast rule the shipped designs' texts are judged by: the ratios of
// known pairs (published with WCAG's examples and tools, and the ones a
// browser measured on the shipped designs), and the size and weight that
// make a text large.
#include "tests/layout_editor/templates/painted_text_check.h"

#include <gtest/gtest.h>

namespace {

using shippedtest::ContrastRatio;
using shippedtest::RequiredContrast;

struct CContrastCase
{
    const char* name;
    COLORREF text;
    COLORREF background;
    double ratio;
    // Half a unit of the ratio's last digit as published.
    double tolerance;
};

const CContrastCase kContrastCases[] = {
    { "BlackOnWhite", RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), 21.0, 0.005 },
    { "WhiteOnWhite", RGB(0xFF, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF), 1.0, 0.005 },
    { "Grey777JustFails", RGB(0x77, 0x77, 0x77), RGB(0xFF, 0xFF, 0xFF), 4.48, 0.005 },
    { "Grey767676JustPasses", RGB(0x76, 0x76, 0x76), RGB(0xFF, 0xFF, 0xFF), 4.54, 0.005 },
    { "RedOnWhite", RGB(0xFF, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), 4.0, 0.005 },
    { "BlueOnWhite", RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0xFF, 0xFF), 8.59, 0.005 },
    { "GreenOnBlack", RGB(0x00, 0xFF, 0x00), RGB(0x00, 0x00, 0x00), 15.3, 0.05 },
    { "TableTitleOnAccent", RGB(0x33, 0x33, 0x33), RGB(0x2F, 0x5D, 0x9A), 1.9, 0.05 },
    { "ShadeTitleOnShade", RGB(0xC6, 0xCA, 0xD0), RGB(0x57, 0x85, 0xC2), 2.3, 0.05 },
    { "SlateSideTitle", RGB(0xC4, 0xC6, 0xC8), RGB(0x82, 0x89, 0x93), 2.06, 0.005 },
};

class TextContrast : public testing::TestWithParam<CContrastCase>
{
};

TEST_P(TextContrast, IsTheRatioOfTheRelativeLuminancesEitherWayRound)
{
    const CContrastCase& pair = GetParam();
    EXPECT_NEAR(ContrastRatio(pair.text, pair.background), pair.ratio, pair.tolerance);
    EXPECT_DOUBLE_EQ(ContrastRatio(pair.background, pair.text), ContrastRatio(pair.text, pair.background));
}

INSTANTIATE_TEST_SUITE_P(KnownPairs, TextContrast, testing::ValuesIn(kContrastCases),
    [](const testing::TestParamInfo<CContrastCase>& info) { return std::string(info.param.name); });

TEST(TextContrastRule, AsksThreeForBoldTextOfFourteenPointsAndFourAndAHalfForTheRest)
{
    struct
    {
        double pixels;
        int weight;
        double required;
    } const cases[] = {
        { 18.6667, 700, 3.0 }, // 14 pt bold
        { 20, 700, 3.0 },
        { 18.5, 700, 4.5 },
        { 14, 700, 4.5 },
        { 20, 600, 4.5 },
        { 20, 400, 4.5 },
        { 32, 400, 4.5 },
    };
    for (const auto& text : cases) {
        EXPECT_EQ(RequiredContrast(text.pixels, text.weight), text.required)
            << text.pixels << " px, " << text.weight;
    }
}

} // namespace
