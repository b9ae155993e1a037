// The custom colour picker without its window: the web value, the values
// shown for a colour, the ranges of its edits and sliders, the eight
// variations and the search for the palette marker.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The palette picture: 322 x 132 pixels, column by column (pixel (x, y) at
// x * 132 + y), drawn at (11, 10) in the window.
inline constexpr int32_t kPaletteWidth = 322;
inline constexpr int32_t kPaletteHeight = 132;
inline constexpr int32_t kPaletteLeft = 11;
inline constexpr int32_t kPaletteTop = 10;

// The colour as the web value shows it ("%02X%02X%02X", red first).
std::string FormatWebValue(COLORREF colour);
// A typed web value: 3 characters give each channel as a digit times 17, 6
// characters a pair per channel; a character that is no hexadecimal digit
// counts 0. Any other length gives nothing.
std::optional<COLORREF> ParseWebValue(const std::string& text);

// Hue (0..359 after truncation; 0 for greys), saturation and intensity as
// the whole numbers the edits show.
std::array<int32_t, 3> ColourToHsiValues(COLORREF colour);
// The colour of the hue, saturation and intensity sliders.
COLORREF HsiValuesToColour(int32_t hue, int32_t saturation, int32_t intensity);

// A typed red, green, blue, saturation or intensity (0..255) or hue
// (0..360): the slider position it moves to, or nothing. The hue slider
// stops at 359.
std::optional<int32_t> ChannelSliderFromText(const std::string& text);
std::optional<int32_t> HueSliderFromText(const std::string& text);

// The eight variations in drawing order: complement, red and green
// exchanged, red and blue exchanged, channels rotated; then each channel
// +50, +25, -25, -50.
std::array<COLORREF, 8> ColourVariations(COLORREF colour);

// Where the marker goes for the colour, in window coordinates: (11, 140)
// for black, else the first exact match column by column, else the
// nearest pixel whose summed channel difference is below 100; nothing when
// none is that close.
struct CPaletteMarker
{
    int32_t x = -1;
    int32_t y = -1;
    friend bool operator==(const CPaletteMarker&, const CPaletteMarker&) = default;
};
std::optional<CPaletteMarker> FindPaletteMarker(COLORREF colour, const std::vector<COLORREF>& palette);

// The palette picture's pixels (column by column), drawn here: a grey
// column from white down to black on the left, a field of hues from left to
// right running from light at the top through the full colour to dark, and
// a row of twelve swatches along the bottom.
std::vector<COLORREF> MakePalettePixels();

// The colour drawn at a window point of the swatch area (101, 164) to
// (321, 224): the starting colour's rectangle, a variation, or the white
// between them.
COLORREF ColourInSwatchArea(int32_t x, int32_t y, COLORREF colour, COLORREF start);
