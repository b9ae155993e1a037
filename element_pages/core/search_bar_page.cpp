// The Search Bar page's table and hooks.
#include "element_pages/core/search_bar_page.h"

#include "model/box/element_defaults.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::SearchBar) };

const CBindingRow kRows[] = {
    SlotRow(kSearchAlign, RowKind::Choice, ValueSlot<0>(), kSearchAlignItems),
    SlotRow(kSearchSideSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kSearchTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kSearchHasLabel, RowKind::Check, FlagSlot<0>()),
    SlotRow(kSearchLabel, RowKind::TextEdit, TextSlot<1>()),
    SlotRow(kSearchLabelSize, RowKind::FloatEdit, FloatSlot<1>()),
    SlotRow(kSearchLabelUnit, RowKind::Choice, ValueSlot<6>(), kFontUnitItems),
    SlotRow(kSearchLabelSide, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kSearchLabelTop, RowKind::IntEdit, RectSlot<0, &RECT::bottom>()),
    SlotRow(kSearchBoxSize, RowKind::FloatEdit, FloatSlot<0>()),
    SlotRow(kSearchBoxUnit, RowKind::Choice, ValueSlot<3>(), kFontUnitItems),
    SlotRow(kSearchBoxColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kSearchBoxSide, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kSearchBoxTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kSearchBoxWidth, RowKind::IntEdit, RectSlot<1, &RECT::right>()),
    SlotRow(kSearchBoxHeight, RowKind::IntEdit, RectSlot<1, &RECT::bottom>()),
    SlotRow(kSearchBoxBorder, RowKind::Color, ColorSlot<1>()),
    SlotRow(kSearchBoxBackground, RowKind::Color, ColorSlot<2>()),
    SlotRow(kSearchButtonSide, RowKind::IntEdit, RectSlot<2, &RECT::left>()),
    SlotRow(kSearchButtonTop, RowKind::IntEdit, RectSlot<2, &RECT::top>()),
    SlotRow(kSearchCaption, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kSearchImage, RowKind::TextEdit, TextSlot<2>()),
    SlotRow(kSearchStockPicker, RowKind::TextEdit, TextSlot<3>()),
};

const CRadioGroup kRadios[] = {
    { ValueSlot<4>(), { kSearchTextButton, kSearchStockButton, kSearchCustomButton }, 3 },
};

} // namespace

const char* const kSearchPickerError = "Error to Create Custom Image Window.";

CSearchBarPage::CSearchBarPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

void CSearchBarPage::LoadSteps()
{
    NoteWrite(ConvertSearchBarStockButton(Data()), kNoEffect);
}

void CSearchBarPage::UpdateRules()
{
    EnableAll({ kSearchLabel, kSearchLabelSize, kSearchLabelUnit, kSearchLabelSide, kSearchLabelTop },
        m_surface.IsChecked(kSearchHasLabel));
    const bool text = m_surface.IsChecked(kSearchTextButton);
    const bool stock = !text && m_surface.IsChecked(kSearchStockButton);
    m_surface.Enable(kSearchCaption, text);
    m_surface.Enable(kSearchStockPicker, stock);
    EnableAll({ kSearchImage, kSearchBrowse }, !text && !stock);
}

void CSearchBarPage::HandleClick(int id)
{
    if (id == kSearchBrowse && GetBox()) {
        BrowseImageInto(kSearchImage);
    }
}
