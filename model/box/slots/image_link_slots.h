// The Simple Image Link element's settings in the element record.
#pragma once

#include "model/box/element_slots.h"

namespace ImageLinkSlots {
inline constexpr CFlagSlot Linked { 0 };
inline constexpr CFlagSlot HasCaption { 1 };
inline constexpr CFlagSlot NewWindow { 2 };
// The picture is shown at Place's right and bottom rather than its own size.
inline constexpr CFlagSlot CustomSize { 3 };

// 0 a stock picture, 1 (or any other number) the user's picture file.
inline constexpr CValueSlot Source { 0 };
inline constexpr int32_t kStockSource = 0;
inline constexpr int32_t kUserSource = 1;
// Index into the stock pictures' sizes.
inline constexpr CValueSlot StockSize { 1 };
// kTextAlignItems up to centre: 0 not set, 1 left, 2 right, 3 centre.
inline constexpr CValueSlot Align { 2 };
inline constexpr CValueSlot Border { 3 };
// Index into the border style list.
inline constexpr CValueSlot BorderStyle { 4 };
// 0 left of the picture, 1 right, 2 above, 3 below.
inline constexpr CValueSlot CaptionPosition { 5 };
inline constexpr int32_t kCaptionLeft = 0;
inline constexpr int32_t kCaptionRight = 1;
inline constexpr int32_t kCaptionAbove = 2;
inline constexpr int32_t kCaptionBelow = 3;
inline constexpr CValueSlot CaptionVerticalAlign { 6 };
inline constexpr CValueSlot CaptionFontSize { 7 };
// Index into the font weight list.
inline constexpr CValueSlot CaptionWeight { 8 };
// HoverKind: 0 bold, 1 underline, 2 text colour, 3 background colour.
inline constexpr CValueSlot CaptionHover { 9 };

// left: the space beside the picture; top: above it; right and bottom: its
// custom width and height.
inline constexpr CRectSlot Place { 0 };
// The space around the caption.
inline constexpr CRectSlot CaptionSpace { 1 };

inline constexpr CColorSlot BorderColor { 0 };
inline constexpr CColorSlot CaptionColor { 1 };
inline constexpr CColorSlot HoverColor { 2 };

inline constexpr CTextSlot Picture { 0 };
inline constexpr CTextSlot Link { 1 };
// The picture's tooltip.
inline constexpr CTextSlot HoverText { 2 };
inline constexpr CTextSlot Caption { 3 };
} // namespace ImageLinkSlots
