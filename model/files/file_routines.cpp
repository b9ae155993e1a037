#include "model/files/file_routines.h"

#include "model/files/folder_tree.h"
#include "model/files/path_text.h"
#include "model/files/safe_file_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool EntryExists(const std::string& path)
{
    struct stat info;
    // lstat: a dangling link counts as taken, so nothing is written through it.
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Reads a whole regular file. O_NONBLOCK keeps a named pipe from blocking
// the open; it is then refused as not regular. `empty` (when given) is set
// for a regular file of no bytes.
template <typename Buffer> bool ReadWholeFile(const std::string& path, Buffer& out, bool* empty = nullptr)
{
    if (empty != nullptr) {
        *empty = false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    Buffer buffer;
    struct stat info;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bool ok = regular && info.st_size > 0;
    if (empty != nullptr) {
        *empty = regular && info.st_size == 0;
    }
    if (ok) {
        buffer.resize(size_t(info.st_size));
        size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += size_t(got);
        }
        // A file that shrank or grew while it was read is not taken.
        char extra;
        ok = done == buffer.size() && read(fd, &extra, 1) == 0;
    }
    close(fd);
    if (ok) {
        out.swap(buffer);
    }
    return ok;
}

bool SameBytes(const std::string& path, const void* bytes, size_t count)
{
    std::vector<uint8_t> content;
    return count > 0 && ReadFileToBytes(content, path) && content.size() == count
        && std::memcmp(content.data(), bytes, count) == 0;
}

} // namespace

bool MakeBackupCopy(std::string path)
{
    // The extension comes from the file name only, so the backup always
    // lands beside the file, whatever dots the folders hold.
    const std::string backup = RemoveExtension(path) + ".bak";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    CSafeFileWriter writer;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && writer.Open(backup);
    char buffer[65536];
    while (ok) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = writer.Write(buffer, size_t(got));
    }
    close(fd);
    return ok && writer.Commit();
}

std::string MakeUniqueFilePath(const std::string& folder, const std::string& name)
{
    const std::string first = folder + "/" + name;
    if (!EntryExists(first)) {
        return first;
    }
    // A name without "." has no extension: "name1", not "name1.name".
    const std::string base = RemoveExtension(name);
    const std::string extension = base.size() < name.size() ? name.substr(base.size()) : std::string();
    for (int number = 1; number <= 999999; ++number) {
        const std::string candidate = folder + "/" + base + std::to_string(number) + extension;
        if (!EntryExists(candidate)) {
            return candidate;
        }
    }
    return folder + "/error";
}

bool WriteBytesToFile(const std::string& path, const void* bytes, size_t count)
{
    return ReplaceFileContent(path, bytes, count) && count > 0;
}

bool ReadFileToBytes(std::vector<uint8_t>& bytes, const std::string& path, bool* empty)
{
    return ReadWholeFile(path, bytes, empty);
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    return ReadWholeFile(path, text);
}

bool WriteTextFile(const std::string& text, const std::string& path)
{
    return ReplaceFileContent(path, text.data(), text.size()) && !text.empty();
}

void ReuseIdenticalImageFile(std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileToBytes(bytes, path)) {
        return;
    }
    const std::string folder = ExtractFolderWithSlash(path);
    const std::string name = ExtractFileName(path);
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    ListFilesWithSize(folder, "*.*", names, sizes);
    size_t sameSize = 0;
    for (uint64_t size : sizes) {
        sameSize += size == bytes.size() ? 1 : 0;
    }
    if (sameSize <= 1) {
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (sizes[i] == bytes.size() && names[i] != name
            && SameBytes(folder + names[i], bytes.data(), bytes.size())) {
            if (unlink(path.c_str()) == 0) {
                path = folder + names[i];
            }
            return;
        }
    }
}

std::string FindIdenticalFileInFolder(const std::string& folder, const void* bytes, size_t count)
{
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    ListFilesWithSize(folder, "*.*", names, sizes);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string path = folder + "/" + names[i];
        if (sizes[i] == count && SameBytes(path, bytes, count)) {
            return path;
        }
    }
    return {};
}
