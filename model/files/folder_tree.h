// Whole-folder work: listing, counting, creating with missing parents and
// deleting. Paths are native and absolute.
//
// Walks never change the working folder and never follow a symbolic link
// into a folder: every entry is opened relative to its own folder's handle
// with O_NOFOLLOW, so a link swapped in during a walk cannot lead it
// outside the tree. A link inside a folder is an entry of its own; deleting
// one removes the link, never what it points to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 100-nanosecond intervals since 1601-01-01 UTC, the unit the stored
// creation times use.
using FileTime = uint64_t;

// Entries in the tree: each folder counts its "." and ".." (2), each file
// or link 1, and each sub-folder its own count. An empty folder counts 2;
// one that cannot be opened counts 0. Any depth of tree is walked. A tree
// moved during the walk, so that it cannot be finished, counts INT32_MAX
// (as does a larger one), so a guard never takes it for a small tree.
int32_t CountFilesInFolderTree(const std::string& folder);

// Append the names of the folder's regular files (no folders, no links)
// matching the pattern, in the order the system lists them. "*.*" (or an
// empty pattern) matches every name; any other pattern is a shell wildcard
// compared exactly.
void ListFilesInFolder(
    const std::string& folder, const std::string& pattern, std::vector<std::string>& names);
// The same with each file's creation time (its change time where the file
// system keeps no birth time).
void ListFilesWithCreationTime(const std::string& folder, const std::string& pattern,
    std::vector<std::string>& names, std::vector<FileTime>& times);
// The same with each file's size.
void ListFilesWithSize(const std::string& folder, const std::string& pattern, std::vector<std::string>& names,
    std::vector<uint64_t>& sizes);

// True when the path is a folder afterwards; creates missing parents. An
// existing file at the path (or at a parent) gives false and nothing is
// created.
bool CreateFolderPath(const std::string& path);

// Deletes the folder with everything in it; true when the folder itself
// was removed. A link given as the folder is not followed, and a path with
// a "." or ".." component or naming "/" is refused: false, nothing deleted.
// Any depth of tree is deleted; a tree moved during the walk stops it.
bool DeleteFolderTree(const std::string& folder);

// Deletes every file and link directly in the folder; sub-folders stay.
// A relative path or one with a "." or ".." component is refused.
void DeleteFilesInFolder(const std::string& folder);
