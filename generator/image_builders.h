// The decoration pictures that the image generator draws for a page (box
// backgrounds, gradient strips, frames, the background pixels of the render
// tree), as the page and layout writers ask for them. CSiteImageBuilders
// draws them; CNullImageBuilders draws nothing (tests of the writers).
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CProject;
class CProjectPage;
class CRenderNode;

// The frame pictures of one writing pass: identical sides and corners
// written in the pass share one file.
class CFramePass
{
public:
    virtual ~CFramePass() = default;
    // Writes the frame pictures of the node's box and returns the frame's
    // style rules; appends the frame's opening and closing markup to the
    // node's m_strText1 and m_strText2. A box without a frame writes nothing.
    virtual std::string Write(CRenderNode& node) = 0;
};

// Every writer returns the reference text of the file it wrote, or the empty
// text when it wrote none; the callers then leave the url() out.
class CImageBuilders
{
public:
    virtual ~CImageBuilders() = default;

    // The background picture of the context's box, by gradient type 0 to 11
    // (background kind 2) or by decoration 0 to 10 (kind 4).
    virtual std::string WriteBoxGradient(const CImageOutputContext& context, int32_t gradientType) = 0;
    virtual std::string WriteBoxDecoration(const CImageOutputContext& context, int32_t decoration) = 0;
    // One-pixel strips for page backgrounds: top to bottom, left to right.
    virtual std::string WriteVerticalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
        = 0;
    virtual std::string WriteHorizontalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
        = 0;
    virtual std::unique_ptr<CFramePass> BeginFramePass(const std::string& referringFolder,
        const std::string& imageFolder, bool relativeReferences, bool reuseIdenticalImages)
        = 0;
    // Fills the pixels and offsets of the render tree from the page and box
    // backgrounds; patternPaths are the pattern list (stored paths) that
    // numbered patterns index.
    virtual void PaintBackgrounds(CRenderNode& root, const CProject& project, const CProjectPage& page,
        const std::vector<std::string>& patternPaths)
        = 0;
};

// Draws nothing and writes no file: pages come out with their colours but
// without decoration pictures.
class CNullImageBuilders final : public CImageBuilders
{
public:
    std::string WriteBoxGradient(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteBoxDecoration(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteVerticalGradientImage(int32_t, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        return {};
    }
    std::string WriteHorizontalGradientImage(int32_t, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        return {};
    }
    std::unique_ptr<CFramePass> BeginFramePass(const std::string&, const std::string&, bool, bool) override;
    void PaintBackgrounds(
        CRenderNode&, const CProject&, const CProjectPage&, const std::vector<std::string>&) override
    {
    }
};
