// The box-style presets that several element pages offer: a solid
// background, then a flat, bordered, round or double round frame.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>

class CLayoutBox;

// The presets' names, in preset order (the last one ends in a blank).
inline constexpr std::array<const char*, 5> kBoxStylePresetNames
    = { "Set Color and Select", "Flat", "Flat with Border", "Round", "Double Round " };
inline constexpr int32_t kPresetColourOnly = 0;
inline constexpr int32_t kPresetFlat = 1;
inline constexpr int32_t kPresetFlatBorder = 2;
inline constexpr int32_t kPresetRound = 3;
inline constexpr int32_t kPresetDoubleRound = 4;

// The box's background becomes the solid colour; then preset 1 to 4 sets
// the frame (border widths, colours, corners, inner and outer lines) with
// the border colour. Preset 0 and unknown numbers change the background
// only.
void ApplyBoxStylePreset(CLayoutBox& box, COLORREF background, int32_t preset, COLORREF border);
