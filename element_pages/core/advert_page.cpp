// The Advert page's table and hooks.
#include "element_pages/core/advert_page.h"

#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <algorithm>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Advert) };

const CBindingRow kRows[] = {
    SlotRow(kAdvertLink, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kAdvertNewWindow, RowKind::Check, FlagSlot<2>()),
    SlotRow(kAdvertText, RowKind::LongText, TextSlot<1>()),
    SlotRow(kAdvertPosition, RowKind::Choice, ValueSlot<0>(), kAdvertPositionItems),
    SlotRow(kAdvertSideSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kAdvertTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kAdvertTextColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kAdvertBold, RowKind::Check, FlagSlot<1>()),
    SlotRow(kAdvertFontSize, RowKind::IntEdit, ValueSlot<1>()),
    SlotRow(kAdvertDrawing, RowKind::Choice, ValueSlot<3>(), kAdvertDrawingItems),
    SlotRow(kAdvertEffect, RowKind::Choice, ValueSlot<4>(), kAdvertEffectItems),
    SlotRow(kAdvertEffectColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kAdvertColor1, RowKind::Color, ColorSlot<4>()),
    SlotRow(kAdvertColor2, RowKind::Color, ColorSlot<5>()),
    SlotRow(kAdvertColor3, RowKind::Color, ColorSlot<6>()),
    SlotRow(kAdvertColor4, RowKind::Color, ColorSlot<7>()),
    SlotRow(kAdvertArrangement, RowKind::Choice, ValueSlot<6>(), kAdvertArrangementItems),
    SlotRow(kAdvertQuality, RowKind::Choice, ValueSlot<2>(), kAdvertQualityItems),
    SlotRow(kAdvertImage, RowKind::TextEdit, TextSlot<3>()),
    SlotRow(kAdvertStretch, RowKind::Check, FlagSlot<3>()),
};

const CRadioGroup kRadios[] = {
    { FlagSlot<0>(), { kAdvertUserImage, kAdvertTextImage }, 2 },
};

const CSideGroup kGroups[] = {
    { kAdvertBackground, { kAdvertColor1, kAdvertColor2, kAdvertColor3, kAdvertColor4 } },
};

} // namespace

std::optional<std::array<CColourSpot, 4>> ArrangeAdvertColours(int32_t arrangement, int rowStep)
{
    if (arrangement == 0) {
        return std::array<CColourSpot, 4> { CColourSpot { kAdvertColor1, 10, rowStep },
            CColourSpot { kAdvertColor2, 58, 0 }, CColourSpot { kAdvertColor3, 96, rowStep },
            CColourSpot { kAdvertColor4, 58, 2 * rowStep } };
    }
    if (arrangement == 1) {
        return std::array<CColourSpot, 4> { CColourSpot { kAdvertColor1, 10, rowStep },
            CColourSpot { kAdvertColor2, 96, rowStep }, CColourSpot { kAdvertColor4, 10, 2 * rowStep },
            CColourSpot { kAdvertColor3, 96, 2 * rowStep } };
    }
    return std::nullopt;
}

std::vector<std::string> AdvertLineSpaceItems()
{
    std::vector<std::string> items;
    for (int32_t value = -10; value <= 10; ++value) {
        items.push_back(FormatInt(value));
    }
    return items;
}

CAdvertPage::CAdvertPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios, kGroups)
{
}

void CAdvertPage::OnInit()
{
    FillFontNames(kAdvertFont);
    m_surface.SetItems(kAdvertLineSpace, AdvertLineSpaceItems());
}

void CAdvertPage::AfterLoad()
{
    const CElementData& data = Data();
    ShowFontName(kAdvertFont, data.m_astrText[2]);
    // The entry equal to the number ("-1" is not "-10"), else the number as
    // typed text.
    const std::string text = FormatInt(data.m_anValue[5]);
    const std::vector<std::string> items = AdvertLineSpaceItems();
    const auto found = std::find(items.begin(), items.end(), text);
    m_surface.SetSelection(kAdvertLineSpace, found == items.end() ? -1 : int(found - items.begin()));
    m_surface.SetText(kAdvertLineSpace, text);
    Arrange();
    CElementPage::AfterLoad();
}

void CAdvertPage::UpdateRules()
{
    const bool text = m_surface.IsChecked(kAdvertTextImage);
    EnableAll({ kAdvertText, kAdvertPosition, kAdvertTextColor, kAdvertFont, kAdvertBold, kAdvertFontSize,
                  kAdvertBackground, kAdvertColor1, kAdvertColor2, kAdvertColor3, kAdvertColor4 },
        text);
    EnableAll({ kAdvertImage, kAdvertBrowse, kAdvertStretch }, !text);
    const int position = m_surface.GetSelection(kAdvertPosition);
    m_surface.Enable(kAdvertSideSpace, position < 3 || position > 5);
    const int effect = m_surface.GetSelection(kAdvertEffect);
    m_surface.Enable(kAdvertEffectColor, effect == 5 || effect == 6);
}

bool CAdvertPage::ElementChange(int id)
{
    if (id == kAdvertFont) {
        return StoreFontName(id, Data().m_astrText[2]);
    }
    if (id == kAdvertLineSpace) {
        const int index = m_surface.GetSelection(id);
        const std::vector<std::string> items = AdvertLineSpaceItems();
        const std::string text
            = index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : m_surface.GetText(id);
        int32_t& slot = Data().m_anValue[5];
        const int32_t value = ParseControlInt(text);
        NoteWrite(slot != value, kNoEffect);
        slot = value;
        return true;
    }
    if (id == kAdvertArrangement) {
        const int index = m_surface.GetSelection(id);
        if (index >= 0) {
            int32_t& slot = Data().m_anValue[6];
            NoteWrite(slot != index, kNoEffect);
            slot = index;
            Arrange();
        }
        return true;
    }
    return false;
}

void CAdvertPage::HandleClick(int id)
{
    if (id == kAdvertBrowse && GetBox()) {
        BrowseImageInto(kAdvertImage);
    }
}

void CAdvertPage::Arrange()
{
    if (m_fnArrange && GetBox()) {
        m_fnArrange(Data().m_anValue[6]);
    }
}
