#include "model/files/replacing_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A new file is readable by everyone and writable by its owner, as a file
// made with fopen under the usual umask would be; a replaced file keeps its
// own permissions.
constexpr mode_t kNewFileMode = 0644;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

CReplacingFile::CReplacingFile(std::string targetPath)
    : m_strTarget(std::move(targetPath))
{
    std::string pattern = FolderOf(m_strTarget) + "/.tessellon-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return;
    }
    struct stat old {};
    const mode_t mode = stat(m_strTarget.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
    fchmod(fd, mode);
    m_strTemp = pattern;
    m_pFile = fdopen(fd, "wb");
    if (!m_pFile) {
        close(fd);
        Discard();
    }
}

CReplacingFile::~CReplacingFile()
{
    Discard();
}

void CReplacingFile::Discard()
{
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    if (!m_strTemp.empty()) {
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}

bool CReplacingFile::Commit()
{
    if (!m_pFile) {
        return false;
    }
    bool ok = std::fflush(m_pFile) == 0 && !std::ferror(m_pFile) && fsync(fileno(m_pFile)) == 0;
    // A full disk may show only when the stream is closed.
    ok = std::fclose(m_pFile) == 0 && ok;
    m_pFile = nullptr;
    if (ok && std::rename(m_strTemp.c_str(), m_strTarget.c_str()) == 0) {
        m_strTemp.clear();
        return true;
    }
    Discard();
    return false;
}
