// The kinds of box a page's layout tree is made of: a group that arranges
// its children, or one of the element kinds.
#pragma once

#include <cstdint>

// Stored as a plain int32 in every file, so a box keeps its number even when
// it lies outside this list (CLayoutBox::m_nType is an int32).
enum class ElementType : int32_t
{
    Group = 0,
    Logo = 1,
    Menu = 2,
    Advert = 3,
    QuickLink = 4,
    SearchBar = 5,
    Tag = 6,
    CommentLine = 7,
    EmptyBar = 8,
    // The six small boxes share one writer and differ only in their presets.
    SmallBold = 9,
    SmallShade = 10,
    SmallImage = 11,
    SmallComment = 12,
    SmallImageLink = 13,
    SmallImageComment = 14,
    BigTextBox = 15,
    BigMixedBox = 16,
    BigTextBox2 = 17,
    ComboOptions = 18,
    SimpleImageLink = 19,
    BigListBox = 20,
    BigTwoPanel = 21,
    CustomList = 22,
    FlashFrame = 23,
    RichHover = 24,
    JavaScript = 25,
    ColorfulText = 26,
    FreeStyle = 27,
    IconList = 28,
    Image = 29,
    // Not a kind: the number of kinds, Group included. A kind added above
    // leaves every per-kind table one row short until it gets its rows.
    Count,
};

constexpr int32_t kElementTypeCount = int32_t(ElementType::Count);

// The six small boxes, which share one writer and one page.
constexpr bool IsSmallBoxKind(int32_t kind)
{
    return kind >= int32_t(ElementType::SmallBold) && kind <= int32_t(ElementType::SmallImageComment);
}
