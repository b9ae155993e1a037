// The custom layout library file ("custom.lay"): the user's own layout
// templates, each a whole box tree.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinaryWriter;
class CLayoutBox;

// Larger libraries are refused before they are read.
inline constexpr uint64_t kMaxCustomLayoutLibraryBytes = uint64_t(256) << 20;

// Reads the file and appends its templates to templates. False, with
// templates unchanged, when the file cannot be read, is too large or is
// damaged anywhere; error, when given, then receives the reason.
bool ReadCustomLayoutLibrary(
    const std::string& path, std::vector<CLayoutBox>& templates, std::string* error = nullptr);

// The bytes of a library file; appends to templates as it reads. Throws
// CBinaryIoError with the reason.
void ParseCustomLayoutLibrary(std::span<const uint8_t> bytes, std::vector<CLayoutBox>& templates);

// Writes the templates as the current version. The folder must exist. False
// on any failure, with an older file left as it was.
bool WriteCustomLayoutLibrary(const std::string& path, std::span<const CLayoutBox> templates);

// The whole file. Throws CBinaryIoError.
void WriteCustomLayoutLibraryBody(CBinaryWriter& writer, std::span<const CLayoutBox> templates);
