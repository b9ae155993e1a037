// The Big Text Box II, Big List Box and Big Two Panel pages' tables and
// hooks.
#include "element_pages/core/big_style_pages.h"

#include "element_tool/core/side_rows.h"
#include "model/box/slots/big_text_box2_slots.h"

namespace {

const int32_t kShadeKinds[] = { int32_t(ElementType::BigTextBox2) };
const int32_t kBigListKinds[] = { int32_t(ElementType::BigListBox) };
const int32_t kPanelKinds[] = { int32_t(ElementType::BigTwoPanel) };

// The box's own font colour with its set flag.
CBoxField FontColorField()
{
    CBoxField field;
    field.m_color = TreeProp::FontColor.m_field;
    field.m_flag = TreeProp::FontColor.m_flag;
    return field;
}

// A size edit: text that reads as no number stores 0 and shows "0".
CBindingRow SizeRow(int id, CBoxField field)
{
    CBindingRow row = SlotRow(id, RowKind::FloatEdit, field);
    row.m_boxRange = RangeRule::Zero;
    return row;
}

// The four sides of a rectangle slot, left, top, right and bottom.
template <CRectSlot Slot> std::array<CBindingRow, 4> SideRows(int left, int top, int right, int bottom)
{
    return { SlotRow(left, RowKind::IntEdit, SlotField<Slot, &RECT::left>()),
        SlotRow(top, RowKind::IntEdit, SlotField<Slot, &RECT::top>()),
        SlotRow(right, RowKind::IntEdit, SlotField<Slot, &RECT::right>()),
        SlotRow(bottom, RowKind::IntEdit, SlotField<Slot, &RECT::bottom>()) };
}

const std::array kShadeRows {
    SlotRow(kShadeArrangement, RowKind::Choice, SlotField<BigTextBox2Slots::Arrangement>(),
        kShadeArrangementItems),
    SlotRow(kShadeTitleBackground, RowKind::Color, SlotField<BigTextBox2Slots::TitleBack>()),
    SlotRow(kShadeFrameLeft, RowKind::IntEdit, SlotField<BigTextBox2Slots::Frame, &RECT::left>()),
    SlotRow(kShadeFrameTop, RowKind::IntEdit, SlotField<BigTextBox2Slots::Frame, &RECT::top>()),
    SlotRow(kShadeFrameRight, RowKind::IntEdit, SlotField<BigTextBox2Slots::Frame, &RECT::right>()),
    SlotRow(kShadeTitleColor, RowKind::Color, SlotField<BigTextBox2Slots::TitleColor>()),
    SizeRow(kShadeTitleSize, SlotField<BigTextBox2Slots::TitleSize>()),
    SlotRow(kShadeTitleUnit, RowKind::Choice, SlotField<BigTextBox2Slots::TitleSizeUnit>(), kSizeUnitItems),
    SlotRow(kShadeTitleWeight, RowKind::Choice, SlotField<BigTextBox2Slots::TitleWeight>(), kFontWeightItems),
    SlotRow(kShadeTitleAlign, RowKind::Choice, SlotField<BigTextBox2Slots::TitleAlign>(), kTextAlignItems),
    SlotRow(kShadeFontColor, RowKind::Color, FontColorField()),
    SlotRow(kShadeListStyle, RowKind::Choice, SlotField<BigTextBox2Slots::ListStyle>(), kListStyleItems),
    SizeRow(kShadeListSize, SlotField<BigTextBox2Slots::ListSize>()),
    SlotRow(kShadeListUnit, RowKind::Choice, SlotField<BigTextBox2Slots::ListSizeUnit>(), kSizeUnitItems),
    SlotRow(kShadeTableColor, RowKind::Color, SlotField<BigTextBox2Slots::TableColor>()),
    SlotRow(kShadeCellColor, RowKind::Color, SlotField<BigTextBox2Slots::CellColor>()),
    SizeRow(kShadeTableSize, SlotField<BigTextBox2Slots::TableSize>()),
    SlotRow(kShadeTableUnit, RowKind::Choice, SlotField<BigTextBox2Slots::TableSizeUnit>(), kSizeUnitItems),
    SlotRow(kShadeBorderWidth, RowKind::IntEdit, SlotField<BigTextBox2Slots::Frame, &RECT::bottom>()),
    SlotRow(
        kShadeBorderStyle, RowKind::Choice, SlotField<BigTextBox2Slots::BorderStyle>(), kBorderStyleItems),
    SlotRow(kShadeBorderColor, RowKind::Color, SlotField<BigTextBox2Slots::BorderColor>()),
    SlotRow(
        kShadeHeaderAlign, RowKind::Choice, SlotField<BigTextBox2Slots::TableTitleAlign>(), kTextAlignItems),
    SlotRow(kShadeCellAlign, RowKind::Choice, SlotField<BigTextBox2Slots::CellAlign>(), kTextAlignItems),
};

const auto kShadeTitleSpace = SideRows<BigTextBox2Slots::TitlePadding>(
    kShadeTitleLeft, kShadeTitleTop, kShadeTitleRight, kShadeTitleBottom);
const auto kShadeBodySpace = SideRows<BigTextBox2Slots::ListPadding>(
    kShadeBodyLeft, kShadeBodyTop, kShadeBodyRight, kShadeBodyBottom);
const auto kShadeLineSpace = SideRows<BigTextBox2Slots::LinePadding>(
    kShadeLineLeft, kShadeLineTop, kShadeLineRight, kShadeLineBottom);
const auto kShadeHeaderSpace = SideRows<BigTextBox2Slots::TableTitlePadding>(
    kShadeHeaderLeft, kShadeHeaderTop, kShadeHeaderRight, kShadeHeaderBottom);
const auto kShadeCellSpace = SideRows<BigTextBox2Slots::CellPadding>(
    kShadeCellLeft, kShadeCellTop, kShadeCellRight, kShadeCellBottom);

const auto kShadeTable = JoinRows(
    kShadeRows, kShadeTitleSpace, kShadeBodySpace, kShadeLineSpace, kShadeHeaderSpace, kShadeCellSpace);

const CFontRow kShadeFonts[] = {
    { kShadeListFont, SlotField<BigTextBox2Slots::ListFont>() },
    { kShadeTableFont, SlotField<BigTextBox2Slots::TableFont>() },
};

constexpr int kShadeListControls[] = { kShadeListFont, kShadeTitleColor, kShadeTitleSize, kShadeTitleUnit,
    kShadeTitleWeight, kShadeTitleAlign, kShadeTitleLeft, kShadeTitleTop, kShadeTitleRight, kShadeTitleBottom,
    kShadeBodyLeft, kShadeBodyTop, kShadeBodyRight, kShadeBodyBottom, kShadeLineLeft, kShadeLineTop, kShadeLineRight,
    kShadeLineBottom, kShadeListStyle, kShadeListSize, kShadeListUnit };
constexpr int kShadeTableControls[] = { kShadeTableFont, kShadeTableColor, kShadeTableSize, kShadeTableUnit,
    kShadeFrameLeft, kShadeFrameTop, kShadeFrameRight, kShadeBorderWidth, kShadeBorderStyle, kShadeBorderColor,
    kShadeHeaderLeft, kShadeHeaderTop, kShadeHeaderRight, kShadeHeaderBottom, kShadeHeaderAlign, kShadeCellLeft,
    kShadeCellTop, kShadeCellRight, kShadeCellBottom, kShadeCellAlign, kShadeCellColor };

const std::array kBigListRows {
    SlotRow(kBigListTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kBigListTitleColor, RowKind::Color, ColorSlot<0>()),
    SizeRow(kBigListTitleSize, FloatSlot<0>()),
    SlotRow(kBigListTitleUnit, RowKind::Choice, ValueSlot<0>(), kSizeUnitItems),
    SlotRow(kBigListTitleWeight, RowKind::Choice, ValueSlot<1>(), kFontWeightItems),
    SlotRow(kBigListTitleAlign, RowKind::Choice, ValueSlot<2>(), kTextAlignItems),
    SlotRow(kBigListTitleBackground, RowKind::Color, FlaggedColorSlot<4, 0>()),
    SlotRow(kBigListTextColor, RowKind::Color, ColorSlot<1>()),
    SizeRow(kBigListTextSize, FloatSlot<1>()),
    SlotRow(kBigListTextUnit, RowKind::Choice, ValueSlot<3>(), kSizeUnitItems),
    SlotRow(kBigListTextWeight, RowKind::Choice, ValueSlot<4>(), kFontWeightItems),
    SlotRow(kBigListTextAlign, RowKind::Choice, ValueSlot<5>(), kTextAlignItems),
    SlotRow(kBigListTextBackground, RowKind::Color, FlaggedColorSlot<5, 1>()),
    SlotRow(kBigListListColor, RowKind::Color, ColorSlot<2>()),
    SizeRow(kBigListListSize, FloatSlot<2>()),
    SlotRow(kBigListListUnit, RowKind::Choice, ValueSlot<6>(), kSizeUnitItems),
    SlotRow(kBigListListWeight, RowKind::Choice, ValueSlot<7>(), kFontWeightItems),
    SlotRow(kBigListListAlign, RowKind::Choice, ValueSlot<8>(), kTextAlignItems),
    SlotRow(kBigListListBackground, RowKind::Color, FlaggedColorSlot<6, 2>()),
    SlotRow(kBigListInnerTop, RowKind::IntEdit, ValueSlot<10>()),
    SlotRow(kBigListInnerBottom, RowKind::IntEdit, ValueSlot<11>()),
    SlotRow(kBigListStyle, RowKind::Choice, ValueSlot<9>(), kListStyleItems),
};

const auto kBigListPadding = SideRows<5>(kBigListPadLeft, kBigListPadTop, kBigListPadRight, kBigListPadBottom);
const auto kBigListTitleSpace
    = SideRows<1>(kBigListTitleLeft, kBigListTitleTop, kBigListTitleRight, kBigListTitleBottom);
const auto kBigListTextSpace = SideRows<2>(kBigListTextLeft, kBigListTextTop, kBigListTextRight, kBigListTextBottom);
const auto kBigListListSpace = SideRows<3>(kBigListListLeft, kBigListListTop, kBigListListRight, kBigListListBottom);
const auto kBigListLineSpace = SideRows<4>(kBigListLineLeft, kBigListLineTop, kBigListLineRight, kBigListLineBottom);

const auto kBigListTable = JoinRows(kBigListRows, kBigListPadding, kBigListTitleSpace, kBigListTextSpace,
    kBigListListSpace, kBigListLineSpace);

const CFontRow kBigListFonts[] = {
    { kBigListTitleFont, TextSlot<0>() },
    { kBigListTextFont, TextSlot<1>() },
    { kBigListListFont, TextSlot<2>() },
};

const std::array kPanelRows {
    SlotRow(kPanelTitleColor, RowKind::Color, ColorSlot<0>()),
    SizeRow(kPanelTitleSize, FloatSlot<0>()),
    SlotRow(kPanelTitleUnit, RowKind::Choice, ValueSlot<0>(), kSizeUnitItems),
    SlotRow(kPanelTitleWeight, RowKind::Choice, ValueSlot<1>(), kFontWeightItems),
    SlotRow(kPanelTitleAlign, RowKind::Choice, ValueSlot<2>(), kTextAlignItems),
    SlotRow(kPanelTitleBackground, RowKind::Color, FlaggedColorSlot<6, 1>()),
    SlotRow(kPanelLeftColor, RowKind::Color, ColorSlot<1>()),
    SizeRow(kPanelLeftSize, FloatSlot<1>()),
    SlotRow(kPanelLeftUnit, RowKind::Choice, ValueSlot<3>(), kSizeUnitItems),
    SlotRow(kPanelLeftWeight, RowKind::Choice, ValueSlot<4>(), kFontWeightItems),
    SlotRow(kPanelLeftAlign, RowKind::Choice, ValueSlot<5>(), kTextAlignItems),
    SlotRow(kPanelLeftWidth, RowKind::IntEdit, ValueSlot<6>()),
    SlotRow(kPanelRightFitting, RowKind::IntEdit, ValueSlot<15>()),
    SizeRow(kPanelHeaderSize, FloatSlot<2>()),
    SlotRow(kPanelHeaderUnit, RowKind::Choice, ValueSlot<7>(), kSizeUnitItems),
    SlotRow(kPanelHeaderWeight, RowKind::Choice, ValueSlot<8>(), kFontWeightItems),
    SlotRow(kPanelHeaderColor, RowKind::Color, ColorSlot<2>()),
    SizeRow(kPanelBodySize, FloatSlot<3>()),
    SlotRow(kPanelBodyUnit, RowKind::Choice, ValueSlot<9>(), kSizeUnitItems),
    SlotRow(kPanelBodyWeight, RowKind::Choice, ValueSlot<10>(), kFontWeightItems),
    SlotRow(kPanelBodyColor, RowKind::Color, ColorSlot<3>()),
    SlotRow(kPanelSpaceHeight, RowKind::IntEdit, ValueSlot<12>()),
    SlotRow(kPanelLineWidth, RowKind::IntEdit, ValueSlot<13>()),
    SlotRow(kPanelLineStyle, RowKind::Choice, ValueSlot<14>(), kBorderStyleItems),
    SlotRow(kPanelLineColor, RowKind::Color, ColorSlot<4>()),
};

const auto kPanelTitleSpace = SideRows<0>(kPanelTitleLeft, kPanelTitleTop, kPanelTitleRight, kPanelTitleBottom);
const auto kPanelTitlePadding
    = SideRows<5>(kPanelTitlePadLeft, kPanelTitlePadTop, kPanelTitlePadRight, kPanelTitlePadBottom);
const auto kPanelLeftSpace = SideRows<1>(kPanelLeftLeft, kPanelLeftTop, kPanelLeftRight, kPanelLeftBottom);
const auto kPanelHeaderSpace = SideRows<2>(kPanelHeaderLeft, kPanelHeaderTop, kPanelHeaderRight, kPanelHeaderBottom);
const auto kPanelBodySpace = SideRows<3>(kPanelBodyLeft, kPanelBodyTop, kPanelBodyRight, kPanelBodyBottom);
const auto kPanelLineSpace = SideRows<4>(kPanelLineLeft, kPanelLineTop, kPanelLineRight, kPanelLineBottom);

const auto kPanelTable = JoinRows(kPanelRows, kPanelTitleSpace, kPanelTitlePadding, kPanelLeftSpace,
    kPanelHeaderSpace, kPanelBodySpace, kPanelLineSpace);

const CFontRow kPanelFonts[] = {
    { kPanelTitleFont, TextSlot<0>() },
    { kPanelLeftFont, TextSlot<1>() },
    { kPanelRightFont, TextSlot<2>() },
};

// "Line" stores false, "Space" true.
const CRadioGroup kPanelRadios[] = {
    { FlagSlot<0>(), { kPanelLineSeparator, kPanelSpaceSeparator } },
};

} // namespace

CBigShadeBoxPage::CBigShadeBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kShadeKinds, kShadeTable)
{
    ServeFontRows(kShadeFonts);
}

void CBigShadeBoxPage::UpdateRules()
{
    // 0 and 1 show both parts, 2 the list only, any other the table only.
    const int32_t arrangement = Data()[BigTextBox2Slots::Arrangement];
    const bool both = arrangement == 0 || arrangement == 1;
    for (int id : kShadeListControls) {
        m_surface.Enable(id, both || arrangement == 2);
    }
    for (int id : kShadeTableControls) {
        m_surface.Enable(id, arrangement != 2);
    }
}

CBigListBoxPage::CBigListBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kBigListKinds, kBigListTable)
{
    ServeFontRows(kBigListFonts);
}

void CBigListBoxPage::UpdateRules()
{
    EnableAll({ kBigListInnerTop, kBigListInnerBottom }, Data().m_abFlag[2]);
}

CBigTwoPanelPage::CBigTwoPanelPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kPanelKinds, kPanelTable, {}, kPanelRadios)
{
    ServeFontRows(kPanelFonts);
}

void CBigTwoPanelPage::UpdateRules()
{
    const CElementData& data = Data();
    EnableAll({ kPanelTitlePadLeft, kPanelTitlePadTop, kPanelTitlePadRight, kPanelTitlePadBottom }, data.m_abFlag[1]);
    const bool space = data.m_abFlag[0];
    m_surface.Enable(kPanelSpaceHeight, space);
    EnableAll({ kPanelLineWidth, kPanelLineStyle, kPanelLineColor, kPanelLineLeft, kPanelLineTop, kPanelLineRight,
                  kPanelLineBottom },
        !space);
}
