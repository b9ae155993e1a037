// Size arithmetic of a page's box tree: resize flags from the locks, passing
// a size change down into a subtree, fitting, and dragging a box's right or
// bottom edge. Along a box's stacking direction the outer sizes of its
// children fill it; across it each child spans it.
#pragma once

#include "model/box/layout_box.h"

class CLayoutInsertContext;

// The flags only ever get cleared by these passes: mark the tree adjustable
// (CLayoutBox::SetResizableRecursive) before resolving them again.
void PropagateResizeFlagsDown(CLayoutBox& box);
void PropagateResizeFlagsUp(CLayoutBox& box);
// Down, up, down, up.
void UpdateResizeFlags(CLayoutBox& box);

int CountHeightAdjustableChildren(const CLayoutBox& box);

// Top-down from box: children take up a changed width, and below the root a
// grown height; heights are never reduced here.
void FitChildBoxesToParent(const CLayoutBox* root, CLayoutBox& box);

// Takes amount of height out of the box's contents after its own height
// went down by as much: the children that may change height give first,
// from the last one up, each down to its own minimum height.
void ShrinkBoxContentsHeight(CLayoutBox& box, int32_t amount);

// Right-edge drag: the new width is already stored in box, oldWidth is what
// it was. On false nothing else changed and the caller puts oldWidth back.
bool ResizeBoxWidth(int32_t oldWidth, CLayoutInsertContext& context, CLayoutBox& box);
// Bottom-edge drag to newHeight; false when refused (nothing changed).
bool ResizeBoxHeight(int32_t newHeight, CLayoutBox& box, CLayoutInsertContext& context);
