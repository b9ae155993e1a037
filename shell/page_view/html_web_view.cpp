// The Page View's browser.
#include "shell/page_view/html_web_view.h"

#include <dlfcn.h>
#include <glib-object.h>
#include <wx/filename.h>
#include <wx/webview.h>

namespace {

// Has WebKit draw the page itself rather than through its compositing
// buffers. Under X those buffers are not drawn again where a window over
// the view went away (a dialog closed), which stayed blank until the next
// load. The view's settings are reached through WebKit's own function,
// found in the library wx loaded for the view; their policy by its name.
void DrawWithoutCompositing(wxWebView* view)
{
    using GetSettings = GObject* (*)(void*);
    auto* getSettings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_settings"));
    void* webView = view->GetNativeBackend();
    GObject* settings = getSettings && webView ? getSettings(webView) : nullptr;
    if (!settings)
        return;
    GParamSpec* policy = g_object_class_find_property(G_OBJECT_GET_CLASS(settings), "hardware-acceleration-policy");
    if (!policy || !G_IS_PARAM_SPEC_ENUM(policy))
        return;
    if (const GEnumValue* never = g_enum_get_value_by_nick(G_PARAM_SPEC_ENUM(policy)->enum_class, "never"))
        g_object_set(settings, "hardware-acceleration-policy", never->value, nullptr);
}

} // namespace

std::unique_ptr<CHTMLWebView> CHTMLWebView::Create(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition,
        wxDefaultSize, wxWebViewBackendDefault, wxBORDER_NONE);
    if (!view)
        return nullptr;
    DrawWithoutCompositing(view);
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
