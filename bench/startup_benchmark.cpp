// Starts the program again and again on the display (run it under
// xvfb-run) and measures the time from the start to its titled main window
// and the CPU its processes used until then, with "Load Element Startup"
// on and off, beside a floor started the same way: a bare wx frame holding
// a web view (startup_floor). The three are started in turn, so that load
// from elsewhere on the machine falls on all of them alike; medians are
// reported with their ratios. Goals: the program's CPU at most 1.15 times
// the floor's, and with the option on at most 1.1 times with it off. Given
// an earlier build of the program, it is started in the same turns (option
// on) and compared with the program.
//
// startup_benchmark PROGRAM FLOOR DATA_FOLDER [ROUNDS [EARLIER_PROGRAM]]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// User and system CPU seconds of the process and every process below it
// (the web view's helpers included).
double TreeCpuSeconds(pid_t top)
{
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, double> cpu;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    DIR* proc = opendir("/proc");
    if (!proc) {
        return 0;
    }
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid <= 0) {
            continue;
        }
        std::ifstream file("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        if (!std::getline(file, line)) {
            continue;
        }
        // Fields after the command, which is in parentheses and may hold
        // blanks: state, ppid, ... utime (14th field), stime (15th).
        const size_t close = line.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(close + 2));
        std::vector<std::string> fields;
        std::string field;
        while (rest >> field && fields.size() < 13) {
            fields.push_back(field);
        }
        if (fields.size() < 13) {
            continue;
        }
        parents[pid] = pid_t(std::atoi(fields[1].c_str()));
        cpu[pid] = (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / ticks;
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

std::string WindowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

struct CRun
{
    double m_fSeconds = 0;
    double m_fCpu = 0;
    bool m_bShown = false;
};

// Starts the command and waits for a mapped top-level window whose title
// begins with the prefix; the processes are then ended.
CRun TimeToTitledWindow(Display* display, const std::vector<std::string>& command,
    const std::map<std::string, std::string>& environment, const std::string& titlePrefix)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& part : command) {
            argv.push_back(const_cast<char*>(part.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    setpgid(child, child);
    CRun run;
    std::map<Window, bool> mapped;
    const auto check = [&](Window window) {
        if (mapped.count(window) && mapped[window] && WindowTitle(display, window).rfind(titlePrefix, 0) == 0) {
            run.m_fSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            run.m_fCpu = TreeCpuSeconds(child);
            run.m_bShown = true;
        }
    };
    const int connection = ConnectionNumber(display);
    while (!run.m_bShown && Clock::now() - start < std::chrono::seconds(120)) {
        if (!XPending(display)) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(connection, &ready);
            timeval wait { 0, 20000 };
            select(connection + 1, &ready, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window window = event.xcreatewindow.window;
            XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
            XWindowAttributes attributes;
            mapped[window] = XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
            check(window);
        } else if (event.type == MapNotify) {
            mapped[event.xmap.window] = true;
            check(event.xmap.window);
        } else if (event.type == PropertyNotify) {
            check(event.xproperty.window);
        }
    }
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return run;
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR DATA_FOLDER [ROUNDS [EARLIER_PROGRAM]]\n", argv[0]);
        return 2;
    }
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
        std::vector<double> m_vecSeconds;
        std::vector<double> m_vecCpu;
    };
    std::vector<CVariant> variants { { "floor (frame with web view)", floor, true, 0, {}, {} },
        { "program, Load Element Startup on", program, false, 1, {}, {} },
        { "program, Load Element Startup off", program, false, 0, {}, {} } };
    if (!earlier.empty()) {
        variants.push_back({ "earlier program, option on", earlier, false, 1, {}, {} });
    }
    const std::string loadBefore = LoadAverage();
    // One round first that is not counted: the disk cache fills.
    for (int round = -1; round < rounds; ++round) {
        for (CVariant& variant : variants) {
            const fs::path home = folder / ("home" + std::to_string(round + 1) + "-" + std::to_string(&variant - variants.data()));
            fs::create_directories(home / "config" / "Tessellon");
            fs::create_directories(home / "tmp");
            std::ofstream(home / "config" / "Tessellon" / "Tessellon.conf")
                << "Load Element Startup=" << variant.m_nLoadElementStartup << "\nUse Auto Updates Check=0\n";
            const std::map<std::string, std::string> environment { { "HOME", home.string() },
                { "XDG_CONFIG_HOME", (home / "config").string() }, { "XDG_CACHE_HOME", (home / "cache").string() },
                { "XDG_DATA_HOME", (home / "data").string() }, { "TMPDIR", (home / "tmp").string() },
                { "TESSELLON_DATA_DIR", data } };
            const CRun run = TimeToTitledWindow(
                display, { variant.m_strProgram }, environment, variant.m_bFloor ? "Start-up floor - shown" : "Tessellon - ");
            if (!run.m_bShown) {
                std::fprintf(stderr, "%s: no titled window within 120 s\n", variant.m_pszName);
                return 1;
            }
            if (round >= 0) {
                variant.m_vecSeconds.push_back(run.m_fSeconds);
                variant.m_vecCpu.push_back(run.m_fCpu);
            }
        }
    }
    fs::remove_all(folder);

    std::printf("load average before %s, after %s; %d rounds\n", loadBefore.c_str(), LoadAverage().c_str(), rounds);
    std::printf("%-36s %12s %12s\n", "", "wall (s)", "CPU (s)");
    for (const CVariant& variant : variants) {
        std::printf("%-36s %12.3f %12.3f\n", variant.m_pszName, Median(variant.m_vecSeconds), Median(variant.m_vecCpu));
    }
    const double floorCpu = Median(variants[0].m_vecCpu);
    const double onCpu = Median(variants[1].m_vecCpu);
    const double offCpu = Median(variants[2].m_vecCpu);
    std::printf("program CPU / floor CPU (option on):  %.2f  goal <= 1.15\n", onCpu / floorCpu);
    std::printf("program CPU / floor CPU (option off): %.2f\n", offCpu / floorCpu);
    std::printf("option on / option off, CPU:          %.2f  goal <= 1.10\n", onCpu / offCpu);
    std::printf("option on / option off, wall:         %.2f\n",
        Median(variants[1].m_vecSeconds) / Median(variants[2].m_vecSeconds));
    std::printf("program wall / floor wall (option on): %.2f\n",
        Median(variants[1].m_vecSeconds) / Median(variants[0].m_vecSeconds));
    if (!earlier.empty()) {
        std::printf("earlier program CPU / floor CPU:       %.2f\n", Median(variants[3].m_vecCpu) / floorCpu);
        std::printf("program / earlier program, CPU:        %.2f\n", onCpu / Median(variants[3].m_vecCpu));
        std::printf("program / earlier program, wall:       %.2f\n",
            Median(variants[1].m_vecSeconds) / Median(variants[3].m_vecSeconds));
    }
    XCloseDisplay(display);
    return 0;
}
