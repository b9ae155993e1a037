// Puts a finished image file on disk in one piece: the bytes go to a fresh
// file beside the target, which then replaces it, so a failed write never
// leaves a truncated picture or spoils the file that was there.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes the bytes as the file at the native path; false when any step fails,
// with the old file (if any) untouched and no temporary file left behind.
bool WriteImageFileBytes(const std::string& path, std::span<const uint8_t> bytes);
