/*
 * Edits a list of HTML lines and a table of cells held by one element. Only two titles go through
 * binding rows; the lines and cells are changed directly in the element through CRecordList and
 * CShadeTable, short-lived wrappers built when needed. After such a change the list or table view
 * is filled again from the element and NoteWrite is called, so the views keep no data that must be
 * written back. Loading first completes and upgrades the element's data, then fills both views.
 */
#include "element_pages/core/big_shade_contents_page.h"

#include "element_pages/core/record_list.h"
#include "element_tool/dialogs/core/column_widths.h"
#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/files/question_prompter.h"

#include <optional>

namespace {

constexpr int32_t kShadeKinds[] = { int32_t(ElementType::BigTextBox2) };

// The list part's lines: one string of m_vecRows each.
constexpr CRecordLayout kLineLayout { 0, 1, false };

// Only the two plain text fields fit a binding row. The "show title row" check box is the inverse
// of its flag, so AfterLoad and ElementChange handle it by hand.
const CBindingRow kShadeContentsRows[] = {
    SlotRow(kShadeContentsTitle, RowKind::TextEdit, SlotField<BigTextBox2Slots::Title>()),
    SlotRow(kShadeContentsTableTitle, RowKind::TextEdit, SlotField<BigTextBox2Slots::TableTitle>()),
};

// The arrangement switches this group and the next separately, and both can be on at once. The Set
// Width button and the title row's check box are in neither.
constexpr int kListControls[] = { kShadeContentsTitle, kShadeContentsLines, kShadeContentsNewLine,
    kShadeContentsAddLine, kShadeContentsEditLine, kShadeContentsRemoveLines };
constexpr int kTableControls[] = { kShadeContentsTable, kShadeContentsAddRow, kShadeContentsAddColumn,
    kShadeContentsEditRow, kShadeContentsRemoveRows, kShadeContentsRemoveColumn };

} // namespace

// Both views are kept as references, so they must outlive the page.
CBigShadeContentsPage::CBigShadeContentsPage(IControlSurface& surface, CPageContext& context,
    CElementPageServices services, IRecordListView& lines, IShadeTableView& table)
    : CElementPage(surface, context, std::move(services), kShadeKinds, kShadeContentsRows)
    , m_lines(lines)
    , m_table(table)
{
}

void CBigShadeContentsPage::LoadSteps()
{
    NoteWrite(PutBigShadeSamples(Data()), kNoEffect);
    // The upgrade's own outcome is not used here; a copy of the cells taken beforehand shows
    // whether it altered anything. The copy must therefore stay above the call.
    const std::vector<std::string> cells = Data().m_vecRows2;
    m_pBox->UpgradeTableCells();
    NoteWrite(cells != Data().m_vecRows2, kNoEffect);
}

void CBigShadeContentsPage::AfterLoad()
{
    // The flag says "hidden" and the box says "show", hence the negation. It is set before the
    // base class's step because UpdateRules reads this check box to enable the title text.
    m_surface.SetChecked(kShadeContentsShowTableTitle, !Data()[BigTextBox2Slots::TableTitleHidden]);
    CElementPage::AfterLoad();
    FillLineList();
    FillTableView();
}

// Both parts for the arrangements that show both, the list part for "List
// Only", the table part for any other; the title row's text follows its
// check box.
void CBigShadeContentsPage::UpdateRules()
{
    // The arrangement has no control on this page, so it is read from the element.
    const int32_t arrangement = Data()[BigTextBox2Slots::Arrangement];
    const bool list = BigTextBox2Slots::ArrangementShowsList(arrangement);
    const bool table = BigTextBox2Slots::ArrangementShowsTable(arrangement);
    for (int id : kListControls) {
        m_surface.Enable(id, list);
    }
    for (int id : kTableControls) {
        m_surface.Enable(id, table);
    }
    m_surface.Enable(kShadeContentsTableTitle, m_surface.IsChecked(kShadeContentsShowTableTitle));
}

bool CBigShadeContentsPage::ElementChange(int id)
{
    if (id != kShadeContentsShowTableTitle) {
        return false;
    }
    // Checked shows the title row; the flag hides it.
    bool& hidden = Data()[BigTextBox2Slots::TableTitleHidden];
    const bool hide = !m_surface.IsChecked(id);
    // The comparison must come before the assignment below, which makes both values equal.
    NoteWrite(hidden != hide, kNoEffect);
    hidden = hide;
    return true;
}

// The line and row commands and the width editor refill and report for themselves, so they return
// at once. Those that break out of the switch only set the changed flag and share the update at
// the end.
void CBigShadeContentsPage::HandleClick(int id)
{
    if (!GetBox()) {
        return;
    }
    CShadeTable table(Data());
    bool changed = false;
    switch (id) {
    case kShadeContentsAddLine:
        AddLine();
        return;
    case kShadeContentsEditLine:
        EditLine();
        return;
    case kShadeContentsRemoveLines:
        RemoveLines();
        return;
    case kShadeContentsAddRow:
        changed = table.AddRow();
        break;
    case kShadeContentsAddColumn:
        // Tested before adding, so a table already at the limit gets the message and stays as it
        // is.
        if (table.Columns() >= kMaxTableColumns) {
            ShowMessage("The current version limited column count to 40.");
            return;
        }
        changed = table.AddColumn();
        break;
    case kShadeContentsEditRow:
        EditRow();
        return;
    case kShadeContentsRemoveRows:
        RemoveRows();
        return;
    case kShadeContentsRemoveColumn:
        changed = table.RemoveLastColumn();
        break;
    case kShadeContentsSetWidth:
        SetWidths();
        return;
    default:
        return;
    }
    // A table operation that reports no change neither refills the view nor counts as a write.
    if (changed) {
        FillTableView();
        NoteWrite(true, kNoEffect);
    }
}

// The view takes rows of cells, so each line is wrapped as a row with a single cell.
void CBigShadeContentsPage::FillLineList()
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Data().m_vecRows) {
        lines.push_back({ line });
    }
    m_lines.SetLines(lines);
}

void CBigShadeContentsPage::FillTableView()
{
    const CShadeTable table(Data());
    m_table.SetTable(table.Captions(), table.ColumnWidth(), table.ViewLines());
}

void CBigShadeContentsPage::AddLine()
{
    // The text is taken as typed, with no test for an empty edit. The edit is then cleared, ready
    // for the next line.
    CRecordList(Data(), kLineLayout).Append({ { m_surface.GetText(kShadeContentsNewLine) } });
    m_surface.SetText(kShadeContentsNewLine, "");
    FillLineList();
    NoteWrite(true, kNoEffect);
}

void CBigShadeContentsPage::EditLine()
{
    // A double-click in the list comes here without passing through HandleClick, so the box has to
    // be tested again.
    if (!GetBox() || !m_services.m_fnEditHtml) {
        return;
    }
    CRecordList lines(Data(), kLineLayout);
    // With several lines selected only the first is edited; the test below turns away an index
    // that has no line.
    const int line = FirstSelected(m_lines.GetSelection());
    if (!lines.Has(line)) {
        return;
    }
    const CLayoutBox& box = *GetBox();
    const CElementData& data = box.m_element;
    CHtmlEditRequest request;
    request.m_strHtml = data.m_vecRows[size_t(line)];
    // The line's padding and the box's frame are taken off the box's width, so the editor works at
    // the width the line will have.
    request.m_nContentWidth = ContentWidth(
        box.m_nWidth, { &data[BigTextBox2Slots::LinePadding], &data[BigTextBox2Slots::Frame] });
    request.m_clrBackground = EditorBackground(box);
    request.m_nDefaultFontSize
        = PixelFontSize(data[BigTextBox2Slots::ListSize], data[BigTextBox2Slots::ListSizeUnit]);
    const std::optional<std::string> html = m_services.m_fnEditHtml(request);
    // The page may have let go of its box while the dialog was open.
    if (!html || !GetBox()) {
        return;
    }
    lines.Replace(line, { { *html } });
    FillLineList();
    // Refilling replaces the list's lines, so the edited one is selected again by its index.
    m_lines.SelectLine(line);
    NoteWrite(true, kNoEffect);
}

void CBigShadeContentsPage::RemoveLines()
{
    const std::vector<int> selection = m_lines.GetSelection();
    // An empty selection is tested first, so the question never asks about 0 lines.
    if (selection.empty() || !ConfirmRemoval("Remove %d line(s)?", selection.size())) {
        return;
    }
    CRecordList(Data(), kLineLayout).Remove(std::set<int>(selection.begin(), selection.end()));
    FillLineList();
    NoteWrite(true, kNoEffect);
}

void CBigShadeContentsPage::EditRow()
{
    if (!GetBox() || !m_services.m_fnEditTableRow) {
        return;
    }
    CShadeTable table(Data());
    const int row = FirstSelected(m_table.GetSelection());
    if (table.Columns() == 0 || !table.HasRow(row)) {
        return;
    }
    // The order of the arguments matters: the row below, the row above, then the row to edit.
    const std::optional<std::vector<std::string>> cells
        = m_services.m_fnEditTableRow(table.RowCells(row + 1), table.RowCells(row - 1), table.RowCells(row));
    // The box is tested first because Data() needs it, and a fresh wrapper is made since the
    // element may have changed while the editor was open.
    if (cells && GetBox() && CShadeTable(Data()).ReplaceRow(row, *cells)) {
        FillTableView();
        NoteWrite(true, kNoEffect);
    }
}

void CBigShadeContentsPage::RemoveRows()
{
    const std::vector<int> selection = m_table.GetSelection();
    // A table without columns is turned away before the question is asked.
    if (selection.empty() || CShadeTable(Data()).Columns() == 0
        || !ConfirmRemoval("Remove %d row(s)?", selection.size())) {
        return;
    }
    CShadeTable(Data()).RemoveRows(std::set<int>(selection.begin(), selection.end()));
    FillTableView();
    NoteWrite(true, kNoEffect);
}

void CBigShadeContentsPage::SetWidths()
{
    CElementData& data = Data();
    const int32_t columns = int32_t(CShadeTable(data).Columns());
    // Without columns there are no widths to edit. CheckColumnCount gets the count of 0 if there
    // is a prompter, and the editor stays closed either way.
    if (columns == 0) {
        if (m_context.m_pPrompter) {
            CheckColumnCount(columns, *m_context.m_pPrompter);
        }
        return;
    }
    if (!m_services.m_fnEditColumnWidths) {
        return;
    }
    // The editor is given the element's three width slots directly. Nothing is copied back here;
    // its result only tells NoteWrite whether something changed.
    NoteWrite(m_services.m_fnEditColumnWidths(data[BigTextBox2Slots::CustomWidths],
                  data[BigTextBox2Slots::PixelWidths], data[BigTextBox2Slots::ColumnWidths], columns),
        kNoEffect);
}
