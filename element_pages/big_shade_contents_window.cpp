/*
 * Builds the contents page's panel from a list of text lines and a table view, keeps the table
 * view's columns in step with the data it is given, and runs the two modal editors for a table row
 * and the column widths. AddBigShadeContentsPage sets the order: the surface first, then the
 * windows on it, then the page core over both, then the handover to the host, and last the
 * activation events. The core is given the two views directly and the surface for the controls
 * known by id, so both have to exist before it.
 */
#include "element_pages/big_shade_contents_window.h"

#include "element_tool/dialogs/dialog_edit_table_width.h"
#include "element_tool/dialogs/dialog_get_strings.h"
#include "element_tool/dialogs/string_asker.h"
#include "element_tool/element_page_host.h"
#include "element_tool/page_panel_builder.h"

namespace {

// The list view's columns are first made this wide, then share the view.
constexpr int kInsertedColumnWidth = 220;

// What BuildPanel hands back. The pointers own nothing: the two views are children of the panel
// and are destroyed with it.
struct CShadeContentsWindows
{
    wxPanel* m_pPanel = nullptr;
    CWxRecordListView* m_pLines = nullptr;
    CWxShadeTableView* m_pTable = nullptr;
};

CShadeContentsWindows BuildPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CShadeContentsWindows windows;
    CPanelBuilder b(parent, surface);
    windows.m_pPanel = b.Panel();
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* list = b.Group("List Contents");
    list->Add(b.Row({ b.Label("Title"), b.Edit(kShadeContentsTitle, 150) }));
    windows.m_pLines = new CWxRecordListView(windows.m_pPanel, kShadeContentsLines, { { "Text", 320 } }, wxSize(340, 120));
    // The view is made here and not by the builder, so it is entered in the surface under its id
    // explicitly.
    surface.Add(kShadeContentsLines, windows.m_pLines);
    list->Add(windows.m_pLines, 0, wxTOP, 4);
    list->Add(b.Row({ b.Edit(kShadeContentsNewLine, 120), b.Button(kShadeContentsAddLine, "Add"),
        b.Button(kShadeContentsEditLine, "Edit"), b.Button(kShadeContentsRemoveLines, "Remove") }), 0, wxTOP, 4);
    page->Add(list, 0, wxEXPAND);

    wxStaticBoxSizer* table = b.Group("Table Contents");
    table->Add(b.Row({ b.Check(kShadeContentsShowTableTitle, "Title"), b.Edit(kShadeContentsTableTitle, 120),
        b.Button(kShadeContentsSetWidth, "Set Width") }));
    windows.m_pTable = new CWxShadeTableView(windows.m_pPanel, kShadeContentsTable, wxSize(340, 130));
    surface.Add(kShadeContentsTable, windows.m_pTable);
    table->Add(windows.m_pTable, 0, wxTOP, 4);
    table->Add(b.Row({ b.Button(kShadeContentsAddRow, "Add Row"), b.Button(kShadeContentsAddColumn, "Add Column"), b.Button(kShadeContentsEditRow, "Edit") }),
        0, wxTOP, 4);
    table->Add(b.Row({ b.Button(kShadeContentsRemoveRows, "Remove Row"),
        b.Button(kShadeContentsRemoveColumn, "Remove Last Column") }), 0, wxTOP, 4);
    page->Add(table, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return windows;
}

} // namespace

void CWxShadeTableView::SetTable(const std::vector<std::string>& captions, int columnWidth,
    const std::vector<std::vector<std::string>>& lines)
{
    // The same columns again (most loads): the lines alone are brought up to date.
    bool sameColumns = GetColumnCount() == int(captions.size());
    // Stops at the first column that differs. With a different column count it does not start,
    // which also keeps the index into captions within range.
    for (int column = 0; sameColumns && column < GetColumnCount(); ++column) {
        wxListItem shown;
        shown.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        // Widths are compared in pixels, as they were set: a width of 60 is compared with 90 at
        // 150 % scaling. A column dragged to another width counts as different.
        sameColumns = GetColumn(column, shown) && shown.GetText() == wxString::FromUTF8(captions[size_t(column)])
            && GetColumnWidth(column) == FromDIP(columnWidth);
    }
    // The rebuild runs between Freeze and Thaw, so the half-built columns are not drawn.
    if (!sameColumns) {
        Freeze();
        DeleteAllItems();
        DeleteAllColumns();
        for (const std::string& caption : captions) {
            AppendColumn(wxString::FromUTF8(caption), wxLIST_FORMAT_LEFT, FromDIP(kInsertedColumnWidth));
        }
        for (int column = 0; column < GetColumnCount(); ++column) {
            SetColumnWidth(column, FromDIP(columnWidth));
        }
        Thaw();
    }
    // Without columns the view shows no line.
    SetLines(captions.empty() ? std::vector<std::vector<std::string>>() : lines);
}

std::optional<std::vector<std::string>> EditTableRowInDialog(wxWindow* parent, IQuestionPrompter& prompter,
    const std::vector<std::string>& below, const std::vector<std::string>& above,
    const std::vector<std::string>& row)
{
    CDialogGetStrings dialog(parent, prompter);
    dialog.LoadNeighbourRows(below, above);
    dialog.LoadRowCells(row);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // The dialog is a local, so its cells are copied into the result before it is destroyed.
    return dialog.GetCells();
}

bool EditColumnWidthsInDialog(wxWindow* parent, bool& custom, bool& pixel, std::string& widths, int32_t columns)
{
    // Declared before the dialog that uses it, so that it is destroyed after it.
    CDialogStringAsker asker(parent);
    CDialogEditTableWidth dialog(parent, custom, pixel, widths, columns, asker);
    // The button pressed is not looked at; the editor itself knows whether a setting differs in
    // the end.
    dialog.ShowModal();
    return dialog.Editor().Changed();
}

void AddBigShadeContentsPage(IElementPageHost& host, const CElementPageServices& services)
{
    if (!host.Wants(PageKind::BigShadeBoxContents)) {
        return;
    }
    auto surface = std::make_unique<CWxControlSurface>();
    const CShadeContentsWindows windows = BuildPanel(host.GetPageParent(), *surface);
    // Enter in a single-line edit runs the default button "Add Row".
    surface->SetDefaultButton(kShadeContentsAddRow);
    auto page = std::make_unique<CBigShadeContentsPage>(
        *surface, host.GetPageContext(), services, *windows.m_pLines, *windows.m_pTable);
    // Taken before the move, since page is empty after AddPage. Moving the owners leaves the
    // objects where they are, so this pointer and the references given to the core stay good while
    // the host keeps them.
    CBigShadeContentsPage* core = page.get();
    host.AddPage(PageKind::BigShadeBoxContents, std::move(page), windows.m_pPanel, std::move(surface));

    // Activation is a double click or Enter on an item. The handlers hold the bare core pointer,
    // so the core has to live as long as the views can send this event.
    windows.m_pLines->Bind(wxEVT_LIST_ITEM_ACTIVATED, [core](wxListEvent&) { core->OnLinesActivate(); });
    windows.m_pTable->Bind(wxEVT_LIST_ITEM_ACTIVATED, [core](wxListEvent&) { core->OnTableActivate(); });
}
