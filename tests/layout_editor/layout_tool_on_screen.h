// A Layout Tool window on the screen over the standard page (760 × 600) and
// a small template library in a scratch folder, for the tests that drive it
// with the system's pointer.
#pragma once

#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/options/global_option.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <vector>

class CLayoutToolOnScreen : public testing::Test
{
protected:
    struct STemplateRow
    {
        const char* name;
        const char* title;
        COLORREF colour;
        int type;
    };

    // The library holds the rows, the first builtIn of them built in; the
    // list shows in the mode at the width.
    CLayoutToolOnScreen(const std::vector<STemplateRow>& rows, int builtIn, int listMode, int listWidth)
        : m_project(CProject::WorkFolder::kNone)
        , m_options(m_harness.Make())
    {
        m_project.m_pCurrentPage->m_nWidth = 760;
        m_project.m_pCurrentPage->m_nHeight = 600;
        m_project.m_pCurrentPage->m_root = layouttest::MakeStandardPage();
        m_options->m_nLayoutListMode = listMode;
        m_options->m_nLayoutListRightX = listWidth;

        auto templates = std::make_unique<CLayoutTemplateLibrary>(nullptr,
            CLayoutTemplateFolders {
                m_scratch.Path("data/Layouts"), m_scratch.Path("home/user"), m_scratch.Path("data") });
        for (const STemplateRow& row : rows) {
            CLayoutBox box = boxtest::Leaf(row.name, 300, 80, {}, row.type);
            box.m_strTitle = row.title;
            box.m_background.m_nKind = 1;
            box.m_background.m_clrColor = row.colour;
            templates->m_vecTemplates.push_back(box);
        }
        templates->m_nBuiltInCount = builtIn;
        m_pTemplates = templates.get();

        CLayoutToolWindowServices services;
        services.m_pProject = &m_project;
        services.m_pOptions = m_options.get();
        services.m_pOwnTemplates = std::move(templates);
        services.m_pDrawStyle = &m_harness.m_style;
        services.m_pQuestions = &m_questions;
        services.m_pClock = &m_clock;
        m_window = new CDialogLayoutTool(
            nullptr, std::move(services), CLayoutToolSettings::FromOptions(*m_options));
        m_window->SetClientSize(900, 640);
        m_window->Move(20, 20);
        m_window->Show();
        m_window->Raise();
        FlushEvents();
        m_window->ArrangeControls();
        // Give the display the time to map and draw the new window.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~CLayoutToolOnScreen() override
    {
        m_window->Destroy();
        FlushEvents();
    }

    CMultiLayoutList& Pane() { return *m_window->TemplateList(); }
    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }
    void MoveTo(wxPoint point)
    {
        m_input.MouseMove(point);
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    COptionHarness m_harness;
    CProject m_project;
    std::unique_ptr<CGlobalOption> m_options;
    CScriptedPrompter m_questions;
    layouttest::CFakeClock m_clock;
    CLayoutTemplateLibrary* m_pTemplates = nullptr;
    CDialogLayoutTool* m_window = nullptr;
    wxUIActionSimulator m_input;
};
