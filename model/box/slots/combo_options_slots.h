// The Combo Options element's settings in the element record. Its options
// are the record's rows, a display text, a link and a mark ("O" for the
// one chosen at first) each.
#pragma once

#include "model/box/element_slots.h"

namespace ComboOptionsSlots {
// 0..2 placed from the left edge, 3..5 from the right: the list alone,
// label then list, list then label.
inline constexpr CValueSlot Arrangement { 0 };
inline constexpr int32_t kListLeft = 0;
inline constexpr int32_t kLabelListLeft = 1;
inline constexpr int32_t kListLabelLeft = 2;
inline constexpr int32_t kListRight = 3;
inline constexpr int32_t kLabelListRight = 4;
inline constexpr int32_t kListLabelRight = 5;
// The units of the font sizes: 0 not set, 1 px, 2 %, 3 pt, 4 em.
inline constexpr CValueSlot LabelFontUnit { 1 };
inline constexpr CValueSlot FontUnit { 6 };
// The drop-down list's width and height.
inline constexpr CValueSlot Width { 4 };
inline constexpr CValueSlot Height { 5 };
// 0 a chosen link opens a new window, 1 it replaces the page.
inline constexpr CValueSlot OpenAs { 7 };
inline constexpr int32_t kOpenNewWindow = 0;
inline constexpr int32_t kReplacePage = 1;

inline constexpr CFloatSlot LabelFontSize { 0 };
inline constexpr CFloatSlot FontSize { 1 };

// left: the distance from the edge the arrangement names; top: from the
// top.
inline constexpr CRectSlot Place { 0 };
// left: the space between the label and the list; top: the label's offset.
inline constexpr CRectSlot LabelSpace { 1 };

inline constexpr CColorSlot LabelColor { 0 };
inline constexpr CColorSlot TextColor { 1 };
inline constexpr CColorSlot BackColor { 2 };

inline constexpr CTextSlot Label { 0 };
} // namespace ComboOptionsSlots
