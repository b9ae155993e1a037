// The Big Two Panel element's settings in the element record: the look of
// its titles, left panel, right panel and separators.
#pragma once

#include "model/box/element_slots.h"

namespace BigTwoPanelSlots {

inline constexpr CTextSlot TitleFont { 0 };
inline constexpr CColorSlot TitleColor { 0 };
inline constexpr CFloatSlot TitleSize { 0 };
inline constexpr CValueSlot TitleUnit { 0 };
inline constexpr CValueSlot TitleWeight { 1 };
inline constexpr CValueSlot TitleAlign { 2 };
inline constexpr CRectSlot TitleMargin { 0 };
inline constexpr CFlagSlot TitleHasBackground { 1 };
inline constexpr CColorSlot TitleBackground { 6 };
// Used only while the titles have a background.
inline constexpr CRectSlot TitlePadding { 5 };

inline constexpr CTextSlot LeftFont { 1 };
inline constexpr CColorSlot LeftColor { 1 };
inline constexpr CFloatSlot LeftSize { 1 };
inline constexpr CValueSlot LeftUnit { 3 };
inline constexpr CValueSlot LeftWeight { 4 };
inline constexpr CValueSlot LeftAlign { 5 };
inline constexpr CRectSlot LeftMargin { 1 };
inline constexpr CValueSlot LeftWidth { 6 };

// The right panel's font and top margin; its titles and texts have no
// alignment of their own.
inline constexpr CTextSlot RightFont { 2 };
inline constexpr CValueSlot RightTop { 15 };
inline constexpr CColorSlot RightTitleColor { 2 };
inline constexpr CFloatSlot RightTitleSize { 2 };
inline constexpr CValueSlot RightTitleUnit { 7 };
inline constexpr CValueSlot RightTitleWeight { 8 };
inline constexpr CRectSlot RightTitleMargin { 2 };
inline constexpr CColorSlot RightTextColor { 3 };
inline constexpr CFloatSlot RightTextSize { 3 };
inline constexpr CValueSlot RightTextUnit { 9 };
inline constexpr CValueSlot RightTextWeight { 10 };
inline constexpr CRectSlot RightTextMargin { 3 };

// A separator is an empty space (true) or a line (false).
inline constexpr CFlagSlot SpaceSeparator { 0 };
// The space's height, as its top margin.
inline constexpr CValueSlot SpaceHeight { 12 };
// The line's thickness (no line at 0 or less), style, colour and margins.
inline constexpr CValueSlot LineWidth { 13 };
inline constexpr CValueSlot LineStyle { 14 };
inline constexpr CColorSlot LineColor { 4 };
inline constexpr CRectSlot LineMargin { 4 };

} // namespace BigTwoPanelSlots
