// Dispatch of an element box to the writers of its kind.
#include "generator/elements/element_code_generator.h"

#include "generator/render_node.h"
#include "model/box/layout_box.h"

#include <utility>

// A stand-in: no element kind has its writers yet, so every row is empty
// and an element box's contents (its text, picture, form or menu) are not
// written; the layout and div writers still place and style the box
// itself. The writers of the 29 kinds fill their rows as they are built.
const std::array<CElementCodeGenerator::CKindWriters, 30> CElementCodeGenerator::s_kindWriters = {};

bool CElementCodeGenerator::HasKindWriters(int32_t kind)
{
    if (kind < 1 || kind >= int32_t(s_kindWriters.size())) {
        return false;
    }
    const CKindWriters& writers = s_kindWriters[size_t(kind)];
    return writers.m_pStyle || writers.m_pMarkup;
}

CElementCodeGenerator::CElementCodeGenerator(CRenderNode* node, std::string referringFolder,
    std::string imageFolder, int32_t depth, bool relativeImageRefs, bool reuseIdenticalImages, bool xhtml,
    bool pageHasSelectList)
    : m_bXhtml(xhtml)
    , m_strReferringFolder(std::move(referringFolder))
    , m_strImageFolder(std::move(imageFolder))
    , m_nDepth(depth)
    , m_pNode(node)
    , m_pBox(node->m_pBox)
    , m_bRelativeImageRefs(relativeImageRefs)
    , m_bReuseIdenticalImages(reuseIdenticalImages)
    , m_bPageHasSelectList(pageHasSelectList)
{
}

const CElementCodeGenerator::CKindWriters* CElementCodeGenerator::FindWriters() const
{
    const int32_t kind = m_pBox->m_nType;
    if (kind < 1 || kind >= int32_t(s_kindWriters.size())) {
        return nullptr;
    }
    return &s_kindWriters[size_t(kind)];
}

void CElementCodeGenerator::WriteStyle()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pStyle) {
        (this->*writers->m_pStyle)();
    }
}

void CElementCodeGenerator::WriteMarkup()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pMarkup) {
        (this->*writers->m_pMarkup)();
    }
}

CImageOutputContext CElementCodeGenerator::MakeImageContext() const
{
    return CImageOutputContext(
        m_pBox, m_strReferringFolder, m_strImageFolder, m_bRelativeImageRefs, m_bReuseIdenticalImages);
}
