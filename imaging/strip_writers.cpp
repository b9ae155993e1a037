// Gradient and title-line strips written as GIF files.
#include "imaging/strip_writers.h"

#include "imaging/generated_image_files.h"
#include "imaging/gradient_strips.h"
#include "model/box/layout_box.h"

namespace {

// Turns a length and a few colours into a GIF one pixel thick and hands it to WriteGeneratedImage.
// The gradient functions each fix a style number, and WriteStyle looks up the file prefix,
// direction and pixel builder that go with it. The border-line functions name prefix, direction
// and band builder themselves. Both routes end in WriteStrip, which alone decides whether the
// length becomes the width or the height. WriteBoxGradientStyle takes its length and colours from
// the context's box instead of from arguments.
std::string WriteStrip(const CImageOutputContext& context, const char* prefix, bool across, int length,
    const CPixelBuilder& build)
{
    return across ? WriteGeneratedImage(context, prefix, CImageFormat::Gif, length, 1, build)
                  : WriteGeneratedImage(context, prefix, CImageFormat::Gif, 1, length, build);
}

// The lookup result is used without a test, so style must be one FindGradientStyle knows: the
// functions below pass constants, and WriteBoxStyle checks first. The builder holds its arguments
// by reference and must run before this call returns. Two-colour callers leave c3 at 0.
std::string WriteStyle(
    int style, int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2, COLORREF c3 = 0)
{
    const CGradientStyle& shape = *FindGradientStyle(style);
    return WriteStrip(context, shape.m_pPrefix, shape.m_bAcross, length,
        [&] { return shape.m_pBuild(length, c1, c2, c3); });
}

std::string WriteBoxStyle(const CImageOutputContext& context, int style)
{
    const CGradientStyle* shape = FindGradientStyle(style);
    const CLayoutBox* box = context.m_pBox;
    // Either gap ends as an empty reference, the same answer as for a strip that was not written.
    if (shape == nullptr || box == nullptr) {
        return {};
    }
    const CBackgroundStyle& background = box->m_background;
    // In a box 300 wide and 80 high, an across style gives a strip of 300 by 1, any other style
    // one of 1 by 80.
    return WriteStyle(style, shape->m_bAcross ? box->m_nWidth : box->m_nHeight, context,
        background.m_clrGradient1, background.m_clrGradient2, background.m_clrGradient3);
}

} // namespace

std::string WriteHorizontalGradientImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(0, length, context, c1, c2);
}
std::string WriteVerticalGradientImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(1, length, context, c1, c2);
}
std::string WriteCentreHighlightImage(
    int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(2, length, context, c1, c2);
}
std::string WriteTopFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(3, length, context, c1, c2);
}
std::string WriteUpperHighlightImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(4, length, context, c1, c2);
}
std::string WriteLowerHighlightImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(5, length, context, c1, c2);
}
std::string WriteBottomFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(6, length, context, c1, c2);
}
std::string WriteTwoToneImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(7, length, context, c1, c2);
}
std::string WriteStepGradientImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(8, length, context, c1, c2);
}
std::string WriteEdgeFadeImage(int length, const CImageOutputContext& context, COLORREF c1, COLORREF c2)
{
    return WriteStyle(11, length, context, c1, c2);
}

std::string WriteBoxGradientStyle(const CImageOutputContext& context, int style)
{
    return WriteBoxStyle(context, style);
}

std::string WriteTopBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band)
{
    // Not across, so a length of 30 gives a picture 1 wide and 30 high, and the leading end of the
    // strip is its top.
    return WriteStrip(
        context, "btl", false, length, [&] { return BuildLeadingBandStrip(length, bandLength, base, band); });
}
std::string WriteBottomBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band)
{
    return WriteStrip(context, "bbl", false, length,
        [&] { return BuildTrailingBandStrip(length, bandLength, base, band); });
}
std::string WriteLeftBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band)
{
    // The same builder as for the top line; laid across, the leading end is the left one.
    return WriteStrip(
        context, "bll", true, length, [&] { return BuildLeadingBandStrip(length, bandLength, base, band); });
}
std::string WriteRightBorderLineImage(
    int length, const CImageOutputContext& context, int bandLength, COLORREF base, COLORREF band)
{
    return WriteStrip(
        context, "brl", true, length, [&] { return BuildTrailingBandStrip(length, bandLength, base, band); });
}
