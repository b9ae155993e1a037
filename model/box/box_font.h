// The font settings of a box; each index names an entry of the Common tab's
// lists, where 0 always means "not-set".
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>

// The lists that choose a font's size unit, alignment and weight, by the
// stored index (the Common tab and the element pages show them).
inline constexpr std::array<const char*, 5> kSizeUnitItems = { "not-set", "px", "%", "pt", "em" };
inline constexpr int32_t kUnitNotSet = 0;
inline constexpr int32_t kUnitPx = 1;
inline constexpr int32_t kUnitPercent = 2;
inline constexpr int32_t kUnitPt = 3;
inline constexpr int32_t kUnitEm = 4;
inline constexpr std::array<const char*, 5> kTextAlignItems = { "not-set", "left", "right", "center", "justify" };
inline constexpr int32_t kAlignNotSet = 0;
inline constexpr int32_t kAlignLeft = 1;
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignCenter = 3;
inline constexpr int32_t kAlignJustify = 4;
inline constexpr std::array<const char*, 14> kFontWeightItems = { "not-set", "normal", "bold", "bolder", "lighter",
    "100", "200", "300", "400 (normal)", "500", "600", "700 (bold)", "800", "900" };

struct CBoxFont
{
    // Empty means not set.
    std::string m_strFamily;
    // kFontWeightItems.
    int32_t m_nWeight = 0;
    float m_fSize = 10.0f;
    // kSizeUnitItems; 0 writes no size.
    int32_t m_nSizeUnit = 1;
    // kTextAlignItems.
    int32_t m_nAlign = 0;
    float m_fLineHeight = 0.0f;
    // "not-set", "px", "%", "pt", "em", "value".
    int32_t m_nLineHeightUnit = 0;
    // Pixels; the Common tab accepts -20 to 20.
    int32_t m_nLetterSpacing = 0;
    bool m_bColorSet = false;
    COLORREF m_clrColor = 0;
};
