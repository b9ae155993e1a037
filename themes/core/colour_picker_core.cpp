/*
 * Converts a colour between the forms a picker shows (hexadecimal text, whole HSI numbers, slider
 * positions) and maps between colours and window points. The functions keep nothing between calls;
 * text that cannot be used comes back as an empty optional, and HSI and variation results pass
 * through Channel before they are packed as bytes. MakePalettePixels and FindPaletteMarker share
 * one pixel order, so it has to change in both together. ColourInSwatchArea indexes the result of
 * ColourVariations by position, which makes that array's order the order on screen.
 */
#include "themes/core/colour_picker_core.h"

#include "model/box/colour_shift.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Knows upper-case letters only; ParseWebValue raises the text to upper case before it calls this.
int32_t HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// "12a" stops before the end, so these give nothing, as do an empty text and a number too large
// for int32_t.
std::optional<int32_t> NumberInRange(const std::string& text, int32_t low, int32_t high)
{
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

uint8_t Channel(int32_t value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

} // namespace

std::string FormatWebValue(COLORREF colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::optional<COLORREF> ParseWebValue(const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
        [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // The factor 17 doubles the digit: "f80" becomes F, 8, 0 and so 255, 136, 0, the same colour
    // as "ff8800".
    if (upper.size() == 3) {
        return RGB(uint8_t(HexDigit(upper[0]) * 17), uint8_t(HexDigit(upper[1]) * 17),
            uint8_t(HexDigit(upper[2]) * 17));
    }
    if (upper.size() == 6) {
        auto pair = [&](size_t i) { return uint8_t(HexDigit(upper[i]) * 16 + HexDigit(upper[i + 1])); };
        return RGB(pair(0), pair(2), pair(4));
    }
    return std::nullopt;
}

std::array<int32_t, 3> ColourToHsiValues(COLORREF colour)
{
    const CHsiColour hsi = RgbToHsi(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // The casts drop the fraction, so turning these numbers back with HsiValuesToColour may give a
    // slightly different colour.
    return { int32_t(hsi.m_fHue), int32_t(hsi.m_fSaturation), int32_t(hsi.m_fIntensity) };
}

COLORREF HsiValuesToColour(int32_t hue, int32_t saturation, int32_t intensity)
{
    // The hue goes in as degrees, while saturation and intensity are scaled from 0..255 to 0..1.
    const CRgbColour rgb = HsiToRgb(hue, saturation / 255.0, intensity / 255.0);
    return RGB(Channel(rgb.m_nRed), Channel(rgb.m_nGreen), Channel(rgb.m_nBlue));
}

std::optional<int32_t> ChannelSliderFromText(const std::string& text)
{
    return NumberInRange(text, 0, 255);
}

std::optional<int32_t> HueSliderFromText(const std::string& text)
{
    const std::optional<int32_t> hue = NumberInRange(text, 0, 360);
    if (!hue) {
        return std::nullopt;
    }
    return std::min(*hue, 359);
}

std::array<COLORREF, 8> ColourVariations(COLORREF colour)
{
    const int32_t r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    // Each channel is clamped by itself, so near the ends the step shrinks: (230, 100, 30) gives
    // (255, 150, 80) for +50 and (180, 50, 0) for -50.
    auto plus = [&](int32_t d) { return RGB(Channel(r + d), Channel(g + d), Channel(b + d)); };
    return { RGB(Channel(255 - r), Channel(255 - g), Channel(255 - b)), RGB(Channel(g), Channel(r), Channel(b)),
        RGB(Channel(b), Channel(g), Channel(r)), RGB(Channel(g), Channel(b), Channel(r)), plus(50), plus(25),
        plus(-25), plus(-50) };
}

std::optional<CPaletteMarker> FindPaletteMarker(COLORREF colour, const std::vector<COLORREF>& palette)
{
    colour &= 0xFFFFFF;
    if (colour == 0) {
        // This is where the grey column of MakePalettePixels first reaches 0: picture row 130,
        // plus kPaletteTop.
        return CPaletteMarker { kPaletteLeft, 140 };
    }
    // Bounds both searches: a shorter palette is searched as far as it goes, and pixels past the
    // picture's size are ignored.
    const size_t count = std::min(palette.size(), size_t(kPaletteWidth) * kPaletteHeight);
    // Undoes the column order: index 1000 is column 7, row 76, so the marker is at (18, 86).
    auto at = [](size_t i) {
        return CPaletteMarker { int32_t(i / kPaletteHeight) + kPaletteLeft, int32_t(i % kPaletteHeight) + kPaletteTop };
    };
    for (size_t i = 0; i < count; ++i) {
        if ((palette[i] & 0xFFFFFF) == colour) {
            return at(i);
        }
    }
    int32_t best = 100;
    std::optional<CPaletteMarker> marker;
    for (size_t i = 0; i < count; ++i) {
        const COLORREF pixel = palette[i];
        const int32_t distance = std::abs(GetRValue(pixel) - GetRValue(colour))
            + std::abs(GetGValue(pixel) - GetGValue(colour)) + std::abs(GetBValue(pixel) - GetBValue(colour));
        // Strictly less, so a distance of exactly 100 finds nothing and the first of several
        // equally near pixels wins.
        if (distance < best) {
            best = distance;
            marker = at(i);
        }
    }
    return marker;
}

std::vector<COLORREF> MakePalettePixels()
{
    constexpr int32_t kGreyWidth = 10;
    constexpr int32_t kSwatchTop = 120;
    static const COLORREF swatches[12] = { RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(128, 255, 0),
        RGB(0, 255, 0), RGB(0, 255, 128), RGB(0, 255, 255), RGB(0, 128, 255), RGB(0, 0, 255), RGB(128, 0, 255),
        RGB(255, 0, 255), RGB(255, 0, 128) };
    std::vector<COLORREF> pixels(size_t(kPaletteWidth) * kPaletteHeight);
    for (int32_t x = 0; x < kPaletteWidth; ++x) {
        for (int32_t y = 0; y < kPaletteHeight; ++y) {
            COLORREF colour = 0;
            if (x < kGreyWidth) {
                // Row 130 reaches 0 and row 131 would give -1, which the byte cast would turn into
                // white; the max keeps it black.
                const int32_t grey = std::max(0, 255 - y * 255 / (kPaletteHeight - 2));
                colour = RGB(uint8_t(grey), uint8_t(grey), uint8_t(grey));
            } else if (y >= kSwatchTop) {
                // Each swatch is 312 / 12 = 26 pixels wide: x = 36 is the first column of the
                // second one.
                colour = swatches[std::min((x - kGreyWidth) * 12 / (kPaletteWidth - kGreyWidth), 11)];
            } else {
                const int32_t hue = (x - kGreyWidth) * 360 / (kPaletteWidth - kGreyWidth);
                // Light at the top, the full colour at a third of the way down, dark below.
                const int32_t intensity = y < 40 ? 255 - y * 170 / 40 : 85 - (y - 40) * 75 / 80;
                // Both formulas meet at y = 40, where saturation becomes 255 and intensity 85; at
                // y = 119 intensity is down to 11.
                const int32_t saturation = y < 40 ? y * 255 / 40 : 255;
                colour = HsiValuesToColour(hue, saturation, intensity);
            }
            pixels[size_t(x) * kPaletteHeight + size_t(y)] = colour;
        }
    }
    return pixels;
}

COLORREF ColourInSwatchArea(int32_t x, int32_t y, COLORREF colour, COLORREF start)
{
    if (x >= 106 && x < 166 && y >= 164 && y < 224) {
        return start;
    }
    const std::array<COLORREF, 8> variations = ColourVariations(colour);
    const int32_t lefts[4] = { 176, 214, 252, 290 };
    for (int32_t row = 0; row < 2; ++row) {
        const int32_t top = row == 0 ? 164 : 197;
        for (int32_t column = 0; column < 4; ++column) {
            if (x >= lefts[column] && x < lefts[column] + 30 && y >= top && y < top + 27) {
                // The upper row shows the channel exchanges, the lower the brightness steps: (220,
                // 200) is row 1, column 1, so index 5, the +25 variation.
                return variations[size_t(row * 4 + column)];
            }
        }
    }
    // Gaps and points outside give plain white, which a caller cannot tell from a white variation.
    return RGB(255, 255, 255);
}
