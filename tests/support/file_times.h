// Test support: files made one after another get the same creation time
// when the file system's clock (which ticks every few milliseconds) has not
// moved on; tests that order files by creation time wait for the tick.
#pragma once

#include "model/files/folder_tree.h"

#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tessellon_test {

inline FileTime CreationTimeOf(const std::string& folder, const std::string& name)
{
    std::vector<std::string> names;
    std::vector<FileTime> times;
    ListFilesWithCreationTime(folder, name, names, times);
    return times.empty() ? 0 : times.front();
}

// Returns once a file made now gets a later creation time than the named one.
inline void WaitForLaterCreationTime(const std::string& folder, const std::string& name)
{
    const FileTime last = CreationTimeOf(folder, name);
    const std::string probe = folder + "/.creation-time-probe";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        unlink(probe.c_str());
        const int fd = open(probe.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        if (fd >= 0)
            close(fd);
        const FileTime now = CreationTimeOf(folder, ".creation-time-probe");
        unlink(probe.c_str());
        if (now > last)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace tessellon_test
