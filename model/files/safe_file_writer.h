// Replacing a file safely: the new content goes into a temporary file in
// the target's folder, which is renamed over the target only when every
// byte was written, and the folder is synced after the rename so that a
// save reported as done survives a power cut. A failed write leaves the old
// file as it was and no temporary file behind; so does a save that is
// killed, where the file system has unnamed temporary files (O_TMPFILE).
// Every save first removes the temporaries of the same file that killed
// saves left (where there are no unnamed files) and no running save owns.
// Files that can be made again (a generated site) may leave the syncing to
// their caller, which syncs once after many files (Sync::kByCaller): they are
// still replaced whole, by a rename, but not synced one by one, and their
// caller clears the killed saves' temporaries once for the folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CSafeFileWriter
{
public:
    // How the temporary file is made.
    enum class TempFile
    {
        // Unnamed until just before the rename, where the file system can;
        // named otherwise.
        kUnnamedWherePossible,
        // Always named (the fallback, on its own for tests).
        kNamed,
    };

    // Whether each file is synced to the disk before its rename, and its
    // folder after it.
    enum class Sync
    {
        kEachFile,
        // Neither: the caller syncs everything it wrote at its end. No
        // temporaries of killed saves are looked for either.
        kByCaller,
    };

    explicit CSafeFileWriter(TempFile mode = TempFile::kUnnamedWherePossible, Sync sync = Sync::kEachFile)
        : m_mode(mode)
        , m_sync(sync)
    {
    }
    ~CSafeFileWriter(); // discards an uncommitted write
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Starts a write of the file at `path` (native and absolute; its folder
    // must exist). False when no temporary file could be made beside it;
    // Error() then says why.
    bool Open(const std::string& path);
    // Appends bytes (buffered); false (and the write is spoiled) when
    // they could not all be written. A failure may also show only at Commit.
    bool Write(const void* data, size_t size);
    // Flushes the temporary file, renames it over the target and syncs the
    // folder. The new file keeps the old file's permissions, or gets the
    // usual ones for a new file. False when anything failed; the target is
    // then unchanged, unless only the folder's sync failed (Error() says
    // so).
    bool Commit();
    // The first half of Commit: every byte is on the disk in the temporary
    // file, which stays until Commit renames it or Discard deletes it. It
    // stays open and locked until then, so that no other save takes it for
    // a killed save's. A caller replacing several files prepares them all
    // before the first rename. False (and the write is dropped) when
    // anything failed.
    bool Prepare();
    // Drops the write and deletes the temporary file.
    void Discard();
    // The permissions a file the save creates gets, before the umask (0666
    // unless set); a file replaced keeps its own. Set before Open.
    void SetNewFileMode(unsigned mode) { m_nNewFileMode = mode; }

    // Why the last Open, Write or Commit failed, for the user: the path and
    // the reason; empty after a success.
    const std::string& Error() const { return m_strError; }
    // The system's error number of the step that failed (0 when the path
    // itself was refused or nothing failed).
    int ErrorNumber() const { return m_nError; }

private:
    static constexpr size_t kBufferSize = 64 * 1024;
    bool Flush();
    bool WriteAll(const char* bytes, size_t size);
    bool OpenNamed(const std::string& folder, const std::string& name);
    bool GiveName();
    void Fail(const std::string& reason);

    TempFile m_mode;
    Sync m_sync;
    std::string m_buffer;
    std::string m_strPath;
    std::string m_strTempPath;
    std::string m_strError;
    int m_fd = -1;
    // An O_TMPFILE file: no name until GiveName.
    bool m_bUnnamed = false;
    bool m_bFailed = false;
    bool m_bPrepared = false;
    int m_nError = 0;
    unsigned m_nNewFileMode = 0666;
};

// Writes the whole content through a CSafeFileWriter. error, when given,
// receives the reason of a failure.
bool ReplaceFileContent(const std::string& path, const void* data, size_t size, std::string* error = nullptr,
    CSafeFileWriter::Sync sync = CSafeFileWriter::Sync::kEachFile);

// The longest file name, in bytes, that the file system holding the folder
// allows (the folder's nearest existing parent's while it does not exist).
size_t FileNameLimit(std::string folder);

// The name of a file in the folder, cut where needed so that a hidden name
// made of a dot, it and `extra` more bytes stays within the file system's
// limit on names there: the temporary beside a file whose name is as long
// as allowed must still be made.
std::string FitNameForSideFile(const std::string& folder, const std::string& name, size_t extra);

// The hidden names the program gives files beside a file it replaces: a
// dot, the file's name (cut by FitNameForSideFile), an infix (".tmp-" for a
// save's temporary, ".old-" for an old file kept while a site is replaced)
// and kSideFileLetters letters: eight at random, then a tag computed from
// all before it with a key of the program's own. Only a name whose tag fits
// is taken for one the program made: a user's own file never is, whatever
// its shape (a tag fits by chance once in 36 to the 12th).
inline constexpr size_t kSideFileLetters = 20;
// How much longer such a name is than the file's own name.
inline constexpr size_t kSideFileNameExtra = 1 + 5 + kSideFileLetters;

// A fresh hidden name, without its folder, for the file `name` in the folder.
std::string MakeSideFileName(const std::string& folder, const std::string& name, std::string_view infix);
// The file's name (as cut) when the entry is a hidden name with this infix
// that the program made; nothing for any other name.
std::optional<std::string> SideFileTarget(std::string_view entry, std::string_view infix);

// The temporaries that saves of the file at path leave while they run
// (MakeSideFileName with ".tmp-" in the same folder), which no running save
// holds: what a killed save left behind. Removes them; the count removed.
int RemoveStaleTemporaryFiles(const std::string& path);
