// The Menu contents page's text and link dialog with scripted answers,
// shared by the page's headless and window tests.
#pragma once

#include "element_pages/core/menu_contents_page.h"
#include "tests/element_pages_core/list_page_support.h"

#include <deque>
#include <optional>
#include <vector>

namespace pagestest {

class CScriptedMenuDialogs : public IMenuContentsDialogs
{
public:
    std::optional<CMenuItem> EditMenuItem(const CMenuItem& item) override
    {
        m_vecItems.push_back(item);
        return NextAnswer(m_items);
    }
    std::optional<CMenuEntry> EditMenuEntry(const CMenuEntry& entry) override
    {
        m_vecEntries.push_back(entry);
        return NextAnswer(m_entries);
    }

    // The answers, in order; none left means Cancel.
    std::deque<std::optional<CMenuItem>> m_items;
    std::deque<std::optional<CMenuEntry>> m_entries;
    // What each dialog was opened with.
    std::vector<CMenuItem> m_vecItems;
    std::vector<CMenuEntry> m_vecEntries;
};

} // namespace pagestest
