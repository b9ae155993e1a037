/*
 * Walks a numbered series of paths until the caller's claim gives an answer other than kTaken; the
 * search for a free path is the same walk with an lstat check as its claim.
 */
#include "model/files/numbered_names.h"

#include <cerrno>
#include <sys/stat.h>

std::string ClaimNumberedPath(int first, int last, const std::function<std::string(int)>& makePath,
    const std::function<NameClaim(const std::string&)>& claim)
{
    for (int number = first; number <= last; ++number) {
        std::string path = makePath(number);
        switch (claim(path)) {
        case NameClaim::kClaimed:
            return path;
        case NameClaim::kFailed:
            return {};
        case NameClaim::kTaken:
            break;
        }
    }
    return {};
}

std::string FindFreeNumberedPath(int first, int last, const std::function<std::string(int)>& makePath)
{
    return ClaimNumberedPath(first, last, makePath, [](const std::string& path) {
        struct stat info;
        if (lstat(path.c_str(), &info) == 0) {
            return NameClaim::kTaken;
        }
        // Only ENOENT shows the name to be free; another error, such as EACCES on the folder, ends
        // the walk.
        return errno == ENOENT ? NameClaim::kClaimed : NameClaim::kFailed;
    });
}
