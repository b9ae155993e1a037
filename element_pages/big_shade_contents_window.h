// The Big Text Box II contents page's window: the list of lines and the
// table view over the page's core, and the table's editing dialogs.
#pragma once

#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/list_page_windows.h"

class IElementPageHost;

// A report view with one column per table column.
class CWxShadeTableView : public CWxRecordListView, public IShadeTableView
{
public:
    // size in DIP.
    CWxShadeTableView(wxWindow* parent, int id, wxSize size)
        : CWxRecordListView(parent, id, {}, size)
    {
    }

    void SetTable(const std::vector<std::string>& captions, int columnWidth,
        const std::vector<std::vector<std::string>>& lines) override;
    std::vector<int> GetSelection() const override { return CWxRecordListView::GetSelection(); }
};

// Adds the page to the tool. script: the table's dialogs to use in place
// of the real ones (tests), or null.
void AddBigShadeContentsPage(
    IElementPageHost& host, const CElementPageServices& services, IShadeContentsDialogs* script = nullptr);
