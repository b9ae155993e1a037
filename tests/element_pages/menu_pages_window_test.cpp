// The Menu pages in the Element Tool under a real display: the look page's
// lists follow the direction and refuse two advanced backgrounds; on the
// contents page an item and a sub-menu are added, moved, edited through the
// dialog and removed with the Delete key; the edit dialog's "Sub-Menu"
// check box. A picture of each.
#include "controls/input_dialogs.h"
#include "controls/tab_strip.h"
#include "element_pages/core/menu_contents_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/menu_page_windows.h"
#include "model/box/slots/menu_slots.h"
#include "tests/element_pages_core/menu_page_support.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

using Rows = std::vector<std::string>;

class MenuPagesWindow : public CElementToolWindowFixture
{
protected:
    MenuPagesWindow()
        : CElementToolWindowFixture([this](IElementPageHost& host) { AddMenuPages(host, m_dialogs.Serve()); })
    {
    }

    CLayoutBox& Menu() { return Box("menu"); }

    // The Menu box is current with its look tab (0) or contents tab (1).
    CWxControlSurface& ShowTab(int tab)
    {
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&Menu());
        m_window->Tabs()->SetSelection(tab, true);
        FlushEvents();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        CWxControlSurface* surface = m_window->Surface(tab == 0 ? PageKind::Menu : PageKind::MenuContents);
        EXPECT_NE(surface, nullptr);
        return *surface;
    }

    // What a control sends when the user acts on it.
    static void Send(CWxControlSurface& surface, int id, wxEventType type, int value = 0)
    {
        wxWindow* control = surface.Find(id);
        ASSERT_NE(control, nullptr);
        wxCommandEvent event(type, id);
        event.SetEventObject(control);
        event.SetInt(value);
        control->GetEventHandler()->ProcessEvent(event);
    }
    static void Choose(CWxControlSurface& surface, int id, int index)
    {
        auto* choice = dynamic_cast<wxChoice*>(surface.Find(id));
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(index);
        Send(surface, id, wxEVT_CHOICE, index);
    }
    static void Press(CWxControlSurface& surface, int id)
    {
        ASSERT_TRUE(surface.Find(id) && surface.Find(id)->IsEnabled());
        Send(surface, id, wxEVT_BUTTON);
    }
    static void Tick(CWxControlSurface& surface, int id, bool ticked)
    {
        auto* check = dynamic_cast<wxCheckBox*>(surface.Find(id));
        ASSERT_NE(check, nullptr);
        check->SetValue(ticked);
        Send(surface, id, wxEVT_CHECKBOX, ticked);
    }
    static void Type(CWxControlSurface& surface, int id, const char* text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(surface.Find(id));
        ASSERT_NE(edit, nullptr);
        edit->SetValue(text);
    }
    static wxListCtrl* List(CWxControlSurface& surface, int id) { return dynamic_cast<wxListCtrl*>(surface.Find(id)); }

    // A real mouse click on a line, which is what chooses the item.
    void ClickLine(wxListCtrl* list, int line, bool twice = false)
    {
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(line, rect));
        m_input.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        FlushEvents();
        if (twice) {
            m_input.MouseDblClick();
        } else {
            m_input.MouseClick();
        }
        RunEventLoopUntil([list, line] { return list->GetItemState(line, wxLIST_STATE_SELECTED) != 0; },
            std::chrono::milliseconds(2000));
        FlushEvents();
    }
    void Shoot(const std::string& name)
    {
        m_window->Refresh();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(m_window, name);
    }

    pagestest::CScriptedMenuDialogs m_dialogs;
    wxUIActionSimulator m_input;
};

TEST_F(MenuPagesWindow, TheLookPageFollowsTheDirectionAndRefusesTwoAdvancedBackgrounds)
{
    CWxControlSurface& surface = ShowTab(0);
    EXPECT_EQ(m_window->Tabs()->GetPageText(0), "Menu");
    const CElementData& data = Menu().m_element;
    // First use: the sub-menu defaults, "Custom" off.
    EXPECT_EQ(data[MenuSlots::SubMenuWidth], 140);
    EXPECT_EQ(surface.GetText(kSubMenuZIndex), "90");
    EXPECT_EQ(surface.GetSelection(kMenuDirection), 1);
    EXPECT_EQ(dynamic_cast<wxChoice*>(surface.Find(kMenuHover))->GetCount(), 11u);
    EXPECT_FALSE(surface.Find(kSubMenuBack)->IsEnabled());
    EXPECT_TRUE(surface.Find(kSubMenuZIndex)->IsEnabled());
    EXPECT_TRUE(surface.Find(kSubMenuZIndexHelp)->IsEnabled());
    Shoot("element_page_menu_first_use");

    Choose(surface, kMenuDirection, 0);
    EXPECT_TRUE(data[MenuSlots::Horizontal]);
    EXPECT_EQ(dynamic_cast<wxChoice*>(surface.Find(kMenuHover))->GetCount(), 18u);
    EXPECT_EQ(dynamic_cast<wxChoice*>(surface.Find(kMenuBlockBack))->GetCount(), 14u);

    // "Block Box" with an advanced background: an advanced hover is refused
    // and the list shows what the box keeps.
    Choose(surface, kMenuStyle, 3);
    EXPECT_TRUE(surface.Find(kMenuBlockBack)->IsEnabled());
    Choose(surface, kMenuBlockBack, 2);
    EXPECT_EQ(data[MenuSlots::BlockBack], 2);
    Choose(surface, kMenuHover, 4);
    EXPECT_TRUE(surface.Find(kMenuSwapColors)->IsEnabled());
    Choose(surface, kMenuHover, 6);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, kMenuBothAdvanced);
    EXPECT_EQ(data[MenuSlots::Hover], 4);
    EXPECT_EQ(surface.GetSelection(kMenuHover), 4);

    // "Custom" opens the sub-menu group; the z-index stays in its range.
    Tick(surface, kSubMenuCustom, true);
    EXPECT_TRUE(surface.Find(kSubMenuBack)->IsEnabled());
    Type(surface, kSubMenuZIndex, "12345");
    EXPECT_EQ(data[MenuSlots::ZIndex], 9999);
    EXPECT_EQ(surface.GetText(kSubMenuZIndex), "9999");
    Shoot("element_page_menu_block_box");
}

TEST_F(MenuPagesWindow, ContentsAddsMovesEditsAndRemovesItemsAndSubMenus)
{
    Menu().m_element.Reset();
    CWxControlSurface& surface = ShowTab(1);
    EXPECT_EQ(m_window->Tabs()->GetPageText(1), "Contents");
    const CElementData& data = Menu().m_element;
    EXPECT_TRUE(data[MenuSlots::SubMenusMade]);
    wxListCtrl* items = List(surface, kMenuItemList);
    wxListCtrl* entries = List(surface, kMenuEntryList);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(entries, nullptr);
    EXPECT_TRUE(items->IsShownOnScreen());
    EXPECT_FALSE(entries->IsEnabled());

    for (const char* text : { "Home", "Products" }) {
        Type(surface, kMenuItemDisplay, text);
        Type(surface, kMenuItemLink, (std::string(text) + ".html").c_str());
        Tick(surface, kMenuItemHasSub, std::string(text) == "Products");
        Press(surface, kMenuItemAdd);
    }
    ASSERT_EQ(items->GetItemCount(), 2);
    EXPECT_EQ(items->GetItemText(1, 2), "O");
    EXPECT_EQ(data.m_vecRows2, (Rows { "0", "0" }));

    // A click on the item with a sub-menu opens its list.
    ClickLine(items, 1);
    EXPECT_EQ(surface.GetSelection(kMenuEntryItem), 1);
    ASSERT_TRUE(entries->IsEnabled());
    for (const char* text : { "Tables", "Chairs" }) {
        Type(surface, kMenuEntryDisplay, text);
        Type(surface, kMenuEntryLink, "#");
        Press(surface, kMenuEntryAdd);
    }
    EXPECT_EQ(entries->GetItemCount(), 2);
    // Down without a selected entry selects them all and moves none.
    ASSERT_EQ(entries->GetSelectedItemCount(), 0);
    Press(surface, kMenuEntryDown);
    EXPECT_EQ(entries->GetSelectedItemCount(), 2);
    EXPECT_EQ(entries->GetItemText(0), "Tables");
    Tick(surface, kMenuEntryCustomWidth, true);
    Type(surface, kMenuEntryWidth, "180");
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 0, 180 }));

    // Up carries the item's group and width.
    Press(surface, kMenuItemUp);
    EXPECT_EQ(data.m_vecRows, (Rows { "Products", "Products.html", "O", "Home", "Home.html", "X" }));
    EXPECT_EQ(data.m_vecRows2, (Rows { "2", "Tables", "#", "Chairs", "#", "0" }));
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 180, 0 }));
    EXPECT_EQ(surface.GetSelection(kMenuEntryItem), 0);
    EXPECT_EQ(entries->GetItemCount(), 2);
    Shoot("element_page_menu_contents");

    // A double-click edits the item through the dialog, its check box
    // giving the mark.
    m_dialogs.m_items.push_back(CMenuItem { "Start", "index.html", false });
    // The line is chosen first (on a loaded display the double-click can
    // arrive before the pointer's move).
    items->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    items->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    FlushEvents();
    ClickLine(items, 1, true);
    RunEventLoopUntil([this] { return !m_dialogs.m_vecItems.empty(); }, std::chrono::milliseconds(2000));
    ASSERT_EQ(m_dialogs.m_vecItems.size(), 1u);
    EXPECT_EQ(m_dialogs.m_vecItems[0], (CMenuItem { "Home", "Home.html", false }));
    EXPECT_EQ(items->GetItemText(1, 0), "Start");
    EXPECT_EQ(Rows(data.m_vecRows.begin() + 3, data.m_vecRows.end()), (Rows { "Start", "index.html", "X" }));

    // Other keys ask nothing; Delete asks, then removes with the group.
    items->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    items->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    items->SetFocus();
    FlushEvents();
    m_input.Char('x');
    FlushEvents();
    EXPECT_TRUE(m_prompter.Asked().empty());
    m_prompter.Push(PromptAnswer::Yes);
    m_input.Char(WXK_DELETE);
    RunEventLoopUntil([this] { return !m_prompter.Asked().empty(); }, std::chrono::milliseconds(2000));
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Remove 1 menu(s)?");
    EXPECT_EQ(data.m_vecRows, (Rows { "Start", "index.html", "X" }));
    EXPECT_EQ(data.m_vecRows2, (Rows { "0" }));
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 0 }));
    EXPECT_EQ(items->GetItemCount(), 1);
    EXPECT_EQ(entries->GetItemCount(), 0);
    EXPECT_FALSE(entries->IsEnabled());
    EXPECT_GT(m_nModified, 0);
}

TEST_F(MenuPagesWindow, TheEditDialogsCheckBoxIsReadOnlyWhenShown)
{
    struct CCase
    {
        const char* m_pszName;
        bool m_bShown;
        bool m_bTicked;
        bool m_bResult;
    };
    const CCase cases[] = {
        { "shown and unticked", true, false, false },
        { "shown and ticked", true, true, true },
        // A hidden check box is not read, whatever it holds.
        { "hidden", false, true, false },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        auto* dialog = new CDialogGet2String(m_window, "Products", "products.html");
        if (c.m_bShown) {
            dialog->ShowCheck(!c.m_bTicked);
        }
        wxCheckBox* check = dialog->GetCheckBox();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GetLabel(), "Sub-Menu");
        dialog->Show();
        FlushEvents();
        EXPECT_EQ(check->IsShownOnScreen(), c.m_bShown);
        if (c.m_bShown) {
            EXPECT_EQ(check->GetValue(), !c.m_bTicked);
            SaveWindowScreenshot(dialog, "edit_dialog_sub_menu");
        }
        check->SetValue(c.m_bTicked);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog->FindWindow(wxID_OK));
        dialog->GetEventHandler()->ProcessEvent(ok);
        EXPECT_EQ(dialog->GetCheck(), c.m_bResult);
        EXPECT_EQ(dialog->GetText(), "Products");
        dialog->Destroy();
        FlushEvents();
    }
}

} // namespace
