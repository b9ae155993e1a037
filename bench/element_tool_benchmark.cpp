// The Element Tool's window alone, with its real pages, in a process of its
// own without the rest of the program: the main loop runs until the window
// has drawn what was asked and nothing waits, so the toolkit's layout and
// painting count, but not its animation frames that come later, nor the
// program's other windows (element_switch_benchmark measures the real
// program from outside). Every figure is main-thread CPU.
// - a switch to a box of each kind (from a Logo box, so that the kind's own
//   page shows) on a page of 500 boxes, and to a Menu box on 2,000 boxes;
//   goal under 16 ms;
// - one typed width on the Common page; goal under 16 ms;
// - the first showing of a tool made as at start-up, no page made yet,
//   with a box of each kind current, until it is drawn, after the Layout
//   Tool drew the page as at start-up; goal under 200 ms;
// - the pages made while the program is idle: every step, and the longest;
//   goal under 50 ms a step.
// The last two are met once in a program's life, so each runs in a fresh
// process of its own, where nothing the tool measures once is known yet.
// Needs a display (xvfb-run).
#include "bench/row_page.h"
#include "controls/tab_strip.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "layout_editor/core/layout_drawing.h"
#include "layout_editor/core/layout_tool_arrangement.h"
#include "layout_editor/wx_layout_canvas.h"
#include "model/box/element_type.h"
#include "model/options/layout_draw_style.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLogo = int32_t(ElementType::Logo);
constexpr int32_t kMenu = int32_t(ElementType::Menu);
constexpr int32_t kAdvert = int32_t(ElementType::Advert);

// Rows of 19 boxes of every kind under the page's root; the rows are groups.
CLayoutBox MakePage(int boxes)
{
    return MakeRowPage(boxes, [](int number, int) { return int32_t(1 + number % (kElementTypeCount - 1)); }, [](int) { return false; });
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

// What a window's drawing tells the loop that waits for it.
struct CDrawn
{
    bool m_bDrawn = false;
    // The main thread's CPU when the window was first drawn.
    double m_dCpuMs = 0;
};

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer data)
{
    auto* drawn = static_cast<CDrawn*>(data);
    if (!drawn->m_bDrawn) {
        drawn->m_dCpuMs = ThreadCpuMilliseconds();
    }
    drawn->m_bDrawn = true;
    // The toolkit's drawing is no event: the loop is woken for its idle time.
    wxWakeUpIdle();
    return FALSE;
}

// Runs the main loop until the window has drawn itself (its children
// included) and the loop then finds nothing more to do; false when no
// drawing came within half a minute. drawnAt, when given, receives the
// main thread's CPU when the drawing was done.
bool RunUntilDrawn(wxWindow* window, double* drawnAt = nullptr)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    CDrawn drawn;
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
        if (drawn.m_bDrawn) {
            loop.ScheduleExit();
        }
    };
    wxTheApp->Bind(wxEVT_IDLE, idle);
    loop.Run();
    wxTheApp->Unbind(wxEVT_IDLE, idle);
    limit.Stop();
    g_signal_handler_disconnect(widget, handler);
    if (drawnAt) {
        *drawnAt = drawn.m_dCpuMs;
    }
    return drawn.m_bDrawn && !late;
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
    ->ArgsProduct({ benchmark::CreateDenseRange(0, kElementTypeCount - 1, 1), { 500 } })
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
    // Two widths that both differ from the box's own: the toolkit draws
    // nothing for a text set to the one the edit already shows.
    long shown = 0;
    width->GetValue().ToLong(&shown);
    int turn = 0;
    for (auto _ : state) {
        width->SetValue(std::to_string(shown + 1 + turn++ % 2));
        if (!RunUntilDrawn(&window)) {
            state.SkipWithError("the edit was not drawn");
            return;
        }
    }
    state.SetLabel("goal < 16 ms CPU");
}
BENCHMARK(BM_TypedWidth)->ArgName("boxes")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The toolkit's first widgets of each class: the main window made them
// before the tool is first shown, so their one-time costs are not the
// tool's. None of the tool's own measures (label sizes, choice widths) is
// taken here.
void MakeWidgetsOfEveryClass()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "warm-up");
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxTextCtrl(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxTextCtrl(panel, wxID_ANY, "warm-up", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE));
    sizer->Add(new wxChoice(panel, wxID_ANY));
    sizer->Add(new wxComboBox(panel, wxID_ANY));
    sizer->Add(new wxOwnerDrawnComboBox(panel, wxID_ANY));
    sizer->Add(new wxButton(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxCheckBox(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxRadioButton(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxToggleButton(panel, wxID_ANY, "warm-up"));
    sizer->Add(new wxStaticBoxSizer(wxVERTICAL, panel, "warm-up"));
    panel->SetSizerAndFit(sizer);
    frame->Show();
    RunUntilDrawn(frame);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// The page drawn as the Layout Tool's view draws it at its first size, as
// the program does at start-up, before any tool of a panel is shown.
void DrawAsTheLayoutTool(CLayoutBox& page, const CLayoutDrawStyle& style)
{
    const RECT view = ArrangeControls(RECT { 0, 0, 900, 640 }, 400, true).m_rcLayoutView;
    wxBitmap bitmap(view.right, view.bottom);
    wxMemoryDC dc(bitmap);
    const std::unique_ptr<CBoxGeometry> geometry = BuildBoxGeometryTree(nullptr, view, page);
    CWxLayoutCanvas canvas(dc, CLayoutFonts::Shared());
    canvas.FillRect(view, 0x000000);
    DrawGeometrySubtree(*geometry, style, CLayoutViewColours(), {}, canvas, false, 0, true);
}

// The first showing of a tool made as the program makes it at start-up
// (hidden, no page made), with the first box of the kind current: the
// main thread's CPU from the showing until the window is drawn. pageDrawn:
// the Layout Tool drew the page before, as at start-up.
double FirstShowing(int32_t kind, bool pageDrawn, std::string& label)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_pCurrentPage->m_root = MakePage(500);
    CLayoutDrawStyle style;
    if (pageDrawn) {
        DrawAsTheLayoutTool(project.m_pCurrentPage->m_root, style);
    }
    auto* window = new CDialogElementTool(nullptr, Services(project, style));
    window->Move(20, 20);
    CLayoutBox* box = FirstBoxOfKind(project.m_pCurrentPage->m_root, kind);
    if (!box) {
        window->Destroy();
        return -1;
    }
    const double start = ThreadCpuMilliseconds();
    window->SetCurrentBox(box);
    window->Show();
    double drawnAt = 0;
    const bool drawn = RunUntilDrawn(window, &drawnAt);
    label = KindLabel(*box) + ", tab \"" + window->Tabs()->GetPageText(size_t(window->Core().GetTab())) + "\"";
    window->Destroy();
    wxTheApp->ProcessIdle();
    return drawn ? drawnAt - start : -1;
}

// A tool made as at start-up and left hidden while the program is idle, as
// it is after the title with "Load Element Startup": every page is made.
// Prints, by the page, the longest of the idle steps that made it: the
// steps since the page made before it.
void PagesWhileIdle()
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_pCurrentPage->m_root = MakePage(500);
    CLayoutDrawStyle style;
    auto* window = new CDialogElementTool(nullptr, Services(project, style));
    std::vector<bool> made(size_t(PageKind::Count));
    double before = ThreadCpuMilliseconds();
    double longest = 0;
    // Between two idle events: the step the tool took in the first.
    const auto step = [&](wxIdleEvent& event) {
        event.Skip();
        const double now = ThreadCpuMilliseconds();
        longest = std::max(longest, now - before);
        for (size_t kind = 0; kind < made.size(); ++kind) {
            if (!made[kind] && window->Surface(PageKind(kind))) {
                made[kind] = true;
                std::printf("page %zu %.3f\n", kind, longest);
                longest = 0;
            }
        }
        before = now;
    };
    wxTheApp->Bind(wxEVT_IDLE, step);
    while (!window->IsPageAreaFitted()) {
        wxTheApp->ProcessIdle();
    }
    wxTheApp->Unbind(wxEVT_IDLE, step);
    window->Destroy();
    wxTheApp->ProcessIdle();
}

// Runs this program again with the arguments and returns what it printed.
std::string RunFresh(const char* self, const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv { const_cast<char*>(self) };
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, size_t(got));
    }
    close(pipeEnds[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    return output;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

constexpr int kFreshRuns = 5;

// The first showing for a box of each kind and the pages made while idle,
// each run in a process of its own, as the program meets them once: what
// the tool measures once (label sizes, choice widths) is then still to be
// measured.
void ReportFreshMeasures(const char* self)
{
    std::printf("\nFirst showing (main-thread CPU from the showing until drawn, median of %d fresh processes), "
                "goal < 200 ms;\nafter start-up, the page drawn by the Layout Tool (judged), and with nothing drawn "
                "before:\n",
        kFreshRuns);
    double worst = 0;
    double worstUndrawn = 0;
    for (int kind = 0; kind < kElementTypeCount; ++kind) {
        std::string label;
        double medians[2] = {};
        for (int drawn = 0; drawn < 2; ++drawn) {
            std::vector<double> runs;
            for (int run = 0; run < kFreshRuns; ++run) {
                const std::string output
                    = RunFresh(self, { "--fresh-first", std::to_string(kind), drawn ? "undrawn" : "drawn" });
                double ms = -1;
                char text[200] = {};
                if (std::sscanf(output.c_str(), "first %lf %199[^\n]", &ms, text) >= 1 && ms >= 0) {
                    runs.push_back(ms);
                    label = text;
                }
            }
            medians[drawn] = Median(runs);
        }
        worst = std::max(worst, medians[0]);
        worstUndrawn = std::max(worstUndrawn, medians[1]);
        std::printf("  %-40s %7.1f ms  %-6s  (nothing drawn before: %6.1f ms)\n", label.c_str(), medians[0],
            medians[0] >= 0 && medians[0] < 200 ? "met" : "MISSED", medians[1]);
    }
    std::printf("  longest: %.1f ms; goal < 200 ms: %s (nothing drawn before: %.1f ms)\n", worst,
        worst < 200 ? "met" : "MISSED", worstUndrawn);

    std::printf("\nIdle step that made the page (main-thread CPU, median of %d fresh processes), goal < 50 ms:\n",
        kFreshRuns);
    std::map<int, std::vector<double>> steps;
    for (int run = 0; run < kFreshRuns; ++run) {
        const std::string output = RunFresh(self, { "--fresh-idle" });
        const char* line = output.c_str();
        int page = 0;
        double ms = 0;
        int used = 0;
        while (std::sscanf(line, "page %d %lf\n%n", &page, &ms, &used) == 2 && used > 0) {
            steps[page].push_back(ms);
            line += used;
        }
    }
    double longest = 0;
    for (auto& [page, runs] : steps) {
        const double median = Median(runs);
        longest = std::max(longest, median);
        std::printf("  page %2d  %7.1f ms  %s\n", page, median, median < 50 ? "met" : "MISSED");
    }
    std::printf("  longest step: %.1f ms; goal < 50 ms: %s\n", longest, longest < 50 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    // A fresh process for one cold measure: its figure on standard output.
    const std::string fresh = argc >= 2 && std::string(argv[1]).starts_with("--fresh-") ? argv[1] : "";
    const char* self = argv[0];
    // The benchmark's options first: wx takes the rest.
    if (fresh.empty()) {
        benchmark::Initialize(&argc, argv);
    }
    wxApp::SetInstance(new wxApp());
    int wxArgc = fresh.empty() ? argc : 1;
    if (!wxEntryStart(wxArgc, argv)) {
        return 1;
    }
    wxTheApp->CallOnInit();
    FillCharsetTable();
    if (fresh == "--fresh-first" && argc >= 3) {
        MakeWidgetsOfEveryClass();
        std::string label;
        const bool pageDrawn = argc < 4 || std::string(argv[3]) != "undrawn";
        const double ms = FirstShowing(int32_t(std::atoi(argv[2])), pageDrawn, label);
        std::printf("first %.3f %s\n", ms, label.c_str());
    } else if (fresh == "--fresh-idle") {
        MakeWidgetsOfEveryClass();
        PagesWhileIdle();
    } else {
        std::printf("The Element Tool's window alone, in this process without the program: main-thread CPU until\n"
                    "the window is drawn and the main loop finds nothing to do (the toolkit's later animation\n"
                    "frames and the program's other windows are not counted; element_switch_benchmark measures\n"
                    "the real program from outside).\n");
        std::fflush(stdout);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        ReportFreshMeasures(self);
    }
    std::fflush(stdout);
    wxEntryCleanup();
    return 0;
}
