// The additional-file list file (".kv3"), through which a project's list of
// additional files is exported and imported: a first line
// "Tessellon File List 1.0", then one line per file with the source path, a
// comma and the target text.
#pragma once

#include "model/project/project.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kFileListHeader[] = "Tessellon File List 1.0";
// A list file longer than this is not read.
inline constexpr size_t kMostFileListBytes = 4 * 1024 * 1024;

// The file's text: the header and one "source,target" line per entry, each
// ended by CR LF.
std::string FormatFileList(const std::vector<CAdditionalFile>& files);

// The entries of a list file's text. Lines end in CR LF or LF, the last one
// also without; blanks around a line are dropped and blank lines skipped;
// the first line left is the header and is not read. A line is split at its
// last ",<" (a target text starts with "<", a source path may hold commas),
// else at its first comma; a line without a comma is both source and
// target. A line with nothing before or nothing after the comma names no
// file or no target and is skipped. Text that is not UTF-8 is read in the legacy code page.
std::vector<CAdditionalFile> ParseFileList(std::string_view text);

// Writes the list file; false when it cannot be written (an old file stays).
bool ExportFileList(const std::string& path, const std::vector<CAdditionalFile>& files);

// Reads a list file's entries; false when the file cannot be read, is
// empty or is longer than kMostFileListBytes.
bool ReadFileList(const std::string& path, std::vector<CAdditionalFile>& entries);

// Whether the list holds an entry with this source and target.
bool HasAdditionalFile(const std::vector<CAdditionalFile>& files, const std::string& source,
    const std::string& target);

// Appends, in order, the entries that the list did not hold before the call
// (an entry twice in `entries` is appended twice, as the file asks).
// Returns how many were appended.
size_t AppendNewAdditionalFiles(std::vector<CAdditionalFile>& files, const std::vector<CAdditionalFile>& entries);
