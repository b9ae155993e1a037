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
constexpr const char* kHeaderCellPrefix = "40000000000000000000";

// Custom List: the spaces around a framed symbol.
void PutCustomListFrameSpaces(CElementData& data)
{
    data[CustomListSlots::FrameWidth] = 2;
    data[CustomListSlots::FrameHeight] = 2;
}

} // namespace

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

bool InitMenuFirstUse(CElementData& data)
{
    bool changed = false;
    if (!data[MenuSlots::SubMenuLookGiven]) {
        data[MenuSlots::SubMenuCustom] = false;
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
        data[MenuSlots::SubMenuWidth] = 140;
        data[MenuSlots::SubMenuEachSpace] = RECT { 10, 5, 0, 0 };
        data[MenuSlots::SubMenuSizesGiven] = true;
        changed = true;
    }
    return InitMenuZIndex(data) || changed;
}

bool InitMenuZIndex(CElementData& data)
{
    if (data[MenuSlots::ZIndex] != 0) {
        return false;
    }
    data[MenuSlots::ZIndex] = kMenuZIndexBase;
    return true;
}

const char* StockSearchButton(int32_t number)
{
    static constexpr std::array<const char*, 10> kNames
        = { "zarrb.gif", "zarrg.gif", "zarrw.gif", "searchr.gif", "searchg.gif", "searchb.gif", "searchv.gif",
              "searchl.gif", "searcho.gif", "searchtg.gif" };
    return number >= 0 && size_t(number) < kNames.size() ? kNames[size_t(number)] : "searchb.gif";
}

bool ConvertSearchBarStockButton(CElementData& data)
{
    if (data[SearchBarSlots::StockButtonNumber] == kStockButtonConverted) {
        return false;
    }
    data[SearchBarSlots::StockButton] = StockSearchButton(data[SearchBarSlots::StockButtonNumber]);
    data[SearchBarSlots::StockButtonNumber] = kStockButtonConverted;
    return true;
}

bool InitMixedBoxPictureSize(CElementData& data)
{
    if (data[BigMixedBoxSlots::CustomWidth] > 0 && data[BigMixedBoxSlots::CustomHeight] > 0) {
        return false;
    }
    data[BigMixedBoxSlots::CustomWidth] = 100;
    data[BigMixedBoxSlots::CustomHeight] = 100;
    return true;
}

bool InitCustomListFrameSpaces(CElementData& data)
{
    if (data[CustomListSlots::FrameWidth] > 0) {
        return false;
    }
    PutCustomListFrameSpaces(data);
    return true;
}

bool KeepCustomListFrameSpacesPositive(CElementData& data)
{
    if (data[CustomListSlots::FrameWidth] > 0 && data[CustomListSlots::FrameHeight] > 0) {
        return false;
    }
    PutCustomListFrameSpaces(data);
    return true;
}

bool InitFreeStyleUnderline(CElementData& data)
{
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
        if (cell.size() < 3) {
            continue;
        }
        // Cells from the first current-form one on are taken to be current.
        if (cell[0] == '3' || cell[0] == '4') {
            return;
        }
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
    data[SmallBoxSlots::PartSpacesSet] = true;
    switch (data[SmallBoxSlots::TextType]) {
    case 6:
    case 7:
    case 8:
    case 9:
        data[SmallBoxSlots::PartSpaces] = RECT { 5, 0, 10, 0 };
        break;
    case 10:
        data[SmallBoxSlots::PartSpaces] = RECT { 0, 0, 10, 0 };
        break;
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
    data[SmallBoxSlots::LinkSymbolSet] = true;
    data[SmallBoxSlots::LinkSymbol] = 0; // "Tri-L"
    data[SmallBoxSlots::LinkSymbolSize] = 10;
    // A style stored as 3 or 4 becomes 5 "Left Type I" or 6; a larger
    // stored value moves up with them and stops at the top of the range.
    if (data[SmallBoxSlots::TitleLink] >= 3) {
        AddToSize(data[SmallBoxSlots::TitleLink], 2);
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
    data[SmallBoxSlots::LinkLook].bottom = data[SmallBoxSlots::TitleStyle] == 4 ? 2 : 0;
    data[SmallBoxSlots::UnderlineColor] = data[SmallBoxSlots::TitleBack1];
    switch (data[SmallBoxSlots::TextType]) {
    case 2: // "Simple UL Custom Type": a "Square" symbol
        data[SmallBoxSlots::ListSymbol] = RECT { 12, 3, 3, 6 };
        data[SmallBoxSlots::SymbolColor] = data[SmallBoxSlots::PartColor];
        break;
    case 8: // "Left Image Type III" and "Right Image Type I": "Tri-R"
    case 10:
        data[SmallBoxSlots::ListSymbol] = RECT { 1, 5, 5, 6 };
        data[SmallBoxSlots::SymbolColor] = data[SmallBoxSlots::PartColor];
        break;
    default:
        break;
    }
}

void CLayoutBox::InitBoxFirstUseDefaults()
{
    InitBoxPartSpaceDefaults();
    InitBoxTitleLinkDefaults();
    InitBoxElementDefaults();
}

void CLayoutBox::InitBoxContentsDefaults()
{
    CElementData& data = m_element;
    data[SmallBoxSlots::ImageSource] = 1;
    switch (data[SmallBoxSlots::TextType]) {
    case 6:
        data[SmallBoxSlots::StockPicture] = 2;
        break;
    case 7:
        data[SmallBoxSlots::StockPicture] = 3;
        break;
    case 8:
    case 10:
        data[SmallBoxSlots::StockPicture] = 4;
        break;
    case 9:
        data[SmallBoxSlots::StockPicture] = 5;
        break;
    default:
        data[SmallBoxSlots::StockPicture] = 0;
        break;
    }
    const std::vector<std::string>& rows = data.m_vecRows;
    if (rows.size() >= 2 && !rows[1].empty()) {
        data[SmallBoxSlots::ImageFile] = rows[1];
        data[SmallBoxSlots::ImageSource] = 2;
    }
}
