// The font settings of a box; each index names an entry of the Common tab's
// lists, where 0 always means "not-set".
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>

struct CBoxFont
{
    // Empty means not set.
    std::string m_strFamily;
    // "not-set", "normal", "bold", "bolder", "lighter", "100" ... "900".
    int32_t m_nWeight = 0;
    float m_fSize = 10.0f;
    // "not-set", "px", "%", "pt", "em"; 0 writes no size.
    int32_t m_nSizeUnit = 1;
    // "not-set", "left", "right", "center", "justify".
    int32_t m_nAlign = 0;
    float m_fLineHeight = 0.0f;
    // "not-set", "px", "%", "pt", "em", "value".
    int32_t m_nLineHeightUnit = 0;
    // Pixels; the Common tab accepts -20 to 20.
    int32_t m_nLetterSpacing = 0;
    bool m_bColorSet = false;
    COLORREF m_clrColor = 0;
};
