// The Logo page's table and hooks.
#include "element_pages/core/logo_page.h"

#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/logo_slots.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Logo) };

// The font name has no row here: OnInit fills its list, AfterLoad shows the stored name and
// ElementChange stores a new one. The side and top spaces share one RECT slot, as its left and
// top.
const CBindingRow kRows[] = {
    SlotRow(kLogoAlign, RowKind::Choice, SlotField<LogoSlots::Align>(), kLogoAlignItems),
    SlotRow(kLogoSideSpace, RowKind::IntEdit, SlotField<LogoSlots::Space, &RECT::left>()),
    SlotRow(kLogoTopSpace, RowKind::IntEdit, SlotField<LogoSlots::Space, &RECT::top>()),
    SlotRow(kLogoText, RowKind::TextEdit, SlotField<LogoSlots::Text>()),
    SlotRow(kLogoBold, RowKind::Check, SlotField<LogoSlots::Bold>()),
    SlotRow(kLogoFontSize, RowKind::IntEdit, SlotField<LogoSlots::FontSize>()),
    SlotRow(kLogoColorLeft, RowKind::Color, SlotField<LogoSlots::ColorLeft>()),
    SlotRow(kLogoColorTop, RowKind::Color, SlotField<LogoSlots::ColorTop>()),
    SlotRow(kLogoColorRight, RowKind::Color, SlotField<LogoSlots::ColorRight>()),
    SlotRow(kLogoColorBottom, RowKind::Color, SlotField<LogoSlots::ColorBottom>()),
    SlotRow(kLogoImage, RowKind::TextEdit, SlotField<LogoSlots::Image>()),
    SlotRow(kLogoLink, RowKind::Check, SlotField<LogoSlots::Linked>()),
    SlotRow(kLogoLinkTarget, RowKind::TextEdit, SlotField<LogoSlots::Link>()),
    SlotRow(kLogoNewWindow, RowKind::Check, SlotField<LogoSlots::NewWindow>()),
};

// Both buttons stand for the single TextImage slot, so a choice between picture and text is one
// stored value.
const CRadioGroup kRadios[] = {
    { SlotField<LogoSlots::TextImage>(), { kLogoUserImage, kLogoTextImage }, 2 },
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
    // The result of InitLogoLink goes to NoteWrite as the flag that tells whether something was
    // written.
    NoteWrite(InitLogoLink(Data()), kNoEffect);
}

void CLogoPage::AfterLoad()
{
    ShowFontName(kLogoFont, Data()[LogoSlots::Face]);
    CElementPage::AfterLoad();
}

// Reads the controls rather than the slots. Text and picture controls exclude each other, so
// exactly one of the two sets is enabled.
void CLogoPage::UpdateRules()
{
    const bool text = m_surface.IsChecked(kLogoTextImage);
    EnableAll({ kLogoText, kLogoFont, kLogoBold, kLogoFontSize, kLogoColor, kLogoColorLeft, kLogoColorTop,
                  kLogoColorRight, kLogoColorBottom },
        text);
    EnableAll({ kLogoImage, kLogoBrowse }, !text);
    const bool link = m_surface.IsChecked(kLogoLink);
    EnableAll({ kLogoLinkTarget, kLogoNewWindow }, link);
    // A centred logo has no side to keep a space from; the top space stays as it is.
    m_surface.Enable(kLogoSideSpace, m_surface.GetSelection(kLogoAlign) != kAlignCenter);
}

bool CLogoPage::ElementChange(int id)
{
    // Other ids end at the comparison and return false without touching the box's data.
    return id == kLogoFont && StoreFontName(id, Data()[LogoSlots::Face]);
}

// Browsing needs a box to receive the image. Apply needs just the refresh service, which is tested
// first because calling an empty std::function throws.
void CLogoPage::HandleClick(int id)
{
    if (id == kLogoBrowse && GetBox()) {
        BrowseImageInto(kLogoImage);
    } else if (id == kLogoApply && m_services.m_fnRefreshPreview) {
        m_services.m_fnRefreshPreview();
    }
}
