// Drawing a box tree laid out to scale (CBoxGeometry) as nested filled
// rectangles with names, sizes, depths and lock marks. The Layout Tool and
// the Element Tool's small tree both draw through these.
#pragma once

#include "layout_editor/core/layout_canvas.h"
#include "model/box/box_geometry.h"
#include "model/options/layout_draw_style.h"

#include <string>
#include <vector>

class CGlobalOption;

// The fill colours of the layout views.
struct CLayoutViewColours
{
    COLORREF m_clrTop = 0x808080;
    COLORREF m_clrSelected = 0xFFC864;
    COLORREF m_clrNew = 0x64C8FF;
    COLORREF m_clrLocked = 0xEBE6FF;
    COLORREF m_clrElement = 0xF0FFF0;
    COLORREF m_clrGroup = 0xFFFFFF;

    friend bool operator==(const CLayoutViewColours&, const CLayoutViewColours&) = default;

    static CLayoutViewColours FromOptions(const CGlobalOption& options);
};

// The integer rectangle of a node: edges cut towards zero, the right edge one
// further when more than 0.99 of a pixel was cut off.
RECT GetBoxGeometryRect(const CBoxGeometry& node);

// One node: its rectangle in colour and, inside it, what the style shows.
// depth 0 (the top box) shows no depth number.
void DrawBoxGeometryNode(const CBoxGeometry& node, const CLayoutDrawStyle& style, ILayoutCanvas& canvas,
    COLORREF colour, int depth);

// What decides a node's colour besides its kind.
struct CLayoutHighlight
{
    const CLayoutBox* m_pSelected = nullptr;
    const CLayoutBox* m_pNew = nullptr;
};

// The node and its subtree. The top box keeps its own colour when selected;
// every box inside a selected one is drawn selected.
void DrawGeometrySubtree(const CBoxGeometry& node, const CLayoutDrawStyle& style,
    const CLayoutViewColours& colours, const CLayoutHighlight& highlight, ILayoutCanvas& canvas, bool inside,
    int depth, bool isTop);

// What a drawing of a tree shows, box by box in drawing order: enough to
// tell two drawings of one view apart without the boxes themselves (which
// may have changed or gone since the first was made).
struct CDrawnBox
{
    RECT m_rect;
    COLORREF m_clrFill = 0;
    int m_nDepth = 0;
    bool m_bLocked = false;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::string m_strName;

    friend bool operator==(const CDrawnBox&, const CDrawnBox&) = default;
};

struct CDrawnLayout
{
    RECT m_rcView;
    CLayoutDrawStyle m_style;
    CLayoutViewColours m_colours;
    std::vector<CDrawnBox> m_vecBoxes;
};

// What DrawGeometrySubtree draws of the tree (null: nothing) in the view.
CDrawnLayout DescribeGeometryTree(const CBoxGeometry* tree, const RECT& view, const CLayoutDrawStyle& style,
    const CLayoutViewColours& colours, const CLayoutHighlight& highlight);

// The bounds of what differs between two drawings of a view: the whole view
// when the view, the style or the tree's shape differ, else the old and new
// rectangles of every box drawn otherwise; an empty rectangle when nothing
// differs.
RECT ChangedLayoutArea(const CDrawnLayout& before, const CDrawnLayout& after);

// The deepest node whose rectangle (edges included) holds the point; children
// before their parent, the first matching child wins.
CBoxGeometry* FindBoxGeometryAt(float x, float y, CBoxGeometry* tree);
