/*
 * Remembers what a folder holds, so that a series of saves can find free names and identical files
 * without listing it again each time. The listing records names at once; sizes are looked up at
 * the first search for identical content, and digests only for files whose size matches. Callers
 * report their own changes, which also renews the noted folder times, so that a later mismatch
 * points to a change made elsewhere. A run shares one index per folder among the saves on its
 * thread and syncs the written folders together at the end; without a run, each use builds its own
 * index.
 */
#include "model/files/folder_index.h"

#include "model/files/file_routines.h"
#include "model/files/kept_old_files.h"
#include "model/files/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Each thread has its own current run, so a run entered on one thread does not affect saves on
// another.
thread_local CFolderIndexRun* g_pCurrentRun = nullptr;

// The file whose save left the temporary `entry`, when the program made it.
std::optional<std::string> TemporaryTarget(const std::string& entry)
{
    return SideFileTarget(entry, ".tmp-");
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

uint64_t FileContentDigest(const void* bytes, size_t count)
{
    // FNV-1a, eight bytes at a time: fast, and only ever a hint before the
    // bytes themselves are compared.
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    // Mixing in the length sets apart contents of different lengths from the start. With 11 bytes,
    // the first loop takes one word of 8 and the second the last 3 singly.
    uint64_t hash = 14695981039346656037ull ^ count;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        // memcpy reads the word at any alignment. The word has the machine's byte order, so
        // digests are comparable only between machines of the same order.
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
        // A multiplication carries changes only towards higher bits; the shift brings them back
        // down to the low ones.
        hash ^= hash >> 29;
    }
    for (; i < count; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ull;
    }
    return hash;
}

CFolderIndex::CFolderIndex(std::string folder)
    : m_strFolder(std::move(folder))
{
    // An empty folder string stands for the root, since paths are built as folder + "/" + name.
    DIR* listing = opendir(m_strFolder.empty() ? "/" : m_strFolder.c_str());
    if (!listing) {
        return;
    }
    std::set<std::string> temporaryTargets;
    while (const dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        unsigned char type = entry->d_type;
        // Some file systems do not report a type in the listing. The link itself is examined, not
        // its target, and DT_DIR here merely means "not a regular file".
        if (type == DT_UNKNOWN) {
            struct stat info;
            if (fstatat(dirfd(listing), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
                type = S_ISREG(info.st_mode) ? DT_REG : DT_DIR;
            }
        }
        if (const std::optional<std::string> target = TemporaryTarget(name)) {
            temporaryTargets.insert(*target);
        } else if (IsKeptFileName(name)) {
            m_vecKeptNames.push_back(name);
        }
        // Every kind of entry blocks its name, folders and links included, but only regular files
        // can be offered as identical content.
        m_taken.insert(name);
        if (type == DT_REG) {
            AddFile({ std::move(name), std::nullopt, std::nullopt, false });
        }
    }
    closedir(listing);
    // The set has merged several temporaries of one target, so each target is cleaned up once.
    m_vecTemporaryTargets.assign(temporaryTargets.begin(), temporaryTargets.end());
    NoteFolderTimes();
}

void CFolderIndex::RemoveStaleTemporaries()
{
    if (m_vecTemporaryTargets.empty() && m_vecKeptNames.empty()) {
        return;
    }
    // The exchange empties the list, so a second call finds nothing left to do and returns early.
    for (const std::string& target : std::exchange(m_vecTemporaryTargets, {})) {
        RemoveStaleTemporaryFiles(m_strFolder + "/" + target);
    }
    RemoveStaleKeptFiles(m_strFolder, std::exchange(m_vecKeptNames, {}));
    // What is left of them belongs to saves and runs still running.
    for (CFile& file : m_vecFiles) {
        struct stat info;
        if (!file.m_bRemoved && (TemporaryTarget(file.m_strName) || IsKeptFileName(file.m_strName))
            && lstat((m_strFolder + "/" + file.m_strName).c_str(), &info) != 0) {
            // Remove only marks the entry in m_vecFiles, so the loop over that vector stays valid.
            Remove(file.m_strName);
        }
    }
    NoteFolderTimes();
}

void CFolderIndex::AddFile(CFile file)
{
    const size_t index = m_vecFiles.size();
    m_fileByName[file.m_strName] = index;
    const std::optional<uint64_t> size = file.m_nSize;
    m_vecFiles.push_back(std::move(file));
    // Before IndexSizes has run, the file is left for that pass to enter; entering it here as well
    // would list it twice.
    if (m_bSizesIndexed && size) {
        FileByDigest(m_filesBySize[*size], index);
    }
}

void CFolderIndex::FileByDigest(CSizeGroup& group, size_t index)
{
    const CFile& file = m_vecFiles[index];
    if (!file.m_nDigest) {
        group.m_vecUnread.push_back(index);
        return;
    }
    std::vector<size_t>& same = group.m_byDigest[*file.m_nDigest];
    // Indexes stay in ascending order even when a file is read late: 5 goes between 2 and 7.
    // FindIdentical therefore prefers the file that was listed or added first.
    same.insert(std::upper_bound(same.begin(), same.end(), index), index);
}

void CFolderIndex::IndexSizes()
{
    if (m_bSizesIndexed) {
        return;
    }
    m_bSizesIndexed = true;
    for (size_t i = 0; i < m_vecFiles.size(); ++i) {
        CFile& file = m_vecFiles[i];
        if (file.m_bRemoved) {
            continue;
        }
        if (!file.m_nSize) {
            struct stat info;
            if (lstat((m_strFolder + "/" + file.m_strName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                // Without a size the file joins no group, so it is never offered as identical.
                continue;
            }
            file.m_nSize = uint64_t(info.st_size);
        }
        FileByDigest(m_filesBySize[*file.m_nSize], i);
    }
}

std::string CFolderIndex::FindFreeName(
    const std::string& seriesKey, int first, int last, const std::function<std::string(int)>& makeName)
{
    // The cursor remembers where the last search of this series ended, so numbers already found
    // taken are not tried again. The key must therefore stand for the same makeName on every call.
    const auto cursor = m_nextFree.try_emplace(seriesKey, first).first;
    for (int number = std::max(first, cursor->second); number <= last; ++number) {
        std::string name = makeName(number);
        if (m_taken.count(name)) {
            continue;
        }
        // Something that appeared since the listing takes the number too.
        struct stat info;
        if (lstat((m_strFolder + "/" + name).c_str(), &info) == 0) {
            m_taken.insert(name);
            continue;
        }
        // When it cannot be told whether the name is free, the search ends with an empty result
        // instead of risking an existing entry.
        if (errno != ENOENT) {
            return {};
        }
        // The number itself is stored, not the next one: until Add or Reserve takes the name, or
        // something appears there on disk, the same name is given again.
        cursor->second = number;
        m_numbered[name] = { seriesKey, number };
        return name;
    }
    // With no number left, the next call with the same last returns at once, until Remove moves
    // the cursor back.
    cursor->second = last + 1;
    return {};
}

std::string CFolderIndex::FindIdentical(const void* bytes, size_t count, const std::string& exceptName)
{
    if (count == 0) {
        return {};
    }
    IndexSizes();
    const auto sameSize = m_filesBySize.find(count);
    if (sameSize == m_filesBySize.end()) {
        return {};
    }
    CSizeGroup& group = sameSize->second;
    // The files of this size not read yet are read once, now.
    for (const size_t index : std::exchange(group.m_vecUnread, {})) {
        CFile& file = m_vecFiles[index];
        std::vector<uint8_t> content;
        if (file.m_bRemoved || !ReadFileToBytes(content, m_strFolder + "/" + file.m_strName)
            || content.size() != count) {
            continue; // gone or changed: never matches
        }
        file.m_nDigest = FileContentDigest(content.data(), content.size());
        FileByDigest(group, index);
    }
    const auto sameDigest = group.m_byDigest.find(FileContentDigest(bytes, count));
    if (sameDigest == group.m_byDigest.end()) {
        return {};
    }
    for (const size_t index : sameDigest->second) {
        const CFile& file = m_vecFiles[index];
        if (file.m_bRemoved || file.m_strName == exceptName) {
            continue;
        }
        // Equal digests: the bytes decide.
        const std::string path = m_strFolder + "/" + file.m_strName;
        std::vector<uint8_t> content;
        // The file is read afresh, so a digest that is out of date can cause a missed match but
        // not a false one.
        if (ReadFileToBytes(content, path) && content.size() == count
            && std::memcmp(content.data(), bytes, count) == 0) {
            return path;
        }
    }
    return {};
}

// Call this after the file is in place: the folder times noted at the end then include the write,
// and IsStale does not mistake it for a foreign change.
void CFolderIndex::Add(const std::string& name, const void* bytes, size_t count)
{
    m_taken.insert(name);
    const auto known = m_fileByName.find(name);
    if (known != m_fileByName.end()) {
        // Replaced: the old entry goes, the new one comes last.
        m_vecFiles[known->second].m_bRemoved = true;
    }
    AddFile({ name, uint64_t(count), FileContentDigest(bytes, count), false });
    NoteFolderTimes();
}

// The entry is marked and not erased, because the size groups and m_fileByName hold positions in
// m_vecFiles that must not shift.
void CFolderIndex::DropFile(const std::string& name)
{
    const auto known = m_fileByName.find(name);
    if (known != m_fileByName.end()) {
        m_vecFiles[known->second].m_bRemoved = true;
        m_fileByName.erase(known);
    }
}

void CFolderIndex::Remove(const std::string& name)
{
    m_taken.erase(name);
    DropFile(name);
    const auto numbered = m_numbered.find(name);
    if (numbered != m_numbered.end()) {
        int& next = m_nextFree[numbered->second.first];
        // Moves the cursor back so the freed number is used again: with the cursor at 5, removing
        // the name given for 3 makes the next search start at 3.
        next = std::min(next, numbered->second.second);
        m_numbered.erase(numbered);
    }
    NoteFolderTimes();
}

// Keeps the name from being given out, while the content known under it no longer counts for
// FindIdentical.
void CFolderIndex::Reserve(const std::string& name)
{
    m_taken.insert(name);
    DropFile(name);
}

void CFolderIndex::NoteFolderTimes()
{
    struct stat info;
    if (stat(m_strFolder.c_str(), &info) == 0) {
        m_folderTimes = std::make_pair(info.st_mtim, info.st_ctim);
    } else {
        m_folderTimes.reset();
    }
}

// A folder that was missing before and still is counts as unchanged. Folder times show entries
// added, removed or renamed, but not a file rewritten in place.
bool CFolderIndex::IsStale() const
{
    struct stat info;
    if (stat(m_strFolder.c_str(), &info) != 0) {
        return m_folderTimes.has_value();
    }
    return !m_folderTimes || !SameTime(m_folderTimes->first, info.st_mtim)
        || !SameTime(m_folderTimes->second, info.st_ctim);
}

CFolderIndexRun::~CFolderIndexRun()
{
    // Otherwise the thread would keep a pointer to a destroyed run.
    if (g_pCurrentRun == this) {
        g_pCurrentRun = nullptr;
    }
}

CFolderIndex& CFolderIndexRun::IndexFor(std::string folder)
{
    // "/a/b/" and "/a/b" are one folder.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::unique_ptr<CFolderIndex>& index = m_indexes[folder];
    if (!index) {
        index = std::make_unique<CFolderIndex>(folder);
        // Happens once, when the run first needs the folder; later calls return the same index.
        index->RemoveStaleTemporaries();
    }
    return *index;
}

// Destroys indexes, so no reference from IndexFor and no CFolderIndexUse of this run may still be
// in use for a stale folder.
void CFolderIndexRun::DropStaleIndexes()
{
    std::erase_if(m_indexes, [](const auto& entry) { return entry.second->IsStale(); });
}

void CFolderIndexRun::NoteWrittenFolder(const std::string& folder)
{
    if (std::find(m_vecWrittenFolders.begin(), m_vecWrittenFolders.end(), folder) == m_vecWrittenFolders.end()) {
        m_vecWrittenFolders.push_back(folder);
    }
}

bool CFolderIndexRun::SyncToDisk(int* error)
{
    std::vector<dev_t> synced;
    for (const std::string& folder : m_vecWrittenFolders) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            continue; // a folder the run wrote to and then removed
        }
        struct stat info;
        bool ok = fstat(fd, &info) == 0;
        // syncfs flushes a whole file system, so one call per device is enough: three folders on
        // two devices take two calls.
        if (ok && std::find(synced.begin(), synced.end(), info.st_dev) == synced.end()) {
            ok = syncfs(fd) == 0;
            synced.push_back(info.st_dev);
        }
        // Saved before close, which may overwrite errno.
        const int failure = errno;
        close(fd);
        if (!ok) {
            if (error) {
                *error = failure;
            }
            // The list of folders is kept on failure, so a later call tries them again.
            return false;
        }
    }
    m_vecWrittenFolders.clear();
    return true;
}

CFolderIndexRun* CFolderIndexRun::Current()
{
    return g_pCurrentRun;
}

// Scopes nest: the inner run takes over, and the destructor brings back the outer one, so they
// must end in reverse order.
CFolderIndexRun::CScope::CScope(CFolderIndexRun& run)
    : m_pPrevious(g_pCurrentRun)
{
    g_pCurrentRun = &run;
}

CFolderIndexRun::CScope::~CScope()
{
    g_pCurrentRun = m_pPrevious;
}

CFolderIndexUse::CFolderIndexUse(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (CFolderIndexRun* run = CFolderIndexRun::Current()) {
        m_pIndex = &run->IndexFor(folder);
    } else {
        // This index lives only as long as the use does, and stale temporaries are not removed for
        // it.
        m_pOwn = std::make_unique<CFolderIndex>(folder);
        m_pIndex = m_pOwn.get();
    }
}

// Within a run the files are not synced one by one; they are sure to be on disk only after
// SyncToDisk has succeeded.
CSafeFileWriter::Sync SyncForCurrentRun(const std::string& folder)
{
    CFolderIndexRun* run = CFolderIndexRun::Current();
    if (!run) {
        return CSafeFileWriter::Sync::kEachFile;
    }
    // Called for its effect: the folder is listed and cleared of stale temporaries on first use.
    run->IndexFor(folder);
    run->NoteWrittenFolder(folder);
    return CSafeFileWriter::Sync::kByCaller;
}
