// Whole binary files for the format routines: read into memory for
// CBinaryReader, written through a temporary file for CBinaryWriter.
#pragma once

#include "model/files/safe_file_writer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CBinaryWriter;

// How a format's files start: its magic, then its version as an int32,
// which must be one of the versions the format reads.
struct CFormatHead
{
    std::string_view magic;
    std::span<const int32_t> versions;
};

// When the file starts with the format's magic and a version the format
// does not read, only those bytes, for the format's parser to refuse as it
// would the whole file: such a file is not read whole. False otherwise,
// with bytes untouched.
bool ReadRefusedVersionHead(const std::string& path, const CFormatHead& head, std::vector<uint8_t>& bytes);

// The whole file, when it is at most maxBytes long: each format caps its
// files at what a real one can hold, so a huge file is refused before
// anything is allocated. A file that does not start with the format's magic,
// or holds a version the format does not read, gives only its first bytes,
// which the format's parser then refuses as it would the whole file. False
// when the file cannot be read, is empty or is too large; error, when
// given, then receives the message for the user.
bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes,
    const CFormatHead& head, std::string* error = nullptr);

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

// Loads the whole file (at most maxBytes, its magic and version checked
// first, as LoadBinaryFile) and runs parse on its bytes. False when the
// file cannot be loaded or parse throws CBinaryIoError or runs out of
// memory; error, when given, then receives the message for the user.
bool ParseBinaryFile(const std::string& path, uint64_t maxBytes, const CFormatHead& head, std::string* error,
    const std::function<void(std::span<const uint8_t>)>& parse);

// Runs body on a writer over a new temporary file beside path and, when body
// returns without throwing CBinaryIoError, replaces path with it. False, with
// path untouched and no temporary file left, on any failure. The folder must
// exist.
bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body,
    CSafeFileWriter::Sync sync = CSafeFileWriter::Sync::kEachFile);

// Runs body on a writer into memory and gives what it wrote. False, with
// bytes untouched, when body throws CBinaryIoError or memory runs out;
// error, when given, then receives the reason.
bool WriteToBytes(std::vector<uint8_t>& bytes, const std::function<void(CBinaryWriter&)>& body,
    std::string* error = nullptr);

// Writes the bytes as the whole file, the same safe way.
bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes,
    CSafeFileWriter::Sync sync = CSafeFileWriter::Sync::kEachFile);
