// The user image copier.
#include "imaging/output/user_image_copier.h"

#include "imaging/output/missing_pictures.h"
#include "model/files/file_descriptor.h"
#include "model/files/file_routines.h"
#include "model/files/folder_index.h"
#include "model/files/numbered_names.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <system_error>

namespace {

// Number 0 stands for the plain name, so a picture has up to 10,000 possible names.
constexpr int kLastCopyNumber = 9999;
// A picture for a web page; anything larger is refused rather than read
// into memory whole.
constexpr uint64_t kLargestPicture = uint64_t(1) << 30;

} // namespace

// Only the part before the last dot is changed, and the extension stays as it is: "my
// photo.v2.jpg" becomes "my_photo_v2.jpg".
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

// Ends in one of three ways: a reference to a new or an identical older file, an empty string when
// there is nothing usable to show, or a CImageOutputError when reading or writing fails. An
// unusable source is noted in the log, while an empty source path or image folder is passed over
// without a note.
std::string CopyImageToOutput(
    const std::string& sourcePath, const CImageOutputContext& context, CopiedFileKind kind)
{
    if (sourcePath.empty() || context.m_strImageFolder.empty()) {
        return {};
    }
    // Always throws; the string return type only lets the calls stand in return statements.
    const auto fail = [&](const std::string& what, int error) -> std::string {
        throw CImageOutputError(what + ": "
            + (error == 0 ? std::string("unknown reason") : std::system_category().message(error)));
    };
    const CFileDescriptor source = CFileDescriptor::OpenForReading(sourcePath);
    if (!source.IsOpen()) {
        // A missing file or folder on the way is an ordinary gap in the page and the run goes on.
        // Other errors, such as a refused permission, stop the copy with an exception.
        if (errno == ENOENT || errno == ENOTDIR) {
            CMissingPictureLog::Note(context.m_pBox, sourcePath, "not found");
            return {};
        }
        return fail("Cannot read the picture " + sourcePath, errno);
    }
    const std::optional<uint64_t> size = source.RegularFileSize();
    if (!size) {
        CMissingPictureLog::Note(context.m_pBox, sourcePath, "not a file");
        return {};
    }
    if (*size > kLargestPicture) {
        return fail("Cannot copy the picture " + sourcePath, EFBIG);
    }
    std::string bytes(size_t(*size), '\0');
    const ssize_t got = ReadUpTo(source.Get(), bytes.data(), bytes.size());
    if (got < 0) {
        return fail("Cannot read the picture " + sourcePath, errno);
    }
    // The file can shrink after its size was taken; without this cut the copy would end in zero
    // bytes.
    bytes.resize(size_t(got));
    if (!HasFileSignature(std::string_view(bytes).substr(0, kFileSignatureBytes), kind, *size)) {
        CMissingPictureLog::Note(context.m_pBox, sourcePath, "holds another kind of file");
        return {};
    }

    const size_t slash = sourcePath.rfind('/');
    // Only the last part of the path is cleaned, so folder names of the source never enter the
    // copy's name.
    const std::string cleanName
        = MakeCleanImageFileName(slash == std::string::npos ? sourcePath : sourcePath.substr(slash + 1));
    const size_t dot = cleanName.rfind('.');
    const std::string base = dot == std::string::npos ? cleanName : cleanName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : cleanName.substr(dot);

    // The same picture copied by an earlier page or run (or an earlier
    // preview) is used again, which needs no write at all; so a preview
    // rewritten again and again does not fill its folder with copies.
    CFolderIndexUse index(context.m_strImageFolder);
    if (!bytes.empty()) {
        const std::string older = index->FindIdentical(bytes.data(), bytes.size());
        if (!older.empty()) {
            return context.ReferenceTo(older);
        }
    }

    // Created exclusively, so a file that appears meanwhile is never overwritten.
    CFileDescriptor output;
    // Carries the error out of the lambda, as later calls may change errno.
    int claimError = 0;
    std::string target = ClaimNumberedPath(
        0, kLastCopyNumber,
        [&](int n) {
            // Gives photo.jpg first, then photo1.jpg, photo2.jpg and so on.
            return context.m_strImageFolder + "/" + base + (n == 0 ? std::string() : std::to_string(n))
                + extension;
        },
        [&](const std::string& path) {
            // The index expects the bare name, so the folder and its slash are cut off.
            if (index->IsTaken(path.substr(context.m_strImageFolder.size() + 1))) {
                return NameClaim::kTaken;
            }
            // O_EXCL makes the test and the creation one step: if another process takes the name
            // after the index was asked, the open fails with EEXIST and the next number is tried.
            // The descriptor is kept outside the lambda for the write below.
            output = CFileDescriptor(
                ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
            if (output.IsOpen()) {
                return NameClaim::kClaimed;
            }
            claimError = errno;
            // No image folder or no permission: numbering will not help.
            return errno == EEXIST ? NameClaim::kTaken : NameClaim::kFailed;
        });
    const std::string what = "Cannot copy the picture " + sourcePath + " into " + context.m_strImageFolder;
    if (target.empty() && claimError == EEXIST) {
        throw CImageOutputError(what + ": every numbered name of it is taken");
    }
    if (target.empty()) {
        return fail(what, claimError);
    }
    // Cleared so that a failure which sets no errno is reported as an unknown reason and not with
    // a stale one.
    errno = 0;
    bool ok = WriteAllBytes(output.Get(), bytes.data(), bytes.size());
    int error = ok ? 0 : errno;
    // Closing can report a write error that was held back, so it counts as a failure too. It comes
    // first in the condition because the file has to be closed even after a failed write, whose
    // own error is then kept.
    if (!output.Close() && ok) {
        ok = false;
        error = errno;
    }
    // A partly written picture is removed, or a later page could show it. The error was saved
    // before, because unlink may change errno.
    if (!ok) {
        ::unlink(target.c_str());
        return fail(what, error);
    }
    // Added only once the file is complete and closed, so that a later lookup in the index does
    // not offer a broken copy.
    index->Add(target.substr(context.m_strImageFolder.size() + 1), bytes.data(), bytes.size());
    if (CFolderIndexRun* run = CFolderIndexRun::Current()) {
        run->NoteWrittenFolder(context.m_strImageFolder);
    }
    return context.ReferenceTo(target);
}
