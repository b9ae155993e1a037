// The Border (II) page: the inner and the outer border of each side.
#pragma once

#include "element_tool/core/property_page.h"

// Numbers the page's controls and declares the page, which adds only a constructor to its base.
// Each side takes three consecutive ids for width, style and colour, and the sides run top, left,
// right, bottom: inner top is 1095 to 1097, inner left 1098 to 1100. Values such as 1086 and 1294
// also occur on the Border page, so an id has meaning only within its own page.
enum Border2PageId : int
{
    kInnerAllWidth = 1086,
    kInnerWidthLeft = 1098,
    kInnerWidthTop = 1095,
    kInnerWidthRight = 1101,
    kInnerWidthBottom = 1104,
    kInnerAllStyle = 1087,
    kInnerStyleLeft = 1099,
    kInnerStyleTop = 1096,
    kInnerStyleRight = 1102,
    kInnerStyleBottom = 1105,
    kInnerAllColor = 1088,
    kInnerColorLeft = 1100,
    kInnerColorTop = 1097,
    kInnerColorRight = 1103,
    kInnerColorBottom = 1106,
    kOuterAllWidth = 1107,
    kOuterWidthLeft = 1113,
    kOuterWidthTop = 1110,
    kOuterWidthRight = 1116,
    kOuterWidthBottom = 1119,
    kOuterAllStyle = 1108,
    kOuterStyleLeft = 1114,
    kOuterStyleTop = 1111,
    kOuterStyleRight = 1117,
    kOuterStyleBottom = 1120,
    kOuterAllColor = 1109,
    kOuterColorLeft = 1115,
    kOuterColorTop = 1112,
    kOuterColorRight = 1118,
    kOuterColorBottom = 1121,
    kInnerHelp = 1294,
    kOuterHelp = 1293,
};

class CBorder2Page : public CPropertyPage
{
public:
    CBorder2Page(IControlSurface& surface, CPageContext& context);
};
