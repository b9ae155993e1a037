// The Menu page: direction, item style and separators, spaces, the item
// font, the hover effect, and the look, spaces and layer order of the
// sub-menus.
#pragma once

#include "element_pages/core/element_page.h"

enum MenuPageId : int
{
    kMenuDirection = 1188,
    kMenuAlign = 1100,
    kMenuStyle = 1128,
    kMenuSeparatorText = 1094,
    kMenuSeparatorColor = 1143,
    kMenuBlockTop = 1063,
    kMenuBlockEach = 1064,
    kMenuBlockBorder = 1147,
    kMenuBlockBack = 1131,
    kMenuBlockColor1 = 1159,
    kMenuBlockColor2 = 1160,
    kMenuSpaceSide = 1335,
    kMenuSpace = 1048,
    kMenuSpaceTop = 1049,
    kMenuSpaceBottom = 1054,
    kMenuFirstSide = 1336,
    kMenuFirstText = 1046,
    kMenuFirstTop = 1047,
    kMenuEachLeft = 1133,
    kMenuEachTop = 1135,
    kMenuEachRight = 1137,
    kMenuEachBottom = 1138,
    kMenuFontSize = 1051,
    kMenuUnderline = 1339,
    kMenuWeight = 1278,
    kMenuTextColor = 1136,
    kMenuHover = 1129,
    kMenuSwapColors = 1036,
    kMenuHoverColor1 = 1134,
    kMenuHoverColor2 = 1139,
    kMenuHoverColor3 = 1146,
    kSubMenuCustom = 1092,
    kSubMenuBack = 1142,
    kSubMenuBorder = 1053,
    kSubMenuBorderColor = 1145,
    kSubMenuFontSize = 1052,
    kSubMenuUnderline = 1340,
    kSubMenuWeight = 1279,
    kSubMenuTextColor = 1141,
    kSubMenuHover = 1130,
    kSubMenuHoverColor1 = 1140,
    kSubMenuHoverColor2 = 1144,
    kSubMenuSpaceTop = 1061,
    kSubMenuSpaceBottom = 1062,
    kSubMenuEachLeft = 1057,
    kSubMenuEachTop = 1058,
    kSubMenuEachRight = 1059,
    kSubMenuEachBottom = 1060,
    kSubMenuWidth = 1056,
    kSubMenuZIndex = 1055,
    kSubMenuZIndexHelp = 1037,
    kSubMenuZIndexToGroup = 1093,
};

inline constexpr std::array<const char*, 2> kMenuDirectionItems = { "Horizontal", "Vertical" };
inline constexpr std::array<const char*, 3> kMenuAlignItems = { "not-set", "Left", "Right" };
inline constexpr std::array<const char*, 4> kMenuStyleItems
    = { "Block", "| Seperator", "Custom Seperator", "Block Box" };
inline constexpr std::array<const char*, 5> kSubMenuHoverItems
    = { "Text Bold", "Text Underline", "Text Color", "Background Color", "Text and B.G.Color" };

// The hover styles and the block backgrounds a menu of the direction offers.
std::vector<std::string> MenuHoverItems(bool horizontal);
std::vector<std::string> MenuBlockBackItems(bool horizontal);

// The message of a refused advanced background.
inline constexpr const char* kMenuBothAdvanced = "The product cannot set both box and hover to advanced background.";

class CMenuPage : public CElementPage
{
public:
    CMenuPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void OnInit() override;
    void LoadSteps() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void AfterChange(int id) override;
    void HandleClick(int id) override;

private:
    bool Horizontal() const { return m_surface.GetSelection(kMenuDirection) == 0; }
    // Refills a style list for the direction shown, keeping its index; a
    // vertical list holds an index beyond its last entry at that entry and
    // stores it.
    void RefillStyleList(int id, int32_t& slot);
    // A hover or block background chosen, unless both would be advanced.
    void ChooseStyle(int id);
    // The hover falls back to entry 4 (list and box) beside an advanced
    // block background.
    void HoverGivesWay();
    void StoreZIndex();
};
