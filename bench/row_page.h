// A page for the layout benchmarks: rows of 19 boxes under the page's root,
// as many rows as the count needs, every box with a name of its own.
#pragma once

#include "model/box/layout_box.h"

#include <string>

// kind(number, column): a box's kind; locked(column): whether it is locked.
inline CLayoutBox MakeRowPage(int boxes, int32_t (*kind)(int number, int column), bool (*locked)(int column))
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 950;
    const int rows = (boxes - 1 + 19) / 19;
    root.m_nHeight = 100 * rows;
    int next = 1;
    for (int row = 0; row < rows && next < boxes; ++row) {
        CLayoutBox group;
        group.m_strName = "row" + std::to_string(row + 1);
        group.m_bVertical = false;
        group.m_nWidth = 950;
        group.m_nHeight = 100;
        ++next;
        for (int column = 0; column < 19 && next < boxes; ++column) {
            CLayoutBox box;
            box.m_nType = kind(next, column);
            box.m_strName = "box" + std::to_string(next++);
            box.m_nWidth = 50;
            box.m_nHeight = 100;
            box.m_bLocked = locked(column);
            group.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(group);
    }
    root.LinkParents(nullptr);
    return root;
}
