#include "model/box/layout_box.h"

#include <array>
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
    static constexpr std::array<const char*, kElementTypeCount> kShortNames = {
        "Multi",
        "Logo",
        "Menu",
        "Advert",
        "Quick",
        "Search",
        "Tag",
        "Line",
        "Empty",
        "Box",
        "Box",
        "Box",
        "Box",
        "Box",
        "Box",
        "Big",
        "Mixed",
        "Shade",
        "",
        "Link",
        "List",
        "Panel",
        "CList",
        "Flash",
        "Hover",
        "Java",
        "Text",
        "Free",
        "Icons",
        "",
    };
    if (m_nType < 0 || m_nType >= kElementTypeCount) {
        return std::string();
    }
    return kShortNames[size_t(m_nType)];
}
