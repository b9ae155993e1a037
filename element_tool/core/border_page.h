// The Border page: each side's border line, the order the sides are drawn
// in, the four corners and the border presets.
#pragma once

#include "element_tool/core/property_page.h"
#include "model/box/border_style.h"

#include <functional>
#include <optional>

enum BorderPageId : int
{
    kBorderPreset = 1295,
    kBorderHelp = 1294,
    kBorderPriorityHelp = 1292,
    kBorderCornerHelp = 1293,
    kBorderAllWidth = 1092,
    kBorderWidthLeft = 1067,
    kBorderWidthTop = 1064,
    kBorderWidthRight = 1070,
    kBorderWidthBottom = 1073,
    kBorderAllStyle = 1093,
    kBorderStyleLeft = 1068,
    kBorderStyleTop = 1065,
    kBorderStyleRight = 1071,
    kBorderStyleBottom = 1074,
    kBorderAllColor = 1094,
    kBorderColorLeft = 1069,
    kBorderColorTop = 1066,
    kBorderColorRight = 1072,
    kBorderColorBottom = 1075,
    kBorderAllShadeWidth = 1323,
    kBorderShadeWidthLeft = 1325,
    kBorderShadeWidthTop = 1324,
    kBorderShadeWidthRight = 1326,
    kBorderShadeWidthBottom = 1327,
    kBorderAllShadeColor = 1095,
    kBorderShadeColorLeft = 1087,
    kBorderShadeColorTop = 1086,
    kBorderShadeColorRight = 1088,
    kBorderShadeColorBottom = 1089,
    // The drag list of the sides; its control shows the priority code.
    kBorderPriority = 1102,
    kBorderAllCornerSize = 1082,
    kBorderCornerSizeTopLeft = 1078,
    kBorderCornerSizeTopRight = 1076,
    kBorderCornerSizeBottomLeft = 1084,
    kBorderCornerSizeBottomRight = 1080,
    kBorderAllCornerKind = 1083,
    kBorderCornerKindTopLeft = 1079,
    kBorderCornerKindTopRight = 1077,
    kBorderCornerKindBottomLeft = 1085,
    kBorderCornerKindBottomRight = 1081,
    kBorderAllCornerImage = 1098,
    kBorderCornerImageTopLeft = 1090,
    kBorderCornerImageTopRight = 1091,
    kBorderCornerImageBottomLeft = 1096,
    kBorderCornerImageBottomRight = 1097,
    kBorderBrowseAll = 1300,
    kBorderBrowseTopLeft = 1296,
    kBorderBrowseTopRight = 1297,
    kBorderBrowseBottomLeft = 1298,
    kBorderBrowseBottomRight = 1299,
};

// A preset's values; an empty one leaves its field as it was.
struct CBorderPreset
{
    const char* m_pszName;
    std::optional<RECT> m_width;
    std::optional<COLORREF> m_colour;
    std::optional<RECT> m_cornerKinds;
    std::optional<RECT> m_cornerSizes;
    std::optional<RECT> m_innerWidth;
    std::optional<RECT> m_outerWidth;
    std::optional<RECT> m_outerStyle;
    std::optional<COLORREF> m_outerColour;
    std::optional<int32_t> m_priority;
};

// Entry 0 is "Select Preset", which changes nothing.
std::span<const CBorderPreset> GetBorderPresets();
void ApplyBorderPreset(const CBorderPreset& preset, CBorderStyle& border);

class CBorderPage : public CPropertyPage
{
public:
    // browse: the image file dialog; empty when cancelled.
    CBorderPage(IControlSurface& surface, CPageContext& context,
        std::function<std::string()> browse = {});

protected:
    void OnInit() override;
    void AfterLoad() override;
    bool HandleChange(int id) override;
    void AfterChange(int id) override;
    void HandleClick(int id) override;

private:
    void ArrangeShadingControls();
    void UpdateCornerImageControls();
    void ApplyPreset();

    std::function<std::string()> m_fnBrowse;
};
