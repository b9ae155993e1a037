// The body markup of a page: one div per box, nested like the box tree and
// indented two blanks per level, with the spacer wrappers, frame markup,
// custom tags and bottom-space element that the box rules expect.
#pragma once

#include <string>

class CRenderNode;
struct CGenerationSettings;

class CDivWriter
{
public:
    CDivWriter(const std::string& pageFolder, CRenderNode* root, const std::string& imageFolder,
        bool relative, bool reuse, bool xhtml, bool hasComboOptions);

    // Appends the subtree's markup to m_strOutput.
    void WriteNode(CRenderNode& node, int depth);

    bool m_bXhtml;
    CRenderNode* m_pRenderRoot;
    std::string m_strPageFolder;
    std::string m_strImageFolder;
    std::string m_strOutput;
    bool m_bHasComboOptions;
    bool m_bRelativeImages;
    bool m_bReuseImages;
    // The image generator and options for the element writers; null: the
    // defaults, without pictures drawn.
    const CGenerationSettings* m_pSettings = nullptr;

private:
    void WriteDivStart(int depth, const std::string& name, const char* suffix, bool closeAtOnce);
    std::string WriteElementMarkup(CRenderNode& node, int depth) const;
};
