#include "model/files/temp_folders.h"

#include "model/files/folder_tree.h"
#include "model/files/numbered_names.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A project folder's owner file: "TMP", six letters from mkstemp and this.
constexpr char kOwnerSuffix[] = ".pid";
constexpr size_t kOwnerBaseLength = 9;

struct COwnedFolder
{
    std::string folder;
    std::string ownerFile; // empty for a folder outside the work folder
    int lock = -1;
};

// The folders this process made. Never destroyed: the exit clean-up may run
// after static objects are gone.
std::mutex& OwnedFoldersMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<COwnedFolder>& OwnedFolders()
{
    static auto* folders = new std::vector<COwnedFolder>;
    return *folders;
}

void RemoveOwnedFolder(const COwnedFolder& owned)
{
    DeleteFolderTree(owned.folder);
    // The owner file goes last, while it is still locked.
    if (!owned.ownerFile.empty()) {
        unlink(owned.ownerFile.c_str());
    }
    if (owned.lock >= 0) {
        close(owned.lock);
    }
}

// A fresh, locked owner file in the work folder that holds our process id;
// -1 when none could be made.
int ClaimOwnerFile(const std::string& workFolder, std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = workFolder + "/TMPXXXXXX" + kOwnerSuffix;
        const int fd = mkostemps(pattern.data(), int(sizeof kOwnerSuffix - 1), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        // Another run's start-up clean-up may take the file for a dead
        // run's in the moment before it is locked: it then holds the lock,
        // or has removed the file. Another name is tried.
        struct stat status;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &status) != 0 || status.st_nlink == 0) {
            close(fd);
            continue;
        }
        const std::string pid = std::to_string(getpid()) + "\n";
        (void)!write(fd, pid.data(), pid.size());
        path = pattern;
        return fd;
    }
    return -1;
}

bool IsTempNameLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "TMP" and six letters, followed by `tail`'s test on the rest.
template <typename Tail> bool HasTempBase(const std::string& name, Tail tail)
{
    if (name.size() <= kOwnerBaseLength || name.compare(0, 3, "TMP") != 0) {
        return false;
    }
    for (size_t i = 3; i < kOwnerBaseLength; ++i) {
        if (!IsTempNameLetter(name[i])) {
            return false;
        }
    }
    return tail(std::string_view(name).substr(kOwnerBaseLength));
}

bool IsProjectFolderName(const std::string& name)
{
    return HasTempBase(name, [](std::string_view rest) {
        return rest.size() <= 2 && rest.find_first_not_of("0123456789") == std::string_view::npos;
    });
}

bool IsOwnerFileName(const std::string& name)
{
    return HasTempBase(name, [](std::string_view rest) { return rest == kOwnerSuffix; });
}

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
    const std::string workFolder = GetTempWorkFolder();
    std::string ownerFile;
    const int lock = workFolder.empty() ? -1 : ClaimOwnerFile(workFolder, ownerFile);
    if (lock >= 0) {
        const std::string base = ownerFile.substr(0, ownerFile.size() - (sizeof kOwnerSuffix - 1));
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
            std::lock_guard guard(OwnedFoldersMutex());
            OwnedFolders().push_back({ folder, ownerFile, lock });
            return folder;
        }
        unlink(ownerFile.c_str());
        close(lock);
    }
    const std::string folder = MakeFreshFolder(SystemTempFolder() + "/tessellon-project-");
    if (!folder.empty()) {
        std::lock_guard guard(OwnedFoldersMutex());
        OwnedFolders().push_back({ folder, {}, -1 });
    }
    return folder;
}

bool RemoveProjectTempFolder(const std::string& folder)
{
    COwnedFolder owned { folder, {}, -1 };
    {
        std::lock_guard guard(OwnedFoldersMutex());
        std::vector<COwnedFolder>& folders = OwnedFolders();
        for (auto it = folders.begin(); it != folders.end(); ++it) {
            if (it->folder == folder) {
                owned = *it;
                folders.erase(it);
                break;
            }
        }
    }
    RemoveOwnedFolder(owned);
    struct stat info;
    return lstat(folder.c_str(), &info) != 0 && errno == ENOENT;
}

void RemoveOwnProjectTempFolders()
{
    std::vector<COwnedFolder> folders;
    {
        std::lock_guard guard(OwnedFoldersMutex());
        folders.swap(OwnedFolders());
    }
    for (const COwnedFolder& owned : folders) {
        RemoveOwnedFolder(owned);
    }
}

int RemoveStaleProjectTempFolders()
{
    const std::string workFolder = GetTempWorkFolder();
    DIR* listing = workFolder.empty() ? nullptr : opendir(workFolder.c_str());
    if (listing == nullptr) {
        return 0;
    }
    // The project folders of each owner name, and the owner files.
    std::map<std::string, std::vector<std::string>> foldersByBase;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (IsProjectFolderName(name) || IsOwnerFileName(name)) {
            std::vector<std::string>& folders = foldersByBase[name.substr(0, kOwnerBaseLength)];
            if (IsProjectFolderName(name)) {
                folders.push_back(name);
            }
        }
    }
    closedir(listing);
    int removed = 0;
    for (const auto& [base, folders] : foldersByBase) {
        const std::string ownerFile = workFolder + "/" + base + kOwnerSuffix;
        const int fd = open(ownerFile.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A running owner holds the lock. Without an owner file the folders
        // are an older run's, or their owner is removing them.
        if (fd < 0 ? errno != ENOENT : flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (fd >= 0) {
                close(fd);
            }
            continue;
        }
        for (const std::string& folder : folders) {
            removed += DeleteFolderTree(workFolder + "/" + folder) ? 1 : 0;
        }
        if (fd >= 0) {
            unlink(ownerFile.c_str());
            close(fd);
        }
    }
    return removed;
}
