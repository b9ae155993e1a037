// The list pages' windows and their place in the Element Tool.
#include "element_pages/list_page_windows.h"

#include "controls/combo_color_picker.h"
#include "controls/hover_button.h"
#include "controls/input_dialogs.h"
#include "controls/thumbnail_picker.h"
#include "element_pages/core/box_contents_page.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/icon_list_page.h"
#include "element_pages/core/link_list_pages.h"
#include "element_tool/dialogs/dialog_edit_colorful.h"
#include "element_tool/dialogs/dialog_get_image_and_link.h"
#include "element_tool/dialogs/dialog_html_editor.h"
#include "element_tool/element_page_host.h"
#include "element_tool/page_panel_builder.h"
#include "model/files/program_folders.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// Sizes are given in DIP. The parent does the scaling for the list's own size, because the list
// has no window yet at that point; the columns can use the list itself.
CWxRecordListView::CWxRecordListView(
    wxWindow* parent, int id, std::initializer_list<CListColumn> columns, wxSize size)
    : wxListCtrl(parent, id, wxDefaultPosition, parent->FromDIP(size), wxLC_REPORT | wxBORDER_SUNKEN)
{
    int index = 0;
    for (const CListColumn& column : columns) {
        // Captions are UTF-8. The width is scaled for the display: on Windows at 150%, a column of
        // 90 becomes 135 pixels.
        AppendColumn(wxString::FromUTF8(column.m_pszCaption), column.m_bCentred ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT,
            FromDIP(column.m_nWidth));
        ++index;
    }
}

// The handlers keep the page by reference, so it must live as long as the list can send events.
// Moving the unique_ptr that owns the page is fine, as the page itself does not move.
void CWxRecordListView::BindTo(CListPage& page)
{
    BindKeys([&page] { page.OnListActivate(); }, [&page] { page.OnListDelete(); });
}

void CWxRecordListView::BindKeys(std::function<void()> activate, std::function<void()> remove)
{
    // wx sends this event for a double click and for Enter on a row, so both run the same action.
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [activate = std::move(activate)](wxListEvent&) { activate(); });
    // Delete only: the other keys move the selection.
    Bind(wxEVT_LIST_KEY_DOWN, [remove = std::move(remove)](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE) {
            remove();
        } else {
            event.Skip();
        }
    });
}

// Makes the rows match the lines in three steps: clear selection and focus, delete surplus rows,
// then compare cell by cell. With 5 rows shown and 3 lines given, rows 4 and 3 are deleted and
// rows 0 to 2 are compared. When nothing differs, no cell is written and the list is not frozen at
// all.
void CWxRecordListView::SetLines(const std::vector<std::vector<std::string>>& lines)
{
    // Only the cells that differ are written: rewriting every row at each
    // load restyles the list and its scrollbar for nothing. As with a fresh
    // fill, no line stays selected.
    for (const int selected : GetSelection()) {
        SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    }
    // Focus is a state apart from selection, so a row can still hold it after the loop above. At
    // most one row has it, hence no loop here.
    if (const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED); focused != -1) {
        SetItemState(focused, 0, wxLIST_STATE_FOCUSED);
    }
    const long count = long(lines.size());
    const int columns = GetColumnCount();
    bool frozen = false;
    // Freezes on the first real change only. wx counts nested Freeze calls, so the flag keeps them
    // to one, matched by the single Thaw at the end.
    const auto freeze = [this, &frozen] {
        if (!frozen) {
            Freeze();
            frozen = true;
        }
    };
    // Deleting from the end leaves the indexes of the remaining rows as they were.
    while (GetItemCount() > count) {
        freeze();
        DeleteItem(GetItemCount() - 1);
    }
    for (long item = 0; item < count; ++item) {
        const std::vector<std::string>& line = lines[size_t(item)];
        // Rows are visited in rising order, so a missing row is always the next one: item equals
        // the row count here and the insert appends. Its blank cells are then filled by the
        // comparison below.
        if (item >= GetItemCount()) {
            freeze();
            InsertItem(item, wxString());
        }
        // The width of the list decides, not that of the line: a line { "A" } in two columns gives
        // "A" and a blank, which also wipes an old text there, and cells past the last column are
        // ignored. With no columns at all, column 0 is still tried.
        for (int column = 0; column < std::max(columns, 1); ++column) {
            const wxString text = size_t(column) < line.size() ? wxString::FromUTF8(line[size_t(column)]) : wxString();
            if (GetItemText(item, column) != text) {
                freeze();
                SetItem(item, column, text);
            }
        }
    }
    if (frozen) {
        Thaw();
    }
}

// Gives the selected rows in rising order, or an empty vector when there are none. The search
// starts from -1, before the first row, and each step looks after the row just found.
std::vector<int> CWxRecordListView::GetSelection() const
{
    std::vector<int> selection;
    for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        selection.push_back(int(item));
    }
    return selection;
}

// Leaves one row selected at most. The list allows several selected rows, so the old ones must be
// cleared first or the new one would merely join them.
void CWxRecordListView::SelectLine(int line)
{
    for (const int selected : GetSelection()) {
        SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    }
    // A line out of range, such as -1 or the row count, selects nothing, which makes the call a
    // way to clear the selection. For a good line, focus is set along with selection, so the arrow
    // keys go on from that row.
    if (line >= 0 && line < GetItemCount()) {
        SetItemState(line, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(line);
    }
    // The list takes the keyboard in either case, even when no row was selected.
    SetFocus();
}

namespace {

// A list page's panel: the parent of its controls.
class CListPagePanel : public wxPanel
{
public:
    explicit CListPagePanel(wxWindow* parent)
        : wxPanel(parent, wxID_ANY)
    {
        SetBackgroundColour(*wxWHITE);
    }
};

// The icon folder's pictures, names sorted.
class CIconPickerWindow : public CMyImageSelect, public IIconPicker
{
public:
    std::string GetSelectedIcon() const override { return GetSelectedFileName(); }
    void SelectIcon(const std::string& name) override
    {
        // An empty name leaves the picker's present choice alone; it does not clear it.
        if (!name.empty()) {
            SelectImage(name);
        }
    }
};

// The shared panel builder with the list pages' report-view lists.
class CBuilder : public CPanelBuilder
{
public:
    // The surface is kept here as well as handed to the base, since List below registers a control
    // that the base has no call for.
    CBuilder(CListPagePanel* panel, CWxControlSurface& surface)
        : CPanelBuilder(panel, surface)
        , m_surface(surface)
    {
    }

    // size in DIP.
    CWxRecordListView* List(int id, std::initializer_list<CListColumn> columns, wxSize size)
    {
        // The list goes on the surface under its id like the other controls. It is also returned,
        // because the page cores take the list itself and Install binds its keys.
        auto* list = new CWxRecordListView(Panel(), id, columns, size);
        m_surface.Add(id, list);
        return list;
    }
    // Hides the base's Finish, which takes a single sizer. The groups are stacked in the order
    // given, each as wide as the page with a gap of 4 below it.
    void Finish(std::initializer_list<wxSizer*> groups)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxSizer* group : groups) {
            column->Add(group, 0, wxEXPAND | wxBOTTOM, 4);
        }
        CPanelBuilder::Finish(column);
    }

private:
    CWxControlSurface& m_surface;
};

// Carries a panel from its maker to Install. The surface is owned here until Install gives it to
// the host, which makes the struct movable but not copyable. The panel belongs to its parent
// window and the list to the panel, so both are plain pointers.
struct CBuiltPage
{
    CListPagePanel* m_pPanel;
    std::unique_ptr<CWxControlSurface> m_pSurface;
    CWxRecordListView* m_pList = nullptr;
};

// Serves two pages, which differ in the caption and in the id of the text box. The other ids are
// the same on both panels; that works because each panel has a surface of its own.
CBuiltPage BigBoxContentsPanel(wxWindow* parent, const char* caption, int textId)
{
    // The list pointer starts as null and is set once the builder has made the list; Install uses
    // it without a check, so each maker must set it.
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* group = b.Group(caption);
    // The columns take 90 + 420 = 510 of the list's 520. The other lists here also keep their
    // column total below the list's width; a wider total would bring a horizontal scrollbar.
    built.m_pList = b.List(kContentsList, { { "Type", 90 }, { "Contents", 420 } }, wxSize(520, 220));
    group->Add(built.m_pList, 0, wxEXPAND);
    group->Add(ContentsButtons(b, kContentsUp, kContentsDown, kContentsEdit, kContentsRemove), 0, wxTOP, 4);
    group->Add(b.Row({ b.Choice(kContentsKind), b.HoverButton(kContentsAdd, "Add", 343, "Append to list") }),
        0, wxTOP, 6);
    group->Add(b.MultiLine(textId, 63), 0, wxTOP, 4);
    b.Finish({ group });
    return built;
}

// Stacks four groups: overview, label, shape and list. Its row of list buttons is built here,
// because Set Default stands between Down and Edit, where ContentsButtons has no place for it.
CBuiltPage ComboOptionsPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Choice(kComboArrangement), b.Label("L-R"), b.Edit(kComboDistance, 25),
        b.Label("Top"), b.Edit(kComboTop, 25) }));
    wxStaticBoxSizer* label = b.Group("Label Shape");
    label->Add(b.Row({ b.Label("Text"), b.Edit(kComboLabel, 100) }));
    label->Add(b.Row({ b.Label("Font"), b.Edit(kComboLabelSize, 25), b.Choice(kComboLabelUnit),
                   b.Color(kComboLabelColor) }),
        0, wxTOP, 4);
    label->Add(b.Row({ b.Label("Label-Combo Space"), b.Edit(kComboLabelSpace, 25), b.Label("Top"),
        b.Edit(kComboLabelTop, 25) }), 0, wxTOP, 4);
    // The doubled ampersand shows as one; a single one would be taken as the mark of a shortcut
    // letter.
    wxStaticBoxSizer* shape = b.Group("Combo Shape && Action");
    shape->Add(b.Row({ b.Label("Width"), b.Edit(kComboWidth, 25), b.Label("Height"), b.Edit(kComboHeight, 25),
        b.Label("Open link as"), b.Choice(kComboOpenAs) }));
    shape->Add(b.Row({ b.Label("Font"), b.Edit(kComboFontSize, 25), b.Choice(kComboFontUnit),
                   b.Color(kComboTextColor), b.Color(kComboBackColor) }),
        0, wxTOP, 4);
    wxStaticBoxSizer* list = b.Group("Combo List");
    // The third column is 50 wide, so the total is 90 + 180 + 50 = 320 in a list of 340.
    built.m_pList = b.List(kComboList, { { "Display", 90 }, { "Link", 180 }, { "Default", 50 } }, wxSize(340, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Button(kComboUp, "Up"), b.Button(kComboDown, "Down"), b.Button(kComboSetDefault, "Set Default"),
        b.Button(kComboEdit, "Edit"), b.Button(kComboRemove, "Remove") }), 0, wxTOP, 4);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kComboDisplay, 56), b.Label("Link"), b.Edit(kComboLink, 88),
        b.Button(kComboAdd, "Add") }), 0, wxTOP, 4);
    b.Finish({ overview, label, shape, list });
    return built;
}

CBuiltPage CustomListContentsPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* group = b.Group("Link List");
    built.m_pList = b.List(kCustomListList, { { "Display Text", 90 }, { "Link", 210 } }, wxSize(330, 200));
    group->Add(built.m_pList);
    // The row comes back without a parent sizer, so the help button can still be appended before
    // the row goes into the group. Its flags are given by hand, as it is added outside the
    // builder's Row.
    wxBoxSizer* buttons = ContentsButtons(b, kCustomListUp, kCustomListDown, kCustomListEdit, kCustomListRemove);
    buttons->Add(b.HoverButton(kCustomListHelp, "?", 205, "Help about the link."), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    group->Add(buttons, 0, wxTOP, 4);
    group->Add(b.Row({ b.Label("Display"), b.Edit(kCustomListDisplay, 56), b.Label("Link"), b.Edit(kCustomListLink, 88),
        b.HoverButton(kCustomListAdd, "Add", 343, "Append to list") }), 0, wxTOP, 4);
    b.Finish({ group });
    return built;
}

// Two groups: the defaults for the whole text, then the list of pieces with the fields for a new
// piece. Text box, size, unit, bold, colour and link below the list are all read by the page
// through the surface, under the ids given here.
CBuiltPage ColorfulTextPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* defaults = b.Group("Default Property");
    defaults->Add(b.Row({ b.Label("Space(px)"), b.Label("Left"), b.Edit(kColorfulSpaceLeft, 22), b.Label("Top"),
        b.Edit(kColorfulSpaceTop, 22), b.Label("Right"), b.Edit(kColorfulSpaceRight, 22), b.Label("Bottom"),
        b.Edit(kColorfulSpaceBottom, 22) }));
    defaults->Add(b.Row({ b.Label("Text"), b.Choice(kColorfulFamily), b.Color(kColorfulColor),
                      b.Edit(kColorfulSize, 25), b.Choice(kColorfulUnit) }),
        0, wxTOP, 4);
    defaults->Add(b.Row({ b.Choice(kColorfulWeight), b.Choice(kColorfulAlign), b.Label("Link"),
                      b.Color(kColorfulLinkColor), b.Check(kColorfulUnderline, "Underline"),
                      b.Check(kColorfulBold, "Bold") }),
        0, wxTOP, 4);
    defaults->Add(
        b.Row({ b.Label("Hover"), b.Choice(kColorfulHover), b.Color(kColorfulHoverColor) }), 0, wxTOP, 4);
    wxStaticBoxSizer* contents = b.Group("Contents");
    // The third value centres a column, here the three narrow ones; columns without it are set
    // left. The widths add up to 50 + 40 + 40 + 180 + 160 = 470 in a list of 480.
    built.m_pList = b.List(kColorfulList,
        { { "Size", 50, true }, { "Bold", 40, true }, { "Color", 40, true }, { "Contents", 180 }, { "Link", 160 } },
        wxSize(480, 140));
    contents->Add(built.m_pList);
    contents->Add(ContentsButtons(b, kColorfulUp, kColorfulDown, kColorfulEdit, kColorfulRemove), 0, wxTOP, 4);
    contents->Add(b.MultiLine(kColorfulPieceText, 34), 0, wxTOP, 4);
    contents->Add(b.Row({ b.Edit(kColorfulPieceSize, 25), b.Choice(kColorfulPieceUnit),
                      b.Toggle(kColorfulPieceBold, "Bold"), b.Color(kColorfulPieceColor, true),
                      b.Label("Link"), b.Edit(kColorfulPieceLink, 75) }),
        0, wxTOP, 4);
    contents->Add(b.Button(kColorfulAdd, "Add"), 0, wxTOP, 4);
    // Enter in a single-line edit runs the default button "Add".
    built.m_pSurface->SetDefaultButton(kColorfulAdd);
    b.Finish({ defaults, contents });
    return built;
}

// The picker is handed back through the reference, beside the built page, because the caller needs
// it twice: for the page core and to bind its selection event. It is set on every path through
// this function.
CBuiltPage IconListPanel(wxWindow* parent, CIconPickerWindow*& picker)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* position = b.Group("Position");
    position->Add(b.Row({ b.Label("Align"), b.Choice(kIconAlign) }));
    position->Add(b.Row({ b.Label("Left"), b.Edit(kIconSpaceLeft, 22), b.Label("Top"), b.Edit(kIconSpaceTop, 22),
        b.Label("Right"), b.Edit(kIconSpaceRight, 22), b.Label("Each Space"), b.Edit(kIconEachSpace, 22) }), 0, wxTOP, 4);
    wxStaticBoxSizer* list = b.Group("List");
    built.m_pList = b.List(kIconList, { { "Image", 150 }, { "Link", 150 } }, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(ContentsButtons(b, kIconUp, kIconDown, kIconEdit, kIconRemove), 0, wxTOP, 4);
    list->Add(b.Label(kIconListNote), 0, wxTOP, 6);
    list->Add(b.Radio(kIconBuiltIn, "Built-in"), 0, wxTOP, 4);
    // Made in two steps: the object first, then the folder's pictures, and the window last with
    // Create. The builder has no call for this control, so its place on the surface is given by
    // hand; without that, the page could not reach it by id. Once created, it belongs to the
    // panel.
    picker = new CIconPickerWindow();
    picker->LoadFolderImages({ GetIconsFolder() });
    picker->Create(built.m_pPanel, kIconPicker, wxDefaultPosition, built.m_pPanel->FromDIP(wxSize(320, 112)));
    built.m_pSurface->Add(kIconPicker, picker);
    list->Add(picker, 0, wxTOP, 2);
    list->Add(b.Row({ b.Radio(kIconCustom, "Custom"), b.Edit(kIconCustomPath, 144),
        b.HoverButton(kIconBrowse, "...", 292, "Browse Folder") }), 0, wxTOP, 4);
    list->Add(b.Label("More icons are on the web: check that one is free to use first."), 0, wxTOP, 4);
    list->Add(b.Label("Link   e.g. http://www.example.com/profile/me   mailto:me@example.com"), 0, wxTOP, 4);
    list->Add(b.Row({ b.Edit(kIconLink, 144), b.HoverButton(kIconAdd, "Add to list", 343, "Append to list") }), 0, wxTOP, 2);
    b.Finish({ position, list });
    return built;
}

// Three groups: the links, the shape of the menu and its text. The link list has only Add and
// Remove under it, so this panel has no buttons for changing the order of the rows.
CBuiltPage QuickLinkPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* list = b.Group("Menu List");
    built.m_pList = b.List(kQuickList, { { "Display Text", 100 }, { "Link", 200 } }, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kQuickDisplay, 56), b.Label("Link"), b.Edit(kQuickLink, 75),
        b.Button(kQuickAdd, "Add"), b.Button(kQuickRemove, "Remove") }), 0, wxTOP, 4);
    // Holds the preset with its direction, then the preset's two colours, the style with its
    // separator, and the spaces around the first text and around each item.
    wxStaticBoxSizer* shape = b.Group("Menu Shape");
    shape->Add(b.Row({ b.Label("Type"), b.Choice(kQuickPreset), b.Choice(kQuickDirection) }));
    shape->Add(b.Row({ b.Color(kQuickPresetBack), b.Color(kQuickPresetBorder) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Style"), b.Choice(kQuickStyle), b.Edit(kQuickSeparator, 38) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("First Text"), b.Label("Left"), b.Edit(kQuickFirstLeft, 22), b.Label("Top"),
        b.Edit(kQuickFirstTop, 22) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Each Space"), b.Edit(kQuickSpaceLeft, 22), b.Edit(kQuickSpaceTop, 22),
        b.Edit(kQuickSpaceRight, 22), b.Edit(kQuickSpaceBottom, 22) }), 0, wxTOP, 4);
    wxStaticBoxSizer* text = b.Group("Menu Text");
    text->Add(b.Row({ b.Label("Font Color"), b.Color(kQuickFontColor), b.Label("Size"), b.Edit(kQuickSize, 22),
        b.Label("px") }));
    text->Add(b.Row({ b.Label("Hover"), b.Choice(kQuickHover), b.Color(kQuickHoverColor) }), 0, wxTOP, 4);
    b.Finish({ list, shape, text });
    return built;
}

// Two groups: the links and the shape of the tags. The order of links can be changed here with Up
// and Down, but there is no Edit button.
CBuiltPage TagPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* list = b.Group("Tag Link List");
    built.m_pList = b.List(kTagList, { { "Display Text", 100 }, { "Link", 200 } }, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Button(kTagUp, "Up"), b.Button(kTagDown, "Down"), b.Button(kTagRemove, "Remove") }), 0, wxTOP, 4);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kTagDisplay, 56), b.Label("Link"), b.Edit(kTagLink, 75),
        b.Button(kTagAdd, "Add") }), 0, wxTOP, 4);
    wxStaticBoxSizer* shape = b.Group("Tag Shape");
    shape->Add(
        b.Row({ b.Label("Align"), b.Choice(kTagAlign), b.Label("Seperator"), b.Edit(kTagSeparator, 38) }));
    shape->Add(b.Row({ b.Label("Left or Right\nSpace"), b.Edit(kTagSideSpace, 22), b.Label("Top Space"),
        b.Edit(kTagTopSpace, 22) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Background Type"), b.Choice(kTagPreset) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Color(kTagPresetBack), b.Color(kTagPresetBorder) }), 0, wxTOP, 4);
    // Six columns, filled from left to right and row by row, so the order of the Add calls is the
    // layout. Each row has a name, an underline box, then a box and a picker for the text and
    // again for the background. Adding or dropping one cell shifts all that follow, so a change
    // must keep every row at six.
    auto* colours = new wxFlexGridSizer(6, 4, 4);
    // The blank headings hold their places in the grid: "Text" lands in the fourth column and
    // "Background" in the sixth, above the pickers they name.
    for (const char* heading : { "", "", "", "Text", "", "Background" }) {
        colours->Add(b.Label(heading));
    }
    colours->Add(b.Label("Link"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagUnderline, "U"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHasText, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagText));
    colours->Add(b.Check(kTagHasBack, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagBack));
    colours->Add(b.Label("Hover"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHoverUnderline, "U"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHasHoverText, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagHoverText));
    colours->Add(b.Check(kTagHasHoverBack, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagHoverBack));
    shape->Add(colours, 0, wxTOP, 6);
    shape->Add(b.Label("Set font properties on the common page"), 0, wxTOP, 6);
    b.Finish({ list, shape });
    return built;
}

// The Body group holds three parts in turn: its title, the image, taken from a template or from a
// path, and the list of texts with links. Both groups have a field labelled Title, so only the ids
// tell them apart on the surface.
CBuiltPage BoxContentsPanel(wxWindow* parent)
{
    CBuiltPage built { new CListPagePanel(parent), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* title = b.Group("Title");
    title->Add(b.Row({ b.Label("Title"), b.Edit(kBoxContentsTitle, 150) }));
    title->Add(b.Row({ b.Label("Link"), b.Edit(kBoxContentsLinkText, 40), b.Edit(kBoxContentsLink, 106) }), 0, wxTOP, 4);
    wxStaticBoxSizer* body = b.Group("Body");
    body->Add(b.Row({ b.Label("Title"), b.Edit(kBoxContentsBodyTitle, 150) }));
    body->Add(b.Label("Image"), 0, wxTOP, 4);
    body->Add(b.Row({ b.Radio(kBoxContentsTemplate, "Template", true), b.Choice(kBoxContentsTemplateSize) }),
        0, wxTOP, 2);
    body->Add(b.Row({ b.Radio(kBoxContentsCustom, ""), b.Edit(kBoxContentsPath, 130),
        b.HoverButton(kBoxContentsBrowse, "...", 292, "Browse Folder") }), 0, wxTOP, 2);
    body->Add(b.Label("Contents"), 0, wxTOP, 4);
    // The list shows two equal columns, 160 + 160 = 320 in a width of 340.
    built.m_pList = b.List(kBoxContentsList, { { "Text", 160 }, { "Link", 160 } }, wxSize(340, 110));
    body->Add(built.m_pList, 0, wxTOP, 2);
    body->Add(ContentsButtons(b, kBoxContentsUp, kBoxContentsDown, kBoxContentsEdit, kBoxContentsRemove), 0, wxTOP, 4);
    body->Add(b.Row({ b.Label("Text"), b.Edit(kBoxContentsNewText, 70), b.Label("Link"), b.Edit(kBoxContentsNewLink, 60),
        b.HoverButton(kBoxContentsAdd, "Add", 343, "Append to list") }), 0, wxTOP, 4);
    body->Add(b.Label("Replace the '#' by your own link (e.g. http://www.example.com/),\nor delete the '#' when the text is not a link."),
        0, wxTOP, 4);
    b.Finish({ title, body });
    return built;
}

// The last step for each list page. It takes both arguments by value and empties them, so whoever
// needs a pointer to the page or the list must take it before calling.
void Install(IElementPageHost& host, PageKind kind, std::unique_ptr<CListPage> page, CBuiltPage built)
{
    // Done while the page is still held here: after the move in the next call the pointer is null.
    // The reference the list keeps stays good, since the page itself does not move.
    built.m_pList->BindTo(*page);
    host.AddPage(kind, std::move(page), built.m_pPanel, std::move(built.m_pSurface));
}

} // namespace

// Gives the row of four buttons the contents lists share, under the ids of the calling page. The
// row is in no sizer yet; the caller has to add it.
wxBoxSizer* ContentsButtons(CPanelBuilder& b, int up, int down, int edit, int remove)
{
    // A braced list is evaluated from left to right, so the buttons are created in the order they
    // are shown, and the tab key follows that order. The same holds for the other rows built this
    // way.
    return b.Row({ b.HoverButton(up, "Up", 340, "List Up"), b.HoverButton(down, "Down", 339, "List Down"),
        b.HoverButton(edit, "Edit", 341, "Edit"), b.HoverButton(remove, "Remove", 342, "Remove") });
}

// Any ending but OK gives an empty optional, so a caller can tell a cancelled dialog from one
// accepted with both fields empty, which gives a pair of empty strings.
std::optional<std::pair<std::string, std::string>> EditTextAndLinkInDialog(
    wxWindow* parent, const std::string& text, const std::string& link)
{
    CDialogGet2String dialog(parent, text, link);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::pair { dialog.GetText(), dialog.GetLink() };
}

// The given item is only the starting point and is not changed; the edited one comes back by
// value, and nothing at all after a cancel.
std::optional<CColorfulItem> EditColorfulInDialog(wxWindow* parent, const CColorfulItem& item)
{
    CDialogEditColorful dialog(parent, item);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetItem();
}

std::optional<CImageAndLink> EditImageAndLinkInDialog(wxWindow* parent, const CImageAndLink& start)
{
    CDialogGetImageAndLink dialog(parent, start.m_nImageKind, start.m_strImage, start.m_strLink);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // The kind is read back from the dialog along with the image and the link, so the three belong
    // together; taking the image without its kind could pair it with the kind from the start.
    return CImageAndLink { dialog.m_nImageKind, dialog.GetImage(), dialog.GetLink() };
}

// The request is copied into the dialog before it is shown, and the text is read after it closes,
// while the dialog object still exists. Cancelling gives an empty optional, not the HTML that came
// in.
std::optional<std::string> EditHtmlInDialog(wxWindow* parent, const CHtmlEditRequest& request)
{
    CDialogHTMLEditor dialog(parent);
    dialog.m_strHtml = request.m_strHtml;
    dialog.m_nContentWidth = request.m_nContentWidth;
    dialog.m_clrBackground = request.m_clrBackground;
    // Tests whether a size was given, not its value: a given 0 is passed on too. Without one the
    // dialog keeps the size it starts with.
    if (request.m_nDefaultFontSize) {
        dialog.SetDefaultFontSize(*request.m_nDefaultFontSize);
    }
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetHtmlText();
}

// Each wanted page goes through the same steps: build the panel, make the core over its surface
// and list, then Install. The cores take references to the surface and the list, and these stay
// good when built is moved, because only the pointers to them change hands. A page the host does
// not want makes no windows.
void AddListPages(IElementPageHost& host, BoxStylePresetFn preset, const CElementPageServices& services)
{
    wxWindow* parent = host.GetPageParent();
    CPageContext& context = host.GetPageContext();

    if (host.Wants(PageKind::BigBoxContents)) {
        CBuiltPage built = BigBoxContentsPanel(parent, "Big List Box Contents", kBigBoxContentsText);
        auto bigBox = std::make_unique<CBigBoxContentsPage>(*built.m_pSurface, context, *built.m_pList, services);
        Install(host, PageKind::BigBoxContents, std::move(bigBox), std::move(built));
    }

    if (host.Wants(PageKind::BigListBoxContents)) {
        // The same panel as for the page above, with another caption and another id for its text
        // box, under a different core.
        CBuiltPage built = BigBoxContentsPanel(parent, "Big Box Contents", kListContentsText);
        auto listContents = std::make_unique<CListContentsPage>(*built.m_pSurface, context, *built.m_pList, services);
        Install(host, PageKind::BigListBoxContents, std::move(listContents), std::move(built));
    }

    if (host.Wants(PageKind::ComboOptions)) {
        CBuiltPage built = ComboOptionsPanel(parent);
        auto combo = std::make_unique<CComboOptionsPage>(*built.m_pSurface, context, *built.m_pList, services);
        Install(host, PageKind::ComboOptions, std::move(combo), std::move(built));
    }

    if (host.Wants(PageKind::CustomListContents)) {
        CBuiltPage built = CustomListContentsPanel(parent);
        auto customList
            = std::make_unique<CCustomListContentsPage>(*built.m_pSurface, context, *built.m_pList, services);
        // Both pointers are taken before Install empties customList and built. The menu handler
        // keeps them, so the page must live as long as its list view can send events.
        CCustomListContentsPage* customListPage = customList.get();
        CWxRecordListView* customListView = built.m_pList;
        customListView->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [customListPage, customListView](wxListEvent&) {
            // The page decides whether there is anything to offer; if not, the right click does
            // nothing.
            if (!customListPage->HasMenu()) {
                return;
            }
            wxMenu menu;
            menu.Append(kCustomListClone, "&Clone");
            menu.Append(kCustomListMenuEdit, "&Edit");
            menu.Append(kCustomListDelete, "&Delete");
            // The call waits until the user has chosen, so the menu can live on the stack. Closing
            // the menu without a choice gives wxID_NONE. A chosen entry goes to the page's OnClick
            // under its id, the way a button's id would.
            const int chosen = customListView->GetPopupMenuSelectionFromUser(menu);
            if (chosen != wxID_NONE) {
                customListPage->OnClick(chosen);
            }
        });
        Install(host, PageKind::CustomListContents, std::move(customList), std::move(built));
    }

    if (host.Wants(PageKind::ColorfulText)) {
        // The names are copied into the function now, and each call gives a copy of that list.
        // Font names the host gains later do not show on this page.
        std::function<std::vector<std::string>()> fonts = [names = host.GetFontNames()] { return names; };
        CBuiltPage built = ColorfulTextPanel(parent);
        auto colorful = std::make_unique<CColorfulTextPage>(
            *built.m_pSurface, context, *built.m_pList, services, std::move(fonts));
        Install(host, PageKind::ColorfulText, std::move(colorful), std::move(built));
    }

    if (host.Wants(PageKind::IconList)) {
        // IconListPanel sets this through its reference parameter, so it can be dereferenced for
        // the core below. The core sees it as an IIconPicker.
        CIconPickerWindow* picker = nullptr;
        CBuiltPage built = IconListPanel(parent, picker);
        auto icons = std::make_unique<CIconListPage>(*built.m_pSurface, context, *built.m_pList, services, *picker);
        // Taken before Install moves icons away. The picker's handler keeps this pointer, so the
        // page must not go while the picker can still report a choice.
        CIconListPage* iconPage = icons.get();
        picker->Bind(EVT_IMAGE_SELECTED, [iconPage](wxCommandEvent&) { iconPage->OnIconPicked(); });
        Install(host, PageKind::IconList, std::move(icons), std::move(built));
    }

    if (host.Wants(PageKind::QuickLink)) {
        CBuiltPage built = QuickLinkPanel(parent);
        auto quickLink
            = std::make_unique<CQuickLinkPage>(*built.m_pSurface, context, *built.m_pList, services, preset);
        Install(host, PageKind::QuickLink, std::move(quickLink), std::move(built));
    }

    if (host.Wants(PageKind::Tag)) {
        CBuiltPage built = TagPanel(parent);
        auto tag = std::make_unique<CTagPage>(*built.m_pSurface, context, *built.m_pList, services, preset);
        Install(host, PageKind::Tag, std::move(tag), std::move(built));
    }

    if (host.Wants(PageKind::BoxContents)) {
        CBuiltPage built = BoxContentsPanel(parent);
        auto boxContents = std::make_unique<CBoxContentsPage>(*built.m_pSurface, context, *built.m_pList, services);
        Install(host, PageKind::BoxContents, std::move(boxContents), std::move(built));
    }
}
