/*
 * Keeps a descriptor in one owner, with -1 meaning that nothing is held. Closing and moving both
 * go through Release, which clears the field before the number is used further. The two loops at
 * the end work on a plain descriptor that stays the caller's, and turn partial transfers into
 * whole ones.
 */
#include "model/files/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFileDescriptor::~CFileDescriptor()
{
    Close();
}

CFileDescriptor& CFileDescriptor::operator=(CFileDescriptor&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.Release();
    }
    return *this;
}

CFileDescriptor CFileDescriptor::OpenForReading(const std::string& path)
{
    return CFileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

int CFileDescriptor::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool CFileDescriptor::Close()
{
    // Release has set m_fd to -1 before close runs, so a failed close is not repeated on a number
    // that may since belong to another file.
    return m_fd < 0 || ::close(Release()) == 0;
}

std::optional<uint64_t> CFileDescriptor::RegularFileSize() const
{
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return uint64_t(info.st_size);
}

bool WriteAllBytes(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too: going on without progress could loop forever.
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

ssize_t ReadUpTo(int fd, void* data, size_t size)
{
    char* bytes = static_cast<char*>(data);
    size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, bytes + total, size - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Bytes read before the error may already be in the buffer, but their count is lost.
            return -1;
        }
        if (got == 0) {
            break;
        }
        total += size_t(got);
    }
    return ssize_t(total);
}
