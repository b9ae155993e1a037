// The side images of box frames (one period of each side style, repeated
// along the side by the style sheet), the list bullets and the arrow after
// "more" links, and the choice of a transparent key colour that no pixel of
// a picture has.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The picture written for one side of a frame, kept for the side's cache
// and for the corner pictures made from it. No pixels: no picture made.
struct CFrameSideImage
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    bool m_bKeyColour = false;
    COLORREF m_clrKey = 0;
    std::vector<uint8_t> m_vecRgb; // 3 bytes per pixel, red first, rows from the top

    COLORREF PixelAt(int32_t x, int32_t y) const;
};

// One band of a frame side: the main line, or the inner or outer band.
struct CEdgeBand
{
    int32_t m_nWidth = 0;
    int32_t m_nStyle = 0;
    COLORREF m_clrColour = 0;

    friend auto operator<=>(const CEdgeBand&, const CEdgeBand&) = default;
};

// A colour that no pixel of the RGB bytes has: (r, 20, 20) with the smallest
// red no pixel has, else (20, g, 20) with the smallest free green, else the
// first colour from (10, 20, 30) on that no pixel has.
COLORREF FindFreeKeyColour(std::span<const uint8_t> rgb);

// Side writers. Each fills the side record with the picture it writes and
// returns the picture's reference, empty when it wrote none (a width below
// 1, or sides beyond what a picture may hold).
// FrameLine::kSolid: a w x w square of the colour.
std::string WriteSolidEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour);
// FrameLine::kDot: the colour and a transparent gap, each w x w, side by
// side (horizontal) or one above the other; only for dotted = kDot.
std::string WriteDottedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t width,
    int32_t dotted, bool horizontal, COLORREF colour);
// FrameLine::kLight: a w x w square that brightens and darkens again over 11 frames.
std::string WritePulseEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour);
// FrameLine::kNeon and kNeonFast: a w x w square blinking between the colour and a bright
// form of it, delay in hundredths of a second.
std::string WriteBlinkEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour, int32_t delay);
// FrameLine::kShading: the colour at both ends of a length of L pixels, the shade colour
// in the middle; vertical: w wide and L high.
std::string WriteShadingEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t width,
    int32_t length, COLORREF colour, COLORREF shade, bool vertical);
// Sides with inner and outer bands (side 0 left, 1 top, 2 right, 3 bottom):
// the shading main line between its bands, and any other main style as a
// profile across the side, dashed when the main line is not solid.
std::string WriteShadedBandedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side,
    int32_t sideIndex, int32_t width, int32_t length, COLORREF colour, COLORREF shade, const CEdgeBand& inner,
    const CEdgeBand& outer);
std::string WriteBandedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t sideIndex,
    const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer);

// The colours of a shading strip of the given length (the colour at both
// ends, the shade colour in the middle).
std::vector<COLORREF> BuildShadingCourse(int32_t length, COLORREF colour, COLORREF shade);
// The profile across a banded side: outer band, main line, inner band from
// the left or top edge for sides 0 and 1, the reverse for sides 2 and 3.
std::vector<COLORREF> BuildBandedProfile(
    int32_t sideIndex, const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer);

// A list bullet: a 3 x 3 square, or a 5 x 5 square with cut (transparent)
// corners; other modes write nothing.
namespace ListBullet {
inline constexpr int32_t kSquare = 0;
inline constexpr int32_t kRound = 1;
} // namespace ListBullet
std::string WriteListBulletImage(const CImageOutputContext& context, int32_t mode, COLORREF colour);
// A 3 x 5 triangle pointing right, on a transparent ground.
std::string WriteMoreArrowImage(const CImageOutputContext& context, COLORREF colour);
