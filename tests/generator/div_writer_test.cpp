/*
 * Checks the nested div markup of a page and the sub-menu script that goes with it, using small
 * box trees. CRenderNode::Build turns each tree into render nodes, which CDivWriter then walks, or
 * which CMenuScriptWriter scans before it writes. The markup is compared whole or searched for one
 * class, while the script is judged by its line count and a few telling lines.
 */
#include "generator/div_writer.h"
#include "generator/menu_script_writer.h"
#include "generator/render_node.h"

#include "box_tree_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

// Builds the nodes itself unless the caller passes a prepared tree, which lets a test change nodes
// between Build and writing; root then has no effect on the output.
std::string WriteDivs(CLayoutBox root, CRenderNode* prepared = nullptr)
{
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    CRenderNode& used = prepared ? *prepared : node;
    CDivWriter writer("/site", &used, "/site/images", true, true, false, false);
    writer.WriteNode(used, 0);
    return writer.m_strOutput;
}

TEST(DivWriter, LoneRoot)
{
    EXPECT_EQ(WriteDivs(MakeBox("sitemain", 10, 10)), "<div id=\"sitemain\">\r\n</div>\r\n");
}

TEST(DivWriter, WrappersFrameMarkupAndCustomTagsNestByDepth)
{
    // The root's 106 by 60 is this box with its space: 3 + 100 + 3 and 4 + 50 + 6. That space
    // brings the newssp wrapper, which group, having none, lacks.
    CLayoutBox spaced
        = Flexible(WithType(WithSpace(MakeBox("news", 100, 50), 3, 4, 3, 6), ElementType::EmptyBar), 20);
    // This tag has no line break, so the indentation of the second tag follows it on the same line
    // in the expected text.
    spaced.m_strCustomTagAfterDivStart = "<p>after start</p>";
    spaced.m_strCustomTagBeforeDivEnd = "<p>before end</p>\r\n";
    CLayoutBox root
        = MakeBox("sitemain", 106, 60, true, { spaced, Flexible(MakeBox("group", 10, 10), 20) });
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    node.m_vecChildren[0].m_strText1 = "<div class=\"frame\">\r\n";
    node.m_vecChildren[0].m_strText2 = "</div>\r\n";
    EXPECT_EQ(WriteDivs(root, &node),
        "<div id=\"sitemain\">\r\n"
        "  <div id=\"newssp\">\r\n"
        "    <div id=\"news\">\r\n"
        "      <div class=\"frame\">\r\n"
        "      <p>after start</p>"
        "    <p>before end</p>\r\n"
        "      <div class=\"bspc\">&nbsp;</div>\r\n"
        "      </div>\r\n"
        "    </div>\r\n"
        "    <div id=\"newsbot\"></div>\r\n"
        "  </div>\r\n"
        "  <div id=\"group\">\r\n"
        "  </div>\r\n"
        "</div>\r\n");
}

TEST(DivWriter, FlexibleElementWithoutBottomSpaceHasNoSpacerElement)
{
    const std::string markup = WriteDivs(MakeBox(
        "sitemain", 10, 10, true, { WithType(Flexible(MakeBox("e", 10, 10), 0), ElementType::EmptyBar) }));
    EXPECT_EQ(markup.find("bspc"), std::string::npos);
}

CLayoutBox Menu(const std::string& name, std::initializer_list<const char*> rows)
{
    CLayoutBox menu = WithType(MakeBox(name, 100, 20), ElementType::Menu);
    menu.m_element.m_vecRows.assign(rows.begin(), rows.end());
    return menu;
}

std::string WriteScript(CLayoutBox root)
{
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    CMenuScriptWriter writer(&node);
    writer.Scan(node);
    writer.Write();
    return writer.m_strScript;
}

int CountLines(const std::string& text)
{
    int lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

TEST(MenuScript, OnlyPagesWithSubMenusGetTheScript)
{
    // "O" in a text or link field does not count; only the third of a row.
    EXPECT_EQ(WriteScript(MakeBox(
                  "sitemain", 100, 100, true, { Menu("m", { "O", "O", "", "Home", "a.html", "X" }) })),
        "");

    // The menu sits in a group below the root, so the scan has to reach nested boxes.
    const std::string plain = WriteScript(MakeBox("sitemain", 100, 100, true,
        { MakeBox("g", 100, 20, false, { Menu("m", { "Home", "index.html", "", "More", "#", "O" }) }) }));
    // Without a select list the script lacks the 13 lines for the frame: 66 - 13 = 53.
    EXPECT_EQ(CountLines(plain), 66 - 13);
    EXPECT_NE(plain.find("function setshw(par, lay, lspc ,tspc, fclr) {\r\n"), std::string::npos);
    EXPECT_NE(plain.find("function hidlay(par, lay, fclr, bclr, bpos)\r\n"), std::string::npos);
    EXPECT_EQ(plain.find("objf"), std::string::npos);
    EXPECT_EQ(plain.rfind("<script type=\"text/javascript\">\r\n<!--\r\n", 0), 0u);
    EXPECT_NE(
        plain.find("    var re  = new RegExp(\"MSIE ([0-9]{1,}[\\.0-9]{0,})\");\r\n"), std::string::npos);

    // A ComboOptions box anywhere on the page brings the longer script, whose setshw takes the
    // extra parameter ifm.
    CLayoutBox combo = WithType(MakeBox("combo", 10, 10), ElementType::ComboOptions);
    const std::string framed
        = WriteScript(MakeBox("sitemain", 100, 100, true, { combo, Menu("m", { "More", "#", "O" }) }));
    EXPECT_EQ(CountLines(framed), 66);
    EXPECT_NE(framed.find("function setshw(par, lay, ifm, lspc ,tspc, fclr) {\r\n"), std::string::npos);
    EXPECT_NE(framed.find("  objf.style.height = \"0\";\r\n}\r\n//-->\r\n</script>\r\n"), std::string::npos);
}

} // namespace
