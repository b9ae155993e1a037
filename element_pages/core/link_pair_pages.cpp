#include "element_pages/core/link_pair_pages.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"

#include <utility>

namespace {

const int32_t kQuickLinkKinds[] = { int32_t(ElementType::QuickLink) };
const int32_t kTagKinds[] = { int32_t(ElementType::Tag) };

constexpr CRecordLayout kPairLayout { 0, 2, false };

constexpr const char* kDirections[] = { "Horizontal", "Vertical" };
constexpr const char* kStyles[] = { "Block", "| Seperator", "Custom Seperator" };
constexpr const char* kHovers[] = { "Text Bold", "Text Underline", "Text Color Change", "Background Color Change" };
constexpr const char* kAligns[] = { "left", "center", "right" };

const CBindingRow kQuickRows[] = {
    SlotRow(kQuickPresetBack, RowKind::Color, ColorSlot<0>()),
    SlotRow(kQuickPresetBorder, RowKind::Color, ColorSlot<5>()),
    SlotRow(kQuickStyle, RowKind::Choice, ValueSlot<1>(), kStyles),
    SlotRow(kQuickSeparator, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kQuickFirstLeft, RowKind::IntEdit, ValueSlot<2>()),
    SlotRow(kQuickFirstTop, RowKind::IntEdit, ValueSlot<3>()),
    SlotRow(kQuickSpaceLeft, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kQuickSpaceTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kQuickSpaceRight, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kQuickSpaceBottom, RowKind::IntEdit, RectSlot<0, &RECT::bottom>()),
    SlotRow(kQuickFontColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kQuickSize, RowKind::IntEdit, ValueSlot<4>()),
    SlotRow(kQuickHover, RowKind::Choice, ValueSlot<5>(), kHovers),
    SlotRow(kQuickHoverColor, RowKind::Color, ColorSlot<2>()),
};

const CBindingRow kTagRows[] = {
    SlotRow(kTagAlign, RowKind::Choice, ValueSlot<0>(), kAligns),
    SlotRow(kTagSeparator, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kTagSideSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kTagTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kTagPresetBack, RowKind::Color, ColorSlot<0>()),
    SlotRow(kTagPresetBorder, RowKind::Color, ColorSlot<1>()),
    SlotRow(kTagUnderline, RowKind::Check, FlagSlot<4>()),
    SlotRow(kTagHoverUnderline, RowKind::Check, FlagSlot<5>()),
    SlotRow(kTagHasText, RowKind::Check, FlagSlot<0>()),
    SlotRow(kTagHasBack, RowKind::Check, FlagSlot<1>()),
    SlotRow(kTagHasHoverText, RowKind::Check, FlagSlot<2>()),
    SlotRow(kTagHasHoverBack, RowKind::Check, FlagSlot<3>()),
    SlotRow(kTagText, RowKind::Color, ColorSlot<4>()),
    SlotRow(kTagBack, RowKind::Color, ColorSlot<5>()),
    SlotRow(kTagHoverText, RowKind::Color, ColorSlot<6>()),
    SlotRow(kTagHoverBack, RowKind::Color, ColorSlot<7>()),
};

// Each colour check and the colour it enables.
constexpr std::pair<int, int> kTagColorChecks[]
    = { { kTagHasText, kTagText }, { kTagHasBack, kTagBack }, { kTagHasHoverText, kTagHoverText },
          { kTagHasHoverBack, kTagHoverBack } };

} // namespace

CLinkPairPage::CLinkPairPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
    std::span<const CBindingRow> rows, IRecordListView& list, CElementPageServices services,
    BoxStylePresetFn preset)
    : CListPage(surface, context, kinds, rows, list, std::move(services), kPairLayout)
    , m_fnPreset(std::move(preset))
{
}

bool CLinkPairPage::HandlePairClick(int id)
{
    if (id == kQuickRemove) {
        RemoveSelected();
        return true;
    }
    if (id != kQuickAdd) {
        return false;
    }
    const std::string display = m_surface.GetText(kQuickDisplay);
    if (!display.empty()) {
        Records().Append({ { display, m_surface.GetText(kQuickLink) } });
        Refill();
        NoteChange();
    }
    return true;
}

void CLinkPairPage::EditSelected()
{
    EditDisplayAndLink();
}

void CLinkPairPage::ApplyPreset(int32_t& slot, int backId, int borderId)
{
    const int preset = m_surface.GetSelection(kQuickPreset);
    if (preset >= 1 && preset < int(kBoxStylePresetNames.size())) {
        slot = preset;
        if (m_fnPreset) {
            m_fnPreset(*m_pBox, m_surface.GetColor(backId).m_clrColor, preset, m_surface.GetColor(borderId).m_clrColor);
        }
        NoteChange();
    }
    m_surface.SetSelection(kQuickPreset, 0);
}

CQuickLinkPage::CQuickLinkPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
    CElementPageServices services, BoxStylePresetFn preset)
    : CLinkPairPage(
        surface, context, kQuickLinkKinds, kQuickRows, list, std::move(services), std::move(preset))
{
}

void CQuickLinkPage::OnInit()
{
    m_surface.SetItems(kQuickDirection, std::vector<std::string>(std::begin(kDirections), std::end(kDirections)));
    m_surface.SetItems(kQuickPreset, std::vector<std::string>(kBoxStylePresetNames.begin(), kBoxStylePresetNames.end()));
    m_surface.SetSelection(kQuickPreset, 0);
    m_surface.SetSelection(kQuickStyle, 0);
}

void CQuickLinkPage::AfterLoad()
{
    Refill();
    m_surface.SetSelection(kQuickDirection, Data().m_abFlag[0] ? 0 : 1);
    m_surface.SetSelection(kQuickPreset, 0);
    CLinkPairPage::AfterLoad();
}

void CQuickLinkPage::StoreFontSize()
{
    CBoxFont& font = m_pBox->m_font;
    const float size = float(m_pBox->m_element.m_anValue[4]);
    if (font.m_fSize != size || font.m_nSizeUnit != 1) {
        font.m_fSize = size;
        font.m_nSizeUnit = 1;
        NoteChange();
    }
}

void CQuickLinkPage::UpdateRules()
{
    const int style = m_surface.GetSelection(kQuickStyle);
    m_surface.Enable(kQuickSeparator, style == 2);
    for (const int id : { kQuickSpaceLeft, kQuickSpaceTop, kQuickSpaceRight, kQuickSpaceBottom }) {
        m_surface.Enable(id, style == 0);
    }
    const int hover = m_surface.GetSelection(kQuickHover);
    m_surface.Enable(kQuickHoverColor, hover != 0 && hover != 1);
}

bool CQuickLinkPage::ElementChange(int id)
{
    if (id == kQuickDirection) {
        const int direction = m_surface.GetSelection(kQuickDirection);
        if (direction >= 0 && m_pBox->m_element.m_abFlag[0] != (direction == 0)) {
            m_pBox->m_element.m_abFlag[0] = direction == 0;
            NoteChange();
        }
        return true;
    }
    if (id == kQuickPreset) {
        ApplyPreset(m_pBox->m_element.m_anValue[0], kQuickPresetBack, kQuickPresetBorder);
        return true;
    }
    return false;
}

void CQuickLinkPage::AfterChange(int id)
{
    if (id == kQuickSize) {
        StoreFontSize();
    }
    CLinkPairPage::AfterChange(id);
}

void CQuickLinkPage::HandleClick(int id)
{
    if (m_pBox) {
        HandlePairClick(id);
    }
}

CTagPage::CTagPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
    CElementPageServices services, BoxStylePresetFn preset)
    : CLinkPairPage(surface, context, kTagKinds, kTagRows, list, std::move(services), std::move(preset))
{
}

void CTagPage::OnInit()
{
    m_surface.SetItems(kTagPreset, std::vector<std::string>(kBoxStylePresetNames.begin(), kBoxStylePresetNames.end()));
    m_surface.SetSelection(kTagPreset, 0);
}

void CTagPage::AfterLoad()
{
    Refill();
    m_surface.SetSelection(kTagPreset, 0);
    CLinkPairPage::AfterLoad();
}

void CTagPage::UpdateRules()
{
    m_surface.Enable(kTagSideSpace, m_surface.GetSelection(kTagAlign) != 1);
    for (const auto& [check, colour] : kTagColorChecks) {
        m_surface.Enable(colour, m_surface.IsChecked(check));
    }
}

bool CTagPage::ElementChange(int id)
{
    if (id == kTagPreset) {
        ApplyPreset(Data().m_anValue[1], kTagPresetBack, kTagPresetBorder);
        return true;
    }
    for (const auto& [check, colour] : kTagColorChecks) {
        if (id == check) {
            StoreColorChecks();
            return true;
        }
    }
    return false;
}

void CTagPage::StoreColorChecks()
{
    bool changed = false;
    for (size_t i = 0; i < std::size(kTagColorChecks); ++i) {
        const bool ticked = m_surface.IsChecked(kTagColorChecks[i].first);
        bool& flag = Data().m_abFlag[i];
        changed = changed || flag != ticked;
        flag = ticked;
    }
    NoteWrite(changed, kNoEffect);
}

void CTagPage::HandleClick(int id)
{
    if (m_pBox && !HandlePairClick(id)) {
        HandleListButton(id, { 0, 0, kTagUp, kTagDown });
    }
}
