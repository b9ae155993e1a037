// The Custom List element's settings in the element record: the space
// around the list, its links' look and the symbol beside each link.
#pragma once

#include "model/box/element_slots.h"

namespace CustomListSlots {

inline constexpr CRectSlot Space { 0 };
// 0 the symbol before the link, 1 after it.
inline constexpr CValueSlot Order { 8 };
inline constexpr int32_t kSymbolFirst = 0;
inline constexpr int32_t kSymbolAfter = 1;
inline constexpr CValueSlot TextAlign { 7 };

// 0 a built-in shape, 10 (or any number but 0) the picture file.
inline constexpr CValueSlot SymbolSource { 0 };
inline constexpr int32_t kShapeSource = 0;
inline constexpr int32_t kPictureSource = 10;
inline constexpr CValueSlot Shape { 1 };
inline constexpr CValueSlot SymbolSize { 2 };
// The second colour follows the first when the first is chosen.
inline constexpr CColorSlot SymbolColor1 { 0 };
inline constexpr CColorSlot SymbolColor2 { 2 };
// 0 the symbol alone, 1 to 4 inside a frame of that kind.
inline constexpr CValueSlot Frame { 9 };
inline constexpr CColorSlot FrameColor { 6 };
// What the frame adds to the symbol across and down.
inline constexpr CValueSlot FrameWidth { 10 };
inline constexpr CValueSlot FrameHeight { 11 };
inline constexpr CTextSlot PicturePath { 0 };
// The symbol's vertical alignment beside the text: 0 not set, then the
// text's top, its middle and its bottom.
inline constexpr CValueSlot SymbolAlign { 3 };
inline constexpr int32_t kSymbolAlignNotSet = 0;
inline constexpr int32_t kSymbolAtTextTop = 1;
inline constexpr int32_t kSymbolAtMiddle = 2;
inline constexpr int32_t kSymbolAtTextBottom = 3;
inline constexpr CRectSlot SymbolSpace { 1 };

// The links' font, held here rather than in the box's font.
inline constexpr CTextSlot Font { 1 };
inline constexpr CFlagSlot LinkColorSet { 0 };
inline constexpr CColorSlot LinkColor { 3 };
inline constexpr CFloatSlot FontSize { 0 };
inline constexpr CValueSlot FontUnit { 5 };
inline constexpr CValueSlot FontWeight { 6 };
inline constexpr CFlagSlot Underline { 1 };
// The first four as HoverKind numbers them, then text and background
// colour, then underline with both colours.
inline constexpr CValueSlot Hover { 4 };
inline constexpr int32_t kHoverTextBackColour = 4;
inline constexpr int32_t kHoverUnderlineColours = 5;
// The first serves the hover effects from 2 on, the second those from 4 on.
inline constexpr CColorSlot HoverColor1 { 1 };
inline constexpr CColorSlot HoverColor2 { 4 };

} // namespace CustomListSlots
