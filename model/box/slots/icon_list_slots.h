// The Icon List element's settings in the element record; the icons
// themselves are its three parallel lists.
#pragma once

#include "model/box/element_slots.h"

namespace IconListSlots {

// 0 across from the left, 5 across from the right, 10 down.
inline constexpr CValueSlot Arrangement { 0 };
// Left, top and right; the bottom is not used.
inline constexpr CRectSlot Space { 0 };
// Between neighbouring icons.
inline constexpr CValueSlot EachSpace { 1 };
// The page's mode: 0 built-in icons, 1 (or any number but 0) a picture
// file.
inline constexpr CValueSlot CustomMode { 2 };
// The built-in icon picked last, which the picker shows again at a load.
inline constexpr CTextSlot Icon { 0 };
// The last picture file chosen with the browse button.
inline constexpr CTextSlot CustomPath { 1 };

} // namespace IconListSlots
