/*
 * Draws a scaled box tree through ILayoutCanvas, and describes the same drawing as a flat list so
 * that two states can be compared. DrawGeometrySubtree and DescribeSubtree walk the tree alike,
 * parent before children, and share NodeColour and GetBoxGeometryRect; a change to what one shows
 * must be made in the other too. ChangedLayoutArea compares two descriptions and returns the area
 * to repaint. FindBoxGeometryAt goes the other way, from a point to a node.
 */
#include "layout_editor/core/layout_drawing.h"

#include "model/box/element_type.h"
#include "model/options/global_option.h"

#include <algorithm>
#include <cmath>
#include <string>

CLayoutViewColours CLayoutViewColours::FromOptions(const CGlobalOption& options)
{
    CLayoutViewColours colours;
    colours.m_clrTop = options.m_clrLayoutBackground;
    colours.m_clrSelected = options.m_clrLayoutSelected;
    colours.m_clrNew = options.m_clrLayoutNew;
    colours.m_clrLocked = options.m_clrLayoutLockBox;
    colours.m_clrElement = options.m_clrLayoutDefault;
    colours.m_clrGroup = options.m_clrLayoutGroup;
    return colours;
}

namespace {

int32_t Cut(float value)
{
    // Held to the int32_t range: a node of a huge page lies far outside it.
    const double cut = std::trunc(double(value));
    // Converting a float outside the int32_t range is undefined in C++, so the limits are tested
    // before the cast.
    if (cut >= 2147483647.0) {
        return INT32_MAX;
    }
    if (cut <= -2147483648.0) {
        return INT32_MIN;
    }
    return int32_t(cut);
}

} // namespace

RECT GetBoxGeometryRect(const CBoxGeometry& node)
{
    const float right = node.m_fX + node.m_fWidth;
    RECT rect { Cut(node.m_fX), Cut(node.m_fY), Cut(right), Cut(node.m_fY + node.m_fHeight) };
    // Float sums can land just short of a whole pixel. A right edge of 30.995 is cut to 30, loses
    // 0.995 and becomes 31, while 30.5 stays 30. The INT32_MAX test keeps an edge already held at
    // the limit from overflowing.
    if (double(right) - double(rect.right) > 0.99 && rect.right < INT32_MAX) {
        ++rect.right;
    }
    return rect;
}

void DrawBoxGeometryNode(const CBoxGeometry& node, const CLayoutDrawStyle& style, ILayoutCanvas& canvas,
    COLORREF colour, int depth)
{
    RECT rect = GetBoxGeometryRect(node);
    canvas.DrawBox(rect, colour);
    // The outline takes one pixel on each side; all text below is placed in and clipped to what
    // remains.
    const RECT inner { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 };
    if (style.m_bShowName) {
        canvas.DrawText(LayoutFont::Name, style.m_clrName, node.m_strName, inner.left, inner.top, inner);
    }
    // The lock mark follows the box as it is now; the node may be older.
    if (node.m_pBox && node.m_pBox->m_bLocked) {
        const CTextSize size = canvas.MeasureText(LayoutFont::Name, "L");
        canvas.DrawText(
            LayoutFont::Name, style.m_clrLock, "L", inner.right - 2 - size.m_nWidth, inner.top, inner);
    }
    const int32_t innerWidth = inner.right - inner.left;
    const int32_t innerHeight = inner.bottom - inner.top;
    // The numbers are the box's own size, not the scaled rectangle's. The width stands centred at
    // the top, the height at the right edge halfway down: an inner width of 98 and a text 20 wide
    // give an offset of (98 - 20) / 2 = 39.
    if (style.m_bShowSize && node.m_pBox) {
        const std::string width = std::to_string(node.m_pBox->m_nWidth);
        const CTextSize widthSize = canvas.MeasureText(LayoutFont::Size, width);
        canvas.DrawText(LayoutFont::Size, style.m_clrSize, width,
            inner.left + (innerWidth - widthSize.m_nWidth) / 2, inner.top, inner);
        const std::string height = std::to_string(node.m_pBox->m_nHeight);
        const CTextSize heightSize = canvas.MeasureText(LayoutFont::Size, height);
        canvas.DrawText(LayoutFont::Size, style.m_clrSize, height, inner.right - 1 - heightSize.m_nWidth,
            inner.top + (innerHeight - heightSize.m_nHeight) / 2, inner);
    }
    if (style.m_bShowDepth && depth != 0) {
        const std::string text = std::to_string(depth);
        const CTextSize size = canvas.MeasureText(LayoutFont::Depth, text);
        canvas.DrawText(LayoutFont::Depth, style.m_clrDepth, text,
            inner.left + (innerWidth - size.m_nWidth) / 2, inner.top + (innerHeight - size.m_nHeight) / 2,
            inner);
    }
}

namespace {

// A node's fill colour, and whether the nodes below it are inside the
// selected subtree.
COLORREF NodeColour(const CBoxGeometry& node, const CLayoutViewColours& colours, const CLayoutHighlight& highlight,
    bool& inside, bool isTop)
{
    // The top box is decided first, and inside stays as it came in. Selecting the top box
    // therefore does not give its descendants the selected colour.
    if (isTop) {
        return colours.m_clrTop;
    }
    // The tests run in order of precedence: selected beats new, new beats locked, and locked beats
    // the colour of the kind. Setting inside passes the selection on to the nodes below through
    // the caller's variable.
    if (inside || (node.m_pBox && node.m_pBox == highlight.m_pSelected)) {
        inside = true;
        return colours.m_clrSelected;
    }
    if (node.m_pBox && node.m_pBox == highlight.m_pNew) {
        return colours.m_clrNew;
    }
    if (node.m_bLocked) {
        return colours.m_clrLocked;
    }
    return node.m_nType != int32_t(ElementType::Group) ? colours.m_clrElement : colours.m_clrGroup;
}

void DescribeSubtree(const CBoxGeometry& node, const CLayoutViewColours& colours, const CLayoutHighlight& highlight,
    bool inside, int depth, bool isTop, std::vector<CDrawnBox>& boxes)
{
    // This reference is valid only until the recursion below adds to boxes and may move its
    // storage, so every field must be filled before the loop over the children.
    CDrawnBox& drawn = boxes.emplace_back();
    drawn.m_rect = GetBoxGeometryRect(node);
    drawn.m_clrFill = NodeColour(node, colours, highlight, inside, isTop);
    drawn.m_nDepth = depth;
    drawn.m_strName = node.m_strName;
    // Lock state and size are read from the box as it is now, just as DrawBoxGeometryNode reads
    // them, so a later change to the box shows up as a difference. Without a box none of them is
    // drawn and the defaults stay.
    if (node.m_pBox) {
        drawn.m_bLocked = node.m_pBox->m_bLocked;
        drawn.m_nWidth = node.m_pBox->m_nWidth;
        drawn.m_nHeight = node.m_pBox->m_nHeight;
    }
    for (const CBoxGeometry& child : node.m_vecChildren) {
        DescribeSubtree(child, colours, highlight, inside, depth + 1, false, boxes);
    }
}

void AddToArea(RECT& area, const RECT& rect)
{
    // An empty rectangle adds nothing; merging one at the origin would stretch the area to (0, 0).
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    // An empty area means that nothing has been added yet, so the first real rectangle replaces
    // it.
    if (area.right <= area.left || area.bottom <= area.top) {
        area = rect;
        return;
    }
    area = { std::min(area.left, rect.left), std::min(area.top, rect.top), std::max(area.right, rect.right),
        std::max(area.bottom, rect.bottom) };
}

} // namespace

void DrawGeometrySubtree(const CBoxGeometry& node, const CLayoutDrawStyle& style,
    const CLayoutViewColours& colours, const CLayoutHighlight& highlight, ILayoutCanvas& canvas, bool inside,
    int depth, bool isTop)
{
    // The colour is worked out even for a node that is not shown, because this call also sets
    // inside for its children. Since inside is this call's own copy, a selected node does not
    // affect its siblings.
    const COLORREF colour = NodeColour(node, colours, highlight, inside, isTop);
    // Everything a node draws lies inside its rectangle; its children may
    // stick out of it, so they are asked for themselves.
    if (canvas.Shows(GetBoxGeometryRect(node))) {
        DrawBoxGeometryNode(node, style, canvas, colour, depth);
    }
    for (const CBoxGeometry& child : node.m_vecChildren) {
        DrawGeometrySubtree(child, style, colours, highlight, canvas, inside, depth + 1, false);
    }
}

CDrawnLayout DescribeGeometryTree(const CBoxGeometry* tree, const RECT& view, const CLayoutDrawStyle& style,
    const CLayoutViewColours& colours, const CLayoutHighlight& highlight)
{
    CDrawnLayout drawn { view, style, colours, {} };
    // The walk starts at depth 0, as the top box and outside any selection; a description matches
    // a drawing only if DrawGeometrySubtree is started with the same values.
    if (tree) {
        DescribeSubtree(*tree, colours, highlight, false, 0, true, drawn.m_vecBoxes);
    }
    return drawn;
}

RECT ChangedLayoutArea(const CDrawnLayout& before, const CDrawnLayout& after)
{
    // Boxes are paired by index below, which needs equal counts. A tree nested differently but
    // with the same count still shows up there as boxes that differ.
    if (!(before.m_rcView == after.m_rcView) || !(before.m_style == after.m_style)
        || !(before.m_colours == after.m_colours) || before.m_vecBoxes.size() != after.m_vecBoxes.size()) {
        RECT whole {};
        AddToArea(whole, before.m_rcView);
        AddToArea(whole, after.m_rcView);
        return whole;
    }
    RECT area {};
    for (size_t i = 0; i < after.m_vecBoxes.size(); ++i) {
        const CDrawnBox& old = before.m_vecBoxes[i];
        const CDrawnBox& now = after.m_vecBoxes[i];
        if (!(old == now)) {
            // Both places need repainting: the old one to remove the box, the new one to show it.
            // A box moved from x 10..30 to 50..70 yields 10..70, the gap included.
            AddToArea(area, old.m_rect);
            AddToArea(area, now.m_rect);
        }
    }
    return area;
}

CBoxGeometry* FindBoxGeometryAt(float x, float y, CBoxGeometry* tree)
{
    if (!tree) {
        return nullptr;
    }
    // Children are searched before the parent's own rectangle is tested, because a child may stick
    // out of its parent and must still be found there.
    for (CBoxGeometry& child : tree->m_vecChildren) {
        if (CBoxGeometry* found = FindBoxGeometryAt(x, y, &child)) {
            return found;
        }
    }
    if (x >= tree->m_fX && x <= tree->m_fX + tree->m_fWidth && y >= tree->m_fY
        && y <= tree->m_fY + tree->m_fHeight) {
        return tree;
    }
    return nullptr;
}
