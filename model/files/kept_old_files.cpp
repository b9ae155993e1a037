// The hidden names of old files while a set of files is replaced.
#include "model/files/kept_old_files.h"

#include "model/files/safe_file_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kKeptInfix = ".old-";

int OpenFolder(const std::string& folder)
{
    return open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::string MakeKeptFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return path.substr(0, slash + 1)
        + MakeSideFileName(path.substr(0, slash), path.substr(slash + 1), kKeptInfix);
}

bool IsKeptFileName(std::string_view name)
{
    return SideFileTarget(name, kKeptInfix).has_value();
}

CKeptFilesLock::CKeptFilesLock(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        // A folder that cannot be opened or locked is replaced in all the
        // same: a lock only guards against another run's clean-up.
        const int fd = OpenFolder(folder);
        if (fd < 0) {
            continue;
        }
        while (flock(fd, LOCK_SH) != 0 && errno == EINTR) { }
        m_vecFolders.push_back(fd);
    }
}

CKeptFilesLock::~CKeptFilesLock()
{
    for (const int fd : m_vecFolders) {
        close(fd);
    }
}

int RemoveStaleKeptFiles(const std::string& folder, const std::vector<std::string>& names)
{
    const int fd = OpenFolder(folder);
    if (fd < 0) {
        return 0;
    }
    int removed = 0;
    // Held by a set being replaced: its kept names are still needed, and a
    // killed run's wait for the next clean-up.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        for (const std::string& name : names) {
            struct stat info;
            if (IsKeptFileName(name) && fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && !S_ISDIR(info.st_mode) && unlinkat(fd, name.c_str(), 0) == 0) {
                ++removed;
            }
        }
    }
    close(fd);
    return removed;
}
