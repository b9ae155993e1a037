// The Comment Line page's table and hooks.
#include "element_pages/core/comment_line_page.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::CommentLine) };

const CBindingRow kRows[] = {
    SlotRow(kCommentType, RowKind::Choice, ValueSlot<3>(), kCommentTypeItems),
    SlotRow(kCommentText, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kCommentLinkKind, RowKind::Choice, ValueSlot<4>(), kCommentLinkKindItems),
    SlotRow(kCommentLink, RowKind::TextEdit, TextSlot<1>()),
    SlotRow(kCommentNewWindow, RowKind::Check, FlagSlot<2>()),
    SlotRow(kCommentAlign, RowKind::Choice, ValueSlot<0>(), kCommentAlignItems),
    SlotRow(kCommentSideSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kCommentTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kCommentLinkColor, RowKind::Color, ColorSlot<4>()),
    SlotRow(kCommentUnderline, RowKind::Check, FlagSlot<1>()),
    SlotRow(kCommentHover, RowKind::Choice, ValueSlot<2>(), kHoverEffectItems),
    SlotRow(kCommentHoverColor, RowKind::Color, ColorSlot<5>()),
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
    if (data.m_abFlag[0]) {
        LoadStep(data.m_anValue[3], int32_t(1));
        LoadStep(data.m_abFlag[0], false);
    }
}

void CCommentLinePage::UpdateRules()
{
    const int align = m_surface.GetSelection(kCommentAlign);
    EnableAll({ kCommentSideSpace, kCommentSideLabel }, align != 1);
    m_surface.SetText(kCommentSideLabel, align == 2 ? "Right" : "Left");

    const int32_t type = Data().m_anValue[3];
    const int hover = m_surface.GetSelection(kCommentHover);
    EnableAll({ kCommentLinkKind, kCommentLink, kCommentNewWindow }, type == 1);
    EnableAll({ kCommentHover, kCommentLinkColor, kCommentUnderline }, type == 1 || type == 2);
    m_surface.Enable(kCommentHoverColor, (type == 1 || type == 2) && (hover == 2 || hover == 3));
}
