// The preview's navigation.
#include "shell/page_view/preview_navigator.h"

#include <cctype>

// Decides whether the preview is loaded afresh or reloaded, judging by the path last loaded and
// the end of the browser's current URL.
bool IsPreviewFileUrl(const std::string& url)
{
    static constexpr char kTail[] = "/TMP.HTML";
    constexpr size_t kLength = sizeof kTail - 1;
    if (url.size() < kLength)
        return false;
    for (size_t i = 0; i < kLength; ++i)
        if (std::toupper(static_cast<unsigned char>(url[url.size() - kLength + i])) != kTail[i])
            return false;
    return true;
}

void CPreviewNavigator::NavigateOrRefresh(IPreviewBrowser& browser, const std::string& path)
{
    // The path is not remembered here, so the first call in refresh mode still navigates.
    if (!m_bRefreshMode) {
        browser.NavigateToFile(path);
        return;
    }
    if (path != m_strLastUrl || !IsPreviewFileUrl(browser.GetLocationUrl())) {
        m_strLastUrl = path;
        browser.NavigateToFile(path);
        return;
    }
    browser.Reload();
}
