// The Quick Link element's settings in the element record. Its links are
// the record's rows, a display text and a link each.
#pragma once

#include "model/box/element_slots.h"

namespace QuickLinkSlots {
// Links side by side (set) or stacked.
inline constexpr CFlagSlot Horizontal { 0 };

// The box-style preset last applied (1..4).
inline constexpr CValueSlot Preset { 0 };
// 0 block list, 1 "|" separator, 2 custom separator.
inline constexpr CValueSlot Style { 1 };
inline constexpr int32_t kBlockList = 0;
inline constexpr int32_t kBarSeparator = 1;
inline constexpr int32_t kCustomSeparator = 2;
// The first link's text offset at the left and at the top.
inline constexpr CValueSlot FirstTextLeft { 2 };
inline constexpr CValueSlot FirstTextTop { 3 };
inline constexpr CValueSlot FontSize { 4 };
// HoverKind: 0 bold, 1 underline, 2 text colour, 3 background colour.
inline constexpr CValueSlot Hover { 5 };

inline constexpr CColorSlot PresetBackColor { 0 };
inline constexpr CColorSlot TextColor { 1 };
inline constexpr CColorSlot HoverColor { 2 };
inline constexpr CColorSlot PresetBorderColor { 5 };

// The space around each link's text (block list only).
inline constexpr CRectSlot EachSpace { 0 };

// The custom separator.
inline constexpr CTextSlot Separator { 0 };
} // namespace QuickLinkSlots
