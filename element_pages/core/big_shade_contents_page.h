// The Big Text Box II contents page: the list part's middle title and lines
// (HTML fragments edited in the HTML editor dialog) and the table part's
// title row and cells, edited a row at a time in the table row editor, with
// the column width editor behind "Set Width".
#pragma once

#include "element_pages/core/big_shade_table.h"
#include "element_pages/core/element_page.h"
#include "element_pages/core/list_page.h"

#include <string>
#include <vector>

enum BigShadeContentsPageId : int
{
    kShadeContentsTitle = 1094,
    kShadeContentsLines = 1226,
    kShadeContentsNewLine = 1232,
    kShadeContentsAddLine = 1233,
    kShadeContentsEditLine = 1234,
    kShadeContentsRemoveLines = 1235,
    kShadeContentsShowTableTitle = 1373,
    kShadeContentsTableTitle = 1095,
    kShadeContentsSetWidth = 1036,
    kShadeContentsTable = 1229,
    kShadeContentsAddRow = 1126,
    kShadeContentsAddColumn = 1128,
    kShadeContentsEditRow = 1228,
    kShadeContentsRemoveRows = 1127,
    kShadeContentsRemoveColumn = 1129,
};

// The table view: one column per table column, all of one width, and a
// line per complete row.
class IShadeTableView
{
public:
    virtual ~IShadeTableView() = default;
    virtual void SetTable(const std::vector<std::string>& captions, int columnWidth,
        const std::vector<std::vector<std::string>>& lines)
        = 0;
    // The selected lines, ascending.
    virtual std::vector<int> GetSelection() const = 0;
};

class CBigShadeContentsPage : public CElementPage
{
public:
    CBigShadeContentsPage(IControlSurface& surface, CPageContext& context, CElementPageServices services,
        IRecordListView& lines, IShadeTableView& table);

    // A double-click in the list of lines or in the table view.
    void OnLinesActivate() { EditLine(); }
    void OnTableActivate() { EditRow(); }

protected:
    void LoadSteps() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    void FillLineList();
    void FillTableView();
    void AddLine();
    void EditLine();
    void RemoveLines();
    void EditRow();
    void RemoveRows();
    void SetWidths();
    // The question with %d as the count; true on Yes.

    IRecordListView& m_lines;
    IShadeTableView& m_table;
};
