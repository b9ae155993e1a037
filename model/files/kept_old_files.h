// The old files of a set of files replaced together (a site's pages and
// style sheet): each old file keeps a second, hidden name (".name.old-" and
// letters carrying the program's tag, MakeSideFileName) until every new
// file is in place, so that a failure can put the old ones back. A run
// killed in between leaves those names behind; the next run that indexes
// the folder (CFolderIndex) removes them. While a
// set is replaced its folders are held (CKeptFilesLock), so that another
// run's clean-up never takes a running set's names for a killed one's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fresh hidden name beside the file at path (native, absolute), within
// the file system's limit on names however long the file's own name is.
std::string MakeKeptFileName(const std::string& path);

// Whether the name (without its folder) is one MakeKeptFileName gave: a
// user's file of a like shape never is.
bool IsKeptFileName(std::string_view name);

// Holds the folders while a set of files in them is replaced: their kept
// names are not taken for a killed run's meanwhile. Several sets may be
// replaced in a folder at once.
class CKeptFilesLock
{
public:
    explicit CKeptFilesLock(const std::vector<std::string>& folders);
    ~CKeptFilesLock();
    CKeptFilesLock(const CKeptFilesLock&) = delete;
    CKeptFilesLock& operator=(const CKeptFilesLock&) = delete;

private:
    std::vector<int> m_vecFolders;
};

// Removes the kept names of the folder listed (IsKeptFileName) that no set
// replaced now holds: what killed runs left. Nothing is removed while a set
// is replaced in the folder. The count removed.
int RemoveStaleKeptFiles(const std::string& folder, const std::vector<std::string>& names);
