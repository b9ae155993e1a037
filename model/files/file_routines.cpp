#include "model/files/file_routines.h"

#include "model/files/file_descriptor.h"
#include "model/files/numbered_names.h"
#include "model/files/path_text.h"
#include "model/files/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the file, or with truncate only its first maxBytes bytes; without
// truncate a longer file is refused before anything is allocated. With a
// signature, a file that does not start with it gives only its first bytes
// (as many as the signature has, or the whole file when it is shorter). A
// buffer that cannot be had is a failed read, not an exception.
template <typename Buffer>
WholeFileRead ReadRegularFileInto(
    const std::string& path, Buffer& out, size_t maxBytes, bool truncate, std::string_view signature = {})
{
    const CFileDescriptor file = CFileDescriptor::OpenForReading(path);
    const std::optional<uint64_t> size = file.RegularFileSize();
    if (!size) {
        return WholeFileRead::kUnreadable;
    }
    const bool whole = *size <= maxBytes;
    if (!whole && !truncate) {
        return WholeFileRead::kTooLarge;
    }
    const size_t wanted = size_t(whole ? *size : maxBytes);
    // The head first: a file of another kind is not read on.
    std::string head(std::min(signature.size(), wanted), '\0');
    if (ReadUpTo(file.Get(), head.data(), head.size()) != ssize_t(head.size())) {
        return WholeFileRead::kUnreadable;
    }
    if (head != signature.substr(0, head.size())) {
        out.assign(head.begin(), head.end());
        return out.empty() ? WholeFileRead::kEmpty : WholeFileRead::kRead;
    }
    Buffer buffer;
    try {
        buffer.resize(wanted);
    } catch (const std::bad_alloc&) {
        return WholeFileRead::kTooLarge;
    } catch (const std::length_error&) {
        return WholeFileRead::kTooLarge;
    }
    std::copy(head.begin(), head.end(), buffer.begin());
    const ssize_t got = ReadUpTo(file.Get(), buffer.data() + head.size(), buffer.size() - head.size());
    // A file that shrank, or grew while it was read whole, is not taken.
    char extra;
    if (got != ssize_t(buffer.size() - head.size()) || (whole && read(file.Get(), &extra, 1) != 0)) {
        return WholeFileRead::kUnreadable;
    }
    out.swap(buffer);
    return out.empty() ? WholeFileRead::kEmpty : WholeFileRead::kRead;
}

// ReadFileToBytes and ReadTextFile refuse an empty file and leave the output
// alone; `empty`, when given, tells an empty regular file from a failed read.
template <typename Buffer> bool ReadNonEmptyFile(const std::string& path, Buffer& out, bool* empty = nullptr)
{
    Buffer buffer;
    const bool read = ReadRegularFile(path, buffer);
    if (empty != nullptr) {
        *empty = read && buffer.empty();
    }
    if (!read || buffer.empty()) {
        return false;
    }
    out.swap(buffer);
    return true;
}

} // namespace

bool CopyFileSafely(const std::string& source, const std::string& target)
{
    const CFileDescriptor file = CFileDescriptor::OpenForReading(source);
    CSafeFileWriter writer;
    bool ok = file.RegularFileSize() && writer.Open(target);
    char buffer[65536];
    while (ok) {
        const ssize_t got = ReadUpTo(file.Get(), buffer, sizeof buffer);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = writer.Write(buffer, size_t(got));
    }
    return ok && writer.Commit();
}

bool MakeBackupCopy(std::string path)
{
    // The extension comes from the file name only, so the backup always
    // lands beside the file, whatever dots the folders hold.
    return CopyFileSafely(path, RemoveExtension(path) + ".bak");
}

std::string MakeUniqueFilePath(const std::string& folder, const std::string& name)
{
    // A name without "." has no extension: "name1", not "name1.name".
    const std::string base = RemoveExtension(name);
    const std::string extension = base.size() < name.size() ? name.substr(base.size()) : std::string();
    const std::string path = FindFreeNumberedPath(0, 999999, [&](int number) {
        return folder + "/" + (number == 0 ? name : base + std::to_string(number) + extension);
    });
    return path.empty() ? folder + "/error" : path;
}

std::string MoveDamagedFileAside(const std::string& path)
{
    constexpr int kMostDamagedCopies = 9999;
    // A hard link claims the name only when nothing holds it, so no older
    // copy is replaced; a file system without hard links falls back to a
    // rename after the name was found free.
    return ClaimNumberedPath(
        1, kMostDamagedCopies,
        [&](int number) { return path + ".bad" + (number == 1 ? std::string() : std::to_string(number)); },
        [&](const std::string& target) {
            if (link(path.c_str(), target.c_str()) == 0) {
                return unlink(path.c_str()) == 0 ? NameClaim::kClaimed : NameClaim::kFailed;
            }
            if (errno == EEXIST) {
                return NameClaim::kTaken;
            }
            struct stat status;
            if (errno == EPERM && lstat(target.c_str(), &status) != 0 && errno == ENOENT
                && rename(path.c_str(), target.c_str()) == 0) {
                return NameClaim::kClaimed;
            }
            return NameClaim::kFailed;
        });
}

bool WriteBytesToFile(const std::string& path, const void* bytes, size_t count)
{
    return ReplaceFileContent(path, bytes, count) && count > 0;
}

bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes)
{
    const WholeFileRead result = ReadRegularFileInto(path, bytes, maxBytes, true);
    return result == WholeFileRead::kRead || result == WholeFileRead::kEmpty;
}

bool ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes)
{
    const WholeFileRead result = ReadRegularFileInto(path, bytes, maxBytes, true);
    return result == WholeFileRead::kRead || result == WholeFileRead::kEmpty;
}

WholeFileRead ReadWholeFileWithin(
    const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes, std::string_view signature)
{
    std::vector<uint8_t> buffer;
    const WholeFileRead result = ReadRegularFileInto(path, buffer,
        size_t(std::min<uint64_t>(maxBytes, std::numeric_limits<size_t>::max())), false, signature);
    if (result == WholeFileRead::kRead || result == WholeFileRead::kEmpty) {
        bytes.swap(buffer);
    }
    return result;
}

bool ReadFileToBytes(std::vector<uint8_t>& bytes, const std::string& path, bool* empty)
{
    return ReadNonEmptyFile(path, bytes, empty);
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    return ReadNonEmptyFile(path, text);
}

bool WriteTextFile(const std::string& text, const std::string& path)
{
    return ReplaceFileContent(path, text.data(), text.size()) && !text.empty();
}

