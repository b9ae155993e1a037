// The Menu element's settings in the element record. Its items, sub-menu
// groups and sub-menu widths are the record's rows (menu_rows.h).
#pragma once

#include "model/box/element_slots.h"

namespace MenuSlots {
// Items side by side (set) or stacked.
inline constexpr CFlagSlot Horizontal { 0 };
// The contents page has made the sample sub-menus; until then the writer
// writes sample ones of its own.
inline constexpr CFlagSlot SubMenusMade { 1 };
// The sub-menus' plain look has been given (InitMenuFirstUse).
inline constexpr CFlagSlot SubMenuLookGiven { 2 };
// The sub-menus have a look of their own rather than the items' look.
inline constexpr CFlagSlot SubMenuCustom { 3 };
// The sub-menus' width and entry spaces have been given; only then does a
// custom look include them.
inline constexpr CFlagSlot SubMenuSizesGiven { 4 };
inline constexpr CFlagSlot Underline { 5 };
inline constexpr CFlagSlot SubMenuUnderline { 6 };
// The group box that holds the menu takes its z-index too.
inline constexpr CFlagSlot ZIndexToGroup { 7 };

// 0 block, 1 "|" separator, 2 custom separator, 3 block box.
inline constexpr CValueSlot Style { 1 };
inline constexpr int32_t kBlock = 0;
inline constexpr int32_t kBarSeparator = 1;
inline constexpr int32_t kCustomSeparator = 2;
inline constexpr int32_t kBlockBox = 3;
// The first item's text offset on the aligned side and at the top.
inline constexpr CValueSlot FirstTextSide { 2 };
inline constexpr CValueSlot FirstTextTop { 3 };
inline constexpr CValueSlot FontSize { 4 };
// Index into the hover list of the menu's direction: five that change the
// text or its colours, then the pictures of that direction, then (across
// only) the block box's border.
inline constexpr CValueSlot Hover { 5 };
inline constexpr int32_t kHoverBold = 0;
inline constexpr int32_t kHoverUnderline = 1;
inline constexpr int32_t kHoverTextColour = 2;
inline constexpr int32_t kHoverBackColour = 3;
inline constexpr int32_t kHoverTextBackColour = 4;
inline constexpr int32_t kFirstPictureHover = 5;
// The pictures of a menu across.
inline constexpr int32_t kHoverTopToBottom = 5;
inline constexpr int32_t kHoverMiddle = 6;
inline constexpr int32_t kHoverUppermost = 7;
inline constexpr int32_t kHoverUpper = 8;
inline constexpr int32_t kHoverLower = 9;
inline constexpr int32_t kHoverLowermost = 10;
inline constexpr int32_t kHoverHalf = 11;
inline constexpr int32_t kHoverFocusHalf = 12;
inline constexpr int32_t kHoverTopLine3 = 13;
inline constexpr int32_t kHoverTopLine4 = 14;
inline constexpr int32_t kHoverBottomLine3 = 15;
inline constexpr int32_t kHoverBottomLine4 = 16;
inline constexpr int32_t kHoverBoxBorder = 17;
// The pictures of a menu down.
inline constexpr int32_t kHoverLeftToRight = 5;
inline constexpr int32_t kHoverFocusCorner = 6;
inline constexpr int32_t kHoverLeftLine3 = 7;
inline constexpr int32_t kHoverLeftLine4 = 8;
inline constexpr int32_t kHoverRightLine3 = 9;
inline constexpr int32_t kHoverRightLine4 = 10;
// The space around the menu: on the aligned side, above and below.
inline constexpr CValueSlot SpaceSide { 6 };
inline constexpr CValueSlot SpaceTop { 7 };
inline constexpr CValueSlot SubMenuFontSize { 8 };
// Index into the font weight list.
inline constexpr CValueSlot SubMenuWeight { 9 };
// The first five of Hover: 0 bold, 1 underline, 2 text colour, 3
// background, 4 text and background.
inline constexpr CValueSlot SubMenuHover { 10 };
// kTextAlignItems up to right: 0 not set, 1 left, 2 right.
inline constexpr CValueSlot Align { 11 };
inline constexpr CValueSlot SubMenuBorder { 12 };
inline constexpr CValueSlot SpaceBottom { 13 };
// The base of the sub-menus' z-index (InitMenuZIndex).
inline constexpr CValueSlot ZIndex { 14 };
inline constexpr CValueSlot SubMenuWidth { 15 };
// A block box's background: index into the block background list.
inline constexpr CValueSlot BlockBack { 16 };
inline constexpr int32_t kTransparentBlock = 0;
inline constexpr int32_t kSolidBlock = 1;
// The pictures follow in the order of the direction's hover pictures.
inline constexpr int32_t kFirstPictureBlock = 2;

// A block box's solid background, the first colour of its picture one.
inline constexpr CColorSlot BlockBackColor { 0 };
inline constexpr CColorSlot TextColor { 1 };
// The hover's text colour (its background for "Background Color").
inline constexpr CColorSlot HoverColor { 2 };
inline constexpr CColorSlot SubMenuBackColor { 3 };
inline constexpr CColorSlot SubMenuTextColor { 4 };
// The second colour of a hover picture.
inline constexpr CColorSlot HoverColor3 { 5 };
// The sub-menu hover's text colour (its background for "Background Color").
inline constexpr CColorSlot SubMenuHoverColor { 6 };
// The hover's background, the block box hover's border, the first colour
// of a hover picture.
inline constexpr CColorSlot HoverColor2 { 7 };
// The sub-menu hover's background beside its text colour.
inline constexpr CColorSlot SubMenuHoverBackColor { 8 };
inline constexpr CColorSlot BlockBorderColor { 9 };
inline constexpr CColorSlot SubMenuBorderColor { 10 };
// The second colour of a block box's picture background.
inline constexpr CColorSlot BlockBackColor2 { 11 };

// The space around each item's text.
inline constexpr CRectSlot EachSpace { 0 };
// The space around each sub-menu entry's text.
inline constexpr CRectSlot SubMenuEachSpace { 1 };
// top and bottom: the space inside a sub-menu's list.
inline constexpr CRectSlot SubMenuSpace { 2 };
// top: above and below a block box's text; left: between the blocks.
inline constexpr CRectSlot BlockSpace { 3 };

// The custom separator.
inline constexpr CTextSlot Separator { 0 };
} // namespace MenuSlots
