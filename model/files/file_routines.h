// Single-file routines: backup copies, collision-free names, whole-file
// reading and writing, and finding a file with the same contents so that a
// second copy is not made. Paths are native and absolute.
//
// Every write replaces its file through a temporary file in the same
// folder (CSafeFileWriter): a failed write leaves the old file intact.
// Reads take regular files only, so a device or pipe named by a stored
// path is never opened for reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Copies a regular file through a CSafeFileWriter: the target is replaced
// whole by a new file, never written into, so a symbolic or hard link at the
// target is replaced, not followed. False (the target unchanged) when the
// source is not a regular file or anything fails.
bool CopyFileSafely(const std::string& source, const std::string& target);

// Copies the file to the same path with the extension of its file name
// replaced by "bak" ("site.kvp" and "site" both give "site.bak" in the same
// folder), replacing an older backup. True when the copy succeeded.
bool MakeBackupCopy(std::string path);

// A path in the folder at which no entry exists yet: the name itself, then
// the base with 1, 2, ... 999999 appended before the extension
// ("pattern1.jpg"; "name1" for a name without "."). When all are taken,
// the folder followed by "/error".
std::string MakeUniqueFilePath(const std::string& folder, const std::string& name);

// Moves a file that could not be read out of the way, so that a fresh one
// can take its place without the user's data being lost: to "path.bad",
// or when that is taken (an earlier damaged copy, which is kept) to
// "path.bad2", "path.bad3" and so on. Never replaces an existing file.
// The new path, or empty when the file could not be moved.
std::string MoveDamagedFileAside(const std::string& path);

// Replaces the file with exactly the bytes; true only when they were all
// written. A count of 0 leaves an empty file and returns false.
bool WriteBytesToFile(const std::string& path, const void* bytes, size_t count);

// Reads a regular file: the whole of it, or only its first maxBytes bytes
// when it is longer. False (output unchanged) for a missing or non-regular
// file, or one that changed length while it was read; an empty file gives
// true and empty output. Never blocks on a named pipe or device.
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes = SIZE_MAX);
bool ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes = SIZE_MAX);

// How a read of a whole file within a size cap went.
enum class WholeFileRead
{
    kRead,
    kEmpty,
    // Missing, not a regular file, or changed while it was read.
    kUnreadable,
    // Longer than the cap, or too long to hold in memory.
    kTooLarge,
};

// The whole file when it is at most maxBytes long; a longer file is refused
// before anything is allocated. With a signature (a format's magic), a file
// that does not start with it gives only its first bytes, as many as the
// signature has, so that the format's reader refuses it without the rest
// being read. `bytes` is changed only for kRead and kEmpty.
WholeFileRead ReadWholeFileWithin(
    const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes, std::string_view signature = {});

// The whole file; true when it was read whole. An empty, missing or
// non-regular file gives false, and `bytes` is then unchanged. `empty`, when
// given, tells an empty regular file (true) from one that could not be read.
bool ReadFileToBytes(std::vector<uint8_t>& bytes, const std::string& path, bool* empty = nullptr);

// The file's bytes as text, NUL bytes and line ends kept; false (text
// unchanged) for an empty, missing or non-regular file.
bool ReadTextFile(const std::string& path, std::string& text);

// Replaces the file with the text's bytes; true when written. An empty
// text leaves an empty file and returns false.
bool WriteTextFile(const std::string& text, const std::string& path);

