#include "model/box/layout_box.h"

#include "model/box/element_kinds.h"

#include <utility>

// The source may lie inside this box's subtree (a child assigned to its
// parent) or hold this box (a box assigned from an ancestor). So the source's
// children are copied out before anything here changes, and the old children
// are dropped only when the source is no longer needed.
CLayoutBox& CLayoutBox::operator=(const CLayoutBox& other)
{
    if (this != &other) {
        std::vector<CLayoutBox> children = other.m_vecChildren;
        CopyProperties(other);
        m_vecChildren = std::move(children);
    }
    return *this;
}

CLayoutBox& CLayoutBox::operator=(CLayoutBox&& other) noexcept
{
    if (this != &other) {
        std::vector<CLayoutBox> children = std::move(other.m_vecChildren);
        CLayoutBoxProperties::operator=(std::move(other));
        m_vecChildren = std::move(children);
    }
    return *this;
}

void CLayoutBox::CopyProperties(const CLayoutBox& other)
{
    CLayoutBoxProperties::operator=(other);
}

void CLayoutBox::LinkParents(CLayoutBox* parent)
{
    m_pParent = parent;
    for (CLayoutBox& child : m_vecChildren) {
        child.LinkParents(this);
    }
}

std::string CLayoutBox::GetTypeShortName() const
{
    const CElementKindRow* kind = FindElementKind(m_nType);
    return kind ? kind->m_pszShortName : std::string();
}
