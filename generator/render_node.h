// The generation-time mirror of a page's box tree: one node per box, carrying
// the box's background pixels and the frame markup that the style pass makes
// for the body pass.
#pragma once

#include "imaging/frame_edges.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CLayoutBox;

class CRenderNode
{
public:
    CRenderNode() = default;
    // Copies the whole subtree; the copy's children point at the copy.
    CRenderNode(const CRenderNode& other);
    CRenderNode& operator=(const CRenderNode& other);

    // Makes node the mirror of box and its subtree; parent is null at the
    // root. The boxes are the page's own: some element writers store
    // first-use defaults in them.
    static void Build(CLayoutBox& box, CRenderNode& node, CRenderNode* parent);

    // Empties the frame markup and side pictures of this node and every descendant.
    void ClearMarkup();

    CLayoutBox* m_pBox = nullptr;
    CRenderNode* m_pParent = nullptr;
    // Frame markup written right after the box's div start, and before its end.
    std::string m_strText1;
    std::string m_strText2;
    // The node's x and y offset inside its parent's pixels.
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    // The box's background, width x height COLORREF values, row by row.
    std::vector<uint32_t> m_vecPixels;
    // The frame's side pictures, left, top, right, bottom, as the frame pass
    // wrote them; its corner pictures are made from them.
    std::array<CFrameSideImage, 4> m_aSideImages;
    std::vector<CRenderNode> m_vecChildren;

private:
    void RelinkChildren();
};
