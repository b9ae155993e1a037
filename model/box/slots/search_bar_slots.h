// The Search Bar element's settings in the element record.
#pragma once

#include "model/box/element_slots.h"

namespace SearchBarSlots {
inline constexpr CFlagSlot HasLabel { 0 };

// 0 left, box then button; 1 left, button then box; 2 and 3 the same at
// the right.
inline constexpr CValueSlot Order { 0 };
inline constexpr int32_t kLeftBoxFirst = 0;
inline constexpr int32_t kLeftButtonFirst = 1;
inline constexpr int32_t kRightBoxFirst = 2;
inline constexpr int32_t kRightButtonFirst = 3;
// The box comes first in the even orders.
constexpr bool BoxBeforeButton(int32_t order)
{
    return order % 2 == 0;
}
// Older files kept the input box's and the label's font sizes here as
// whole numbers.
inline constexpr CValueSlot OldBoxFontSize { 2 };
inline constexpr CValueSlot OldLabelFontSize { 5 };
// The units of the font sizes, 0 px, 1 %, 2 pt, 3 em: one lower than the
// other kinds number them.
inline constexpr CValueSlot BoxFontUnit { 3 };
inline constexpr CValueSlot LabelFontUnit { 6 };
// 0 a text button, 1 a stock picture, 2 (or any other number) the user's
// picture file.
inline constexpr CValueSlot ButtonKind { 4 };
inline constexpr int32_t kTextButton = 0;
inline constexpr int32_t kStockButton = 1;
inline constexpr int32_t kUserButton = 2;
// An older box's stock picture number 0..9, kStockButtonConverted once it
// has become StockButton's file name (ConvertSearchBarStockButton).
inline constexpr CValueSlot StockButtonNumber { 8 };

inline constexpr CFloatSlot BoxFontSize { 0 };
inline constexpr CFloatSlot LabelFontSize { 1 };

// left: the form's space from the aligned side; top: above the form;
// right: the space right of the label; bottom: above the label.
inline constexpr CRectSlot FormSpace { 0 };
// The input box: left, the space beside it; top, above it; right, its
// width; bottom, its height.
inline constexpr CRectSlot InputBox { 1 };
// left: the space beside the button; top: above it.
inline constexpr CRectSlot ButtonSpace { 2 };

inline constexpr CColorSlot BoxTextColor { 0 };
inline constexpr CColorSlot BoxBorderColor { 1 };
inline constexpr CColorSlot BoxBackColor { 2 };

// The text button's caption.
inline constexpr CTextSlot Caption { 0 };
inline constexpr CTextSlot Label { 1 };
inline constexpr CTextSlot ButtonImage { 2 };
// The stock button picture's file name.
inline constexpr CTextSlot StockButton { 3 };
} // namespace SearchBarSlots
