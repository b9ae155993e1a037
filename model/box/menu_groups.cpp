#include "model/box/menu_groups.h"

#include "model/text/control_values.h"

#include <algorithm>

std::vector<CMenuGroup> WalkMenuGroups(const std::vector<std::string>& groups)
{
    std::vector<CMenuGroup> walked;
    size_t at = 0;
    while (at < groups.size()) {
        const size_t pairs = (groups.size() - at - 1) / 2;
        const int32_t count = ParseControlInt(groups[at]);
        const size_t held = count <= 0 ? 0 : std::min(size_t(count), pairs);
        walked.push_back({ at, held });
        at = walked.back().End();
    }
    return walked;
}
