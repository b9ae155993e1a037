#include "imaging/image_file_output.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// mkstemp makes files private; a picture of a web site must stay readable
// like any other file the user creates.
mode_t DefaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool WriteImageFileBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    if (path.empty() || path.back() == '/') {
        return false;
    }
    std::vector<char> temp(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX")) {
        temp.push_back(c);
    }
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, DefaultFileMode()) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        ok = ::rename(temp.data(), path.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temp.data());
    }
    return ok;
}
