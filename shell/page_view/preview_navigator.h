// How the Page View's browser shows the preview file: the first time, and
// whenever the browser has gone elsewhere, it loads the file; while it
// still shows the file, it reloads it in place.
#pragma once

#include <string>

// The three things the preview needs of an embedded browser.
class IPreviewBrowser
{
public:
    virtual ~IPreviewBrowser() = default;
    // Loads the local file.
    virtual void NavigateToFile(const std::string& path) = 0;
    // Loads the shown document again, bypassing the cache.
    virtual void Reload() = 0;
    // The URL of the document shown now.
    virtual std::string GetLocationUrl() const = 0;
};

class CPreviewNavigator
{
public:
    // Off only for the very first navigation.
    void SetRefreshMode(bool on) { m_bRefreshMode = on; }

    void NavigateOrRefresh(IPreviewBrowser& browser, const std::string& path);

private:
    bool m_bRefreshMode = false;
    std::string m_strLastUrl;
};

// Whether the URL names a file "tmp.html" (any case).
bool IsPreviewFileUrl(const std::string& url);
