/*
 * Lays a tree of boxes out to scale inside a view rectangle. BuildBoxGeometryTree works out the
 * scale and runs the passes in a fixed order: sizes are scaled from the root down, rounding is
 * evened out for widths and heights, and positions come last. Placing adds up the fitted sizes, so
 * it has to follow the fitting.
 */
#include "model/box/box_geometry.h"

namespace {

// A percent size is first turned into pixels of parentSize, then divided by the pixels per view
// unit: 50 percent of 300 at scale 2 gives 150 / 2 = 75. Smaller results are raised to 1, which
// can make children outgrow their box until FitGeometry corrects the last one.
float ResolveSize(int32_t size, bool percent, int32_t parentSize, double scale)
{
    float value = percent ? float(size) * float(parentSize) / 100.0f : float(size);
    value = float(double(value) / scale);
    return value > 1.0f ? value : 1.0f;
}

} // namespace

void BuildBoxGeometryNode(const CBoxGeometryScale& scale, CLayoutBox& box, CBoxGeometry& node,
    int32_t parentWidth, int32_t parentHeight)
{
    node.m_nType = box.m_nType;
    node.m_bVertical = box.m_bVertical;
    node.m_bLocked = box.m_bLocked;
    node.m_strName = box.m_strName;
    node.m_pBox = &box;
    node.m_fWidth = ResolveSize(box.m_nWidth, box.m_bWidthPercent, parentWidth, scale.m_dX);
    node.m_fHeight = ResolveSize(box.m_nHeight, box.m_bHeightPercent, parentHeight, scale.m_dY);
    node.m_fLeft = float(box.m_rcSpace.left / scale.m_dX);
    node.m_fRight = float(box.m_rcSpace.right / scale.m_dX);
    node.m_fTop = float(box.m_rcSpace.top / scale.m_dY);
    node.m_fBottom = float(box.m_rcSpace.bottom / scale.m_dY);
    // The vector gets its full length before the recursion, so the references to the child nodes
    // stay valid.
    node.m_vecChildren.assign(box.m_vecChildren.size(), CBoxGeometry {});
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        BuildBoxGeometryNode(scale, box.m_vecChildren[i], node.m_vecChildren[i], box.m_nWidth, box.m_nHeight);
    }
}

namespace {

void FitGeometry(CBoxGeometry& node, bool widths)
{
    const CLayoutBox* box = node.m_pBox;
    // Only a box that stacks along the fitted axis needs this: a horizontal one for widths, a
    // vertical one for heights.
    if (box && !node.m_vecChildren.empty() && box->m_bVertical != widths) {
        int64_t pixels = 0;
        for (const CLayoutBox& child : box->m_vecChildren) {
            pixels += widths ? child.GetOuterWidth() : child.GetOuterHeight();
        }
        // A real gap or overflow in pixels is left visible.
        if (pixels == (widths ? box->m_nWidth : box->m_nHeight)) {
            float units = 0.0f;
            for (const CBoxGeometry& child : node.m_vecChildren) {
                units += widths ? child.m_fLeft + child.m_fWidth + child.m_fRight
                                : child.m_fTop + child.m_fHeight + child.m_fBottom;
            }
            float& last = widths ? node.m_vecChildren.back().m_fWidth : node.m_vecChildren.back().m_fHeight;
            // Children of 1 and 199 pixels in a box of 200 at scale 2 measure 1 (raised from 0.5)
            // and 99.5 against 100, so the last becomes 99.
            last += (widths ? node.m_fWidth : node.m_fHeight) - units;
            if (last < 1.0f) {
                last = 1.0f;
            }
        }
    }
    // The children come after the correction, because a corrected size is what their own children
    // are fitted to.
    for (CBoxGeometry& child : node.m_vecChildren) {
        FitGeometry(child, widths);
    }
}

} // namespace

void FitBoxGeometryWidths(CBoxGeometry& node)
{
    FitGeometry(node, true);
}

void FitBoxGeometryHeights(CBoxGeometry& node)
{
    FitGeometry(node, false);
}

void PlaceBoxGeometry(CBoxGeometry& node, float x, float y)
{
    // x and y are the corner with the spaces included; children start at the corner without them.
    node.m_fX = x + node.m_fLeft;
    node.m_fY = y + node.m_fTop;
    float childX = node.m_fX;
    float childY = node.m_fY;
    for (CBoxGeometry& child : node.m_vecChildren) {
        PlaceBoxGeometry(child, childX, childY);
        if (node.m_bVertical) {
            childY += child.m_fTop + child.m_fHeight + child.m_fBottom;
        } else {
            childX += child.m_fLeft + child.m_fWidth + child.m_fRight;
        }
    }
}

CBoxGeometry* FindBoxGeometryOfBox(CBoxGeometry& node, const CLayoutBox* box)
{
    for (CBoxGeometry& child : node.m_vecChildren) {
        if (CBoxGeometry* found = FindBoxGeometryOfBox(child, box)) {
            return found;
        }
    }
    return node.m_pBox == box ? &node : nullptr;
}

std::unique_ptr<CBoxGeometry> BuildBoxGeometryTree(
    std::unique_ptr<CBoxGeometry> oldTree, const RECT& rect, CLayoutBox& box)
{
    oldTree.reset();
    const double availableWidth = double(rect.right) - double(rect.left) - 2.0;
    const double availableHeight = double(rect.bottom) - double(rect.top) - 2.0;
    const double outerWidth = box.GetOuterWidth();
    const double outerHeight = box.GetOuterHeight();
    // A scale of zero or of a zero-sized view would divide by zero below.
    if (availableWidth <= 0.0 || availableHeight <= 0.0 || outerWidth <= 0.0 || outerHeight <= 0.0) {
        return nullptr;
    }
    // An outer width of 800 in a rectangle 402 wide gives 800 / 400 = 2.
    const CBoxGeometryScale scale { outerWidth / availableWidth, outerHeight / availableHeight };
    auto tree = std::make_unique<CBoxGeometry>();
    BuildBoxGeometryNode(scale, box, *tree, box.m_nWidth, box.m_nHeight);
    FitBoxGeometryWidths(*tree);
    FitBoxGeometryHeights(*tree);
    PlaceBoxGeometry(*tree, float(double(rect.left) + 1.0), float(double(rect.top) + 1.0));
    return tree;
}
