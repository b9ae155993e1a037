// The Box page's table and hooks.
#include "element_pages/core/box_page.h"

#include "element_pages/core/box_styles.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/small_box_slots.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"

// The header's extern declaration gives this array external linkage; a namespace-scope const
// without it would be visible in this file alone. The six entries must match the size declared
// there.
const int32_t kSmallBoxKinds[6] = { int32_t(ElementType::SmallBold), int32_t(ElementType::SmallShade),
    int32_t(ElementType::SmallImage), int32_t(ElementType::SmallComment), int32_t(ElementType::SmallImageLink),
    int32_t(ElementType::SmallImageComment) };

namespace {

// The alignment lives in the box's font and not in an element slot, so it can't use SlotField like
// the other rows. The lambda gives back a reference, so the row works on the box's own value and
// not on a copy.
CBoxField BoxAlignField()
{
    return BoxInt([](CLayoutBox& box) -> int32_t& { return box.m_font.m_nAlign; });
}

// Ties each control to the place its value is kept. Several RECT slots are not rectangles but four
// separate settings: LinkLook holds the link's unit in top, its weight in right and the title
// underline in bottom; TitleSpaces holds the title's spaces in left and top and the link's in
// right and bottom; ListSymbol holds symbol, size, side space and top space. Code that assigns
// such a slot as a whole therefore changes several controls at once.
const CBindingRow kRows[] = {
    SlotRow(kBoxTheme, RowKind::Choice, SlotField<SmallBoxSlots::ThemePreset>(), kBoxThemeItems),
    SlotRow(kBoxThemeColor1, RowKind::Color, SlotField<SmallBoxSlots::ThemeColor1>()),
    SlotRow(kBoxThemeColor2, RowKind::Color, SlotField<SmallBoxSlots::ThemeColor2>()),
    SlotRow(kBoxTitleStyle, RowKind::Choice, SlotField<SmallBoxSlots::TitleStyle>(), kBoxTitleStyleItems),
    SlotRow(kBoxTitleColor, RowKind::Color, SlotField<SmallBoxSlots::TitleColor>()),
    SlotRow(kBoxTitleBack, RowKind::Choice, SlotField<SmallBoxSlots::TitleBackShape>(), kBoxTitleBackItems),
    SlotRow(kBoxTitleBackColor1, RowKind::Color, SlotField<SmallBoxSlots::TitleBack1>()),
    SlotRow(kBoxTitleBackColor2, RowKind::Color, SlotField<SmallBoxSlots::TitleBack2>()),
    SlotRow(kBoxUnderline, RowKind::IntEdit, SlotField<SmallBoxSlots::LinkLook, &RECT::bottom>()),
    SlotRow(kBoxUnderlineColor, RowKind::Color, SlotField<SmallBoxSlots::UnderlineColor>()),
    SlotRow(kBoxTitleHeight, RowKind::IntEdit, SlotField<SmallBoxSlots::TitleHeight>()),
    SlotRow(kBoxTitleSpaceSide, RowKind::IntEdit, SlotField<SmallBoxSlots::TitleSpaces, &RECT::left>()),
    SlotRow(kBoxTitleSpaceTop, RowKind::IntEdit, SlotField<SmallBoxSlots::TitleSpaces, &RECT::top>()),
    SlotRow(kBoxTitleSize, RowKind::FloatEdit, SlotField<SmallBoxSlots::TitleSize>()),
    SlotRow(kBoxTitleUnit, RowKind::Choice, SlotField<SmallBoxSlots::TitleSizeUnit>(), kSizeUnitItems),
    SlotRow(kBoxTitleWeight, RowKind::Choice, SlotField<SmallBoxSlots::TitleWeight>(), kFontWeightItems),
    SlotRow(kBoxTitleAlign, RowKind::Choice, SlotField<SmallBoxSlots::TitleAlign>(), kTextAlignItems),
    SlotRow(kBoxLinkStyle, RowKind::Choice, SlotField<SmallBoxSlots::TitleLink>(), kBoxTitleLinkItems),
    SlotRow(kBoxLinkSymbol, RowKind::Choice, SlotField<SmallBoxSlots::LinkSymbol>(), kBoxSymbolItems),
    SlotRow(kBoxLinkSymbolSize, RowKind::IntEdit, SlotField<SmallBoxSlots::LinkSymbolSize>()),
    SlotRow(kBoxLinkSpaceSide, RowKind::IntEdit, SlotField<SmallBoxSlots::TitleSpaces, &RECT::right>()),
    SlotRow(kBoxLinkSpaceTop, RowKind::IntEdit, SlotField<SmallBoxSlots::TitleSpaces, &RECT::bottom>()),
    SlotRow(kBoxLinkSize, RowKind::FloatEdit, SlotField<SmallBoxSlots::LinkSize>()),
    SlotRow(kBoxLinkUnit, RowKind::Choice, SlotField<SmallBoxSlots::LinkLook, &RECT::top>(), kSizeUnitItems),
    SlotRow(kBoxLinkWeight, RowKind::Choice, SlotField<SmallBoxSlots::LinkLook, &RECT::right>(),
        kFontWeightItems),
    SlotRow(kBoxLinkColor, RowKind::Color, SlotField<SmallBoxSlots::LinkColor>()),
    SlotRow(kBoxTextType, RowKind::Choice, SlotField<SmallBoxSlots::TextType>(), kBoxTextTypeItems),
    SlotRow(kBoxWholeLeft, RowKind::IntEdit, SlotField<SmallBoxSlots::TextSpace, &RECT::left>()),
    SlotRow(kBoxWholeTop, RowKind::IntEdit, SlotField<SmallBoxSlots::TextSpace, &RECT::top>()),
    SlotRow(kBoxWholeRight, RowKind::IntEdit, SlotField<SmallBoxSlots::TextSpace, &RECT::right>()),
    SlotRow(kBoxWholeBottom, RowKind::IntEdit, SlotField<SmallBoxSlots::TextSpace, &RECT::bottom>()),
    SlotRow(kBoxPartLeft, RowKind::IntEdit, SlotField<SmallBoxSlots::PartSpaces, &RECT::left>()),
    SlotRow(kBoxPartTop, RowKind::IntEdit, SlotField<SmallBoxSlots::PartSpaces, &RECT::top>()),
    SlotRow(kBoxPartRight, RowKind::IntEdit, SlotField<SmallBoxSlots::PartSpaces, &RECT::right>()),
    SlotRow(kBoxPartBottom, RowKind::IntEdit, SlotField<SmallBoxSlots::PartSpaces, &RECT::bottom>()),
    SlotRow(
        kBoxSymbol, RowKind::Choice, SlotField<SmallBoxSlots::ListSymbol, &RECT::left>(), kBoxSymbolItems),
    SlotRow(kBoxSymbolSize, RowKind::IntEdit, SlotField<SmallBoxSlots::ListSymbol, &RECT::top>()),
    SlotRow(kBoxSymbolSpaceSide, RowKind::IntEdit, SlotField<SmallBoxSlots::ListSymbol, &RECT::right>()),
    SlotRow(kBoxSymbolSpaceTop, RowKind::IntEdit, SlotField<SmallBoxSlots::ListSymbol, &RECT::bottom>()),
    SlotRow(kBoxSymbolColor, RowKind::Color, SlotField<SmallBoxSlots::SymbolColor>()),
    SlotRow(kBoxTextSize, RowKind::FloatEdit, SlotField<SmallBoxSlots::TextSize>()),
    SlotRow(kBoxTextUnit, RowKind::Choice, SlotField<SmallBoxSlots::TextSizeUnit>(), kSizeUnitItems),
    SlotRow(kBoxTextWeight, RowKind::Choice, SlotField<SmallBoxSlots::TextWeight>(), kFontWeightItems),
    SlotRow(kBoxTextColor, RowKind::Color, SlotField<SmallBoxSlots::TextColor>()),
    SlotRow(kBoxLinksSize, RowKind::FloatEdit, SlotField<SmallBoxSlots::PartSize>()),
    SlotRow(
        kBoxLinksUnit, RowKind::Choice, SlotField<SmallBoxSlots::PartLook, &RECT::left>(), kSizeUnitItems),
    SlotRow(
        kBoxLinksWeight, RowKind::Choice, SlotField<SmallBoxSlots::PartLook, &RECT::top>(), kFontWeightItems),
    SlotRow(kBoxLinksColor, RowKind::Color, SlotField<SmallBoxSlots::PartColor>()),
    SlotRow(kBoxAlign, RowKind::Choice, BoxAlignField(), kTextAlignItems),
};

const CFontRow kFonts[] = {
    { kBoxFont, SlotField<SmallBoxSlots::Font>() },
};

// These groups exist for UpdateRules, which switches a whole group with one condition. A control
// added to the page stays enabled for all styles unless it joins a group or gets its own line
// there.
constexpr int kTitleControls[] = { kBoxTitleColor, kBoxUnderline, kBoxUnderlineColor, kBoxTitleHeight,
    kBoxTitleSize, kBoxTitleUnit, kBoxTitleWeight, kBoxTitleAlign, kBoxTitleSpaceSide, kBoxTitleSpaceTop,
    kBoxLinkStyle };
constexpr int kLinkSymbolControls[] = { kBoxLinkSymbol, kBoxLinkSymbolSize };
// Unlike the symbol choice and its size, these apply to the plain link types too, so they form a
// group of their own with a wider condition.
constexpr int kLinkControls[] = { kBoxLinkSpaceSide, kBoxLinkSpaceTop, kBoxLinkSize, kBoxLinkUnit, kBoxLinkWeight,
    kBoxLinkColor };
constexpr int kTextRowControls[] = { kBoxTextSize, kBoxTextUnit, kBoxTextWeight, kBoxTextColor };
constexpr int kPartControls[] = { kBoxPartLeft, kBoxPartTop, kBoxPartRight, kBoxPartBottom };
// ChangeTextType also walks this group to show the values that a new text type wrote, so it has to
// cover the ListSymbol sides and the symbol colour.
constexpr int kSymbolControls[] = { kBoxSymbol, kBoxSymbolSize, kBoxSymbolSpaceSide, kBoxSymbolSpaceTop,
    kBoxSymbolColor };

// Whether the fields the page's rules write differ.
bool StyleDiffers(const CLayoutBox& a, const CLayoutBox& b)
{
    const CElementData& x = a.m_element;
    const CElementData& y = b.m_element;
    const CBackgroundStyle& p = a.m_background;
    const CBackgroundStyle& q = b.m_background;
    const CBorderStyle& m = a.m_border;
    const CBorderStyle& n = b.m_border;
    // Covers the element's choices and rows, the background and the border. If a rule starts to
    // write another field, that field must be added here, or LoadSteps and ElementChange will
    // report no difference for it.
    return !x.SameChoicesAndRows(y) || p.m_nKind != q.m_nKind
        || p.m_clrColor != q.m_clrColor || p.m_nGradientType != q.m_nGradientType
        || p.m_clrGradient1 != q.m_clrGradient1 || p.m_clrGradient2 != q.m_clrGradient2 || m.m_rcWidth != n.m_rcWidth
        || m.m_aclrColor != n.m_aclrColor || m.m_rcCornerSize != n.m_rcCornerSize
        || m.m_rcInnerWidth != n.m_rcInnerWidth || m.m_rcOuterWidth != n.m_rcOuterWidth;
}

void EnableEach(IControlSurface& surface, std::span<const int> ids, bool enable)
{
    for (int id : ids) {
        surface.Enable(id, enable);
    }
}

} // namespace

CBoxPage::CBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kSmallBoxKinds, kRows)
{
    ServeFontRows(kFonts);
}

void CBoxPage::LoadSteps()
{
    // The writers' own first-use steps: a box never shown here is written
    // with the same values.
    const CLayoutBox before = *m_pBox;
    m_pBox->InitBoxFirstUseDefaults();
    // The snapshot taken before the defaults tells a box that was filled just now from one that
    // already had its values; the second gives false here.
    NoteWrite(StyleDiffers(before, *m_pBox), kNoEffect);
}

// Works mostly from the stored choices, so a rule that writes a slot must do so before calling
// this. The exception is the title background's shape, which is read from its control.
void CBoxPage::UpdateRules()
{
    if (!m_pBox) {
        return;
    }
    const CElementData& data = Data();
    const int32_t title = data[SmallBoxSlots::TitleStyle];
    const int32_t link = data[SmallBoxSlots::TitleLink];
    const int32_t type = data[SmallBoxSlots::TextType];
    const bool hasTitle = title != SmallBoxSlots::kNoTitle;
    EnableEach(m_surface, kTitleControls, hasTitle);
    EnableEach(m_surface, kLinkSymbolControls,
        hasTitle
            && (link == SmallBoxSlots::kRightFSymbol || link == SmallBoxSlots::kRightRSymbol
                || link == SmallBoxSlots::kLeftFSymbol || link == SmallBoxSlots::kLeftRSymbol));
    // The range test needs the link constants in the order of kBoxTitleLinkItems, with the right
    // types first and the left symbols last. No Link falls outside it, so a title without a link
    // has these controls off.
    EnableEach(m_surface, kLinkControls,
        hasTitle && link >= SmallBoxSlots::kRightTypeI && link <= SmallBoxSlots::kLeftRSymbol);
    const bool titleBack = SmallBoxSlots::TitleStyleHasBackground(title);
    m_surface.Enable(kBoxTitleBack, titleBack);
    m_surface.Enable(kBoxTitleBackColor1, titleBack);
    // A second colour needs a title style with a background and also a shape other than entry 0,
    // "Single Color". The selection is read from the control, so that control must already show
    // the box's value.
    m_surface.Enable(kBoxTitleBackColor2, titleBack && m_surface.GetSelection(kBoxTitleBack) != 0);
    EnableEach(m_surface, kTextRowControls,
        type == SmallBoxSlots::kSimpleLine || type == SmallBoxSlots::kSimpleUnderline
            || type == SmallBoxSlots::kLeftImageTypeII || type == SmallBoxSlots::kRightImageTypeII);
    EnableEach(m_surface, kPartControls, type >= SmallBoxSlots::kLeftImageTypeI);
    EnableEach(m_surface, kSymbolControls, SmallBoxTextHasListSymbol(type));
    // Alignment applies to the text types listed before the image types, and to Top Image among
    // the image types. Top Image thus has both its part spaces and its alignment enabled, while
    // the left and right image types have the part spaces without the alignment.
    m_surface.Enable(kBoxAlign, type < SmallBoxSlots::kLeftImageTypeI || type == SmallBoxSlots::kTopImage);
}

// Takes over the controls whose choice brings other values with it and gives true for them. For
// other ids it gives false before touching anything, which leaves the change to the caller.
bool CBoxPage::ElementChange(int id)
{
    switch (id) {
    case kBoxThemeColor1:
    case kBoxThemeColor2:
    case kBoxUnderline:
    case kBoxTheme:
    case kBoxTitleStyle:
    case kBoxTitleAlign:
    case kBoxLinkStyle:
    case kBoxTextType:
        break;
    default:
        return false;
    }
    // Copied before the first write, so the one comparison below covers everything a choice
    // brings, including a reset the user agrees to inside ChangeTextType.
    const CLayoutBox before = *m_pBox;
    bool reload = false;
    if (id == kBoxThemeColor1 || id == kBoxThemeColor2) {
        // A picker showing nothing stores black.
        const CColorChoice choice = m_surface.GetColor(id);
        Data()[id == kBoxThemeColor1 ? SmallBoxSlots::ThemeColor1 : SmallBoxSlots::ThemeColor2]
            = choice.m_state == CColorChoice::State::Colour ? choice.m_clrColor : 0;
        // The preset's colours are derived from both theme colours, so the new one is stored first
        // and the preset is then applied again. With a stored preset outside 0 to 8 the result is
        // -1: the theme colour is kept, nothing else changes and the page isn't reloaded.
        reload = ApplyBoxThemePreset(*m_pBox, Data()[SmallBoxSlots::ThemePreset]) >= 0;
    } else if (id == kBoxUnderline) {
        StoreUnderline();
    } else if (const int index = m_surface.GetSelection(id); index >= 0) {
        // Reached with a chosen entry; a negative selection skips the call, and the comparison
        // below then finds no difference.
        reload = ChooseStyle(id, index);
    }
    const bool theme = id == kBoxTheme || id == kBoxThemeColor1 || id == kBoxThemeColor2;
    // The theme choices rewrite the box's background and border, so they ask for a repaint. The
    // other choices handled here are noted with kNoEffect.
    NoteWrite(StyleDiffers(before, *m_pBox), theme ? kRepaint : kNoEffect);
    // A preset or title style writes slots that belong to many other controls, so the whole page
    // is loaded again instead of showing them one by one.
    if (reload) {
        Load(m_pBox);
    }
    return true;
}

bool CBoxPage::ChooseStyle(int id, int index)
{
    CElementData& data = Data();
    switch (id) {
    case kBoxTheme:
        data[SmallBoxSlots::ThemePreset] = index;
        return ApplyBoxThemePreset(*m_pBox, index) >= 0;
    case kBoxTitleStyle:
        return ApplyBoxTitleStyle(data, index);
    // The alignment is stored first because the coupling reads it from the slot. The coupling can
    // alter just the link style, so showing that one control is enough and no reload is asked for.
    case kBoxTitleAlign:
        data[SmallBoxSlots::TitleAlign] = index;
        CoupleBoxLinkToAlign(data);
        Show(kBoxLinkStyle);
        return false;
    // The same pairing in the other direction: here the new link style stands and the alignment
    // gives way.
    case kBoxLinkStyle:
        data[SmallBoxSlots::TitleLink] = index;
        CoupleBoxAlignToLink(data);
        Show(kBoxTitleAlign);
        return false;
    default:
        // The text type is the one id left at this point, since ElementChange deals with the theme
        // colours and the underline before calling.
        ChangeTextType(index);
        return false;
    }
}

void CBoxPage::StoreUnderline()
{
    // A typed 1 is stored as 2, and the control is rewritten before the message appears, so the
    // user sees the kept value behind it. A typed 3 is stored as it is, with neither the rewrite
    // nor the message.
    const int32_t typed = ParseControlInt(m_surface.GetText(kBoxUnderline));
    const int32_t kept = KeptBoxUnderline(typed);
    Data()[SmallBoxSlots::LinkLook].bottom = kept;
    if (kept != typed) {
        m_surface.SetText(kBoxUnderline, FormatInt(kept));
        ShowMessage(kBoxUnderlineMessage);
    }
}

void CBoxPage::HandleClick(int id)
{
    if (id == kBoxFontEdit) {
        EditOptionFontNames(kBoxFont);
    }
}

void CBoxPage::ChangeTextType(int32_t type)
{
    // The type is stored before the question is asked, so answering No keeps the new type and
    // refuses just the reset.
    ChangeBoxTextType(Data(), type);
    // ChangeBoxTextType writes the symbol slots for these types alone; for the others the controls
    // still show the right values.
    if (SmallBoxTextHasListSymbol(type)) {
        for (int id : kSymbolControls) {
            Show(id);
        }
    }
    // Runs before the question so that the enabled controls already fit the new type while the
    // prompt is open.
    UpdateRules();
    // Without a prompter the contents and spaces are left alone, as if the answer were No.
    if (m_context.m_pPrompter
        && m_context.m_pPrompter->Ask(kBoxResetQuestion, PromptIcon::Question, PromptButtons::YesNo)
            == PromptAnswer::Yes) {
        ResetBoxTextPart(*m_pBox);
        // The reset also rewrites the part spaces, which these four controls would otherwise go on
        // showing with their old values.
        for (int id : kPartControls) {
            Show(id);
        }
    }
}

void CBoxPage::Show(int id)
{
    // An id without a row in the table is passed over silently.
    if (const CBindingRow* row = FindRow(id)) {
        LoadRow(*row);
    }
}
