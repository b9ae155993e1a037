// The Menu pages' windows and their place in the Element Tool.
#include "element_pages/menu_page_windows.h"

#include "controls/input_dialogs.h"
#include "element_pages/core/menu_contents_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/list_page_windows.h"
#include "element_tool/element_page_host.h"
#include "element_tool/page_panel_builder.h"

#include <memory>

namespace {

// A side label ("Left" or "Right"): a read-only edit without a border.
wxTextCtrl* SideLabel(CPanelBuilder& b, int id)
{
    // The text starts as "Right" and sits in a control with its own id, unlike the fixed labels
    // beside it, so it can be switched later through that id. With wxTE_PROCESS_ENTER, Enter
    // pressed here arrives as a text-enter event instead of going to the dialog's default
    // handling.
    return b.EditFor(id, "Right", wxTE_READONLY | wxBORDER_NONE | wxTE_PROCESS_ENTER);
}

// A coroutine that builds the panel in two parts, split at the co_await: the Menu group first, the
// Sub-Menu group when it is resumed. The builder and the page sizer live in the coroutine frame
// between the parts, but the surface is only held by reference, so it must stay alive at the same
// address until the last part has run.
CPanelInParts CreateMenuPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* menu = b.Group("Menu");
    // The first row of a group has no margin and each later one adds 4 above itself, so a new row
    // needs the same wxTOP, 4 to keep the spacing even.
    menu->Add(
        b.Row({ b.Label("Direction"), b.Choice(kMenuDirection), b.Label("Align"), b.Choice(kMenuAlign) }));
    menu->Add(b.Row({ b.Label("Style"), b.Choice(kMenuStyle), b.Edit(kMenuSeparatorText, 30),
                  b.Color(kMenuSeparatorColor, true) }),
        0, wxTOP, 4);
    menu->Add(b.Row({ b.Label("Top,\nBottom"), b.Edit(kMenuBlockTop, 22), b.Label("Each"), b.Edit(kMenuBlockEach, 22),
                  b.Color(kMenuBlockBorder) }),
        0, wxTOP, 4);
    menu->Add(b.Row({ b.Choice(kMenuBlockBack), b.Color(kMenuBlockColor1), b.Color(kMenuBlockColor2) }), 0,
        wxTOP, 4);
    menu->Add(b.Row({ b.Label("Space"), SideLabel(b, kMenuSpaceSide), b.Edit(kMenuSpace, 22), b.Label("Top"),
                  b.Edit(kMenuSpaceTop, 22), b.Label("Bottom"), b.Edit(kMenuSpaceBottom, 22) }),
        0, wxTOP, 4);
    menu->Add(b.Row({ b.Label("First Text"), SideLabel(b, kMenuFirstSide), b.Edit(kMenuFirstText, 22), b.Label("Top"),
                  b.Edit(kMenuFirstTop, 22) }),
        0, wxTOP, 4);
    // The four edits carry no captions of their own; they run left, top, right, bottom, the same
    // order as the sub-menu's Each Space row.
    menu->Add(b.Row({ b.Label("Each Space"), b.Edit(kMenuEachLeft, 22), b.Edit(kMenuEachTop, 22),
                  b.Edit(kMenuEachRight, 22), b.Edit(kMenuEachBottom, 22) }),
        0, wxTOP, 4);
    menu->Add(b.Row({ b.Label("Font"), b.Edit(kMenuFontSize, 22), b.Label("px"),
                  b.Toggle(kMenuUnderline, "U"), b.Choice(kMenuWeight), b.Color(kMenuTextColor) }),
        0, wxTOP, 4);
    menu->Add(
        b.Row({ b.Label("Hover"), b.Choice(kMenuHover), b.Button(kMenuSwapColors, "<->") }), 0, wxTOP, 4);
    menu->Add(b.Row({ b.Color(kMenuHoverColor1), b.Color(kMenuHoverColor2), b.Color(kMenuHoverColor3) }), 0, wxTOP, 4);
    page->Add(menu, 0, wxEXPAND);
    // Controls created below this point do not exist until the coroutine is resumed, so code that
    // runs in between cannot count on the sub-menu ids.
    co_await b.NextPart();

    wxStaticBoxSizer* sub = b.Group("Sub-Menu");
    sub->Add(b.Check(kSubMenuCustom, "Custom"));
    sub->Add(b.Row({ b.Label("Background"), b.Color(kSubMenuBack), b.Label("Border"), b.Edit(kSubMenuBorder, 22),
                 b.Label("px"), b.Color(kSubMenuBorderColor) }),
        0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Font"), b.Edit(kSubMenuFontSize, 22), b.Label("px"),
                 b.Toggle(kSubMenuUnderline, "U"), b.Choice(kSubMenuWeight), b.Color(kSubMenuTextColor) }),
        0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Hover"), b.Choice(kSubMenuHover), b.Color(kSubMenuHoverColor1),
                 b.Color(kSubMenuHoverColor2) }),
        0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Space"), b.Label("Top"), b.DigitsEdit(kSubMenuSpaceTop, 22), b.Label("Bottom"),
                 b.DigitsEdit(kSubMenuSpaceBottom, 22) }),
        0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Each Space"), b.DigitsEdit(kSubMenuEachLeft, 22), b.DigitsEdit(kSubMenuEachTop, 22),
                 b.DigitsEdit(kSubMenuEachRight, 22), b.DigitsEdit(kSubMenuEachBottom, 22) }),
        0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Width"), b.DigitsEdit(kSubMenuWidth, 26), b.Label("Z-Index"),
                 b.DigitsEdit(kSubMenuZIndex, 26), b.Help(kSubMenuZIndexHelp, "Help") }),
        0, wxTOP, 4);
    sub->Add(b.Check(kSubMenuZIndexToGroup, "Apply z-index to group too"), 0, wxTOP, 4);
    page->Add(sub, 0, wxEXPAND | wxTOP, 4);

    // Comes after both groups are in the page sizer, so the finished layout covers the two of
    // them.
    b.Finish(page);
    co_return b.Panel();
}

// The sub-menu entries' list, which can select every line.
class CWxMenuEntryListView : public CWxRecordListView, public IMenuEntryListView
{
public:
    using CWxRecordListView::CWxRecordListView;

    // These three forward to the list control's versions, giving one body for the functions that
    // both bases offer. The qualified names matter: an unqualified call would dispatch back to the
    // override and recurse without end.
    void SetLines(const std::vector<std::vector<std::string>>& lines) override { CWxRecordListView::SetLines(lines); }
    std::vector<int> GetSelection() const override { return CWxRecordListView::GetSelection(); }
    void SelectLine(int line) override { CWxRecordListView::SelectLine(line); }
    // Sets the selected and focused bits line by line and leaves other state bits alone through
    // the mask. Only one line can hold the focus mark, so it ends on the last one. An empty list
    // skips the loop but still takes the keyboard focus, which is what lets the Delete key reach
    // it.
    void SelectAllLines() override
    {
        for (int line = 0; line < GetItemCount(); ++line) {
            SetItemState(line, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        SetFocus();
    }
};

// Plain pointers that own nothing: the windows belong to their wx parents. The lists are kept by
// their concrete types because the caller both passes them to the page and binds events on them.
struct CMenuContentsWindows
{
    wxPanel* m_pPanel;
    CWxRecordListView* m_pItems;
    CWxMenuEntryListView* m_pEntries;
};

// Built in one go, unlike the Menu panel, because both list pointers must be ready on return for
// the page's constructor.
CMenuContentsWindows CreateMenuContentsPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    wxPanel* panel = b.Panel();
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* menu = b.Group("Menu List");
    // The columns take 90 + 180 + 30 = 300 of the 330 width, which leaves 30 for the border and a
    // scroll bar.
    auto* items = new CWxRecordListView(panel, kMenuItemList, { { "Display Text", 90 }, { "Link", 180 }, { "Sub", 30 } },
        wxSize(330, 120));
    // The list is created here and not by the builder, so it is registered with the surface by
    // hand under its id.
    surface.Add(kMenuItemList, items);
    menu->Add(items);
    menu->Add(ContentsButtons(b, kMenuItemUp, kMenuItemDown, kMenuItemEdit, kMenuItemRemove), 0, wxTOP, 4);
    menu->Add(b.Row({ b.Label("Display"), b.Edit(kMenuItemDisplay, 56), b.Label("Link"), b.Edit(kMenuItemLink, 75),
                  b.Check(kMenuItemHasSub, "Have Sub"), b.HoverButton(kMenuItemAdd, "Add", 343, "Append to list") }),
        0, wxTOP, 4);
    page->Add(menu, 0, wxEXPAND);

    wxStaticBoxSizer* sub = b.Group("Sub-Menu List");
    sub->Add(b.Row({ b.Label("Menu"), b.Choice(kMenuEntryItem),
        b.Check(kMenuEntryCustomWidth, "Custom Width"), b.DigitsEdit(kMenuEntryWidth, 26) }));
    auto* entries = new CWxMenuEntryListView(panel, kMenuEntryList, { { "Display Text", 95 }, { "Link", 166 } },
        wxSize(290, 100));
    surface.Add(kMenuEntryList, entries);
    sub->Add(entries, 0, wxTOP, 4);
    // The same bitmap buttons as the menu list's.
    sub->Add(ContentsButtons(b, kMenuEntryUp, kMenuEntryDown, kMenuEntryEdit, kMenuEntryRemove), 0, wxTOP, 4);
    sub->Add(b.Row({ b.Label("Display"), b.Edit(kMenuEntryDisplay, 56), b.Label("Link"),
                 b.Edit(kMenuEntryLink, 75), b.HoverButton(kMenuEntryAdd, "Add", 343, "Append to list") }),
        0, wxTOP, 4);
    page->Add(sub, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return { panel, items, entries };
}

} // namespace

// Works on copies: the given item stays untouched, and the caller gets a new one only when the
// dialog ends with OK. Closing the window counts as Cancel, so an empty result means "change
// nothing", while OK without edits still returns an item.
std::optional<CMenuItem> EditMenuItemInDialog(wxWindow* parent, const CMenuItem& item)
{
    CDialogGet2String dialog(parent, item.m_strText, item.m_strLink);
    dialog.ShowCheck(item.m_bHasSub);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // Only these three values come from the dialog. Any further member of the struct would return
    // with its default, not with the value it had in the given item.
    return CMenuItem { dialog.GetText(), dialog.GetLink(), dialog.GetCheck() };
}

// Each page is added independently, and only if the host wants it. The order is the same for both:
// surface, then the panel that fills it, then the page that works on it, then the handover to the
// host. The panel and page refer to the surface object on the heap, so moving its unique_ptr
// leaves those references valid.
void AddMenuPages(IElementPageHost& host, const CElementPageServices& services)
{
    if (host.Wants(PageKind::Menu)) {
        auto surface = std::make_unique<CWxControlSurface>();
        CPanelInParts panel = CreateMenuPanel(host.GetPageParent(), *surface);
        auto menu = std::make_unique<CMenuPage>(*surface, host.GetPageContext(), services);
        host.AddPage(PageKind::Menu, std::move(menu), std::move(panel), std::move(surface));
    }
    if (!host.Wants(PageKind::MenuContents)) {
        return;
    }
    auto surface = std::make_unique<CWxControlSurface>();
    const CMenuContentsWindows windows = CreateMenuContentsPanel(host.GetPageParent(), *surface);
    auto contents = std::make_unique<CMenuContentsPage>(
        *surface, host.GetPageContext(), services, *windows.m_pItems, *windows.m_pEntries);
    // Taken before the move below, which leaves contents null. The handlers capture this raw
    // pointer, so the page must live as long as the lists can still send events.
    CMenuContentsPage* page = contents.get();
    // A click (a line becoming selected) chooses the item; a double-click
    // edits it or the entry.
    windows.m_pItems->Bind(wxEVT_LIST_ITEM_SELECTED, [page](wxListEvent&) { page->OnItemListClick(); });
    windows.m_pItems->BindKeys([page] { page->OnItemListActivate(); }, [page] { page->OnItemListDelete(); });
    // No selection handler is bound for the entries, so selecting lines there, even all of them,
    // calls nothing on the page from here.
    windows.m_pEntries->BindKeys([page] { page->OnEntryListActivate(); }, [page] { page->OnEntryListDelete(); });
    host.AddPage(PageKind::MenuContents, std::move(contents), windows.m_pPanel, std::move(surface));
}
