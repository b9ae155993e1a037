// The element pages under test: every page by its kind, made over the fake
// control surface with scripted services.
#pragma once

#include "element_pages/core/element_page.h"
#include "tests/element_tool_core/element_test_support.h"

#include <functional>
#include <memory>

namespace elementtest {

using ElementPageMaker
    = std::function<std::unique_ptr<CElementPage>(IControlSurface&, CPageContext&, CElementPageServices)>;

template <typename Page> ElementPageMaker PageMaker()
{
    return [](IControlSurface& surface, CPageContext& context, CElementPageServices services) {
        return std::unique_ptr<CElementPage>(std::make_unique<Page>(surface, context, std::move(services)));
    };
}

struct CElementPageCase
{
    const char* m_pszName;
    ElementType m_kind;
    ElementPageMaker m_fnMake;
    // Rows whose load step or change rule writes other slots too (their own
    // tests cover them): the walk checks only that the edit reaches the
    // row's own slot.
    std::vector<int> m_vecIrregular = {};
};

// Every element page, one entry per page.
const std::vector<CElementPageCase>& AllElementPages();

// Fonts the font lists show in tests.
inline std::vector<std::string> TestFontNames()
{
    return { "Arial", "Arial Black", "Courier New", "Times New Roman", "Verdana" };
}

// The program's font-name list in tests.
inline std::vector<std::string> OptionFontNames()
{
    return { "not-set", "Arial", "Arial Black", "Courier New", "Georgia" };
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
        services.m_vecOptionFontNames = OptionFontNames();
        services.m_fnEditHtml = [this](const CHtmlEditRequest& request) -> std::optional<std::string> {
            m_vecHtmlRequests.push_back(request);
            return m_optHtmlAnswer;
        };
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
    std::vector<CHtmlEditRequest> m_vecHtmlRequests;
    std::optional<std::string> m_optHtmlAnswer;
    std::vector<std::string> m_vecFilters;
    int m_nPreviewRefreshes = 0;
};

} // namespace elementtest
