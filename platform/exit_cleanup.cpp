/*
 * Runs one registered function at the end of the process, whether that comes through exit or
 * through a signal. The signal handler only writes the signal's number into a pipe; a detached
 * thread waiting at the other end reads it, runs the function and raises the signal again with its
 * default action. Both routes go through one atomic flag, so whichever comes second skips the
 * function.
 */
#include "platform/exit_cleanup.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

void (*g_cleanup)() = nullptr;
std::atomic<bool> g_bCleanedUp = false;
// The handler tells the watching thread through this pipe.
int g_signalPipe[2] = { -1, -1 };

void CleanUpOnce()
{
    if (!g_bCleanedUp.exchange(true) && g_cleanup != nullptr) {
        g_cleanup();
    }
}

void OnSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    (void)!write(g_signalPipe[1], &number, 1);
    errno = saved;
}

void WatchSignals()
{
    for (;;) {
        unsigned char number = 0;
        const ssize_t got = read(g_signalPipe[0], &number, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got != 1) {
            return;
        }
        CleanUpOnce();
        // Ends the program by the signal, as if it had never been caught.
        std::signal(number, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, number);
        // raise ends the program here only if this thread does not block the signal, and a thread
        // inherits its creator's mask.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        raise(number);
    }
}

} // namespace

void RunCleanupAtExit(void (*cleanup)())
{
    if (g_cleanup != nullptr) {
        return;
    }
    g_cleanup = cleanup;
    std::atexit(CleanUpOnce);
    if (pipe2(g_signalPipe, O_CLOEXEC) != 0) {
        return;
    }
    // The pipe and its reader are there before the handlers are installed, so a handler never
    // writes to descriptor -1.
    std::thread(WatchSignals).detach();
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
