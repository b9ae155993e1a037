// The project file (".kvp"): read in every version the program ever wrote
// (1000 to 9000), written as version 9000.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinaryReader;
class CProject;

// Reads the file into a fresh project that replaces the contents of
// `project` only when the whole file was read; on failure `project` is
// untouched and `error` (when given) holds the reason.
bool ReadProjectFile(CProject& project, const std::string& path, std::string* error = nullptr);

// The same from bytes in memory.
bool ReadProjectBytes(CProject& project, std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes the project as version 9000, creating the file's folder when it is
// missing. The file is replaced only when every byte was written; a failed
// save leaves the previous file as it was. The caller makes the backup copy
// beforehand.
bool WriteProjectFile(const CProject& project, const std::string& path, std::string* error = nullptr);

// The bytes WriteProjectFile writes.
bool WriteProjectBytes(const CProject& project, std::vector<uint8_t>& bytes, std::string* error = nullptr);

// The three sections of the reader; each throws CBinaryIoError.
void ReadProjectSettings(CBinaryReader& reader, CProject& project, int version);
void ReadProjectBodyOld(CProject& project, CBinaryReader& reader, int version);
void ReadProjectBodyMultiPage(CProject& project, CBinaryReader& reader, int version);

// Larger files are refused before they are read: a project holds box trees
// and texts only, far below this.
inline constexpr uint64_t kMaxProjectFileBytes = uint64_t(256) << 20;

// The reader's own failure texts.
inline constexpr const char* kNotProjectFileError = "It's not Tessellon Project File.";
inline constexpr const char* kNewerVersionError = "You need to use a new version to load the file.";
