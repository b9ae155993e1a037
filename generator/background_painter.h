// The background pass of a page: before a page's decoration pictures are
// made, every node of the render tree gets the pixels that its box shows as
// background (the page background at the root, each box's own background,
// or its parent's pixels under a box without one), and its offset inside
// its parent. Writers that need the colour under a picture read them.
#pragma once

#include "imaging/background_fill.h"
#include "model/types.h"

#include <cstdint>

class CProjectPage;
class CRenderNode;

class CBackgroundPainter
{
public:
    // patterns gives the pictures of numbered patterns.
    CBackgroundPainter(CRenderNode& root, const CProjectPage& page, CPatternLookup patterns,
        COLORREF fallbackColour = 0xFFFFFF);

    // Paints the root node from the page background.
    void PaintPageBackground();
    // Paints the node's children and recurses; called once with the root
    // and isRoot set, right after PaintPageBackground.
    void PaintNodeTree(CRenderNode& node, bool isRoot);

    // From now on a node's pixels are dropped as soon as its children are
    // painted, unless a frame corner will read them: its own box's or one
    // of its children's (the only readers once the tree is painted). A page
    // then holds the pixels of its framed boxes only, not of every box.
    void DropPixelsNoCornerReads() { m_bDropUnread = true; }

    // Gives the child the parent's pixels under it at (x, y): white where
    // the child sticks out of its parent. Nothing when the parent's buffer
    // does not hold its box.
    static void CopyParentPixels(const CRenderNode& parent, CRenderNode& child, int32_t x, int32_t y);

private:
    CRenderNode& m_root;
    const CProjectPage& m_page;
    CPatternLookup m_patterns;
    // What a box without background shows when its parent gives it nothing.
    COLORREF m_clrFallback;
    bool m_bDropUnread = false;
};
