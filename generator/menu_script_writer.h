// The pop-up menu script of a page's head: the functions that menus with
// sub-menus call from their mouse handlers, written only when a menu has one.
#pragma once

#include <string>

class CRenderNode;

class CMenuScriptWriter
{
public:
    explicit CMenuScriptWriter(CRenderNode* root)
        : m_pRenderRoot(root)
    {
    }

    // Notes whether the subtree holds a sub-menu row or a Combo Options box.
    void Scan(const CRenderNode& node);
    // The script, or nothing without sub-menus. With a Combo Options box
    // the functions also move the frame that covers select lists in old
    // Internet Explorer versions.
    void Write();

    CRenderNode* m_pRenderRoot;
    std::string m_strScript;
    bool m_bHasSubMenus = false;
    bool m_bHasComboOptions = false;
};
