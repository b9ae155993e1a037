// The Big Text Box II, Big List Box and Big Two Panel pages' tables and
// hooks.
#include "element_pages/core/big_style_pages.h"

#include "element_tool/core/side_rows.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_two_panel_slots.h"

namespace {

// The element kinds handed to the base page, one list for each of the three pages below.
const int32_t kShadeKinds[] = { int32_t(ElementType::BigTextBox2) };
const int32_t kBigListKinds[] = { int32_t(ElementType::BigListBox) };
const int32_t kPanelKinds[] = { int32_t(ElementType::BigTwoPanel) };

// The box's own font colour with its set flag.
CBoxField FontColorField()
{
    // This colour is not one of the box's slots: field and flag both come from
    // TreeProp::FontColor, so the row edits the same pair as other users of that property.
    CBoxField field;
    field.m_color = TreeProp::FontColor.m_field;
    field.m_flag = TreeProp::FontColor.m_flag;
    return field;
}

// A size edit: text that reads as no number stores 0 and shows "0".
CBindingRow SizeRow(int id, CBoxField field)
{
    // Built as a plain float edit first, then given the Zero rule; a size bound through SlotRow
    // directly would keep whatever range rule SlotRow sets.
    CBindingRow row = SlotRow(id, RowKind::FloatEdit, field);
    row.m_boxRange = RangeRule::Zero;
    return row;
}

// The four sides of a rectangle slot, left, top, right and bottom.
template <const CRectSlot& Slot> std::array<CBindingRow, 4> SideRows(int left, int top, int right, int bottom)
{
    // The four ids are plain ints, so two swapped arguments still compile and bind a control to
    // the wrong side. For the title padding below, the ids 1067, 1068, 1069 and 1076 go to left,
    // top, right and bottom in that order.
    return { SlotRow(left, RowKind::IntEdit, SlotField<Slot, &RECT::left>()),
        SlotRow(top, RowKind::IntEdit, SlotField<Slot, &RECT::top>()),
        SlotRow(right, RowKind::IntEdit, SlotField<Slot, &RECT::right>()),
        SlotRow(bottom, RowKind::IntEdit, SlotField<Slot, &RECT::bottom>()) };
}

// The Big Text Box II's single controls, each tied to the slot it edits. The Frame rectangle is
// spelled out here instead of going through SideRows because its fourth side has another use:
// left, top and right belong to the frame edits, while bottom holds the border width. The two font
// controls are absent, as they are served from kShadeFonts.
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

// The rectangles of the title, the list body, its lines, the table title and the cells. The
// control names differ from the slot names in places: Body edits ListPadding and Header edits
// TableTitlePadding.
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

// The one table the page is built with. It copies from the arrays above, and objects at file level
// are set up in the order they are written, so it has to stay below them. A new group of rows
// takes effect only when it is added to this call.
const auto kShadeTable = JoinRows(
    kShadeRows, kShadeTitleSpace, kShadeBodySpace, kShadeLineSpace, kShadeHeaderSpace, kShadeCellSpace);

// Font controls paired with their slots, kept apart from the binding table because the constructor
// hands them to ServeFontRows.
const CFontRow kShadeFonts[] = {
    { kShadeListFont, SlotField<BigTextBox2Slots::ListFont>() },
    { kShadeTableFont, SlotField<BigTextBox2Slots::TableFont>() },
};

// Controls that UpdateRules enables while the arrangement shows the list. The middle title's
// controls count as part of the list here, fonts included. The arrangement choice, the title
// background and the box's font colour are in neither this array nor the next, so the arrangement
// does not touch them; if the arrangement choice were listed, picking the other part alone would
// lock it.
constexpr int kShadeListControls[] = { kShadeListFont, kShadeTitleColor, kShadeTitleSize, kShadeTitleUnit,
    kShadeTitleWeight, kShadeTitleAlign, kShadeTitleLeft, kShadeTitleTop, kShadeTitleRight, kShadeTitleBottom,
    kShadeBodyLeft, kShadeBodyTop, kShadeBodyRight, kShadeBodyBottom, kShadeLineLeft, kShadeLineTop, kShadeLineRight,
    kShadeLineBottom, kShadeListStyle, kShadeListSize, kShadeListUnit };
// Controls that follow the table part. No id may stand in both arrays: UpdateRules goes through
// this one second, so its answer would override the list's.
constexpr int kShadeTableControls[] = { kShadeTableFont, kShadeTableColor, kShadeTableSize, kShadeTableUnit,
    kShadeFrameLeft, kShadeFrameTop, kShadeFrameRight, kShadeBorderWidth, kShadeBorderStyle, kShadeBorderColor,
    kShadeHeaderLeft, kShadeHeaderTop, kShadeHeaderRight, kShadeHeaderBottom, kShadeHeaderAlign, kShadeCellLeft,
    kShadeCellTop, kShadeCellRight, kShadeCellBottom, kShadeCellAlign, kShadeCellColor };

// The Big List Box's single controls. Those named Text edit the Description slots. The three
// backgrounds each bind a colour together with its own flag slot, and the flag of the list
// background is the one UpdateRules reads. Top space uses just the top side of its rectangle, and
// the inner top and bottom are two separate number slots, not sides of ListMargin.
const std::array kBigListRows {
    SlotRow(kBigListTopSpace, RowKind::IntEdit, SlotField<BigListBoxSlots::TopSpace, &RECT::top>()),
    SlotRow(kBigListTitleColor, RowKind::Color, SlotField<BigListBoxSlots::TitleColor>()),
    SizeRow(kBigListTitleSize, SlotField<BigListBoxSlots::TitleSize>()),
    SlotRow(kBigListTitleUnit, RowKind::Choice, SlotField<BigListBoxSlots::TitleUnit>(), kSizeUnitItems),
    SlotRow(
        kBigListTitleWeight, RowKind::Choice, SlotField<BigListBoxSlots::TitleWeight>(), kFontWeightItems),
    SlotRow(kBigListTitleAlign, RowKind::Choice, SlotField<BigListBoxSlots::TitleAlign>(), kTextAlignItems),
    SlotRow(kBigListTitleBackground, RowKind::Color,
        FlaggedColorField<BigListBoxSlots::TitleBackground, BigListBoxSlots::TitleHasBackground>()),
    SlotRow(kBigListTextColor, RowKind::Color, SlotField<BigListBoxSlots::DescriptionColor>()),
    SizeRow(kBigListTextSize, SlotField<BigListBoxSlots::DescriptionSize>()),
    SlotRow(kBigListTextUnit, RowKind::Choice, SlotField<BigListBoxSlots::DescriptionUnit>(), kSizeUnitItems),
    SlotRow(kBigListTextWeight, RowKind::Choice, SlotField<BigListBoxSlots::DescriptionWeight>(),
        kFontWeightItems),
    SlotRow(
        kBigListTextAlign, RowKind::Choice, SlotField<BigListBoxSlots::DescriptionAlign>(), kTextAlignItems),
    SlotRow(kBigListTextBackground, RowKind::Color,
        FlaggedColorField<BigListBoxSlots::DescriptionBackground,
            BigListBoxSlots::DescriptionHasBackground>()),
    SlotRow(kBigListListColor, RowKind::Color, SlotField<BigListBoxSlots::ListColor>()),
    SizeRow(kBigListListSize, SlotField<BigListBoxSlots::ListSize>()),
    SlotRow(kBigListListUnit, RowKind::Choice, SlotField<BigListBoxSlots::ListUnit>(), kSizeUnitItems),
    SlotRow(kBigListListWeight, RowKind::Choice, SlotField<BigListBoxSlots::ListWeight>(), kFontWeightItems),
    SlotRow(kBigListListAlign, RowKind::Choice, SlotField<BigListBoxSlots::ListAlign>(), kTextAlignItems),
    SlotRow(kBigListListBackground, RowKind::Color,
        FlaggedColorField<BigListBoxSlots::ListBackground, BigListBoxSlots::ListHasBackground>()),
    SlotRow(kBigListInnerTop, RowKind::IntEdit, SlotField<BigListBoxSlots::ListInnerTop>()),
    SlotRow(kBigListInnerBottom, RowKind::IntEdit, SlotField<BigListBoxSlots::ListInnerBottom>()),
    SlotRow(kBigListStyle, RowKind::Choice, SlotField<BigListBoxSlots::LineStyle>(), kListStyleItems),
};

// Five rectangles with four edits each: the box's padding, then the space around titles,
// descriptions, lists and single lines.
const auto kBigListPadding = SideRows<BigListBoxSlots::Padding>(
    kBigListPadLeft, kBigListPadTop, kBigListPadRight, kBigListPadBottom);
const auto kBigListTitleSpace = SideRows<BigListBoxSlots::TitleSpace>(
    kBigListTitleLeft, kBigListTitleTop, kBigListTitleRight, kBigListTitleBottom);
const auto kBigListTextSpace = SideRows<BigListBoxSlots::DescriptionMargin>(
    kBigListTextLeft, kBigListTextTop, kBigListTextRight, kBigListTextBottom);
const auto kBigListListSpace = SideRows<BigListBoxSlots::ListMargin>(
    kBigListListLeft, kBigListListTop, kBigListListRight, kBigListListBottom);
const auto kBigListLineSpace = SideRows<BigListBoxSlots::LineSpace>(
    kBigListLineLeft, kBigListLineTop, kBigListLineRight, kBigListLineBottom);

// Must stay below the arrays it joins, for the same reason as kShadeTable.
const auto kBigListTable = JoinRows(kBigListRows, kBigListPadding, kBigListTitleSpace, kBigListTextSpace,
    kBigListListSpace, kBigListLineSpace);

// One font for each of the box's three kinds of text, matching the three groups of colour, size,
// unit and weight rows above.
const CFontRow kBigListFonts[] = {
    { kBigListTitleFont, SlotField<BigListBoxSlots::TitleFont>() },
    { kBigListTextFont, SlotField<BigListBoxSlots::DescriptionFont>() },
    { kBigListListFont, SlotField<BigListBoxSlots::ListFont>() },
};

// The Big Two Panel's single controls. Header and Body are the right panel's two texts and edit
// the RightTitle and RightText slots, while the right fitting edits RightTop. The separator's kind
// is missing here because it is a pair of radio buttons, bound through kPanelRadios.
const std::array kPanelRows {
    SlotRow(kPanelTitleColor, RowKind::Color, SlotField<BigTwoPanelSlots::TitleColor>()),
    SizeRow(kPanelTitleSize, SlotField<BigTwoPanelSlots::TitleSize>()),
    SlotRow(kPanelTitleUnit, RowKind::Choice, SlotField<BigTwoPanelSlots::TitleUnit>(), kSizeUnitItems),
    SlotRow(kPanelTitleWeight, RowKind::Choice, SlotField<BigTwoPanelSlots::TitleWeight>(), kFontWeightItems),
    SlotRow(kPanelTitleAlign, RowKind::Choice, SlotField<BigTwoPanelSlots::TitleAlign>(), kTextAlignItems),
    SlotRow(kPanelTitleBackground, RowKind::Color,
        FlaggedColorField<BigTwoPanelSlots::TitleBackground, BigTwoPanelSlots::TitleHasBackground>()),
    SlotRow(kPanelLeftColor, RowKind::Color, SlotField<BigTwoPanelSlots::LeftColor>()),
    SizeRow(kPanelLeftSize, SlotField<BigTwoPanelSlots::LeftSize>()),
    SlotRow(kPanelLeftUnit, RowKind::Choice, SlotField<BigTwoPanelSlots::LeftUnit>(), kSizeUnitItems),
    SlotRow(kPanelLeftWeight, RowKind::Choice, SlotField<BigTwoPanelSlots::LeftWeight>(), kFontWeightItems),
    SlotRow(kPanelLeftAlign, RowKind::Choice, SlotField<BigTwoPanelSlots::LeftAlign>(), kTextAlignItems),
    SlotRow(kPanelLeftWidth, RowKind::IntEdit, SlotField<BigTwoPanelSlots::LeftWidth>()),
    SlotRow(kPanelRightFitting, RowKind::IntEdit, SlotField<BigTwoPanelSlots::RightTop>()),
    SizeRow(kPanelHeaderSize, SlotField<BigTwoPanelSlots::RightTitleSize>()),
    SlotRow(kPanelHeaderUnit, RowKind::Choice, SlotField<BigTwoPanelSlots::RightTitleUnit>(), kSizeUnitItems),
    SlotRow(kPanelHeaderWeight, RowKind::Choice, SlotField<BigTwoPanelSlots::RightTitleWeight>(),
        kFontWeightItems),
    SlotRow(kPanelHeaderColor, RowKind::Color, SlotField<BigTwoPanelSlots::RightTitleColor>()),
    SizeRow(kPanelBodySize, SlotField<BigTwoPanelSlots::RightTextSize>()),
    SlotRow(kPanelBodyUnit, RowKind::Choice, SlotField<BigTwoPanelSlots::RightTextUnit>(), kSizeUnitItems),
    SlotRow(
        kPanelBodyWeight, RowKind::Choice, SlotField<BigTwoPanelSlots::RightTextWeight>(), kFontWeightItems),
    SlotRow(kPanelBodyColor, RowKind::Color, SlotField<BigTwoPanelSlots::RightTextColor>()),
    SlotRow(kPanelSpaceHeight, RowKind::IntEdit, SlotField<BigTwoPanelSlots::SpaceHeight>()),
    SlotRow(kPanelLineWidth, RowKind::IntEdit, SlotField<BigTwoPanelSlots::LineWidth>()),
    SlotRow(kPanelLineStyle, RowKind::Choice, SlotField<BigTwoPanelSlots::LineStyle>(), kBorderStyleItems),
    SlotRow(kPanelLineColor, RowKind::Color, SlotField<BigTwoPanelSlots::LineColor>()),
};

// Six rectangles. The title has two of them, a margin and a padding, and UpdateRules ties just the
// padding to the title background.
const auto kPanelTitleSpace = SideRows<BigTwoPanelSlots::TitleMargin>(
    kPanelTitleLeft, kPanelTitleTop, kPanelTitleRight, kPanelTitleBottom);
const auto kPanelTitlePadding = SideRows<BigTwoPanelSlots::TitlePadding>(
    kPanelTitlePadLeft, kPanelTitlePadTop, kPanelTitlePadRight, kPanelTitlePadBottom);
const auto kPanelLeftSpace = SideRows<BigTwoPanelSlots::LeftMargin>(
    kPanelLeftLeft, kPanelLeftTop, kPanelLeftRight, kPanelLeftBottom);
const auto kPanelHeaderSpace = SideRows<BigTwoPanelSlots::RightTitleMargin>(
    kPanelHeaderLeft, kPanelHeaderTop, kPanelHeaderRight, kPanelHeaderBottom);
const auto kPanelBodySpace = SideRows<BigTwoPanelSlots::RightTextMargin>(
    kPanelBodyLeft, kPanelBodyTop, kPanelBodyRight, kPanelBodyBottom);
const auto kPanelLineSpace = SideRows<BigTwoPanelSlots::LineMargin>(
    kPanelLineLeft, kPanelLineTop, kPanelLineRight, kPanelLineBottom);

// Joins the single rows with the 24 side rows of the six rectangles above, and has to follow them
// in the file.
const auto kPanelTable = JoinRows(kPanelRows, kPanelTitleSpace, kPanelTitlePadding, kPanelLeftSpace,
    kPanelHeaderSpace, kPanelBodySpace, kPanelLineSpace);

// Both texts of the right panel share one font control, although size, unit, weight and colour are
// separate for each.
const CFontRow kPanelFonts[] = {
    { kPanelTitleFont, SlotField<BigTwoPanelSlots::TitleFont>() },
    { kPanelLeftFont, SlotField<BigTwoPanelSlots::LeftFont>() },
    { kPanelRightFont, SlotField<BigTwoPanelSlots::RightFont>() },
};

// "Line" stores false, "Space" true.
const CRadioGroup kPanelRadios[] = {
    { SlotField<BigTwoPanelSlots::SpaceSeparator>(), { kPanelLineSeparator, kPanelSpaceSeparator } },
};

} // namespace

// The services are moved into the base page, so the constructor body must not use the parameter
// afterwards.
CBigShadeBoxPage::CBigShadeBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kShadeKinds, kShadeTable)
{
    // Runs once the base page is built; without it the two font controls would have no binding,
    // since kShadeTable does not contain them.
    ServeFontRows(kShadeFonts);
}

// Switches controls on and off by the stored arrangement and writes no slot itself, so the values
// of a part that is switched off stay in the element.
void CBigShadeBoxPage::UpdateRules()
{
    const int32_t arrangement = Data()[BigTextBox2Slots::Arrangement];
    for (int id : kShadeListControls) {
        // The two parts are tested independently, so an arrangement that shows both leaves both
        // groups enabled.
        m_surface.Enable(id, BigTextBox2Slots::ArrangementShowsList(arrangement));
    }
    for (int id : kShadeTableControls) {
        m_surface.Enable(id, BigTextBox2Slots::ArrangementShowsTable(arrangement));
    }
}

CBigListBoxPage::CBigListBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kBigListKinds, kBigListTable)
{
    // Adds the three font controls that kBigListTable leaves out.
    ServeFontRows(kBigListFonts);
}

void CBigListBoxPage::UpdateRules()
{
    // The flag is the one bound with the list background colour, so these two edits follow that
    // colour's row.
    EnableAll({ kBigListInnerTop, kBigListInnerBottom }, Data()[BigListBoxSlots::ListHasBackground]);
}

// Unlike the other two pages this one also passes radio groups; the empty braces fill the
// parameter that stands before them.
CBigTwoPanelPage::CBigTwoPanelPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kPanelKinds, kPanelTable, {}, kPanelRadios)
{
    // Adds the title, left and right font controls, which are not in kPanelTable.
    ServeFontRows(kPanelFonts);
}

// Applies two unrelated rules, one for the title padding and one for the separator. The
// separator's radio buttons are in neither, so the user can switch back from either kind.
void CBigTwoPanelPage::UpdateRules()
{
    const CElementData& data = Data();
    // The title's margin edits are left alone here; just the padding depends on the background.
    EnableAll({ kPanelTitlePadLeft, kPanelTitlePadTop, kPanelTitlePadRight, kPanelTitlePadBottom },
        data[BigTwoPanelSlots::TitleHasBackground]);
    // One flag holds the choice between two kinds: true enables the space height and disables the
    // seven line controls, false does the reverse.
    const bool space = data[BigTwoPanelSlots::SpaceSeparator];
    m_surface.Enable(kPanelSpaceHeight, space);
    // Takes the opposite of the flag used for the space height, so exactly one of the two groups
    // is enabled after each run.
    EnableAll({ kPanelLineWidth, kPanelLineStyle, kPanelLineColor, kPanelLineLeft, kPanelLineTop, kPanelLineRight,
                  kPanelLineBottom },
        !space);
}
