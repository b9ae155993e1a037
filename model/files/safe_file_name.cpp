/*
 * Judges names by their bytes alone, without asking the file system; the name maker and the folder
 * check both rest on the single-name test.
 */
#include "model/files/safe_file_name.h"

#include <algorithm>

bool IsSafeFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, UTF-8 bytes such as 0xC3 are negative and would count as below
        // 0x20.
        const unsigned char u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

std::string MakeSafeFileName(std::string_view name, std::string_view fallback)
{
    // Both separators count: names written on Windows use "\", names from a
    // crafted file may use either.
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    return std::string(IsSafeFileName(name) ? name : fallback);
}

bool IsSafeSubFolder(std::string_view path)
{
    // The loop skips empty parts, so it would let a leading separator through.
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
        return false;
    }
    while (!path.empty()) {
        const std::size_t end = std::min(path.find_first_of("/\\"), path.size());
        const std::string_view part = path.substr(0, end);
        if (!part.empty() && !IsSafeFileName(part)) {
            return false;
        }
        // The last part has no separator after it: for "b", end + 1 is 2 but only 1 byte remains.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return true;
}
