// What a box of an element kind gets first: the defaults its element page
// writes into it when it first shows it, the site generator's writer before
// it first writes it, and the layout templates when they make it, so that
// all three give the same box. Each rule runs once (a marker slot says it
// ran, or the slot it fills is still unset) and returns true when it
// changed the record. The small boxes' rules are members of CLayoutBox.
#pragma once

#include "model/box/element_data.h"

#include <cstdint>
#include <string>

// Logo (kind 1): the logo links to the home page until the user says
// otherwise (LogoSlots::LinkGiven says the rule ran).
bool InitLogoLink(CElementData& data);

// Menu (kind 2), as its page first shows it: the sub-menus' plain look
// with the custom look off (MenuSlots::SubMenuLookGiven says it ran), their
// width and entry spaces (MenuSlots::SubMenuSizesGiven), then
// InitMenuZIndex.
bool InitMenuFirstUse(CElementData& data);
// Menu: the sub-menus' list width and the space around each of their
// entries where the menu gives none of its own.
inline constexpr int32_t kSubMenuStartWidth = 140;
inline constexpr RECT kSubMenuStartEachSpace { 10, 5, 0, 0 };
// Menu: the sub-menus' z-index base, where the menu gives none of its own.
inline constexpr int32_t kMenuZIndexBase = 90;
// Menu: the z-index base stands at kMenuZIndexBase while unset (0).
bool InitMenuZIndex(CElementData& data);

// Search Bar (kind 5): the stock button picture of an older box, a number
// 0..9, becomes its file name, and the number's slot marks the box as
// converted; a box with any other number keeps the file name it holds.
inline constexpr int32_t kStockButtonConverted = 9999;
// The file name of stock button picture number 0..9 (any other number: the
// default picture).
const char* StockSearchButton(int32_t number);
// The stock button picture the box shows: an older box's number 0..9, else
// the file name it holds.
std::string SearchBarStockButtonFile(const CElementData& data);
bool ConvertSearchBarStockButton(CElementData& data);

// Big Mixed Box (kind 16): the placeholder picture's width and height
// (CustomWidth and CustomHeight) are 100 while either is not positive; the
// page stores the size, the writer draws it.
inline constexpr int32_t kMixedBoxPlaceholderSide = 100;
struct CMixedBoxPlaceholder
{
    int32_t m_nWidth;
    int32_t m_nHeight;
};
CMixedBoxPlaceholder MixedBoxPlaceholderSize(const CElementData& data);
bool InitMixedBoxPictureSize(CElementData& data);

// Custom List (kind 22): what a frame adds to a built-in symbol across and
// down (CustomListSlots::FrameWidth and FrameHeight) starts at 2. The page
// gives both while the width is not positive; the writer keeps both
// positive before it draws the symbol.
bool InitCustomListFrameSpaces(CElementData& data);
bool KeepCustomListFrameSpacesPositive(CElementData& data);

// Small boxes (kinds 9 to 14): the text types whose rows carry a list
// symbol: "Simple UL Custom Type", "Left Image Type III" and "Right Image
// Type I".
bool SmallBoxTextHasListSymbol(int32_t textType);
// The list symbol (SmallBoxSlots::ListSymbol: shape, size, side space, top
// space) of a text type with one: a "Square" of size 3 for "Simple UL Custom
// Type"; a "Tri-R" for the other two, of size 5 and side space 5 on the
// box's first use, of size 7 and side space 3 when the user picks the type.
enum class ListSymbolOccasion
{
    FirstUse,
    TypePicked,
};
RECT SmallBoxListSymbol(int32_t textType, ListSymbolOccasion occasion);

// Free Style (kind 27): links are underlined (FreeStyleSlots::Underline)
// until the user says otherwise; FreeStyleSlots::UnderlineGiven says the
// rule ran.
bool InitFreeStyleUnderline(CElementData& data);
