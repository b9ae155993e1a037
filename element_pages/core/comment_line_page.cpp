// The Comment Line page's table and hooks.
#include "element_pages/core/comment_line_page.h"

#include "model/box/slots/comment_line_slots.h"

namespace {

// Binds the controls of a comment line to named slots of the box's element record and adds the
// rules a table cannot express. The constructor hands the kind and the rows to CElementPage, which
// drives the rest. Its BeforeLoad calls LoadSteps, which repairs the record, and its AfterLoad
// ends with UpdateRules, which runs again after changes to set what is enabled.
const int32_t kKinds[] = { int32_t(ElementType::CommentLine) };

const CBindingRow kRows[] = {
    SlotRow(kCommentType, RowKind::Choice, SlotField<CommentLineSlots::Type>(), kCommentTypeItems),
    SlotRow(kCommentText, RowKind::TextEdit, SlotField<CommentLineSlots::Text>()),
    SlotRow(
        kCommentLinkKind, RowKind::Choice, SlotField<CommentLineSlots::LinkKind>(), kCommentLinkKindItems),
    SlotRow(kCommentLink, RowKind::TextEdit, SlotField<CommentLineSlots::Link>()),
    SlotRow(kCommentNewWindow, RowKind::Check, SlotField<CommentLineSlots::NewWindow>()),
    SlotRow(kCommentAlign, RowKind::Choice, SlotField<CommentLineSlots::Align>(), kCommentAlignItems),
    SlotRow(kCommentSideSpace, RowKind::IntEdit, SlotField<CommentLineSlots::Space, &RECT::left>()),
    SlotRow(kCommentTopSpace, RowKind::IntEdit, SlotField<CommentLineSlots::Space, &RECT::top>()),
    SlotRow(kCommentLinkColor, RowKind::Color, SlotField<CommentLineSlots::LinkColor>()),
    SlotRow(kCommentUnderline, RowKind::Check, SlotField<CommentLineSlots::Underline>()),
    SlotRow(kCommentHover, RowKind::Choice, SlotField<CommentLineSlots::Hover>(), kHoverEffectItems),
    SlotRow(kCommentHoverColor, RowKind::Color, SlotField<CommentLineSlots::HoverColor>()),
};

} // namespace

CCommentLinePage::CCommentLinePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows)
{
}

void CCommentLinePage::OnInit()
{
    m_surface.SetText(kCommentSideLabel, "Left");
}

void CCommentLinePage::LoadSteps()
{
    // Older boxes marked a whole link with a flag.
    CElementData& data = Data();
    // The old flag becomes type 1 and is then cleared, so the next load does not force type 1 over
    // a type chosen since.
    if (data[CommentLineSlots::OldWholeLink]) {
        LoadStep(data[CommentLineSlots::Type], int32_t(1));
        LoadStep(data[CommentLineSlots::OldWholeLink], false);
    }
}

void CCommentLinePage::UpdateRules()
{
    // Both side spaces share the rectangle's left value, so only the label tells which side is
    // meant; a centred line has no side and greys both out.
    const int align = m_surface.GetSelection(kCommentAlign);
    EnableAll({ kCommentSideSpace, kCommentSideLabel }, align != BlockAlign::kCentre);
    m_surface.SetText(kCommentSideLabel, align == BlockAlign::kRight ? "Right" : "Left");

    // Links inside the text enable the link colours but not the target fields, which belong to a
    // whole link.
    const int32_t type = Data()[CommentLineSlots::Type];
    const int hover = m_surface.GetSelection(kCommentHover);
    const bool linked = type == CommentLineSlots::kWholeLink || type == CommentLineSlots::kLinksInText;
    EnableAll({ kCommentLinkKind, kCommentLink, kCommentNewWindow }, type == CommentLineSlots::kWholeLink);
    EnableAll({ kCommentHover, kCommentLinkColor, kCommentUnderline }, linked);
    // The hover colour needs a linked type as well, because the hover list keeps its selection
    // while it is disabled.
    m_surface.Enable(
        kCommentHoverColor, linked && (hover == HoverKind::kTextColour || hover == HoverKind::kBackColour));
}
