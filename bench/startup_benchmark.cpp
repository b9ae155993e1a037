// Starts the program again and again on the display (run it under
// xvfb-run, with a window manager or without) and measures from outside,
// with "Load Element Startup" on and off:
// - the time from the start to the titled main window, and the CPU of all
//   its processes until then;
// - the time until it is usable: every window it shows drawn, and every
//   question of the window manager's kind (_NET_WM_PING, sent to the main
//   window every 10 ms from the title on) answered within 100 ms;
// - the longest main-thread stall after the title: the slowest answer.
// Goals, per run and as medians of the runs: usable no later than 1.25
// times the time to the title; the longest stall under 100 ms. A floor is
// started in the same turns (a bare wx frame holding a web view,
// startup_floor) for its time to the title; given an earlier build of the
// program, that is started in the same turns too (option on) and compared.
// The three or four are started in turn, so that load from elsewhere on the
// machine falls on all alike.
//
// Every program started is ended, also when the benchmark fails or is
// ended by a signal; windows that vanish while they are read are skipped.
//
// startup_benchmark PROGRAM FLOOR DATA_FOLDER [ROUNDS [EARLIER_PROGRAM]]
#include "bench/outside_probe.h"
#include "tests/support/gui/wm_ping.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A window that vanished between two requests is skipped; what failed is
// counted for the report.
int g_nXErrors = 0;

int NoteXError(Display*, XErrorEvent*)
{
    ++g_nXErrors;
    return 0;
}

int EndOnLostDisplay(Display*)
{
    std::fprintf(stderr, "the display went away\n");
    EndChild();
    _exit(1);
}

// The fields of /proc/PID/stat (or of a thread's) after the command.
std::vector<std::string> StatFields(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::vector<std::string> fields;
    if (!std::getline(file, line)) {
        return fields;
    }
    // The command is in parentheses and may hold blanks.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) {
        return fields;
    }
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    while (rest >> field && fields.size() < 13) {
        fields.push_back(field);
    }
    return fields;
}

double CpuSecondsOf(const std::vector<std::string>& fields)
{
    // utime and stime: the 14th and 15th fields of the line.
    return fields.size() < 13
        ? 0
        : (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / double(sysconf(_SC_CLK_TCK));
}

// User and system CPU seconds of the process and every process below it
// (the web view's helpers included).
double TreeCpuSeconds(pid_t top)
{
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, double> cpu;
    DIR* proc = opendir("/proc");
    if (!proc) {
        return 0;
    }
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid <= 0) {
            continue;
        }
        const std::vector<std::string> fields = StatFields("/proc/" + std::string(entry->d_name) + "/stat");
        if (fields.size() < 13) {
            continue;
        }
        parents[pid] = pid_t(std::atoi(fields[1].c_str()));
        cpu[pid] = CpuSecondsOf(fields);
    }
    closedir(proc);
    double total = 0;
    for (const auto& [pid, seconds] : cpu) {
        for (pid_t up = pid; up > 1;) {
            if (up == top) {
                total += seconds;
                break;
            }
            const auto parent = parents.find(up);
            if (parent == parents.end()) {
                break;
            }
            up = parent->second;
        }
    }
    return total;
}

// The CPU seconds of the process's main thread.
double MainThreadCpuSeconds(pid_t pid)
{
    return CpuSecondsOf(StatFields("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat"));
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct CRun
{
    bool m_bTitled = false;
    double m_fTitle = 0;
    double m_fTitleCpu = 0;
    // After the title (programs only).
    double m_fUsable = 0;
    double m_fLongestStall = 0;
    int m_nPings = 0;
};

// One top-level window of the program: drawn since it was last mapped?
struct CShownWindow
{
    bool m_bMapped = false;
    bool m_bDrawn = false;
    double m_fDrawn = 0;
    Damage m_damage = None;
};

class CProbe
{
public:
    explicit CProbe(Display* display)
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

    // Starts the command and waits for its titled main window; with
    // watchAfterTitle, goes on until the program has settled.
    CRun Run(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
        const std::string& titlePrefix, bool watchAfterTitle);

private:
    void Start(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);
    void Handle(XEvent& event, CRun& run, const std::string& titlePrefix);
    void Track(Window window);
    void Ping(Window window);
    // Waits for the next event up to the given seconds; false on a timeout.
    bool NextEvent(XEvent& event, double seconds);

    Display* m_pDisplay;
    Window m_root;
    CWmPing m_ping;
    int m_nDamageEvent = 0;
    pid_t m_child = 0;
    Clock::time_point m_start;
    Window m_main = None;
    std::map<Window, CShownWindow> m_windows;
    // Pings not yet answered: number to the time sent.
    std::map<long, double> m_pending;
    long m_nNextPing = 1;
    std::vector<std::pair<double, double>> m_answers; // sent, answered
};

void CProbe::Start(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment)
{
    m_child = StartChild(command, environment);
}

void CProbe::Track(Window window)
{
    if (m_windows.count(window)) {
        return;
    }
    XSelectInput(m_pDisplay, window, PropertyChangeMask | StructureNotifyMask);
    CShownWindow& shown = m_windows[window];
    shown.m_damage = XDamageCreate(m_pDisplay, window, XDamageReportNonEmpty);
    XWindowAttributes attributes;
    shown.m_bMapped = XGetWindowAttributes(m_pDisplay, window, &attributes) && attributes.map_state != IsUnmapped;
}

void CProbe::Ping(Window window)
{
    m_ping.Send(window, m_nNextPing);
    XFlush(m_pDisplay);
    m_pending[m_nNextPing++] = Since(m_start);
}

bool CProbe::NextEvent(XEvent& event, double seconds)
{
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!XPending(m_pDisplay)) {
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        fd_set ready;
        FD_ZERO(&ready);
        const int connection = ConnectionNumber(m_pDisplay);
        FD_SET(connection, &ready);
        timeval wait { 0, long(std::min(left, 0.005) * 1e6) };
        select(connection + 1, &ready, nullptr, nullptr, &wait);
    }
    XNextEvent(m_pDisplay, &event);
    return true;
}

void CProbe::Handle(XEvent& event, CRun& run, const std::string& titlePrefix)
{
    const double now = Since(m_start);
    // The window that may have become the titled main window.
    Window changed = None;
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == m_root) {
            Track(event.xcreatewindow.window);
            changed = event.xcreatewindow.window;
        }
        break;
    case MapNotify:
        if (auto shown = m_windows.find(event.xmap.window); shown != m_windows.end()) {
            shown->second.m_bMapped = true;
            shown->second.m_bDrawn = false;
            changed = event.xmap.window;
        }
        break;
    case PropertyNotify:
        changed = event.xproperty.window;
        break;
    case UnmapNotify:
        if (auto shown = m_windows.find(event.xunmap.window); shown != m_windows.end()) {
            shown->second.m_bMapped = false;
        }
        break;
    case DestroyNotify:
        // Its damage went with it.
        m_windows.erase(event.xdestroywindow.window);
        if (event.xdestroywindow.window == m_main) {
            m_main = None;
        }
        break;
    case ClientMessage:
        if (const std::optional<long> serial = m_ping.Answer(event)) {
            if (auto sent = m_pending.find(*serial); sent != m_pending.end()) {
                m_answers.emplace_back(sent->second, now);
                m_pending.erase(sent);
            }
        }
        break;
    default:
        if (event.type == m_nDamageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(m_pDisplay, damage.damage, None, None);
            if (auto shown = m_windows.find(damage.drawable); shown != m_windows.end() && shown->second.m_bMapped
                && !shown->second.m_bDrawn) {
                shown->second.m_bDrawn = true;
                shown->second.m_fDrawn = now;
            }
        }
        break;
    }
    // The titled main window, once it shows.
    const auto shown = m_windows.find(changed);
    if (!run.m_bTitled && shown != m_windows.end() && shown->second.m_bMapped
        && WindowTitle(m_pDisplay, changed).rfind(titlePrefix, 0) == 0 && WindowPid(m_pDisplay, changed) == m_child) {
        run.m_bTitled = true;
        run.m_fTitle = now;
        run.m_fTitleCpu = TreeCpuSeconds(m_child);
        m_main = changed;
    }
}

CRun CProbe::Run(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
    const std::string& titlePrefix, bool watchAfterTitle)
{
    XSelectInput(m_pDisplay, m_root, SubstructureNotifyMask);
    XSync(m_pDisplay, True);
    m_windows.clear();
    m_pending.clear();
    m_answers.clear();
    m_main = None;
    m_start = Clock::now();
    Start(command, environment);
    CRun run;
    XEvent event;
    while (!run.m_bTitled && Since(m_start) < 120) {
        if (NextEvent(event, 0.02)) {
            Handle(event, run, titlePrefix);
        }
    }
    if (run.m_bTitled && watchAfterTitle) {
        // Until every window shown is drawn, no question is open, and the
        // main thread has been nearly still for half a second: at least two
        // seconds after the title, at most a minute.
        double lastPing = -1;
        double cpuMark = MainThreadCpuSeconds(m_child);
        double cpuMarkTime = Since(m_start);
        bool settled = false;
        while (!settled && m_main != None && Since(m_start) < run.m_fTitle + 60) {
            const double now = Since(m_start);
            if (now - lastPing >= 0.01) {
                Ping(m_main);
                lastPing = now;
            }
            while (NextEvent(event, 0.002)) {
                Handle(event, run, titlePrefix);
            }
            if (now - cpuMarkTime >= 0.5) {
                const double cpu = MainThreadCpuSeconds(m_child);
                const bool still = cpu - cpuMark < 0.015;
                cpuMark = cpu;
                cpuMarkTime = now;
                bool drawn = true;
                for (const auto& [window, shown] : m_windows) {
                    drawn = drawn && (!shown.m_bMapped || shown.m_bDrawn || WindowPid(m_pDisplay, window) != m_child);
                }
                settled = still && drawn && now >= run.m_fTitle + 2 && m_pending.size() <= 1;
            }
        }
        run.m_fUsable = run.m_fTitle;
        for (const auto& [window, shown] : m_windows) {
            if (shown.m_bMapped && shown.m_bDrawn && WindowPid(m_pDisplay, window) == m_child) {
                run.m_fUsable = std::max(run.m_fUsable, shown.m_fDrawn);
            }
        }
        for (const auto& [sent, answered] : m_answers) {
            const double latency = answered - sent;
            run.m_fLongestStall = std::max(run.m_fLongestStall, latency);
            if (latency > 0.1) {
                run.m_fUsable = std::max(run.m_fUsable, answered);
            }
        }
        // A question never answered is a stall to the end.
        for (const auto& [number, sent] : m_pending) {
            if (Since(m_start) - sent > 0.1) {
                run.m_fLongestStall = std::max(run.m_fLongestStall, Since(m_start) - sent);
                run.m_fUsable = Since(m_start);
            }
        }
        run.m_nPings = int(m_answers.size());
    }
    EndChild();
    m_child = 0;
    for (const auto& [window, shown] : m_windows) {
        (void)window;
        XDamageDestroy(m_pDisplay, shown.m_damage);
    }
    m_windows.clear();
    XSelectInput(m_pDisplay, m_root, NoEventMask);
    XSync(m_pDisplay, True);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR DATA_FOLDER [ROUNDS [EARLIER_PROGRAM]]\n", argv[0]);
        return 2;
    }
    std::atexit(EndChild);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT }) {
        std::signal(signal, EndChildOnSignal);
    }
    XSetErrorHandler(NoteXError);
    XSetIOErrorHandler(EndOnLostDisplay);
    const std::string program = fs::absolute(argv[1]).string();
    const std::string floor = fs::absolute(argv[2]).string();
    const std::string data = fs::absolute(argv[3]).string();
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;
    const std::string earlier = argc > 5 ? fs::absolute(argv[5]).string() : std::string();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display: run it under xvfb-run\n");
        return 2;
    }
    CProbe probe(display);

    // Every run in a home of its own below one folder, so that nothing of
    // the user's is read or written; the options turn the update check off.
    char folderTemplate[] = "/tmp/tessellon-startup-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    struct CVariant
    {
        const char* m_pszName;
        std::string m_strProgram;
        bool m_bFloor;
        int m_nLoadElementStartup;
        std::vector<CRun> m_vecRuns;
    };
    std::vector<CVariant> variants { { "floor (frame with web view)", floor, true, 0, {} },
        { "program, Load Element Startup on", program, false, 1, {} },
        { "program, Load Element Startup off", program, false, 0, {} } };
    if (!earlier.empty()) {
        variants.push_back({ "earlier program, option on", earlier, false, 1, {} });
    }
    const std::string loadBefore = LoadAverage();
    // One round first that is not counted: the disk cache fills.
    for (int round = -1; round < rounds; ++round) {
        for (CVariant& variant : variants) {
            const fs::path home
                = folder / ("home" + std::to_string(round + 1) + "-" + std::to_string(&variant - variants.data()));
            fs::create_directories(home / "config" / "Tessellon");
            fs::create_directories(home / "tmp");
            std::ofstream(home / "config" / "Tessellon" / "Tessellon.conf")
                << "Load Element Startup=" << variant.m_nLoadElementStartup << "\nUse Auto Updates Check=0\n";
            const std::map<std::string, std::string> environment { { "HOME", home.string() },
                { "XDG_CONFIG_HOME", (home / "config").string() }, { "XDG_CACHE_HOME", (home / "cache").string() },
                { "XDG_DATA_HOME", (home / "data").string() }, { "TMPDIR", (home / "tmp").string() },
                { "TESSELLON_DATA_DIR", data } };
            const CRun run = probe.Run({ variant.m_strProgram }, environment,
                variant.m_bFloor ? "Start-up floor - shown" : "Tessellon - ", !variant.m_bFloor);
            if (!run.m_bTitled) {
                std::fprintf(stderr, "%s: no titled window within 120 s\n", variant.m_pszName);
                fs::remove_all(folder);
                return 1;
            }
            if (!variant.m_bFloor && run.m_nPings == 0) {
                std::fprintf(stderr, "%s: the main window answered no _NET_WM_PING\n", variant.m_pszName);
                fs::remove_all(folder);
                return 1;
            }
            if (round >= 0) {
                variant.m_vecRuns.push_back(run);
            }
        }
    }
    fs::remove_all(folder);

    std::printf("load average before %s, after %s; %d rounds; %d X errors of vanished windows skipped\n",
        loadBefore.c_str(), LoadAverage().c_str(), rounds, g_nXErrors);
    std::printf("%-36s %10s %10s %10s %10s %12s %12s\n", "", "title (s)", "CPU (s)", "usable (s)", "usable/title",
        "stall (ms)", "worst (ms)");
    for (const CVariant& variant : variants) {
        std::vector<double> titles, cpus, usables, ratios, stalls;
        for (const CRun& run : variant.m_vecRuns) {
            titles.push_back(run.m_fTitle);
            cpus.push_back(run.m_fTitleCpu);
            usables.push_back(run.m_fUsable);
            ratios.push_back(run.m_fUsable / run.m_fTitle);
            stalls.push_back(run.m_fLongestStall * 1e3);
        }
        if (variant.m_bFloor) {
            std::printf("%-36s %10.3f %10.3f\n", variant.m_pszName, Median(titles), Median(cpus));
            continue;
        }
        std::printf("%-36s %10.3f %10.3f %10.3f %12.2f %12.0f %12.0f\n", variant.m_pszName, Median(titles),
            Median(cpus), Median(usables), Median(ratios), Median(stalls),
            *std::max_element(stalls.begin(), stalls.end()));
    }
    for (const CVariant& variant : variants) {
        if (variant.m_bFloor) {
            continue;
        }
        std::vector<double> ratios, stalls;
        for (const CRun& run : variant.m_vecRuns) {
            ratios.push_back(run.m_fUsable / run.m_fTitle);
            stalls.push_back(run.m_fLongestStall * 1e3);
        }
        std::printf("%s: usable / title %.2f  goal <= 1.25; longest stall after the title %.0f ms  goal < 100\n",
            variant.m_pszName, Median(ratios), Median(stalls));
    }
    const double floorTitle = Median([&] {
        std::vector<double> titles;
        for (const CRun& run : variants[0].m_vecRuns) {
            titles.push_back(run.m_fTitle);
        }
        return titles;
    }());
    std::printf("floor's time to the title for comparison: %.3f s\n", floorTitle);
    XCloseDisplay(display);
    return 0;
}
