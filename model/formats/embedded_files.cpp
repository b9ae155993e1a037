#include "model/formats/embedded_files.h"

#include "model/box/layout_box.h"
#include "model/files/file_routines.h"
#include "model/files/folder_tree.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int32_t kPictureBackground = 10;

// Which element text slot names a user file, per kind, and when it does.
struct ElementFileSlot
{
    int32_t kind;
    int textSlot;
    bool (*inUse)(const CElementData& e);
};

constexpr std::array<ElementFileSlot, 7> kElementFileSlots = { {
    { 1, 2, [](const CElementData& e) { return !e.m_abFlag[0]; } }, // Logo
    { 3, 3, [](const CElementData& e) { return !e.m_abFlag[0]; } }, // Advert
    { 5, 2, [](const CElementData& e) { return e.m_anValue[4] == 2; } }, // Search Bar
    { 16, 3, [](const CElementData& e) { return e.m_anValue[6] == 10; } }, // Big Mixed Box
    { 19, 0, [](const CElementData& e) { return e.m_anValue[0] == 1; } }, // Simple Image Link
    { 22, 0, [](const CElementData& e) { return e.m_anValue[0] == 10; } }, // Custom List
    { 23, 1,
        [](const CElementData& e) { return e.m_anValue[1] == 0 && e.m_anValue[2] == 1; } }, // Flash Frame
} };

// A record takes its two string counts, its byte count and at least one byte.
constexpr std::size_t kMinRecordSize = 4 + 4 + 4 + 1;

const CEmbeddedFile* FindRecord(const CEmbeddedFileList& files, const std::string& reference)
{
    auto it = std::find_if(
        files.begin(), files.end(), [&](const CEmbeddedFile& f) { return f.m_strPath == reference; });
    return it == files.end() ? nullptr : &*it;
}

// Creates a new file and writes the bytes; an existing entry of that name,
// a symbolic link included, is never opened.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += std::size_t(n);
    }
    const bool ok = close(fd) == 0 && done == bytes.size();
    if (!ok) {
        unlink(path.c_str());
    }
    return ok;
}

void RewriteReference(std::string& reference, const CEmbeddedFileList& files, const std::string& folder)
{
    if (const CEmbeddedFile* record = FindRecord(files, reference)) {
        reference = folder + "/" + record->m_strName;
    }
}

} // namespace

const std::string* GetElementFileSlot(const CLayoutBox& box)
{
    for (const ElementFileSlot& slot : kElementFileSlots) {
        if (slot.kind == box.m_nType) {
            return slot.inUse(box.m_element) ? &box.m_element.m_astrText[std::size_t(slot.textSlot)]
                                             : nullptr;
        }
    }
    return nullptr;
}

std::string* GetElementFileSlot(CLayoutBox& box)
{
    return const_cast<std::string*>(GetElementFileSlot(static_cast<const CLayoutBox&>(box)));
}

bool ContainsEmbeddedPath(const CEmbeddedFileList& files, const std::string& reference)
{
    return FindRecord(files, reference) != nullptr;
}

bool MakeEmbeddedFile(const std::string& reference, CEmbeddedFile& file)
{
    CEmbeddedFile made;
    made.m_strPath = reference;
    // The reference may be a Windows path or a native one; the stored name is
    // its last component either way, so that any reader can place it.
    made.m_strName = MakeSafeFileName(reference, kEmbeddedFallbackName);
    const std::string path = MakeNativePath(reference);
    if (path.empty() || path.front() != '/' || !ReadFileToBytes(made.m_vecBytes, path)) {
        return false;
    }
    file = std::move(made);
    return true;
}

void CollectElementFile(const CLayoutBox& box, CEmbeddedFileList& files)
{
    if (const std::string* reference = GetElementFileSlot(box)) {
        CEmbeddedFile file;
        if (MakeEmbeddedFile(*reference, file)) {
            files.push_back(std::move(file));
        }
    }
}

void CollectEmbeddedFiles(const CLayoutBox& box, CEmbeddedFileList& files)
{
    const std::string& picture = box.m_background.m_strImage;
    if (box.m_background.m_nKind == kPictureBackground && !ContainsEmbeddedPath(files, picture)) {
        CEmbeddedFile file;
        if (MakeEmbeddedFile(picture, file)) {
            files.push_back(std::move(file));
        }
    }
    CollectElementFile(box, files);
    for (const CLayoutBox& child : box.m_vecChildren) {
        CollectEmbeddedFiles(child, files);
    }
}

void WriteEmbeddedFiles(CBinaryWriter& writer, const CLayoutBox& root)
{
    CEmbeddedFileList files;
    CollectEmbeddedFiles(root, files);
    writer.WriteInt32(int32_t(files.size()));
    for (const CEmbeddedFile& file : files) {
        writer.WriteString(file.m_strPath);
        writer.WriteString(file.m_strName);
        writer.WriteInt32(int32_t(file.m_vecBytes.size()));
        writer.WriteBytes(file.m_vecBytes);
    }
}

void ReadEmbeddedFileRecords(CBinaryReader& reader, CEmbeddedFileList& files)
{
    const int32_t count = reader.ReadInt32();
    if (count <= 0) {
        return;
    }
    reader.CheckCount(count, kMinRecordSize);
    files.reserve(files.size() + std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        CEmbeddedFile& file = files.emplace_back();
        reader.ReadString(file.m_strPath);
        reader.ReadString(file.m_strName);
        const int32_t size = reader.ReadInt32();
        // No writer embeds an empty file.
        if (size <= 0) {
            throw CBinaryIoError(kReadUnsignedCharacterError);
        }
        reader.ReadBytes(file.m_vecBytes, size);
    }
}

bool PlaceEmbeddedFiles(CEmbeddedFileList& files, const std::string& folder)
{
    // The names come from the file: whatever happens below, none of them
    // may lead out of the folder, not even inside a rewritten reference.
    for (CEmbeddedFile& file : files) {
        file.m_strName = MakeSafeFileName(file.m_strName, kEmbeddedFallbackName);
    }
    // Only an absolute folder: a relative one would depend on the current
    // directory.
    if (folder.empty() || folder.front() != '/' || !CreateFolderPath(folder)) {
        return false;
    }
    for (CEmbeddedFile& file : files) {
        const std::string identical
            = FindIdenticalFileInFolder(folder, file.m_vecBytes.data(), file.m_vecBytes.size());
        if (!identical.empty()) {
            file.m_strName = ExtractFileName(identical);
            continue;
        }
        const std::string path = MakeUniqueFilePath(folder, file.m_strName);
        // A file that cannot be made is skipped; its references then name a
        // missing file, as they would have named a missing original.
        WriteNewFile(path, file.m_vecBytes);
        file.m_strName = ExtractFileName(path);
    }
    return true;
}

void RewriteElementFilePath(CLayoutBox& box, const CEmbeddedFileList& files, const std::string& folder)
{
    if (std::string* reference = GetElementFileSlot(box)) {
        RewriteReference(*reference, files, folder);
    }
}

void RewriteEmbeddedPaths(CLayoutBox& box, const CEmbeddedFileList& files, const std::string& folder)
{
    if (box.m_background.m_nKind == kPictureBackground) {
        RewriteReference(box.m_background.m_strImage, files, folder);
    }
    RewriteElementFilePath(box, files, folder);
    for (CLayoutBox& child : box.m_vecChildren) {
        RewriteEmbeddedPaths(child, files, folder);
    }
}
