// The Free Style element's settings in the element record: the user's
// fragment, the space around it and the look of its links.
#pragma once

#include "model/box/element_slots.h"

namespace FreeStyleSlots {

inline constexpr CTextSlot Html { 0 };
inline constexpr CRectSlot Space { 0 };
inline constexpr CFlagSlot LinkColorSet { 0 };
inline constexpr CColorSlot LinkColor { 0 };
inline constexpr CFlagSlot Underline { 1 };
inline constexpr CFlagSlot Bold { 2 };
// Set once the first-use underline has been given.
inline constexpr CFlagSlot UnderlineGiven { 3 };
// TextHoverKind: 0 no change, 1 bold, 2 underline, 3 colour, 4 underline
// and colour.
inline constexpr CValueSlot Hover { 0 };
inline constexpr CColorSlot HoverColor { 1 };

} // namespace FreeStyleSlots
