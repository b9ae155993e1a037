// The table of box kinds, one row per ElementType in its order: what the
// model knows of each kind, and the checks with which every other per-kind
// table (writers, tabs, thumbnails, samples) proves at compile time that it
// has its rows for exactly these kinds in this order.
#pragma once

#include "model/box/element_type.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

struct CElementKindRow
{
    ElementType m_kind;
    // The kind's name in the layout list; empty where the list shows none.
    const char* m_pszShortName;
};

inline constexpr std::array<CElementKindRow, kElementTypeCount> kElementKinds = { {
    { ElementType::Group, "Multi" },
    { ElementType::Logo, "Logo" },
    { ElementType::Menu, "Menu" },
    { ElementType::Advert, "Advert" },
    { ElementType::QuickLink, "Quick" },
    { ElementType::SearchBar, "Search" },
    { ElementType::Tag, "Tag" },
    { ElementType::CommentLine, "Line" },
    { ElementType::EmptyBar, "Empty" },
    { ElementType::SmallBold, "Box" },
    { ElementType::SmallShade, "Box" },
    { ElementType::SmallImage, "Box" },
    { ElementType::SmallComment, "Box" },
    { ElementType::SmallImageLink, "Box" },
    { ElementType::SmallImageComment, "Box" },
    { ElementType::BigTextBox, "Big" },
    { ElementType::BigMixedBox, "Mixed" },
    { ElementType::BigTextBox2, "Shade" },
    { ElementType::ComboOptions, "" },
    { ElementType::SimpleImageLink, "Link" },
    { ElementType::BigListBox, "List" },
    { ElementType::BigTwoPanel, "Panel" },
    { ElementType::CustomList, "CList" },
    { ElementType::FlashFrame, "Flash" },
    { ElementType::RichHover, "Hover" },
    { ElementType::JavaScript, "Java" },
    { ElementType::ColorfulText, "Text" },
    { ElementType::FreeStyle, "Free" },
    { ElementType::IconList, "Icons" },
    { ElementType::Image, "" },
} };

// The row of a kind; null for a number outside the kinds.
constexpr const CElementKindRow* FindElementKind(int32_t kind)
{
    if (kind < 0 || kind >= kElementTypeCount) {
        return nullptr;
    }
    return &kElementKinds[size_t(kind)];
}

// True when rows (each with an m_kind) hold exactly one row per kind, row i
// of kind i, Group included: a table indexed by the kind's number.
template <typename Rows> constexpr bool HasOneRowPerKindInOrder(const Rows& rows)
{
    if (std::size(rows) != size_t(kElementTypeCount)) {
        return false;
    }
    int32_t kind = 0;
    for (const auto& row : rows) {
        if (row.m_kind != ElementType(kind)) {
            return false;
        }
        ++kind;
    }
    return true;
}

// True when rows (each with an m_kind) run through every element kind,
// Logo to the last, in order, a kind in one or more rows next to each other
// and no Group: a list with at least one entry of each element kind.
template <typename Rows> constexpr bool HasEveryElementKindInOrder(const Rows& rows)
{
    int32_t previous = int32_t(ElementType::Group);
    for (const auto& row : rows) {
        const int32_t kind = int32_t(row.m_kind);
        const bool repeated = kind == previous && kind != int32_t(ElementType::Group);
        if (kind != previous + 1 && !repeated) {
            return false;
        }
        previous = kind;
    }
    return previous == kElementTypeCount - 1;
}

static_assert(HasOneRowPerKindInOrder(kElementKinds), "one row per kind, in the order of ElementType");
static_assert(
    std::ranges::none_of(kElementKinds, [](const CElementKindRow& row) { return !row.m_pszShortName; }),
    "every kind has a short name, empty where the list shows none");
