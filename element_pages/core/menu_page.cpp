// The Menu page's table and hooks.
#include "element_pages/core/menu_page.h"

#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/menu_slots.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Menu) };

// The separator colour is the box's own text colour.
CBoxField SeparatorColorField()
{
    CBoxField field;
    field.m_color = [](CLayoutBox& box) -> COLORREF& { return box.m_font.m_clrColor; };
    field.m_flag = [](CLayoutBox& box) -> bool& { return box.m_font.m_bColorSet; };
    return field;
}

// Direction, hover style, block background and z-index have no rows. The two style lists change
// with the direction and exclude some pairs, and the z-index is limited to a range, so
// ElementChange stores these four.
const CBindingRow kRows[] = {
    SlotRow(kMenuAlign, RowKind::Choice, SlotField<MenuSlots::Align>(), kMenuAlignItems),
    SlotRow(kMenuStyle, RowKind::Choice, SlotField<MenuSlots::Style>(), kMenuStyleItems),
    SlotRow(kMenuSeparatorText, RowKind::TextEdit, SlotField<MenuSlots::Separator>()),
    SlotRow(kMenuSeparatorColor, RowKind::Color, SeparatorColorField()),
    SlotRow(kMenuBlockTop, RowKind::IntEdit, SlotField<MenuSlots::BlockSpace, &RECT::top>()),
    SlotRow(kMenuBlockEach, RowKind::IntEdit, SlotField<MenuSlots::BlockSpace, &RECT::left>()),
    SlotRow(kMenuBlockBorder, RowKind::Color, SlotField<MenuSlots::BlockBorderColor>()),
    SlotRow(kMenuBlockColor1, RowKind::Color, SlotField<MenuSlots::BlockBackColor>()),
    SlotRow(kMenuBlockColor2, RowKind::Color, SlotField<MenuSlots::BlockBackColor2>()),
    SlotRow(kMenuSpace, RowKind::IntEdit, SlotField<MenuSlots::SpaceSide>()),
    SlotRow(kMenuSpaceTop, RowKind::IntEdit, SlotField<MenuSlots::SpaceTop>()),
    SlotRow(kMenuSpaceBottom, RowKind::IntEdit, SlotField<MenuSlots::SpaceBottom>()),
    SlotRow(kMenuFirstText, RowKind::IntEdit, SlotField<MenuSlots::FirstTextSide>()),
    SlotRow(kMenuFirstTop, RowKind::IntEdit, SlotField<MenuSlots::FirstTextTop>()),
    SlotRow(kMenuEachLeft, RowKind::IntEdit, SlotField<MenuSlots::EachSpace, &RECT::left>()),
    SlotRow(kMenuEachTop, RowKind::IntEdit, SlotField<MenuSlots::EachSpace, &RECT::top>()),
    SlotRow(kMenuEachRight, RowKind::IntEdit, SlotField<MenuSlots::EachSpace, &RECT::right>()),
    SlotRow(kMenuEachBottom, RowKind::IntEdit, SlotField<MenuSlots::EachSpace, &RECT::bottom>()),
    SlotRow(kMenuFontSize, RowKind::IntEdit, SlotField<MenuSlots::FontSize>()),
    SlotRow(kMenuUnderline, RowKind::Check, SlotField<MenuSlots::Underline>()),
    SlotRow(kMenuWeight, RowKind::Choice,
        BoxInt([](CLayoutBox& b) -> int32_t& { return b.m_font.m_nWeight; }), kFontWeightItems),
    SlotRow(kMenuTextColor, RowKind::Color, SlotField<MenuSlots::TextColor>()),
    SlotRow(kMenuHoverColor1, RowKind::Color, SlotField<MenuSlots::HoverColor>()),
    SlotRow(kMenuHoverColor2, RowKind::Color, SlotField<MenuSlots::HoverColor2>()),
    SlotRow(kMenuHoverColor3, RowKind::Color, SlotField<MenuSlots::HoverColor3>()),
    SlotRow(kSubMenuCustom, RowKind::Check, SlotField<MenuSlots::SubMenuCustom>()),
    SlotRow(kSubMenuBack, RowKind::Color, SlotField<MenuSlots::SubMenuBackColor>()),
    SlotRow(kSubMenuBorder, RowKind::IntEdit, SlotField<MenuSlots::SubMenuBorder>()),
    SlotRow(kSubMenuBorderColor, RowKind::Color, SlotField<MenuSlots::SubMenuBorderColor>()),
    SlotRow(kSubMenuFontSize, RowKind::IntEdit, SlotField<MenuSlots::SubMenuFontSize>()),
    SlotRow(kSubMenuUnderline, RowKind::Check, SlotField<MenuSlots::SubMenuUnderline>()),
    SlotRow(kSubMenuWeight, RowKind::Choice, SlotField<MenuSlots::SubMenuWeight>(), kFontWeightItems),
    SlotRow(kSubMenuTextColor, RowKind::Color, SlotField<MenuSlots::SubMenuTextColor>()),
    SlotRow(kSubMenuHover, RowKind::Choice, SlotField<MenuSlots::SubMenuHover>(), kSubMenuHoverItems),
    SlotRow(kSubMenuHoverColor1, RowKind::Color, SlotField<MenuSlots::SubMenuHoverColor>()),
    SlotRow(kSubMenuHoverColor2, RowKind::Color, SlotField<MenuSlots::SubMenuHoverBackColor>()),
    SlotRow(kSubMenuSpaceTop, RowKind::IntEdit, SlotField<MenuSlots::SubMenuSpace, &RECT::top>()),
    SlotRow(kSubMenuSpaceBottom, RowKind::IntEdit, SlotField<MenuSlots::SubMenuSpace, &RECT::bottom>()),
    SlotRow(kSubMenuEachLeft, RowKind::IntEdit, SlotField<MenuSlots::SubMenuEachSpace, &RECT::left>()),
    SlotRow(kSubMenuEachTop, RowKind::IntEdit, SlotField<MenuSlots::SubMenuEachSpace, &RECT::top>()),
    SlotRow(kSubMenuEachRight, RowKind::IntEdit, SlotField<MenuSlots::SubMenuEachSpace, &RECT::right>()),
    SlotRow(kSubMenuEachBottom, RowKind::IntEdit, SlotField<MenuSlots::SubMenuEachSpace, &RECT::bottom>()),
    SlotRow(kSubMenuWidth, RowKind::IntEdit, SlotField<MenuSlots::SubMenuWidth>()),
    SlotRow(kSubMenuZIndexToGroup, RowKind::Check, SlotField<MenuSlots::ZIndexToGroup>()),
};

// Passed to the base class together with the rows; the page itself does not handle this button.
const CHelpButton kHelp[] = {
    { kSubMenuZIndexHelp, "helpmenuzindex.bmp" },
};

// These take positions 0 to 4 of the hover list in both directions. Positions are what the Hover
// slot stores, so neither the order nor the count can change without giving stored menus another
// style.
const char* const kCommonHovers[] = { "Text Bold", "Text Underline", "Text Color Change",
    "Background Color Change", "Text and Background Color Change" };

// Twelve names: positions 5 to 16 of the horizontal hover list and 2 to 13 of the horizontal block
// background list.
const char* const kHorizontalHovers[] = { "Top to Bottom", "Middle", "Uppermost", "Upper", "Lower", "Lowermost",
    "Half", "Focus Half", "Top Line 3px", "Top Line 4px", "Bottom Line 3px", "Bottom Line 4px" };
// Six names: positions 5 to 10 of the vertical hover list and 2 to 7 of the vertical block
// background list.
const char* const kVerticalHovers[]
    = { "Left to Right", "Focus Corner", "Left Line 3px", "Left Line 4px", "Right Line 3px", "Right Line 4px" };

// Entries 5 to 16 of the hover list: an advanced hover background.
bool IsAdvancedHover(int index)
{
    // The upper limit leaves out the horizontal list's last entry, the box border at position 17,
    // which may stand beside an advanced block background.
    return index >= MenuSlots::kFirstPictureHover && index <= MenuSlots::kHoverBottomLine4;
}

// A block box's picture backgrounds.
bool IsAdvancedBlockBack(int index)
{
    return index >= MenuSlots::kFirstPictureBlock;
}

// The hover that gives way to an advanced block background.
constexpr int32_t kPlainHover = MenuSlots::kHoverTextBackColour;

// A stored index as a list's selection: none when the list lacks it.
int ListedIndex(int32_t value, size_t count)
{
    // The sign is tested before the cast, as a negative value would turn into a huge size_t. For a
    // list of 8, the value 7 is kept and 8 gives -1.
    return value >= 0 && size_t(value) < count ? int(value) : -1;
}

} // namespace

// The position of an entry is its stored value: 18 entries for a horizontal menu, 11 for a
// vertical one. The same number can mean different styles, as 5 is "Top to Bottom" in one and
// "Left to Right" in the other.
std::vector<std::string> MenuHoverItems(bool horizontal)
{
    std::vector<std::string> items(std::begin(kCommonHovers), std::end(kCommonHovers));
    const std::span<const char* const> advanced
        = horizontal ? std::span<const char* const>(kHorizontalHovers) : std::span<const char* const>(kVerticalHovers);
    for (const char* name : advanced) {
        items.push_back(std::string("Text and Adv. Background - ") + name);
    }
    if (horizontal) {
        items.push_back("Text and Box Border - Block Box Style Only");
    }
    return items;
}

// Gives 14 entries for a horizontal menu and 8 for a vertical one, again with the position as the
// stored value.
std::vector<std::string> MenuBlockBackItems(bool horizontal)
{
    std::vector<std::string> items { "Transparent", "Solid" };
    if (horizontal) {
        for (const char* name : kHorizontalHovers) {
            items.push_back(std::string("Adv. ") + name);
        }
    } else {
        items.push_back("Adv. Left to Right");
        items.push_back("Adv. Focus Corner");
        // Starts at 2 because the first two names were added above with a shorter prefix; the
        // order still follows kVerticalHovers.
        for (size_t i = 2; i < std::size(kVerticalHovers); ++i) {
            items.push_back(std::string("Text and Adv. Background - ") + kVerticalHovers[i]);
        }
    }
    return items;
}

CMenuPage::CMenuPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, kHelp)
{
}

// Gives the lists and labels a vertical, left-aligned state to start from; AfterLoad and
// UpdateRules replace it with the box's own values.
void CMenuPage::OnInit()
{
    m_surface.SetItems(kMenuDirection, { std::begin(kMenuDirectionItems), std::end(kMenuDirectionItems) });
    m_surface.SetSelection(kMenuStyle, 0);
    m_surface.SetText(kMenuSpaceSide, "Left");
    m_surface.SetText(kMenuFirstSide, "Left");
    m_surface.SetItems(kMenuHover, MenuHoverItems(false));
    m_surface.SetItems(kMenuBlockBack, MenuBlockBackItems(false));
}

void CMenuPage::LoadSteps()
{
    CElementData& data = Data();
    // Runs before the check below, which must see the slots as this call leaves them.
    NoteWrite(InitMenuFirstUse(data), kNoEffect);
    // A vertical menu's hover beyond its list's last entry stands at that
    // entry, an advanced one; beside an advanced block background it takes
    // the plain hover instead.
    const int32_t lastVertical = int32_t(MenuHoverItems(false).size()) - 1;
    // The vertical list has 11 entries, so lastVertical is 10: a stored 14 becomes 10, or
    // kPlainHover beside an advanced block background, because the page does not let both be
    // advanced. Horizontal menus are left alone.
    if (!data[MenuSlots::Horizontal] && data[MenuSlots::Hover] > lastVertical) {
        LoadStep(data[MenuSlots::Hover],
            data[MenuSlots::BlockBack] >= MenuSlots::kFirstPictureBlock ? kPlainHover : lastVertical);
    }
}

// Shows the four values that have no rows. The lists are built for the stored direction first,
// since an index makes sense only within the list of that direction.
void CMenuPage::AfterLoad()
{
    const CElementData& data = Data();
    const bool horizontal = data[MenuSlots::Horizontal];
    m_surface.SetSelection(kMenuDirection, horizontal ? 0 : 1);
    const std::vector<std::string> hovers = MenuHoverItems(horizontal);
    const std::vector<std::string> backs = MenuBlockBackItems(horizontal);
    m_surface.SetItems(kMenuHover, hovers);
    // A stored index the list lacks shows as no selection, and the slot keeps its value.
    m_surface.SetSelection(kMenuHover, ListedIndex(data[MenuSlots::Hover], hovers.size()));
    m_surface.SetItems(kMenuBlockBack, backs);
    m_surface.SetSelection(kMenuBlockBack, ListedIndex(data[MenuSlots::BlockBack], backs.size()));
    m_surface.SetText(kSubMenuZIndex, FormatInt(data[MenuSlots::ZIndex]));
    CElementPage::AfterLoad();
}

void CMenuPage::UpdateRules()
{
    // Data needs a box. Without one the labels keep their last text, and the rules below work from
    // the controls alone.
    if (m_pBox) {
        // One pair of slots serves either side, so the labels name the side the menu is aligned
        // to.
        const char* side = Data()[MenuSlots::Align] == kAlignRight ? "Right" : "Left";
        m_surface.SetText(kMenuSpaceSide, side);
        m_surface.SetText(kMenuFirstSide, side);
    }

    const int style = m_surface.GetSelection(kMenuStyle);
    const int back = m_surface.GetSelection(kMenuBlockBack);
    const bool blockBox = style == MenuSlots::kBlockBox;
    m_surface.Enable(kMenuSeparatorText, style == MenuSlots::kCustomSeparator);
    m_surface.Enable(
        kMenuSeparatorColor, style == MenuSlots::kBarSeparator || style == MenuSlots::kCustomSeparator);
    EnableAll({ kMenuBlockTop, kMenuBlockEach, kMenuBlockBorder, kMenuBlockBack }, blockBox);
    // Transparent needs no colour, a solid background the first one, and an advanced background
    // both. Outside the block box style both stay disabled, whatever the list shows.
    m_surface.Enable(kMenuBlockColor1, blockBox && back >= MenuSlots::kSolidBlock);
    m_surface.Enable(kMenuBlockColor2, blockBox && back >= MenuSlots::kFirstPictureBlock);

    const int hover = m_surface.GetSelection(kMenuHover);
    // Bold and underline change no colour, so the first hover colour is of no use to them.
    m_surface.Enable(kMenuHoverColor1, hover != MenuSlots::kHoverBold && hover != MenuSlots::kHoverUnderline);
    // The second colour and the swap button belong to the entries from text and background up to
    // the box border, the advanced ones between them included.
    EnableAll({ kMenuHoverColor2, kMenuSwapColors },
        hover >= MenuSlots::kHoverTextBackColour && hover <= MenuSlots::kHoverBoxBorder);
    // Only an advanced hover has a third colour, its second background colour.
    m_surface.Enable(kMenuHoverColor3, IsAdvancedHover(hover));

    // Without the custom check the sub-menu's look is disabled as a whole. The z-index controls
    // are not part of this rule.
    const bool custom = m_surface.IsChecked(kSubMenuCustom);
    EnableAll({ kSubMenuBack, kSubMenuBorder, kSubMenuBorderColor, kSubMenuFontSize, kSubMenuUnderline,
                  kSubMenuWeight, kSubMenuTextColor, kSubMenuHover, kSubMenuSpaceTop, kSubMenuSpaceBottom,
                  kSubMenuWidth, kSubMenuEachLeft, kSubMenuEachTop, kSubMenuEachRight, kSubMenuEachBottom },
        custom);
    const int subHover = m_surface.GetSelection(kSubMenuHover);
    // The two hover colours need the custom check as well as a fitting hover, so they are set
    // apart from the group above.
    m_surface.Enable(kSubMenuHoverColor1, custom && subHover >= MenuSlots::kHoverTextColour);
    m_surface.Enable(kSubMenuHoverColor2, custom && subHover == MenuSlots::kHoverTextBackColour);
}

// Handles the four controls without rows; false leaves any other id to the caller.
bool CMenuPage::ElementChange(int id)
{
    CElementData& data = Data();
    switch (id) {
    case kMenuDirection: {
        const int index = m_surface.GetSelection(id);
        // With nothing selected no direction is stored, but the id still counts as handled.
        if (index >= 0) {
            // Compared before the assignment on the next line, as the note needs the old value.
            NoteWrite(data[MenuSlots::Horizontal] != (index == 0), kNoEffect);
            data[MenuSlots::Horizontal] = index == 0;
            // Both lists are refilled after the direction is stored and before the check below,
            // which reads the selections the refills leave behind.
            RefillStyleList(kMenuHover, data[MenuSlots::Hover]);
            RefillStyleList(kMenuBlockBack, data[MenuSlots::BlockBack]);
            // Both backgrounds advanced (a hover held at the vertical list's
            // last entry, or as a file stored them): the hover gives way.
            if (IsAdvancedHover(m_surface.GetSelection(kMenuHover))
                && IsAdvancedBlockBack(m_surface.GetSelection(kMenuBlockBack))) {
                HoverGivesWay();
                ShowMessage(kMenuBothAdvanced);
            }
        }
        return true;
    }
    case kMenuHover:
    case kMenuBlockBack:
        ChooseStyle(id);
        return true;
    case kSubMenuZIndex:
        StoreZIndex();
        return true;
    default:
        return false;
    }
}

void CMenuPage::AfterChange(int id)
{
    // A change of menu style refills the block background list, then checks the pair again,
    // because the style decides whether a block background applies.
    if (id == kMenuStyle && m_pBox) {
        CElementData& data = Data();
        RefillStyleList(kMenuBlockBack, data[MenuSlots::BlockBack]);
        // A new style with both advanced: the hover falls back.
        if (IsAdvancedBlockBack(m_surface.GetSelection(kMenuBlockBack))
            && m_surface.GetSelection(kMenuHover) >= MenuSlots::kFirstPictureHover) {
            // The test above has no upper limit, so the box border hover gives way here too.
            // Unlike after a change of direction, no message is shown.
            HoverGivesWay();
        }
    }
    CElementPage::AfterChange(id);
}

// Rebuilds one style list for the current direction and keeps the selected position. The slot is
// passed by reference so that a position cut to the shorter vertical list is stored as well.
void CMenuPage::RefillStyleList(int id, int32_t& slot)
{
    const bool horizontal = Horizontal();
    // Read before SetItems replaces the entries it refers to.
    int index = m_surface.GetSelection(id);
    const std::vector<std::string> items = id == kMenuHover ? MenuHoverItems(horizontal) : MenuBlockBackItems(horizontal);
    m_surface.SetItems(id, items);
    const int last = int(items.size()) - 1;
    // Only the vertical lists are shorter. Going from horizontal to vertical, hover 14 becomes 10
    // and block background 9 becomes 7; the other way round any position fits. A missing selection
    // stays missing and leaves the slot as it was.
    if (!horizontal && index > last) {
        index = last;
        NoteWrite(slot != index, kNoEffect);
        slot = index;
    }
    m_surface.SetSelection(id, index);
}

// Changes the list and the slot together, so that what is shown and what is stored stay the same.
void CMenuPage::HoverGivesWay()
{
    m_surface.SetSelection(kMenuHover, kPlainHover);
    int32_t& slot = Data()[MenuSlots::Hover];
    NoteWrite(slot != kPlainHover, kNoEffect);
    slot = kPlainHover;
}

// Stores a hover or block background unless it would make both advanced. The new choice is checked
// against what the other list currently shows: hover 6 is refused while the block background
// stands at 3, but hover 4 is accepted.
void CMenuPage::ChooseStyle(int id)
{
    const int index = m_surface.GetSelection(id);
    if (index < 0) {
        return;
    }
    const bool hover = id == kMenuHover;
    int32_t& slot = hover ? Data()[MenuSlots::Hover] : Data()[MenuSlots::BlockBack];
    const bool bothAdvanced = hover
        ? IsAdvancedHover(index) && IsAdvancedBlockBack(m_surface.GetSelection(kMenuBlockBack))
        : IsAdvancedBlockBack(index) && IsAdvancedHover(m_surface.GetSelection(kMenuHover));
    if (bothAdvanced) {
        // Refused: the list shows what the box keeps.
        ShowMessage(kMenuBothAdvanced);
        // The slot has not been touched yet, so it still holds the former choice; ListedIndex
        // shows none if the list lacks it.
        const size_t count = (hover ? MenuHoverItems(Horizontal()) : MenuBlockBackItems(Horizontal())).size();
        m_surface.SetSelection(id, ListedIndex(slot, count));
        return;
    }
    NoteWrite(slot != index, kNoEffect);
    slot = index;
}

// Keeps the z-index from 1 to 9999: 0 becomes 1, 12000 becomes 9999, and 10 is stored as typed.
// The edit is rewritten only when the value was corrected, so it agrees with the slot.
void CMenuPage::StoreZIndex()
{
    int32_t value = ParseControlInt(m_surface.GetText(kSubMenuZIndex));
    if (value <= 0) {
        value = 1;
        m_surface.SetText(kSubMenuZIndex, "1");
    } else if (value >= 10000) {
        value = 9999;
        m_surface.SetText(kSubMenuZIndex, "9999");
    }
    int32_t& slot = Data()[MenuSlots::ZIndex];
    NoteWrite(slot != value, kNoEffect);
    slot = value;
}

void CMenuPage::HandleClick(int id)
{
    // The swap button is the one click handled here, and it needs a box to hold the colours.
    if (id != kMenuSwapColors || !m_pBox) {
        return;
    }
    CElementData& data = Data();
    // The advanced hovers trade their two background colours, the others
    // their text and second colour.
    const bool advanced = IsAdvancedHover(m_surface.GetSelection(kMenuHover));
    // References to the slots themselves, so the swap below changes the box's data directly.
    COLORREF& first = advanced ? data[MenuSlots::HoverColor2] : data[MenuSlots::HoverColor];
    COLORREF& second = advanced ? data[MenuSlots::HoverColor3] : data[MenuSlots::HoverColor2];
    // Two equal colours count as no change. The test gives the same answer before and after the
    // swap.
    NoteWrite(first != second, kNoEffect);
    std::swap(first, second);
    // After the swap, first and second still name the same slots but hold each other's colour.
    // With red in HoverColor and blue in HoverColor2, a plain hover now shows blue in the first
    // control and red in the second.
    m_surface.SetColor(advanced ? kMenuHoverColor2 : kMenuHoverColor1, { CColorChoice::State::Colour, first });
    m_surface.SetColor(advanced ? kMenuHoverColor3 : kMenuHoverColor2, { CColorChoice::State::Colour, second });
}
