// First-use defaults and upgrades of the element data: the element kinds'
// rules and the small boxes' ones.
#include "model/box/element_defaults.h"

#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"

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
    if (data.m_abFlag[2]) {
        return false;
    }
    data.m_abFlag[2] = true;
    data.m_abFlag[3] = true;
    data.m_astrText[3] = "index.html";
    return true;
}

bool InitMenuFirstUse(CElementData& data)
{
    bool changed = false;
    if (!data.m_abFlag[2]) {
        data.m_abFlag[3] = false;
        data.m_aclrColor[3] = 0x800000;
        data.m_anValue[8] = 12;
        data.m_anValue[9] = 0;
        data.m_aclrColor[4] = 0xFFFFFF;
        data.m_anValue[10] = 3; // "Background Color"
        data.m_aclrColor[6] = 0xFF8000;
        data.m_abFlag[2] = true;
        changed = true;
    }
    if (!data.m_abFlag[4]) {
        data.m_anValue[15] = 140;
        data.m_arcRect[1] = RECT { 10, 5, 0, 0 };
        data.m_abFlag[4] = true;
        changed = true;
    }
    return InitMenuZIndex(data) || changed;
}

bool InitMenuZIndex(CElementData& data)
{
    if (data.m_anValue[14] != 0) {
        return false;
    }
    data.m_anValue[14] = 90;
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
    if (data.m_anValue[8] == kStockButtonConverted) {
        return false;
    }
    data.m_astrText[3] = StockSearchButton(data.m_anValue[8]);
    data.m_anValue[8] = kStockButtonConverted;
    return true;
}

bool InitMixedBoxPictureSize(CElementData& data)
{
    if (data.m_anValue[11] > 0 && data.m_anValue[12] > 0) {
        return false;
    }
    data.m_anValue[11] = 100;
    data.m_anValue[12] = 100;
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
    if (m_nType != kBigTextBox2 || !m_element.m_abFlag[0]) {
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
    if (data.m_abFlag[2]) {
        return;
    }
    data.m_abFlag[2] = true;
    switch (data.m_anValue[4]) {
    case 6:
    case 7:
    case 8:
    case 9:
        data.m_arcRect[4] = RECT { 5, 0, 10, 0 };
        break;
    case 10:
        data.m_arcRect[4] = RECT { 0, 0, 10, 0 };
        break;
    default:
        break;
    }
}

void CLayoutBox::InitBoxTitleLinkDefaults()
{
    CElementData& data = m_element;
    if (data.m_abFlag[3]) {
        return;
    }
    data.m_abFlag[3] = true;
    data.m_anValue[13] = 0; // "Tri-L"
    data.m_anValue[14] = 10;
    // A style stored as 3 or 4 becomes 5 "Left Type I" or 6; a larger
    // stored value moves up with them and stops at the top of the range.
    if (data.m_anValue[3] >= 3) {
        AddToSize(data.m_anValue[3], 2);
    }
}

void CLayoutBox::InitBoxElementDefaults()
{
    CElementData& data = m_element;
    if (data.m_abFlag[4]) {
        return;
    }
    data.m_abFlag[4] = true;
    // A 2-pixel underline for "Under Line Title", in the title's colour.
    data.m_arcRect[2].bottom = data.m_anValue[1] == 4 ? 2 : 0;
    data.m_aclrColor[10] = data.m_aclrColor[5];
    switch (data.m_anValue[4]) {
    case 2: // "Simple UL Custom Type": a "Square" symbol
        data.m_arcRect[5] = RECT { 12, 3, 3, 6 };
        data.m_aclrColor[11] = data.m_aclrColor[6];
        break;
    case 8: // "Left Image Type III" and "Right Image Type I": "Tri-R"
    case 10:
        data.m_arcRect[5] = RECT { 1, 5, 5, 6 };
        data.m_aclrColor[11] = data.m_aclrColor[6];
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
    data.m_anValue[11] = 1;
    switch (data.m_anValue[4]) {
    case 6:
        data.m_anValue[12] = 2;
        break;
    case 7:
        data.m_anValue[12] = 3;
        break;
    case 8:
    case 10:
        data.m_anValue[12] = 4;
        break;
    case 9:
        data.m_anValue[12] = 5;
        break;
    default:
        data.m_anValue[12] = 0;
        break;
    }
    const std::vector<std::string>& rows = data.m_vecRows;
    if (rows.size() >= 2 && !rows[1].empty()) {
        data.m_astrText[4] = rows[1];
        data.m_anValue[11] = 2;
    }
}
