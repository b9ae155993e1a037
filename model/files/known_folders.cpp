#include "model/files/known_folders.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct UserDirEntry
{
    SpecialFolder folder;
    const char* key; // the name in user-dirs.dirs
    const char* fallback; // under the home folder when the file has no entry
};

constexpr std::array<UserDirEntry, 8> kUserDirs { {
    { SpecialFolder::kDesktop, "XDG_DESKTOP_DIR", "Desktop" },
    { SpecialFolder::kDocuments, "XDG_DOCUMENTS_DIR", "Documents" },
    { SpecialFolder::kDownload, "XDG_DOWNLOAD_DIR", "Downloads" },
    { SpecialFolder::kMusic, "XDG_MUSIC_DIR", "Music" },
    { SpecialFolder::kPictures, "XDG_PICTURES_DIR", "Pictures" },
    { SpecialFolder::kPublicShare, "XDG_PUBLICSHARE_DIR", "Public" },
    { SpecialFolder::kTemplates, "XDG_TEMPLATES_DIR", "Templates" },
    { SpecialFolder::kVideos, "XDG_VIDEOS_DIR", "Videos" },
} };

constexpr std::array<const char*, 14> kSystemTrees { "/bin", "/boot", "/dev", "/etc", "/proc", "/run",
    "/sbin", "/sys", "/usr", "/var", "/opt", "/srv", "/tmp", "/root" };

std::string StripTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string GetHomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return StripTrailingSlashes(home);
    }
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr
        && result->pw_dir != nullptr && result->pw_dir[0] == '/') {
        return StripTrailingSlashes(result->pw_dir);
    }
    return {};
}

// The value of one line of user-dirs.dirs: KEY="$HOME/Name" or KEY="/abs",
// with backslash escapes inside the quotes, as xdg-user-dirs writes it.
// Empty when the line is not in that form.
std::string ParseUserDirValue(const std::string& value, const std::string& home)
{
    if (value.size() < 2 || value.front() != '"') {
        return {};
    }
    std::string text;
    size_t i = 1;
    for (; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        text += value[i];
    }
    if (i >= value.size()) {
        return {};
    }
    if (text.rfind("$HOME", 0) == 0 && (text.size() == 5 || text[5] == '/')) {
        return home.empty() ? std::string() : StripTrailingSlashes(home + text.substr(5));
    }
    return text.size() > 0 && text[0] == '/' ? StripTrailingSlashes(text) : std::string();
}

std::string ReadUserDir(const char* key, const std::string& home)
{
    std::string config;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') {
        config = configHome;
    } else if (!home.empty()) {
        config = home + "/.config";
    } else {
        return {};
    }
    std::ifstream file(config + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = std::string(key) + "=";
    std::string found;
    while (std::getline(file, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, prefix.size(), prefix) == 0) {
            // The file is sourced by a shell: a later line wins.
            found = ParseUserDirValue(line.substr(start + prefix.size()), home);
        }
    }
    return found;
}

// The path with links resolved as far as it exists and the rest normalised.
std::string Canonical(const std::string& path)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::path(path), error);
    if (error) {
        canonical = fs::path(path).lexically_normal();
    }
    return StripTrailingSlashes(canonical.string());
}

bool IsWithin(const std::string& canonical, const std::string& tree)
{
    return canonical == tree || canonical.rfind(tree + "/", 0) == 0;
}

bool IsInSystemTree(const std::string& canonical)
{
    for (const char* tree : kSystemTrees) {
        if (IsWithin(canonical, tree)) {
            return true;
        }
    }
    // /lib, /lib32, /lib64, /libx32 and any other top-level /lib* folder.
    return canonical.rfind("/lib", 0) == 0;
}

// A folder below /tmp whose first part there ("/tmp/site" of
// "/tmp/site/images") is a folder of this user's, or is not there yet and
// would be made by this user. A folder someone else made there is theirs.
bool IsUsersTemporaryFolder(const std::string& canonical)
{
    constexpr std::string_view kTmp = "/tmp/";
    if (canonical.rfind(kTmp, 0) != 0 || canonical.size() == kTmp.size()) {
        return false;
    }
    const std::string first = canonical.substr(0, canonical.find('/', kTmp.size()));
    struct stat info;
    if (lstat(first.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

} // namespace

std::string GetSpecialFolderPath(SpecialFolder folder)
{
    const std::string home = GetHomeFolder();
    if (folder == SpecialFolder::kHome) {
        return home;
    }
    for (const UserDirEntry& entry : kUserDirs) {
        if (entry.folder == folder) {
            std::string path = ReadUserDir(entry.key, home);
            if (path.empty() && !home.empty()) {
                path = home + "/" + entry.fallback;
            }
            return path;
        }
    }
    return {};
}

bool IsSpecialFolder(const std::string& path, SpecialFolder folder)
{
    const std::string special = GetSpecialFolderPath(folder);
    return !special.empty() && !path.empty() && Canonical(path) == Canonical(special);
}

bool IsReservedSystemFolder(const std::string& path)
{
    if (path.empty()) {
        return true;
    }
    // A relative path would be judged against the working folder, which
    // the program never relies on.
    if (path[0] != '/') {
        return true;
    }
    const std::string canonical = Canonical(path);
    if (canonical == "/") {
        return true;
    }
    const std::string home = GetHomeFolder();
    const std::string canonicalHome = home.empty() ? std::string() : Canonical(home);
    if (canonical == canonicalHome) {
        return true;
    }
    for (const UserDirEntry& entry : kUserDirs) {
        if (IsSpecialFolder(canonical, entry.folder)) {
            return true;
        }
        // The usual name stays reserved even when user-dirs.dirs moved it.
        if (!home.empty() && canonical == Canonical(home + "/" + entry.fallback)) {
            return true;
        }
    }
    // What lies inside the home folder is the user's, whichever tree the
    // home lies in (root's is /root); and so is a folder the user makes
    // below /tmp. The same answer holds before the folder is made and after.
    if (canonicalHome.size() > 1 && IsWithin(canonical, canonicalHome)) {
        return false;
    }
    if (IsUsersTemporaryFolder(canonical)) {
        return false;
    }
    return IsInSystemTree(canonical);
}
