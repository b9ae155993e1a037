// The Custom List page: the look of a list of links, each with a built-in
// symbol (in a frame or not) or a symbol picture.
#pragma once

#include "element_pages/core/element_page.h"

// Holds the control ids, the choice texts and the class of the page for lists of links. The ids
// tie the rows and the hooks to the controls and must be unique within the page, because rows,
// radio buttons and font lists are found by id. Other pages use some of the same numbers for their
// own controls, so an id means nothing outside its page.
enum CustomListPageId : int
{
    kListSpaceLeft = 1046,
    kListSpaceTop = 1047,
    kListSpaceRight = 1048,
    kListSpaceBottom = 1049,
    kListOrder = 1302,
    kListAlign = 1301,
    kListBuiltIn = 1250,
    kListPicture = 1201,
    kListShape = 1299,
    kListSymbolSize = 1096,
    kListColor1 = 1261,
    kListColor2 = 1262,
    kListFrame = 1303,
    kListFrameColor = 1263,
    kListFrameWidth = 1097,
    kListFrameHeight = 1098,
    kListPicturePath = 1298,
    kListBrowse = 1040,
    kListVerticalAlign = 1121,
    kListSymbolLeft = 1054,
    kListSymbolTop = 1055,
    kListSymbolRight = 1056,
    kListSymbolBottom = 1057,
    kListFont = 1304,
    kListLinkColor = 1300,
    kListFontSize = 1053,
    kListFontUnit = 1052,
    kListFontWeight = 1091,
    kListUnderline = 1339,
    kListHover = 1305,
    kListHoverColor1 = 1306,
    kListHoverColor2 = 1307,
};

// An entry's position is its selection index, so entries in these lists must not be reordered or
// inserted in the middle.
inline constexpr std::array<const char*, 2> kListOrderItems = { "Symbol-Link", "Link-Symbol" };
inline constexpr std::array<const char*, 22> kListShapeItems = { "Triangle (Left)", "Triangle (Right)",
    "Triangle (Up)", "Triangle (Down)", "Shift (Left)", "Shift (Right)", "Shift (Up)", "Shift (Down)",
    "Double Shift (Left)", "Double Shift (Right)", "Double Shift (Up)", "Double Shift (Down)", "Square", "Rhombus",
    "Plus", "Arrow (Left)", "Arrow (Right)", "Arrow (Up)", "Arrow (Down)", "Circle", "Filled Circle",
    "Round Square" };
// The entry without a frame is the one for which UpdateRules disables the frame's colour, width
// and height.
inline constexpr std::array<const char*, 5> kListFrameItems = { "Symbol Only", "Symbol + Box", "Symbol + Round Box",
    "Symbol + Rectangle", "Symbol + Round Rect." };
// UpdateRules compares this index with thresholds, so an effect that needs colours must stay
// behind those that need none.
inline constexpr std::array<const char*, 6> kListHoverItems = { "Text Bold", "Text Underline", "Text Color Change",
    "Background Color", "Text and Background", "Underline + Text, B.G." };

// Adds to CElementPage only the frame defaults, the enabling rules, the corrected sizes, the
// paired colours and the picture button.
class CCustomListPage : public CElementPage
{
public:
    CCustomListPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void LoadSteps() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    // The edit's number as stored, written back into the edit when it was
    // corrected.
    void StoreCorrected(int id, int32_t& slot, int32_t value);
};
