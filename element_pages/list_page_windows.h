// The windows of the list pages: a report-view list per page over the
// page's list core, the page's controls in groups, the editing dialogs,
// and the pages added to the Element Tool.
#pragma once

#include "element_pages/core/link_pair_pages.h"
#include "element_pages/core/list_page.h"

#include <wx/listctrl.h>

#include <functional>
#include <initializer_list>

class CPanelBuilder;
class IElementPageHost;
class wxBoxSizer;

// A list view column: caption, width in DIP, centred.
struct CListColumn
{
    const char* m_pszCaption;
    int m_nWidth;
    bool m_bCentred = false;
};

class CWxRecordListView : public wxListCtrl, public IRecordListView
{
public:
    CWxRecordListView(wxWindow* parent, int id, std::initializer_list<CListColumn> columns, wxSize size);

    // The list's double-click and its Delete key reach the page.
    void BindTo(CListPage& page);
    // The list's double-click runs activate, its Delete key remove.
    void BindKeys(std::function<void()> activate, std::function<void()> remove);

    void SetLines(const std::vector<std::vector<std::string>>& lines) override;
    std::vector<int> GetSelection() const override;
    void SelectLine(int line) override;
};

// Adds the list pages (Big Text Box, Big List Box and Big Two Panel
// contents, Combo Options, Custom List contents, Colorful Text, Icon List,
// Box contents) and the Quick Link and Tag pages (with their box-style
// preset routine) to the tool, each when the tool wants it; their editing
// dialogs are those of the services.
void AddListPages(IElementPageHost& host, BoxStylePresetFn preset, const CElementPageServices& services);

// The text and link dialog with its default labels: the edited texts, or
// nothing on Cancel.
std::optional<std::pair<std::string, std::string>> EditTextAndLinkInDialog(
    wxWindow* parent, const std::string& text, const std::string& link);

// The list pages' four hover buttons (Up, Down, Edit, Remove), in a row.
wxBoxSizer* ContentsButtons(CPanelBuilder& b, int up, int down, int edit, int remove);

// The HTML editor dialog over the parent's window, opened with the request;
// the edited fragment, or nothing on Cancel.
std::optional<std::string> EditHtmlInDialog(wxWindow* parent, const CHtmlEditRequest& request);

// The Colorful Text item editor and the icon's image and link dialog: the
// edited item or choice, or nothing on Cancel.
std::optional<CColorfulItem> EditColorfulInDialog(wxWindow* parent, const CColorfulItem& item);
std::optional<CImageAndLink> EditImageAndLinkInDialog(wxWindow* parent, const CImageAndLink& start);
