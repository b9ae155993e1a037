// Whole binary files for the format routines: read into memory for
// CBinaryReader, written through a temporary file for CBinaryWriter.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CBinaryWriter;

// False when the file cannot be read or is empty.
bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes);

// Runs body on a writer over a new temporary file beside path and, when body
// returns without throwing CBinaryIoError, replaces path with it. False, with
// path untouched and no temporary file left, on any failure. The folder must
// exist.
bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body);

// Writes the bytes as the whole file, the same safe way.
bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes);
