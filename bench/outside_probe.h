// What the benchmarks that watch a program from outside share: the program's
// process group, ended on every way out, and the X properties and figures
// they read.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process group of the program running now (0: none), ended on every
// way out.
inline volatile sig_atomic_t g_child = 0;

inline void EndChild()
{
    const pid_t child = pid_t(g_child);
    if (child > 0) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        g_child = 0;
    }
}

inline void EndChildOnSignal(int signal)
{
    const pid_t child = pid_t(g_child);
    if (child > 0) {
        kill(-child, SIGKILL);
    }
    _exit(128 + signal);
}

// Starts the command with the environment added, its output dropped, in a
// process group of its own that ends with the benchmark whatever ends it;
// the group becomes the one EndChild ends.
inline pid_t StartChild(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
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
    g_child = child;
    return child;
}

// The window's title as the window manager reads it (empty: none).
inline std::string WindowTitle(Display* display, Window window)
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

// The process that owns the window, as it says (0: unknown).
inline pid_t WindowPid(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
            &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (count == 1 && format == 32) {
            pid = pid_t(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The machine's load averages over 1, 5 and 15 minutes, as printed beside
// the figures.
inline std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}
