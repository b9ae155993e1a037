// The user image copier.
#include "imaging/output/user_image_copier.h"

#include "model/files/file_descriptor.h"
#include "model/files/numbered_names.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kLastCopyNumber = 9999;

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

std::string CopyImageToOutput(
    const std::string& sourcePath, const CImageOutputContext& context, CopiedFileKind kind)
{
    if (sourcePath.empty() || context.m_strImageFolder.empty()) {
        return {};
    }
    const CFileDescriptor source = CFileDescriptor::OpenForReading(sourcePath);
    const std::optional<uint64_t> size = source.RegularFileSize();
    if (!size) {
        return {};
    }
    std::vector<char> buffer(64 * 1024);
    ssize_t got = ReadUpTo(source.Get(), buffer.data(), buffer.size());
    if (got < 0
        || !HasFileSignature(
            std::string_view(buffer.data(), size_t(std::min<ssize_t>(got, kFileSignatureBytes))), kind,
            *size)) {
        return {};
    }

    const size_t slash = sourcePath.rfind('/');
    const std::string cleanName
        = MakeCleanImageFileName(slash == std::string::npos ? sourcePath : sourcePath.substr(slash + 1));
    const size_t dot = cleanName.rfind('.');
    const std::string base = dot == std::string::npos ? cleanName : cleanName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : cleanName.substr(dot);

    // Created exclusively, so a file that appears meanwhile is never overwritten.
    CFileDescriptor output;
    std::string target = ClaimNumberedPath(
        0, kLastCopyNumber,
        [&](int n) {
            return context.m_strImageFolder + "/" + base + (n == 0 ? std::string() : std::to_string(n))
                + extension;
        },
        [&](const std::string& path) {
            output = CFileDescriptor(
                ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
            if (output.IsOpen()) {
                return NameClaim::kClaimed;
            }
            // No image folder or no permission: numbering will not help.
            return errno == EEXIST ? NameClaim::kTaken : NameClaim::kFailed;
        });
    if (target.empty()) {
        return {};
    }

    bool ok = true;
    while (ok && got > 0) {
        ok = WriteAllBytes(output.Get(), buffer.data(), size_t(got));
        if (ok) {
            got = ReadUpTo(source.Get(), buffer.data(), buffer.size());
            ok = got >= 0;
        }
    }
    ok = output.Close() && ok;
    if (!ok) {
        ::unlink(target.c_str());
        return {};
    }
    return context.MakeImageReference(target);
}
