// The Icon List element's settings in the element record; the icons
// themselves are its three parallel lists.
#pragma once

#include "model/box/element_slots.h"

namespace IconListSlots {

// 0 across from the left, 5 across from the right (the numbers of the
// Image kind's sides), 10 down.
inline constexpr CValueSlot Arrangement { 0 };
inline constexpr int32_t kAcrossFromLeft = 0;
inline constexpr int32_t kAcrossFromRight = 5;
inline constexpr int32_t kDown = 10;
// Left, top and right; the bottom is not used.
inline constexpr CRectSlot Space { 0 };
// Between neighbouring icons.
inline constexpr CValueSlot EachSpace { 1 };
// The page's mode: 0 built-in icons, 1 (or any number but 0) a picture
// file.
inline constexpr CValueSlot CustomMode { 2 };
inline constexpr int32_t kBuiltInMode = 0;
// Each icon's source in the record's numbers: 0 a built-in icon, any other
// number the user's picture file.
inline constexpr int32_t kBuiltInIcon = 0;
// The built-in icon picked last, which the picker shows again at a load.
inline constexpr CTextSlot Icon { 0 };
// The last picture file chosen with the browse button.
inline constexpr CTextSlot CustomPath { 1 };

} // namespace IconListSlots
