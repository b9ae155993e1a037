#include "model/files/temp_folders.h"

#include "model/files/numbered_names.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string SystemTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && tmp[0] == '/') {
        struct stat info;
        if (stat(tmp, &info) == 0 && S_ISDIR(info.st_mode)) {
            std::string folder = tmp;
            while (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            return folder;
        }
    }
    return "/tmp";
}

// A real folder (lstat: not a link), owned by us, closed to others.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 077) == 0;
}

std::string MakeFreshFolder(const std::string& prefix)
{
    std::vector<char> buffer(prefix.begin(), prefix.end());
    for (char c : std::string("XXXXXX")) {
        buffer.push_back(c);
    }
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) : std::string();
}

} // namespace

std::string GetPrivateTempFolder()
{
    const std::string base = SystemTempFolder();
    const std::string folder = base + "/tessellon-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        // Fall through to the fresh folder below.
    } else if (IsPrivateFolder(folder)) {
        return folder;
    }
    // Someone else holds the name, or it is open to others: use a folder
    // of our own for the rest of the run. Kept per base so that a change
    // of $TMPDIR (tests) is honoured.
    static std::mutex mutex;
    static std::string fallbackBase;
    static std::string fallback;
    std::lock_guard lock(mutex);
    if (fallback.empty() || fallbackBase != base || !IsPrivateFolder(fallback)) {
        fallbackBase = base;
        fallback = MakeFreshFolder(folder + "-");
    }
    return fallback;
}

std::string GetTempWorkFolder()
{
    const std::string privateFolder = GetPrivateTempFolder();
    if (privateFolder.empty()) {
        return {};
    }
    const std::string folder = privateFolder + "/tmpf.html";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string GetSourceViewFilePath()
{
    const std::string folder = GetTempWorkFolder();
    return folder.empty() ? std::string() : folder + "/source.html";
}

std::string MakeTempNameInWorkFolder()
{
    const std::string folder = GetTempWorkFolder();
    if (folder.empty()) {
        return {};
    }
    std::string pattern = folder + "/TMPXXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return {}; // no name is known to be fresh
    }
    close(fd);
    unlink(pattern.c_str());
    return pattern;
}

std::string CreateProjectTempFolder()
{
    const std::string base = MakeTempNameInWorkFolder();
    if (!base.empty()) {
        // mkdir fails on any existing entry, so the folder is ours.
        const std::string folder = ClaimNumberedPath(
            1, 98, [&](int number) { return base + std::to_string(number); },
            [](const std::string& path) {
                if (mkdir(path.c_str(), 0700) == 0) {
                    return NameClaim::kClaimed;
                }
                return errno == EEXIST ? NameClaim::kTaken : NameClaim::kFailed;
            });
        if (!folder.empty()) {
            return folder;
        }
    }
    return MakeFreshFolder(SystemTempFolder() + "/tessellon-project-");
}
