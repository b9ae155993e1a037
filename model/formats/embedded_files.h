// The embedded-files section that layout files and theme exchange files
// share: the user files a box tree refers to (background pictures, element
// images and movies, corner and icon pictures, the pictures of the user's
// HTML) carried inside the file, placed into a folder on reading
// with the tree's references pointed at the placed copies.
#pragma once

#include "model/files/file_signature.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class CBackgroundStyle;
class CBinaryReader;
class CBinaryWriter;
class CLayoutBox;

struct CEmbeddedFile
{
    // The reference as the tree stores it, folder placeholders included.
    std::string m_strPath;
    // The file name; after placing, the name of the placed file.
    std::string m_strName;
    std::vector<uint8_t> m_vecBytes;
};

using CEmbeddedFileList = std::vector<CEmbeddedFile>;

// The name a placed file gets when the stored one is unusable.
inline constexpr const char* kEmbeddedFallbackName = "embedded.bin";

// The largest file a record can carry: its size is stored as an int32.
inline constexpr std::size_t kMaxEmbeddedFileSize = std::size_t(std::numeric_limits<int32_t>::max());

// The slot of the box's element that names a user file, when the box's kind
// has one and its settings say the slot is in use; null otherwise.
const std::string* GetElementFileSlot(const CLayoutBox& box);
std::string* GetElementFileSlot(CLayoutBox& box);

// Collects the files of the tree (pre-order) and writes the section. A
// theme's page background, when given and showing a picture, has its
// picture carried first.
void WriteEmbeddedFiles(
    CBinaryWriter& writer, const CLayoutBox& root, const CBackgroundStyle* pageBackground = nullptr);

// The records of the box and its subtree, in pre-order; per box its
// background picture, its element's file slot, its further pictures
// (box_user_files.h) and the local pictures of its HTML texts, each picture
// once per reference, an element's file slot once per use. A picture of the
// user's HTML is recorded under the local path its source names. Files that
// MakeEmbeddedFile refuses are left out, their references kept as they are.
void CollectEmbeddedFiles(const CLayoutBox& box, CEmbeddedFileList& files);
void CollectElementFile(const CLayoutBox& box, CEmbeddedFileList& files);
bool ContainsEmbeddedPath(const CEmbeddedFileList& files, const std::string& reference);
// False when the referenced file cannot be read whole, is larger than
// maxBytes, or does not hold the kind of content the slot shows; and when its
// native path is not absolute (a relative one would depend on the current
// directory) or holds a ".." component.
bool MakeEmbeddedFile(const std::string& reference, CopiedFileKind kind, CEmbeddedFile& file,
    std::size_t maxBytes = kMaxEmbeddedFileSize);

// Reads the section's records (nothing is placed) of a file whose tree is
// root. A writer embeds at most one file per reference of the tree (a box's
// background picture, its element's file slot, its further pictures and the
// local picture sources of its HTML), so a section with more records than
// that is refused: a real layout never holds them, and each costs a file on
// placing. Throws CBinaryIoError.
// A theme's page background, when given, adds its picture.
void ReadEmbeddedFileRecords(CBinaryReader& reader, CEmbeddedFileList& files, const CLayoutBox& root,
    const CBackgroundStyle* pageBackground = nullptr);

// The most records a file whose tree is root (and, for a theme, whose page
// background is pageBackground) can carry.
std::size_t MaxEmbeddedFileRecords(const CLayoutBox& root, const CBackgroundStyle* pageBackground = nullptr);

inline constexpr const char* kTooManyEmbeddedFilesError
    = "The file holds more embedded files than its layout can use.";

// Puts each record's bytes into the folder (an absolute path; created when
// missing): a file there with the same bytes is reused, otherwise the bytes
// go to a new file under the record's name reduced to a safe form and made
// unique. A name ending in ".tm2" or ".t2i" gets ".bin" appended, so that no
// record shows as an installed theme or marker. Each record's name becomes
// the name of the file used, or empty when no file could be made (its
// references then stay as they are). False when the folder is unusable:
// nothing is placed, and the tree's references should stay as they are.
bool PlaceEmbeddedFiles(CEmbeddedFileList& files, const std::string& folder);

// Points every reference of the tree that a record carries at the record's
// placed file in the folder; a picture source of the user's HTML becomes the
// placed file's path, quoted.
void RewriteEmbeddedPaths(CLayoutBox& box, const CEmbeddedFileList& files, const std::string& folder);
// The same for a theme's page background picture.
void RewriteEmbeddedPaths(
    CBackgroundStyle& pageBackground, const CEmbeddedFileList& files, const std::string& folder);
