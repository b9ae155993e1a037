// The six small boxes' settings in the element record (Bold, Shade, Image,
// Comment, Image Link and Image Comment share every slot).
#pragma once

#include "model/box/element_slots.h"

namespace SmallBoxSlots {

// The contents page has stored the user's texts and rows; until then the
// sample contents are written.
inline constexpr CFlagSlot HasContents { 0 };
// Markers of the three first-use steps, each set once the step has run.
inline constexpr CFlagSlot PartSpacesSet { 2 };
inline constexpr CFlagSlot LinkSymbolSet { 3 };
inline constexpr CFlagSlot DefaultsSet { 4 };

inline constexpr CValueSlot ThemePreset { 0 }; // the theme preset last applied, 0..8
inline constexpr CValueSlot TitleStyle { 1 }; // 0 is no title part
inline constexpr int32_t kNoTitle = 0;
inline constexpr int32_t kSimpleTitle = 1;
inline constexpr int32_t kBoldTitle = 2;
inline constexpr int32_t kShadeTitle = 3;
inline constexpr int32_t kUnderLineTitle = 4;
inline constexpr int32_t kUnderBoldTitle = 5;
inline constexpr int32_t kUnderShadeTitle = 6;
inline constexpr int32_t kInnerShadeTitle = 7;
inline constexpr int32_t kUpDownShadeTitle = 8;
inline constexpr CValueSlot TitleAlign { 2 }; // kTextAlignItems
// The title link's style: none, four on the right, the same four on the
// left.
inline constexpr CValueSlot TitleLink { 3 };
inline constexpr int32_t kNoLink = 0;
inline constexpr int32_t kRightTypeI = 1;
inline constexpr int32_t kRightTypeII = 2;
inline constexpr int32_t kRightFSymbol = 3;
inline constexpr int32_t kRightRSymbol = 4;
inline constexpr int32_t kLeftTypeI = 5;
inline constexpr int32_t kLeftTypeII = 6;
inline constexpr int32_t kLeftFSymbol = 7;
inline constexpr int32_t kLeftRSymbol = 8;
// A left link's style less this is the same link on the right.
inline constexpr int32_t kLinkSideStep = kLeftTypeI - kRightTypeI;
inline constexpr CValueSlot TextType { 4 }; // the text part's type, 0..11
inline constexpr int32_t kSimpleLine = 0;
inline constexpr int32_t kSimpleUnderline = 1;
inline constexpr int32_t kSimpleULCustomType = 2;
inline constexpr int32_t kSimpleULRoundType = 3;
inline constexpr int32_t kList = 4;
inline constexpr int32_t kFocusedList = 5;
inline constexpr int32_t kLeftImageTypeI = 6;
inline constexpr int32_t kLeftImageTypeII = 7;
inline constexpr int32_t kLeftImageTypeIII = 8;
inline constexpr int32_t kTopImage = 9;
inline constexpr int32_t kRightImageTypeI = 10;
inline constexpr int32_t kRightImageTypeII = 11;
inline constexpr CValueSlot TitleHeight { 5 };
inline constexpr CValueSlot TitleSizeUnit { 7 };
inline constexpr CValueSlot TitleWeight { 8 };
inline constexpr CValueSlot TextSizeUnit { 9 }; // of the text paragraphs
inline constexpr CValueSlot TextWeight { 10 };
inline constexpr CValueSlot ImageSource { 11 };
inline constexpr int32_t kSourceUndecided = 0;
inline constexpr int32_t kStockImage = 1;
inline constexpr int32_t kUserImage = 2;
inline constexpr CValueSlot StockPicture { 12 }; // the stock picture's size, 0..10
inline constexpr CValueSlot LinkSymbol { 13 }; // the symbol beside the title link
inline constexpr CValueSlot LinkSymbolSize { 14 };
inline constexpr CValueSlot TitleBackShape { 15 }; // 0 one colour, n a gradient of shape n
inline constexpr int32_t kOneColourBack = 0;

inline constexpr CFloatSlot TitleSize { 0 };
inline constexpr CFloatSlot LinkSize { 1 }; // of the title link
inline constexpr CFloatSlot PartSize { 2 }; // of the text part as a whole, its links included
inline constexpr CFloatSlot TextSize { 3 }; // of the text paragraphs

inline constexpr CColorSlot ThemeColor1 { 0 };
inline constexpr CColorSlot ThemeColor2 { 1 };
inline constexpr CColorSlot LinkColor { 2 }; // the title link, its arrow and its symbol
inline constexpr CColorSlot TitleColor { 4 };
inline constexpr CColorSlot TitleBack1 { 5 }; // also the first colour of a gradient
inline constexpr CColorSlot PartColor { 6 }; // the text part's text and links
inline constexpr CColorSlot TextColor { 8 }; // the text paragraphs
inline constexpr CColorSlot TitleBack2 { 9 };
inline constexpr CColorSlot UnderlineColor { 10 };
inline constexpr CColorSlot SymbolColor { 11 }; // the text rows' list symbol

// Left and top: the title text's side and top space; right and bottom: the
// title link's.
inline constexpr CRectSlot TitleSpaces { 0 };
inline constexpr CRectSlot TextSpace { 1 }; // around the whole text part
// Top: the title link's size unit; right: its weight; bottom: the
// underline's width.
inline constexpr CRectSlot LinkLook { 2 };
// The text part's size unit and weight: the page keeps them in left and top;
// the style writer reads the unit from top and the weight from right.
inline constexpr CRectSlot PartLook { 3 };
inline constexpr CRectSlot PartSpaces { 4 }; // between picture, heading and text of the image types
// Left: the text rows' list symbol; top: its size; right: its side space;
// bottom: its top space.
inline constexpr CRectSlot ListSymbol { 5 };

inline constexpr CTextSlot Font { 0 }; // the font family; empty is not set
inline constexpr CTextSlot Title { 1 };
inline constexpr CTextSlot LinkText { 2 };
inline constexpr CTextSlot LinkTarget { 3 };
inline constexpr CTextSlot ImageFile { 4 }; // the user's picture

// The title styles whose bars have a background of their own: the page
// offers the background's colours for them, the writer draws it.
constexpr bool TitleStyleHasBackground(int32_t style)
{
    return style == kShadeTitle || style == kUnderShadeTitle || style == kInnerShadeTitle
        || style == kUpDownShadeTitle;
}

} // namespace SmallBoxSlots
