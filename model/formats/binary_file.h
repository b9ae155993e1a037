// Whole binary files for the format routines: read into memory for
// CBinaryReader, written through a temporary file for CBinaryWriter.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CBinaryWriter;

// The whole file, when it is at most maxBytes long: each format caps its
// files at what a real one can hold, so a huge file is refused before
// anything is allocated. A file that does not start with the format's
// signature (its magic) gives only its first bytes, which the format's
// parser then refuses as it would the whole file. False when the file
// cannot be read, is empty or is too large; error, when given, then
// receives the message for the user.
bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes,
    std::string_view signature, std::string* error = nullptr);

// The message for a file longer than its format's cap.
std::string FileTooLargeMessage(const std::string& path);

inline constexpr const char* kOutOfMemoryError = "Out of memory.";

// Sets *error to text when error is given.
inline void SetReadError(std::string* error, const std::string& text)
{
    if (error) {
        *error = text;
    }
}

// Loads the whole file (at most maxBytes and checked for the signature
// first, as LoadBinaryFile) and runs parse on its bytes. False when the
// file cannot be loaded or parse throws CBinaryIoError or runs out of
// memory; error, when given, then receives the message for the user.
bool ParseBinaryFile(const std::string& path, uint64_t maxBytes, std::string_view signature,
    std::string* error, const std::function<void(std::span<const uint8_t>)>& parse);

// Runs body on a writer over a new temporary file beside path and, when body
// returns without throwing CBinaryIoError, replaces path with it. False, with
// path untouched and no temporary file left, on any failure. The folder must
// exist.
bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body);

// Writes the bytes as the whole file, the same safe way.
bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes);
