/*
 * Runs editing commands on an ordered list of font names and keeps a second copy of the opening
 * list to return to. Selections arrive as indexes in no required order; those that name no entry
 * are ignored. Each command works on m_vecNames directly, so indexes taken before a delete or a
 * move may name other entries afterwards.
 */
#include "element_tool/dialogs/core/font_name_list.h"

#include "element_tool/dialogs/core/element_dialog_services.h"
#include "model/options/global_option.h"

#include <algorithm>
#include <functional>

namespace {

// The lowest selected index that names an entry, or -1.
int FirstSelected(const std::vector<int>& selected, size_t count)
{
    // With five entries, a selection of 4, 2 and 9 gives 2.
    int first = -1;
    for (int index : selected)
        if (index >= 0 && size_t(index) < count && (first < 0 || index < first))
            first = index;
    return first;
}

} // namespace

// The start-up copy is declared first and so is made first; the other way round it would copy a
// string list already moved from.
CFontNameList::CFontNameList(std::vector<std::string> names)
    : m_vecStartUp(names)
    , m_vecNames(std::move(names))
{
}

bool CFontNameList::AddNew(IStringAsker& asker)
{
    const std::optional<std::string> text = asker.AskString(std::string(), "arial");
    if (!text)
        return false;
    m_vecNames.push_back(*text);
    return true;
}

bool CFontNameList::Edit(const std::vector<int>& selected, IStringAsker& asker)
{
    const int first = FirstSelected(selected, m_vecNames.size());
    if (first < 0)
        return false;
    const std::optional<std::string> text = asker.AskString(std::string(), m_vecNames[first]);
    if (!text)
        return false;
    m_vecNames[first] = *text;
    return true;
}

bool CFontNameList::Delete(const std::vector<int>& selected)
{
    std::vector<int> doomed;
    for (int index : selected)
        if (index >= 0 && size_t(index) < m_vecNames.size())
            doomed.push_back(index);
    // Erasing from the highest index down leaves the lower ones valid: for 1 and 3, entry 3 goes
    // first.
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    // An index given twice would otherwise erase a neighbour too; unique needs the sorted order.
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (int index : doomed)
        m_vecNames.erase(m_vecNames.begin() + index);
    return !doomed.empty();
}

int CFontNameList::MoveUp(const std::vector<int>& selected)
{
    const int first = FirstSelected(selected, m_vecNames.size());
    // Covers both no selection (-1) and the top entry (0), which has nothing above it.
    if (first <= 0)
        return -1;
    std::swap(m_vecNames[first], m_vecNames[first - 1]);
    return first - 1;
}

int CFontNameList::MoveDown(const std::vector<int>& selected)
{
    const int first = FirstSelected(selected, m_vecNames.size());
    if (first < 0 || size_t(first) + 1 >= m_vecNames.size())
        return -1;
    std::swap(m_vecNames[first], m_vecNames[first + 1]);
    return first + 1;
}

void CFontNameList::FactoryDefault()
{
    // The start-up copy stays as it was, so StartUpDefault still works after this.
    m_vecNames = GetCssFontFamilies();
}

void CFontNameList::StartUpDefault()
{
    m_vecNames = m_vecStartUp;
}
