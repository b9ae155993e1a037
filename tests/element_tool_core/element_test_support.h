// The Element Tool's core under test: a fake control surface, a project
// with a small tree, counters for what the pages report, and a byte
// snapshot of a tree (as the layout file stores it) to tell writes apart.
#pragma once

#include "element_tool/core/property_page.h"
#include "model/project/project.h"
#include "tests/element_tool_core/element_core_fakes.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace elementtest {

// The user at a control: the control changes, then the page hears of it.
inline void Type(CFakeControlSurface& surface, CPropertyPage& page, int id, const std::string& text)
{
    surface.SetText(id, text);
    page.OnChange(id);
}
inline void Choose(CFakeControlSurface& surface, CPropertyPage& page, int id, int index)
{
    surface.SetSelection(id, index);
    page.OnChange(id);
}
inline void Tick(CFakeControlSurface& surface, CPropertyPage& page, int id, bool checked)
{
    surface.SetChecked(id, checked);
    page.OnChange(id);
}
inline void Pick(CFakeControlSurface& surface, CPropertyPage& page, int id, CColorChoice choice)
{
    surface.SetColor(id, choice);
    page.OnChange(id);
}

// "sitemain" over a Logo "header", a "content" group of a Menu "menu" and a
// Box "news", and a Tag "footer".
inline CLayoutBox SmallPageTree()
{
    using boxtest::Group;
    using boxtest::Leaf;
    CLayoutBox root = Group("sitemain", true, 760, 600,
        { Leaf("header", 760, 100, {}, 1),
            Group("content", false, 760, 400, { Leaf("menu", 200, 400, {}, 2), Leaf("news", 560, 400, {}, 9) }),
            Leaf("footer", 760, 100, {}, 6) });
    root.LinkParents(nullptr);
    return root;
}

class CPageFixture : public ::testing::Test
{
protected:
    CPageFixture()
        : m_project(CProject::WorkFolder::kNone)
    {
        Root() = SmallPageTree();
        m_context.m_pProject = &m_project;
        m_context.m_pPrompter = &m_prompter;
        m_context.m_fnMarkModified = [this] { ++m_nModified; };
        m_context.m_fnRepaintPreview = [this] { ++m_nRepaints; };
        m_context.m_fnRenameCurrent = [this] { ++m_nRenames; };
        m_context.m_fnShowHelp = [this](int, const std::string& picture) { m_vecHelp.push_back(picture); };
    }

    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutBox& Box(const std::string& name) { return *Root().FindByName(name); }
    void ResetCounts() { m_nModified = m_nRepaints = m_nRenames = 0; }

    CProject m_project;
    CScriptedPrompter m_prompter;
    CPageContext m_context;
    CFakeControlSurface m_surface;
    int m_nModified = 0;
    int m_nRepaints = 0;
    int m_nRenames = 0;
    std::vector<std::string> m_vecHelp;
};

} // namespace elementtest
