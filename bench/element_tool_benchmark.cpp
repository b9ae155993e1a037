// The Element Tool where the user waits: a switch to a box of another kind
// (the pages of both kinds loaded, the tabs shown, the view repainted) and
// one typed width on the Common page (the box written, the view repainted),
// on pages of 500 and 2,000 boxes, with the tool's real pages and window.
// Goal: under 16 ms each, growing linearly. Needs a display (xvfb-run).
#include "bench/row_page.h"
#include "controls/tab_strip.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/options/layout_draw_style.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

namespace {

// Rows of 19 boxes of every kind under the page's root.
CLayoutBox MakePage(int boxes)
{
    return MakeRowPage(boxes, [](int number, int) { return int32_t(1 + number % 29); }, [](int) { return false; });
}

// Handles what is queued and paints what was invalidated, as the main loop
// would before the next user action.
void Settle(wxWindow* window)
{
    wxTheApp->ProcessPendingEvents();
    window->Update();
}

class CTool
{
public:
    explicit CTool(int boxes)
        : m_project(CProject::WorkFolder::kNone)
    {
        m_project.m_pCurrentPage->m_root = MakePage(boxes);
        m_style.m_bShowSize = true;
        CElementToolServices services;
        services.m_pProject = &m_project;
        services.m_pDrawStyle = &m_style;
        services.m_fnAddPages = AddElementPages;
        m_pWindow = new CDialogElementTool(nullptr, std::move(services));
        m_pWindow->Show();
        while (!m_pWindow->IsPageAreaFitted()) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
        m_pWindow->SetCurrentBox(nullptr);
        Settle(m_pWindow);
    }
    ~CTool()
    {
        m_pWindow->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The scope item of the first box of the kind.
    int ItemOfKind(int32_t kind) const
    {
        const auto& items = m_pWindow->Core().GetScopeItems();
        for (size_t i = kFirstBoxItem; i < items.size(); ++i) {
            if (items[i].m_pBox && items[i].m_pBox->m_nType == kind) {
                return int(i);
            }
        }
        return kFirstBoxItem;
    }

    CProject m_project;
    CLayoutDrawStyle m_style;
    CDialogElementTool* m_pWindow = nullptr;
};

void BM_KindSwitch(benchmark::State& state)
{
    CTool tool(int(state.range(0)));
    // A Menu box and a Big List Box: two special tabs each, other pages.
    const int items[] = { tool.ItemOfKind(2), tool.ItemOfKind(20) };
    int turn = 0;
    for (auto _ : state) {
        tool.m_pWindow->Core().SelectScope(items[turn++ % 2]);
        Settle(tool.m_pWindow);
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal < 16 ms");
}
BENCHMARK(BM_KindSwitch)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_TypedWidth(benchmark::State& state)
{
    CTool tool(int(state.range(0)));
    tool.m_pWindow->Core().SelectScope(tool.ItemOfKind(2));
    tool.m_pWindow->ShowCommonTab();
    Settle(tool.m_pWindow);
    auto* width = dynamic_cast<wxTextCtrl*>(tool.m_pWindow->Surface(PageKind::Common)->Find(kCommonWidth));
    int turn = 0;
    for (auto _ : state) {
        width->SetValue(turn++ % 2 ? "60" : "50");
        Settle(tool.m_pWindow);
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal < 16 ms");
}
BENCHMARK(BM_TypedWidth)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    wxTheApp->CallOnInit();
    FillCharsetTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
