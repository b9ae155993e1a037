// The nested divisions of a page's body.
#include "generator/div_writer.h"

#include "generator/elements/element_code_generator.h"
#include "generator/render_node.h"
#include "model/box/layout_box.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

namespace {

// Writes a page's body as nested divs by walking the render tree depth first and appending to
// m_strOutput. For each node WriteNode opens the div, lets a fresh element generator supply the
// box's own markup, recurses into the children and then closes what it opened. The order of the
// appends is the order in the page, so moving a step changes the nesting.
std::string Indent(int depth)
{
    std::string text;
    AppendIndent(text, depth);
    return text;
}

} // namespace

CDivWriter::CDivWriter(const std::string& pageFolder, CRenderNode* root, const std::string& imageFolder,
    bool relative, bool reuse, bool xhtml, bool hasComboOptions)
    : m_bXhtml(xhtml)
    , m_pRenderRoot(root)
    , m_strPageFolder(pageFolder)
    , m_strImageFolder(imageFolder)
    , m_bHasComboOptions(hasComboOptions)
    , m_bRelativeImages(relative)
    , m_bReuseImages(reuse)
{
}

// The suffix becomes part of the id: a box "menu" with "sp" gives "menusp".
void CDivWriter::WriteDivStart(int depth, const std::string& name, const char* suffix, bool closeAtOnce)
{
    m_strOutput += Indent(depth) + "<div id=\"" + EscapeHtmlText(name + suffix)
        + (closeAtOnce ? "\"></div>\r\n" : "\">\r\n");
}

std::string CDivWriter::WriteElementMarkup(CRenderNode& node, int depth) const
{
    CElementCodeGenerator generator(&node, m_strPageFolder, m_strImageFolder, depth, m_bRelativeImages,
        m_bReuseImages, m_bXhtml, m_bHasComboOptions);
    generator.WriteMarkup();
    return generator.GetMarkup();
}

void CDivWriter::WriteNode(CRenderNode& node, int depth)
{
    const CLayoutBox& box = *node.m_pBox;
    const RECT& space = box.m_rcSpace;
    // One positive side is enough for a wrapper; zero or negative spaces on all four sides give
    // none. The wrapper pushes the box's own div one level deeper.
    const bool wrapped = space.left > 0 || space.top > 0 || space.right > 0 || space.bottom > 0;
    const bool element = box.m_nType != int32_t(ElementType::Group);
    if (wrapped) {
        WriteDivStart(depth, box.m_strName, "sp", false);
        ++depth;
    }
    WriteDivStart(depth, box.m_strName, "", false);
    if (!node.m_strText1.empty()) {
        m_strOutput += Indent(depth + 1) + node.m_strText1;
    }
    if (!box.m_strCustomTagAfterDivStart.empty()) {
        m_strOutput += Indent(depth + 1) + box.m_strCustomTagAfterDivStart;
    }
    m_strOutput += WriteElementMarkup(node, depth + 1);
    for (CRenderNode& child : node.m_vecChildren) {
        WriteNode(child, depth + 1);
    }
    if (!box.m_strCustomTagBeforeDivEnd.empty()) {
        m_strOutput += Indent(depth) + box.m_strCustomTagBeforeDivEnd;
    }
    if (box.m_bFlexibleHeight && element && box.m_nBottomSpace > 0) {
        // XHTML is read as XML, which knows no "&nbsp;".
        m_strOutput += Indent(depth + 1)
            + (m_bXhtml ? "<div class=\"bspc\">&#160;</div>\r\n" : "<div class=\"bspc\">&nbsp;</div>\r\n");
    }
    if (!node.m_strText2.empty()) {
        m_strOutput += Indent(depth + 1) + node.m_strText2;
    }
    m_strOutput += Indent(depth) + "</div>\r\n";
    if (wrapped) {
        // This empty div stands after the box's div but inside the wrapper, so it follows the
        // box's bottom edge when the height grows.
        if (space.bottom > 0 && box.m_bFlexibleHeight) {
            WriteDivStart(depth, box.m_strName, "bot", true);
        }
        m_strOutput += Indent(depth - 1) + "</div>\r\n";
    }
}
