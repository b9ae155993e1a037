// Hue, saturation and intensity: the conversions to and from red, green and
// blue, and the colour shift that the layout colour adjustment and the
// global colour window apply to every colour of a box.
#pragma once

#include "model/types.h"

#include <cstdint>

class CBackgroundStyle;
class CLayoutBox;

struct CHsiColour
{
    double m_fHue = 0; // degrees, 0..360
    double m_fSaturation = 0; // 0..255
    double m_fIntensity = 0; // 0..255
};

struct CRgbColour
{
    int32_t m_nRed = 0;
    int32_t m_nGreen = 0;
    int32_t m_nBlue = 0;

    friend bool operator==(const CRgbColour&, const CRgbColour&) = default;
};

// Channels 0..255. Black gives all 0, a grey hue 0.
CHsiColour RgbToHsi(int32_t red, int32_t green, int32_t blue);
// hue in degrees, saturation and intensity 0..1; channels limited to 0..255.
CRgbColour HsiToRgb(double hue, double saturation, double intensity);

// Turns the hue by hue degrees (-180..180) and moves saturation and
// intensity by saturation/128 and intensity/128 (-128..128) of themselves
// (a positive intensity blends toward white). No shift at all returns the
// colour unchanged.
COLORREF ShiftColourHsi(COLORREF colour, int32_t hue, int32_t saturation, int32_t intensity);

// The Background page's shift of a gradient colour by three slider
// positions 0..198 (99 is the middle, no shift): the hue turns by up to 180
// degrees, the saturation goes towards grey or up, a lower intensity keeps
// down to 29/128 of itself and a higher one blends towards white. With all
// three in the middle the colour is returned unchanged.
COLORREF ShiftColorByHsi(COLORREF colour, int32_t huePos, int32_t saturationPos, int32_t intensityPos);

// Shifts the ten colours of a background record.
void ShiftBackgroundColours(CBackgroundStyle& background, int32_t hue, int32_t saturation, int32_t intensity);

// Shifts every colour a box holds (background, border, font and element
// colours), not its children's.
void ShiftBoxColours(CLayoutBox& box, int32_t hue, int32_t saturation, int32_t intensity);
