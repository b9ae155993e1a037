/*
 * Counts and deletes whole trees, and lists, creates or empties single folders, on top of one
 * handle class that closes itself. Counting and tree deletion share WalkTree, which decides the
 * order of the visit and checks the way back up, while the caller supplies one callback for
 * entering a folder and one for the parent after a sub-folder is done. The listings share
 * ListMatchingFiles, which filters the names and passes each on with the folder's descriptor, so
 * that the file can be looked up relative to it. The public functions check the form of the path
 * before they touch the disk, and no state outlives a call.
 */
#include "model/files/folder_tree.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open folder read through its own handle.
class CFolderHandle
{
public:
    // `at` and `name` as for openat; `followLink` only for the folder the
    // caller named, never for entries met during a walk.
    CFolderHandle(int at, const char* name, bool followLink)
    {
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
        const int fd = openat(at, name, flags);
        if (fd >= 0) {
            // On success the stream owns the descriptor and closedir closes both; on failure the
            // descriptor is still ours and has to be closed here.
            m_dir = fdopendir(fd);
            if (m_dir == nullptr) {
                close(fd);
            }
        }
    }
    ~CFolderHandle()
    {
        if (m_dir != nullptr) {
            closedir(m_dir);
        }
    }
    CFolderHandle(const CFolderHandle&) = delete;
    CFolderHandle& operator=(const CFolderHandle&) = delete;

    bool IsOpen() const { return m_dir != nullptr; }
    // Valid only while IsOpen(), and only as long as this object lives; callers must not close it.
    int Fd() const { return dirfd(m_dir); }

    struct Entry
    {
        std::string name;
        bool isFolder; // a real folder, not a link to one
        bool isRegularFile;
    };

    // Every entry including "." and "..", in the system's order.
    std::vector<Entry> ReadEntries()
    {
        // The list is complete before the caller sees it, so deleting entries afterwards cannot
        // disturb the reading. The stream is then at its end: a handle is good for one call.
        std::vector<Entry> entries;
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(m_dir);
            if (entry == nullptr) {
                break;
            }
            Entry item { entry->d_name, false, false };
            unsigned char type = entry->d_type;
            // Some file systems do not report a type with the entry, so it is looked up without
            // following a link. If that fails too, the entry counts as neither folder nor regular
            // file.
            if (type == DT_UNKNOWN) {
                struct stat info;
                if (fstatat(Fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
                    // DT_LNK stands here for everything else, sockets and devices included;
                    // callers only learn that it is neither folder nor regular file.
                    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_LNK;
                }
            }
            item.isFolder = type == DT_DIR;
            item.isRegularFile = type == DT_REG;
            entries.push_back(std::move(item));
        }
        return entries;
    }

private:
    DIR* m_dir = nullptr;
};

bool IsDotEntry(const std::string& name)
{
    return name == "." || name == "..";
}

bool MatchesPattern(const std::string& name, const std::string& pattern)
{
    // "*.*" has to be caught before fnmatch, which would demand a dot in the name and so miss
    // "README". These patterns also give names that begin with a dot.
    if (pattern.empty() || pattern == "*.*" || pattern == "*") {
        return true;
    }
    // With FNM_PERIOD a wildcard does not match a leading dot: "*.txt" finds "a.txt" but not
    // ".hidden.txt".
    return fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0;
}

// Inode numbers are unique only within one device, so both are needed to tell whether two handles
// show the same folder.
struct CFolderIdentity
{
    dev_t device;
    ino_t inode;
    friend bool operator==(const CFolderIdentity&, const CFolderIdentity&) = default;
};

std::optional<CFolderIdentity> Identify(const CFolderHandle& folder)
{
    struct stat info;
    if (!folder.IsOpen() || fstat(folder.Fd(), &info) != 0) {
        return std::nullopt;
    }
    return CFolderIdentity { info.st_dev, info.st_ino };
}

// Walks the tree below the open folder depth first with one folder handle
// open at a time, so that no depth of tree runs out of handles or stack.
// `enter` is called once for every folder reached and gives the names of
// the sub-folders to go into (one that cannot be opened is passed over);
// `leave` is called on the parent after a sub-folder's walk. The walk goes
// back up through "..", which is never a link; when that is no longer the
// folder it came from (the tree was moved meanwhile) it stops: false.
bool WalkTree(std::unique_ptr<CFolderHandle> folder,
    const std::function<std::vector<std::string>(CFolderHandle&)>& enter,
    const std::function<void(CFolderHandle& parent, const std::string& name)>& leave)
{
    // One level per folder between the root and the current one, the current one last. The levels
    // lie in a vector, so depth costs heap memory and not call stack. With a and b pending in the
    // root, b is taken first: enter(b), leave(root, "b"), enter(a), leave(root, "a").
    struct Level
    {
        std::string name; // in the parent folder
        CFolderIdentity identity;
        std::vector<std::string> pending; // sub-folders still to walk
    };
    const std::optional<CFolderIdentity> rootIdentity = Identify(*folder);
    if (!rootIdentity) {
        return false;
    }
    std::vector<Level> levels;
    levels.push_back({ {}, *rootIdentity, enter(*folder) });
    for (;;) {
        if (!levels.back().pending.empty()) {
            std::string name = std::move(levels.back().pending.back());
            levels.back().pending.pop_back();
            auto child = std::make_unique<CFolderHandle>(folder->Fd(), name.c_str(), false);
            const std::optional<CFolderIdentity> identity = Identify(*child);
            if (!identity) {
                continue;
            }
            // The child was opened relative to `folder`, which the next line replaces, closing the
            // parent's handle. From there the way back is only through "..".
            std::vector<std::string> pending = enter(*child);
            folder = std::move(child);
            levels.push_back({ std::move(name), *identity, std::move(pending) });
            continue;
        }
        if (levels.size() == 1) {
            return true;
        }
        const std::string name = std::move(levels.back().name);
        levels.pop_back();
        auto parent = std::make_unique<CFolderHandle>(folder->Fd(), "..", false);
        // A parent that could not be opened has no identity and so compares unequal as well. The
        // check must come before `leave`, which may delete by name in this folder.
        if (Identify(*parent) != levels.back().identity) {
            return false;
        }
        folder = std::move(parent);
        leave(*folder, name);
    }
}

int32_t CountTree(const char* path)
{
    auto folder = std::make_unique<CFolderHandle>(AT_FDCWD, path, true);
    if (!folder->IsOpen()) {
        return 0;
    }
    int64_t count = 0;
    const bool walked = WalkTree(
        std::move(folder),
        [&](CFolderHandle& current) {
            std::vector<std::string> subFolders;
            for (auto& entry : current.ReadEntries()) {
                if (entry.isFolder && !IsDotEntry(entry.name)) {
                    subFolders.push_back(std::move(entry.name));
                } else {
                    // "." and ".." land here too, which gives the 2 per folder. A root with one
                    // file and one empty sub-folder counts 3 + 2 = 5; the sub-folder's own name
                    // adds nothing.
                    ++count;
                }
            }
            return subFolders;
        },
        [](CFolderHandle&, const std::string&) {});
    return walked ? int32_t(std::min<int64_t>(count, INT32_MAX)) : INT32_MAX;
}

// Empties the folder at `path` and removes it.
bool DeleteTree(const char* path)
{
    // An empty folder is done with this one call, without having to be opened for reading.
    if (unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0) {
        return true;
    }
    auto folder = std::make_unique<CFolderHandle>(AT_FDCWD, path, false);
    if (folder->IsOpen()) {
        const bool walked = WalkTree(
            std::move(folder),
            [](CFolderHandle& current) {
                std::vector<std::string> subFolders;
                for (auto& entry : current.ReadEntries()) {
                    if (entry.isFolder && !IsDotEntry(entry.name)) {
                        subFolders.push_back(std::move(entry.name));
                    } else if (!entry.isFolder) {
                        // Results are not looked at here: whatever stays behind keeps its folder
                        // from being empty, so the final removal of the top folder fails and the
                        // caller gets false.
                        unlinkat(current.Fd(), entry.name.c_str(), 0);
                    }
                }
                return subFolders;
            },
            [](CFolderHandle& parent, const std::string& name) {
                // By now the walk has emptied the sub-folder and closed its handle, so it can be
                // removed by name from its parent.
                unlinkat(parent.Fd(), name.c_str(), AT_REMOVEDIR);
            });
        if (!walked) {
            return false;
        }
    }
    return unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0;
}

// `add` gets the open folder's descriptor with each name; it is valid only during the call. A
// folder that cannot be opened gives no calls.
void ListMatchingFiles(const std::string& folderPath, const std::string& pattern,
    const std::function<void(int, const std::string&)>& add)
{
    CFolderHandle folder(AT_FDCWD, folderPath.c_str(), true);
    if (!folder.IsOpen()) {
        return;
    }
    for (const auto& entry : folder.ReadEntries()) {
        if (entry.isRegularFile && MatchesPattern(entry.name, pattern)) {
            add(folder.Fd(), entry.name);
        }
    }
}

FileTime ToFileTime(int64_t seconds, uint32_t nanoseconds)
{
    constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
    const int64_t since1601 = seconds + kSecondsFrom1601To1970;
    // Times before 1601 become 0, since FileTime is unsigned. 1970-01-01 plus 1 s and 500 ns gives
    // 11644473601 * 10000000 + 5 = 116444736010000005; what is below 100 ns is dropped.
    return since1601 < 0 ? 0 : FileTime(since1601) * 10000000u + nanoseconds / 100;
}

bool IsAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// A "." or ".." component would let "/x/.." or "/." name a folder other
// than the one the text seems to name; deletions refuse such paths.
bool HasDotComponent(const std::string& path)
{
    size_t start = 0;
    // Only whole components count: "/a/../b" is split into "", "a", ".." and found, while "/a/..b"
    // passes. With "<=" a trailing "/" yields one last empty part, and substr at size() is still
    // allowed.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string part = path.substr(start, end - start);
        if (part == "." || part == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

int32_t CountFilesInFolderTree(const std::string& folder)
{
    return IsAbsolute(folder) ? CountTree(folder.c_str()) : 0;
}

void ListFilesInFolder(const std::string& folder, const std::string& pattern, std::vector<std::string>& names)
{
    if (IsAbsolute(folder)) {
        ListMatchingFiles(folder, pattern, [&](int, const std::string& name) { names.push_back(name); });
    }
}

void ListFilesWithCreationTime(const std::string& folder, const std::string& pattern,
    std::vector<std::string>& names, std::vector<FileTime>& times)
{
    if (!IsAbsolute(folder)) {
        return;
    }
    ListMatchingFiles(folder, pattern, [&](int fd, const std::string& name) {
        struct statx info;
        // A file that cannot be looked up, for instance because it has just been deleted, is left
        // out of both vectors, so that names and times stay in step.
        if (statx(fd, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_CTIME, &info) != 0) {
            return;
        }
        // The system tells in stx_mask which fields it filled in; without the bit the birth time
        // must not be used.
        const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
        names.push_back(name);
        times.push_back(ToFileTime(stamp.tv_sec, stamp.tv_nsec));
    });
}

void ListFilesWithSize(const std::string& folder, const std::string& pattern, std::vector<std::string>& names,
    std::vector<uint64_t>& sizes)
{
    if (!IsAbsolute(folder)) {
        return;
    }
    ListMatchingFiles(folder, pattern, [&](int fd, const std::string& name) {
        struct stat info;
        if (fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            names.push_back(name);
            sizes.push_back(uint64_t(info.st_size));
        }
    });
}

bool CreateFolderPath(const std::string& path)
{
    if (!IsAbsolute(path)) {
        return false;
    }
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        // stat follows links, so a link to a folder is accepted as the folder.
        return S_ISDIR(info.st_mode);
    }
    if (mkdir(path.c_str(), 0777) == 0) {
        return true;
    }
    // ENOENT means that a parent is missing, the one failure that creating parents can mend.
    if (errno != ENOENT) {
        return false;
    }
    // For "/a/b/" the trailing "/" goes first, so that the cut at the last "/" gives "/a" and not
    // "/a/b" again. Each recursion shortens the path by at least one component, so it ends.
    std::string parent = path;
    while (parent.size() > 1 && parent.back() == '/') {
        parent.pop_back();
    }
    const size_t slash = parent.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    parent.resize(slash);
    if (!CreateFolderPath(parent)) {
        return false;
    }
    // Someone else may have made the folder since the first attempt; that is as good as making it
    // here, provided it is a folder.
    return mkdir(path.c_str(), 0777) == 0
        || (errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

bool DeleteFolderTree(const std::string& folder)
{
    if (!IsAbsolute(folder) || HasDotComponent(folder)) {
        return false;
    }
    std::string path = folder;
    // With a trailing "/" lstat would follow a link to its folder, and the check below would not
    // see the link. "///" shrinks to "/", which is refused.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || path == "/") {
        return false;
    }
    return DeleteTree(path.c_str());
}

void DeleteFilesInFolder(const std::string& folderPath)
{
    if (!IsAbsolute(folderPath) || HasDotComponent(folderPath)) {
        return;
    }
    // Unlike DeleteFolderTree, this follows a link given as the folder and empties the folder it
    // points to. Entries that cannot be removed are passed over without a report.
    CFolderHandle folder(AT_FDCWD, folderPath.c_str(), true);
    if (!folder.IsOpen()) {
        return;
    }
    for (const auto& entry : folder.ReadEntries()) {
        if (!entry.isFolder) {
            unlinkat(folder.Fd(), entry.name.c_str(), 0);
        }
    }
}
