// The page with pictures that the generator and preview benchmarks share:
// a row of 11 gradient boxes and a row of 11 decorated boxes, each box's
// colours a shade apart from its neighbours'.
#pragma once

#include "model/box/layout_box.h"

#include <string>

inline CLayoutBox MakePicturePage(int gradientShade, int decorationShade)
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 760;
    root.m_nHeight = 140;
    root.m_bVertical = true;
    for (int row = 0; row < 2; ++row) {
        CLayoutBox line;
        line.m_strName = "row" + std::to_string(row);
        line.m_nWidth = 760;
        line.m_nHeight = 64;
        line.m_bVertical = false;
        for (int i = 0; i < 11; ++i) {
            CLayoutBox box;
            box.m_strName = "p" + std::to_string(row) + "_" + std::to_string(i);
            box.m_nWidth = 60;
            box.m_nHeight = 64;
            box.m_rcSpace = RECT { 3, 0, 3, 0 };
            if (row == 0) {
                box.m_background.m_nKind = 2;
                box.m_background.m_nGradientType = i;
                box.m_background.m_clrGradient1 = RGB(240, 30, gradientShade + i);
                box.m_background.m_clrGradient2 = RGB(10, 200 - (gradientShade + i), 230);
                box.m_background.m_clrGradient3 = RGB(120, 250, 5);
            } else {
                box.m_background.m_nKind = 4;
                box.m_background.m_nDecoration = i;
                box.m_background.m_clrDecorationBack = RGB(250, 230, decorationShade + i);
                box.m_background.m_clrDecoration1 = RGB(20, 60, 200);
            }
            line.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(line);
    }
    root.LinkParents(nullptr);
    return root;
}
