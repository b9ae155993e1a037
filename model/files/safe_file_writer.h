// Replacing a file safely: the new content goes into a temporary file in
// the target's folder, which is renamed over the target only when every
// byte was written. A failed write leaves the old file as it was and no
// temporary file behind.
#pragma once

#include <cstddef>
#include <string>

class CSafeFileWriter
{
public:
    CSafeFileWriter() = default;
    ~CSafeFileWriter(); // discards an uncommitted write
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Starts a write of the file at `path` (native and absolute; its folder
    // must exist). False when no temporary file could be made beside it.
    bool Open(const std::string& path);
    // Appends bytes (buffered); false (and the write is spoiled) when
    // they could not all be written. A failure may also show only at Commit.
    bool Write(const void* data, size_t size);
    // Flushes the temporary file and renames it over the target. The new
    // file keeps the old file's permissions, or gets the usual ones for a
    // new file. False when anything failed; the target is then unchanged.
    bool Commit();
    // The first half of Commit: every byte is on the disk in the temporary
    // file, which stays until Commit renames it or Discard deletes it. A
    // caller replacing several files prepares them all before the first
    // rename. False (and the write is dropped) when anything failed.
    bool Prepare();
    // Drops the write and deletes the temporary file.
    void Discard();

    // The system's error number of the step that failed (0 when the path
    // itself was refused or nothing failed).
    int Error() const { return m_nError; }

private:
    static constexpr size_t kBufferSize = 64 * 1024;
    bool Flush();
    bool WriteAll(const char* bytes, size_t size);

    std::string m_buffer;
    std::string m_strPath;
    std::string m_strTempPath;
    int m_fd = -1;
    bool m_bFailed = false;
    bool m_bPrepared = false;
    int m_nError = 0;
};

// Writes the whole content through a CSafeFileWriter.
bool ReplaceFileContent(const std::string& path, const void* data, size_t size);
