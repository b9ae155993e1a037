/*
 * Reads and writes one box tree together with the user files it refers to. Reading parses the
 * bytes into a separate box and a record list, places the files in the user theme folder, points
 * the tree at the placed copies and only then hands the box over. Writing emits the sections in
 * the order the parser expects: magic, version, reserved fields, tree, embedded files.
 */
#include "model/formats/layout_file.h"

#include "model/box/layout_box.h"
#include "model/files/file_routines.h"
#include "model/files/program_folders.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr const char* kMagic = "KVR-LAYOUT ";
constexpr int kMagicLength = 11;
constexpr int32_t kCurrentVersion = 8500;
constexpr std::array<int32_t, 3> kReadableVersions = { 5000, 6000, 8500 };

constexpr const char* kNotLayoutFile = "It's not Tessellon Layout File.";
constexpr const char* kNewerVersion = "You need to use the latest version of the program to load the file.";

} // namespace

void ParseLayoutFile(std::span<const uint8_t> bytes, CLayoutBox& box, CEmbeddedFileList& files)
{
    CBinaryReader reader(bytes);
    if (reader.ReadChars(kMagicLength) != kMagic) {
        throw CBinaryIoError(kNotLayoutFile);
    }
    const int32_t version = reader.ReadInt32();
    if (std::find(kReadableVersions.begin(), kReadableVersions.end(), version) == kReadableVersions.end()) {
        throw CBinaryIoError(kNewerVersion);
    }
    // Reserved: two int32 and two strings.
    reader.ReadInt32();
    reader.ReadInt32();
    std::string reserved;
    reader.ReadString(reserved);
    reader.ReadString(reserved);
    ReadLayoutTree(reader, box, version);
    // Must follow the tree: the number of records accepted is worked out from the references found
    // in box.
    ReadEmbeddedFileRecords(reader, files, box);
}

bool ReadLayoutFile(const std::string& path, CLayoutBox& box, std::string* error)
{
    CLayoutBox read;
    CEmbeddedFileList files;
    if (!ParseBinaryFile(path, kMaxLayoutFileBytes, { kMagic, kReadableVersions }, error,
            [&](std::span<const uint8_t> bytes) { ParseLayoutFile(bytes, read, files); })) {
        return false;
    }
    const std::string folder = GetUserThemeFolder();
    // If the folder cannot be used, the references stay as stored and the read still succeeds.
    if (PlaceEmbeddedFiles(files, folder)) {
        RewriteEmbeddedPaths(read, files, folder);
    }
    box = std::move(read);
    return true;
}

void WriteLayoutFileBody(CBinaryWriter& writer, const CLayoutBox& box)
{
    writer.WriteChars(kMagic);
    writer.WriteInt32(kCurrentVersion);
    // The reserved fields, two zeros and two empty strings. ParseLayoutFile steps over exactly
    // these, so dropping one would shift the tree behind them.
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    writer.WriteString("");
    writer.WriteString("");
    WriteLayoutTree(writer, box);
    WriteEmbeddedFiles(writer, box);
}

bool WriteLayoutFile(const std::string& path, const CLayoutBox* box)
{
    if (!box) {
        return false;
    }
    return SaveBinaryFile(path, [box](CBinaryWriter& writer) { WriteLayoutFileBody(writer, *box); });
}
