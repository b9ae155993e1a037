// The Big Text Box's settings in the element record: the look of its three
// kinds of entry (big title, middle title, contents) and the space around it.
#pragma once

#include "model/box/element_slots.h"

#include <array>

namespace BigTextBoxSlots {

inline constexpr CValueSlot BigTitleSizeUnit { 1 };
inline constexpr CValueSlot BigTitleWeight { 2 };
inline constexpr CValueSlot MiddleTitleSizeUnit { 4 };
inline constexpr CValueSlot MiddleTitleWeight { 5 };
inline constexpr CValueSlot ContentsSizeUnit { 7 };
inline constexpr CValueSlot ContentsWeight { 8 };
inline constexpr CValueSlot ContentsLineHeight { 14 };
inline constexpr CValueSlot ContentsLetterSpacing { 15 };

inline constexpr CFloatSlot BigTitleSize { 0 };
inline constexpr CFloatSlot MiddleTitleSize { 1 };
inline constexpr CFloatSlot ContentsSize { 2 };

inline constexpr CColorSlot BigTitleColor { 0 };
inline constexpr CColorSlot MiddleTitleColor { 1 };
inline constexpr CColorSlot ContentsColor { 2 };

// Each kind of entry: its left, top and right space, and in bottom its
// alignment.
inline constexpr CRectSlot BigTitlePlace { 0 };
inline constexpr CRectSlot MiddleTitlePlace { 1 };
inline constexpr CRectSlot ContentsPlace { 2 };
// Left, top and right: the space around the whole box; bottom: the theme.
inline constexpr CRectSlot Frame { 3 };

// Font families; empty is not set.
inline constexpr CTextSlot BigTitleFont { 0 };
inline constexpr CTextSlot MiddleTitleFont { 1 };
inline constexpr CTextSlot ContentsFont { 2 };

// The look of one kind of entry.
struct CEntrySlots
{
    CTextSlot m_font;
    CFloatSlot m_size;
    CValueSlot m_unit;
    CValueSlot m_weight;
    CColorSlot m_colour;
    CRectSlot m_place;
};

// Big title, middle title and contents, in this order.
inline constexpr std::array<CEntrySlots, 3> Entries = { {
    { BigTitleFont, BigTitleSize, BigTitleSizeUnit, BigTitleWeight, BigTitleColor, BigTitlePlace },
    { MiddleTitleFont, MiddleTitleSize, MiddleTitleSizeUnit, MiddleTitleWeight, MiddleTitleColor,
        MiddleTitlePlace },
    { ContentsFont, ContentsSize, ContentsSizeUnit, ContentsWeight, ContentsColor, ContentsPlace },
} };

} // namespace BigTextBoxSlots
