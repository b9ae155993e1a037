// The Custom List page's table and hooks.
#include "element_pages/core/custom_list_page.h"

#include "element_pages/core/image_link_page.h"
#include "imaging/list_symbols.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <algorithm>

namespace {

// Edits the look of a list of links by mapping controls to slots, with hooks for what plain rows
// cannot do. On a load CElementPage calls LoadSteps, fills the radio buttons and the font list,
// then calls UpdateRules. A change reaches ElementChange before the rows, so sizes can be
// corrected and the two symbol colours kept together. UpdateRules takes its input from the
// controls, not the record, so it has to run after they are filled.
const int32_t kKinds[] = { int32_t(ElementType::CustomList) };

const CBindingRow kRows[] = {
    SlotRow(kListSpaceLeft, RowKind::IntEdit, SlotField<CustomListSlots::Space, &RECT::left>()),
    SlotRow(kListSpaceTop, RowKind::IntEdit, SlotField<CustomListSlots::Space, &RECT::top>()),
    SlotRow(kListSpaceRight, RowKind::IntEdit, SlotField<CustomListSlots::Space, &RECT::right>()),
    SlotRow(kListSpaceBottom, RowKind::IntEdit, SlotField<CustomListSlots::Space, &RECT::bottom>()),
    SlotRow(kListOrder, RowKind::Choice, SlotField<CustomListSlots::Order>(), kListOrderItems),
    SlotRow(kListAlign, RowKind::Choice, SlotField<CustomListSlots::TextAlign>(), kTextAlignItems),
    SlotRow(kListShape, RowKind::Choice, SlotField<CustomListSlots::Shape>(), kListShapeItems),
    SlotRow(kListSymbolSize, RowKind::IntEdit, SlotField<CustomListSlots::SymbolSize>()),
    SlotRow(kListColor1, RowKind::Color, SlotField<CustomListSlots::SymbolColor1>()),
    SlotRow(kListColor2, RowKind::Color, SlotField<CustomListSlots::SymbolColor2>()),
    SlotRow(kListFrame, RowKind::Choice, SlotField<CustomListSlots::Frame>(), kListFrameItems),
    SlotRow(kListFrameColor, RowKind::Color, SlotField<CustomListSlots::FrameColor>()),
    SlotRow(kListFrameWidth, RowKind::IntEdit, SlotField<CustomListSlots::FrameWidth>()),
    SlotRow(kListFrameHeight, RowKind::IntEdit, SlotField<CustomListSlots::FrameHeight>()),
    SlotRow(kListPicturePath, RowKind::TextEdit, SlotField<CustomListSlots::PicturePath>()),
    SlotRow(kListVerticalAlign, RowKind::Choice, SlotField<CustomListSlots::SymbolAlign>(),
        kLinkVerticalAlignItems),
    SlotRow(kListSymbolLeft, RowKind::IntEdit, SlotField<CustomListSlots::SymbolSpace, &RECT::left>()),
    SlotRow(kListSymbolTop, RowKind::IntEdit, SlotField<CustomListSlots::SymbolSpace, &RECT::top>()),
    SlotRow(kListSymbolRight, RowKind::IntEdit, SlotField<CustomListSlots::SymbolSpace, &RECT::right>()),
    SlotRow(kListSymbolBottom, RowKind::IntEdit, SlotField<CustomListSlots::SymbolSpace, &RECT::bottom>()),
    SlotRow(kListLinkColor, RowKind::Color,
        FlaggedColorField<CustomListSlots::LinkColor, CustomListSlots::LinkColorSet>()),
    SlotRow(kListFontSize, RowKind::FloatEdit, SlotField<CustomListSlots::FontSize>()),
    SlotRow(kListFontUnit, RowKind::Choice, SlotField<CustomListSlots::FontUnit>(), kSizeUnitItems),
    SlotRow(kListFontWeight, RowKind::Choice, SlotField<CustomListSlots::FontWeight>(), kFontWeightItems),
    SlotRow(kListUnderline, RowKind::Check, SlotField<CustomListSlots::Underline>()),
    SlotRow(kListHover, RowKind::Choice, SlotField<CustomListSlots::Hover>(), kListHoverItems),
    SlotRow(kListHoverColor1, RowKind::Color, SlotField<CustomListSlots::HoverColor1>()),
    SlotRow(kListHoverColor2, RowKind::Color, SlotField<CustomListSlots::HoverColor2>()),
};

// The page keeps a span over this array, not a copy, so the array must live as long as any page.
const CFontRow kFonts[] = {
    { kListFont, SlotField<CustomListSlots::Font>() },
};

// Source 0 a built-in shape, 10 a picture; any other number is a picture.
const CRadioGroup kRadios[] = {
    { SlotField<CustomListSlots::SymbolSource>(), { kListBuiltIn, kListPicture }, 2, false, { 0, 10 } },
};

} // namespace

// The empty braces stand for the help buttons, which this page has none of; the radio groups come
// after them in the base constructor.
CCustomListPage::CCustomListPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
    // Must happen in the constructor, before InitLists and AfterLoad walk the font rows; otherwise
    // the font list would stay empty.
    ServeFontRows(kFonts);
}

void CCustomListPage::LoadSteps()
{
    // The helper's result serves as the changed flag, so the project is marked only when the frame
    // spaces needed a first value.
    NoteWrite(InitCustomListFrameSpaces(Data()), kNoEffect);
}

void CCustomListPage::UpdateRules()
{
    // The two buttons exclude each other, so testing one is enough to choose between the shape
    // controls and the picture path.
    const bool builtIn = m_surface.IsChecked(kListBuiltIn);
    EnableAll({ kListShape, kListFrame, kListSymbolSize, kListColor1, kListColor2, kListFrameColor }, builtIn);
    EnableAll({ kListPicturePath, kListBrowse }, !builtIn);
    // The frame's rule comes after the source's.
    EnableAll({ kListFrameColor, kListFrameWidth, kListFrameHeight },
        m_surface.GetSelection(kListFrame) != SymbolFrame::kNone);
    // A size has no meaning without a unit, so the edit opens only once a unit is chosen.
    m_surface.Enable(kListFontSize, m_surface.GetSelection(kListFontUnit) != kUnitNotSet);
    const int hover = m_surface.GetSelection(kListHover);
    // Both tests rely on the order of kListHoverItems: the effects that need one colour come after
    // bold and underline, and those that need two come last. With nothing selected the index is
    // negative and both pickers are disabled.
    m_surface.Enable(kListHoverColor1, hover >= HoverKind::kTextColour);
    m_surface.Enable(kListHoverColor2, hover >= CustomListSlots::kHoverTextBackColour);
}

// The text is rewritten only when its number differs from the stored one, which leaves the edit
// alone while valid digits are typed. With -5 typed as the symbol size the value passed is 1, so
// the edit shows 1 and the slot gets 1.
void CCustomListPage::StoreCorrected(int id, int32_t& slot, int32_t value)
{
    if (ParseControlInt(m_surface.GetText(id)) != value) {
        m_surface.SetText(id, FormatInt(value));
    }
    // The comparison needs the old slot value, so it has to come before the assignment.
    NoteWrite(slot != value, kNoEffect);
    slot = value;
}

// Returning true ends the handling in CElementPage::HandleChange, which then runs UpdateRules;
// false leaves the change to the rows.
bool CCustomListPage::ElementChange(int id)
{
    CElementData& data = Data();
    switch (id) {
    case kListSymbolSize: {
        const int32_t value = ParseControlInt(m_surface.GetText(id));
        // A symbol is at least 1 wide: 0 and negative numbers are stored as 1, while 12 stays 12.
        StoreCorrected(id, data[CustomListSlots::SymbolSize], value <= 0 ? 1 : value);
        return true;
    }
    case kListFrameWidth:
    case kListFrameHeight:
        // Width and height share one rule, so the id only selects the slot; the limits are those
        // of ClampControlInt.
        StoreCorrected(id,
            data[id == kListFrameWidth ? CustomListSlots::FrameWidth : CustomListSlots::FrameHeight],
            ClampControlInt(ParseControlInt(m_surface.GetText(id))));
        return true;
    case kListColor1: {
        // The second colour follows the first.
        const CColorChoice choice = m_surface.GetColor(id);
        // The slot has no flag for "not set", so an empty picker is stored as 0.
        const COLORREF colour = choice.m_state == CColorChoice::State::None ? 0 : choice.m_clrColor;
        // Either slot may differ: choosing the first colour again still counts as a change when
        // the second had been set apart.
        const bool changed
            = data[CustomListSlots::SymbolColor1] != colour || data[CustomListSlots::SymbolColor2] != colour;
        data[CustomListSlots::SymbolColor1] = colour;
        data[CustomListSlots::SymbolColor2] = colour;
        NoteWrite(changed, kNoEffect);
        // The second picker is updated by hand because only its slot was written. The second
        // colour can still be changed alone afterwards, through its own row.
        m_surface.SetColor(kListColor2, { CColorChoice::State::Colour, colour });
        return true;
    }
    default:
        return false;
    }
}

void CCustomListPage::HandleClick(int id)
{
    // StorePath also tests for a box, but only after the file dialog has closed; testing here
    // keeps the dialog from opening for nothing.
    if (id == kListBrowse && GetBox()) {
        BrowseImageInto(kListPicturePath);
    }
}
