#include "model/formats/embedded_files.h"

#include "model/box/background_style.h"
#include "model/box/box_user_files.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/files/file_descriptor.h"
#include "model/files/file_routines.h"
#include "model/files/folder_index.h"
#include "model/files/folder_tree.h"
#include "model/files/numbered_names.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/text/user_html_images.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {

// Placed files with these extensions would show in the user theme folder as
// installed themes or their installed markers.
constexpr std::array<std::string_view, 2> kReservedExtensions = { "tm2", "t2i" };
constexpr const char* kReservedExtensionSuffix = ".bin";

// A record takes its two string counts, its byte count and at least one byte.
constexpr std::size_t kMinRecordSize = 4 + 4 + 4 + 1;

const CEmbeddedFile* FindRecord(const CEmbeddedFileList& files, const std::string& reference)
{
    auto it = std::find_if(
        files.begin(), files.end(), [&](const CEmbeddedFile& f) { return f.m_strPath == reference; });
    return it == files.end() ? nullptr : &*it;
}

bool HasReservedExtension(const std::string& name)
{
    const std::string extension = ExtractExtension(name);
    return std::any_of(
        kReservedExtensions.begin(), kReservedExtensions.end(), [&](std::string_view reserved) {
            return std::equal(extension.begin(), extension.end(), reserved.begin(), reserved.end(),
                [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
        });
}

bool HasParentComponent(const std::string& path)
{
    std::vector<std::string> components;
    SplitPathComponents(path, components);
    return std::find(components.begin(), components.end(), "..") != components.end();
}

// The whole of a regular, non-empty file of at most maxBytes; its size is
// checked before anything is read.
bool ReadEmbeddableFile(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes)
{
    const CFileDescriptor source = CFileDescriptor::OpenForReading(path);
    const std::optional<uint64_t> size = source.RegularFileSize();
    if (!size || *size == 0 || *size > maxBytes) {
        return false;
    }
    std::vector<uint8_t> buffer(static_cast<std::size_t>(*size));
    uint8_t extra;
    // A file that shrank or grew while it was read is not taken.
    if (ReadUpTo(source.Get(), buffer.data(), buffer.size()) != ssize_t(buffer.size())
        || ReadUpTo(source.Get(), &extra, 1) != 0) {
        return false;
    }
    bytes.swap(buffer);
    return true;
}

std::string HeadOf(const std::vector<uint8_t>& bytes)
{
    return std::string(
        bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), kFileSignatureBytes)));
}

// The files of the folder that placed records are matched against, indexed
// once per import (CFolderIndex: by size, then by content digest, each file
// read at most once). New files join the index as they are written, and the
// numbering of each name goes on from the last number it claimed, so placing
// n records costs one folder listing, not a scan per record.
class CPlacementFolder
{
public:
    explicit CPlacementFolder(const std::string& folder)
        : m_index(folder)
    {
    }

    // The name of a file of the folder holding exactly the bytes, or empty.
    std::string FindIdentical(const std::vector<uint8_t>& bytes)
    {
        const std::string path = m_index->FindIdentical(bytes.data(), bytes.size());
        return path.empty() ? std::string() : ExtractFileName(path);
    }

    // Writes the bytes to a new file under the name, or under the name
    // numbered ("logo1.gif") when something holds it; the file name used,
    // or empty when no file could be made.
    std::string WriteNew(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string base = RemoveExtension(name);
        const std::string extension = base.size() < name.size() ? name.substr(base.size()) : std::string();
        int& next = m_nextNumber[name];
        // Created exclusively, and never through a link, so that the name
        // taken is ours alone.
        CFileDescriptor output;
        int claimed = -1;
        std::string made;
        const std::string path = ClaimNumberedPath(
            next, kLastNumber,
            [&](int n) {
                claimed = n;
                made = n == 0 ? name : base + std::to_string(n) + extension;
                return m_index->Folder() + "/" + made;
            },
            [&](const std::string& candidate) {
                if (m_index->IsTaken(made)) {
                    return NameClaim::kTaken;
                }
                output = CFileDescriptor(
                    ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
                if (output.IsOpen()) {
                    return NameClaim::kClaimed;
                }
                return errno == EEXIST ? NameClaim::kTaken : NameClaim::kFailed;
            });
        if (path.empty()) {
            return {};
        }
        next = claimed + 1;
        const bool written = WriteAllBytes(output.Get(), bytes.data(), bytes.size());
        if (!output.Close() || !written) {
            ::unlink(path.c_str());
            return {};
        }
        m_index->Add(made, bytes.data(), bytes.size());
        return made;
    }

private:
    static constexpr int kLastNumber = 999999;

    // The run's index when one is current, so that a run placing the files
    // of many themes lists the folder once.
    CFolderIndexUse m_index;
    std::unordered_map<std::string, int> m_nextNumber;
};

// The first record of each reference, looked up once per reference of the
// tree rather than by a walk over every record.
using CRecordIndex = std::unordered_map<std::string, const CEmbeddedFile*>;

CRecordIndex IndexRecords(const CEmbeddedFileList& files)
{
    CRecordIndex index;
    for (const CEmbeddedFile& file : files) {
        index.emplace(file.m_strPath, &file);
    }
    return index;
}

void RewriteReference(std::string& reference, const CRecordIndex& records, const std::string& folder)
{
    const auto found = records.find(reference);
    if (found != records.end() && !found->second->m_strName.empty()) {
        reference = folder + "/" + found->second->m_strName;
    }
}

void RewriteTree(CLayoutBox& box, const CRecordIndex& records, const std::string& folder)
{
    if (box.m_background.m_nKind == kBackPicture) {
        RewriteReference(box.m_background.m_strImage, records, folder);
    }
    if (std::string* reference = GetElementFileSlot(box)) {
        RewriteReference(*reference, records, folder);
    }
    ForEachFurtherUserPicture(
        box, [&](std::string& reference) { RewriteReference(reference, records, folder); });
    ForEachUserHtmlText(box, [&](std::string& html) {
        RepointLocalImageSources(html, [&](const std::string& path) {
            std::string reference = path;
            RewriteReference(reference, records, folder);
            return reference == path ? std::string() : reference;
        });
    });
    for (CLayoutBox& child : box.m_vecChildren) {
        RewriteTree(child, records, folder);
    }
}

} // namespace

const std::string* GetElementFileSlot(const CLayoutBox& box)
{
    const CElementFileRow* slot = FindElementFileInUse(box.m_nType, box.m_element);
    return slot ? &box.m_element[slot->m_slot] : nullptr;
}

std::string* GetElementFileSlot(CLayoutBox& box)
{
    return const_cast<std::string*>(GetElementFileSlot(static_cast<const CLayoutBox&>(box)));
}

bool ContainsEmbeddedPath(const CEmbeddedFileList& files, const std::string& reference)
{
    return FindRecord(files, reference) != nullptr;
}

bool MakeEmbeddedFile(
    const std::string& reference, CopiedFileKind kind, CEmbeddedFile& file, std::size_t maxBytes)
{
    CEmbeddedFile made;
    made.m_strPath = reference;
    // The reference may be a Windows path or a native one; the stored name is
    // its last component either way, so that any reader can place it.
    made.m_strName = MakeSafeFileName(reference, kEmbeddedFallbackName);
    // The reference may come from an imported theme or layout: it must not
    // climb out of the folder it names, and only content the page could show
    // is carried, so that no other file of the user's leaves with the export.
    const std::string path = MakeNativePath(reference);
    if (path.empty() || path.front() != '/' || HasParentComponent(path)
        || !ReadEmbeddableFile(path, maxBytes, made.m_vecBytes)
        || !HasFileSignature(HeadOf(made.m_vecBytes), kind, made.m_vecBytes.size())) {
        return false;
    }
    file = std::move(made);
    return true;
}

void CollectElementFile(const CLayoutBox& box, CEmbeddedFileList& files)
{
    if (const CElementFileRow* slot = FindElementFileInUse(box.m_nType, box.m_element)) {
        CEmbeddedFile file;
        if (MakeEmbeddedFile(box.m_element[slot->m_slot], slot->m_content, file)) {
            files.push_back(std::move(file));
        }
    }
}

void CollectEmbeddedFiles(const CLayoutBox& box, CEmbeddedFileList& files)
{
    // A picture carried once per reference, however often the tree shows it.
    const auto collectPicture = [&files](const std::string& reference) {
        CEmbeddedFile file;
        if (!ContainsEmbeddedPath(files, reference)
            && MakeEmbeddedFile(reference, CopiedFileKind::Picture, file)) {
            files.push_back(std::move(file));
        }
    };
    if (box.m_background.m_nKind == kBackPicture) {
        collectPicture(box.m_background.m_strImage);
    }
    CollectElementFile(box, files);
    ForEachFurtherUserPicture(box, collectPicture);
    // A picture of the user's HTML is carried under the local path its
    // source names, which is how a reader finds the source again.
    ForEachUserHtmlText(box, [&](const std::string& html) {
        std::vector<CUserImageSource> found;
        FindUserHtmlImages(html, found);
        for (const CUserImageSource& source : found) {
            collectPicture(source.m_strPath);
        }
    });
    for (const CLayoutBox& child : box.m_vecChildren) {
        CollectEmbeddedFiles(child, files);
    }
}

void WriteEmbeddedFiles(CBinaryWriter& writer, const CLayoutBox& root, const CBackgroundStyle* pageBackground)
{
    CEmbeddedFileList files;
    if (pageBackground && PageBackgroundShowsPicture(pageBackground->m_nKind)) {
        CEmbeddedFile file;
        if (MakeEmbeddedFile(pageBackground->m_strImage, CopiedFileKind::Picture, file)) {
            files.push_back(std::move(file));
        }
    }
    CollectEmbeddedFiles(root, files);
    writer.WriteInt32(int32_t(files.size()));
    for (const CEmbeddedFile& file : files) {
        writer.WriteString(file.m_strPath);
        writer.WriteString(file.m_strName);
        writer.WriteCountedBytes(file.m_vecBytes);
    }
}

std::size_t MaxEmbeddedFileRecords(const CLayoutBox& root, const CBackgroundStyle* pageBackground)
{
    std::size_t references = pageBackground && PageBackgroundShowsPicture(pageBackground->m_nKind) ? 1 : 0;
    std::vector<const CLayoutBox*> pending { &root };
    while (!pending.empty()) {
        const CLayoutBox* box = pending.back();
        pending.pop_back();
        // A background picture and an element's file slot.
        references += 2;
        ForEachFurtherUserPicture(*box, [&](const std::string&) { ++references; });
        ForEachUserHtmlText(*box, [&](const std::string& html) {
            ForEachLocalImageSource(html, [&](size_t, size_t, const std::string&) { ++references; });
        });
        for (const CLayoutBox& child : box->m_vecChildren) {
            pending.push_back(&child);
        }
    }
    return references;
}

void ReadEmbeddedFileRecords(CBinaryReader& reader, CEmbeddedFileList& files, const CLayoutBox& root,
    const CBackgroundStyle* pageBackground)
{
    const int32_t count = reader.ReadInt32();
    if (count <= 0) {
        return;
    }
    reader.CheckCount(count, kMinRecordSize);
    if (std::size_t(count) > MaxEmbeddedFileRecords(root, pageBackground)) {
        throw CBinaryIoError(kTooManyEmbeddedFilesError);
    }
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
        if (HasReservedExtension(file.m_strName)) {
            file.m_strName += kReservedExtensionSuffix;
        }
    }
    // Only an absolute folder: a relative one would depend on the current
    // directory.
    if (folder.empty() || folder.front() != '/' || !CreateFolderPath(folder)) {
        return false;
    }
    if (files.empty()) {
        return true;
    }
    CPlacementFolder placement(folder);
    for (CEmbeddedFile& file : files) {
        const std::string identical = placement.FindIdentical(file.m_vecBytes);
        if (!identical.empty()) {
            file.m_strName = identical;
            continue;
        }
        // A file that cannot be made is skipped; its references then keep
        // naming the original, which is missing here.
        file.m_strName = placement.WriteNew(file.m_strName, file.m_vecBytes);
    }
    return true;
}

void RewriteEmbeddedPaths(CLayoutBox& box, const CEmbeddedFileList& files, const std::string& folder)
{
    RewriteTree(box, IndexRecords(files), folder);
}

void RewriteEmbeddedPaths(
    CBackgroundStyle& pageBackground, const CEmbeddedFileList& files, const std::string& folder)
{
    if (PageBackgroundShowsPicture(pageBackground.m_nKind)) {
        RewriteReference(pageBackground.m_strImage, IndexRecords(files), folder);
    }
}
