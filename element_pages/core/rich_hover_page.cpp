// The Rich Hover page's table and hooks.
#include "element_pages/core/rich_hover_page.h"


#include <utility>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::RichHover) };

const CBindingRow kRows[] = {
    SlotRow(kRichText, RowKind::LongText, TextSlot<0>()),
    SlotRow(kRichLink, RowKind::TextEdit, TextSlot<1>()),
    SlotRow(kRichNewWindow, RowKind::Check, FlagSlot<4>()),
    // The box's own alignment, the one the Common page shows.
    SlotRow(kRichAlign, RowKind::Choice, BoxInt(TreeProp::TextAlign.m_field), kTextAlignItems),
    SlotRow(kRichSideSpace, RowKind::IntEdit, ValueSlot<1>()),
    SlotRow(kRichTopSpace, RowKind::IntEdit, ValueSlot<2>()),
    SlotRow(kRichColor, RowKind::Color, FlaggedColorSlot<0, 0>()),
    SlotRow(kRichUnderline, RowKind::Check, FlagSlot<2>()),
    SlotRow(kRichHoverColor, RowKind::Color, FlaggedColorSlot<1, 1>()),
    SlotRow(kRichHoverUnderline, RowKind::Check, FlagSlot<3>()),
    SlotRow(kRichBackground, RowKind::Choice, ValueSlot<3>(), kRichBackgroundItems),
    SlotRow(kRichBackground1, RowKind::Color, ColorSlot<2>()),
    SlotRow(kRichBackground2, RowKind::Color, ColorSlot<3>()),
};

} // namespace

CRichHoverPage::CRichHoverPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows)
{
}

void CRichHoverPage::UpdateRules()
{
    // Not set or centred: no side space; left or justify: the left one;
    // right: the right one. No selection changes nothing.
    const int align = m_surface.GetSelection(kRichAlign);
    if (align >= 0 && align <= 4) {
        const bool none = align == 0 || align == 3;
        m_surface.SetText(kRichSideLabel, none ? "No Space" : align == 2 ? "Right Space" : "Left Space");
        m_surface.Enable(kRichSideSpace, !none);
    }
    // No hover background: neither colour; one colour: the first only;
    // a shape (or no selection): both and the swap.
    const int background = m_surface.GetSelection(kRichBackground);
    m_surface.Enable(kRichBackground1, background != 0);
    EnableAll({ kRichBackground2, kRichSwap }, background != 0 && background != 1);
}

void CRichHoverPage::HandleClick(int id)
{
    if (id != kRichSwap || !GetBox()) {
        return;
    }
    CElementData& data = Data();
    std::swap(data.m_aclrColor[2], data.m_aclrColor[3]);
    NoteWrite(data.m_aclrColor[2] != data.m_aclrColor[3], kNoEffect);
    m_surface.SetColor(kRichBackground1, { CColorChoice::State::Colour, data.m_aclrColor[2] });
    m_surface.SetColor(kRichBackground2, { CColorChoice::State::Colour, data.m_aclrColor[3] });
}
