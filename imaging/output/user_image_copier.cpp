// The user image copier.
#include "imaging/output/user_image_copier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr int kLastCopyNumber = 9999;
constexpr size_t kSignatureBytes = 12;

class CFileDescriptor
{
public:
    explicit CFileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~CFileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_fd; }
    int Release()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Reads up to size bytes; fewer only at the end of the file.
ssize_t ReadFully(int fd, char* data, size_t size)
{
    size_t total = 0;
    while (total < size) {
        ssize_t got = ::read(fd, data + total, size - total);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (got == 0) {
            break;
        }
        total += size_t(got);
    }
    return ssize_t(total);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::string MakeCleanImageFileName(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    std::string base = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    for (char& c : base) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // A multi-byte character: the whole name gives way, as it did for
            // double-byte names.
            base = "img";
            break;
        }
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '+' || c == '~';
        if (!keep) {
            c = '_';
        }
    }
    return dot == std::string::npos ? base : base + fileName.substr(dot);
}

bool HasFileSignature(const std::string& head, CopiedFileKind kind)
{
    using namespace std::string_view_literals;
    if (kind == CopiedFileKind::FlashMovie) {
        return StartsWith(head, "FWS") || StartsWith(head, "CWS") || StartsWith(head, "ZWS")
            || StartsWith(head, "FLV\x01"sv);
    }
    return StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a") || StartsWith(head, "\xFF\xD8\xFF"sv)
        || StartsWith(head, "\x89PNG\r\n\x1A\n"sv) || StartsWith(head, "BM")
        || StartsWith(head, "\x00\x00\x01\x00"sv)
        || (StartsWith(head, "RIFF") && head.substr(8, 4) == "WEBP");
}

std::string CopyImageToOutput(
    const std::string& sourcePath, const CImageOutputContext& context, CopiedFileKind kind)
{
    if (sourcePath.empty() || context.m_strImageFolder.empty()) {
        return {};
    }
    CFileDescriptor source(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info
    {
    };
    if (source.Get() < 0 || ::fstat(source.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    std::vector<char> buffer(64 * 1024);
    ssize_t got = ReadFully(source.Get(), buffer.data(), buffer.size());
    if (got < 0
        || !HasFileSignature(
            std::string(buffer.data(), size_t(std::min<ssize_t>(got, kSignatureBytes))), kind)) {
        return {};
    }

    const size_t slash = sourcePath.rfind('/');
    const std::string cleanName
        = MakeCleanImageFileName(slash == std::string::npos ? sourcePath : sourcePath.substr(slash + 1));
    const size_t dot = cleanName.rfind('.');
    const std::string base = dot == std::string::npos ? cleanName : cleanName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : cleanName.substr(dot);

    std::string target;
    int fd = -1;
    for (int n = 0; n <= kLastCopyNumber && fd < 0; ++n) {
        target = context.m_strImageFolder + "/" + base + (n == 0 ? std::string() : std::to_string(n))
            + extension;
        fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno != EEXIST) {
            return {}; // no image folder, no permission: numbering will not help
        }
    }
    if (fd < 0) {
        return {};
    }
    CFileDescriptor output(fd);

    bool ok = true;
    while (ok && got > 0) {
        ok = WriteAll(output.Get(), buffer.data(), size_t(got));
        if (ok) {
            got = ReadFully(source.Get(), buffer.data(), buffer.size());
            ok = got >= 0;
        }
    }
    if (::close(output.Release()) != 0) {
        ok = false;
    }
    if (!ok) {
        ::unlink(target.c_str());
        return {};
    }
    return context.MakeImageReference(target);
}
