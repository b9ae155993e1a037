// The Advert element's settings in the element record.
#pragma once

#include "model/box/element_slots.h"

namespace AdvertSlots {
// A picture drawn from the text (set), or the user's picture file.
inline constexpr CFlagSlot TextImage { 0 };
inline constexpr CFlagSlot Bold { 1 };
inline constexpr CFlagSlot NewWindow { 2 };
// The user's picture is stretched or shrunk to the box.
inline constexpr CFlagSlot Stretch { 3 };

// The text's place in the picture: 0..8, left-top to right-bottom, down
// each column first.
inline constexpr CValueSlot TextPosition { 0 };
inline constexpr int32_t kCentreTop = 3;
inline constexpr int32_t kCentreMiddle = 4;
inline constexpr int32_t kCentreBottom = 5;
inline constexpr CValueSlot FontSize { 1 };
// The JPEG's quality: 0 small file, 1 average, 2 high.
inline constexpr CValueSlot Quality { 2 };
// 0 smooth, 1 focus.
inline constexpr CValueSlot TextDrawing { 3 };
// None, a grey shadow to one of four sides, a light ("brighten") or a dark
// ("darken") glow in the effect colour.
inline constexpr CValueSlot Effect { 4 };
inline constexpr int32_t kEffectNone = 0;
inline constexpr int32_t kShadowLowerRight = 1;
inline constexpr int32_t kShadowLowerLeft = 2;
inline constexpr int32_t kShadowUpperRight = 3;
inline constexpr int32_t kShadowUpperLeft = 4;
inline constexpr int32_t kLightGlow = 5;
inline constexpr int32_t kDarkGlow = 6;
// The extra space between the text's lines.
inline constexpr CValueSlot LineSpace { 5 };
// How the four background colours meet: 0 rectangle, 1 rhombus.
inline constexpr CValueSlot ColorArrangement { 6 };
inline constexpr int32_t kRectangleColours = 0;
inline constexpr int32_t kRhombusColours = 1;

// left: the text's space from the side; top: from the top.
inline constexpr CRectSlot Space { 0 };

inline constexpr CColorSlot TextColor { 0 };
// The colour of the brighten and darken effects.
inline constexpr CColorSlot EffectColor { 1 };
// The four background colours.
inline constexpr CColorSlot BackColor1 { 4 };
inline constexpr CColorSlot BackColor2 { 5 };
inline constexpr CColorSlot BackColor3 { 6 };
inline constexpr CColorSlot BackColor4 { 7 };

inline constexpr CTextSlot Link { 0 };
// The text's lines, separated by line breaks.
inline constexpr CTextSlot Text { 1 };
inline constexpr CTextSlot Face { 2 };
inline constexpr CTextSlot Image { 3 };

// The effects drawn in the effect colour: the page offers the colour for
// them, the text picture uses it.
constexpr bool EffectUsesColour(int32_t effect)
{
    return effect == kLightGlow || effect == kDarkGlow;
}
} // namespace AdvertSlots
