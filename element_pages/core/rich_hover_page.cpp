// The Rich Hover page's table and hooks.
#include "element_pages/core/rich_hover_page.h"

#include "model/box/box_font.h"
#include "model/box/slots/rich_hover_slots.h"

#include <utility>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::RichHover) };

// Each row ties a control to the field it edits and to the kind of control it is. The link and
// hover colours name a second slot beside the colour's own, while the two background colours have
// one slot each. The label beside the side space and the swap button have no row, so the hooks
// below handle them.
const CBindingRow kRows[] = {
    SlotRow(kRichText, RowKind::LongText, SlotField<RichHoverSlots::LinkText>()),
    SlotRow(kRichLink, RowKind::TextEdit, SlotField<RichHoverSlots::Address>()),
    SlotRow(kRichNewWindow, RowKind::Check, SlotField<RichHoverSlots::NewWindow>()),
    // The box's own alignment, the one the Common page shows.
    SlotRow(kRichAlign, RowKind::Choice, BoxInt(TreeProp::TextAlign.m_field), kTextAlignItems),
    SlotRow(kRichSideSpace, RowKind::IntEdit, SlotField<RichHoverSlots::SideSpace>()),
    SlotRow(kRichTopSpace, RowKind::IntEdit, SlotField<RichHoverSlots::TopSpace>()),
    SlotRow(kRichColor, RowKind::Color, FlaggedColorField<RichHoverSlots::Color, RichHoverSlots::ColorSet>()),
    SlotRow(kRichUnderline, RowKind::Check, SlotField<RichHoverSlots::Underline>()),
    SlotRow(kRichHoverColor, RowKind::Color,
        FlaggedColorField<RichHoverSlots::HoverColor, RichHoverSlots::HoverColorSet>()),
    SlotRow(kRichHoverUnderline, RowKind::Check, SlotField<RichHoverSlots::HoverUnderline>()),
    SlotRow(
        kRichBackground, RowKind::Choice, SlotField<RichHoverSlots::HoverBackground>(), kRichBackgroundItems),
    SlotRow(kRichBackground1, RowKind::Color, SlotField<RichHoverSlots::Background1>()),
    SlotRow(kRichBackground2, RowKind::Color, SlotField<RichHoverSlots::Background2>()),
};

} // namespace

CRichHoverPage::CRichHoverPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows)
{
}

// Works from what the controls show at the moment, not from the record, and changes just a label
// and enabled states; the values in disabled fields stay.
void CRichHoverPage::UpdateRules()
{
    // Not set or centred: no side space; left or justify: the left one;
    // right: the right one. No selection changes nothing.
    const int align = m_surface.GetSelection(kRichAlign);
    // The range test relies on the alignment values being contiguous from kAlignNotSet to
    // kAlignJustify; a new value outside it would leave the label and edit as they were.
    if (align >= kAlignNotSet && align <= kAlignJustify) {
        const bool left = RichHoverSlots::SideSpaceAtLeft(align);
        const bool right = RichHoverSlots::SideSpaceAtRight(align);
        m_surface.SetText(kRichSideLabel, left ? "Left Space" : right ? "Right Space" : "No Space");
        m_surface.Enable(kRichSideSpace, left || right);
    }
    // No hover background: neither colour; one colour: the first only;
    // a shape (or no selection): both and the swap.
    const int background = m_surface.GetSelection(kRichBackground);
    // For a single colour the first picker is on while the second and the swap are off.
    m_surface.Enable(kRichBackground1, background != RichHoverSlots::kNoHoverBack);
    EnableAll({ kRichBackground2, kRichSwap },
        background != RichHoverSlots::kNoHoverBack && background != RichHoverSlots::kOneColourBack);
}

void CRichHoverPage::HandleClick(int id)
{
    // The box is tested before Data() is used, so a click without one changes nothing.
    if (id != kRichSwap || !GetBox()) {
        return;
    }
    CElementData& data = Data();
    // These are references into the record, so the swap writes the stored colours directly.
    COLORREF& first = data[RichHoverSlots::Background1];
    COLORREF& second = data[RichHoverSlots::Background2];
    std::swap(first, second);
    // Comparing after the swap gives the same answer as before it: two equal colours count as no
    // change.
    NoteWrite(first != second, kNoEffect);
    // The swap went past the controls, so both pickers are set by hand. Red and blue in the record
    // are now blue and red, and the references already show the new order.
    m_surface.SetColor(kRichBackground1, { CColorChoice::State::Colour, first });
    m_surface.SetColor(kRichBackground2, { CColorChoice::State::Colour, second });
}
