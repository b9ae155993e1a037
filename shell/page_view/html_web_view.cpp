// The Page View's browser.
#include "shell/page_view/html_web_view.h"

#include <wx/filename.h>
#include <wx/webview.h>

std::unique_ptr<CHTMLWebView> CHTMLWebView::Create(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition,
        wxDefaultSize, wxWebViewBackendDefault, wxBORDER_NONE);
    if (!view)
        return nullptr;
    return std::unique_ptr<CHTMLWebView>(new CHTMLWebView(view));
}

void CHTMLWebView::NavigateToFile(const std::string& path)
{
    m_pWebView->LoadURL(wxFileName::FileNameToURL(wxFileName(wxString::FromUTF8(path))));
}

void CHTMLWebView::Reload()
{
    m_pWebView->Reload(wxWEBVIEW_RELOAD_NO_CACHE);
}

std::string CHTMLWebView::GetLocationUrl() const
{
    return m_pWebView->GetCurrentURL().utf8_string();
}
