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
#include <string_view>

// Where slots are made: the kinds' headers under model/box/slots/. A file
// name of the form ".../model/box/slots/<kind>_slots.h" as the compiler
// spells it for the file being read.
consteval bool IsSlotDeclarationHeader(const char* file)
{
    constexpr std::string_view kFolder = "model/box/slots/";
    constexpr std::string_view kEnding = "_slots.h";
    const std::string_view name(file);
    const size_t folder = name.rfind(kFolder);
    return folder != std::string_view::npos
        && name.find('/', folder + kFolder.size()) == std::string_view::npos && name.ends_with(kEnding);
}

// Neither is constexpr: a call of either in the slot's constructor, which
// runs only while compiling, is no constant expression, so the declaration
// that makes a faulty slot fails to compile, and the compiler's message
// names the fault.
inline void SlotIndexPastTheArraysEnd()
{
    std::abort();
}
inline void SlotMadeOutsideTheSlotHeaders()
{
    std::abort();
}

// One slot of one of the record's arrays; the value type picks the array.
// A slot is made only at compile time, only by naming its type, and only
// in a kind's header of named slots (model/box/slots/): a number is never
// taken for a slot, an index past the array's end does not compile, and
// neither does a slot made anywhere else (CValueSlot(5) in a page or a
// writer). Elsewhere a slot is copied from its name; its index is read
// only by CElementData.
template <typename T, size_t Count> class CElementSlot
{
public:
    // `file` is the file that makes the slot, filled in by the compiler
    // (what std::source_location::current() gives, which the clang of the
    // fuzzing build does not have with this standard library).
    consteval explicit CElementSlot(size_t index, const char* file = __builtin_FILE())
        : m_nIndex(index)
    {
        if (index >= Count) {
            SlotIndexPastTheArraysEnd();
        }
        if (!IsSlotDeclarationHeader(file)) {
            SlotMadeOutsideTheSlotHeaders();
        }
    }

private:
    friend class CElementData;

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
