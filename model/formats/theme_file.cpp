/*
 * Reads, lists and writes themes stored as magic, version, header texts, custom code, background
 * and layout tree. Listing takes the head alone: a bounded read collects its bytes and the header
 * parser turns them into texts. Applying parses the full file into a fresh theme that replaces the
 * caller's on success. Writing saves the theme, then its thumbnail, then the marker of a download,
 * so that the marker is not written before the theme it vouches for. The parser and the body
 * writer must keep the same field order.
 */
#include "model/formats/theme_file.h"

#include "model/files/file_descriptor.h"
#include "model/files/folder_index.h"
#include "model/files/folder_tree.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"
#include "model/formats/theme_header_record.h"
#include "model/progress_base.h"
#include "model/project/theme_data.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kMagic = "KVRT ";
constexpr int kMagicLength = 5;
constexpr const char* kLayoutTag = "Layout ";
constexpr int kLayoutTagLength = 7;
// Has to stay among the readable versions below, since written files are read back through that
// check.
constexpr int32_t kCurrentVersion = 8500;
// 7000 and 8000 were never theme versions, although project files use them.
constexpr std::array<int32_t, 9> kReadableVersions = { 1000, 2000, 3000, 4000, 5000, 6000, 6100, 8100, 8500 };
constexpr int32_t kOldBackgroundVersion = 1000;
// Decides how many texts the head holds: four from this version on, one before. The bounded read
// and the header parser both depend on it and must agree.
constexpr int32_t kInformationVersion = 6100;

constexpr const char* kNotThemeFile = "It's not Tessellon Theme File.";
constexpr const char* kNotProjectFile = "It's not Tessellon Project File.";
constexpr const char* kNewerVersion = "You need to use a new version to load the file.";

constexpr const char* kInstalledMarkerText = "Installed";
constexpr const char* kDownloadFallbackName = "download.t3";

void Report(CProgressBase* progress, const char* stage, int position)
{
    if (progress) {
        progress->SetProgress(std::string("Loading the theme...\r\n") + stage, position);
    }
}

// Leaves the reader just behind the version without judging the number. The full parser checks it
// against the list; the header parser does not, so a theme of an unlisted version can still show
// its name.
int32_t ReadMagicAndVersion(CBinaryReader& reader)
{
    if (reader.ReadChars(kMagicLength) != kMagic) {
        throw CBinaryIoError(kNotThemeFile);
    }
    return reader.ReadInt32();
}

// The head of the file alone: the magic, the version and the texts with
// their counts, read count by count, so that listing a theme never reads
// its tree. It stops where the file ends, a count is negative or the texts
// would pass the file cap, leaving the parser to fail there. False when the
// file cannot be read at all.
bool ReadThemeHeadBytes(const std::string& path, std::vector<uint8_t>& head)
{
    const CFileDescriptor file = CFileDescriptor::OpenForReading(path);
    const std::optional<uint64_t> size = file.RegularFileSize();
    if (!size) {
        return false;
    }
    // Appends count bytes; false when the file or the cap ends first.
    const auto take = [&](uint64_t count) {
        // Room is what is left of the file or of the cap, whichever is smaller. It cannot wrap
        // below zero, because head starts empty and grows by no more than the room. In a 300 byte
        // file, a damaged count of two billion therefore allocates only the bytes that remain.
        const uint64_t room = std::min(*size, kMaxThemeFileBytes) - head.size();
        const size_t wanted = size_t(std::min(count, room));
        const size_t at = head.size();
        head.resize(at + wanted);
        const ssize_t got = ReadUpTo(file.Get(), head.data() + at, wanted);
        // Cuts off the part that was not filled, so head holds only bytes from the file; a read
        // error counts as zero bytes.
        head.resize(at + size_t(std::max<ssize_t>(got, 0)));
        return got >= 0 && uint64_t(got) == count;
    };
    // Meaningful only right after a successful take that ended with a four byte number, as it
    // decodes the tail of head.
    const auto lastInt32 = [&] { return CBinaryReader(std::span(head).last(sizeof(int32_t))).ReadInt32(); };
    // A short file or a wrong magic still returns true, because the parser finds the same problem
    // in these bytes. The take is tested first, so the comparison has its five characters.
    if (!take(kMagicLength + sizeof(int32_t))
        || std::string_view(reinterpret_cast<const char*>(head.data()), kMagicLength) != kMagic) {
        return true;
    }
    const int texts = lastInt32() >= kInformationVersion ? 4 : 1;
    // For version 5000 and a name of 4 bytes, head ends at 9 + 4 + 4 = 17 bytes. The counts are
    // kept because the parser reads them again.
    for (int i = 0; i < texts; ++i) {
        if (!take(sizeof(int32_t))) {
            break;
        }
        const int32_t count = lastInt32();
        if (count < 0 || !take(uint64_t(count))) {
            break;
        }
    }
    return true;
}

} // namespace

void ParseThemeHeader(std::span<const uint8_t> bytes, std::string& name, std::string& authorInfo,
    std::string& additionalInfo, std::string& extraInfo)
{
    CBinaryReader reader(bytes);
    const int32_t version = ReadMagicAndVersion(reader);
    name.clear();
    authorInfo.clear();
    additionalInfo.clear();
    // Goes straight into the caller's string, so texts completed before a damaged one survive the
    // exception.
    reader.ReadString(name);
    if (version >= kInformationVersion) {
        reader.ReadString(authorInfo);
        reader.ReadString(additionalInfo);
        reader.ReadString(extraInfo);
    }
}

void ReadThemeHeader(const std::string& path, std::string& name, std::string& authorInfo,
    std::string& additionalInfo, std::string& extraInfo)
{
    std::vector<uint8_t> bytes;
    if (!ReadThemeHeadBytes(path, bytes)) {
        return;
    }
    try {
        ParseThemeHeader(bytes, name, authorInfo, additionalInfo, extraInfo);
    } catch (const CBinaryIoError&) {
        // The list shows what could be read.
    }
}

void ReadThemeHeader(const std::string& path, CThemeData& theme)
{
    ReadThemeHeader(
        path, theme.m_strName, theme.m_strAuthorInfo, theme.m_strAdditionalInfo, theme.m_strExtraInfo);
}

void ParseThemeFile(std::span<const uint8_t> bytes, CProgressBase* progress, CThemeData& theme)
{
    CBinaryReader reader(bytes);
    const int32_t version = ReadMagicAndVersion(reader);
    if (std::find(kReadableVersions.begin(), kReadableVersions.end(), version) == kReadableVersions.end()) {
        throw CBinaryIoError(kNewerVersion);
    }

    Report(progress, "Reading basic information.", 40);
    ReadThemeHeaderFields(reader, theme, version);
    // Version 1000 has its own background record and no custom code, so those texts are emptied
    // instead of keeping what the theme held before.
    if (version == kOldBackgroundVersion) {
        COldBackgroundRecord old;
        ReadOldBackgroundStyle(reader, old);
        ApplyOldPageBackground(*theme.m_pBackground, old);
        theme.m_strCustomStyles.clear();
        theme.m_strCustomHeaders.clear();
        theme.m_strCustomTagsAfterBodyStart.clear();
        theme.m_strCustomTagsBeforeBodyEnd.clear();
        theme.m_strDocType.clear();
    } else {
        ReadThemeCustomCode(reader, theme);
        ReadBackgroundStyle(reader, *theme.m_pBackground, version);
    }

    Report(progress, "Reading Layouts.", 50);
    // The tag is a checkpoint: when an earlier section took too many or too few bytes, the
    // mismatch normally shows here and not deep inside the tree.
    if (reader.ReadChars(kLayoutTagLength) != kLayoutTag) {
        throw CBinaryIoError(kNotProjectFile);
    }
    ReadLayoutTree(reader, *theme.m_pRoot, version);
}

bool ReadThemeFile(const std::string& path, CProgressBase* progress, CThemeData& theme, std::string* error)
{
    Report(progress, "Opening from the theme file.", 30);
    CThemeData read;
    if (!ParseBinaryFile(path, kMaxThemeFileBytes, { kMagic, kReadableVersions }, error,
            [&](std::span<const uint8_t> bytes) { ParseThemeFile(bytes, progress, read); })) {
        return false;
    }
    Report(progress, "Applying Layouts.", 70);
    theme = std::move(read);
    return true;
}

void WriteThemeFileBody(CBinaryWriter& writer, const std::string& name, const CThemeData& theme)
{
    writer.WriteChars(kMagic);
    writer.WriteInt32(kCurrentVersion);
    WriteThemeHeaderFields(writer, name, theme);
    WriteThemeCustomCode(writer, theme);
    WriteBackgroundStyle(writer, *theme.m_pBackground);
    writer.WriteChars(kLayoutTag);
    WriteLayoutTree(writer, *theme.m_pRoot);
}

// "Blue.t3" becomes "interBlue.tm2", and its marker below "Blue.t2i". Both start from the same
// reduced name, which keeps the two files matched.
std::string GetInstalledThemeFileName(const std::string& downloadedName)
{
    return "inter" + ChangeFileExtension(MakeSafeFileName(downloadedName, kDownloadFallbackName), "tm2");
}

std::string GetInstalledMarkerFileName(const std::string& downloadedName)
{
    return ChangeFileExtension(MakeSafeFileName(downloadedName, kDownloadFallbackName), "t2i");
}

bool WriteThemeFile(const std::vector<uint8_t>& thumbnail, const char* downloadedName, std::string name,
    CThemeData& theme, bool downloaded, std::string* error)
{
    // Both conditions are needed: a download without a name is stored under the next free user
    // number and gets no marker.
    const bool install = downloaded && downloadedName;
    const std::string folder = GetUserThemeFolder();
    if (!CreateFolderPath(folder)) {
        return false;
    }
    const std::string path
        = install ? folder + "/" + GetInstalledThemeFileName(downloadedName) : GetNextUserThemeFileName();
    // An install of many downloads syncs once, at the end of its run.
    const CSafeFileWriter::Sync sync = SyncForCurrentRun(folder);
    if (!SaveBinaryFile(path, [&](CBinaryWriter& writer) { WriteThemeFileBody(writer, name, theme); }, sync)) {
        return false;
    }
    // Derived from the final path, so "user000012.tm2" gets "user000012.bmp" and "interBlue.tm2"
    // gets "interBlue.bmp".
    const std::string thumbnailPath = folder + "/" + ChangeFileExtension(ExtractFileName(path), "bmp");
    // The picture is optional: failing to save it does not fail the call.
    if (!thumbnail.empty() && !SaveWholeFile(thumbnailPath, thumbnail, sync)) {
        // No stale picture of an older theme of that name either.
        std::remove(thumbnailPath.c_str());
    }
    std::string reason;
    if (install
        && !ReplaceFileContent(folder + "/" + GetInstalledMarkerFileName(downloadedName), kInstalledMarkerText,
            std::strlen(kInstalledMarkerText), &reason, sync)) {
        // Without its marker the theme would be downloaded and installed
        // again at every run: it is not installed at all.
        std::remove(path.c_str());
        if (!thumbnail.empty()) {
            std::remove(thumbnailPath.c_str());
        }
        if (error) {
            *error = "The theme could not be marked as installed: " + reason;
        }
        return false;
    }
    return true;
}

bool WriteThemeFile(CThemeData& theme, const std::vector<uint8_t>& thumbnail, const std::string& downloadedPath,
    std::string* error)
{
    // A null name stands for a theme that was not downloaded. The pointer borrows from
    // downloadedPath, which stays alive throughout the call.
    return WriteThemeFile(thumbnail, downloadedPath.empty() ? nullptr : downloadedPath.c_str(),
        theme.m_strName, theme, !downloadedPath.empty(), error);
}
