#include "model/formats/file_exists.h"

#include <cstdio>
#include <sys/stat.h>

bool FileExists(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    // Linux opens a folder for reading too; only a file counts.
    struct stat info
    {
    };
    bool isFolder = fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
    std::fclose(file);
    return !isFolder;
}
