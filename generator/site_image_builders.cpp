// The image generator behind the page and layout writers.
#include "generator/site_image_builders.h"

#include "generator/background_painter.h"
#include "generator/box_frame_writer.h"
#include "imaging/decoration_tiles.h"
#include "imaging/frame_edges.h"
#include "imaging/list_symbols.h"
#include "imaging/pictures/pattern_cache.h"
#include "imaging/strip_writers.h"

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
    return std::make_unique<CSiteFramePass>(
        referringFolder, imageFolder, relativeReferences, reuseIdenticalImages);
}

void CSiteImageBuilders::PaintBackgrounds(CRenderNode& root, const CProject&, const CProjectPage& page,
    const std::vector<std::string>& patternPaths)
{
    const auto patterns = [&patternPaths](int32_t index) -> std::shared_ptr<const CPatternImage> {
        if (index < 0 || size_t(index) >= patternPaths.size()) {
            return nullptr;
        }
        std::string path = patternPaths[size_t(index)];
        return GetPatternCache().GetPattern(path);
    };
    CBackgroundPainter painter(root, page, patterns);
    painter.PaintPageBackground();
    painter.PaintNodeTree(root, true);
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
