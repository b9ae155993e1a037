// The Simple Image Link page's table and hooks.
#include "element_pages/core/image_link_page.h"

#include "element_pages/core/comment_line_page.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::SimpleImageLink) };

const CBindingRow kRows[] = {
    SlotRow(kLinkTemplateSize, RowKind::Choice, ValueSlot<1>(), kLinkTemplateSizeItems),
    SlotRow(kLinkPath, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kLinkWidth, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kLinkHeight, RowKind::IntEdit, RectSlot<0, &RECT::bottom>()),
    SlotRow(kLinkIsLink, RowKind::Check, FlagSlot<0>()),
    SlotRow(kLinkAddress, RowKind::TextEdit, TextSlot<1>()),
    SlotRow(kLinkNewWindow, RowKind::Check, FlagSlot<2>()),
    SlotRow(kLinkHoverText, RowKind::TextEdit, TextSlot<2>()),
    SlotRow(kLinkAlign, RowKind::Choice, ValueSlot<2>(), kLinkAlignItems),
    SlotRow(kLinkSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kLinkTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kLinkBorder, RowKind::IntEdit, ValueSlot<3>()),
    SlotRow(kLinkBorderStyle, RowKind::Choice, ValueSlot<4>(), kBorderStyleItems),
    SlotRow(kLinkBorderColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kLinkHasText, RowKind::Check, FlagSlot<1>()),
    SlotRow(kLinkText, RowKind::TextEdit, TextSlot<3>()),
    SlotRow(kLinkTextPosition, RowKind::Choice, ValueSlot<5>(), kLinkTextPositionItems),
    SlotRow(kLinkVerticalAlign, RowKind::Choice, ValueSlot<6>(), kLinkVerticalAlignItems),
    SlotRow(kLinkFontSize, RowKind::IntEdit, ValueSlot<7>()),
    SlotRow(kLinkFontWeight, RowKind::Choice, ValueSlot<8>(), kFontWeightItems),
    SlotRow(kLinkTextColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kLinkHover, RowKind::Choice, ValueSlot<9>(), kHoverEffectItems),
    SlotRow(kLinkHoverColor, RowKind::Color, ColorSlot<2>()),
    SlotRow(kLinkTextLeft, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kLinkTextTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kLinkTextRight, RowKind::IntEdit, RectSlot<1, &RECT::right>()),
    SlotRow(kLinkTextBottom, RowKind::IntEdit, RectSlot<1, &RECT::bottom>()),
};

const CRadioGroup kRadios[] = {
    { ValueSlot<0>(), { kLinkTemplate, kLinkCustom }, 2 },
    { FlagSlot<3>(), { kLinkOriginalSize, kLinkCustomSize }, 2 },
};

} // namespace

const char* const kLinkAlignConflict = "Image align to \"center\" with text position to \"Left of Image\" or \"Right of "
                                       "Image\" cannot coexist.";

CImageLinkPage::CImageLinkPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

void CImageLinkPage::OnInit()
{
    m_surface.Enable(kLinkVerticalAlign, false);
}

bool CImageLinkPage::HasAlignConflict() const
{
    const int position = m_surface.GetSelection(kLinkTextPosition);
    return m_surface.GetSelection(kLinkAlign) == 3 && (position == 0 || position == 1);
}

void CImageLinkPage::AfterLoad()
{
    CElementPage::AfterLoad();
    // Told when the box is selected, not at every refresh; nothing changes.
    if (HasAlignConflict() && m_pShownConflict != GetBox()) {
        ShowMessage(kLinkAlignConflict);
    }
    m_pShownConflict = GetBox();
}

void CImageLinkPage::UpdateRules()
{
    const bool source = m_surface.IsChecked(kLinkTemplate);
    m_surface.Enable(kLinkTemplateSize, source);
    EnableAll({ kLinkPath, kLinkBrowse }, !source);
    EnableAll({ kLinkWidth, kLinkHeight }, m_surface.IsChecked(kLinkCustomSize));
    const bool link = m_surface.IsChecked(kLinkIsLink);
    const bool text = m_surface.IsChecked(kLinkHasText);
    EnableAll({ kLinkAddress, kLinkHoverText, kLinkNewWindow }, link);
    EnableAll({ kLinkText, kLinkTextPosition, kLinkFontWeight, kLinkFontSize, kLinkTextColor }, text);
    m_surface.Enable(kLinkVerticalAlign, false);
    EnableAll({ kLinkHover, kLinkHoverColor }, link && text);
}

void CImageLinkPage::AfterChange(int id)
{
    if ((id == kLinkAlign || id == kLinkTextPosition) && HasAlignConflict()) {
        ShowMessage(kLinkAlignConflict);
        // The list just changed gives way.
        const bool align = id == kLinkAlign;
        const int32_t value = align ? 0 : 2;
        int32_t& slot = Data().m_anValue[align ? 2 : 5];
        NoteWrite(slot != value, kNoEffect);
        slot = value;
        m_surface.SetSelection(id, value);
    }
    CElementPage::AfterChange(id);
}

void CImageLinkPage::HandleClick(int id)
{
    if (id == kLinkBrowse && GetBox()) {
        BrowseImageInto(kLinkPath);
    }
}
