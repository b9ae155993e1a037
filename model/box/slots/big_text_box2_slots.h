// The Big Text Box II's settings in the element record: a titled list part
// and a table part, their order, looks and spaces, and the table's columns.
#pragma once

#include "model/box/element_slots.h"

namespace BigTextBox2Slots {

// The first-use contents are in; old table cells are brought to the
// current form only while it is set.
inline constexpr CFlagSlot HasContents { 0 };
inline constexpr CFlagSlot CustomWidths { 1 }; // the columns take the widths of ColumnWidths
inline constexpr CFlagSlot PixelWidths { 2 }; // the custom widths are pixels, else percent
inline constexpr CFlagSlot TableTitleHidden { 3 };

// 0 list then table, 1 table then list, 2 the list only, 3 the table only.
inline constexpr CValueSlot Arrangement { 0 };
inline constexpr int32_t kListThenTable = 0;
inline constexpr int32_t kTableThenList = 1;
inline constexpr int32_t kListOnly = 2;
inline constexpr int32_t kTableOnly = 3;
inline constexpr CValueSlot TitleSizeUnit { 2 }; // of the middle title
inline constexpr CValueSlot TitleWeight { 3 };
inline constexpr CValueSlot TitleAlign { 4 };
inline constexpr CValueSlot ListStyle { 5 }; // the list lines' list-style type
inline constexpr CValueSlot ListSizeUnit { 7 };
inline constexpr CValueSlot TableSizeUnit { 9 };
inline constexpr CValueSlot BorderStyle { 10 }; // the table's border
inline constexpr CValueSlot TableTitleAlign { 11 };
inline constexpr CValueSlot CellAlign { 12 };
inline constexpr CValueSlot Columns { 13 }; // read through TableColumnCount

inline constexpr CFloatSlot TitleSize { 0 };
inline constexpr CFloatSlot ListSize { 1 };
inline constexpr CFloatSlot TableSize { 2 };

inline constexpr CColorSlot TitleBack { 0 }; // of the middle title and the table's title row
inline constexpr CColorSlot TitleColor { 1 };
inline constexpr CColorSlot TableColor { 2 }; // the table's text and its title row's
inline constexpr CColorSlot BorderColor { 4 };
inline constexpr CColorSlot CellColor { 5 };

inline constexpr CRectSlot TitlePadding { 0 }; // of the middle title
inline constexpr CRectSlot ListPadding { 1 }; // of the list as a whole
inline constexpr CRectSlot LinePadding { 2 }; // of each list line
// Left, top and right: the frame's padding around both parts; bottom: the
// table border's width.
inline constexpr CRectSlot Frame { 3 };
inline constexpr CRectSlot TableTitlePadding { 4 };
inline constexpr CRectSlot CellPadding { 5 };

inline constexpr CTextSlot ListFont { 0 }; // of the middle title and the list lines; empty is not set
inline constexpr CTextSlot TableFont { 1 };
inline constexpr CTextSlot Title { 2 }; // the middle title
inline constexpr CTextSlot TableTitle { 3 };
// Five characters per column, each a width as right-aligned decimal text.
inline constexpr CTextSlot ColumnWidths { 4 };

// The parts an arrangement shows, for the pages and the markup alike: the
// list for the first three, the table for any but the list only.
constexpr bool ArrangementShowsList(int32_t arrangement)
{
    return arrangement >= kListThenTable && arrangement <= kListOnly;
}
constexpr bool ArrangementShowsTable(int32_t arrangement)
{
    return arrangement != kListOnly;
}

} // namespace BigTextBox2Slots
