#include "model/files/safe_file_writer.h"

#include "model/files/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kRandomLetters = 8;
constexpr size_t kTagLetters = kSideFileLetters - kRandomLetters;
constexpr char kSideLetterSet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
static_assert(kTempInfix.size() + kSideFileLetters + 1 == kSideFileNameExtra);

// A dot, the target's file name in the folder (the path up to the name)
// and the infix. A name near the file system's limit is cut, so that the
// hidden name stays within it too.
std::string SidePrefix(const std::string& folder, const std::string& name, std::string_view infix)
{
    return "." + FitNameForSideFile(folder, name, infix.size() + kSideFileLetters) + std::string(infix);
}

bool IsSideLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The tag of a hidden name: a keyed digest of the name before it, in
// letters of kSideLetterSet.
std::string SideTag(std::string_view body)
{
    constexpr std::string_view kKey = "Tessellon: a file it made beside another\n";
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::string_view bytes) {
        for (const char c : bytes) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    mix(kKey);
    mix(body);
    mix(kKey);
    // A final scramble, so that every letter depends on every byte.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    std::string tag;
    for (size_t i = 0; i < kTagLetters; ++i) {
        tag += kSideLetterSet[hash % (sizeof kSideLetterSet - 1)];
        hash /= sizeof kSideLetterSet - 1;
    }
    return tag;
}

// An unnamed file gets its name through its /proc link; without /proc it
// could not be named, so the named form is used from the start.
bool CanNameUnnamedFiles()
{
    static const bool can = access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Syncs the folder, so that the rename in it is on the disk.
bool SyncFolder(const std::string& folder)
{
    const int fd = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0 || errno == EINVAL; // a file system that cannot sync folders
    close(fd);
    return synced;
}

} // namespace

size_t FileNameLimit(std::string folder)
{
    for (;;) {
        errno = 0;
        const long limit = pathconf(folder.empty() ? "/" : folder.c_str(), _PC_NAME_MAX);
        if (limit > 0) {
            return size_t(limit);
        }
        const size_t slash = folder.rfind('/');
        if ((errno != ENOENT && errno != ENOTDIR) || slash == std::string::npos || folder.empty()) {
            return NAME_MAX;
        }
        folder.resize(slash);
    }
}

std::string FitNameForSideFile(const std::string& folder, const std::string& name, size_t extra)
{
    // The dot before the name counts too; a byte of the name stays.
    const size_t limit = FileNameLimit(folder);
    const size_t room = limit > extra + 2 ? limit - extra - 1 : 1;
    if (name.size() <= room) {
        return name;
    }
    // Cut at the start of a character, never inside its UTF-8 sequence.
    size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        --end;
    }
    return name.substr(0, end);
}

std::string MakeSideFileName(const std::string& folder, const std::string& name, std::string_view infix)
{
    std::string side = SidePrefix(folder, name, infix);
    std::random_device random;
    for (size_t i = 0; i < kRandomLetters; ++i) {
        side += kSideLetterSet[random() % (sizeof kSideLetterSet - 1)];
    }
    return side + SideTag(side);
}

std::optional<std::string> SideFileTarget(std::string_view entry, std::string_view infix)
{
    if (entry.size() < 2 + infix.size() + kSideFileLetters || entry[0] != '.') {
        return std::nullopt;
    }
    const size_t letters = entry.size() - kSideFileLetters;
    if (entry.substr(letters - infix.size(), infix.size()) != infix) {
        return std::nullopt;
    }
    for (size_t i = letters; i < entry.size(); ++i) {
        if (!IsSideLetter(entry[i])) {
            return std::nullopt;
        }
    }
    const size_t tag = entry.size() - kTagLetters;
    if (SideTag(entry.substr(0, tag)) != entry.substr(tag)) {
        return std::nullopt;
    }
    return std::string(entry.substr(1, letters - infix.size() - 1));
}

CSafeFileWriter::~CSafeFileWriter()
{
    Discard();
}

void CSafeFileWriter::Fail(const std::string& reason)
{
    m_strError = "Cannot write " + m_strPath + ": " + reason;
}

bool CSafeFileWriter::Open(const std::string& path)
{
    Discard();
    m_strError.clear();
    m_nError = 0;
    m_strPath = path;
    const size_t nameStart = path.rfind('/');
    const std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
    if (path.empty() || path[0] != '/') {
        Fail("the path is not a full path.");
        return false;
    }
    if (name.empty() || name == "." || name == "..") {
        Fail("the path names no file.");
        return false;
    }
    const std::string folder = path.substr(0, nameStart);
    m_bFailed = false;
    // Killed saves before this one (or where the file system had no unnamed
    // files) may have left temporaries.
    if (m_sync == Sync::kEachFile) {
        RemoveStaleTemporaryFiles(m_strPath);
    }
    if (m_mode == TempFile::kUnnamedWherePossible && CanNameUnnamedFiles()) {
        // The file has no name while it is written, so a save that is
        // killed leaves nothing behind. The mode of a new file applies (the
        // umask too).
        const int fd
            = open(folder.empty() ? "/" : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, m_nNewFileMode);
        if (fd >= 0) {
            // Locked like a named temporary, for the moment it has a name.
            flock(fd, LOCK_EX | LOCK_NB);
            m_fd = fd;
            m_bUnnamed = true;
            return true;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            m_nError = errno;
            Fail(std::strerror(errno));
            return false;
        }
    }
    return OpenNamed(folder, name);
}

bool CSafeFileWriter::OpenNamed(const std::string& folder, const std::string& name)
{
    // A fresh name opened exclusively, with the mode a new file gets (the
    // umask applies), so no other file is ever opened through it. It is
    // locked while the save runs, which tells it from a killed save's.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/" + MakeSideFileName(folder, name, kTempInfix);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, m_nNewFileMode);
        if (fd < 0 && errno != EEXIST) {
            m_nError = errno;
            Fail(std::strerror(errno));
            return false;
        }
        // Another save's clean-up may take the file for a killed save's in
        // the moment before it is locked: it then holds the lock, or has
        // already removed the name. Another name is tried.
        struct stat status;
        if (fd >= 0
            && (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &status) != 0 || status.st_nlink == 0)) {
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        m_nError = EEXIST;
        Fail("no temporary file could be made.");
        return false;
    }
    m_strTempPath = temp;
    m_fd = fd;
    return true;
}

bool CSafeFileWriter::Write(const void* data, size_t size)
{
    if (m_fd < 0 || m_bFailed) {
        return false;
    }
    // Writers of binary files append a few bytes at a time: gather them so
    // that a file costs a few system calls, not one per value.
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size <= kBufferSize) {
        m_buffer.append(bytes, size);
        return true;
    }
    return Flush() && WriteAll(bytes, size);
}

bool CSafeFileWriter::Flush()
{
    const bool written = WriteAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return written;
}

bool CSafeFileWriter::WriteAll(const char* bytes, size_t size)
{
    if (!WriteAllBytes(m_fd, bytes, size)) {
        m_nError = errno != 0 ? errno : EIO;
        m_bFailed = true;
        Fail(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    return true;
}

// Links the unnamed file into the folder under a fresh temporary name, just
// before the rename.
bool CSafeFileWriter::GiveName()
{
    const size_t nameStart = m_strPath.rfind('/');
    const std::string folder = m_strPath.substr(0, nameStart);
    const std::string name = m_strPath.substr(nameStart + 1);
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = folder + "/" + MakeSideFileName(folder, name, kTempInfix);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0
            || linkat(m_fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0) {
            m_strTempPath = temp;
            return true;
        }
        if (errno != EEXIST) {
            m_nError = errno;
            Fail(std::strerror(errno));
            return false;
        }
    }
    m_nError = EEXIST;
    Fail("no temporary file could be made.");
    return false;
}

bool CSafeFileWriter::Prepare()
{
    if (m_bPrepared) {
        return true;
    }
    if (m_fd < 0 || m_bFailed || !Flush()) {
        if (m_strError.empty()) {
            Fail("the file was not opened.");
        }
        Discard();
        return false;
    }
    struct stat old;
    bool written = true;
    if (stat(m_strPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        written = fchmod(m_fd, old.st_mode & 07777) == 0;
    }
    written = written && (m_sync == Sync::kByCaller || fsync(m_fd) == 0);
    if (!written) {
        m_nError = errno != 0 ? errno : EIO;
        Fail(std::strerror(m_nError));
        Discard();
        return false;
    }
    if (m_bUnnamed && !GiveName()) {
        Discard();
        return false;
    }
    // The file stays open, and so locked, until the rename: another save's
    // clean-up takes an unlocked temporary for a killed save's.
    m_bUnnamed = false;
    m_bPrepared = true;
    return true;
}

bool CSafeFileWriter::Commit()
{
    if (!Prepare()) {
        return false;
    }
    if (rename(m_strTempPath.c_str(), m_strPath.c_str()) != 0) {
        m_nError = errno != 0 ? errno : EIO;
        Fail(std::strerror(m_nError));
        Discard();
        return false;
    }
    m_strTempPath.clear();
    m_bPrepared = false;
    // Every byte was synced before the rename (or is left to the caller).
    close(m_fd);
    m_fd = -1;
    if (m_sync == Sync::kByCaller) {
        return true;
    }
    const size_t nameStart = m_strPath.rfind('/');
    if (!SyncFolder(m_strPath.substr(0, nameStart))) {
        m_nError = errno != 0 ? errno : EIO;
        Fail("the file was replaced, but its folder could not be synced to the disk.");
        return false;
    }
    return true;
}

void CSafeFileWriter::Discard()
{
    m_buffer.clear();
    m_bPrepared = false;
    // The name goes while the file is still locked.
    if (!m_strTempPath.empty()) {
        unlink(m_strTempPath.c_str());
        m_strTempPath.clear();
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    m_bUnnamed = false;
}

bool ReplaceFileContent(
    const std::string& path, const void* data, size_t size, std::string* error, CSafeFileWriter::Sync sync)
{
    CSafeFileWriter writer(CSafeFileWriter::TempFile::kUnnamedWherePossible, sync);
    const bool written = writer.Open(path) && writer.Write(data, size) && writer.Commit();
    if (!written && error) {
        *error = writer.Error();
    }
    return written;
}

int RemoveStaleTemporaryFiles(const std::string& path)
{
    const size_t nameStart = path.rfind('/');
    if (nameStart == std::string::npos) {
        return 0;
    }
    const std::string folder = path.substr(0, nameStart);
    const std::string prefix = SidePrefix(folder, path.substr(nameStart + 1), kTempInfix);
    DIR* listing = opendir(folder.empty() ? "/" : folder.c_str());
    if (!listing) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // Only a temporary the program made: a user's file of a like name stays.
        if (name.size() != prefix.size() + kSideFileLetters || name.compare(0, prefix.size(), prefix) != 0
            || !SideFileTarget(name, kTempInfix)) {
            continue;
        }
        const std::string temp = folder + "/" + name;
        struct stat status;
        if (lstat(temp.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        // A running save holds the lock on its temporary; a killed one
        // holds nothing.
        const int fd = open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(temp.c_str()) == 0) {
            ++removed;
        }
        close(fd);
    }
    closedir(listing);
    return removed;
}
