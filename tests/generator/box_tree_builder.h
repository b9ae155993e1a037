// Test support: box trees written as nested calls, so a fixture reads like
// the layout it stands for.
#pragma once

#include "model/box/layout_box.h"

#include <initializer_list>
#include <string>

namespace tessellon_test {

inline CLayoutBox MakeBox(const std::string& name, int width, int height, bool vertical = true,
    std::initializer_list<CLayoutBox> children = {})
{
    CLayoutBox box;
    box.m_strName = name;
    box.m_nWidth = width;
    box.m_nHeight = height;
    box.m_bVertical = vertical;
    // The children are copied, because an initializer list hands out const elements, so the
    // finished tree owns its whole content by value.
    box.m_vecChildren.assign(children.begin(), children.end());
    return box;
}

// The box comes in and goes out by value, so the helpers nest in one expression and a box passed
// as an argument stays unchanged.
inline CLayoutBox WithSpace(CLayoutBox box, int left, int top, int right, int bottom)
{
    box.m_rcSpace = RECT { left, top, right, bottom };
    return box;
}

inline CLayoutBox WithType(CLayoutBox box, ElementType type)
{
    box.m_nType = int32_t(type);
    return box;
}

inline CLayoutBox WithColour(CLayoutBox box, COLORREF colour)
{
    box.m_background.m_nKind = 1;
    box.m_background.m_clrColor = colour;
    return box;
}

// Flexible height and bottom space are set together; a space of 0 still leaves the box flexible.
inline CLayoutBox Flexible(CLayoutBox box, int bottomSpace)
{
    box.m_bFlexibleHeight = true;
    box.m_nBottomSpace = bottomSpace;
    return box;
}

} // namespace tessellon_test
