// The switches and colours with which the layout views draw a page's box
// tree, as far as they are kept with the options. The window layer pairs
// them with its fonts.
#pragma once

#include "model/types.h"

struct CLayoutDrawStyle
{
    COLORREF m_clrName = RGB(0, 0, 0);
    COLORREF m_clrSize = RGB(0, 0, 0);
    COLORREF m_clrDepth = RGB(0, 0, 200);
    COLORREF m_clrResize = RGB(240, 100, 0);
    COLORREF m_clrLock = RGB(240, 0, 0);
    bool m_bShowName = true;
    bool m_bShowSize = false;
    bool m_bShowDepth = true;

    friend bool operator==(const CLayoutDrawStyle&, const CLayoutDrawStyle&) = default;
};
