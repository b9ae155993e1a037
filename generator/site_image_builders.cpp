// The image generator behind the page and layout writers.
#include "generator/site_image_builders.h"

#include "generator/background_painter.h"
#include "generator/box_frame_writer.h"
#include "imaging/decoration_tiles.h"
#include "imaging/frame_edges.h"
#include "imaging/list_symbols.h"
#include "imaging/pictures/pattern_cache.h"
#include "imaging/strip_writers.h"
#include "imaging/text/text_pictures.h"

// Turns requests for generated pictures into calls of the functions that write them, passing the
// output context through and handing back the resulting string unchanged. The class itself keeps
// nothing between calls: a text picture makes its own rasteriser, and a frame pass is a new object
// given to the caller. Logo, advert and symbol descriptions are unpacked here into plain
// arguments, while strip kinds are switched to one writer apiece. Background painting stands
// apart, since it works on the render tree, takes its patterns from the shared cache and returns
// nothing.
std::string CSiteImageBuilders::WriteBoxGradient(const CImageOutputContext& context, int32_t gradientType)
{
    return WriteBoxGradientStyle(context, gradientType);
}

std::string CSiteImageBuilders::WriteBoxDecoration(const CImageOutputContext& context, int32_t decoration)
{
    return WriteBoxDecorationKind(context, decoration);
}

std::string CSiteImageBuilders::WriteVerticalGradientImage(
    int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
{
    // The leading :: is needed. The member has the same name and parameters as the free function,
    // so an unqualified call would pick the member again and recurse without end.
    return ::WriteVerticalGradientImage(length, context, first, second);
}

std::string CSiteImageBuilders::WriteHorizontalGradientImage(
    int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
{
    return ::WriteHorizontalGradientImage(length, context, first, second);
}

std::unique_ptr<CFramePass> CSiteImageBuilders::BeginFramePass(const std::string& referringFolder,
    const std::string& imageFolder, bool relativeReferences, bool reuseIdenticalImages)
{
    // The caller owns the returned pass. The two folders share a type and so do the two switches,
    // so a swapped pair would still compile: keep the order in step with the CSiteFramePass
    // constructor.
    return std::make_unique<CSiteFramePass>(
        referringFolder, imageFolder, relativeReferences, reuseIdenticalImages);
}

void CSiteImageBuilders::PaintBackgrounds(CRenderNode& root, const CProject&, const CProjectPage& page,
    const std::vector<std::string>& patternPaths)
{
    // Holds patternPaths by reference, which works because the painter that receives the lookup is
    // a local of this call and the list outlives it.
    const auto patterns = [&patternPaths](int32_t index) -> std::shared_ptr<const CPatternImage> {
        // An index outside the list means no pattern and is not an error: with three paths, 0 to 2
        // are looked up, while -1 and 3 give null.
        if (index < 0 || size_t(index) >= patternPaths.size()) {
            return nullptr;
        }
        std::string path = patternPaths[size_t(index)];
        return GetPatternCache().GetPattern(path);
    };
    CBackgroundPainter painter(root, page, patterns);
    painter.DropPixelsNoCornerReads();
    painter.PaintPageBackground();
    painter.PaintNodeTree(root, true);
}

std::string CSiteImageBuilders::WriteLogoTextImage(
    const CImageOutputContext& context, const CLogoTextPicture& picture)
{
    // A rasteriser per picture: pages have few of them, and nothing is
    // shared between two generations.
    const std::unique_ptr<ITextRasteriser> rasteriser = MakeSystemTextRasteriser();
    // The rasteriser is lent by reference and destroyed when this method returns. The :: reaches
    // the free function, which the member of the same name hides here.
    return ::WriteLogoTextImage(context, picture.m_strText, picture.m_strFace, picture.m_nPointSize,
        picture.m_bBold, picture.m_aclrFill, *rasteriser);
}

std::string CSiteImageBuilders::WriteAdvertTextImage(
    const CImageOutputContext& context, const CAdvertTextPicture& picture)
{
    // Gathers the look of the text. Width, height, colour arrangement and the text itself travel
    // beside the style as arguments of the final call. Fields are copied one by one, so a setting
    // added to the picture has no effect until it is copied here too.
    CTextImageStyle style;
    style.m_nAlignment = picture.m_nAlignment;
    style.m_nMarginX = picture.m_nSpaceX;
    style.m_nMarginY = picture.m_nSpaceY;
    style.m_clrText = picture.m_clrText;
    style.m_strFace = picture.m_strFace;
    style.m_nPointSize = picture.m_nFontSize;
    style.m_bBold = picture.m_bBold;
    // "Smooth" blends the text's edge further into the ground than "Focus".
    style.m_bSoftEdge = picture.m_nTextDrawing == 0;
    style.m_nEffect = picture.m_nEffect;
    style.m_clrGlow = picture.m_clrEffect;
    // Slots 4 to 7 lie as left, top, right, bottom for the "Rectangle"
    // arrangement and as the corners clockwise from the top left for the
    // "Rhombus" one, as the advert page places its colour choosers.
    style.m_aclrGround = picture.m_aclrBackground;
    style.m_nQuality = picture.m_nQuality;
    style.m_nLineSpacing = picture.m_nLineSpacing;
    const std::unique_ptr<ITextRasteriser> rasteriser = MakeSystemTextRasteriser();
    return ::WriteAdvertTextImage(context, picture.m_nWidth, picture.m_nHeight, picture.m_nColourArrangement,
        picture.m_strText, style, *rasteriser);
}

std::string CSiteImageBuilders::WriteSymbolImage(const CImageOutputContext& context, const CSymbolPicture& p)
{
    // The family is the symbol's shape, the variant its direction.
    return ::WriteSymbolImage(context, p.m_nFamily, p.m_nFrameKind, p.m_nVariant, p.m_nSize, p.m_clrFirst,
        p.m_clrSecond, p.m_clrFrame, p.m_nSpaceX, p.m_nSpaceY);
}

std::string CSiteImageBuilders::WriteListBulletImage(
    const CImageOutputContext& context, int32_t mode, COLORREF colour)
{
    // Same name and parameters as the member, so dropping the :: would make this call itself.
    return ::WriteListBulletImage(context, mode, colour);
}

std::string CSiteImageBuilders::WriteMoreArrowImage(const CImageOutputContext& context, COLORREF colour)
{
    return ::WriteMoreArrowImage(context, colour);
}

std::string CSiteImageBuilders::WritePlaceholderImage(
    const CImageOutputContext& context, int32_t width, int32_t height)
{
    return ::WritePlaceholderImage(context, width, height);
}

std::string CSiteImageBuilders::WriteGradientStripImage(const CImageOutputContext& context,
    CGradientStrip strip, int32_t length, COLORREF first, COLORREF second)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a strip kind is added.
    switch (strip) {
    case CGradientStrip::CentreHighlight:
        return WriteCentreHighlightImage(length, context, first, second);
    case CGradientStrip::TopFade:
        return WriteTopFadeImage(length, context, first, second);
    case CGradientStrip::UpperHighlight:
        return WriteUpperHighlightImage(length, context, first, second);
    case CGradientStrip::LowerHighlight:
        return WriteLowerHighlightImage(length, context, first, second);
    case CGradientStrip::BottomFade:
        return WriteBottomFadeImage(length, context, first, second);
    case CGradientStrip::TwoTone:
        return WriteTwoToneImage(length, context, first, second);
    case CGradientStrip::StepGradient:
        return WriteStepGradientImage(length, context, first, second);
    case CGradientStrip::EdgeFade:
        return WriteEdgeFadeImage(length, context, first, second);
    }
    // Reached when the value matches none of the cases, for instance after a cast from a number;
    // the result is then an empty string.
    return {};
}

// Callers give the line colour before the fill, but the four writers take the fill first. Both are
// COLORREF, so the compiler would not notice if the swap in these calls were undone.
std::string CSiteImageBuilders::WriteBorderLineImage(const CImageOutputContext& context,
    CBorderLineStrip strip, int32_t length, int32_t thickness, COLORREF line, COLORREF fill)
{
    switch (strip) {
    case CBorderLineStrip::Top:
        return WriteTopBorderLineImage(length, context, thickness, fill, line);
    case CBorderLineStrip::Bottom:
        return WriteBottomBorderLineImage(length, context, thickness, fill, line);
    case CBorderLineStrip::Left:
        return WriteLeftBorderLineImage(length, context, thickness, fill, line);
    case CBorderLineStrip::Right:
        return WriteRightBorderLineImage(length, context, thickness, fill, line);
    }
    // As with the gradient strips, a value without a case yields an empty string.
    return {};
}
