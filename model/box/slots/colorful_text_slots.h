// The Colorful Text element's settings in the element record: the
// defaults under its pieces and the look of their links.
#pragma once

#include "model/box/element_slots.h"

namespace ColorfulTextSlots {

inline constexpr CRectSlot Space { 0 };
inline constexpr CTextSlot Font { 0 };
inline constexpr CColorSlot TextColor { 0 };
inline constexpr CFloatSlot Size { 0 };
inline constexpr CValueSlot Unit { 0 };
inline constexpr CValueSlot Weight { 1 };
inline constexpr CValueSlot Align { 2 };

inline constexpr CColorSlot LinkColor { 1 };
inline constexpr CFlagSlot Underline { 0 };
inline constexpr CFlagSlot Bold { 1 };
// TextHoverKind: 0 no change, 1 bold, 2 underline, 3 colour, 4 underline
// and colour.
inline constexpr CValueSlot Hover { 3 };
inline constexpr CColorSlot HoverColor { 2 };

} // namespace ColorfulTextSlots
