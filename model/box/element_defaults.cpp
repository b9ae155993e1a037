// First-use defaults and upgrades of the element data: the element kinds'
// rules and the small boxes' ones.
#include "model/box/element_defaults.h"

#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"

#include <array>
#include <string>

namespace {

constexpr int32_t kBigTextBox2 = int32_t(ElementType::BigTextBox2);

// The 20-character prefix of an ordinary cell and of a header cell.
constexpr const char* kOrdinaryCellPrefix = "30000000000000000000";
// Both prefixes are 20 characters long and differ only in the first, by which UpgradeTableCells
// recognises a current cell.
constexpr const char* kHeaderCellPrefix = "40000000000000000000";

// The stock search button pictures an older Search Bar numbers 0..9.
constexpr std::array<const char*, 10> kStockSearchButtonNames = { "zarrb.gif", "zarrg.gif", "zarrw.gif",
    "searchr.gif", "searchg.gif", "searchb.gif", "searchv.gif", "searchl.gif", "searcho.gif", "searchtg.gif" };
constexpr int32_t kStockSearchButtons = int32_t(kStockSearchButtonNames.size());

// Custom List: the spaces around a framed symbol.
void PutCustomListFrameSpaces(CElementData& data)
{
    data[CustomListSlots::FrameWidth] = 2;
    data[CustomListSlots::FrameHeight] = 2;
}

} // namespace

// Returns whether the data changed, as the other functions of this kind do. The mark records the
// first use, not the link text, so a link the user clears later is not filled in again.
bool InitLogoLink(CElementData& data)
{
    if (data[LogoSlots::LinkGiven]) {
        return false;
    }
    data[LogoSlots::LinkGiven] = true;
    data[LogoSlots::Linked] = true;
    data[LogoSlots::Link] = "index.html";
    return true;
}

// The look, the sizes and the z-index are checked separately, so a menu that has its look but no
// sizes yet gets only what it lacks.
bool InitMenuFirstUse(CElementData& data)
{
    bool changed = false;
    if (!data[MenuSlots::SubMenuLookGiven]) {
        data[MenuSlots::SubMenuCustom] = false;
        // Colours are COLORREF values with blue in the high byte: 0x800000 is a dark blue, and
        // 0xFF8000 is red 0, green 128, blue 255.
        data[MenuSlots::SubMenuBackColor] = 0x800000;
        data[MenuSlots::SubMenuFontSize] = 12;
        data[MenuSlots::SubMenuWeight] = 0;
        data[MenuSlots::SubMenuTextColor] = 0xFFFFFF;
        data[MenuSlots::SubMenuHover] = 3; // "Background Color"
        data[MenuSlots::SubMenuHoverColor] = 0xFF8000;
        data[MenuSlots::SubMenuLookGiven] = true;
        changed = true;
    }
    if (!data[MenuSlots::SubMenuSizesGiven]) {
        data[MenuSlots::SubMenuWidth] = kSubMenuStartWidth;
        data[MenuSlots::SubMenuEachSpace] = kSubMenuStartEachSpace;
        data[MenuSlots::SubMenuSizesGiven] = true;
        changed = true;
    }
    // The call stands on the left so that it runs every time; after a true changed, the short
    // circuit would skip it.
    return InitMenuZIndex(data) || changed;
}

bool InitMenuZIndex(CElementData& data)
{
    // 0 stands for not given, so a stored 0 does not survive.
    if (data[MenuSlots::ZIndex] != 0) {
        return false;
    }
    data[MenuSlots::ZIndex] = kMenuZIndexBase;
    return true;
}

const char* StockSearchButton(int32_t number)
{
    // The range is checked before the cast to an index. A number outside 0..9 gets the same
    // picture as number 5.
    return number >= 0 && number < kStockSearchButtons ? kStockSearchButtonNames[size_t(number)] : "searchb.gif";
}

std::string SearchBarStockButtonFile(const CElementData& data)
{
    // A number from 0 to 9 overrides the stored name; with any other number the stored name is
    // used as it is.
    const int32_t number = data[SearchBarSlots::StockButtonNumber];
    return number >= 0 && number < kStockSearchButtons ? StockSearchButton(number)
                                                       : data[SearchBarSlots::StockButton];
}

bool ConvertSearchBarStockButton(CElementData& data)
{
    if (data[SearchBarSlots::StockButtonNumber] == kStockButtonConverted) {
        return false;
    }
    // The name must be worked out before the number is overwritten, because the lookup reads the
    // number. An old number 3 becomes the name "searchr.gif". The converted mark has to lie
    // outside 0..9, or later reads would take a name from the table again.
    data[SearchBarSlots::StockButton] = SearchBarStockButtonFile(data);
    data[SearchBarSlots::StockButtonNumber] = kStockButtonConverted;
    return true;
}

CMixedBoxPlaceholder MixedBoxPlaceholderSize(const CElementData& data)
{
    const int32_t width = data[BigMixedBoxSlots::CustomWidth];
    const int32_t height = data[BigMixedBoxSlots::CustomHeight];
    // Both sides must be positive for either to count: 300 by 0 gives the default square, not a
    // width of 300.
    if (width > 0 && height > 0) {
        return { width, height };
    }
    return { kMixedBoxPlaceholderSide, kMixedBoxPlaceholderSide };
}

// Writes the size MixedBoxPlaceholderSize would use anyway into the slots. A second call finds
// them equal and returns false.
bool InitMixedBoxPictureSize(CElementData& data)
{
    const CMixedBoxPlaceholder size = MixedBoxPlaceholderSize(data);
    if (data[BigMixedBoxSlots::CustomWidth] == size.m_nWidth
        && data[BigMixedBoxSlots::CustomHeight] == size.m_nHeight) {
        return false;
    }
    data[BigMixedBoxSlots::CustomWidth] = size.m_nWidth;
    data[BigMixedBoxSlots::CustomHeight] = size.m_nHeight;
    return true;
}

bool InitCustomListFrameSpaces(CElementData& data)
{
    // Only the width decides here: width 0 with height 9 becomes 2 and 2, while width 4 with
    // height 0 stays.
    if (data[CustomListSlots::FrameWidth] > 0) {
        return false;
    }
    PutCustomListFrameSpaces(data);
    return true;
}

bool KeepCustomListFrameSpacesPositive(CElementData& data)
{
    // Tests both spaces, unlike InitCustomListFrameSpaces, and replaces both when either is not
    // positive.
    if (data[CustomListSlots::FrameWidth] > 0 && data[CustomListSlots::FrameHeight] > 0) {
        return false;
    }
    PutCustomListFrameSpaces(data);
    return true;
}

bool InitFreeStyleUnderline(CElementData& data)
{
    // The separate mark keeps an underline the user switched off from coming back.
    if (data[FreeStyleSlots::UnderlineGiven]) {
        return false;
    }
    data[FreeStyleSlots::Underline] = true;
    data[FreeStyleSlots::UnderlineGiven] = true;
    return true;
}

void CLayoutBox::UpgradeTableCells()
{
    if (m_nType != kBigTextBox2 || !m_element[BigTextBox2Slots::HasContents]) {
        return;
    }
    for (std::string& cell : m_element.m_vecRows2) {
        // An old cell has a 3-character prefix. On a shorter cell substr(3) would throw; one of
        // exactly three characters becomes a bare new prefix.
        if (cell.size() < 3) {
            continue;
        }
        // Cells from the first current-form one on are taken to be current.
        if (cell[0] == '3' || cell[0] == '4') {
            return;
        }
        // "012Name" becomes the 20-character ordinary prefix followed by "Name". Converted cells
        // begin with 3 or 4, so a second run stops at the first of them and does not cut into its
        // text. A cell with another first character is left alone.
        if (cell[0] == '0') {
            cell = kOrdinaryCellPrefix + cell.substr(3);
        } else if (cell[0] == '1') {
            cell = kHeaderCellPrefix + cell.substr(3);
        }
    }
}

void CLayoutBox::InitBoxPartSpaceDefaults()
{
    CElementData& data = m_element;
    if (data[SmallBoxSlots::PartSpacesSet]) {
        return;
    }
    // Set before the switch, so a type without default spaces is marked as well and gets none if
    // its type is changed later.
    data[SmallBoxSlots::PartSpacesSet] = true;
    switch (data[SmallBoxSlots::TextType]) {
    case SmallBoxSlots::kLeftImageTypeI:
    case SmallBoxSlots::kLeftImageTypeII:
    case SmallBoxSlots::kLeftImageTypeIII:
    case SmallBoxSlots::kTopImage:
        data[SmallBoxSlots::PartSpaces] = RECT { 5, 0, 10, 0 };
        break;
    case SmallBoxSlots::kRightImageTypeI:
        data[SmallBoxSlots::PartSpaces] = RECT { 0, 0, 10, 0 };
        break;
    // The remaining types keep the spaces already stored.
    default:
        break;
    }
}

void CLayoutBox::InitBoxTitleLinkDefaults()
{
    CElementData& data = m_element;
    if (data[SmallBoxSlots::LinkSymbolSet]) {
        return;
    }
    // The mark also protects the renumbering below, which must happen only once: a second pass
    // would move 3 to 5 and then to 7.
    data[SmallBoxSlots::LinkSymbolSet] = true;
    data[SmallBoxSlots::LinkSymbol] = 0; // "Tri-L"
    data[SmallBoxSlots::LinkSymbolSize] = 10;
    // The older numbering had the left styles from 3: a style stored as 3
    // or 4 becomes 5 "Left Type I" or 6; a larger stored value moves up with
    // them and stops at the top of the range.
    constexpr int32_t kOldFirstLeftLink = 3;
    if (data[SmallBoxSlots::TitleLink] >= kOldFirstLeftLink) {
        AddToSize(data[SmallBoxSlots::TitleLink], SmallBoxSlots::kLeftTypeI - kOldFirstLeftLink);
    }
}

void CLayoutBox::InitBoxElementDefaults()
{
    CElementData& data = m_element;
    if (data[SmallBoxSlots::DefaultsSet]) {
        return;
    }
    data[SmallBoxSlots::DefaultsSet] = true;
    // A 2-pixel underline for "Under Line Title", in the title's colour.
    data[SmallBoxSlots::LinkLook].bottom
        = data[SmallBoxSlots::TitleStyle] == SmallBoxSlots::kUnderLineTitle ? 2 : 0;
    // Copied whatever the title style is, so the colour is already there if an underline is given
    // later.
    data[SmallBoxSlots::UnderlineColor] = data[SmallBoxSlots::TitleBack1];
    const int32_t type = data[SmallBoxSlots::TextType];
    // For other types the stored symbol and its colour stay untouched.
    if (SmallBoxTextHasListSymbol(type)) {
        data[SmallBoxSlots::ListSymbol] = SmallBoxListSymbol(type, ListSymbolOccasion::FirstUse);
        data[SmallBoxSlots::SymbolColor] = data[SmallBoxSlots::PartColor];
    }
}

bool SmallBoxTextHasListSymbol(int32_t textType)
{
    return textType == SmallBoxSlots::kSimpleULCustomType || textType == SmallBoxSlots::kLeftImageTypeIII
        || textType == SmallBoxSlots::kRightImageTypeI;
}

// The RECT serves as four plain numbers, with the symbol's number in left. The type is not
// checked: all but the custom type get the triangle, so ask SmallBoxTextHasListSymbol first. The
// occasion matters only for the triangle, which gets 5, 5, 6 on first use and 7, 3, 6 otherwise.
RECT SmallBoxListSymbol(int32_t textType, ListSymbolOccasion occasion)
{
    // The shapes as the symbol list numbers them.
    constexpr int32_t kTriangleRight = 1; // "Tri-R"
    constexpr int32_t kSquare = 12; // "Square"
    if (textType == SmallBoxSlots::kSimpleULCustomType) {
        return { kSquare, 3, 3, 6 };
    }
    return occasion == ListSymbolOccasion::FirstUse ? RECT { kTriangleRight, 5, 5, 6 } : RECT { kTriangleRight, 7, 3, 6 };
}

// Each step has its own mark, so this can be called repeatedly, and a box that has had only some
// of the steps gets the rest.
void CLayoutBox::InitBoxFirstUseDefaults()
{
    InitBoxPartSpaceDefaults();
    InitBoxTitleLinkDefaults();
    InitBoxElementDefaults();
}

// There is no mark here: each call chooses the picture anew from the text type and the contents
// rows, replacing an earlier choice.
void CLayoutBox::InitBoxContentsDefaults()
{
    CElementData& data = m_element;
    // The stock picture is the starting point; a file named in the second row replaces it at the
    // end.
    data[SmallBoxSlots::ImageSource] = SmallBoxSlots::kStockImage;
    switch (data[SmallBoxSlots::TextType]) {
    case SmallBoxSlots::kLeftImageTypeI:
        data[SmallBoxSlots::StockPicture] = 2;
        break;
    case SmallBoxSlots::kLeftImageTypeII:
        data[SmallBoxSlots::StockPicture] = 3;
        break;
    case SmallBoxSlots::kLeftImageTypeIII:
    case SmallBoxSlots::kRightImageTypeI:
        data[SmallBoxSlots::StockPicture] = 4;
        break;
    case SmallBoxSlots::kTopImage:
        data[SmallBoxSlots::StockPicture] = 5;
        break;
    default:
        data[SmallBoxSlots::StockPicture] = 0;
        break;
    }
    const std::vector<std::string>& rows = data.m_vecRows;
    // The size test guards rows[1]. When the row is missing or empty, ImageFile keeps its old
    // name, but the stock source set above stops SmallBoxUserPicture from returning it.
    if (rows.size() >= 2 && !rows[1].empty()) {
        data[SmallBoxSlots::ImageFile] = rows[1];
        data[SmallBoxSlots::ImageSource] = SmallBoxSlots::kUserImage;
    }
}
