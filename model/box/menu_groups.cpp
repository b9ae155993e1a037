/*
 * Splits a menu's flat string list into groups and corrects counts that promise too much, using
 * the same walk for both.
 */
#include "model/box/menu_groups.h"

#include "model/text/control_values.h"

#include <algorithm>

std::vector<CMenuGroup> WalkMenuGroups(const std::vector<std::string>& groups)
{
    std::vector<CMenuGroup> walked;
    size_t at = 0;
    while (at < groups.size()) {
        // Six strings starting with "9" leave room for (6 - 0 - 1) / 2 = 2 pairs, so the group
        // ends at 5 and the last string starts another.
        const size_t pairs = (groups.size() - at - 1) / 2;
        const int32_t count = ParseControlInt(groups[at]);
        const size_t held = count <= 0 ? 0 : std::min(size_t(count), pairs);
        walked.push_back({ at, held });
        at = walked.back().End();
    }
    return walked;
}

bool RepairMenuGroupCounts(std::vector<std::string>& groups)
{
    bool repaired = false;
    for (const CMenuGroup& group : WalkMenuGroups(groups)) {
        std::string& count = groups[group.m_nStart];
        const int32_t promised = ParseControlInt(count);
        // Zero and negative counts stay as written.
        if (promised > 0 && size_t(promised) > group.m_nCount) {
            count = std::to_string(group.m_nCount);
            repaired = true;
        }
    }
    return repaired;
}
