// The colour courses of gradient backgrounds and title lines: strips of n
// pixels, pixel 0 at the top (vertical strip) or at the left (horizontal).
// Shapes that need a smooth course are tables of 256 entries sampled along
// the strip, so a strip never holds more than 256 colours. The same builders
// serve the written strip images and the on-screen background pixels.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <vector>

// A strip: n colour values (COLORREF), pixel 0 first.
using CColourStrip = std::vector<COLORREF>;

// Each builder returns an empty strip for n <= 0.
CColourStrip BuildLinearGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildCentreHighlightGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildTopFadeGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildBottomFadeGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildUpperHighlightGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildLowerHighlightGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildTwoToneStrip(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildStepGradient(int n, COLORREF c1, COLORREF c2);
CColourStrip BuildThreeColourGradient(int n, COLORREF c1, COLORREF c2, COLORREF c3);
CColourStrip BuildSplitThreeColourGradient(int n, COLORREF c1, COLORREF c2, COLORREF c3);
CColourStrip BuildEdgeFadeStrip(int n, COLORREF c1, COLORREF c2);

// Title lines: the first (leading) or last (trailing) bandLength pixels take
// the band colour, the others the base colour.
CColourStrip BuildLeadingBandStrip(int n, int bandLength, COLORREF base, COLORREF band);
CColourStrip BuildTrailingBandStrip(int n, int bandLength, COLORREF base, COLORREF band);

// A box background's gradient style 0 to 11: the prefix of its image files,
// whether its strip runs across the box (one colour per column, a
// horizontal strip) or down it (one colour per row), and its builder (c3
// serves styles 9 and 10 only).
struct CGradientStyle
{
    const char* m_pPrefix;
    bool m_bAcross;
    CColourStrip (*m_pBuild)(int n, COLORREF c1, COLORREF c2, COLORREF c3);
};

// Null for a style outside 0 to 11.
const CGradientStyle* FindGradientStyle(int style);

// (a * wa + b * wb) / divisor per channel, rounded down; weights >= 0.
COLORREF MixColours(COLORREF a, int64_t wa, COLORREF b, int64_t wb, int64_t divisor);
