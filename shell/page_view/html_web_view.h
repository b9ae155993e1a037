// The Page View's browser: a web view (WebKitGTK) that shows the preview
// file, loading it the first time and reloading it in place afterwards.
#pragma once

#include "shell/page_view/preview_navigator.h"

#include <memory>
#include <string>

class CProject;
class wxWebView;
class wxWindow;

class CHTMLWebView : public IPreviewBrowser
{
public:
    // The view as a child of the parent; null when no web view can be made
    // on this system.
    static std::unique_ptr<CHTMLWebView> Create(wxWindow* parent);

    wxWebView* GetWindow() const { return m_pWebView; }

    void NavigateOrRefresh(const std::string& path) { m_navigator.NavigateOrRefresh(*this, path); }
    void SetRefreshMode(bool on) { m_navigator.SetRefreshMode(on); }

    // IPreviewBrowser
    void NavigateToFile(const std::string& path) override;
    void Reload() override;
    std::string GetLocationUrl() const override;

    CProject* m_pProject = nullptr;

private:
    explicit CHTMLWebView(wxWebView* view)
        : m_pWebView(view)
    {
    }

    // Belongs to its parent window.
    wxWebView* m_pWebView;
    CPreviewNavigator m_navigator;
};
