// The Logo page's table and hooks.
#include "element_pages/core/logo_page.h"

#include "model/box/element_defaults.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Logo) };

const CBindingRow kRows[] = {
    SlotRow(kLogoAlign, RowKind::Choice, ValueSlot<0>(), kLogoAlignItems),
    SlotRow(kLogoSideSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kLogoTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kLogoText, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kLogoBold, RowKind::Check, FlagSlot<1>()),
    SlotRow(kLogoFontSize, RowKind::IntEdit, ValueSlot<1>()),
    SlotRow(kLogoColorLeft, RowKind::Color, ColorSlot<4>()),
    SlotRow(kLogoColorTop, RowKind::Color, ColorSlot<5>()),
    SlotRow(kLogoColorRight, RowKind::Color, ColorSlot<6>()),
    SlotRow(kLogoColorBottom, RowKind::Color, ColorSlot<7>()),
    SlotRow(kLogoImage, RowKind::TextEdit, TextSlot<2>()),
    SlotRow(kLogoLink, RowKind::Check, FlagSlot<3>()),
    SlotRow(kLogoLinkTarget, RowKind::TextEdit, TextSlot<3>()),
    SlotRow(kLogoNewWindow, RowKind::Check, FlagSlot<4>()),
};

const CRadioGroup kRadios[] = {
    { FlagSlot<0>(), { kLogoUserImage, kLogoTextImage }, 2 },
};

const CSideGroup kGroups[] = {
    { kLogoColor, { kLogoColorLeft, kLogoColorTop, kLogoColorRight, kLogoColorBottom } },
};

} // namespace

CLogoPage::CLogoPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios, kGroups)
{
}

void CLogoPage::OnInit()
{
    FillFontNames(kLogoFont);
}

void CLogoPage::LoadSteps()
{
    NoteWrite(InitLogoLink(Data()), kNoEffect);
}

void CLogoPage::AfterLoad()
{
    ShowFontName(kLogoFont, Data().m_astrText[1]);
    CElementPage::AfterLoad();
}

void CLogoPage::UpdateRules()
{
    const bool text = m_surface.IsChecked(kLogoTextImage);
    EnableAll({ kLogoText, kLogoFont, kLogoBold, kLogoFontSize, kLogoColor, kLogoColorLeft, kLogoColorTop,
                  kLogoColorRight, kLogoColorBottom },
        text);
    EnableAll({ kLogoImage, kLogoBrowse }, !text);
    const bool link = m_surface.IsChecked(kLogoLink);
    EnableAll({ kLogoLinkTarget, kLogoNewWindow }, link);
    m_surface.Enable(kLogoSideSpace, m_surface.GetSelection(kLogoAlign) != 3);
}

bool CLogoPage::ElementChange(int id)
{
    return id == kLogoFont && StoreFontName(id, Data().m_astrText[1]);
}

void CLogoPage::HandleClick(int id)
{
    if (id == kLogoBrowse && GetBox()) {
        BrowseImageInto(kLogoImage);
    } else if (id == kLogoApply && m_services.m_fnRefreshPreview) {
        m_services.m_fnRefreshPreview();
    }
}
