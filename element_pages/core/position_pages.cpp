// The Flash Frame and Java Script pages' tables and hooks.
#include "element_pages/core/position_pages.h"

#include "element_tool/core/side_rows.h"

namespace {

const int32_t kFlashKinds[] = { int32_t(ElementType::FlashFrame) };
const int32_t kJavaScriptKinds[] = { int32_t(ElementType::JavaScript) };

const std::array<CBindingRow, 4> kPositionRows = {
    SlotRow(kPositionAlign, RowKind::Choice, ValueSlot<0>(), kPositionAlignItems),
    SlotRow(kPositionLeft, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kPositionTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kPositionRight, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
};

const auto kFlashRows = JoinRows(kPositionRows,
    std::array<CBindingRow, 5> {
        SlotRow(kFlashWidth, RowKind::IntEdit, ValueSlot<4>()),
        SlotRow(kFlashHeight, RowKind::IntEdit, ValueSlot<5>()),
        SlotRow(kFlashAddress, RowKind::TextEdit, TextSlot<0>()),
        SlotRow(kFlashPath, RowKind::TextEdit, TextSlot<1>()),
        SlotRow(kFlashCode, RowKind::LongText, TextSlot<2>()),
    });

const auto kJavaScriptRows
    = JoinRows(kPositionRows, std::array<CBindingRow, 1> { SlotRow(kJavaScriptCode, RowKind::LongText, TextSlot<0>()) });

const CRadioGroup kFlashRadios[] = {
    { ValueSlot<1>(), { kFlashMovie, kFlashCustom }, 2 },
    { ValueSlot<2>(), { kFlashLink, kFlashFile }, 2 },
};

} // namespace

void UpdatePositionRule(IControlSurface& surface)
{
    const int align = surface.GetSelection(kPositionAlign);
    surface.Enable(kPositionLeft, align == 0);
    surface.Enable(kPositionRight, align != 0 && align != 1);
}

CFlashFramePage::CFlashFramePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kFlashKinds, kFlashRows, {}, kFlashRadios)
{
}

void CFlashFramePage::UpdateRules()
{
    UpdatePositionRule(m_surface);
    const bool movie = m_surface.IsChecked(kFlashMovie);
    const bool link = m_surface.IsChecked(kFlashLink);
    EnableAll({ kFlashWidth, kFlashHeight, kFlashLink, kFlashFile }, movie);
    m_surface.Enable(kFlashCode, !movie);
    m_surface.Enable(kFlashAddress, movie && link);
    EnableAll({ kFlashPath, kFlashBrowse }, movie && !link);
}

void CFlashFramePage::HandleClick(int id)
{
    if (id == kFlashBrowse && GetBox() && m_services.m_fnBrowseFile) {
        StorePath(kFlashPath, m_services.m_fnBrowseFile(kFlashFilter));
    }
}

CJavaScriptPage::CJavaScriptPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kJavaScriptKinds, kJavaScriptRows)
{
}

void CJavaScriptPage::UpdateRules()
{
    UpdatePositionRule(m_surface);
}
