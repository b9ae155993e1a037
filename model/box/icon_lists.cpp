/*
 * Evens an icon box's links and sources to its pictures, keeping entries already there.
 */
#include "model/box/icon_lists.h"

#include <algorithm>

bool EvenIconLists(
    const std::vector<std::string>& pictures, std::vector<std::string>& links, std::vector<int32_t>& sources)
{
    const size_t count = pictures.size();
    const bool changed = links.size() != count || sources.size() != count;
    links.resize(count);
    // Taken before the resize, so only added sources are derived: 2 known of 5 fills 2 to 4.
    const size_t known = std::min(sources.size(), count);
    sources.resize(count);
    for (size_t i = known; i < count; ++i) {
        sources[i] = pictures[i].find_first_of("/\\") == std::string::npos ? 0 : 1;
    }
    return changed;
}
