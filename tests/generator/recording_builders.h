// Test support: an image generator that records what it is asked to draw
// and names the pictures like the real one, without writing any.
#pragma once

#include "generator/image_builders.h"

#include "tests/generator/null_frame_pass.h"

#include <string>

namespace tessellon_test {

// Records the text pictures asked for and names them like the real writers.
class CRecordingBuilders : public CImageBuilders
{
public:
    // Box gradients and decorations get an empty name and leave no trace, so a test cannot tell
    // from this class that one was asked for.
    std::string WriteBoxGradient(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteBoxDecoration(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteVerticalGradientImage(
        int32_t length, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        // The name depends on the length alone: a length of 40 gives images/uds40.gif whatever the
        // two colours, so gradients of equal length share a name.
        return "images/uds" + std::to_string(length) + ".gif";
    }
    std::string WriteHorizontalGradientImage(
        int32_t length, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        return "images/lrs" + std::to_string(length) + ".gif";
    }
    std::string WriteGradientStripImage(
        const CImageOutputContext&, CGradientStrip strip, int32_t length, COLORREF, COLORREF) override
    {
        // The strip goes in as its number, which keeps different strips of one length apart: value
        // 2 with length 24 gives images/strip2-24.gif.
        return "images/strip" + std::to_string(int(strip)) + "-" + std::to_string(length) + ".gif";
    }
    std::string WriteSymbolImage(const CImageOutputContext&, const CSymbolPicture& picture) override
    {
        // A later call replaces the picture kept before and returns the same name, so a test sees
        // the last symbol asked for.
        m_symbol = picture;
        return "images/sym1.gif";
    }
    std::string WriteListBulletImage(const CImageOutputContext&, int32_t mode, COLORREF) override
    {
        return "images/li" + std::to_string(mode) + ".gif";
    }
    std::string WriteMoreArrowImage(const CImageOutputContext&, COLORREF) override
    {
        return "images/mo1.gif";
    }
    std::string WritePlaceholderImage(const CImageOutputContext&, int32_t width, int32_t height) override
    {
        return "images/tem" + std::to_string(width) + "x" + std::to_string(height) + ".gif";
    }
    std::string WriteBorderLineImage(
        const CImageOutputContext&, CBorderLineStrip, int32_t, int32_t, COLORREF, COLORREF) override
    {
        return "images/brl.gif";
    }
    std::unique_ptr<CFramePass> BeginFramePass(const std::string&, const std::string&, bool, bool) override
    {
        // The caller owns the new pass; the names and flags passed in are ignored.
        return std::make_unique<CNullFramePass>();
    }
    void PaintBackgrounds(
        CRenderNode&, const CProject&, const CProjectPage&, const std::vector<std::string>&) override
    {
    }
    std::string WriteLogoTextImage(const CImageOutputContext&, const CLogoTextPicture& picture) override
    {
        m_logo = picture;
        return "images/logo1.gif";
    }
    std::string WriteAdvertTextImage(const CImageOutputContext&, const CAdvertTextPicture& picture) override
    {
        m_advert = picture;
        return "images/adv1.jpg";
    }

    // These hold the arguments of the latest matching Write call, and their default values until
    // one is made.
    CLogoTextPicture m_logo;
    CAdvertTextPicture m_advert;
    CSymbolPicture m_symbol;
};

} // namespace tessellon_test
