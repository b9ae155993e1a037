// The Big Text Box and Big Mixed Box pages' tables and hooks.
#include "element_pages/core/big_box_pages.h"

#include "element_pages/core/comment_line_page.h"
#include "model/box/element_defaults.h"

#include <algorithm>
#include <cmath>

namespace {

const int32_t kBigKinds[] = { int32_t(ElementType::BigTextBox) };
const int32_t kMixedKinds[] = { int32_t(ElementType::BigMixedBox) };

const CBindingRow kBigRows[] = {
    SlotRow(kBigTheme, RowKind::Choice, RectSlot<3, &RECT::bottom>(), kBigThemeItems),
    SlotRow(kBigSpaceLeft, RowKind::IntEdit, RectSlot<3, &RECT::left>()),
    SlotRow(kBigSpaceTop, RowKind::IntEdit, RectSlot<3, &RECT::top>()),
    SlotRow(kBigSpaceRight, RowKind::IntEdit, RectSlot<3, &RECT::right>()),
    SlotRow(kBigTitleColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kBigTitleSize, RowKind::FloatEdit, FloatSlot<0>()),
    SlotRow(kBigTitleUnit, RowKind::Choice, ValueSlot<1>(), kSizeUnitItems),
    SlotRow(kBigTitleWeight, RowKind::Choice, ValueSlot<2>(), kFontWeightItems),
    SlotRow(kBigTitleAlign, RowKind::Choice, RectSlot<0, &RECT::bottom>(), kTextAlignItems),
    SlotRow(kBigTitleLeft, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kBigTitleTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kBigTitleRight, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kBigMiddleColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kBigMiddleSize, RowKind::FloatEdit, FloatSlot<1>()),
    SlotRow(kBigMiddleUnit, RowKind::Choice, ValueSlot<4>(), kSizeUnitItems),
    SlotRow(kBigMiddleWeight, RowKind::Choice, ValueSlot<5>(), kFontWeightItems),
    SlotRow(kBigMiddleAlign, RowKind::Choice, RectSlot<1, &RECT::bottom>(), kTextAlignItems),
    SlotRow(kBigMiddleLeft, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kBigMiddleTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kBigMiddleRight, RowKind::IntEdit, RectSlot<1, &RECT::right>()),
    SlotRow(kBigContentsColor, RowKind::Color, ColorSlot<2>()),
    SlotRow(kBigContentsSize, RowKind::FloatEdit, FloatSlot<2>()),
    SlotRow(kBigContentsUnit, RowKind::Choice, ValueSlot<7>(), kSizeUnitItems),
    SlotRow(kBigContentsWeight, RowKind::Choice, ValueSlot<8>(), kFontWeightItems),
    SlotRow(kBigContentsAlign, RowKind::Choice, RectSlot<2, &RECT::bottom>(), kTextAlignItems),
    SlotRow(kBigContentsLeft, RowKind::IntEdit, RectSlot<2, &RECT::left>()),
    SlotRow(kBigContentsTop, RowKind::IntEdit, RectSlot<2, &RECT::top>()),
    SlotRow(kBigContentsRight, RowKind::IntEdit, RectSlot<2, &RECT::right>()),
    SlotRow(kBigLineHeight, RowKind::IntEdit, ValueSlot<14>()),
    SlotRow(kBigLetterSpacing, RowKind::IntEdit, ValueSlot<15>()),
};

const CFontRow kBigFonts[] = {
    { kBigTitleFont, TextSlot<0>() },
    { kBigMiddleFont, TextSlot<1>() },
    { kBigContentsFont, TextSlot<2>() },
};

const CBindingRow kMixedRows[] = {
    SlotRow(kMixedShape, RowKind::Choice, ValueSlot<0>(), kMixedShapeItems),
    SlotRow(kMixedSpaceLeft, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kMixedSpaceTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kMixedSpaceRight, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kMixedTitleColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kMixedTitleSize, RowKind::FloatEdit, FloatSlot<0>()),
    SlotRow(kMixedTitleUnit, RowKind::Choice, ValueSlot<1>(), kSizeUnitItems),
    SlotRow(kMixedTitleWeight, RowKind::Choice, ValueSlot<2>(), kFontWeightItems),
    SlotRow(kMixedTitleAlign, RowKind::Choice, ValueSlot<3>(), kTextAlignItems),
    SlotRow(kMixedTitleLeft, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kMixedTitleTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kMixedTitleRight, RowKind::IntEdit, RectSlot<1, &RECT::right>()),
    SlotRow(kMixedTitleBottom, RowKind::IntEdit, RectSlot<1, &RECT::bottom>()),
    SlotRow(kMixedImageLeft, RowKind::IntEdit, RectSlot<2, &RECT::left>()),
    SlotRow(kMixedImageTop, RowKind::IntEdit, RectSlot<2, &RECT::top>()),
    SlotRow(kMixedImageRight, RowKind::IntEdit, RectSlot<2, &RECT::right>()),
    SlotRow(kMixedImageBottom, RowKind::IntEdit, RectSlot<2, &RECT::bottom>()),
    SlotRow(kMixedTextColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kMixedTextSize, RowKind::FloatEdit, FloatSlot<1>()),
    SlotRow(kMixedTextUnit, RowKind::Choice, ValueSlot<4>(), kSizeUnitItems),
    SlotRow(kMixedTextWeight, RowKind::Choice, ValueSlot<5>(), kFontWeightItems),
    SlotRow(kMixedTextAlign, RowKind::Choice, ValueSlot<10>(), kMixedTextAlignItems),
    SlotRow(kMixedTextLeft, RowKind::IntEdit, RectSlot<3, &RECT::left>()),
    SlotRow(kMixedTextTop, RowKind::IntEdit, RectSlot<3, &RECT::top>()),
    SlotRow(kMixedTextRight, RowKind::IntEdit, RectSlot<3, &RECT::right>()),
    SlotRow(kMixedTextBottom, RowKind::IntEdit, RectSlot<3, &RECT::bottom>()),
};

const CFontRow kMixedFonts[] = {
    { kMixedTitleFont, TextSlot<0>() },
    { kMixedTextFont, TextSlot<1>() },
};

const CBindingRow kContentsRows[] = {
    SlotRow(kMixedTitle, RowKind::TextEdit, TextSlot<2>()),
    SlotRow(kMixedTemplateSize, RowKind::Choice, ValueSlot<7>(), kMixedTemplateSizeItems),
    SlotRow(kMixedWidth, RowKind::IntEdit, ValueSlot<11>()),
    SlotRow(kMixedHeight, RowKind::IntEdit, ValueSlot<12>()),
    SlotRow(kMixedPath, RowKind::TextEdit, TextSlot<3>()),
    SlotRow(kMixedText, RowKind::LongText, TextSlot<4>()),
    SlotRow(kMixedLinkKind, RowKind::Choice, ValueSlot<8>(), kMixedLinkItems),
    SlotRow(kMixedLink, RowKind::TextEdit, TextSlot<5>()),
    SlotRow(kMixedHover, RowKind::Choice, ValueSlot<9>(), kMixedHoverItems),
    SlotRow(kMixedHoverColor, RowKind::Color, ColorSlot<2>()),
};

// Source 0 a template image, 10 the user's file; any other number counts as
// the user's file throughout.
const CRadioGroup kContentsRadios[] = {
    { ValueSlot<6>(), { kMixedTemplate, kMixedCustom }, 2, false, { 0, 10 } },
};

constexpr int kTitleControls[] = { kMixedTitleFont, kMixedTitleColor, kMixedTitleSize, kMixedTitleUnit,
    kMixedTitleWeight, kMixedTitleAlign, kMixedTitleLeft, kMixedTitleTop, kMixedTitleRight, kMixedTitleBottom };
constexpr int kTextControls[] = { kMixedTextFont, kMixedTextColor, kMixedTextSize, kMixedTextUnit, kMixedTextWeight,
    kMixedTextLeft, kMixedTextTop, kMixedTextRight, kMixedTextBottom };

} // namespace

int32_t MixedShapeTitleAlign(int32_t shape)
{
    return (shape >= 4 && shape <= 7) || (shape >= 11 && shape <= 13) ? 2 : 0;
}

CBigBoxPage::CBigBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kBigKinds, kBigRows)
{
    ServeFontRows(kBigFonts);
}

CBigMixedBoxPage::CBigMixedBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kMixedKinds, kMixedRows)
{
    ServeFontRows(kMixedFonts);
}

void CBigMixedBoxPage::UpdateRules()
{
    const int shape = m_surface.GetSelection(kMixedShape);
    const bool noTitle = shape == 0 || shape == 4 || shape == 8 || shape == 11;
    const bool noText = shape == 1 || shape == 5;
    for (int id : kTitleControls) {
        m_surface.Enable(id, !noTitle);
    }
    for (int id : kTextControls) {
        m_surface.Enable(id, !noText);
    }
}

// A new shape sets the title's alignment for its side and the text's to
// "auto".
bool CBigMixedBoxPage::ElementChange(int id)
{
    if (id != kMixedShape) {
        return false;
    }
    const int shape = m_surface.GetSelection(id);
    if (shape < 0) {
        return true;
    }
    CElementData& data = Data();
    const int32_t titleAlign = MixedShapeTitleAlign(shape);
    const bool changed = data.m_anValue[0] != shape || data.m_anValue[3] != titleAlign || data.m_anValue[10] != 0;
    data.m_anValue[0] = shape;
    data.m_anValue[3] = titleAlign;
    data.m_anValue[10] = 0;
    NoteWrite(changed, kNoEffect);
    m_surface.SetSelection(kMixedTitleAlign, titleAlign);
    m_surface.SetSelection(kMixedTextAlign, 0);
    return true;
}

CBigMixedBoxContentsPage::CBigMixedBoxContentsPage(
    IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kMixedKinds, kContentsRows, {}, kContentsRadios)
{
}

void CBigMixedBoxContentsPage::LoadSteps()
{
    NoteWrite(InitMixedBoxPictureSize(Data()), kNoEffect);
}

void CBigMixedBoxContentsPage::UpdateRules()
{
    const bool custom = m_surface.IsChecked(kMixedCustom);
    m_surface.Enable(kMixedTemplateSize, !custom);
    EnableAll({ kMixedPath, kMixedBrowse }, custom);
    EnableAll({ kMixedWidth, kMixedHeight },
        !custom && m_surface.GetSelection(kMixedTemplateSize) == kMixedCustomSize);
    const bool linked = m_surface.GetSelection(kMixedLinkKind) > 0;
    m_surface.Enable(kMixedLink, linked);
    m_surface.Enable(kMixedHover, linked);
    m_surface.Enable(kMixedHoverColor, linked && m_surface.GetSelection(kMixedHover) >= 3);
    const int32_t shape = Data().m_anValue[0];
    EnableAll({ kMixedText, kMixedAdvancedEdit }, shape != 1 && shape != 5);
}

void CBigMixedBoxContentsPage::HandleClick(int id)
{
    if (!GetBox()) {
        return;
    }
    if (id == kMixedBrowse) {
        BrowseImageInto(kMixedPath);
        return;
    }
    if (id != kMixedAdvancedEdit || !m_services.m_fnEditHtml) {
        return;
    }
    const CLayoutBox& box = *GetBox();
    const CElementData& data = box.m_element;
    CHtmlEditRequest request;
    request.m_strHtml = data.m_astrText[4];
    const int64_t width = int64_t(box.m_nWidth) - data.m_arcRect[3].left - data.m_arcRect[3].right
        - data.m_arcRect[0].left - data.m_arcRect[0].right;
    request.m_nContentWidth = int32_t(std::clamp<int64_t>(width, 1, INT32_MAX));
    request.m_clrBackground = EditorBackground(box);
    if (data.m_anValue[4] == 1 && std::isfinite(data.m_afValue[1])) {
        const int32_t size = int32_t(std::clamp(data.m_afValue[1], 0.0f, 10000.0f));
        if (size > 0) {
            request.m_nDefaultFontSize = size;
        }
    }
    if (const std::optional<std::string> html = m_services.m_fnEditHtml(request)) {
        if (const CBindingRow* row = FindRow(kMixedText)) {
            m_surface.SetText(kMixedText, *html);
            WriteText(*row, *html);
        }
    }
}
