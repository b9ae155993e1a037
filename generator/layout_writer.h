// The style rules of a page's boxes: for every box, in tree order, its
// spacer wrapper, its positioned rule with size, background and font, its
// frame, its bottom space, its element's rules and the user's custom style.
#pragma once

#include "generator/rule_pair.h"

#include <memory>
#include <string>
#include <unordered_map>

class CFramePass;
class CImageBuilders;
class CLayoutBox;
class CRenderNode;
struct CGenerationSettings;

class CLayoutWriter
{
public:
    CLayoutWriter(CRenderNode* root, const std::string& referringFolder, const CGenerationSettings& settings);
    ~CLayoutWriter();
    CLayoutWriter(const CLayoutWriter&) = delete;
    CLayoutWriter& operator=(const CLayoutWriter&) = delete;

    // Writes the whole tree; align is the page's alignment (1 float left,
    // 2 centred, 3 float right), given to the root's rule only.
    void Write(int align);

    CRenderNode* m_pRenderRoot;
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    std::string m_strOutput;
    CRuleList m_listRules;
    bool m_bRelativeImages = false;
    bool m_bOnePixelFont = false;
    bool m_bReuseImages = false;
    bool m_bXhtml = false;
    bool m_bHasComboOptions = false;
    bool m_bCollectRules = false;

private:
    // Fills m_mapMenuZIndex for the subtree; returns the node's value.
    int CollectMenuZIndexes(const CRenderNode& node);
    void WriteBox(CRenderNode& node, bool parentVertical, const std::string& alignText, bool isRoot);
    std::string WriteSpacerRule(const CLayoutBox& box, const char* suffix, int width, int height,
        bool writeHeight, bool floatLeft, bool clearBoth, int z) const;
    std::string WriteBottomSpaceRule(const CLayoutBox& box) const;
    std::string WriteFontCss(const CLayoutBox& box) const;
    std::string WriteBackgroundCss(const CLayoutBox& box) const;
    std::string WriteFrameCss(CRenderNode& node);
    std::string WriteElementCss(CRenderNode& node) const;

    const CGenerationSettings& m_settings;
    // Frame pictures already written in this pass.
    std::unique_ptr<CFramePass> m_pFramePass;
    // MenuZIndex of every node of the tree being written.
    std::unordered_map<const CRenderNode*, int> m_mapMenuZIndex;
};

// The z-index a box needs so that the pop-up menus inside it stay on top:
// a menu's own value when it applies it to its groups (at least 1), else
// 90; for other boxes the first such value among their descendants; 0
// when there is no menu below.
int MenuZIndex(const CRenderNode& node);
