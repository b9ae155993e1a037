// The floor of the element switch benchmark: what the toolkit alone costs
// for a click in the Element Tool's layout view. A bare frame laid out as the
// tool (the layout view at its place, a book of pages where the tab control
// is) with, for every page of the tool, a bare page of the same widget
// classes, counts, places and sizes (read from the tool's real pages, made
// hidden and thrown away before the frame shows). It opens on the page the
// tool shows with no box (given "common", on the Common page). A click on a
// kind's box shows the kind's own page (or, given "common", keeps the Common
// page), writes new texts into the page's edits and brings the page's lists
// to the lines the tool shows for that box, as a load does (only the cells
// that differ are written); no control's sensitivity, visibility or value
// otherwise changes.
//
// element_switch_floor own|common
#include "bench/every_kind_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/element_tool_tabs.h"
#include "element_tool/element_tool_window.h"
#include "layout_editor/core/layout_drawing.h"
#include "model/options/layout_draw_style.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/simplebook.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/vlbox.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One control of a real page as the floor makes it again.
struct CControlCopy
{
    // Makes the bare control of the same class in the page.
    std::function<wxWindow*(wxWindow* page, const wxRect& rect)> m_fnMake;
    wxRect m_rect;
};

// The control's rectangle in the page's coordinates.
wxRect RectInPage(wxWindow* control, wxWindow* page)
{
    wxPoint position = control->GetPosition();
    for (wxWindow* up = control->GetParent(); up && up != page; up = up->GetParent()) {
        position += up->GetPosition();
    }
    return wxRect(position, control->GetSize());
}

wxArrayString Items(unsigned count)
{
    wxArrayString items;
    for (unsigned i = 0; i < count; ++i) {
        items.Add(wxString::Format("item %u", i));
    }
    return items;
}

// A bare virtual list box: each line its text, in the window's font.
class CFloorVListBox : public wxVListBox
{
public:
    CFloorVListBox(wxWindow* parent, const wxRect& rect, size_t count)
        : wxVListBox(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_SUNKEN)
    {
        SetItemCount(count);
    }

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override
    {
        dc.DrawText(wxString::Format("item %zu", n), rect.GetPosition());
    }
    wxCoord OnMeasureItem(size_t) const override { return GetCharHeight() + 4; }
};

// The report list's columns (caption, width, alignment) and its number of lines.
struct CReportShape
{
    long m_nStyle;
    std::vector<wxListItem> m_columns;
    int m_nLines;
};

// The bare wx class nearest the control's; the program's own drawn
// controls become plain windows of their size.
CControlCopy Copy(wxWindow* control, wxWindow* page)
{
    const wxRect rect = RectInPage(control, page);
    if (auto* list = wxDynamicCast(control, wxListCtrl)) {
        CReportShape shape { list->GetWindowStyleFlag() & (wxLC_MASK_TYPE | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_MASK),
            {}, list->GetItemCount() };
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
            list->GetColumn(column, item);
            shape.m_columns.push_back(item);
        }
        return { [shape](wxWindow* p, const wxRect& r) {
                    auto* made = new wxListCtrl(p, wxID_ANY, r.GetPosition(), r.GetSize(), shape.m_nStyle);
                    for (const wxListItem& column : shape.m_columns) {
                        made->AppendColumn(column.GetText(), column.GetAlign(), column.GetWidth());
                    }
                    for (int line = 0; line < shape.m_nLines; ++line) {
                        made->InsertItem(line, wxString::Format("item %d", line));
                        for (int column = 1; column < made->GetColumnCount(); ++column) {
                            made->SetItem(line, column, wxString::Format("item %d", line));
                        }
                    }
                    return made;
                },
            rect };
    }
    if (auto* list = wxDynamicCast(control, wxListBox)) {
        const unsigned count = list->GetCount();
        const long style = list->GetWindowStyleFlag() & (wxLB_SINGLE | wxLB_MULTIPLE | wxLB_EXTENDED | wxBORDER_MASK);
        return { [count, style](wxWindow* p, const wxRect& r) {
                    return new wxListBox(p, wxID_ANY, r.GetPosition(), r.GetSize(), Items(count), style);
                },
            rect };
    }
    if (auto* list = wxDynamicCast(control, wxVListBox)) {
        const size_t count = list->GetItemCount();
        return { [count](wxWindow* p, const wxRect& r) { return new CFloorVListBox(p, r, count); }, rect };
    }
    if (auto* combo = wxDynamicCast(control, wxOwnerDrawnComboBox)) {
        const unsigned count = combo->GetCount();
        return { [count](wxWindow* p, const wxRect& r) {
                    return new wxOwnerDrawnComboBox(p, wxID_ANY, "", r.GetPosition(), r.GetSize(), Items(count),
                        wxCB_READONLY);
                },
            rect };
    }
    if (auto* combo = wxDynamicCast(control, wxComboBox)) {
        const unsigned count = combo->GetCount();
        return { [count](wxWindow* p, const wxRect& r) {
                    return new wxComboBox(p, wxID_ANY, "", r.GetPosition(), r.GetSize(), Items(count));
                },
            rect };
    }
    if (auto* choice = wxDynamicCast(control, wxChoice)) {
        const unsigned count = choice->GetCount();
        return { [count](wxWindow* p, const wxRect& r) {
                    return new wxChoice(p, wxID_ANY, r.GetPosition(), r.GetSize(), Items(count));
                },
            rect };
    }
    if (auto* text = wxDynamicCast(control, wxTextCtrl)) {
        const long style = text->GetWindowStyleFlag() & (wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxTE_READONLY);
        return { [style](wxWindow* p, const wxRect& r) {
                    return new wxTextCtrl(p, wxID_ANY, "0", r.GetPosition(), r.GetSize(), style);
                },
            rect };
    }
    if (auto* check = wxDynamicCast(control, wxCheckBox)) {
        const wxString label = check->GetLabel();
        return { [label](wxWindow* p, const wxRect& r) {
                    return new wxCheckBox(p, wxID_ANY, label, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (auto* radio = wxDynamicCast(control, wxRadioButton)) {
        const wxString label = radio->GetLabel();
        return { [label](wxWindow* p, const wxRect& r) {
                    return new wxRadioButton(p, wxID_ANY, label, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (auto* toggle = wxDynamicCast(control, wxToggleButton)) {
        const wxString label = toggle->GetLabel();
        return { [label](wxWindow* p, const wxRect& r) {
                    return new wxToggleButton(p, wxID_ANY, label, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (auto* button = wxDynamicCast(control, wxButton)) {
        const wxString label = button->GetLabel();
        return { [label](wxWindow* p, const wxRect& r) {
                    return new wxButton(p, wxID_ANY, label, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (wxDynamicCast(control, wxSlider)) {
        return { [](wxWindow* p, const wxRect& r) {
                    return new wxSlider(p, wxID_ANY, 0, 0, 100, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (auto* label = wxDynamicCast(control, wxStaticText)) {
        const wxString text = label->GetLabel();
        return { [text](wxWindow* p, const wxRect& r) {
                    return new wxStaticText(p, wxID_ANY, text, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (auto* box = wxDynamicCast(control, wxStaticBox)) {
        const wxString text = box->GetLabel();
        return { [text](wxWindow* p, const wxRect& r) {
                    return new wxStaticBox(p, wxID_ANY, text, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (wxDynamicCast(control, wxStaticBitmap)) {
        return { [](wxWindow* p, const wxRect& r) {
                    return new wxStaticBitmap(p, wxID_ANY, wxNullBitmap, r.GetPosition(), r.GetSize());
                },
            rect };
    }
    if (wxDynamicCast(control, wxScrollBar)) {
        return { [](wxWindow* p, const wxRect& r) {
                    return new wxScrollBar(p, wxID_ANY, r.GetPosition(), r.GetSize(), wxSB_HORIZONTAL);
                },
            rect };
    }
    return { [](wxWindow* p, const wxRect& r) { return new wxPanel(p, wxID_ANY, r.GetPosition(), r.GetSize()); },
        rect };
}

// Every window below the page, in order.
void CopyBelow(wxWindow* window, wxWindow* page, std::vector<CControlCopy>& copies)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) {
            continue;
        }
        copies.push_back(Copy(child, page));
        // A control's own parts (a combo's button and text) are the
        // toolkit's, made with it.
        if (!wxDynamicCast(child, wxControl) || wxDynamicCast(child, wxStaticBox)) {
            CopyBelow(child, page, copies);
        }
    }
}

struct CPageCopy
{
    std::vector<CControlCopy> m_controls;
    wxSize m_size;
};

bool IsList(wxWindow* window)
{
    return wxDynamicCast(window, wxListCtrl) || wxDynamicCast(window, wxListBox) || wxDynamicCast(window, wxVListBox);
}

// The lists below the page, in the order CopyBelow meets them.
void ListsBelow(wxWindow* window, std::vector<wxWindow*>& lists)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) {
            continue;
        }
        if (IsList(child)) {
            lists.push_back(child);
        }
        if (!wxDynamicCast(child, wxControl) || wxDynamicCast(child, wxStaticBox)) {
            ListsBelow(child, lists);
        }
    }
}

// What a list shows for a box: a report list's columns, and its lines cell
// by cell (a line list's and a drawn list's lines have one cell; a drawn
// list's text is its own, so only their number counts).
struct CListLines
{
    std::vector<wxListItem> m_columns;
    std::vector<std::vector<wxString>> m_lines;
};

CListLines ReadList(wxWindow* window)
{
    CListLines read;
    if (auto* list = wxDynamicCast(window, wxListCtrl)) {
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
            list->GetColumn(column, item);
            read.m_columns.push_back(item);
        }
        for (long line = 0; line < list->GetItemCount(); ++line) {
            std::vector<wxString> cells;
            for (int column = 0; column < std::max(list->GetColumnCount(), 1); ++column) {
                cells.push_back(list->GetItemText(line, column));
            }
            read.m_lines.push_back(std::move(cells));
        }
    } else if (auto* box = wxDynamicCast(window, wxListBox)) {
        for (unsigned line = 0; line < box->GetCount(); ++line) {
            read.m_lines.push_back({ box->GetString(line) });
        }
    } else if (auto* drawn = wxDynamicCast(window, wxVListBox)) {
        read.m_lines.resize(drawn->GetItemCount(), { wxString() });
    }
    return read;
}

// Brings a list of the floor to the lines read from the tool's, as the
// tool's lists are loaded: columns made again only when they differ, lines
// added or removed at the end, and only the cells that differ written.
void ShowLines(wxWindow* window, const CListLines& shown)
{
    if (auto* list = wxDynamicCast(window, wxListCtrl)) {
        bool sameColumns = list->GetColumnCount() == int(shown.m_columns.size());
        for (int column = 0; sameColumns && column < list->GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
            sameColumns = list->GetColumn(column, item) && item.GetText() == shown.m_columns[size_t(column)].GetText()
                && list->GetColumnWidth(column) == shown.m_columns[size_t(column)].GetWidth();
        }
        if (!sameColumns) {
            list->Freeze();
            list->DeleteAllItems();
            list->DeleteAllColumns();
            for (const wxListItem& column : shown.m_columns) {
                list->AppendColumn(column.GetText(), column.GetAlign(), column.GetWidth());
            }
            list->Thaw();
        }
        for (long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); selected != -1;
             selected = list->GetNextItem(selected, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
            list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
        }
        if (const long focused = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED); focused != -1) {
            list->SetItemState(focused, 0, wxLIST_STATE_FOCUSED);
        }
        const long count = long(shown.m_lines.size());
        bool frozen = false;
        const auto freeze = [list, &frozen] {
            if (!frozen) {
                list->Freeze();
                frozen = true;
            }
        };
        while (list->GetItemCount() > count) {
            freeze();
            list->DeleteItem(list->GetItemCount() - 1);
        }
        for (long line = 0; line < count; ++line) {
            const std::vector<wxString>& cells = shown.m_lines[size_t(line)];
            if (line >= list->GetItemCount()) {
                freeze();
                list->InsertItem(line, wxString());
            }
            for (int column = 0; column < std::max(list->GetColumnCount(), 1); ++column) {
                const wxString text = size_t(column) < cells.size() ? cells[size_t(column)] : wxString();
                if (list->GetItemText(line, column) != text) {
                    freeze();
                    list->SetItem(line, column, text);
                }
            }
        }
        if (frozen) {
            list->Thaw();
        }
    } else if (auto* box = wxDynamicCast(window, wxListBox)) {
        while (box->GetCount() > shown.m_lines.size()) {
            box->Delete(box->GetCount() - 1);
        }
        for (size_t line = 0; line < shown.m_lines.size(); ++line) {
            if (line >= box->GetCount()) {
                box->Append(shown.m_lines[line].front());
            } else if (box->GetString(unsigned(line)) != shown.m_lines[line].front()) {
                box->SetString(unsigned(line), shown.m_lines[line].front());
            }
        }
    } else if (auto* drawn = wxDynamicCast(window, wxVListBox)) {
        if (drawn->GetItemCount() != shown.m_lines.size()) {
            drawn->SetItemCount(shown.m_lines.size());
        }
        drawn->SetSelection(wxNOT_FOUND);
        drawn->Refresh();
    }
}

// A page as the tool shows it for a box: what each of its lists shows.
using LoadedLists = std::map<std::pair<int32_t, PageKind>, std::vector<CListLines>>;

struct CToolPages
{
    std::array<CPageCopy, size_t(PageKind::Count)> m_pages;
    LoadedLists m_loaded;
};

// The tool's pages made in a hidden tool and read as made; then, for each
// box of the page, the lists of the box's first page and of the Common page
// as the box's load leaves them.
CToolPages ReadToolPages()
{
    CToolPages read;
    std::array<CPageCopy, size_t(PageKind::Count)>& pages = read.m_pages;
    CProject project(CProject::WorkFolder::kNone);
    project.m_pCurrentPage->m_root = EveryKindPage();
    CLayoutDrawStyle style;
    CElementToolServices services;
    services.m_pProject = &project;
    services.m_pDrawStyle = &style;
    services.m_fnAddPages = AddElementPages;
    auto* tool = new CDialogElementTool(nullptr, std::move(services));
    for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
        tool->PreparePage(PageKind(kind));
        if (wxWindow* panel = tool->Panel(PageKind(kind))) {
            CopyBelow(panel, panel, pages[kind].m_controls);
            pages[kind].m_size = panel->GetSize();
        }
    }
    for (CLayoutBox& box : project.m_pCurrentPage->m_root.m_vecChildren) {
        tool->SetCurrentBox(&box);
        std::vector<PageKind> shown { PageKind::Common };
        if (const std::vector<CElementTab> tabs = GetElementTabs(&box, kFirstBoxItem); !tabs.empty()) {
            shown.push_back(tabs.front().m_page);
        }
        for (const PageKind page : shown) {
            std::vector<wxWindow*> lists;
            if (wxWindow* panel = tool->Panel(page)) {
                ListsBelow(panel, lists);
            }
            std::vector<CListLines>& loaded = read.m_loaded[{ box.m_nType, page }];
            for (wxWindow* list : lists) {
                loaded.push_back(ReadList(list));
            }
        }
    }
    tool->Destroy();
    return read;
}

class CFloorFrame : public wxFrame
{
public:
    CFloorFrame(bool stayOnCommon)
        : wxFrame(nullptr, wxID_ANY, "Element floor", wxPoint(0, 0), wxDefaultSize,
            wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU)
        , m_bStayOnCommon(stayOnCommon)
        , m_page(EveryKindPage())
    {
        CToolPages read = ReadToolPages();
        const std::array<CPageCopy, size_t(PageKind::Count)>& copies = read.m_pages;
        m_loaded = std::move(read.m_loaded);
        m_pClient = new wxPanel(this, wxID_ANY);
        m_pClient->SetBackgroundColour(*wxWHITE);
        m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
        const wxRect frame = ElementToolDialogRect(m_pClient, 7, 49, 141, 252);
        new wxStaticBox(m_pClient, wxID_ANY, "Layout", frame.GetPosition(), frame.GetSize());
        const wxRect tabs = ElementToolTabsRect(m_pClient);
        m_pBook = new wxSimplebook(m_pClient, wxID_ANY, tabs.GetPosition(), tabs.GetSize());
        wxSize largest = tabs.GetSize();
        for (size_t kind = 0; kind < copies.size(); ++kind) {
            auto* page = new wxPanel(m_pBook, wxID_ANY);
            page->SetBackgroundColour(*wxWHITE);
            for (const CControlCopy& control : copies[kind].m_controls) {
                wxWindow* made = control.m_fnMake(page, control.m_rect);
                if (auto* text = wxDynamicCast(made, wxTextCtrl)) {
                    m_edits[kind].push_back(text);
                }
                if (IsList(made)) {
                    m_lists[kind].push_back(made);
                }
            }
            largest.IncTo(copies[kind].m_size);
            m_pBook->AddPage(page, "");
        }
        m_pBook->SetSize(tabs.x, tabs.y, largest.x, largest.y);
        SetClientSize(tabs.x + largest.x + 12, std::max(tabs.y + largest.y, frame.GetBottom()) + 12);
        m_pClient->SetSize(GetClientSize());
        // As the tool opens with no box: the site's first page (or, staying
        // on Common, the Common page), so that the first click showing a
        // page shows it for the first time, as in the tool.
        m_pBook->ChangeSelection(
            size_t(stayOnCommon ? PageKind::Common : GetElementTabs(nullptr, kScopeSite).front().m_page));
        m_pClient->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
        m_pClient->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            OnClick(event.GetPosition());
            event.Skip();
        });
    }

private:
    void OnPaint()
    {
        wxAutoBufferedPaintDC dc(m_pClient);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const RECT preview = ElementToolPreviewRect(m_pClient);
        std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, preview, m_page);
        if (!tree) {
            return;
        }
        dc.SetPen(*wxBLACK_PEN);
        for (CLayoutBox& box : m_page.m_vecChildren) {
            if (const CBoxGeometry* node = FindBoxGeometryOfBox(*tree, &box)) {
                const RECT r = GetBoxGeometryRect(*node);
                dc.SetBrush(box.m_nType == m_nCurrentKind ? *wxYELLOW_BRUSH : *wxLIGHT_GREY_BRUSH);
                dc.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
            }
        }
    }

    void OnClick(const wxPoint& point)
    {
        const RECT preview = ElementToolPreviewRect(m_pClient);
        std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, preview, m_page);
        const CBoxGeometry* node = tree ? FindBoxGeometryAt(float(point.x), float(point.y), tree.get()) : nullptr;
        if (!node || !node->m_pBox || node->m_pBox == &m_page || node->m_pBox->m_nType == m_nCurrentKind) {
            return;
        }
        m_nCurrentKind = node->m_pBox->m_nType;
        PageKind shown = PageKind::Common;
        if (!m_bStayOnCommon) {
            const std::vector<CElementTab> tabs = GetElementTabs(node->m_pBox, kFirstBoxItem);
            if (!tabs.empty()) {
                shown = tabs.front().m_page;
            }
        }
        if (m_pBook->GetSelection() != int(shown)) {
            m_pBook->ChangeSelection(size_t(shown));
        }
        // As a load: the page's edits show the box's values.
        for (wxTextCtrl* edit : m_edits[size_t(shown)]) {
            edit->ChangeValue(wxString::Format("%d", m_nCurrentKind));
        }
        if (const auto loaded = m_loaded.find({ m_nCurrentKind, shown }); loaded != m_loaded.end()) {
            const std::vector<wxWindow*>& lists = m_lists[size_t(shown)];
            for (size_t list = 0; list < lists.size() && list < loaded->second.size(); ++list) {
                ShowLines(lists[list], loaded->second[list]);
            }
        }
        m_pClient->RefreshRect(wxRect(preview.left, preview.top, preview.right - preview.left,
                                   preview.bottom - preview.top),
            false);
    }

    bool m_bStayOnCommon;
    CLayoutBox m_page;
    int32_t m_nCurrentKind = -1;
    wxPanel* m_pClient = nullptr;
    wxSimplebook* m_pBook = nullptr;
    std::array<std::vector<wxTextCtrl*>, size_t(PageKind::Count)> m_edits;
    std::array<std::vector<wxWindow*>, size_t(PageKind::Count)> m_lists;
    LoadedLists m_loaded;
};

class CFloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        FillCharsetTable();
        const bool common = argc > 1 && argv[1] == "common";
        auto* frame = new CFloorFrame(common);
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CFloorApp);

int main(int argc, char** argv)
{
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
