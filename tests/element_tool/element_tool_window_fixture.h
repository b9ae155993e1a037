// The Element Tool over the small page tree, shown, with the pages a page
// set adds (none: the tool's own pages only); its questions are scripted and
// its layout view shows the boxes' sizes. Given an owner, the tool answers
// a close request as the program's tool windows do: it hides.
#pragma once

#include "controls/tab_strip.h"
#include "controls/tool_window_close.h"
#include "element_tool/element_tool_window.h"
#include "model/options/layout_draw_style.h"
#include "model/tables/charset_table.h"
#include "tests/element_tool_core/element_test_support.h"
#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>

class CElementToolWindowFixture : public testing::Test
{
protected:
    explicit CElementToolWindowFixture(ElementPageSet pages = {}, wxWindow* owner = nullptr)
        : m_pOwner(owner)
        , m_project(CProject::WorkFolder::kNone)
    {
        m_project.m_pCurrentPage->m_root = elementtest::SmallPageTree();
        FillCharsetTable();
        m_style.m_bShowSize = true;
        CElementToolServices services;
        services.m_pProject = &m_project;
        services.m_pCurrentBox = &m_owner;
        services.m_pDrawStyle = &m_style;
        services.m_pPrompter = &m_prompter;
        services.m_fnMarkModified = [this] { ++m_nModified; };
        services.m_fnAddPages = std::move(pages);
        m_window = new CDialogElementTool(owner, std::move(services));
        if (owner)
            KeepToolWindowWhileOwnerLives(m_window);
        m_window->Move(20, 20);
        m_window->Show();
        m_window->Raise();
        FlushEvents();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~CElementToolWindowFixture() override
    {
        m_window->Destroy();
        if (m_pOwner)
            m_pOwner->Destroy();
        FlushEvents();
    }

    CLayoutBox& Box(const std::string& name) { return *m_project.m_pCurrentPage->m_root.FindByName(name); }

    // The tab of the page chosen, as a click on it chooses it.
    void SelectTabOf(PageKind page)
    {
        const std::vector<CElementTab>& tabs = m_window->Core().GetTabs();
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].m_page == page) {
                m_window->Tabs()->SetSelection(int(i), true);
            }
        }
        FlushEvents();
        ASSERT_EQ(m_window->Core().GetCurrentPageKind(), page);
    }

    wxWindow* m_pOwner = nullptr;
    CProject m_project;
    CCurrentBox m_owner { m_project };
    CLayoutDrawStyle m_style;
    CScriptedPrompter m_prompter;
    int m_nModified = 0;
    CDialogElementTool* m_window = nullptr;
};
