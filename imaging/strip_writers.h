// The gradient and title-line strip images: a GIF one pixel wide (vertical
// strip, repeated across the box with repeat-x) or one pixel high
// (horizontal strip, repeat-y). Writers take the length, the context and
// the colours; box wrappers take the box's size and gradient colours from
// the context. Each returns the reference of the file it wrote, empty when
// it wrote none (a length below 1).
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <string>

// Gradient styles 0 to 8 and 11 of a box background, in style order (the
// three-colour styles 9 and 10 are written for a box only).
std::string WriteHorizontalGradientImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteVerticalGradientImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteCentreHighlightImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteTopFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteUpperHighlightImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteLowerHighlightImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteBottomFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteTwoToneImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteStepGradientImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);
std::string WriteEdgeFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2);

// The strip of gradient style 0 to 11 for the context's box: its width for
// styles 0 and 11, its height for the others, and its gradient colours 1
// to 3; empty for any other style or a context without a box.
std::string WriteBoxGradientStyle(const CImageOutputContext& context, int style);

// Title lines: a band of bandLength pixels in the band colour at the top,
// bottom, left or right end of a strip in the base colour.
std::string WriteTopBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band);
std::string WriteBottomBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band);
std::string WriteLeftBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band);
std::string WriteRightBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band);
