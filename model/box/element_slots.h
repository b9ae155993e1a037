// Typed handles on the slots of the element record. Each kind names its
// settings once, as constants of these types in its header under
// model/box/slots/, and its page, writer and samples reach the record
// through those names (data[MenuSlots::Hover]) rather than through numbers.
#pragma once

#include "model/types.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// One slot of one of the record's arrays; the value type picks the array.
// A slot is made only at compile time and only by naming its type: a
// number is never taken for a slot, and an index past the array's end does
// not compile.
template <typename T, size_t Count> struct CElementSlot
{
    consteval explicit CElementSlot(size_t index)
        : m_nIndex(index)
    {
        if (index >= Count) {
            std::abort(); // not a constant expression: the declaration fails to compile
        }
    }

    // Public, so a slot can be a template argument (SlotField); read only by
    // CElementData.
    size_t m_nIndex;
};

// The lengths of the record's arrays, as every stored format has them.
inline constexpr size_t kElementFlagCount = 8;
inline constexpr size_t kElementValueCount = 17;
inline constexpr size_t kElementFloatCount = 4;
inline constexpr size_t kElementColorCount = 12;
inline constexpr size_t kElementRectCount = 6;
inline constexpr size_t kElementTextCount = 6;

using CFlagSlot = CElementSlot<bool, kElementFlagCount>;
using CValueSlot = CElementSlot<int32_t, kElementValueCount>;
using CFloatSlot = CElementSlot<float, kElementFloatCount>;
using CColorSlot = CElementSlot<COLORREF, kElementColorCount>;
using CRectSlot = CElementSlot<RECT, kElementRectCount>;
using CTextSlot = CElementSlot<std::string, kElementTextCount>;

// The hover effects of a link that the Image Link, Quick Link and Comment
// Line kinds offer.
namespace HoverKind {
inline constexpr int32_t kBold = 0;
inline constexpr int32_t kUnderline = 1;
inline constexpr int32_t kTextColour = 2;
inline constexpr int32_t kBackColour = 3;
} // namespace HoverKind

// The side a block keeps to in the Tag, Comment Line, Flash Frame and Java
// Script kinds.
namespace BlockAlign {
inline constexpr int32_t kLeft = 0;
inline constexpr int32_t kCentre = 1;
inline constexpr int32_t kRight = 2;
} // namespace BlockAlign

// The hover effects of the links in a Colourful Text or Free Style text.
namespace TextHoverKind {
inline constexpr int32_t kNoChange = 0;
inline constexpr int32_t kBold = 1;
inline constexpr int32_t kUnderline = 2;
inline constexpr int32_t kColour = 3;
inline constexpr int32_t kUnderlineColour = 4;
} // namespace TextHoverKind
