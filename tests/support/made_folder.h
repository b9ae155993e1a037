// Test support: a fresh folder made by mkdtemp from a pattern ending in
// "XXXXXX", removed again with everything in it when the object goes (no
// test framework, so that fuzz targets may use it too).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tessellon_test {

class CMadeFolder
{
public:
    explicit CMadeFolder(std::string pattern)
        : m_strPath(std::move(pattern))
    {
        if (mkdtemp(m_strPath.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
    }
    ~CMadeFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_strPath, error);
    }
    CMadeFolder(const CMadeFolder&) = delete;
    CMadeFolder& operator=(const CMadeFolder&) = delete;

    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

} // namespace tessellon_test
