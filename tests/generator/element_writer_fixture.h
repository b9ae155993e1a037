// Test support of the element writers' tests: an image generator that
// records what it is asked to draw and names the pictures like the real one,
// and a scratch site with a user picture and the program's stock pictures in
// which one element box is written.
#pragma once

#include "generator/elements/element_code_generator.h"
#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "model/box/layout_box.h"

#include "tests/generator/box_tree_builder.h"
#include "tests/generator/null_frame_pass.h"
#include "tests/generator/site_fixtures.h"
#include "tests/support/scratch_folder.h"

#include <string>

namespace tessellon_test {

// Records the text pictures asked for and names them like the real writers.
class CRecordingBuilders : public CImageBuilders
{
public:
    std::string WriteBoxGradient(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteBoxDecoration(const CImageOutputContext&, int32_t) override { return {}; }
    std::string WriteVerticalGradientImage(
        int32_t length, const CImageOutputContext&, COLORREF, COLORREF) override
    {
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
        return "images/strip" + std::to_string(int(strip)) + "-" + std::to_string(length) + ".gif";
    }
    std::string WriteSymbolImage(const CImageOutputContext&, const CSymbolPicture& picture) override
    {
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

    CLogoTextPicture m_logo;
    CAdvertTextPicture m_advert;
    CSymbolPicture m_symbol;
};

struct CWritten
{
    std::string m_strStyle;
    std::string m_strMarkup;
};

// A scratch site folder with its image folder, a user picture and the
// program's stock pictures.
class ElementWriterFixture
{
public:
    ElementWriterFixture()
    {
        fs::create_directories(m_scratch.Path("site/images"));
        // The user's picture differs from the stock pictures, so that a copy
        // of one is never taken for the other.
        WriteFile(m_scratch.Path("my pictures/photo.gif"), TinyGif() + std::string(1, '\0'));
        WriteFile(m_scratch.Path("data/Icons/search/zarrb.gif"), TinyGif());
        WriteFile(m_scratch.Path("data/Icons/search/own button.gif"), TinyGif());
        WriteFile(m_scratch.Path("data/Icons/home.gif"), TinyGif());
        for (const char* stock : { "50x50.jpg", "64x64.jpg", "110x72.jpg", "120x80.jpg" }) {
            WriteFile(m_scratch.Path(std::string("data/resource/") + stock), TinyGif());
        }
        // Beside the stock folders, for names that try to leave them.
        WriteFile(m_scratch.Path("data/secret.gif"), TinyGif());
        WriteFile(m_scratch.Path("data/Icons/secret.gif"), TinyGif());
    }

    std::string Picture() const { return m_scratch.Path("my pictures/photo.gif"); }

    // Writes the rules (depth 0) and the markup (depth 1) of the box; the
    // box keeps what the writers stored in it.
    CWritten Write(CLayoutBox& box, bool xhtml = false)
    {
        CRenderNode node;
        CRenderNode::Build(box, node, nullptr);
        CElementCodeGenerator style(&node, m_scratch.Path("site"), m_scratch.Path("site/images"), 0, true,
            false, xhtml, false, &m_settings);
        style.WriteStyle();
        CElementCodeGenerator markup(&node, m_scratch.Path("site"), m_scratch.Path("site/images"), 1, true,
            false, xhtml, false, &m_settings);
        markup.WriteMarkup();
        return { style.GetOutput(), markup.GetMarkup() };
    }

    CScratchFolder m_scratch;
    CRecordingBuilders m_builders;
    CGenerationSettings m_settings;
};

inline CLayoutBox Element(ElementType type, const char* name = "el", int width = 200, int height = 40)
{
    return WithType(MakeBox(name, width, height), type);
}

} // namespace tessellon_test
