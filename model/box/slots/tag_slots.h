// The Tag element's settings in the element record. Its tags are the
// record's rows, a display text and a link each.
#pragma once

#include "model/box/element_slots.h"

namespace TagSlots {
// The links and the hovered links have their own text and background
// colours. The writer puts the separator between the tags only while the
// links have their own text colour.
inline constexpr CFlagSlot LinkColorSet { 0 };
inline constexpr CFlagSlot LinkBackSet { 1 };
inline constexpr CFlagSlot HoverColorSet { 2 };
inline constexpr CFlagSlot HoverBackSet { 3 };
inline constexpr CFlagSlot Underline { 4 };
inline constexpr CFlagSlot HoverUnderline { 5 };

// BlockAlign: 0 left, 1 centre, 2 right.
inline constexpr CValueSlot Align { 0 };
// The box-style preset last applied (1..4).
inline constexpr CValueSlot Preset { 1 };

// left: the space on the aligned side; top: the space above.
inline constexpr CRectSlot Space { 0 };

inline constexpr CColorSlot PresetBackColor { 0 };
inline constexpr CColorSlot PresetBorderColor { 1 };
inline constexpr CColorSlot LinkColor { 4 };
inline constexpr CColorSlot LinkBackColor { 5 };
inline constexpr CColorSlot HoverColor { 6 };
inline constexpr CColorSlot HoverBackColor { 7 };

inline constexpr CTextSlot Separator { 0 };
} // namespace TagSlots
