// The Element Tool in the real program, measured from outside as the user
// meets it. Starts the program (Release) with a project whose page holds a
// box of every kind, presses Element and clicks the boxes in the tool's
// layout view with the X server's input (XTest); for each click the main
// thread's CPU (/proc/PID/task/PID/schedstat) from the click until every
// window of the program has been drawn (X DAMAGE) and then stayed unchanged
// for 400 ms, so that the toolkit's animations count. The same clicks go to
// a floor of its own (element_switch_floor: bare wx pages of the same widget
// classes and counts as each of the tool's pages). Both ways of switching:
// to the kind's own page (from a box whose first tab shows), and staying on
// the Common tab; with the desktop's animations on (the default) and off
// (gtk-enable-animations in a settings.ini of a fresh XDG_CONFIG_HOME).
// Besides: the Element press right after the title and after the program
// settled, the longest stall after the title (_NET_WM_PING every 20 ms)
// with its CPU, and usable/title. Every figure is printed beside its goal,
// with the load average. Program and floor are started in turn, so that
// load from elsewhere falls on both alike.
//
// Run under a window manager, from the Release tree, e.g.
//   ../tests/support/gui/run_on_own_display.sh --window-manager
//     bench/element_switch_benchmark shell/tessellon bench/element_switch_floor share/tessellon [ROUNDS]
// Every program started is ended, also when the benchmark fails or is
// ended by a signal. To run a part only, ELEMENT_SWITCH_PART names it:
// "startup" (the figures from the title on: the presses, the stall,
// usable/title) or "switch" (the clicks alone), "on" or "off" (one setting
// of the animations), "own" or "common" (one way of switching), joined by
// commas; the default runs everything.
#include "bench/every_kind_page.h"
#include "bench/outside_probe.h"
#include "element_tool/core/element_tool_tabs.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"
#include "tests/support/gui/wm_ping.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
// Last: their macros (Bool, Status, None) would clash with the others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kQuiet = 0.4;
// The quiet before the first click: longer than the pause the program
// makes in its idle steps after the user's last input (1 s).
constexpr double kSettled = 2.0;
constexpr int32_t kGroup = 0;
constexpr int32_t kLogo = 1;
constexpr int32_t kEmptyBar = 8;

int NoteXError(Display*, XErrorEvent*)
{
    return 0;
}

// The main thread's CPU so far in milliseconds (0 once it is gone).
double MainThreadCpuMs(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    file >> nanoseconds;
    return nanoseconds / 1e6;
}

// Where the benchmark clicks, in the client areas of the main window and of
// the tool (or the floor), in pixels of the default font's dialog units.
struct CTargets
{
    wxPoint m_elementButton;
    std::map<int32_t, wxPoint> m_kindBoxes;
    // A point of the layout view outside every box is none: the root box
    // fills the view.
};

CTargets MeasureTargets()
{
    CTargets targets;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "measure");
    auto* client = new wxPanel(frame, wxID_ANY);
    const wxRect element = ElementToolDialogRect(client, 301, 7, 59, 17);
    targets.m_elementButton = element.GetPosition() + wxSize(element.width / 2, element.height / 2);
    CLayoutBox page = EveryKindPage();
    targets.m_kindBoxes = KindBoxCentres(page, ElementToolPreviewRect(client));
    frame->Destroy();
    wxTheApp->ProcessIdle();
    return targets;
}

// One program started and watched from outside.
class CWatchedProgram
{
public:
    explicit CWatchedProgram(Display* display)
        : m_pDisplay(display)
        , m_root(DefaultRootWindow(display))
        , m_ping(display)
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &m_nDamageEvent, &error)) {
            std::fprintf(stderr, "the display has no DAMAGE extension\n");
            std::exit(2);
        }
    }
    ~CWatchedProgram() { End(); }

    void Start(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment)
    {
        // The pointer rests in the screen's corner, not where the last
        // run's press left it: over a button of the window to come, it would
        // raise that button's tooltip, a window drawn late.
        XTestFakeMotionEvent(m_pDisplay, -1, DisplayWidth(m_pDisplay, DefaultScreen(m_pDisplay)) - 1,
            DisplayHeight(m_pDisplay, DefaultScreen(m_pDisplay)) - 1, CurrentTime);
        XSelectInput(m_pDisplay, m_root, SubstructureNotifyMask);
        XSync(m_pDisplay, True);
        m_start = Clock::now();
        m_child = StartChild(command, environment);
    }

    void End()
    {
        if (m_child) {
            EndChild();
            m_child = 0;
            for (auto& [window, shown] : m_windows) {
                (void)window;
                XDamageDestroy(m_pDisplay, shown.m_damage);
            }
            m_windows.clear();
            XSelectInput(m_pDisplay, m_root, NoEventMask);
            XSync(m_pDisplay, True);
        }
    }

    double Now() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }
    double Cpu() const { return MainThreadCpuMs(m_child); }

    // Handles what the X server says for the given seconds.
    void Pump(double seconds)
    {
        const double until = Now() + seconds;
        do {
            while (XPending(m_pDisplay)) {
                XEvent event;
                XNextEvent(m_pDisplay, &event);
                Handle(event);
            }
            const double left = until - Now();
            if (left <= 0) {
                break;
            }
            fd_set ready;
            FD_ZERO(&ready);
            const int connection = ConnectionNumber(m_pDisplay);
            FD_SET(connection, &ready);
            timeval wait { 0, long(std::min(left, 0.001) * 1e6) };
            select(connection + 1, &ready, nullptr, nullptr, &wait);
        } while (true);
    }

    // The program's shown window whose title begins so; None until it shows.
    Window Find(const std::string& titlePrefix)
    {
        for (auto& [window, shown] : m_windows) {
            if (shown.m_bMapped && OwnedByChild(window, shown)
                && WindowTitle(m_pDisplay, window).rfind(titlePrefix, 0) == 0) {
                return window;
            }
        }
        return None;
    }

    // Waits up to the seconds for the window; None when it did not show.
    Window WaitFor(const std::string& titlePrefix, double seconds)
    {
        const double until = Now() + seconds;
        Window found = None;
        while ((found = Find(titlePrefix)) == None && Now() < until) {
            Pump(0.005);
        }
        return found;
    }

    bool IsDrawn(Window window) const
    {
        const auto shown = m_windows.find(window);
        return shown != m_windows.end() && shown->second.m_bDrawn;
    }

    // The client area's top-left corner on the screen.
    wxPoint Origin(Window window) const
    {
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(m_pDisplay, window, m_root, 0, 0, &x, &y, &child);
        return wxPoint(x, y);
    }

    void Click(const wxPoint& point)
    {
        XTestFakeMotionEvent(m_pDisplay, -1, point.x, point.y, CurrentTime);
        XTestFakeButtonEvent(m_pDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_pDisplay, 1, False, CurrentTime);
        XFlush(m_pDisplay);
    }

    // Until nothing was drawn for the quiet time and the main thread was
    // nearly still over it (over each quiet time of the longer span asked
    // for); false when that did not come within the limit.
    bool WaitUntilQuiet(double limit = 60, double span = kQuiet)
    {
        const double until = Now() + limit;
        double markTime = Now();
        double markCpu = Cpu();
        double quietSince = Now();
        while (Now() < until) {
            Pump(0.01);
            if (Now() - markTime >= kQuiet) {
                const double cpu = Cpu();
                if (cpu - markCpu >= 4 || Now() - m_fLastDrawing < kQuiet) {
                    quietSince = Now();
                } else if (Now() - quietSince >= span - 1e-3) {
                    return true;
                }
                markTime = Now();
                markCpu = cpu;
            }
        }
        return false;
    }

    // The click's main-thread CPU in ms: from the click until the program
    // has drawn nothing for the quiet time.
    double MeasureClick(const wxPoint& point)
    {
        WaitUntilQuiet(20);
        const double cpu = Cpu();
        const double clicked = Now();
        Click(point);
        while (Now() - std::max(clicked, m_fLastDrawing) < kQuiet && Now() - clicked < 20) {
            Pump(0.002);
        }
        return Cpu() - cpu;
    }

    // The press: the main-thread CPU from the press until the window of
    // the title has been drawn and has stayed unchanged for the quiet time.
    double MeasurePress(const wxPoint& point, const std::string& titlePrefix)
    {
        const double cpu = Cpu();
        const double pressed = Now();
        Click(point);
        Window tool = None;
        while (Now() - pressed < 60) {
            Pump(0.002);
            if (tool == None) {
                tool = Find(titlePrefix);
            }
            if (tool != None && IsDrawn(tool) && Now() - m_windows[tool].m_fLastDrawn >= kQuiet) {
                break;
            }
        }
        return Cpu() - cpu;
    }

    // From the title on: pings the main window every 20 ms until the
    // program has settled; the longest answer and the main thread's CPU in
    // it, and the time until every window shown was drawn and no answer was
    // slower than 100 ms.
    struct CSettling
    {
        double m_fStall = 0;
        double m_fStallCpu = 0;
        double m_fUsable = 0;
    };
    CSettling Settle(Window main, double title)
    {
        std::map<long, double> pending;
        std::vector<std::pair<double, double>> answers;
        std::vector<std::pair<double, double>> cpuSamples;
        m_fnAnswer = [&](long number) {
            if (auto sent = pending.find(number); sent != pending.end()) {
                answers.emplace_back(sent->second, Now());
                pending.erase(sent);
            }
        };
        long next = 1;
        double lastPing = -1;
        double markTime = Now();
        double markCpu = Cpu();
        while (Now() < title + 60) {
            if (Now() - lastPing >= 0.02) {
                m_ping.Send(main, next);
                XFlush(m_pDisplay);
                pending[next++] = Now();
                lastPing = Now();
            }
            Pump(0.001);
            cpuSamples.emplace_back(Now(), Cpu());
            if (Now() - markTime >= 0.5) {
                const double cpu = Cpu();
                const bool still = cpu - markCpu < 15;
                markTime = Now();
                markCpu = cpu;
                if (still && Now() >= title + 2 && Now() - m_fLastDrawing >= 0.5 && pending.size() <= 1) {
                    break;
                }
            }
        }
        m_fnAnswer = nullptr;
        const auto cpuAt = [&](double when) {
            auto sample = std::lower_bound(cpuSamples.begin(), cpuSamples.end(), std::make_pair(when, 0.0));
            return sample == cpuSamples.end() ? Cpu() : sample->second;
        };
        CSettling settling;
        settling.m_fUsable = title;
        for (const auto& [window, shown] : m_windows) {
            if (shown.m_bMapped && shown.m_bDrawn && shown.m_pid == m_child) {
                settling.m_fUsable = std::max(settling.m_fUsable, shown.m_fFirstDrawn);
            }
        }
        for (const auto& [sent, answered] : answers) {
            const double latency = answered - sent;
            if (latency > settling.m_fStall) {
                settling.m_fStall = latency;
                settling.m_fStallCpu = cpuAt(answered) - cpuAt(sent);
            }
            if (latency > 0.1) {
                settling.m_fUsable = std::max(settling.m_fUsable, answered);
            }
        }
        return settling;
    }

private:
    struct CShown
    {
        bool m_bMapped = false;
        bool m_bDrawn = false;
        double m_fFirstDrawn = 0;
        double m_fLastDrawn = 0;
        Damage m_damage = None;
        pid_t m_pid = 0;
    };

    bool OwnedByChild(Window window, CShown& shown)
    {
        if (shown.m_pid == 0) {
            shown.m_pid = WindowPid(m_pDisplay, window);
        }
        return shown.m_pid == m_child;
    }

    void Handle(XEvent& event)
    {
        const double now = Now();
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == m_root && !m_windows.count(event.xcreatewindow.window)) {
                const Window window = event.xcreatewindow.window;
                XSelectInput(m_pDisplay, window, StructureNotifyMask);
                CShown& shown = m_windows[window];
                shown.m_damage = XDamageCreate(m_pDisplay, window, XDamageReportNonEmpty);
            }
            break;
        case MapNotify:
            if (auto shown = m_windows.find(event.xmap.window); shown != m_windows.end()) {
                shown->second.m_bMapped = true;
            }
            break;
        case UnmapNotify:
            if (auto shown = m_windows.find(event.xunmap.window); shown != m_windows.end()) {
                shown->second.m_bMapped = false;
            }
            break;
        case DestroyNotify:
            m_windows.erase(event.xdestroywindow.window);
            break;
        case ClientMessage:
            if (const std::optional<long> serial = m_ping.Answer(event); serial && m_fnAnswer) {
                m_fnAnswer(*serial);
            }
            break;
        default:
            if (event.type == m_nDamageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(m_pDisplay, damage.damage, None, None);
                if (auto shown = m_windows.find(damage.drawable);
                    shown != m_windows.end() && shown->second.m_bMapped && OwnedByChild(shown->first, shown->second)) {
                    if (!shown->second.m_bDrawn) {
                        shown->second.m_bDrawn = true;
                        shown->second.m_fFirstDrawn = now;
                    }
                    shown->second.m_fLastDrawn = now;
                    m_fLastDrawing = now;
                }
            }
            break;
        }
    }

    Display* m_pDisplay;
    Window m_root;
    CWmPing m_ping;
    int m_nDamageEvent = 0;
    pid_t m_child = 0;
    Clock::time_point m_start;
    std::map<Window, CShown> m_windows;
    double m_fLastDrawing = 0;
    std::function<void(long)> m_fnAnswer;
};

// The order of the clicks: each measured click with the box clicked before
// it (not measured) where the kind before would not lead to the wanted tab.
struct CClick
{
    int32_t m_nKind;
    std::optional<int32_t> m_before;
};

// To each kind's own page: a chain from kind to kind, every kind's first
// tab being its own page; the group and the empty bar (whose first tab is
// Common) last, each from a Logo box. Staying on Common: the group first,
// then every other kind in a chain. A click on the current box, which
// switches nothing, last.
std::vector<CClick> ClickOrder(bool stayOnCommon)
{
    std::vector<CClick> order;
    if (stayOnCommon) {
        order.push_back({ kGroup, kLogo });
        for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
            order.push_back({ kind, std::nullopt });
        }
    } else {
        order.push_back({ kLogo, kGroup + 2 });
        for (int32_t kind = 2; kind < kElementTypeCount; ++kind) {
            if (kind != kEmptyBar) {
                order.push_back({ kind, std::nullopt });
            }
        }
        order.push_back({ kGroup, kLogo });
        order.push_back({ kEmptyBar, kLogo });
    }
    return order;
}

// Figures of one kind of run, per clicked kind (-1: the click that switches
// nothing), each a list over the rounds.
using Figures = std::map<int32_t, std::vector<double>>;

// Clicks through the order in the window of the title; false when a click
// target did not show.
bool ClickThrough(CWatchedProgram& program, Window window, const CTargets& targets, bool stayOnCommon,
    Figures& figures)
{
    const wxPoint origin = program.Origin(window);
    const auto at = [&](int32_t kind) { return origin + targets.m_kindBoxes.at(kind); };
    int32_t last = -1;
    for (const CClick& click : ClickOrder(stayOnCommon)) {
        if (click.m_before) {
            program.MeasureClick(at(*click.m_before));
        }
        figures[click.m_nKind].push_back(program.MeasureClick(at(click.m_nKind)));
        last = click.m_nKind;
    }
    figures[-1].push_back(program.MeasureClick(at(last)));
    return true;
}

struct CSetting
{
    bool m_bAnimations;
    Figures m_program[2];
    Figures m_floor[2];
    std::vector<double> m_pressAfterTitle;
    std::vector<double> m_pressSettled;
    std::vector<double> m_stall;
    std::vector<double> m_stallCpu;
    std::vector<double> m_usableOverTitle;
};

std::map<std::string, std::string> FreshEnvironment(const fs::path& home, const std::string& data, bool animations)
{
    fs::create_directories(home / "config" / "Tessellon");
    fs::create_directories(home / "config" / "gtk-3.0");
    fs::create_directories(home / "tmp");
    std::ofstream(home / "config" / "Tessellon" / "Tessellon.conf")
        << "Load Element Startup=1\nUse Auto Updates Check=0\n";
    std::ofstream(home / "config" / "gtk-3.0" / "settings.ini")
        << "[Settings]\ngtk-enable-animations=" << (animations ? "true" : "false") << "\n";
    return { { "HOME", home.string() }, { "XDG_CONFIG_HOME", (home / "config").string() },
        { "XDG_CACHE_HOME", (home / "cache").string() }, { "XDG_DATA_HOME", (home / "data").string() },
        { "TMPDIR", (home / "tmp").string() }, { "TESSELLON_DATA_DIR", data } };
}

const char* const kTitle = "Tessellon - ";
const char* const kTool = "Element Control";
const char* const kFloor = "Element floor";

std::string KindName(int32_t kind)
{
    if (kind < 0) {
        return "no switch (the current box)";
    }
    CLayoutBox box;
    box.m_nType = kind;
    return std::to_string(kind) + " " + box.GetTypeShortName();
}

// A kind with at most one page before the Common tab.
bool IsLightKind(int32_t kind)
{
    CLayoutBox box;
    box.m_nType = kind;
    return kind >= 0 && GetSpecialTabCount(&box) <= 1;
}

// The parts ELEMENT_SWITCH_PART names (none: every part runs).
std::vector<std::string> NamedParts()
{
    std::vector<std::string> named;
    const char* chosen = std::getenv("ELEMENT_SWITCH_PART");
    const std::string list = chosen ? chosen : "";
    for (size_t start = 0; start < list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        named.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return named;
}

bool IsNamed(const std::string& part)
{
    const std::vector<std::string> named = NamedParts();
    return std::find(named.begin(), named.end(), part) != named.end();
}

// Whether one of a group of parts runs: when it is named, or when none of
// its group is.
bool Runs(const std::string& part, const std::vector<std::string>& group)
{
    return IsNamed(part) || std::none_of(group.begin(), group.end(), IsNamed);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR DATA_FOLDER [ROUNDS]\n", argv[0]);
        return 2;
    }
    std::atexit(EndChild);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT }) {
        std::signal(signal, EndChildOnSignal);
    }
    const std::string program = fs::absolute(argv[1]).string();
    const std::string floor = fs::absolute(argv[2]).string();
    const std::string data = fs::absolute(argv[3]).string();
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
    for (const std::string& named : NamedParts()) {
        if (named != "startup" && named != "switch" && named != "on" && named != "off" && named != "own"
            && named != "common") {
            std::fprintf(stderr, "ELEMENT_SWITCH_PART names startup, switch, on, off, own or common\n");
            return 2;
        }
    }
    const bool startUp = Runs("startup", { "startup", "switch" });
    const bool switches = Runs("switch", { "startup", "switch" });
    setenv("GDK_BACKEND", "x11", 0);
    // wx only measures where the targets lie in dialog units of the
    // default font; its windows never show.
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "no display: run it under xvfb-run with a window manager\n");
        return 2;
    }
    const CTargets targets = MeasureTargets();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(NoteXError);

    char folderTemplate[] = "/tmp/tessellon-switch-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    const std::string projectFile = (folder / "every_kind.kvp").string();
    {
        CProject project(CProject::WorkFolder::kNone);
        project.m_pCurrentPage->m_root = EveryKindPage();
        if (!WriteProjectFile(project, projectFile)) {
            std::fprintf(stderr, "the project file could not be written\n");
            return 1;
        }
    }
    const std::string loadBefore = LoadAverage();
    std::vector<CSetting> settings;
    for (const bool animations : { true, false }) {
        if (Runs(animations ? "on" : "off", { "on", "off" })) {
            settings.push_back({ animations, {}, {}, {}, {}, {}, {}, {} });
        }
    }
    const std::array<bool, 2> modes { Runs("own", { "own", "common" }), Runs("common", { "own", "common" }) };
    int runNumber = 0;
    const auto fail = [&](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        EndChild();
        fs::remove_all(folder);
        return 1;
    };
    for (int round = 0; round < rounds; ++round) {
        for (CSetting& setting : settings) {
            // The program: the press right after the title.
            if (startUp) {
                CWatchedProgram watched(display);
                watched.Start({ program, projectFile },
                    FreshEnvironment(folder / ("run" + std::to_string(runNumber++)), data, setting.m_bAnimations));
                const Window main = watched.WaitFor(kTitle, 120);
                if (main == None) {
                    return fail("the program showed no titled main window within 120 s");
                }
                setting.m_pressAfterTitle.push_back(
                    watched.MeasurePress(watched.Origin(main) + targets.m_elementButton, kTool));
            }
            // The program settled: the stall, the press, the clicks.
            {
                CWatchedProgram watched(display);
                watched.Start({ program, projectFile },
                    FreshEnvironment(folder / ("run" + std::to_string(runNumber++)), data, setting.m_bAnimations));
                const Window main = watched.WaitFor(kTitle, 120);
                if (main == None) {
                    return fail("the program showed no titled main window within 120 s");
                }
                const double title = watched.Now();
                const CWatchedProgram::CSettling settled = watched.Settle(main, title);
                const double press = watched.MeasurePress(watched.Origin(main) + targets.m_elementButton, kTool);
                if (startUp) {
                    setting.m_stall.push_back(settled.m_fStall * 1e3);
                    setting.m_stallCpu.push_back(settled.m_fStallCpu);
                    setting.m_usableOverTitle.push_back(settled.m_fUsable / title);
                    setting.m_pressSettled.push_back(press);
                }
                if (!switches) {
                    continue; // nor the floor
                }
                // What the program does while idle done (every page made
                // and shown once, undrawn): it holds such steps back for a
                // while after the press, so the quiet lasts longer.
                watched.WaitUntilQuiet(120, kSettled);
                const Window tool = watched.Find(kTool);
                if (tool == None) {
                    return fail("the Element press showed no Element Tool");
                }
                for (int mode = 0; mode < 2; ++mode) {
                    if (modes[size_t(mode)]) {
                        ClickThrough(watched, tool, targets, mode == 1, setting.m_program[mode]);
                    }
                }
            }
            // The floor, each way of switching.
            for (int mode = 0; mode < 2; ++mode) {
                if (!modes[size_t(mode)]) {
                    continue;
                }
                CWatchedProgram watched(display);
                watched.Start({ floor, mode == 1 ? "common" : "own" },
                    FreshEnvironment(folder / ("run" + std::to_string(runNumber++)), data, setting.m_bAnimations));
                const Window window = watched.WaitFor(kFloor, 120);
                if (window == None) {
                    return fail("the floor showed no window within 120 s");
                }
                watched.WaitUntilQuiet(60, kSettled);
                ClickThrough(watched, window, targets, mode == 1, setting.m_floor[mode]);
            }
        }
    }
    fs::remove_all(folder);

    std::printf("Element Tool in the program beside its floor: main-thread CPU per click (ms) from the click until\n"
                "nothing was drawn for %.0f ms, median of %d rounds; load average before %s, after %s\n",
        kQuiet * 1e3, rounds, loadBefore.c_str(), LoadAverage().c_str());
    for (const CSetting& setting : settings) {
        std::printf("\nAnimations %s\n", setting.m_bAnimations ? "on (the default)" : "off");
        if (switches) {
            std::printf("  %-30s | %-32s | %-32s\n", "", "to the kind's own page", "staying on the Common tab");
            std::printf("  %-30s | %8s %8s %6s %-7s | %8s %8s %6s %-7s\n", "kind", "program", "floor", "ratio",
                "goal", "program", "floor", "ratio", "goal");
        }
        for (int32_t kind = -1; switches && kind < kElementTypeCount; ++kind) {
            std::printf("  %-30s", KindName(kind).c_str());
            for (int mode = 0; mode < 2; ++mode) {
                const auto p = setting.m_program[mode].find(kind);
                const auto f = setting.m_floor[mode].find(kind);
                if (p == setting.m_program[mode].end() || f == setting.m_floor[mode].end()) {
                    std::printf(" | %32s", "");
                    continue;
                }
                const double programMs = Median(p->second);
                const double floorMs = Median(f->second);
                const double ratio = floorMs > 0 ? programMs / floorMs : 0;
                std::string verdict = ratio <= 1.25 ? "met" : "MISSED";
                if (!setting.m_bAnimations && IsLightKind(kind)) {
                    verdict += programMs < 16 ? "/met" : "/MISSED";
                }
                std::printf(" | %8.1f %8.1f %6.2f %-7s", programMs, floorMs, ratio, kind < 0 ? "" : verdict.c_str());
            }
            std::printf("\n");
        }
        if (switches) {
            std::printf("  goals: every kind's ratio <= 1.25x the floor%s\n",
                setting.m_bAnimations ? "" : "; a light kind (one page before Common) < 16 ms (the second verdict)");
        }
        if (!startUp) {
            continue;
        }
        const double press = Median(setting.m_pressAfterTitle);
        std::printf("  Element press right after the title: %.1f ms CPU  goal < 200: %s\n", press,
            press < 200 ? "met" : "MISSED");
        std::printf("  Element press after settling:        %.1f ms CPU\n", Median(setting.m_pressSettled));
        const double stall = Median(setting.m_stall);
        std::printf("  longest stall after the title:       %.0f ms (%.0f ms main-thread CPU in it)  goal < 100: %s\n",
            stall, Median(setting.m_stallCpu), stall < 100 ? "met" : "MISSED");
        const double usable = Median(setting.m_usableOverTitle);
        std::printf("  usable / title:                      %.2f  goal <= 1.25: %s\n", usable,
            usable <= 1.25 ? "met" : "MISSED");
    }
    XCloseDisplay(display);
    wxEntryCleanup();
    return 0;
}
