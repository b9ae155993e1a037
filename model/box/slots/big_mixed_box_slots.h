// The Big Mixed Box's settings in the element record: the shape that places
// its title, picture and text, their looks and spaces, and its contents.
#pragma once

#include "model/box/element_slots.h"

namespace BigMixedBoxSlots {

inline constexpr CValueSlot Shape { 0 }; // how title, picture and text stand, 0..13
inline constexpr CValueSlot TitleSizeUnit { 1 };
inline constexpr CValueSlot TitleWeight { 2 };
inline constexpr CValueSlot TitleAlign { 3 };
inline constexpr CValueSlot TextSizeUnit { 4 };
inline constexpr CValueSlot TextWeight { 5 };
// 0 a stock picture (or a placeholder of the custom size), 10 (or any
// other number) the user's picture.
inline constexpr CValueSlot ImageSource { 6 };
inline constexpr int32_t kStockSource = 0;
inline constexpr int32_t kUserSource = 10;
inline constexpr CValueSlot StockPicture { 7 }; // the stock picture's size, 0..10; 11 the custom size
inline constexpr int32_t kPlaceholderPicture = 11;
inline constexpr CValueSlot LinkedParts { 8 }; // which of title, picture and text are links, 0..7
inline constexpr CValueSlot HoverEffect { 9 };
inline constexpr CValueSlot TextAlign { 10 }; // 0 follows the picture's side
// The size of the placeholder picture of the custom size.
inline constexpr CValueSlot CustomWidth { 11 };
inline constexpr CValueSlot CustomHeight { 12 };

inline constexpr CFloatSlot TitleSize { 0 };
inline constexpr CFloatSlot TextSize { 1 };

inline constexpr CColorSlot TitleColor { 0 };
inline constexpr CColorSlot TextColor { 1 };
inline constexpr CColorSlot HoverColor { 2 };

// The padding of the block around the whole arrangement; none when left,
// top and right are 0.
inline constexpr CRectSlot Spacer { 0 };
inline constexpr CRectSlot TitleSpace { 1 };
inline constexpr CRectSlot ImageSpace { 2 };
inline constexpr CRectSlot TextSpace { 3 };

inline constexpr CTextSlot TitleFont { 0 }; // font families; empty is not set
inline constexpr CTextSlot TextFont { 1 };
inline constexpr CTextSlot Title { 2 };
inline constexpr CTextSlot ImageFile { 3 }; // the user's picture
inline constexpr CTextSlot Text { 4 }; // an HTML fragment
inline constexpr CTextSlot Link { 5 };

} // namespace BigMixedBoxSlots
