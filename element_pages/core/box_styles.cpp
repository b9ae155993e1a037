// The small boxes' style rules.
#include "element_pages/core/box_styles.h"

#include "model/box/background_style.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/small_box_slots.h"
#include "model/text/colour_shades.h"

namespace {

constexpr RECT Sides(int32_t value)
{
    return { value, value, value, value };
}

enum class TitleText
{
    First, // the first theme colour
    ShadedSecond, // the second, shaded by 40
};

enum class BoxBack
{
    Solid, // the second theme colour
    Gradient, // the second theme colour to black, top to bottom
};

enum class BoxFrame
{
    Line, // a 1-pixel border shaded from the first theme colour
    None, // no border; its colours stay
};

// Describes a theme through the two theme colours and not through fixed ones, which is why
// ApplyBoxThemePreset can be run again whenever one of those colours changes.
struct CThemePreset
{
    TitleText m_titleText;
    // The title background becomes the first colour shaded by 40.
    bool m_bShadeTitleBack;
    BoxBack m_back;
    BoxFrame m_frame;
    int32_t m_nTitleStyle;
};

// The position is the preset's number and must follow the order of kBoxThemeItems, because the
// chosen list index is stored in the ThemePreset slot and used here directly. Inserting a row in
// the middle would give stored boxes another theme.
constexpr CThemePreset kPresets[] = {
    { TitleText::First, false, BoxBack::Solid, BoxFrame::Line, SmallBoxSlots::kSimpleTitle }, // "Flat Box"
    { TitleText::First, false, BoxBack::Solid, BoxFrame::Line,
        SmallBoxSlots::kBoldTitle }, // "Title Bold Box"
    { TitleText::ShadedSecond, true, BoxBack::Solid, BoxFrame::Line,
        SmallBoxSlots::kShadeTitle }, // "Title Shade Box"
    { TitleText::First, true, BoxBack::Solid, BoxFrame::None,
        SmallBoxSlots::kUnderLineTitle }, // "Simple Under Line"
    { TitleText::First, false, BoxBack::Solid, BoxFrame::None, SmallBoxSlots::kBoldTitle }, // "Title Bold"
    { TitleText::ShadedSecond, true, BoxBack::Gradient, BoxFrame::None,
        SmallBoxSlots::kShadeTitle }, // "Title Shade"
    { TitleText::First, false, BoxBack::Solid, BoxFrame::Line,
        SmallBoxSlots::kUnderBoldTitle }, // "Under Bold Box"
    { TitleText::ShadedSecond, true, BoxBack::Gradient, BoxFrame::None,
        SmallBoxSlots::kUnderShadeTitle }, // "Under Shade"
    { TitleText::ShadedSecond, true, BoxBack::Solid, BoxFrame::Line,
        SmallBoxSlots::kInnerShadeTitle }, // "Inner Title Shade Shade"
};

// Both side tests depend on the link constants of a side being consecutive; kNoLink belongs to
// neither side.
bool LinkOnRight(int32_t link)
{
    return link >= SmallBoxSlots::kRightTypeI && link <= SmallBoxSlots::kRightRSymbol;
}

bool LinkOnLeft(int32_t link)
{
    return link >= SmallBoxSlots::kLeftTypeI && link <= SmallBoxSlots::kLeftRSymbol;
}

} // namespace

int32_t ApplyBoxThemePreset(CLayoutBox& box, int32_t preset)
{
    // The negative check comes before the cast, which would turn -1 into a huge index. With nine
    // rows, 8 is the last preset accepted.
    if (preset < 0 || size_t(preset) >= std::size(kPresets)) {
        return -1;
    }
    const CThemePreset& p = kPresets[preset];
    CElementData& data = box.m_element;
    const COLORREF first = data[SmallBoxSlots::ThemeColor1];
    const COLORREF second = data[SmallBoxSlots::ThemeColor2];
    data[SmallBoxSlots::PartColor] = first;
    data[SmallBoxSlots::SymbolColor] = first;
    data[SmallBoxSlots::TitleColor] = p.m_titleText == TitleText::First ? first : ShadeColor(second, 40);
    // Without the flag the title background keeps the colour it had.
    if (p.m_bShadeTitleBack) {
        data[SmallBoxSlots::TitleBack1] = ShadeColor(first, 40);
    }
    CBackgroundStyle& back = box.m_background;
    if (p.m_back == BoxBack::Solid) {
        back.m_nKind = kBackColour;
        back.m_clrColor = second;
    } else {
        back.m_nKind = kBackGradient;
        back.m_nGradientType = BoxGradient::kVertical;
        back.m_clrGradient1 = second;
        back.m_clrGradient2 = 0x000000;
    }
    CBorderStyle& border = box.m_border;
    // These are cleared for both frames, so rounded corners or inner and outer widths set earlier
    // don't survive a change of theme.
    border.m_rcCornerSize = Sides(0);
    border.m_rcInnerWidth = Sides(0);
    border.m_rcOuterWidth = Sides(0);
    if (p.m_frame == BoxFrame::Line) {
        border.m_aclrColor.fill(ShadeColor(first, 50));
        border.m_rcWidth = Sides(1);
    } else {
        border.m_rcWidth = Sides(0);
    }
    // The title style comes with its own unit, weight, link and underline, so these are replaced
    // too. Preset 3, "Simple Under Line", chooses title style 4 and so ends with a 2-pixel
    // underline.
    ApplyBoxTitleStyle(data, p.m_nTitleStyle);
    return p.m_nTitleStyle;
}

bool ApplyBoxTitleStyle(CElementData& data, int32_t style)
{
    // Stored ahead of the range check, so "No Title" is kept while the weight, link and underline
    // stay as they were, ready for a later style.
    data[SmallBoxSlots::TitleStyle] = style;
    if (style < SmallBoxSlots::kSimpleTitle || style > SmallBoxSlots::kUpDownShadeTitle) {
        return false;
    }
    data[SmallBoxSlots::TitleSizeUnit] = 1; // px
    data[SmallBoxSlots::TitleWeight] = style == SmallBoxSlots::kSimpleTitle ? 1 : 2; // "normal" or "bold"
    // The right side of TitleSpaces is the link's side space, not a right margin of the title.
    data[SmallBoxSlots::TitleSpaces].left = data[SmallBoxSlots::TitleSpaces].right;
    data[SmallBoxSlots::TitleLink] = SmallBoxSlots::kNoLink;
    data[SmallBoxSlots::LinkLook].bottom = style == SmallBoxSlots::kUnderLineTitle ? 2 : 0;
    return true;
}

void CoupleBoxLinkToAlign(CElementData& data)
{
    const int32_t align = data[SmallBoxSlots::TitleAlign];
    int32_t& link = data[SmallBoxSlots::TitleLink];
    if (align == kAlignLeft && LinkOnLeft(link)) {
        link -= SmallBoxSlots::kLinkSideStep;
    } else if (align == kAlignRight && LinkOnRight(link)) {
        link += SmallBoxSlots::kLinkSideStep;
    }
}

void CoupleBoxAlignToLink(CElementData& data)
{
    const int32_t link = data[SmallBoxSlots::TitleLink];
    int32_t& align = data[SmallBoxSlots::TitleAlign];
    // Mirrors CoupleBoxLinkToAlign but moves the alignment, so that whichever value the user just
    // picked is the one that stays.
    if (LinkOnRight(link) && align == kAlignRight) {
        align = kAlignLeft;
    } else if (LinkOnLeft(link) && align == kAlignLeft) {
        align = kAlignRight;
    }
}

int32_t KeptBoxUnderline(int32_t width)
{
    return width == 1 ? 2 : width;
}

void ChangeBoxTextType(CElementData& data, int32_t type)
{
    data[SmallBoxSlots::TextType] = type;
    // A type without a list symbol keeps the old symbol and its colour in the slots.
    if (!SmallBoxTextHasListSymbol(type)) {
        return;
    }
    // Replaces the whole RECT, so the symbol's size and both its spaces change along with the
    // symbol.
    data[SmallBoxSlots::ListSymbol] = SmallBoxListSymbol(type, ListSymbolOccasion::TypePicked);
    data[SmallBoxSlots::SymbolColor] = data[SmallBoxSlots::PartColor];
}

void ResetBoxTextPart(CLayoutBox& box)
{
    box.ResetBoxSampleContents();
    // The flag has to be cleared before the defaults call, which is then to treat the part spaces
    // as on a first use.
    box.m_element[SmallBoxSlots::PartSpacesSet] = false;
    box.InitBoxPartSpaceDefaults();
}
