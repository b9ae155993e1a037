// The Menu contents page's text and link dialogs with scripted answers, as
// page services, shared by the page's headless and window tests.
#pragma once

#include "element_pages/core/element_page.h"
#include "element_pages/core/menu_rows.h"
#include "tests/element_pages_core/list_page_support.h"

#include <deque>
#include <optional>
#include <vector>

namespace pagestest {

class CScriptedMenuDialogs
{
public:
    // The services with the item's and the entry's dialogs answered from
    // the script.
    CElementPageServices Serve(CElementPageServices services = {})
    {
        services.m_fnEditMenuItem = [this](const CMenuItem& item) {
            m_vecItems.push_back(item);
            return NextAnswer(m_items);
        };
        services.m_fnEditTextAndLink = [this](const std::string& text, const std::string& link) {
            m_vecEntries.push_back({ text, link });
            return NextAnswer(m_entries);
        };
        return services;
    }

    // The answers, in order; none left means Cancel.
    std::deque<std::optional<CMenuItem>> m_items;
    std::deque<std::optional<CMenuEntry>> m_entries;
    // What each dialog was opened with.
    std::vector<CMenuItem> m_vecItems;
    std::vector<CMenuEntry> m_vecEntries;
};

} // namespace pagestest
