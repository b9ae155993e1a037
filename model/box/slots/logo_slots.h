// The Logo element's settings in the element record.
#pragma once

#include "model/box/element_slots.h"

namespace LogoSlots {
// A picture drawn from the text (set), or the user's picture file.
inline constexpr CFlagSlot TextImage { 0 };
inline constexpr CFlagSlot Bold { 1 };
// The default link has been given (InitLogoLink).
inline constexpr CFlagSlot LinkGiven { 2 };
inline constexpr CFlagSlot Linked { 3 };
inline constexpr CFlagSlot NewWindow { 4 };

// kTextAlignItems up to centre: 0 none, 1 left, 2 right, 3 centre.
inline constexpr CValueSlot Align { 0 };
// Points.
inline constexpr CValueSlot FontSize { 1 };

// left: the space on the aligned side; top: the space above.
inline constexpr CRectSlot Space { 0 };

// The text picture's fill: a ramp across and a ramp down.
inline constexpr CColorSlot ColorLeft { 4 };
inline constexpr CColorSlot ColorTop { 5 };
inline constexpr CColorSlot ColorRight { 6 };
inline constexpr CColorSlot ColorBottom { 7 };

inline constexpr CTextSlot Text { 0 };
inline constexpr CTextSlot Face { 1 };
inline constexpr CTextSlot Image { 2 };
inline constexpr CTextSlot Link { 3 };
} // namespace LogoSlots
