// The Simple Image Link page's table and hooks.
#include "element_pages/core/image_link_page.h"

#include "element_pages/core/comment_line_page.h"
#include "model/box/box_font.h"
#include "model/box/slots/image_link_slots.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::SimpleImageLink) };

// The alignment, text position and other Choice rows store the list index, so the item order in
// the header is part of the stored data. Place does two jobs: its left and top hold the spaces,
// while its right and bottom hold the custom width and height, not edges.
const CBindingRow kRows[] = {
    SlotRow(
        kLinkTemplateSize, RowKind::Choice, SlotField<ImageLinkSlots::StockSize>(), kLinkTemplateSizeItems),
    SlotRow(kLinkPath, RowKind::TextEdit, SlotField<ImageLinkSlots::Picture>()),
    SlotRow(kLinkWidth, RowKind::IntEdit, SlotField<ImageLinkSlots::Place, &RECT::right>()),
    SlotRow(kLinkHeight, RowKind::IntEdit, SlotField<ImageLinkSlots::Place, &RECT::bottom>()),
    SlotRow(kLinkIsLink, RowKind::Check, SlotField<ImageLinkSlots::Linked>()),
    SlotRow(kLinkAddress, RowKind::TextEdit, SlotField<ImageLinkSlots::Link>()),
    SlotRow(kLinkNewWindow, RowKind::Check, SlotField<ImageLinkSlots::NewWindow>()),
    SlotRow(kLinkHoverText, RowKind::TextEdit, SlotField<ImageLinkSlots::HoverText>()),
    SlotRow(kLinkAlign, RowKind::Choice, SlotField<ImageLinkSlots::Align>(), kLinkAlignItems),
    SlotRow(kLinkSpace, RowKind::IntEdit, SlotField<ImageLinkSlots::Place, &RECT::left>()),
    SlotRow(kLinkTop, RowKind::IntEdit, SlotField<ImageLinkSlots::Place, &RECT::top>()),
    SlotRow(kLinkBorder, RowKind::IntEdit, SlotField<ImageLinkSlots::Border>()),
    SlotRow(kLinkBorderStyle, RowKind::Choice, SlotField<ImageLinkSlots::BorderStyle>(), kBorderStyleItems),
    SlotRow(kLinkBorderColor, RowKind::Color, SlotField<ImageLinkSlots::BorderColor>()),
    SlotRow(kLinkHasText, RowKind::Check, SlotField<ImageLinkSlots::HasCaption>()),
    SlotRow(kLinkText, RowKind::TextEdit, SlotField<ImageLinkSlots::Caption>()),
    SlotRow(kLinkTextPosition, RowKind::Choice, SlotField<ImageLinkSlots::CaptionPosition>(),
        kLinkTextPositionItems),
    SlotRow(kLinkVerticalAlign, RowKind::Choice, SlotField<ImageLinkSlots::CaptionVerticalAlign>(),
        kLinkVerticalAlignItems),
    SlotRow(kLinkFontSize, RowKind::IntEdit, SlotField<ImageLinkSlots::CaptionFontSize>()),
    SlotRow(kLinkFontWeight, RowKind::Choice, SlotField<ImageLinkSlots::CaptionWeight>(), kFontWeightItems),
    SlotRow(kLinkTextColor, RowKind::Color, SlotField<ImageLinkSlots::CaptionColor>()),
    SlotRow(kLinkHover, RowKind::Choice, SlotField<ImageLinkSlots::CaptionHover>(), kHoverEffectItems),
    SlotRow(kLinkHoverColor, RowKind::Color, SlotField<ImageLinkSlots::HoverColor>()),
    SlotRow(kLinkTextLeft, RowKind::IntEdit, SlotField<ImageLinkSlots::CaptionSpace, &RECT::left>()),
    SlotRow(kLinkTextTop, RowKind::IntEdit, SlotField<ImageLinkSlots::CaptionSpace, &RECT::top>()),
    SlotRow(kLinkTextRight, RowKind::IntEdit, SlotField<ImageLinkSlots::CaptionSpace, &RECT::right>()),
    SlotRow(kLinkTextBottom, RowKind::IntEdit, SlotField<ImageLinkSlots::CaptionSpace, &RECT::bottom>()),
};

const CRadioGroup kRadios[] = {
    { SlotField<ImageLinkSlots::Source>(), { kLinkTemplate, kLinkCustom }, 2 },
    { SlotField<ImageLinkSlots::CustomSize>(), { kLinkOriginalSize, kLinkCustomSize }, 2 },
};

} // namespace

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to this file.
const char* const kLinkAlignConflict = "Image align to \"center\" with text position to \"Left of Image\" or \"Right of "
                                       "Image\" cannot coexist.";

// The tables have static storage, so they outlive the page however the base keeps them.
CImageLinkPage::CImageLinkPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

void CImageLinkPage::OnInit()
{
    // The list has a row, so its value is still bound, but the user cannot change it; UpdateRules
    // disables it again each time it runs.
    m_surface.Enable(kLinkVerticalAlign, false);
}

bool CImageLinkPage::HasAlignConflict() const
{
    // Reads the controls, not the stored slots, so both lists must be filled before this is
    // called. The selections are compared with slot constants, which works only while the item
    // order matches those constants.
    const int position = m_surface.GetSelection(kLinkTextPosition);
    return m_surface.GetSelection(kLinkAlign) == kAlignCenter
        && (position == ImageLinkSlots::kCaptionLeft || position == ImageLinkSlots::kCaptionRight);
}

void CImageLinkPage::AfterLoad()
{
    CElementPage::AfterLoad();
    // Told when the box is selected, not at every refresh; nothing changes.
    if (HasAlignConflict() && m_pShownConflict != GetBox()) {
        ShowMessage(kLinkAlignConflict);
    }
    // Kept even when there was no conflict, so only the first load after a selection can show the
    // message. With box A in conflict, loading A tells, loading A again is silent, and loading B
    // and then A tells once more. AfterDetach clears the pointer, so a return to A after that
    // tells again too.
    m_pShownConflict = GetBox();
}

void CImageLinkPage::UpdateRules()
{
    // True for the template image, which needs only a size from the list; a custom picture needs
    // the path and the browse button instead.
    const bool source = m_surface.IsChecked(kLinkTemplate);
    m_surface.Enable(kLinkTemplateSize, source);
    EnableAll({ kLinkPath, kLinkBrowse }, !source);
    EnableAll({ kLinkWidth, kLinkHeight }, m_surface.IsChecked(kLinkCustomSize));
    const bool link = m_surface.IsChecked(kLinkIsLink);
    const bool text = m_surface.IsChecked(kLinkHasText);
    EnableAll({ kLinkAddress, kLinkHoverText, kLinkNewWindow }, link);
    EnableAll({ kLinkText, kLinkTextPosition, kLinkFontWeight, kLinkFontSize, kLinkTextColor }, text);
    m_surface.Enable(kLinkVerticalAlign, false);
    // The hover effect applies to a caption that is also a link, so both checks are needed: a link
    // without text enables the address but leaves these two disabled.
    EnableAll({ kLinkHover, kLinkHoverColor }, link && text);
}

void CImageLinkPage::AfterChange(int id)
{
    // Only these two lists can create the conflict, so a change elsewhere never brings up the
    // message.
    if ((id == kLinkAlign || id == kLinkTextPosition) && HasAlignConflict()) {
        ShowMessage(kLinkAlignConflict);
        // The list just changed gives way.
        const bool align = id == kLinkAlign;
        // Index 0 is "not-set" in the alignment list and 2 is "Top of Image" in the position list.
        // Choosing "center" while the text is at the left puts the alignment back to "not-set";
        // choosing "Left of Image" while centered moves the text to the top.
        const int32_t value = align ? 0 : 2;
        int32_t& slot = Data()[align ? ImageLinkSlots::Align : ImageLinkSlots::CaptionPosition];
        // The comparison needs the old value, so this comes before the assignment.
        NoteWrite(slot != value, kNoEffect);
        slot = value;
        // The control is set along with the slot, or the list would go on showing the refused
        // choice.
        m_surface.SetSelection(id, value);
    }
    // Runs last, so the base step sees the corrected value.
    CElementPage::AfterChange(id);
}

void CImageLinkPage::HandleClick(int id)
{
    if (id == kLinkBrowse && GetBox()) {
        BrowseImageInto(kLinkPath);
    }
}
