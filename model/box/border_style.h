// The border of a box with its corners and its inner and outer frame lines.
// The frame images are drawn by the image generator from these settings.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// Picture files of the four custom corners; stored paths that may hold
// folder placeholders.
struct CBorderCornerImages
{
    void Assign(CBorderCornerImages value) { *this = std::move(value); }

    std::string m_strTopLeft;
    std::string m_strTopRight;
    std::string m_strBottomLeft;
    std::string m_strBottomRight;
};

// The style of a side's main line (CBorderStyle::m_rcStyle), in the Border
// page's order.
namespace FrameLine {
inline constexpr int32_t kSolid = 0;
inline constexpr int32_t kDot = 1;
inline constexpr int32_t kLight = 2;
inline constexpr int32_t kNeon = 3;
inline constexpr int32_t kNeonFast = 4;
inline constexpr int32_t kShading = 5;
} // namespace FrameLine

// The style of a side's inner and outer bands (m_rcInnerStyle,
// m_rcOuterStyle): one colour, darker or brighter towards the far edge, or
// shading into the main line's colour.
namespace FrameBand {
inline constexpr int32_t kFlat = 0;
inline constexpr int32_t kDarken = 1;
inline constexpr int32_t kBrighten = 2;
inline constexpr int32_t kShader = 3;
} // namespace FrameBand

// The kind of a corner (m_rcCornerType): none, the two sides joined, a
// round cut of the corner's size (smoothed, or flat without smoothing), a
// triangular cut, the corner's square left empty, or the user's picture.
namespace CornerKind {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kConnected = 1;
inline constexpr int32_t kRound = 2;
inline constexpr int32_t kTriangle = 3;
inline constexpr int32_t kRoundFlat = 4;
inline constexpr int32_t kEmpty = 5;
inline constexpr int32_t kCustom = 6;
} // namespace CornerKind

// A side RECT holds one value per side in left, top, right, bottom. A corner
// RECT holds one value per corner, its left, top, right and bottom members
// standing for top-left, top-right, bottom-left and bottom-right. A colour
// array holds the sides in the order left, top, right, bottom.
class CBorderStyle
{
public:
    CBorderStyle() = default;

    void SetDefaults() { *this = CBorderStyle(); }

    RECT m_rcWidth {};
    RECT m_rcShade { 40, 40, 40, 40 };
    RECT m_rcStyle {};
    std::array<COLORREF, 4> m_aclrColor {};
    std::array<COLORREF, 4> m_aclrShade {};
    // Side priority of the frame edges, read digit by digit by the frame drawing.
    int32_t m_nPriority = 123;
    RECT m_rcCornerType {};
    RECT m_rcCornerSize {};
    CBorderCornerImages m_cornerImages;
    RECT m_rcInnerStyle {};
    RECT m_rcInnerWidth {};
    std::array<COLORREF, 4> m_aclrInner {};
    RECT m_rcOuterStyle {};
    RECT m_rcOuterWidth {};
    std::array<COLORREF, 4> m_aclrOuter {};
};
