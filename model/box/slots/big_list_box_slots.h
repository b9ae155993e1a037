// The Big List Box element's settings in the element record: the look of
// its title, description and list blocks.
#pragma once

#include "model/box/element_slots.h"

namespace BigListBoxSlots {

// Only its top is used: an empty space above all blocks, none at 0 or less.
inline constexpr CRectSlot TopSpace { 0 };
// Inside every block; its left and right also come off the blocks' width.
inline constexpr CRectSlot Padding { 5 };

inline constexpr CTextSlot TitleFont { 0 };
inline constexpr CColorSlot TitleColor { 0 };
inline constexpr CFloatSlot TitleSize { 0 };
inline constexpr CValueSlot TitleUnit { 0 };
inline constexpr CValueSlot TitleWeight { 1 };
inline constexpr CValueSlot TitleAlign { 2 };
// Left, right and bottom are the title's margins; top is an empty space
// before every title (none at 0 or less).
inline constexpr CRectSlot TitleSpace { 1 };
inline constexpr CFlagSlot TitleHasBackground { 0 };
inline constexpr CColorSlot TitleBackground { 4 };

inline constexpr CTextSlot DescriptionFont { 1 };
inline constexpr CColorSlot DescriptionColor { 1 };
inline constexpr CFloatSlot DescriptionSize { 1 };
inline constexpr CValueSlot DescriptionUnit { 3 };
inline constexpr CValueSlot DescriptionWeight { 4 };
inline constexpr CValueSlot DescriptionAlign { 5 };
inline constexpr CRectSlot DescriptionMargin { 2 };
inline constexpr CFlagSlot DescriptionHasBackground { 1 };
inline constexpr CColorSlot DescriptionBackground { 5 };

inline constexpr CTextSlot ListFont { 2 };
inline constexpr CColorSlot ListColor { 2 };
inline constexpr CFloatSlot ListSize { 2 };
inline constexpr CValueSlot ListUnit { 6 };
inline constexpr CValueSlot ListWeight { 7 };
inline constexpr CValueSlot ListAlign { 8 };
inline constexpr CRectSlot ListMargin { 3 };
inline constexpr CFlagSlot ListHasBackground { 2 };
inline constexpr CColorSlot ListBackground { 6 };
// The bulleted list's padding above and below inside its block, used only
// while the list block has a background.
inline constexpr CValueSlot ListInnerTop { 10 };
inline constexpr CValueSlot ListInnerBottom { 11 };
// The list-style type of the lines.
inline constexpr CValueSlot LineStyle { 9 };
// Left: the lines' indentation; top, right and bottom: each line's padding.
inline constexpr CRectSlot LineSpace { 4 };

} // namespace BigListBoxSlots
