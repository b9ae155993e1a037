// What a run that writes many files into a few folders knows of each
// folder: the names taken in it and the regular files with their sizes and
// content digests. The folder is listed once; the run tells the index of
// every file it writes or removes, so that naming a new file and finding a
// file with the same bytes need no listing of the folder and no reading of
// files of another size.
//
// A generation run (and the preview writer, across its rewrites) makes a
// CFolderIndexRun and makes it current on its thread while it works; the
// picture writers below it ask FolderIndexFor for the folder they write
// into. Outside a run FolderIndexFor gives an index made for the one call.
#pragma once

#include "model/files/safe_file_writer.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CFolderIndex
{
public:
    // Lists the folder (a native absolute path without a trailing "/"); a
    // folder that cannot be listed gives an empty index.
    explicit CFolderIndex(std::string folder);

    // Removes the temporaries that killed saves left in the folder
    // (RemoveStaleTemporaryFiles) and the old files' second names that
    // killed site runs left (RemoveStaleKeptFiles), as a run that saves
    // without looking for them (CSafeFileWriter::Sync::kByCaller) does once
    // per folder.
    void RemoveStaleTemporaries();

    const std::string& Folder() const { return m_strFolder; }

    // The first name of a numbered series, makeName(first) ... makeName(last),
    // that is free: not taken in the index and nothing at its path (lstat:
    // a folder or dangling link counts as taken). The series key names the
    // series, so that a later search starts where this one ended. The name is
    // only found, not claimed; Add claims it. The name, without the folder;
    // empty when every number is taken or a path cannot be looked at.
    std::string FindFreeName(
        const std::string& seriesKey, int first, int last, const std::function<std::string(int)>& makeName);

    bool IsTaken(const std::string& name) const { return m_taken.count(name) != 0; }

    // The path of the first regular file of the folder, other than
    // exceptName, whose contents equal the bytes: files of the same size are
    // compared by digest, and on an equal digest byte for byte. Empty when
    // there is none; an empty file never matches.
    std::string FindIdentical(const void* bytes, size_t count, const std::string& exceptName = {});

    // The run wrote the regular file `name` with these bytes, or removed it.
    void Add(const std::string& name, const void* bytes, size_t count);
    void Remove(const std::string& name);
    // The run will write `name` later (a page): no name search gives it, and
    // the file there now is no longer offered as identical to anything.
    void Reserve(const std::string& name);

    // Whether the folder changed since the index last saw it (by its
    // modification and change times): someone else wrote into it.
    bool IsStale() const;

private:
    struct CFile
    {
        std::string m_strName;
        std::optional<uint64_t> m_nSize; // looked up when first needed
        std::optional<uint64_t> m_nDigest; // read when first needed
        bool m_bRemoved = false;
    };
    // The files of one size: by digest once read, each list in the order
    // of m_vecFiles, so that the first equal file is the first listed.
    struct CSizeGroup
    {
        std::vector<size_t> m_vecUnread;
        std::unordered_map<uint64_t, std::vector<size_t>> m_byDigest;
    };
    void IndexSizes();
    void AddFile(CFile file);
    // The file of that name is no longer one of the folder's files.
    void DropFile(const std::string& name);
    void FileByDigest(CSizeGroup& group, size_t index);
    void NoteFolderTimes();

    std::string m_strFolder;
    std::unordered_set<std::string> m_taken;
    // In listing order, then in the order the run wrote them.
    std::vector<CFile> m_vecFiles;
    std::unordered_map<std::string, size_t> m_fileByName;
    bool m_bSizesIndexed = false;
    std::unordered_map<uint64_t, CSizeGroup> m_filesBySize;
    // Per series, the lowest number that may be free; and the series and
    // number of every name a search gave, so that its removal frees it.
    std::unordered_map<std::string, int> m_nextFree;
    std::unordered_map<std::string, std::pair<std::string, int>> m_numbered;
    std::optional<std::pair<timespec, timespec>> m_folderTimes;
    std::vector<std::string> m_vecTemporaryTargets;
    std::vector<std::string> m_vecKeptNames;
};

// The digest by which files of the same size are told apart before their
// bytes are compared.
uint64_t FileContentDigest(const void* bytes, size_t count);

// The folders one run writes into, each indexed when first asked for, and
// the one sync of everything the run wrote that the run makes at its end.
class CFolderIndexRun
{
public:
    CFolderIndexRun() = default;
    CFolderIndexRun(const CFolderIndexRun&) = delete;
    CFolderIndexRun& operator=(const CFolderIndexRun&) = delete;
    ~CFolderIndexRun();

    // The folder's index, made when first asked for; a trailing "/" makes
    // no other folder.
    CFolderIndex& IndexFor(std::string folder);
    // Drops the indexes of folders that changed behind the run's back, so
    // that they are listed again when next asked for.
    void DropStaleIndexes();

    // The run's files go to the disk with one sync of each file system they
    // lie on, at the end (SyncToDisk), not one per file.
    void NoteWrittenFolder(const std::string& folder);
    // Syncs every file system the run wrote to. False, with the system's
    // error number in *error, when a sync failed.
    bool SyncToDisk(int* error = nullptr);

    // The run current on this thread, or null.
    static CFolderIndexRun* Current();

    // Makes the run current on this thread while it lives.
    class CScope
    {
    public:
        explicit CScope(CFolderIndexRun& run);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        CFolderIndexRun* m_pPrevious;
    };

private:
    std::map<std::string, std::unique_ptr<CFolderIndex>> m_indexes;
    std::vector<std::string> m_vecWrittenFolders;
};

// How a save into the folder is synced: while a run is current on this
// thread, by the run at its end (the folder is noted, and its index made,
// which clears the temporaries of killed saves once); otherwise each file
// on its own.
CSafeFileWriter::Sync SyncForCurrentRun(const std::string& folder);

// The current run's index of the folder, or, outside a run, an index made
// for this one use.
class CFolderIndexUse
{
public:
    explicit CFolderIndexUse(std::string folder);
    CFolderIndex* operator->() { return m_pIndex; }
    CFolderIndex& operator*() { return *m_pIndex; }

private:
    std::unique_ptr<CFolderIndex> m_pOwn;
    CFolderIndex* m_pIndex;
};
