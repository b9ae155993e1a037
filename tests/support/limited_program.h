// Test support: runs a program in a child process under a file-size limit
// (ulimit -f), with SIGXFSZ at its default action whatever this process
// does with it, so the child meets the limit as a program started from a
// shell does; what it writes to standard output and error is collected.
#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessellon_test {

class CLimitedProgram
{
public:
    // Starts argv[0] (a path) with the limit in bytes.
    CLimitedProgram(const std::vector<std::string>& argv, rlim_t fileSizeLimit)
    {
        int pipeEnds[2];
        if (argv.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        const rlimit limit { fileSizeLimit, fileSizeLimit };
        m_pid = fork();
        if (m_pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            sigaction(SIGXFSZ, &standard, nullptr);
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            if (setrlimit(RLIMIT_FSIZE, &limit) == 0) {
                execv(args[0], args.data());
            }
            _exit(127);
        }
        close(pipeEnds[1]);
        m_nOutput = pipeEnds[0];
        if (m_pid < 0) {
            close(m_nOutput);
            m_nOutput = -1;
        }
    }
    ~CLimitedProgram()
    {
        if (Running()) {
            kill(m_pid, SIGKILL);
            Wait();
        }
        if (m_nOutput >= 0) {
            close(m_nOutput);
        }
    }
    CLimitedProgram(const CLimitedProgram&) = delete;
    CLimitedProgram& operator=(const CLimitedProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    // Collects what it wrote so far; false once it has ended.
    bool Running()
    {
        Drain(0);
        if (!Started() || m_bEnded) {
            return false;
        }
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            Ended(status);
        }
        return !m_bEnded;
    }
    void Signal(int signal) const
    {
        if (Started()) {
            kill(m_pid, signal);
        }
    }
    // Waits for the end and collects the rest of the output.
    void Wait()
    {
        if (!Started()) {
            return;
        }
        while (!m_bEnded) {
            Drain(100);
            int status = 0;
            const pid_t ended = waitpid(m_pid, &status, WNOHANG);
            if (ended == m_pid) {
                Ended(status);
            } else if (ended < 0 && errno != EINTR) {
                m_bEnded = true;
            }
        }
        // Programs it started may hold the pipe open: what came within a
        // moment of the end is all.
        Drain(200);
    }

    // After Wait: the exit code (-1 when a signal ended it) and the signal.
    int ExitCode() const { return m_nExitCode; }
    int TermSignal() const { return m_nSignal; }
    const std::string& Output() const { return m_strOutput; }

private:
    // Reads what is there, waiting up to timeout ms for more each time.
    void Drain(int timeout)
    {
        while (m_nOutput >= 0) {
            pollfd ready { m_nOutput, POLLIN, 0 };
            const int count = poll(&ready, 1, timeout);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return;
            }
            char buffer[4096];
            const ssize_t got = read(m_nOutput, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                close(m_nOutput);
                m_nOutput = -1;
                return;
            }
            m_strOutput.append(buffer, size_t(got));
        }
    }
    void Ended(int status)
    {
        m_bEnded = true;
        m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_nSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    pid_t m_pid = -1;
    int m_nOutput = -1;
    bool m_bEnded = false;
    int m_nExitCode = -1;
    int m_nSignal = 0;
    std::string m_strOutput;
};

} // namespace tessellon_test
