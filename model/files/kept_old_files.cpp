// The hidden names of old files while a set of files is replaced.
#include "model/files/kept_old_files.h"

#include "model/files/safe_file_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kKeptInfix = ".old-";
constexpr size_t kKeptLetters = 8;
constexpr char kKeptLetterSet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

bool IsKeptLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

int OpenFolder(const std::string& folder)
{
    return open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::string MakeKeptFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    std::string name = path.substr(0, slash + 1) + "."
        + FitNameForSideFile(folder, path.substr(slash + 1), kKeptInfix.size() + kKeptLetters)
        + std::string(kKeptInfix);
    std::random_device random;
    for (size_t i = 0; i < kKeptLetters; ++i) {
        name += kKeptLetterSet[random() % (sizeof kKeptLetterSet - 1)];
    }
    return name;
}

bool IsKeptFileName(std::string_view name)
{
    if (name.size() < 2 + kKeptInfix.size() + kKeptLetters || name[0] != '.') {
        return false;
    }
    const size_t letters = name.size() - kKeptLetters;
    if (name.substr(letters - kKeptInfix.size(), kKeptInfix.size()) != kKeptInfix) {
        return false;
    }
    for (size_t i = letters; i < name.size(); ++i) {
        if (!IsKeptLetter(name[i])) {
            return false;
        }
    }
    return true;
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
