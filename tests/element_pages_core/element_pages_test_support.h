// The element pages under test: every page by its kind, made over the fake
// control surface with scripted services.
#pragma once

#include "element_pages/core/element_page.h"
#include "tests/element_tool_core/element_test_support.h"

#include <functional>
#include <memory>

namespace elementtest {

struct CElementPageCase
{
    const char* m_pszName;
    ElementType m_kind;
    std::function<std::unique_ptr<CElementPage>(IControlSurface&, CPageContext&, CElementPageServices)> m_fnMake;
};

// Every element page, one entry per page.
const std::vector<CElementPageCase>& AllElementPages();

// Fonts the font lists show in tests.
inline std::vector<std::string> TestFontNames()
{
    return { "Arial", "Arial Black", "Courier New", "Times New Roman", "Verdana" };
}

// A project whose "header" box is made the page's kind.
class CElementPageFixture : public CPageFixture
{
protected:
    CLayoutBox& KindBox(ElementType kind)
    {
        CLayoutBox& box = Box("header");
        box.m_nType = int32_t(kind);
        return box;
    }
    CElementPageServices Services()
    {
        CElementPageServices services;
        services.m_vecFontNames = TestFontNames();
        services.m_fnBrowseImage = [this] { return m_strBrowseAnswer; };
        services.m_fnBrowseFile = [this](const std::string& filter) {
            m_vecFilters.push_back(filter);
            return m_strBrowseAnswer;
        };
        services.m_fnRefreshPreview = [this] { ++m_nPreviewRefreshes; };
        return services;
    }
    template <typename Page> std::unique_ptr<Page> Make()
    {
        auto page = std::make_unique<Page>(m_surface, m_context, Services());
        page->Init();
        return page;
    }

    std::string m_strBrowseAnswer;
    std::vector<std::string> m_vecFilters;
    int m_nPreviewRefreshes = 0;
};

} // namespace elementtest
