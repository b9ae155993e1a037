// The element page set: every page's core over its window.
#include "element_pages/element_pages.h"

#include "controls/file_dialogs.h"
#include "controls/message_box_prompter.h"
#include "element_pages/big_style_page_windows.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/advert_page.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "element_pages/big_shade_contents_window.h"
#include "element_pages/element_page_windows.h"
#include "element_pages/free_style_window.h"
#include "element_pages/list_page_windows.h"
#include "element_pages/menu_page_windows.h"
#include "element_tool/element_page_host.h"
#include "element_tool/wx_control_surface.h"
#include "model/box/box_style_preset.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

namespace {

// makePanel gives the panel made, or its making in parts (nothing made yet).
template <typename Page, typename PanelMaker>
void AddTablePage(IElementPageHost& host, PageKind kind, PanelMaker makePanel, const CElementPageServices& services)
{
    // An unwanted page leaves here before a surface, a window or a core is made, so it costs
    // nothing.
    if (!host.Wants(kind)) {
        return;
    }
    // The surface comes first because the panel maker and the page both take it by reference. The
    // page follows the panel, so a panel made whole has its controls registered before the page's
    // constructor runs; one given in parts has not, and its page must not count on them there.
    auto surface = std::make_unique<CWxControlSurface>();
    auto panel = makePanel(host.GetPageParent(), *surface);
    auto page = std::make_unique<Page>(*surface, host.GetPageContext(), services);
    // The host takes over page and surface. Moving a unique_ptr leaves its object at the same
    // address, so the page's reference to the surface stays good. For a plain wxPanel pointer the
    // move is just a copy; it matters for a CPanelInParts.
    host.AddPage(kind, std::move(page), std::move(panel), std::move(surface));
}

} // namespace

// Fills one set of services, then offers the host each page in turn. The callbacks keep the host
// by reference and the parent window by pointer, so neither may go while a callback can still run.
void AddElementPages(IElementPageHost& host)
{
    CElementPageServices services;
    services.m_vecFontNames = host.GetFontNames();
    services.m_vecOptionFontNames = host.GetOptionFontNames();
    // An empty optional means the host reported no edit. Otherwise the names are read from the
    // host again, since the list copied into the services above still has the old ones.
    services.m_fnEditOptionFontNames = [&host]() -> std::optional<std::vector<std::string>> {
        if (!host.EditOptionFontNames()) {
            return std::nullopt;
        }
        return host.GetOptionFontNames();
    };
    services.m_fnBrowseImage = [] { return BrowseForImageFile(); };
    services.m_fnBrowseFile = [](const std::string& filter) { return BrowseForFileWithFilter(filter); };
    services.m_fnRefreshPreview = [&host] { host.RefreshPageView(); };
    wxWindow* parent = host.GetPageParent();
    // The dialog's owner is looked up at each call: the top-level window that holds the page
    // parent at that moment. The other dialog callbacks do the same.
    services.m_fnEditHtml = [parent](const CHtmlEditRequest& request) {
        return EditHtmlInDialog(wxGetTopLevelParent(parent), request);
    };
    services.m_fnEditTextAndLink = [parent](const std::string& text, const std::string& link) {
        return EditTextAndLinkInDialog(wxGetTopLevelParent(parent), text, link);
    };
    services.m_fnEditColorful = [parent](const CColorfulItem& item) {
        return EditColorfulInDialog(wxGetTopLevelParent(parent), item);
    };
    services.m_fnEditImageAndLink = [parent](const CImageAndLink& start) {
        return EditImageAndLinkInDialog(wxGetTopLevelParent(parent), start);
    };
    services.m_fnEditMenuItem
        = [parent](const CMenuItem& item) { return EditMenuItemInDialog(wxGetTopLevelParent(parent), item); };
    services.m_fnEditTableRow = [parent, &host](const std::vector<std::string>& below,
                                    const std::vector<std::string>& above, const std::vector<std::string>& row) {
        // The row editor's questions go where the pages' own go.
        CMessageBoxPrompter boxes(parent);
        // The prompter is read at each call, so one set on the context later is still used.
        // Without one the message boxes stand in, and they live on this call's stack until the
        // editor has returned.
        IQuestionPrompter* prompter = host.GetPageContext().m_pPrompter;
        return EditTableRowInDialog(wxGetTopLevelParent(parent), prompter ? *prompter : boxes, below, above, row);
    };
    // The two flags and the widths are the caller's own variables, passed on by reference for the
    // dialog to work on; the columns go by value.
    services.m_fnEditColumnWidths = [parent](bool& custom, bool& pixel, std::string& widths, int32_t columns) {
        return EditColumnWidthsInDialog(wxGetTopLevelParent(parent), custom, pixel, widths, columns);
    };

    AddTablePage<CLogoPage>(host, PageKind::Logo, CreateLogoPanel, services);
    AddMenuPages(host, services);

    // Built by hand because the page needs an arranger made from the finished panel. SetArrange
    // has to come before AddPage, which takes the page and the surface away.
    if (host.Wants(PageKind::Advert)) {
        auto surface = std::make_unique<CWxControlSurface>();
        wxPanel* panel = CreateAdvertPanel(host.GetPageParent(), *surface);
        auto advert = std::make_unique<CAdvertPage>(*surface, host.GetPageContext(), services);
        advert->SetArrange(MakeAdvertArranger(panel, *surface));
        host.AddPage(PageKind::Advert, std::move(advert), panel, std::move(surface));
    }

    AddTablePage<CCommentLinePage>(host, PageKind::CommentLine, CreateCommentLinePanel, services);

    // Built by hand because this panel maker takes a third argument, the prompter. It is read once
    // here, unlike the row editor's, so the context must have it by now.
    if (host.Wants(PageKind::SearchBar)) {
        auto surface = std::make_unique<CWxControlSurface>();
        wxPanel* panel = CreateSearchBarPanel(host.GetPageParent(), *surface, host.GetPageContext().m_pPrompter);
        auto search = std::make_unique<CSearchBarPage>(*surface, host.GetPageContext(), services);
        host.AddPage(PageKind::SearchBar, std::move(search), panel, std::move(surface));
    }

    AddTablePage<CImageLinkPage>(host, PageKind::ImageLink, CreateImageLinkPanel, services);
    AddTablePage<CFlashFramePage>(host, PageKind::FlashFrame, CreateFlashFramePanel, services);
    AddTablePage<CJavaScriptPage>(host, PageKind::JavaScript, CreateJavaScriptPanel, services);
    AddTablePage<CBigBoxPage>(host, PageKind::BigBox, CreateBigBoxPanel, services);
    AddTablePage<CBigMixedBoxPage>(host, PageKind::BigMixedBox, CreateBigMixedBoxPanel, services);

    // Built by hand to name a default button between making the panel and making the page.
    if (host.Wants(PageKind::BigMixedBoxContents)) {
        auto surface = std::make_unique<CWxControlSurface>();
        wxPanel* panel = CreateBigMixedBoxContentsPanel(host.GetPageParent(), *surface);
        // Enter in a single-line edit runs the default button "...".
        surface->SetDefaultButton(kMixedBrowse);
        auto contents = std::make_unique<CBigMixedBoxContentsPage>(*surface, host.GetPageContext(), services);
        host.AddPage(PageKind::BigMixedBoxContents, std::move(contents), panel, std::move(surface));
    }

    AddTablePage<CCustomListPage>(host, PageKind::CustomList, CreateCustomListPanel, services);
    AddTablePage<CImagePage>(host, PageKind::Image, CreateImagePanel, services);
    AddTablePage<CBigShadeBoxPage>(host, PageKind::BigShadeBox, CreateBigShadeBoxPanel, services);
    AddTablePage<CBigListBoxPage>(host, PageKind::BigListBox, CreateBigListBoxPanel, services);
    AddTablePage<CBigTwoPanelPage>(host, PageKind::BigTwoPanel, CreateBigTwoPanelPanel, services);
    AddTablePage<CRichHoverPage>(host, PageKind::RichHover, CreateRichHoverPanel, services);

    AddBigShadeContentsPage(host, services);
    AddFreeStylePage(host, services);
    AddTablePage<CBoxPage>(host, PageKind::Box, CreateBoxPanel, services);

    // The preset painter goes in as a callable, which AddListPages gives to its quick link and tag
    // pages.
    AddListPages(
        host,
        [](CLayoutBox& box, COLORREF background, int preset, COLORREF border) {
            ApplyBoxStylePreset(box, background, preset, border);
        },
        services);
}
