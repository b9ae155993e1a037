// An open file descriptor that closes itself, and the read and write loops
// that carry on through short transfers and interrupted calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

class CFileDescriptor
{
public:
    CFileDescriptor() = default;
    explicit CFileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~CFileDescriptor();
    CFileDescriptor(CFileDescriptor&& other) noexcept
        : m_fd(other.Release())
    {
    }
    CFileDescriptor& operator=(CFileDescriptor&& other) noexcept;
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    // Opens for reading without blocking, so that a named pipe or device
    // given as a path cannot stall the open; callers then check that the
    // file is regular before they read.
    static CFileDescriptor OpenForReading(const std::string& path);

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    // Gives up ownership; the descriptor is no longer closed here.
    int Release();
    // Closes now; false when close reported an error (a write may be lost).
    bool Close();

    // The size of a regular file; nothing for anything else.
    std::optional<uint64_t> RegularFileSize() const;

private:
    int m_fd = -1;
};

// Writes every byte; false on an error.
bool WriteAllBytes(int fd, const void* data, size_t size);

// Reads until `size` bytes or the end of the file; the count read, or -1
// on an error.
ssize_t ReadUpTo(int fd, void* data, size_t size);
