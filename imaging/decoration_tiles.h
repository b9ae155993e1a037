// The decoration tiles of background kind 4: small pictures repeated over a
// plain colour. Seven are drawn from built-in masks, two are pseudo-random
// textures and two soft band strips. The builders serve the written tiles
// and the on-screen background pixels alike.
#pragma once

#include "imaging/generated_image_files.h"
#include "imaging/gradient_strips.h"
#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <string>
#include <vector>

// Builders fill width x height pixels, rows from the top, from the base
// colour cb and the second colour cd (the textures use cb only). Pixel
// (x, y) of a tile larger than the pattern repeats it. Sides below 1 give
// an empty tile.
std::vector<COLORREF> BuildCheckerPattern(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildQuadrantPattern(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildDiagonalDotPattern(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildDotGridPattern(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildSparseDotPattern(int width, int height, COLORREF cb, COLORREF cd);
// The fret and lattice masks with noise from the shared random sequence,
// which they do not seed: each call gives different noise.
std::vector<COLORREF> BuildFretPattern(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildLatticePattern(int width, int height, COLORREF cb, COLORREF cd);
// Seeded textures: the same tile on every call. A streak tile one pixel
// wide is the base colour.
std::vector<COLORREF> BuildStreakTexture(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildNoiseTexture(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildSoftVerticalBands(int width, int height, COLORREF cb, COLORREF cd);
std::vector<COLORREF> BuildSoftHorizontalBands(int width, int height, COLORREF cb, COLORREF cd);

// The mean of two colours per channel, rounded down.
COLORREF MixColoursHalf(COLORREF a, COLORREF b);

// Decoration kind 0 to 10: the prefix of its files, their format, the full
// tile size and the builder.
struct CDecorationKind
{
    const char* m_pPrefix;
    CImageFormat m_format;
    int m_nTileWidth;
    int m_nTileHeight;
    std::vector<COLORREF> (*m_pBuild)(int width, int height, COLORREF cb, COLORREF cd);
};

// Null for a kind outside 0 to 10.
const CDecorationKind* FindDecorationKind(int kind);

// Box writers: the tile of the context's box (its size clipped to the full
// tile, its decoration colours). Each returns the reference of the file it
// wrote, empty when it wrote none (an empty box, or no box).
std::string WriteBoxCheckerPattern(const CImageOutputContext& context);
std::string WriteBoxDotGridPattern(const CImageOutputContext& context);
std::string WriteBoxSparseDotPattern(const CImageOutputContext& context);
std::string WriteBoxFretPattern(const CImageOutputContext& context);
std::string WriteBoxStreakTexture(const CImageOutputContext& context);
std::string WriteBoxNoiseTexture(const CImageOutputContext& context);
std::string WriteBoxSoftVerticalBands(const CImageOutputContext& context);
std::string WriteBoxSoftHorizontalBands(const CImageOutputContext& context);

// The box writer of decoration kind 0 to 10; empty for any other kind.
std::string WriteBoxDecorationKind(const CImageOutputContext& context, int kind);

// The noise tile with an explicit size (clipped to the full tile) and
// colour.
std::string WriteNoiseTextureImage(
    const CImageOutputContext& context, int width, int height, COLORREF colour);
