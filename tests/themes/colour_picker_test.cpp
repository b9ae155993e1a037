// The custom colour picker's core: web values, the values shown, the
// variations and the palette marker.
#include "themes/core/colour_picker_core.h"

#include <gtest/gtest.h>

struct SWebCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    const char* text;
    // nullopt means the text is rejected and gives no colour, which is different from giving
    // black.
    std::optional<COLORREF> colour;
};

class WebValueTest : public testing::TestWithParam<SWebCase>
{
};

TEST_P(WebValueTest, ReadsTheTypedValue)
{
    EXPECT_EQ(ParseWebValue(GetParam().text), GetParam().colour);
}

// With three digits each one is doubled, so "F0A" reads as FF, 00, AA. A character that is not a
// hex digit counts as 0 in its own place: "1X" is 0x10 and "G1Z" is 00, 11, 00. The lengths 0, 5
// and 7 are rejected.
INSTANTIATE_TEST_SUITE_P(Picker, WebValueTest,
    testing::Values(SWebCase { "ThreeDigits", "F0A", RGB(0xFF, 0x00, 0xAA) },
        SWebCase { "SixLowerCase", "ff00aa", RGB(0xFF, 0x00, 0xAA) },
        SWebCase { "SixMixed", "12aB9c", RGB(0x12, 0xAB, 0x9C) },
        SWebCase { "NonHexCountsZero", "G1Z", RGB(0x00, 0x11, 0x00) },
        SWebCase { "NonHexInPair", "1X2345", RGB(0x10, 0x23, 0x45) },
        SWebCase { "FiveChangesNothing", "12345", std::nullopt }, SWebCase { "Empty", "", std::nullopt },
        SWebCase { "Seven", "1234567", std::nullopt }),
    [](const testing::TestParamInfo<SWebCase>& info) { return std::string(info.param.name); });

TEST(ColourPicker, WebValueIsRedFirst)
{
    // A COLORREF holds red in its lowest byte, so printing the raw number in hex would give
    // 0CAB12. The blue of 0x0C also checks that the leading zero is kept.
    EXPECT_EQ(FormatWebValue(RGB(0x12, 0xAB, 0x0C)), "12AB0C");
}

TEST(ColourPicker, SliderRanges)
{
    // 360 is accepted but lands on 359, the same place as "359"; 361 is already out of range.
    EXPECT_EQ(HueSliderFromText("360"), 359);
    EXPECT_EQ(HueSliderFromText("359"), 359);
    EXPECT_EQ(HueSliderFromText("361"), std::nullopt);
    EXPECT_EQ(HueSliderFromText("-1"), std::nullopt);
    EXPECT_EQ(ChannelSliderFromText("255"), 255);
    EXPECT_EQ(ChannelSliderFromText("256"), std::nullopt);
    EXPECT_EQ(ChannelSliderFromText("1a"), std::nullopt);
}

TEST(ColourPicker, GreysShowNoHueOrSaturation)
{
    EXPECT_EQ(ColourToHsiValues(RGB(90, 90, 90)), (std::array<int32_t, 3> { 0, 0, 90 }));
    EXPECT_EQ(ColourToHsiValues(RGB(0, 255, 0))[0], 119); // 119.99..., truncated
    EXPECT_EQ(HsiValuesToColour(0, 0, 128), RGB(128, 128, 128));
}

TEST(ColourPicker, VariationsInDrawingOrder)
{
    const std::array<COLORREF, 8> v = ColourVariations(RGB(10, 100, 240));
    // The first variation is the inverse, 255 minus each channel: 255 - 10, 255 - 100, 255 - 240.
    EXPECT_EQ(v[0], RGB(245, 155, 15));
    // The next three reorder the channels: red and green swapped, red and blue swapped, then all
    // three rotated.
    EXPECT_EQ(v[1], RGB(100, 10, 240));
    EXPECT_EQ(v[2], RGB(240, 100, 10));
    EXPECT_EQ(v[3], RGB(100, 240, 10));
    // The last four add 50, 25, -25 and -50 to each channel, held within 0 to 255: 240 + 50 stops
    // at 255 and 10 - 25 stops at 0.
    EXPECT_EQ(v[4], RGB(60, 150, 255));
    EXPECT_EQ(v[5], RGB(35, 125, 255));
    EXPECT_EQ(v[6], RGB(0, 75, 215));
    EXPECT_EQ(v[7], RGB(0, 50, 190));
}

namespace {

// A palette of one colour with a few marked pixels.
std::vector<COLORREF> Palette()
{
    // Pixels are stored column by column, so a scan in index order goes down x = 5 before it
    // reaches x = 40. That is why (5, 100) comes before (40, 2).
    std::vector<COLORREF> palette(size_t(kPaletteWidth) * kPaletteHeight, RGB(250, 250, 250));
    auto at = [&](int x, int y) -> COLORREF& { return palette[size_t(x) * kPaletteHeight + size_t(y)]; };
    at(5, 100) = RGB(10, 200, 30);
    at(40, 2) = RGB(10, 200, 30); // later column: not the first match
    at(7, 3) = RGB(100, 20, 20);
    at(9, 3) = RGB(100, 22, 20); // nearer, but later
    at(8, 0) = RGB(100, 21, 20);
    return palette;
}

} // namespace

TEST(ColourPicker, MarkerFindsFirstExactThenNearest)
{
    const std::vector<COLORREF> palette = Palette();
    // Black gets a fixed position although the closest pixel, (100, 20, 20), differs by 140 in
    // sum. Other colours that far off give nullopt.
    EXPECT_EQ(FindPaletteMarker(0, palette), (CPaletteMarker { 11, 140 }));
    EXPECT_EQ(FindPaletteMarker(RGB(10, 200, 30), palette), (CPaletteMarker { 5 + 11, 100 + 10 }));
    // Exact beats near; the nearest by summed difference, first on a tie.
    EXPECT_EQ(FindPaletteMarker(RGB(100, 21, 20), palette), (CPaletteMarker { 8 + 11, 0 + 10 }));
    // The summed differences are 2 at x = 7, 1 at x = 8 and 2 at x = 9, so x = 8 wins although x =
    // 7 is met first.
    EXPECT_EQ(FindPaletteMarker(RGB(100, 21, 21), palette), (CPaletteMarker { 8 + 11, 0 + 10 }));
    // Here the sums are 1, 2 and 3, so x = 7 wins.
    EXPECT_EQ(FindPaletteMarker(RGB(101, 20, 20), palette), (CPaletteMarker { 7 + 11, 3 + 10 }));
    // Nothing within 100: the marker stays.
    EXPECT_EQ(FindPaletteMarker(RGB(0, 0, 255), palette), std::nullopt);
    EXPECT_EQ(FindPaletteMarker(RGB(0, 0, 255), {}), std::nullopt);
}
