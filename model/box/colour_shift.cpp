/*
 * Shifts colours by way of hue, saturation and intensity, for one colour, a background or a whole
 * box. Both shift functions convert to HSI, cut the parts to whole numbers, move them and convert
 * back; brightening comes last, on the red, green and blue channels. They differ in scale: one
 * takes slider positions around 99, the other signed steps. The background and box functions
 * overwrite the colours in place, so repeated shifts add up and their rounding losses with them.
 */
#include "model/box/colour_shift.h"

#include "model/box/layout_box.h"

#include <algorithm>
#include <cmath>

namespace {

// The constants are the single-precision values the stored colours were
// shifted with, so a shift gives the same bytes as it always did.
constexpr double kTwoPi = 6.2831854820251465;
constexpr double kThirdPi = 1.0471975803375244;
constexpr double kPerStep = 0.0078125; // 1/128

// Cuts toward zero before limiting, so 254.9 gives 254.
int32_t Clamp255(double value)
{
    return std::clamp(static_cast<int32_t>(std::trunc(value)), 0, 255);
}

} // namespace

CHsiColour RgbToHsi(int32_t red, int32_t green, int32_t blue)
{
    // Black has intensity 0, by which the saturation below would be divided.
    if (red == 0 && green == 0 && blue == 0) {
        return {};
    }
    const double intensity = (red + green + blue) / 3.0;
    // For a grey the least channel equals the mean, so this is exactly 0 and the hue stays 0. Pure
    // red has mean 85 and least channel 0, which gives saturation 1.
    const double saturation = 1.0 - std::min({ red, green, blue }) / intensity;
    double hue = 0;
    if (saturation != 0) {
        const int64_t squares = int64_t(red - green) * (red - green) + int64_t(red - blue) * (green - blue);
        const double denominator = std::sqrt(static_cast<double>(squares));
        // Rounding can carry the quotient just past ±1, where the arc cosine
        // has no value.
        const double cosine
            = denominator > 0 ? std::clamp((2 * red - green - blue) * 0.5 / denominator, -1.0, 1.0) : 1.0;
        const double theta = std::acos(cosine);
        // The arc cosine covers only half the circle; more blue than green means the other half.
        // Pure blue has cosine -0.5, so theta is 120 degrees and the hue 240.
        hue = (blue > green ? kTwoPi - theta : theta) / kTwoPi;
    }
    return { hue * 360, saturation * 255, intensity };
}

CRgbColour HsiToRgb(double hue, double saturation, double intensity)
{
    if (intensity == 0) {
        return {};
    }
    if (saturation == 0) {
        const int32_t grey = Clamp255(intensity * 255);
        return { grey, grey, grey };
    }
    const double h = hue / 360;
    const double m = (1 - saturation) / 3;
    // The share of the leading channel in a third of the circle. The three shares add up to 1, so
    // each branch sets the least channel to m, the leading one by k and the last to the remainder.
    auto k = [saturation](double a) { return (1 + saturation * std::cos(a) / std::cos(kThirdPi - a)) / 3; };
    double red, green, blue;
    if (h < 1.0 / 3) {
        blue = m;
        red = k(kTwoPi * h);
        green = 1 - (red + blue);
    } else if (h < 2.0 / 3) {
        red = m;
        green = k(kTwoPi * (h - 1.0 / 3));
        blue = 1 - (red + green);
    } else {
        green = m;
        blue = k(kTwoPi * (h - 2.0 / 3));
        red = 1 - (green + blue);
    }
    // Intensity is the mean of the channels, hence the factor 3. A strong, bright colour can pass
    // 255 and is cut: hue 0 with saturation and intensity 1 gives red 765, stored as 255.
    const double scale = 3 * 255 * intensity;
    return { Clamp255(scale * red), Clamp255(scale * green), Clamp255(scale * blue) };
}

COLORREF ShiftColorByHsi(COLORREF colour, int32_t huePos, int32_t saturationPos, int32_t intensityPos)
{
    // Returning early matters because the way through HSI cuts fractions and could alter an
    // unshifted colour.
    if (huePos == 99 && saturationPos == 99 && intensityPos == 99) {
        return colour;
    }
    const int32_t h = huePos - 99;
    const int32_t s = saturationPos - 99;
    const int32_t i = intensityPos - 99;
    const CHsiColour hsi = RgbToHsi(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // Position 149 gives h 50 and a turn of 9000 / 99 = 90 degrees. The turn is at most 180 either
    // way, so one wrap is enough.
    int32_t hue = static_cast<int32_t>(std::trunc(hsi.m_fHue)) + (h * 180) / 99;
    if (hue < 0) {
        hue += 360;
    } else if (hue >= 360) {
        hue -= 360;
    }
    // With saturation 100, s = -50 takes away 50 and leaves 50, s = 50 gives 150, and s = -99
    // leaves grey.
    const int32_t saturation = std::clamp(static_cast<int32_t>(std::trunc(hsi.m_fSaturation))
            - static_cast<int32_t>(std::trunc(s * hsi.m_fSaturation / -99.0)),
        0, 255);
    int32_t intensity = static_cast<int32_t>(std::trunc(hsi.m_fIntensity));
    if (i < 0) {
        // At the lowest position an intensity of 200 loses 154 and keeps 46, so the colour does
        // not go black.
        intensity = std::max(intensity - static_cast<int32_t>(std::trunc(hsi.m_fIntensity * i * -kPerStep)), 0);
    }
    CRgbColour rgb = HsiToRgb(hue, saturation / 255.0, intensity / 255.0);
    if (i > 0) {
        // Each channel covers i/99 of its distance to 255: with i = 50 a channel of 57 gains 100,
        // and with i = 99 it becomes 255.
        for (int32_t* channel : { &rgb.m_nRed, &rgb.m_nGreen, &rgb.m_nBlue }) {
            *channel = std::clamp(*channel + static_cast<int32_t>(std::trunc(i * (255 - *channel) / 99.0)), 0, 255);
        }
    }
    return RGB(rgb.m_nRed, rgb.m_nGreen, rgb.m_nBlue);
}

COLORREF ShiftColourHsi(COLORREF colour, int32_t hue, int32_t saturation, int32_t intensity)
{
    if (hue == 0 && saturation == 0 && intensity == 0) {
        return colour;
    }
    const CHsiColour hsi = RgbToHsi(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // The single wrap below relies on hue staying within -180..180.
    int32_t h = static_cast<int32_t>(std::trunc(hsi.m_fHue)) + hue;
    if (h < 0) {
        h += 360;
    } else if (h >= 360) {
        h -= 360;
    }
    const double s0 = hsi.m_fSaturation;
    // With a stored saturation of 100, -64 gives 50, 64 gives 150 and -128 gives 0.
    const int32_t s = std::clamp(
        static_cast<int32_t>(std::trunc(s0)) - static_cast<int32_t>(std::trunc(saturation * s0 * -kPerStep)),
        0, 255);
    const double i0 = hsi.m_fIntensity;
    int32_t i = static_cast<int32_t>(std::trunc(i0));
    if (intensity < 0) {
        i = std::max(0, i - static_cast<int32_t>(std::trunc(i0 * intensity * -kPerStep)));
    }
    CRgbColour rgb = HsiToRgb(h, s / 255.0, i / 255.0);
    if (intensity > 0) {
        // With intensity 64 a channel of 55 gains half its distance to 255 and becomes 155; 128
        // makes it white.
        for (int32_t* channel : { &rgb.m_nRed, &rgb.m_nGreen, &rgb.m_nBlue }) {
            *channel = Clamp255(*channel + std::trunc(intensity * (255 - *channel) * kPerStep));
        }
    }
    return RGB(uint8_t(rgb.m_nRed), uint8_t(rgb.m_nGreen), uint8_t(rgb.m_nBlue));
}

void ShiftBackgroundColours(CBackgroundStyle& back, int32_t hue, int32_t saturation, int32_t intensity)
{
    // The colours are listed by hand, so one added to the record must be added here to be shifted
    // too.
    for (COLORREF* colour : { &back.m_clrColor, &back.m_clrGradient1, &back.m_clrGradient2, &back.m_clrGradient3,
             &back.m_clrDecorationBack, &back.m_clrDecoration1, &back.m_clrDecoration2, &back.m_clrExtra1,
             &back.m_clrExtra2, &back.m_clrUnderColor }) {
        *colour = ShiftColourHsi(*colour, hue, saturation, intensity);
    }
}

void ShiftBoxColours(CLayoutBox& box, int32_t hue, int32_t saturation, int32_t intensity)
{
    auto shift = [&](COLORREF& colour) { colour = ShiftColourHsi(colour, hue, saturation, intensity); };
    ShiftBackgroundColours(box.m_background, hue, saturation, intensity);
    for (auto* colours : { &box.m_border.m_aclrColor, &box.m_border.m_aclrShade, &box.m_border.m_aclrInner,
             &box.m_border.m_aclrOuter }) {
        std::for_each(colours->begin(), colours->end(), shift);
    }
    shift(box.m_font.m_clrColor);
    // Runs through all the colour slots, including those the box's kind does not use.
    box.m_element.ForEachColor(shift);
}
