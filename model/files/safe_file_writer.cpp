#include "model/files/safe_file_writer.h"

#include "model/files/file_descriptor.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

CSafeFileWriter::~CSafeFileWriter()
{
    Discard();
}

bool CSafeFileWriter::Open(const std::string& path)
{
    Discard();
    m_nError = 0;
    const size_t nameStart = path.rfind('/');
    const std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
    if (path.empty() || path[0] != '/' || name.empty() || name == "." || name == "..") {
        return false;
    }
    // A fresh name opened exclusively, with the mode a new file gets (the
    // umask applies), so no other file is ever opened through it.
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path.substr(0, nameStart + 1) + "." + name + ".tmp-";
        for (int i = 0; i < 8; ++i) {
            temp += kLetters[random() % (sizeof kLetters - 1)];
        }
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            m_nError = errno;
            return false;
        }
    }
    if (fd < 0) {
        m_nError = EEXIST;
        return false;
    }
    m_strPath = path;
    m_strTempPath = temp;
    m_fd = fd;
    m_bFailed = false;
    m_bPrepared = false;
    return true;
}

bool CSafeFileWriter::Write(const void* data, size_t size)
{
    if (m_fd < 0 || m_bFailed || m_bPrepared) {
        return false;
    }
    // Writers of binary files append a few bytes at a time: gather them so
    // that a file costs a few system calls, not one per value.
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size <= kBufferSize) {
        m_buffer.append(bytes, size);
        return true;
    }
    return Flush() && WriteAll(bytes, size);
}

bool CSafeFileWriter::Flush()
{
    const bool written = WriteAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return written;
}

bool CSafeFileWriter::WriteAll(const char* bytes, size_t size)
{
    if (!WriteAllBytes(m_fd, bytes, size)) {
        m_nError = errno;
        m_bFailed = true;
        return false;
    }
    return true;
}

bool CSafeFileWriter::Prepare()
{
    if (m_bPrepared) {
        return true;
    }
    if (m_fd < 0 || m_bFailed || !Flush()) {
        Discard();
        return false;
    }
    struct stat old;
    bool written = true;
    if (stat(m_strPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        written = fchmod(m_fd, old.st_mode & 07777) == 0;
    }
    written = written && fsync(m_fd) == 0;
    if (!written) {
        m_nError = errno;
    }
    const bool closed = close(m_fd) == 0;
    if (written && !closed) {
        m_nError = errno;
    }
    m_fd = -1;
    if (!written || !closed) {
        Discard();
        return false;
    }
    m_bPrepared = true;
    return true;
}

bool CSafeFileWriter::Commit()
{
    if (!Prepare()) {
        return false;
    }
    if (rename(m_strTempPath.c_str(), m_strPath.c_str()) != 0) {
        m_nError = errno;
        Discard();
        return false;
    }
    m_strTempPath.clear();
    m_bPrepared = false;
    return true;
}

void CSafeFileWriter::Discard()
{
    m_buffer.clear();
    m_bPrepared = false;
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_strTempPath.empty()) {
        unlink(m_strTempPath.c_str());
        m_strTempPath.clear();
    }
}

bool ReplaceFileContent(const std::string& path, const void* data, size_t size)
{
    CSafeFileWriter writer;
    return writer.Open(path) && writer.Write(data, size) && writer.Commit();
}
