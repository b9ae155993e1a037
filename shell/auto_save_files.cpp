// The auto-saved copies.
#include "shell/auto_save_files.h"

#include "model/files/folder_tree.h"
#include "model/files/safe_file_name.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unistd.h>

namespace {

// Names the auto-saved copies, lists them and deletes the old ones. Pruning works from the sorted
// listing, so age is the file's creation time, not the date in its name, which has no year.
constexpr const char* kMonths[]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

} // namespace

std::string MakeAutoSaveFileName(const std::string& projectName, const std::tm& localTime)
{
    // Keeps the index inside kMonths: a month of 12 would give "Dec".
    const int month = std::clamp(localTime.tm_mon, 0, 11);
    char when[64];
    std::snprintf(when, sizeof when, " (%s %d, %dh %dm).kvp", kMonths[month], localTime.tm_mday,
        localTime.tm_hour, localTime.tm_min);
    // The name becomes part of a file name in the auto-save folder.
    return MakeSafeFileName(projectName, "Untitled") + when;
}

std::vector<std::string> ListAutoSaveNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::vector<FileTime> times;
    if (folder.empty())
        return names;
    ListFilesWithCreationTime(folder, "*.kvp", names, times);
    // Sorts indices, since the times sit in a parallel list: times 5, 9, 5 give the order 1, 0, 2.
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&times](size_t a, size_t b) { return times[a] > times[b]; });
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    for (size_t i : order)
        sorted.push_back(std::move(names[i]));
    return sorted;
}

void PruneAutoSaveFolder(const std::string& folder, size_t keep)
{
    const std::vector<std::string> names = ListAutoSaveNames(folder);
    // With 22 names and keep 20, indices 20 and 21 go; with no more names than keep, none.
    for (size_t i = keep; i < names.size(); ++i)
        unlink((folder + "/" + names[i]).c_str());
}
