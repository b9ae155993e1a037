// The Big Mixed Box's settings in the element record: the shape that places
// its title, picture and text, their looks and spaces, and its contents.
#pragma once

#include "model/box/element_slots.h"

namespace BigMixedBoxSlots {

// How title, picture and text stand: the picture at the left (the first
// four), at the right (the next four), then above the text at the left
// (three) and at the right (three).
inline constexpr CValueSlot Shape { 0 };
inline constexpr int32_t kImageLeftText = 0;
inline constexpr int32_t kImageLeftTitle = 1;
inline constexpr int32_t kTitleTopImageLeftText = 2;
inline constexpr int32_t kImageLeftTitleText = 3;
inline constexpr int32_t kTextLeftImageRight = 4;
inline constexpr int32_t kTitleLeftImageRight = 5;
inline constexpr int32_t kTitleTopTextLeftImageRight = 6;
inline constexpr int32_t kTitleTextLeftImageRight = 7;
inline constexpr int32_t kImageLeftTextBelow = 8;
inline constexpr int32_t kTitleTopImageLeftTextBelow = 9;
inline constexpr int32_t kImageLeftTitleMiddleTextBelow = 10;
inline constexpr int32_t kImageRightTextBelow = 11;
inline constexpr int32_t kTitleTopImageRightTextBelow = 12;
inline constexpr int32_t kImageRightTitleMiddleTextBelow = 13;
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
// Which of title, picture and text are links.
inline constexpr CValueSlot LinkedParts { 8 };
inline constexpr int32_t kNoLink = 0;
inline constexpr int32_t kTitleLink = 1;
inline constexpr int32_t kImageLink = 2;
inline constexpr int32_t kTextLink = 3;
inline constexpr int32_t kTitleImageLink = 4;
inline constexpr int32_t kImageTextLink = 5;
inline constexpr int32_t kTitleTextLink = 6;
inline constexpr int32_t kAllLinked = 7;
// What a link does under the mouse.
inline constexpr CValueSlot HoverEffect { 9 };
inline constexpr int32_t kNoHoverChange = 0;
inline constexpr int32_t kHoverBold = 1;
inline constexpr int32_t kHoverUnderline = 2;
inline constexpr int32_t kHoverColour = 3;
inline constexpr CValueSlot TextAlign { 10 }; // kTextAlignItems; 0 follows the picture's side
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

// What the shapes hold, for the pages and the writer alike: the picture at
// the right (beside the text or above it), no title part, no text part.
constexpr bool ShapePictureOnRight(int32_t shape)
{
    return (shape >= kTextLeftImageRight && shape <= kTitleTextLeftImageRight)
        || (shape >= kImageRightTextBelow && shape <= kImageRightTitleMiddleTextBelow);
}
constexpr bool ShapeHasNoTitle(int32_t shape)
{
    return shape == kImageLeftText || shape == kTextLeftImageRight || shape == kImageLeftTextBelow
        || shape == kImageRightTextBelow;
}
constexpr bool ShapeHasNoText(int32_t shape)
{
    return shape == kImageLeftTitle || shape == kTitleLeftImageRight;
}

} // namespace BigMixedBoxSlots
