// Test support: processes that save one file over and over at the same
// time for a while, as running programs with the same project open do.
// Each save is a call of the test's routine; the counts and the first
// failure's text come back from every process.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessellon_test {

struct CConcurrentSaves
{
    int saves = 0;
    int failures = 0;
    // The first failure's text; a process that did not end well says so.
    std::string firstError;
};

// save(process, error) makes one save for process 0, 1 ... count - 1;
// false with the reason in error when it failed. Every process saves until
// the time is up.
inline CConcurrentSaves SaveFromProcesses(int count,
    const std::function<bool(int process, std::string& error)>& save, std::chrono::milliseconds duration)
{
    CConcurrentSaves result;
    std::vector<pid_t> children(size_t(count), -1);
    std::vector<int> pipes(size_t(count), -1);
    for (int process = 0; process < count; ++process) {
        int ends[2];
        if (pipe(ends) != 0) {
            result.firstError = "no pipe";
            break;
        }
        children[process] = fork();
        if (children[process] == 0) {
            close(ends[0]);
            int saves = 0;
            int failures = 0;
            std::string firstError;
            const auto end = std::chrono::steady_clock::now() + duration;
            while (std::chrono::steady_clock::now() < end) {
                std::string error;
                ++saves;
                if (!save(process, error)) {
                    ++failures;
                    if (firstError.empty()) {
                        firstError = error.empty() ? std::string("a save failed") : error;
                    }
                }
            }
            const std::string report
                = std::to_string(saves) + " " + std::to_string(failures) + " " + firstError;
            (void)!write(ends[1], report.data(), report.size());
            close(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        pipes[process] = ends[0];
    }
    for (int process = 0; process < count; ++process) {
        if (children[process] <= 0) {
            result.firstError = "no process";
            continue;
        }
        std::string report;
        char buffer[4096];
        for (ssize_t got; (got = read(pipes[process], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, size_t(got));
        }
        close(pipes[process]);
        int status = 0;
        waitpid(children[process], &status, 0);
        const size_t first = report.find(' ');
        const size_t second = report.find(' ', first + 1);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || second == std::string::npos) {
            result.firstError = "a saving process did not end well";
            ++result.failures;
            continue;
        }
        result.saves += std::stoi(report.substr(0, first));
        const int failures = std::stoi(report.substr(first + 1, second - first - 1));
        result.failures += failures;
        if (failures > 0 && result.firstError.empty()) {
            result.firstError = report.substr(second + 1);
        }
    }
    return result;
}

inline CConcurrentSaves SaveFromTwoProcesses(
    const std::function<bool(int process, std::string& error)>& save, std::chrono::milliseconds duration)
{
    return SaveFromProcesses(2, save, duration);
}

} // namespace tessellon_test
