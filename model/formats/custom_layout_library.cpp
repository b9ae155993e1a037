/*
 * Stores a list of box trees as one binary file: a magic text, a version, a count, then one tree
 * record per template. Parsing checks these in that order and throws on a bad file, while the
 * functions that take a path report the outcome as a bool. Writing stamps the current version;
 * reading also accepts the older ones listed and hands the version on to the tree reader.
 */
#include "model/formats/custom_layout_library.h"

#include "model/box/layout_box.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

constexpr const char* kMagic = "KVRC ";
constexpr int kMagicLength = 5;
constexpr int32_t kCurrentVersion = 8500;
// Matched exactly, not as a range: 7000 is refused although it lies below 8500. kCurrentVersion
// must stay in the list, or files written here could not be read back.
constexpr std::array<int32_t, 7> kReadableVersions = { 1000, 2000, 3000, 4000, 5000, 6000, 8500 };

constexpr const char* kNotLibraryFile = "It's not Tessellon Project File.";
constexpr const char* kNewerVersion = "You need to use a new version to load the file.";

} // namespace

void ParseCustomLayoutLibrary(std::span<const uint8_t> bytes, std::vector<CLayoutBox>& templates)
{
    CBinaryReader reader(bytes);
    if (reader.ReadChars(kMagicLength) != kMagic) {
        throw CBinaryIoError(kNotLibraryFile);
    }
    const int32_t version = reader.ReadInt32();
    if (std::find(kReadableVersions.begin(), kReadableVersions.end(), version) == kReadableVersions.end()) {
        throw CBinaryIoError(kNewerVersion);
    }
    const int32_t count = reader.ReadCount(MinLayoutTreeRecordSize(version));
    for (int32_t i = 0; i < count; ++i) {
        // The box joins the list before it is filled, so a throw here leaves a partly read tree
        // behind; ReadCustomLayoutLibrary therefore passes a list of its own.
        ReadLayoutTree(reader, templates.emplace_back(), version);
    }
}

bool ReadCustomLayoutLibrary(const std::string& path, std::vector<CLayoutBox>& templates, std::string* error)
{
    // Read apart and appended whole: a damaged file adds nothing, so a
    // second attempt or another copy of the library cannot add a template
    // twice.
    std::vector<CLayoutBox> read;
    if (!ParseBinaryFile(path, kMaxCustomLayoutLibraryBytes, { kMagic, kReadableVersions }, error,
            [&](std::span<const uint8_t> bytes) { ParseCustomLayoutLibrary(bytes, read); })) {
        return false;
    }
    templates.insert(
        templates.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

void WriteCustomLayoutLibraryBody(CBinaryWriter& writer, std::span<const CLayoutBox> templates)
{
    writer.WriteChars(kMagic);
    writer.WriteInt32(kCurrentVersion);
    writer.WriteInt32(int32_t(templates.size()));
    for (const CLayoutBox& box : templates) {
        WriteLayoutTree(writer, box);
    }
}

bool WriteCustomLayoutLibrary(const std::string& path, std::span<const CLayoutBox> templates)
{
    return SaveBinaryFile(
        path, [templates](CBinaryWriter& writer) { WriteCustomLayoutLibraryBody(writer, templates); });
}
