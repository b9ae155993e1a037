/*
 * Measures nesting both ways: CountTreeLevels recurses down through the children and keeps the
 * deepest branch, GetTreeLevel climbs the parent links to the root.
 */
#include "model/box/tree_depth.h"

#include "model/box/layout_box.h"

#include <algorithm>

int CountTreeLevels(const CLayoutBox& box)
{
    int deepest = 0;
    for (const CLayoutBox& child : box.m_vecChildren) {
        deepest = std::max(deepest, CountTreeLevels(child));
    }
    return deepest + 1;
}

int GetTreeLevel(const CLayoutBox& box)
{
    int level = 1;
    for (const CLayoutBox* parent = box.m_pParent; parent; parent = parent->m_pParent) {
        ++level;
    }
    return level;
}
