// Ways round the element record's slot names. CMakeLists.txt beside this
// compiles it, syntax only, once as it is, which must succeed, and once per
// case below, which must fail with the case's own message: the fault is the
// case's line and nothing else.
#include "element_pages/core/element_page.h"
#include "model/box/element_data.h"
#include "model/box/slots/menu_slots.h"

#include <array>

// A table's row over a slot, as the pages and the file tables have them.
struct CSlotRow
{
    CValueSlot m_slot;
};

void ReachTheRecord(CElementData& data)
{
    // By name: what every case below goes round.
    data[MenuSlots::Hover] = 1;
    const CSlotRow named { MenuSlots::Hover };
    data[named.m_slot] = 2;
    SlotField<MenuSlots::Hover>();
    SlotField<MenuSlots::EachSpace, &RECT::left>();

#if defined(SLOT_MADE_HERE)
    data[CValueSlot(5)] = 1;
#elif defined(SLOT_MADE_IN_A_ROW)
    const CSlotRow row { CValueSlot { 5 } };
    data[row.m_slot] = 1;
#elif defined(NUMBER_IN_A_ROW)
    const std::array<CSlotRow, 1> rows { { { 5 } } };
    data[rows[0].m_slot] = 1;
#elif defined(FIELD_OF_A_MADE_SLOT)
    SlotField<CValueSlot(5)>();
#elif defined(SIDE_OF_A_NUMBER)
    SlotField<3, &RECT::left>();
#elif defined(SLOT_MOVED)
    CValueSlot moved = MenuSlots::Hover;
    moved.m_nIndex = 5;
#elif defined(ARRAY_BY_POSITION)
    data.m_anValue[5] = 1;
#endif
}
