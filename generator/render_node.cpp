// The render tree.
#include "generator/render_node.h"

#include "model/box/layout_box.h"

// Mirrors the page's boxes in nodes that hold their children by value and point back at their
// parent. Those back pointers hold only while the nodes stay in place, so copying sets them anew
// through the subtree. The copied top node keeps its source's parent, and both trees share the
// same boxes.
CRenderNode::CRenderNode(const CRenderNode& other)
    : m_pBox(other.m_pBox)
    , m_pParent(other.m_pParent)
    , m_strText1(other.m_strText1)
    , m_strText2(other.m_strText2)
    , m_nValue1(other.m_nValue1)
    , m_nValue2(other.m_nValue2)
    , m_vecPixels(other.m_vecPixels)
    , m_aSideImages(other.m_aSideImages)
    , m_vecChildren(other.m_vecChildren)
{
    RelinkChildren();
}

CRenderNode& CRenderNode::operator=(const CRenderNode& other)
{
    if (this != &other) {
        m_pBox = other.m_pBox;
        m_pParent = other.m_pParent;
        m_strText1 = other.m_strText1;
        m_strText2 = other.m_strText2;
        m_nValue1 = other.m_nValue1;
        m_nValue2 = other.m_nValue2;
        m_vecPixels = other.m_vecPixels;
        m_aSideImages = other.m_aSideImages;
        m_vecChildren = other.m_vecChildren;
        // Until here the copied children still name the source node as their parent.
        RelinkChildren();
    }
    return *this;
}

void CRenderNode::RelinkChildren()
{
    for (CRenderNode& child : m_vecChildren) {
        child.m_pParent = this;
        child.RelinkChildren();
    }
}

void CRenderNode::Build(CLayoutBox& box, CRenderNode& node, CRenderNode* parent)
{
    node.m_pBox = &box;
    node.m_pParent = parent;
    // Sized once before the recursion, so the parent pointers stay valid.
    node.m_vecChildren.clear();
    node.m_vecChildren.resize(box.m_vecChildren.size());
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        Build(box.m_vecChildren[i], node.m_vecChildren[i], &node);
    }
}

void CRenderNode::ClearMarkup()
{
    m_strText1.clear();
    m_strText2.clear();
    // Pixels, offsets and links stay, so another style pass can follow without painting again.
    m_aSideImages = {};
    for (CRenderNode& child : m_vecChildren) {
        child.ClearMarkup();
    }
}
