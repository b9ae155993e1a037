/*
 * Edits boxes that hold pairs of display text and link, as quick links or as tags. The shared base
 * page adds and removes pairs and applies style presets; the two derived pages fill their lists,
 * enable controls by rule and store the values that need more than a binding row. Clicks go to
 * HandlePairClick first and preset picks to ApplyPreset, and both use the kQuick ids for either
 * page. Settings are kept in the box's element data, and the quick links' font size is copied to
 * the box's own font as well.
 */
#include "element_pages/core/link_pair_pages.h"

#include "model/box/box_font.h"
#include "model/box/box_style_preset.h"
#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/tag_slots.h"

#include <utility>

namespace {

const int32_t kQuickLinkKinds[] = { int32_t(ElementType::QuickLink) };
const int32_t kTagKinds[] = { int32_t(ElementType::Tag) };

// Two texts to a record: the display text, then the link. Unlike the combo options, there is no
// mark.
constexpr CRecordLayout kPairLayout { 0, 2, false };

constexpr const char* kDirections[] = { "Horizontal", "Vertical" };
// UpdateRules compares the selected index with the QuickLinkSlots style constants, so the order
// here must match them.
constexpr const char* kStyles[] = { "Block", "| Seperator", "Custom Seperator" };
constexpr const char* kHovers[] = { "Text Bold", "Text Underline", "Text Color Change", "Background Color Change" };
constexpr const char* kAligns[] = { "left", "center", "right" };

// The direction and preset lists have no rows. The direction is stored as a flag and a preset pick
// is an action, so ElementChange handles both.
const CBindingRow kQuickRows[] = {
    SlotRow(kQuickPresetBack, RowKind::Color, SlotField<QuickLinkSlots::PresetBackColor>()),
    SlotRow(kQuickPresetBorder, RowKind::Color, SlotField<QuickLinkSlots::PresetBorderColor>()),
    SlotRow(kQuickStyle, RowKind::Choice, SlotField<QuickLinkSlots::Style>(), kStyles),
    SlotRow(kQuickSeparator, RowKind::TextEdit, SlotField<QuickLinkSlots::Separator>()),
    SlotRow(kQuickFirstLeft, RowKind::IntEdit, SlotField<QuickLinkSlots::FirstTextLeft>()),
    SlotRow(kQuickFirstTop, RowKind::IntEdit, SlotField<QuickLinkSlots::FirstTextTop>()),
    SlotRow(kQuickSpaceLeft, RowKind::IntEdit, SlotField<QuickLinkSlots::EachSpace, &RECT::left>()),
    SlotRow(kQuickSpaceTop, RowKind::IntEdit, SlotField<QuickLinkSlots::EachSpace, &RECT::top>()),
    SlotRow(kQuickSpaceRight, RowKind::IntEdit, SlotField<QuickLinkSlots::EachSpace, &RECT::right>()),
    SlotRow(kQuickSpaceBottom, RowKind::IntEdit, SlotField<QuickLinkSlots::EachSpace, &RECT::bottom>()),
    SlotRow(kQuickFontColor, RowKind::Color, SlotField<QuickLinkSlots::TextColor>()),
    SlotRow(kQuickSize, RowKind::IntEdit, SlotField<QuickLinkSlots::FontSize>()),
    SlotRow(kQuickHover, RowKind::Choice, SlotField<QuickLinkSlots::Hover>(), kHovers),
    SlotRow(kQuickHoverColor, RowKind::Color, SlotField<QuickLinkSlots::HoverColor>()),
};

// The four colour checks have rows, but ElementChange claims their changes and stores them
// together through StoreColorChecks.
const CBindingRow kTagRows[] = {
    SlotRow(kTagAlign, RowKind::Choice, SlotField<TagSlots::Align>(), kAligns),
    SlotRow(kTagSeparator, RowKind::TextEdit, SlotField<TagSlots::Separator>()),
    SlotRow(kTagSideSpace, RowKind::IntEdit, SlotField<TagSlots::Space, &RECT::left>()),
    SlotRow(kTagTopSpace, RowKind::IntEdit, SlotField<TagSlots::Space, &RECT::top>()),
    SlotRow(kTagPresetBack, RowKind::Color, SlotField<TagSlots::PresetBackColor>()),
    SlotRow(kTagPresetBorder, RowKind::Color, SlotField<TagSlots::PresetBorderColor>()),
    SlotRow(kTagUnderline, RowKind::Check, SlotField<TagSlots::Underline>()),
    SlotRow(kTagHoverUnderline, RowKind::Check, SlotField<TagSlots::HoverUnderline>()),
    SlotRow(kTagHasText, RowKind::Check, SlotField<TagSlots::LinkColorSet>()),
    SlotRow(kTagHasBack, RowKind::Check, SlotField<TagSlots::LinkBackSet>()),
    SlotRow(kTagHasHoverText, RowKind::Check, SlotField<TagSlots::HoverColorSet>()),
    SlotRow(kTagHasHoverBack, RowKind::Check, SlotField<TagSlots::HoverBackSet>()),
    SlotRow(kTagText, RowKind::Color, SlotField<TagSlots::LinkColor>()),
    SlotRow(kTagBack, RowKind::Color, SlotField<TagSlots::LinkBackColor>()),
    SlotRow(kTagHoverText, RowKind::Color, SlotField<TagSlots::HoverColor>()),
    SlotRow(kTagHoverBack, RowKind::Color, SlotField<TagSlots::HoverBackColor>()),
};

// Each colour check, the colour it enables and the flag it stores.
struct CTagColorCheck
{
    int m_nCheck;
    int m_nColor;
    // Names a slot rather than holding a value: Data()[m_flag] gives the bool to read or write.
    CFlagSlot m_flag;
};

// UpdateRules, ElementChange and StoreColorChecks all loop over this table, so a colour check
// added here is covered by all three.
constexpr CTagColorCheck kTagColorChecks[]
    = { { kTagHasText, kTagText, TagSlots::LinkColorSet }, { kTagHasBack, kTagBack, TagSlots::LinkBackSet },
          { kTagHasHoverText, kTagHoverText, TagSlots::HoverColorSet },
          { kTagHasHoverBack, kTagHoverBack, TagSlots::HoverBackSet } };

} // namespace

// The preset function may be empty; ApplyPreset tests it before the call.
CLinkPairPage::CLinkPairPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
    std::span<const CBindingRow> rows, IRecordListView& list, CElementPageServices services,
    BoxStylePresetFn preset)
    : CListPage(surface, context, kinds, rows, list, std::move(services), kPairLayout)
    , m_fnPreset(std::move(preset))
{
}

// Returns true when the click was the add or remove button, so that the caller knows whether to
// try other buttons. Add with an empty display text appends nothing but still counts as handled.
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

// Applies the picked preset to the box and notes the change. The list is read and reset through
// kQuickPreset for both pages, so the tag page depends on its preset list answering to that id. A
// box must be selected, since m_pBox is dereferenced.
void CLinkPairPage::ApplyPreset(int32_t& slot, int backId, int borderId)
{
    const int preset = m_surface.GetSelection(kQuickPreset);
    // Entries before kPresetFlat, no selection, and indexes past the names are not presets; they
    // store nothing and note no change.
    if (preset >= kPresetFlat && preset < int(kBoxStylePresetNames.size())) {
        // The slot is a reference into the box's data, so the box already holds the new preset
        // when the function below is called.
        slot = preset;
        if (m_fnPreset) {
            // The colours come from the two colour controls as they stand now: background before
            // the preset, border after it.
            m_fnPreset(*m_pBox, m_surface.GetColor(backId).m_clrColor, preset, m_surface.GetColor(borderId).m_clrColor);
        }
        NoteChange();
    }
    // The list works as a command and goes back to its first entry even after an ignored pick; the
    // chosen preset is kept in the slot.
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
    // Neither of these lists has a row to supply its items.
    m_surface.SetItems(kQuickDirection, std::vector<std::string>(std::begin(kDirections), std::end(kDirections)));
    m_surface.SetItems(kQuickPreset, std::vector<std::string>(kBoxStylePresetNames.begin(), kBoxStylePresetNames.end()));
    m_surface.SetSelection(kQuickPreset, 0);
    m_surface.SetSelection(kQuickStyle, 0);
}

void CQuickLinkPage::AfterLoad()
{
    Refill();
    // The slot is a flag while the list has "Horizontal" first, so true selects 0 and false
    // selects 1.
    m_surface.SetSelection(kQuickDirection, Data()[QuickLinkSlots::Horizontal] ? 0 : 1);
    m_surface.SetSelection(kQuickPreset, 0);
    CLinkPairPage::AfterLoad();
}

// Copies the size from the element data to the box's font, always in pixels. The unit is compared
// too: with 12 in the slot, a font of 12 in another unit still changes to 12 px. Nothing is noted
// when both already match.
void CQuickLinkPage::StoreFontSize()
{
    CBoxFont& font = m_pBox->m_font;
    const float size = float(m_pBox->m_element[QuickLinkSlots::FontSize]);
    if (font.m_fSize != size || font.m_nSizeUnit != kUnitPx) {
        font.m_fSize = size;
        font.m_nSizeUnit = kUnitPx;
        NoteChange();
    }
}

void CQuickLinkPage::UpdateRules()
{
    const int style = m_surface.GetSelection(kQuickStyle);
    // The separator text matters only for the custom separator and the four spaces only for the
    // block style, so "| Seperator" disables both.
    m_surface.Enable(kQuickSeparator, style == QuickLinkSlots::kCustomSeparator);
    for (const int id : { kQuickSpaceLeft, kQuickSpaceTop, kQuickSpaceRight, kQuickSpaceBottom }) {
        m_surface.Enable(id, style == QuickLinkSlots::kBlockList);
    }
    const int hover = m_surface.GetSelection(kQuickHover);
    // Bold and underline use no colour; the two colour effects do.
    m_surface.Enable(kQuickHoverColor, hover != HoverKind::kBold && hover != HoverKind::kUnderline);
}

bool CQuickLinkPage::ElementChange(int id)
{
    if (id == kQuickDirection) {
        const int direction = m_surface.GetSelection(kQuickDirection);
        // With nothing selected the index is -1, which must not be stored as vertical. The change
        // is noted only if the flag really differs, and the id counts as handled either way.
        if (direction >= 0 && m_pBox->m_element[QuickLinkSlots::Horizontal] != (direction == 0)) {
            m_pBox->m_element[QuickLinkSlots::Horizontal] = direction == 0;
            NoteChange();
        }
        return true;
    }
    if (id == kQuickPreset) {
        ApplyPreset(m_pBox->m_element[QuickLinkSlots::Preset], kQuickPresetBack, kQuickPresetBorder);
        return true;
    }
    return false;
}

void CQuickLinkPage::AfterChange(int id)
{
    // StoreFontSize reads the slot, so it runs here, after the change, and not in ElementChange.
    if (id == kQuickSize) {
        StoreFontSize();
    }
    CLinkPairPage::AfterChange(id);
}

void CQuickLinkPage::HandleClick(int id)
{
    if (m_pBox) {
        // The result is not needed, as this page has no further buttons to try.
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
    // Shows the first entry instead of the stored preset, as ApplyPreset does after each pick.
    m_surface.SetSelection(kTagPreset, 0);
    CLinkPairPage::AfterLoad();
}

void CTagPage::UpdateRules()
{
    // Centred tags have no side to keep a distance from, so the space is enabled only for left and
    // right.
    m_surface.Enable(kTagSideSpace, m_surface.GetSelection(kTagAlign) != BlockAlign::kCentre);
    for (const CTagColorCheck& check : kTagColorChecks) {
        m_surface.Enable(check.m_nColor, m_surface.IsChecked(check.m_nCheck));
    }
}

bool CTagPage::ElementChange(int id)
{
    if (id == kTagPreset) {
        ApplyPreset(Data()[TagSlots::Preset], kTagPresetBack, kTagPresetBorder);
        return true;
    }
    for (const CTagColorCheck& check : kTagColorChecks) {
        if (id == check.m_nCheck) {
            // One changed check stores all four, so it does not matter which of them matched.
            StoreColorChecks();
            return true;
        }
    }
    return false;
}

void CTagPage::StoreColorChecks()
{
    bool changed = false;
    for (const CTagColorCheck& check : kTagColorChecks) {
        const bool ticked = m_surface.IsChecked(check.m_nCheck);
        bool& flag = Data()[check.m_flag];
        // Compared before the flag is overwritten, and once true it stays true. If only the second
        // check differs, the third and fourth cannot clear the result, and NoteWrite is called
        // once for all four.
        changed = changed || flag != ticked;
        flag = ticked;
    }
    NoteWrite(changed, kNoEffect);
}

void CTagPage::HandleClick(int id)
{
    if (m_pBox && !HandlePairClick(id)) {
        // Takes the same order as on the other list pages: edit, remove, up, down. The zeros leave
        // out the first two, as removal has already been handled by HandlePairClick.
        HandleListButton(id, { 0, 0, kTagUp, kTagDown });
    }
}
