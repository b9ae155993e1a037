// The background of a box, a page or a theme: none, a colour, a generated
// gradient, a pattern tile, a decoration image or a picture file.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>

// CBackgroundStyle::m_nKind.
inline constexpr int32_t kBackNone = 0;
inline constexpr int32_t kBackColour = 1;
inline constexpr int32_t kBackGradient = 2;
inline constexpr int32_t kBackPattern = 3;
inline constexpr int32_t kBackDecoration = 4;
// A kind older files may hold that paints nothing: the box's pixels stay
// empty, and its children see none through it.
inline constexpr int32_t kBackPaintsNothing = 5;
inline constexpr int32_t kBackPicture = 10;
// A page's m_nKind numbers its own choices.
inline constexpr int32_t kPageBackNone = 0;
inline constexpr int32_t kPageBackColour = 1;
inline constexpr int32_t kPageBackPicture = 2;
inline constexpr int32_t kPageBackPictureOnColour = 3;
inline constexpr int32_t kPageBackVerticalGradient = 4;
inline constexpr int32_t kPageBackHorizontalGradient = 5;
// A page's background of these kinds shows its picture file.
constexpr bool PageBackgroundShowsPicture(int32_t kind)
{
    return kind == kPageBackPicture || kind == kPageBackPictureOnColour;
}
// CBackgroundStyle::m_nGradientType of a box: the course of the strip the
// generator draws, across the box (horizontal, edge fade) or down it.
namespace BoxGradient {
inline constexpr int32_t kHorizontal = 0;
inline constexpr int32_t kVertical = 1;
inline constexpr int32_t kCentreHighlight = 2;
inline constexpr int32_t kTopFade = 3;
inline constexpr int32_t kUpperHighlight = 4;
inline constexpr int32_t kLowerHighlight = 5;
inline constexpr int32_t kBottomFade = 6;
inline constexpr int32_t kTwoTone = 7;
inline constexpr int32_t kStep = 8;
inline constexpr int32_t kThreeColour = 9;
inline constexpr int32_t kSplitThreeColour = 10;
inline constexpr int32_t kEdgeFade = 11;
inline constexpr int32_t kCount = 12;
} // namespace BoxGradient
// The gradients that use the third gradient colour.
constexpr bool GradientUsesThirdColour(int32_t type)
{
    return type == BoxGradient::kThreeColour || type == BoxGradient::kSplitThreeColour;
}
// CBackgroundStyle::m_nDecoration: eleven tiles, of which the two
// textures take the base colour alone.
inline constexpr int32_t kDecorationCount = 11;
inline constexpr int32_t kStreakTexture = 7;
inline constexpr int32_t kNoiseTexture = 8;
inline constexpr int32_t kSoftVerticalBands = 9;
constexpr bool DecorationUsesSecondColour(int32_t kind)
{
    return kind != kStreakTexture && kind != kNoiseTexture;
}
// CBackgroundStyle::m_nPosition with "no-repeat": not set, or one of nine
// places from top left to bottom right, row by row.
inline constexpr int32_t kPositionNotSet = 0;
inline constexpr int32_t kPositionTopLeft = 1;
inline constexpr int32_t kPositionCount = 9;
// CBackgroundStyle::m_nRepeat.
inline constexpr int32_t kNoRepeat = 0;
inline constexpr int32_t kRepeatX = 1;
inline constexpr int32_t kRepeatY = 2;
inline constexpr int32_t kRepeatBoth = 3;

class CBackgroundStyle
{
public:
    CBackgroundStyle() = default;

    // Back to the defaults below; the picture name becomes empty.
    void SetDefaults() { *this = CBackgroundStyle(); }

    // 0 none, 1 colour, 2 gradient, 3 pattern tile, 4 decoration on a colour,
    // 10 picture file.
    int32_t m_nKind = 0;
    COLORREF m_clrColor = 0xFFFFFF;
    int32_t m_nGradientType = 0;
    // A page background takes its colour of kind 1 from here.
    COLORREF m_clrGradient1 = 0xFFFFFF;
    COLORREF m_clrGradient2 = 0x000000;
    COLORREF m_clrGradient3 = 0x808080;
    // Index into the option object's pattern list.
    int32_t m_nPattern = 0;
    int32_t m_nDecoration = 0;
    COLORREF m_clrDecorationBack = 0xFFFFFF;
    COLORREF m_clrDecoration1 = 0xC0C0C0;
    COLORREF m_clrDecoration2 = 0x808080;
    int32_t m_nDecorationParam1 = 0;
    int32_t m_nDecorationParam2 = 0;
    // Kept only so that files keep them.
    COLORREF m_clrExtra1 = 0xFFFFFF;
    COLORREF m_clrExtra2 = 0x000000;
    // A stored path; may hold folder placeholders such as "<RESOURCE>".
    std::string m_strImage;
    // 0 "no-repeat", 1 "repeat-x", 2 "repeat-y", 3 "repeat-both".
    int32_t m_nRepeat = kRepeatBoth;
    bool m_bUnderColor = false;
    COLORREF m_clrUnderColor = 0xFFFFFF;
    // Used with "no-repeat": 0 not set, 1 to 9 top left, top center, top
    // right, center left, center center, ... bottom right.
    int32_t m_nPosition = kPositionNotSet;
};
