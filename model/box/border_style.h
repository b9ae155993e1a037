// The border of a box with its corners and its inner and outer frame lines.
// The frame images are drawn by the image generator from these settings.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// The corner type (in m_rcCornerType) whose corner is the user's picture of
// CBorderCornerImages.
inline constexpr int32_t kPictureCorner = 6;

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
