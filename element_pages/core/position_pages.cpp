// The Flash Frame and Java Script pages' tables and hooks.
#include "element_pages/core/position_pages.h"

#include "element_tool/core/side_rows.h"
#include "model/box/slots/position_slots.h"

namespace {

const int32_t kFlashKinds[] = { int32_t(ElementType::FlashFrame) };
const int32_t kJavaScriptKinds[] = { int32_t(ElementType::JavaScript) };

// Both pages put these rows first in their own tables, so a change here reaches the two of them.
// The three spaces are sides of one RECT slot, whose bottom has no control here.
const std::array<CBindingRow, 4> kPositionRows = {
    SlotRow(kPositionAlign, RowKind::Choice, SlotField<PositionSlots::Align>(), kPositionAlignItems),
    SlotRow(kPositionLeft, RowKind::IntEdit, SlotField<PositionSlots::Space, &RECT::left>()),
    SlotRow(kPositionTop, RowKind::IntEdit, SlotField<PositionSlots::Space, &RECT::top>()),
    SlotRow(kPositionRight, RowKind::IntEdit, SlotField<PositionSlots::Space, &RECT::right>()),
};

const auto kFlashRows = JoinRows(kPositionRows,
    std::array<CBindingRow, 5> {
        SlotRow(kFlashWidth, RowKind::IntEdit, SlotField<FlashFrameSlots::Width>()),
        SlotRow(kFlashHeight, RowKind::IntEdit, SlotField<FlashFrameSlots::Height>()),
        SlotRow(kFlashAddress, RowKind::TextEdit, SlotField<FlashFrameSlots::Address>()),
        SlotRow(kFlashPath, RowKind::TextEdit, SlotField<FlashFrameSlots::File>()),
        SlotRow(kFlashCode, RowKind::LongText, SlotField<FlashFrameSlots::Code>()),
    });

const auto kJavaScriptRows = JoinRows(kPositionRows,
    std::array<CBindingRow, 1> {
        SlotRow(kJavaScriptCode, RowKind::LongText, SlotField<JavaScriptSlots::Code>()) });

// UpdateRules asks only for the first button of each pair and takes unchecked as the other choice.
const CRadioGroup kFlashRadios[] = {
    { SlotField<FlashFrameSlots::Source>(), { kFlashMovie, kFlashCustom }, 2 },
    { SlotField<FlashFrameSlots::Place>(), { kFlashLink, kFlashFile }, 2 },
};

} // namespace

// The list index is compared directly with the BlockAlign values, so the order of
// kPositionAlignItems has to agree with them. The top space is left alone, as it applies to every
// alignment.
void UpdatePositionRule(IControlSurface& surface)
{
    const int align = surface.GetSelection(kPositionAlign);
    surface.Enable(kPositionLeft, align == BlockAlign::kLeft);
    surface.Enable(kPositionRight, align != BlockAlign::kLeft && align != BlockAlign::kCentre);
}

CFlashFramePage::CFlashFramePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kFlashKinds, kFlashRows, {}, kFlashRadios)
{
}

// Two choices nest here: the source decides between the movie controls and the code, and the place
// matters only for a movie. With custom code chosen, only the code field of these is enabled; with
// a movie from a file, the path and browse button are on while the address is off.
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
    // Browsing needs both a box to store into and a dialog supplied by the services; without
    // either the click does nothing.
    if (id == kFlashBrowse && GetBox() && m_services.m_fnBrowseFile) {
        StorePath(kFlashPath, m_services.m_fnBrowseFile(kFlashFilter));
    }
}

CJavaScriptPage::CJavaScriptPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kJavaScriptKinds, kJavaScriptRows)
{
}

// The code field has no condition of its own, so alignment is the only thing that switches
// controls here.
void CJavaScriptPage::UpdateRules()
{
    UpdatePositionRule(m_surface);
}
