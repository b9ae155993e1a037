// The Rich Hover element's settings in the element record: one link that
// fills the box, and its look under the pointer.
#pragma once

#include "model/box/box_font.h"
#include "model/box/element_slots.h"

namespace RichHoverSlots {

inline constexpr CTextSlot LinkText { 0 };
inline constexpr CTextSlot Address { 1 };
inline constexpr CFlagSlot NewWindow { 4 };
// The link's padding on the side the box's text is aligned to (none when
// not set or centred), and above it.
inline constexpr CValueSlot SideSpace { 1 };
inline constexpr CValueSlot TopSpace { 2 };
inline constexpr CFlagSlot ColorSet { 0 };
inline constexpr CColorSlot Color { 0 };
inline constexpr CFlagSlot Underline { 2 };

inline constexpr CFlagSlot HoverColorSet { 1 };
inline constexpr CColorSlot HoverColor { 1 };
inline constexpr CFlagSlot HoverUnderline { 3 };
// 0 none, 1 one colour, 2 to 10 a two-colour shape.
inline constexpr CValueSlot HoverBackground { 3 };
inline constexpr int32_t kNoHoverBack = 0;
inline constexpr int32_t kOneColourBack = 1;
inline constexpr int32_t kFirstShapeBack = 2;
inline constexpr CColorSlot Background1 { 2 };
inline constexpr CColorSlot Background2 { 3 };

// The side of the link's SideSpace by the box's text alignment: the left for
// left and justified text, the right for right-aligned text, none for text
// not set or centred. The page labels the space, the writer pads it.
constexpr bool SideSpaceAtLeft(int32_t align)
{
    return align == kAlignLeft || align == kAlignJustify;
}
constexpr bool SideSpaceAtRight(int32_t align)
{
    return align == kAlignRight;
}

} // namespace RichHoverSlots
