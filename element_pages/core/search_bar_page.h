// The Search Bar page: a label, an input box and a button (text, stock
// picture or picture file), aligned in one of four orders.
#pragma once

#include "element_pages/core/element_page.h"

enum SearchBarPageId : int
{
    kSearchAlign = 1150,
    kSearchSideSpace = 1146,
    kSearchTopSpace = 1147,
    kSearchHasLabel = 1092,
    kSearchLabel = 1097,
    kSearchLabelSize = 1053,
    kSearchLabelUnit = 1052,
    kSearchLabelSide = 1152,
    kSearchLabelTop = 1156,
    kSearchBoxSize = 1051,
    kSearchBoxUnit = 1050,
    kSearchBoxColor = 1056,
    kSearchBoxSide = 1151,
    kSearchBoxTop = 1153,
    kSearchBoxWidth = 1095,
    kSearchBoxHeight = 1099,
    kSearchBoxBorder = 1054,
    kSearchBoxBackground = 1055,
    kSearchButtonSide = 1154,
    kSearchButtonTop = 1155,
    kSearchTextButton = 1198,
    kSearchCaption = 1096,
    kSearchStockButton = 1199,
    kSearchCustomButton = 1201,
    kSearchImage = 1098,
    kSearchBrowse = 1040,
    // The thumbnail picker of the stock pictures: its text is the selected
    // picture's file name.
    kSearchStockPicker = 51,
};

inline constexpr std::array<const char*, 4> kSearchAlignItems = { "Left align, Box-Button order",
    "Left align, Button-Box order", "Right align, Box-Button order", "Right align, Button-Box order" };

// "Error to Create Custom Image Window."
extern const char* const kSearchPickerError;

class CSearchBarPage : public CElementPage
{
public:
    CSearchBarPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void LoadSteps() override;
    void UpdateRules() override;
    void HandleClick(int id) override;
};
