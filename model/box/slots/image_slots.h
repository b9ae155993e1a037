// The Image element's settings in the element record: the picture file,
// its place and its size.
#pragma once

#include "model/box/element_slots.h"

namespace ImageSlots {

inline constexpr CTextSlot Path { 0 };
// 0 at the left, 5 at the right.
inline constexpr CValueSlot Align { 0 };
inline constexpr int32_t kAtLeft = 0;
inline constexpr int32_t kAtRight = 5;
// Left, top and right; the bottom is not used.
inline constexpr CRectSlot Space { 0 };
// Each way: 0 the picture's own size, 1 the box's, 2 the custom size, in
// pixels (unit 0) or percent (unit 1).
inline constexpr CValueSlot WidthMode { 1 };
inline constexpr int32_t kOwnSize = 0;
inline constexpr int32_t kBoxSize = 1;
inline constexpr int32_t kCustomSize = 2;
inline constexpr int32_t kPixels = 0;
inline constexpr int32_t kPercent = 1;
inline constexpr CValueSlot Width { 2 };
inline constexpr CValueSlot WidthUnit { 3 };
inline constexpr CValueSlot HeightMode { 4 };
inline constexpr CValueSlot Height { 5 };
inline constexpr CValueSlot HeightUnit { 6 };

} // namespace ImageSlots
