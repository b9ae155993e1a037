// The Element Tool where the user waits, with the tool's real pages and
// window, each measured as the user meets it: the main loop runs until the
// window has drawn what was asked and nothing waits, so the toolkit's
// layout and painting count. Every figure is main-thread CPU.
// - a switch to a box of each kind (from a Logo box, so that the kind's own
//   page shows) on a page of 500 boxes, and to a Menu box on 2,000 boxes;
//   goal under 16 ms;
// - one typed width on the Common page; goal under 16 ms;
// - the first showing of a tool made as at start-up, no page made yet,
//   with a box of each kind current; goal under 200 ms;
// - the pages made while the program is idle: every step, and the longest;
//   goal under 50 ms a step.
// Needs a display (xvfb-run).
#include "bench/row_page.h"
#include "controls/tab_strip.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/options/layout_draw_style.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <sys/resource.h>
#include <time.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLogo = 1;
constexpr int32_t kMenu = 2;
constexpr int32_t kAdvert = 3;

// Rows of 19 boxes of every kind under the page's root; the rows are groups.
CLayoutBox MakePage(int boxes)
{
    return MakeRowPage(boxes, [](int number, int) { return int32_t(1 + number % 29); }, [](int) { return false; });
}

// The page faults of the process so far: a first touch of fresh memory is
// costly on some machines.
long PageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The main thread's CPU time so far.
double ThreadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawn)
{
    *static_cast<bool*>(drawn) = true;
    // The toolkit's drawing is no event: the loop is woken for its idle time.
    wxWakeUpIdle();
    return FALSE;
}

// Runs the main loop until the window has drawn itself (its children
// included) and the loop then finds nothing more to do; false when no
// drawing came within half a minute.
bool RunUntilDrawn(wxWindow* window)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    bool drawn = false;
    const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(NoteDrawn), &drawn);
    wxGUIEventLoop loop;
    bool late = false;
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        late = true;
        loop.ScheduleExit();
    });
    limit.StartOnce(30000);
    const auto idle = [&](wxIdleEvent& event) {
        event.Skip();
        if (drawn) {
            loop.ScheduleExit();
        }
    };
    wxTheApp->Bind(wxEVT_IDLE, idle);
    loop.Run();
    wxTheApp->Unbind(wxEVT_IDLE, idle);
    limit.Stop();
    g_signal_handler_disconnect(widget, handler);
    return drawn && !late;
}

CElementToolServices Services(CProject& project, CLayoutDrawStyle& style)
{
    CElementToolServices services;
    services.m_pProject = &project;
    services.m_pDrawStyle = &style;
    services.m_fnAddPages = AddElementPages;
    return services;
}

// The scope item of the first box of the kind; -1 when the page has none.
int ItemOfKind(CDialogElementTool& tool, int32_t kind)
{
    const auto& items = tool.Core().GetScopeItems();
    for (size_t i = kFirstBoxItem; i < items.size(); ++i) {
        if (items[i].m_pBox && items[i].m_pBox->m_nType == kind) {
            return int(i);
        }
    }
    return -1;
}

CLayoutBox* FirstBoxOfKind(CLayoutBox& top, int32_t kind)
{
    if (top.m_nType == kind && top.m_pParent) {
        return &top;
    }
    for (CLayoutBox& child : top.m_vecChildren) {
        if (CLayoutBox* found = FirstBoxOfKind(child, kind)) {
            return found;
        }
    }
    return nullptr;
}

// The scope item chosen as the scope list chooses it, and the main loop
// run until the window is drawn; the tool's own CPU and the toolkit's are
// added to the two sums. False when nothing was drawn.
__attribute__((noinline)) bool SelectAndDraw(CDialogElementTool& window, int item, double& own, double& toolkit)
{
    const double start = ThreadCpuMilliseconds();
    window.Core().SelectScope(item);
    const double selected = ThreadCpuMilliseconds();
    const bool drawn = RunUntilDrawn(&window);
    own += selected - start;
    toolkit += ThreadCpuMilliseconds() - selected;
    return drawn;
}

std::string KindLabel(const CLayoutBox& box)
{
    const std::string name = box.GetTypeShortName();
    return "kind " + std::to_string(box.m_nType) + (name.empty() ? "" : " " + name);
}

// A tool shown with every page made, no box current.
class CShownTool
{
public:
    explicit CShownTool(int boxes)
        : m_project(CProject::WorkFolder::kNone)
    {
        m_project.m_pCurrentPage->m_root = MakePage(boxes);
        m_style.m_bShowSize = true;
        m_pWindow = new CDialogElementTool(nullptr, Services(m_project, m_style));
        m_pWindow->Move(20, 20);
        m_pWindow->Show();
        while (!m_pWindow->IsPageAreaFitted()) {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
        }
        m_pWindow->SetCurrentBox(nullptr);
        RunUntilDrawn(m_pWindow);
    }
    ~CShownTool()
    {
        m_pWindow->Destroy();
        wxTheApp->ProcessIdle();
    }

    CProject m_project;
    CLayoutDrawStyle m_style;
    CDialogElementTool* m_pWindow = nullptr;
};

// range(0): the kind; range(1): the boxes on the page.
void BM_KindSwitch(benchmark::State& state)
{
    const int32_t kind = int32_t(state.range(0));
    CShownTool tool(int(state.range(1)));
    CDialogElementTool& window = *tool.m_pWindow;
    const int target = ItemOfKind(window, kind);
    // The kind's own page shows after a switch from another kind's own page.
    const int from = ItemOfKind(window, kind == kLogo ? kAdvert : kLogo);
    if (target < 0 || from < 0) {
        state.SkipWithError("no box of the kind");
        return;
    }
    // Each way once first: a box's first load gives it its first-use values.
    window.Core().SelectScope(from);
    window.Core().SelectTab(0);
    RunUntilDrawn(&window);
    // The tool's own work (loads, tabs) and the toolkit's (layout, painting).
    double own = 0;
    double toolkit = 0;
    SelectAndDraw(window, target, own, toolkit);
    SelectAndDraw(window, from, own, toolkit);
    own = 0;
    toolkit = 0;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        double unused = 0;
        const bool away = SelectAndDraw(window, from, unused, unused);
        state.ResumeTiming();
        const long faultsBefore = PageFaults();
        const bool drawn = SelectAndDraw(window, target, own, toolkit);
        faults += PageFaults() - faultsBefore;
        if (!drawn || !away) {
            state.SkipWithError("the switch was not drawn");
            return;
        }
    }
    state.counters["tool_ms"] = benchmark::Counter(own, benchmark::Counter::kAvgIterations);
    state.counters["toolkit_ms"] = benchmark::Counter(toolkit, benchmark::Counter::kAvgIterations);
    state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    state.SetLabel(KindLabel(*window.Core().GetCurrentBox()) + ", tab \""
        + window.Tabs()->GetPageText(size_t(window.Core().GetTab())) + "\"; goal < 16 ms CPU");
}
BENCHMARK(BM_KindSwitch)
    ->ArgNames({ "kind", "boxes" })
    ->ArgsProduct({ benchmark::CreateDenseRange(0, 29, 1), { 500 } })
    ->Args({ kMenu, 2000 })
    ->Unit(benchmark::kMillisecond);

void BM_TypedWidth(benchmark::State& state)
{
    CShownTool tool(int(state.range(0)));
    CDialogElementTool& window = *tool.m_pWindow;
    window.Core().SelectScope(ItemOfKind(window, kMenu));
    window.ShowCommonTab();
    RunUntilDrawn(&window);
    auto* width = dynamic_cast<wxTextCtrl*>(window.Surface(PageKind::Common)->Find(kCommonWidth));
    int turn = 0;
    for (auto _ : state) {
        width->SetValue(turn++ % 2 ? "60" : "50");
        if (!RunUntilDrawn(&window)) {
            state.SkipWithError("the edit was not drawn");
            return;
        }
    }
    state.SetLabel("goal < 16 ms CPU");
}
BENCHMARK(BM_TypedWidth)->ArgName("boxes")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// A tool made as the program makes it at start-up: hidden, no page made.
// range(0): the kind of the box current when it is first shown.
void BM_FirstShowing(benchmark::State& state)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_pCurrentPage->m_root = MakePage(500);
    CLayoutDrawStyle style;
    std::string label;
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new CDialogElementTool(nullptr, Services(project, style));
        window->Move(20, 20);
        CLayoutBox* box = FirstBoxOfKind(project.m_pCurrentPage->m_root, int32_t(state.range(0)));
        state.ResumeTiming();
        window->SetCurrentBox(box);
        window->Show();
        const bool drawn = RunUntilDrawn(window);
        state.PauseTiming();
        if (!box || !drawn) {
            state.SkipWithError(box ? "the tool was not drawn" : "no box of the kind");
            window->Destroy();
            return;
        }
        label = KindLabel(*box) + ", tab \"" + window->Tabs()->GetPageText(size_t(window->Core().GetTab())) + "\"";
        window->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.SetLabel(label + "; goal < 200 ms CPU");
}
BENCHMARK(BM_FirstShowing)
    ->ArgName("kind")
    ->DenseRange(0, 29, 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The CPU of each idle step that made a page, by page, over every run.
std::map<PageKind, std::vector<double>> g_pageSteps;

// A tool made as at start-up and left hidden while the program is idle, as
// it is after the title with "Load Element Startup": every page is made.
void BM_PagesWhileIdle(benchmark::State& state)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_pCurrentPage->m_root = MakePage(500);
    CLayoutDrawStyle style;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new CDialogElementTool(nullptr, Services(project, style));
        std::vector<bool> made(size_t(PageKind::Count));
        double before = ThreadCpuMilliseconds();
        // Between two idle events: the step the tool took in the first.
        const auto step = [&](wxIdleEvent& event) {
            event.Skip();
            const double now = ThreadCpuMilliseconds();
            for (size_t kind = 0; kind < made.size(); ++kind) {
                if (!made[kind] && window->Surface(PageKind(kind))) {
                    made[kind] = true;
                    g_pageSteps[PageKind(kind)].push_back(now - before);
                }
            }
            longest = std::max(longest, now - before);
            before = now;
        };
        wxTheApp->Bind(wxEVT_IDLE, step);
        state.ResumeTiming();
        while (!window->IsPageAreaFitted()) {
            wxTheApp->ProcessIdle();
        }
        state.PauseTiming();
        wxTheApp->Unbind(wxEVT_IDLE, step);
        window->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = longest;
    state.SetLabel("every page; goal < 50 ms CPU a step");
}
BENCHMARK(BM_PagesWhileIdle)->Iterations(3)->Unit(benchmark::kMillisecond);

// Each page's idle step, the median of the runs, beside the goal.
void PrintPageSteps()
{
    if (g_pageSteps.empty()) {
        return;
    }
    std::printf("\nIdle step that made the page (main-thread CPU, median of %zu runs), goal < 50 ms:\n",
        g_pageSteps.begin()->second.size());
    for (auto& [kind, steps] : g_pageSteps) {
        std::sort(steps.begin(), steps.end());
        const double median = steps[steps.size() / 2];
        std::printf("  page %2d  %7.1f ms  %s\n", int(kind), median, median < 50 ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The benchmark's options first: wx takes the rest.
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    wxTheApp->CallOnInit();
    FillCharsetTable();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPageSteps();
    wxEntryCleanup();
    return 0;
}
