// The image generator as the page and layout writers reach it: gradient
// strips, decoration tiles, box frames, the background pass, the text
// pictures of logos and adverts, and the symbols, bullets, arrows and
// placeholder pictures of the element writers.
#pragma once

#include "generator/image_builders.h"

// Lets code that holds a CImageBuilders ask for pictures without knowing which function makes
// them. Requests that write a picture return a string, while the frame pass comes back as an
// object and the background pass works directly on the render tree. No fields are declared, so
// this class carries no state from one call to the next and its picture requests set no order of
// their own.
class CSiteImageBuilders final : public CImageBuilders
{
public:
    std::string WriteBoxGradient(const CImageOutputContext& context, int32_t gradientType) override;
    std::string WriteBoxDecoration(const CImageOutputContext& context, int32_t decoration) override;
    std::string WriteVerticalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second) override;
    std::string WriteHorizontalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second) override;
    // Ownership of the pass moves to the caller, who decides how long it lives.
    std::unique_ptr<CFramePass> BeginFramePass(const std::string& referringFolder,
        const std::string& imageFolder, bool relativeReferences, bool reuseIdenticalImages) override;
    // The tree is taken by non-const reference and nothing is returned. Entries of patternPaths
    // are chosen by zero-based index, so their order matters.
    void PaintBackgrounds(CRenderNode& root, const CProject& project, const CProjectPage& page,
        const std::vector<std::string>& patternPaths) override;
    std::string WriteLogoTextImage(
        const CImageOutputContext& context, const CLogoTextPicture& picture) override;
    std::string WriteAdvertTextImage(
        const CImageOutputContext& context, const CAdvertTextPicture& picture) override;
    std::string WriteSymbolImage(const CImageOutputContext& context, const CSymbolPicture& picture) override;
    std::string WriteListBulletImage(
        const CImageOutputContext& context, int32_t mode, COLORREF colour) override;
    std::string WriteMoreArrowImage(const CImageOutputContext& context, COLORREF colour) override;
    std::string WritePlaceholderImage(
        const CImageOutputContext& context, int32_t width, int32_t height) override;
    std::string WriteGradientStripImage(const CImageOutputContext& context, CGradientStrip strip,
        int32_t length, COLORREF first, COLORREF second) override;
    // Takes the line colour before the fill, the reverse of the order used by the writers behind
    // it.
    std::string WriteBorderLineImage(const CImageOutputContext& context, CBorderLineStrip strip,
        int32_t length, int32_t thickness, COLORREF line, COLORREF fill) override;
};
