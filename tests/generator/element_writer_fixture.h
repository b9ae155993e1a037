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
#include "tests/generator/recording_builders.h"
#include "tests/generator/site_fixtures.h"
#include "tests/support/scratch_folder.h"

#include <string>

namespace tessellon_test {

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
