/*
 * Carries one theme as a single stream of magic, version, header texts, custom code, extra text,
 * background, layout tree, embedded files and thumbnail. The stream has no index, so the parser
 * and the body writer must keep the same field order, and a change to one needs its match in the
 * other. An import parses into local objects, places the embedded files in the user theme folder,
 * rewrites the paths and only then replaces the theme.
 */
#include "model/formats/theme_exchange_file.h"

#include "model/files/file_routines.h"
#include "model/files/program_folders.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"
#include "model/formats/theme_header_record.h"
#include "model/project/theme_data.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace {

constexpr const char* kMagic = "KVR-THEME ";
// Counts the trailing space, which belongs to the magic; a length that differs from the text would
// make the check refuse valid files.
constexpr int kMagicLength = 10;
constexpr const char* kLayoutTag = "Layout ";
constexpr int kLayoutTagLength = 7;
// Has to stay in the list below, or the program would refuse its own exports.
constexpr int32_t kCurrentVersion = 8500;
constexpr std::array<int32_t, 4> kReadableVersions = { 6100, 8100, 8200, 8500 };
constexpr int32_t kExtraTextVersion = 8200;
// The reader drops this many strings and the writer puts as many empty ones; a different number on
// one side shifts the background and what follows it.
constexpr int kSpareTexts = 6;

constexpr const char* kNotThemeFile = "It's not Tessellon Theme File.";
constexpr const char* kNotProjectFile = "It's not Tessellon Project File.";
constexpr const char* kNewerVersion = "You need to use latest version to load the theme file.";

} // namespace

void ParseExchangeFile(std::span<const uint8_t> bytes, CThemeData& theme, CExchangeFileContents& contents)
{
    CBinaryReader reader(bytes);
    if (reader.ReadChars(kMagicLength) != kMagic) {
        throw CBinaryIoError(kNotThemeFile);
    }
    const int32_t version = reader.ReadInt32();
    if (std::find(kReadableVersions.begin(), kReadableVersions.end(), version) == kReadableVersions.end()) {
        throw CBinaryIoError(kNewerVersion);
    }
    // Every readable version holds the information texts.
    ReadThemeHeaderFields(reader, theme, version);
    ReadThemeCustomCode(reader, theme);
    // Of the readable versions, 8200 and 8500 hold these strings; reading them from 8100 would
    // consume the start of the background.
    if (version >= kExtraTextVersion) {
        reader.ReadString(theme.m_strExtraText);
        std::string spare;
        for (int i = 0; i < kSpareTexts; ++i) {
            reader.ReadString(spare);
        }
    }
    ReadBackgroundStyle(reader, *theme.m_pBackground, version);
    if (reader.ReadChars(kLayoutTagLength) != kLayoutTag) {
        throw CBinaryIoError(kNotProjectFile);
    }
    ReadLayoutTree(reader, *theme.m_pRoot, version);
    // Comes after the background and the tree because both are handed over already filled.
    ReadEmbeddedFileRecords(reader, contents.m_files, *theme.m_pRoot, theme.m_pBackground.get());
    const int32_t thumbnailSize = reader.ReadInt32();
    // A count of zero or less means no thumbnail, and m_bHasThumbnail stays false.
    if (thumbnailSize > 0) {
        reader.ReadBytes(contents.m_vecThumbnail, thumbnailSize);
        contents.m_bHasThumbnail = true;
    }
}

void WriteExchangeFileBody(CBinaryWriter& writer, const CThemeData& theme, std::span<const uint8_t> thumbnail)
{
    writer.WriteChars(kMagic);
    writer.WriteInt32(kCurrentVersion);
    WriteThemeHeaderFields(writer, theme.m_strName, theme);
    WriteThemeCustomCode(writer, theme);
    writer.WriteString(theme.m_strExtraText);
    for (int i = 0; i < kSpareTexts; ++i) {
        writer.WriteString("");
    }
    WriteBackgroundStyle(writer, *theme.m_pBackground);
    writer.WriteChars(kLayoutTag);
    WriteLayoutTree(writer, *theme.m_pRoot);
    WriteEmbeddedFiles(writer, *theme.m_pRoot, theme.m_pBackground.get());
    // A thumbnail too large for its count fails the write.
    writer.WriteCountedBytes(thumbnail);
}

bool CThemeData::ReadExchangeFile(
    const std::string& path, std::vector<uint8_t>& thumbnail, std::string* error)
{
    CThemeData read;
    CExchangeFileContents contents;
    if (!ParseBinaryFile(path, kMaxExchangeFileBytes, { kMagic, kReadableVersions }, error,
            [&](std::span<const uint8_t> bytes) { ParseExchangeFile(bytes, read, contents); })) {
        return false;
    }
    // Only a file read to its end places anything.
    const std::string folder = GetUserThemeFolder();
    // The rewriting has to come before the move below, which gives the local theme away. When
    // placing returns false, the paths stay as the file gave them.
    if (PlaceEmbeddedFiles(contents.m_files, folder)) {
        RewriteEmbeddedPaths(*read.m_pRoot, contents.m_files, folder);
        RewriteEmbeddedPaths(*read.m_pBackground, contents.m_files, folder);
    }
    *this = std::move(read);
    if (contents.m_bHasThumbnail) {
        thumbnail = std::move(contents.m_vecThumbnail);
    }
    return true;
}

bool CThemeData::WriteExchangeFile(const std::string& path, const std::string& thumbnailPath) const
{
    std::vector<uint8_t> thumbnail;
    // A thumbnail that cannot be read does not stop the export: the theme is written without one.
    if (!thumbnailPath.empty() && !ReadFileToBytes(thumbnail, thumbnailPath)) {
        thumbnail.clear();
    }
    return SaveBinaryFile(
        path, [&](CBinaryWriter& writer) { WriteExchangeFileBody(writer, *this, thumbnail); });
}
