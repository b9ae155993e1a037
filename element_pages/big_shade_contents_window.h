// The Big Text Box II contents page's window: the list of lines and the
// table view over the page's core, and the table's editing dialogs.
#pragma once

#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/list_page_windows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IElementPageHost;
class IQuestionPrompter;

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

// Adds the page to the tool; its editing dialogs are those of the services.
void AddBigShadeContentsPage(IElementPageHost& host, const CElementPageServices& services);

// The table row editor over a row with the rows below and above it (empty
// where there is none), asking its questions through the prompter: the
// row's cells after OK, or nothing on Cancel.
std::optional<std::vector<std::string>> EditTableRowInDialog(wxWindow* parent, IQuestionPrompter& prompter,
    const std::vector<std::string>& below, const std::vector<std::string>& above,
    const std::vector<std::string>& row);
// The column width editor over the element's custom flag, unit flag and
// width text for that many columns: true when one changed (Cancel puts
// them back).
bool EditColumnWidthsInDialog(wxWindow* parent, bool& custom, bool& pixel, std::string& widths, int32_t columns);
