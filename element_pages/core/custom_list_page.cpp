// The Custom List page's table and hooks.
#include "element_pages/core/custom_list_page.h"

#include "element_pages/core/image_link_page.h"
#include "model/box/element_defaults.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <algorithm>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::CustomList) };

const CBindingRow kRows[] = {
    SlotRow(kListSpaceLeft, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kListSpaceTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kListSpaceRight, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kListSpaceBottom, RowKind::IntEdit, RectSlot<0, &RECT::bottom>()),
    SlotRow(kListOrder, RowKind::Choice, ValueSlot<8>(), kListOrderItems),
    SlotRow(kListAlign, RowKind::Choice, ValueSlot<7>(), kTextAlignItems),
    SlotRow(kListShape, RowKind::Choice, ValueSlot<1>(), kListShapeItems),
    SlotRow(kListSymbolSize, RowKind::IntEdit, ValueSlot<2>()),
    SlotRow(kListColor1, RowKind::Color, ColorSlot<0>()),
    SlotRow(kListColor2, RowKind::Color, ColorSlot<2>()),
    SlotRow(kListFrame, RowKind::Choice, ValueSlot<9>(), kListFrameItems),
    SlotRow(kListFrameColor, RowKind::Color, ColorSlot<6>()),
    SlotRow(kListFrameWidth, RowKind::IntEdit, ValueSlot<10>()),
    SlotRow(kListFrameHeight, RowKind::IntEdit, ValueSlot<11>()),
    SlotRow(kListPicturePath, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kListVerticalAlign, RowKind::Choice, ValueSlot<3>(), kLinkVerticalAlignItems),
    SlotRow(kListSymbolLeft, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kListSymbolTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kListSymbolRight, RowKind::IntEdit, RectSlot<1, &RECT::right>()),
    SlotRow(kListSymbolBottom, RowKind::IntEdit, RectSlot<1, &RECT::bottom>()),
    SlotRow(kListLinkColor, RowKind::Color, FlaggedColorSlot<3, 0>()),
    SlotRow(kListFontSize, RowKind::FloatEdit, FloatSlot<0>()),
    SlotRow(kListFontUnit, RowKind::Choice, ValueSlot<5>(), kSizeUnitItems),
    SlotRow(kListFontWeight, RowKind::Choice, ValueSlot<6>(), kFontWeightItems),
    SlotRow(kListUnderline, RowKind::Check, FlagSlot<1>()),
    SlotRow(kListHover, RowKind::Choice, ValueSlot<4>(), kListHoverItems),
    SlotRow(kListHoverColor1, RowKind::Color, ColorSlot<1>()),
    SlotRow(kListHoverColor2, RowKind::Color, ColorSlot<4>()),
};

const CFontRow kFonts[] = {
    { kListFont, TextSlot<1>() },
};

// Source 0 a built-in shape, 10 a picture; any other number is a picture.
const CRadioGroup kRadios[] = {
    { ValueSlot<0>(), { kListBuiltIn, kListPicture }, 2, false, { 0, 10 } },
};

} // namespace

CCustomListPage::CCustomListPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
    ServeFontRows(kFonts);
}

void CCustomListPage::LoadSteps()
{
    NoteWrite(InitCustomListFrameSpaces(Data()), kNoEffect);
}

void CCustomListPage::UpdateRules()
{
    const bool builtIn = m_surface.IsChecked(kListBuiltIn);
    EnableAll({ kListShape, kListFrame, kListSymbolSize, kListColor1, kListColor2, kListFrameColor }, builtIn);
    EnableAll({ kListPicturePath, kListBrowse }, !builtIn);
    // The frame's rule comes after the source's.
    EnableAll({ kListFrameColor, kListFrameWidth, kListFrameHeight }, m_surface.GetSelection(kListFrame) != 0);
    m_surface.Enable(kListFontSize, m_surface.GetSelection(kListFontUnit) != 0);
    const int hover = m_surface.GetSelection(kListHover);
    m_surface.Enable(kListHoverColor1, hover >= 2);
    m_surface.Enable(kListHoverColor2, hover >= 4);
}

void CCustomListPage::StoreCorrected(int id, int32_t& slot, int32_t value)
{
    if (ParseControlInt(m_surface.GetText(id)) != value) {
        m_surface.SetText(id, FormatInt(value));
    }
    NoteWrite(slot != value, kNoEffect);
    slot = value;
}

bool CCustomListPage::ElementChange(int id)
{
    CElementData& data = Data();
    switch (id) {
    case kListSymbolSize: {
        const int32_t value = ParseControlInt(m_surface.GetText(id));
        StoreCorrected(id, data.m_anValue[2], value <= 0 ? 1 : value);
        return true;
    }
    case kListFrameWidth:
    case kListFrameHeight:
        StoreCorrected(id, data.m_anValue[id == kListFrameWidth ? 10 : 11],
            ClampControlInt(ParseControlInt(m_surface.GetText(id))));
        return true;
    case kListColor1: {
        // The second colour follows the first.
        const CColorChoice choice = m_surface.GetColor(id);
        const COLORREF colour = choice.m_state == CColorChoice::State::None ? 0 : choice.m_clrColor;
        const bool changed = data.m_aclrColor[0] != colour || data.m_aclrColor[2] != colour;
        data.m_aclrColor[0] = colour;
        data.m_aclrColor[2] = colour;
        NoteWrite(changed, kNoEffect);
        m_surface.SetColor(kListColor2, { CColorChoice::State::Colour, colour });
        return true;
    }
    default:
        return false;
    }
}

void CCustomListPage::HandleClick(int id)
{
    if (id == kListBrowse && GetBox()) {
        BrowseImageInto(kListPicturePath);
    }
}
