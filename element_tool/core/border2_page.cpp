// The Border (II) page's table: two groups of four sides, each side a
// width, a style and a colour.
#include "element_tool/core/border2_page.h"

#include "element_tool/core/side_rows.h"

namespace {

// Ties the controls of the inner and outer border to layout properties through tables alone and
// hands those tables to the CPropertyPage base. A row binds one control to one property, a group
// joins an all-sides control to its four side controls, and the help table pairs a button with a
// picture. The four style names here serve both borders.
constexpr const char* kStyles[] = { "Flat", "Darken", "Brighten", "Shader" };

// Within one call the ids and the properties stand in the same order: left, top, right, bottom.
// Moving an entry in only one of the two lists would tie a side's control to another side's
// property.
const auto kRows = JoinRows(
    std::array {
        SideSizeRow(kInnerWidthLeft, TreeProp::InnerBorderWidthLeft),
        SideSizeRow(kInnerWidthTop, TreeProp::InnerBorderWidthTop),
        SideSizeRow(kInnerWidthRight, TreeProp::InnerBorderWidthRight),
        SideSizeRow(kInnerWidthBottom, TreeProp::InnerBorderWidthBottom),
        SideSizeRow(kOuterWidthLeft, TreeProp::OuterBorderWidthLeft),
        SideSizeRow(kOuterWidthTop, TreeProp::OuterBorderWidthTop),
        SideSizeRow(kOuterWidthRight, TreeProp::OuterBorderWidthRight),
        SideSizeRow(kOuterWidthBottom, TreeProp::OuterBorderWidthBottom),
    },
    SideChoiceRows({ kInnerStyleLeft, kInnerStyleTop, kInnerStyleRight, kInnerStyleBottom },
        { &TreeProp::InnerBorderStyleLeft, &TreeProp::InnerBorderStyleTop, &TreeProp::InnerBorderStyleRight,
            &TreeProp::InnerBorderStyleBottom },
        kStyles),
    SideChoiceRows({ kOuterStyleLeft, kOuterStyleTop, kOuterStyleRight, kOuterStyleBottom },
        { &TreeProp::OuterBorderStyleLeft, &TreeProp::OuterBorderStyleTop, &TreeProp::OuterBorderStyleRight,
            &TreeProp::OuterBorderStyleBottom },
        kStyles),
    SideColorRows({ kInnerColorLeft, kInnerColorTop, kInnerColorRight, kInnerColorBottom },
        { &TreeProp::InnerBorderColorLeft, &TreeProp::InnerBorderColorTop, &TreeProp::InnerBorderColorRight,
            &TreeProp::InnerBorderColorBottom }),
    SideColorRows({ kOuterColorLeft, kOuterColorTop, kOuterColorRight, kOuterColorBottom },
        { &TreeProp::OuterBorderColorLeft, &TreeProp::OuterBorderColorTop, &TreeProp::OuterBorderColorRight,
            &TreeProp::OuterBorderColorBottom }));

// The all-sides ids appear here and not in kRows, because they have no property of their own, only
// the four side controls listed beside them.
const CSideGroup kGroups[] = {
    { kInnerAllWidth, { kInnerWidthLeft, kInnerWidthTop, kInnerWidthRight, kInnerWidthBottom } },
    { kInnerAllStyle, { kInnerStyleLeft, kInnerStyleTop, kInnerStyleRight, kInnerStyleBottom } },
    { kInnerAllColor, { kInnerColorLeft, kInnerColorTop, kInnerColorRight, kInnerColorBottom } },
    { kOuterAllWidth, { kOuterWidthLeft, kOuterWidthTop, kOuterWidthRight, kOuterWidthBottom } },
    { kOuterAllStyle, { kOuterStyleLeft, kOuterStyleTop, kOuterStyleRight, kOuterStyleBottom } },
    { kOuterAllColor, { kOuterColorLeft, kOuterColorTop, kOuterColorRight, kOuterColorBottom } },
};

const CHelpButton kHelp[] = {
    { kInnerHelp, "helpinnerborder.bmp" },
    { kOuterHelp, "helpouterborder.bmp" },
};

} // namespace

// Nothing is overridden, so whatever is particular to this page comes from these three tables.
CBorder2Page::CBorder2Page(IControlSurface& surface, CPageContext& context)
    : CPropertyPage(surface, context, kRows, kHelp, kGroups)
{
}
