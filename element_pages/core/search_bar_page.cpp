// The Search Bar page's table and hooks.
#include "element_pages/core/search_bar_page.h"

#include "model/box/element_defaults.h"
#include "model/box/slots/search_bar_slots.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::SearchBar) };

// The RECT slots are used as four separate numbers and not as rectangles. FormSpace keeps the
// bar's side and top space in left and top, and the label's in right and bottom. InputBox keeps an
// offset in left and top but the width and height themselves in right and bottom, so right minus
// left would not be the width.
const CBindingRow kRows[] = {
    SlotRow(kSearchAlign, RowKind::Choice, SlotField<SearchBarSlots::Order>(), kSearchAlignItems),
    SlotRow(kSearchSideSpace, RowKind::IntEdit, SlotField<SearchBarSlots::FormSpace, &RECT::left>()),
    SlotRow(kSearchTopSpace, RowKind::IntEdit, SlotField<SearchBarSlots::FormSpace, &RECT::top>()),
    SlotRow(kSearchHasLabel, RowKind::Check, SlotField<SearchBarSlots::HasLabel>()),
    SlotRow(kSearchLabel, RowKind::TextEdit, SlotField<SearchBarSlots::Label>()),
    SlotRow(kSearchLabelSize, RowKind::FloatEdit, SlotField<SearchBarSlots::LabelFontSize>()),
    SlotRow(kSearchLabelUnit, RowKind::Choice, SlotField<SearchBarSlots::LabelFontUnit>(), kFontUnitItems),
    SlotRow(kSearchLabelSide, RowKind::IntEdit, SlotField<SearchBarSlots::FormSpace, &RECT::right>()),
    SlotRow(kSearchLabelTop, RowKind::IntEdit, SlotField<SearchBarSlots::FormSpace, &RECT::bottom>()),
    SlotRow(kSearchBoxSize, RowKind::FloatEdit, SlotField<SearchBarSlots::BoxFontSize>()),
    SlotRow(kSearchBoxUnit, RowKind::Choice, SlotField<SearchBarSlots::BoxFontUnit>(), kFontUnitItems),
    SlotRow(kSearchBoxColor, RowKind::Color, SlotField<SearchBarSlots::BoxTextColor>()),
    SlotRow(kSearchBoxSide, RowKind::IntEdit, SlotField<SearchBarSlots::InputBox, &RECT::left>()),
    SlotRow(kSearchBoxTop, RowKind::IntEdit, SlotField<SearchBarSlots::InputBox, &RECT::top>()),
    SlotRow(kSearchBoxWidth, RowKind::IntEdit, SlotField<SearchBarSlots::InputBox, &RECT::right>()),
    SlotRow(kSearchBoxHeight, RowKind::IntEdit, SlotField<SearchBarSlots::InputBox, &RECT::bottom>()),
    SlotRow(kSearchBoxBorder, RowKind::Color, SlotField<SearchBarSlots::BoxBorderColor>()),
    SlotRow(kSearchBoxBackground, RowKind::Color, SlotField<SearchBarSlots::BoxBackColor>()),
    SlotRow(kSearchButtonSide, RowKind::IntEdit, SlotField<SearchBarSlots::ButtonSpace, &RECT::left>()),
    SlotRow(kSearchButtonTop, RowKind::IntEdit, SlotField<SearchBarSlots::ButtonSpace, &RECT::top>()),
    SlotRow(kSearchCaption, RowKind::TextEdit, SlotField<SearchBarSlots::Caption>()),
    SlotRow(kSearchImage, RowKind::TextEdit, SlotField<SearchBarSlots::ButtonImage>()),
    SlotRow(kSearchStockPicker, RowKind::TextEdit, SlotField<SearchBarSlots::StockButton>()),
};

// The three buttons share the one ButtonKind slot, so they are bound here as a group and have no
// rows of their own in kRows.
const CRadioGroup kRadios[] = {
    { SlotField<SearchBarSlots::ButtonKind>(), { kSearchTextButton, kSearchStockButton, kSearchCustomButton },
        3 },
};

} // namespace

// Defined here but shown by the window code, when the stock picture picker cannot be created.
const char* const kSearchPickerError = "Error to Create Custom Image Window.";

CSearchBarPage::CSearchBarPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

// The conversion works on the record itself, and its result goes to NoteWrite so that a change
// made while loading is noted like other writes.
void CSearchBarPage::LoadSteps()
{
    NoteWrite(ConvertSearchBarStockButton(Data()), kNoEffect);
}

void CSearchBarPage::UpdateRules()
{
    // The check box itself is not in the list; otherwise the label could not be switched on again.
    // The five fields keep their contents while disabled.
    EnableAll({ kSearchLabel, kSearchLabelSize, kSearchLabelUnit, kSearchLabelSide, kSearchLabelTop },
        m_surface.IsChecked(kSearchHasLabel));
    const bool text = m_surface.IsChecked(kSearchTextButton);
    // Text wins if both buttons read as checked, so the caption, the stock picker and the image
    // file are never enabled together. With neither checked, the image edit and its browse button
    // are the ones enabled, which also covers the moment before a choice is shown.
    const bool stock = !text && m_surface.IsChecked(kSearchStockButton);
    m_surface.Enable(kSearchCaption, text);
    m_surface.Enable(kSearchStockPicker, stock);
    EnableAll({ kSearchImage, kSearchBrowse }, !text && !stock);
}

void CSearchBarPage::HandleClick(int id)
{
    // Browsing fills the image edit of the current box, so without a box the click is ignored, as
    // are clicks on other controls.
    if (id == kSearchBrowse && GetBox()) {
        BrowseImageInto(kSearchImage);
    }
}
