// Puts a finished image file on disk whole or not at all, through the safe
// file writer: a failed write never leaves a truncated picture or spoils
// the file that was there.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes the bytes as the file at the native absolute path; false when any
// step fails, with the old file (if any) untouched and no temporary file
// left behind. A replaced file keeps its permissions. Within a folder index
// run (CFolderIndexRun) the file is not synced on its own, and the run's
// index of the folder learns of it.
bool WriteImageFileBytes(const std::string& path, std::span<const uint8_t> bytes);
