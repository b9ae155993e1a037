// A page's box tree laid out to scale in floating point, as the layout views
// draw and hit-test it.
#pragma once

#include "model/box/layout_box.h"
#include "model/types.h"

#include <memory>
#include <string>
#include <vector>

// One node per box, children in the box's order.
struct CBoxGeometry
{
    int32_t m_nType = 0;
    // Top-left corner, spaces excluded, in view units.
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    // At least 1.
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    bool m_bVertical = true;
    bool m_bLocked = false;
    // The box's spaces in view units.
    float m_fLeft = 0.0f;
    float m_fTop = 0.0f;
    float m_fRight = 0.0f;
    float m_fBottom = 0.0f;
    // Not owned; valid while the tree is not edited.
    CLayoutBox* m_pBox = nullptr;
    std::string m_strName;
    std::vector<CBoxGeometry> m_vecChildren;
};

// Box pixels per view unit across (x) and down (y).
struct CBoxGeometryScale
{
    double m_dX = 1.0;
    double m_dY = 1.0;
};

// Fills node from box; a percent size is taken of the parent's stored size.
void BuildBoxGeometryNode(const CBoxGeometryScale& scale, CLayoutBox& box, CBoxGeometry& node,
    int32_t parentWidth, int32_t parentHeight);
// Where a box's children fill it exactly in pixels, the last child node
// takes up what rounding left over, so that no gap or overlap shows.
void FitBoxGeometryWidths(CBoxGeometry& node);
void FitBoxGeometryHeights(CBoxGeometry& node);
void PlaceBoxGeometry(CBoxGeometry& node, float x, float y);
// Children's subtrees first, then the node itself; null when none was built
// from box.
CBoxGeometry* FindBoxGeometryOfBox(CBoxGeometry& node, const CLayoutBox* box);

// Drops the old tree and lays box's tree out in the rectangle less one pixel
// on each side. Null when there is nothing to scale: a rectangle 2 pixels
// wide or high or less, or a root whose outer width or height is 0 or less.
std::unique_ptr<CBoxGeometry> BuildBoxGeometryTree(
    std::unique_ptr<CBoxGeometry> oldTree, const RECT& rect, CLayoutBox& box);
