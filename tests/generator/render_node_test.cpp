/*
 * Builds render trees from small box trees and checks that they mirror the boxes, that a copied
 * tree is linked within itself, and that clearing the markup leaves other data alone. ExpectLinked
 * walks both trees in step and serves the built tree and its copy alike. The boxes must outlive
 * the nodes, which point at them.
 */
#include "generator/render_node.h"

#include "box_tree_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

void ExpectLinked(const CRenderNode& node, const CLayoutBox& box)
{
    ASSERT_EQ(node.m_pBox, &box);
    // Equal counts must hold before the loop, which uses the node's index on the box's children
    // too.
    ASSERT_EQ(node.m_vecChildren.size(), box.m_vecChildren.size());
    for (size_t i = 0; i < node.m_vecChildren.size(); ++i) {
        EXPECT_EQ(node.m_vecChildren[i].m_pParent, &node);
        ExpectLinked(node.m_vecChildren[i], box.m_vecChildren[i]);
    }
}

TEST(RenderNode, MirrorsTheBoxTreeWithParentLinks)
{
    CLayoutBox root = MakeBox("sitemain", 300, 200, true,
        { MakeBox("a", 300, 50),
            MakeBox("b", 300, 100, false, { MakeBox("b1", 150, 100), MakeBox("b2", 150, 100) }),
            MakeBox("c", 300, 50) });
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    EXPECT_EQ(node.m_pParent, nullptr);
    ExpectLinked(node, root);
    EXPECT_EQ(node.m_vecChildren[1].m_vecChildren[1].m_pParent->m_pParent, &node);

    // A copy is a tree of its own: its nodes lead back to the copy's root.
    node.m_vecChildren[1].m_vecPixels = { 1, 2, 3 };
    // Both trees point at the same boxes, so the copy is compared with root again while its parent
    // links must differ.
    const CRenderNode copy = node;
    ExpectLinked(copy, root);
    EXPECT_EQ(copy.m_vecChildren[1].m_vecChildren[0].m_pParent->m_pParent, &copy);
    EXPECT_EQ(copy.m_vecChildren[1].m_vecPixels, node.m_vecChildren[1].m_vecPixels);
}

TEST(RenderNode, ClearMarkupKeepsPixelsAndOffsets)
{
    CLayoutBox root
        = MakeBox("sitemain", 10, 10, true, { MakeBox("a", 10, 5, true, { MakeBox("a1", 10, 5) }) });
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    CRenderNode& leaf = node.m_vecChildren[0].m_vecChildren[0];
    leaf.m_strText1 = "<div>";
    leaf.m_strText2 = "</div>";
    leaf.m_nValue1 = 4;
    leaf.m_vecPixels = { 7 };
    node.m_strText1 = "x";
    // Called on the root alone, this must also empty the texts of the leaf two levels down.
    node.ClearMarkup();
    EXPECT_EQ(node.m_strText1, "");
    EXPECT_EQ(leaf.m_strText1, "");
    EXPECT_EQ(leaf.m_strText2, "");
    EXPECT_EQ(leaf.m_nValue1, 4);
    EXPECT_EQ(leaf.m_vecPixels, std::vector<uint32_t> { 7 });
}

} // namespace
