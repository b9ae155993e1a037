// The Element Tool the program makes, as a user meets it right after the
// title: its pages come one at a time while the program is idle, each
// fitting the page area as it comes and the area never shrinking; the
// first Element press shows the current box's page at once, with the
// box's values, and the program answers a click between the steps.
#include "controls/hover_button.h"
#include "controls/tab_strip.h"
#include "element_pages/core/menu_contents_page.h"
#include "element_pages/core/menu_page.h"
#include "element_tool/element_tool_window.h"
#include "model/box/element_type.h"
#include "model/box/slots/menu_slots.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/uiaction.h>

#include <chrono>

namespace {

class ElementToolPagesInSteps : public CShellTest
{
protected:
    ElementToolPagesInSteps() { m_pToolWindows = &m_program; }

    // The main window as the program starts it, with "Load Element
    // Startup" as given, a Menu box beside a plain one on its page. No
    // event has been handled yet.
    CDialogElementTool* Start(bool loadElementStartup)
    {
        m_settings.WriteInt("", "Load Element Startup", loadElementStartup ? 1 : 0);
        m_pMain = new CDialogMain(Services(), "");
        m_pMain->Move(60, 40);
        {
            CCurrentBox::CChange change(&m_pMain->GetCurrentBox());
            using namespace boxtest;
            CLayoutBox root = Group("sitemain", true, 760, 600,
                { Leaf("menu", 760, 100, {}, int32_t(ElementType::Menu)),
                    Leaf("content", 760, 500, {}, int32_t(ElementType::Group)) });
            root.LinkParents(nullptr);
            m_pMain->GetProject().m_pCurrentPage->m_root = std::move(root);
        }
        m_pMain->Show();
        return dynamic_cast<CDialogElementTool*>(m_pMain->GetElementTool()->GetWindow());
    }

    CLayoutBox& Box(const char* name) { return *m_pMain->GetProject().m_pCurrentPage->m_root.FindByName(name); }

    static int MadePages(CDialogElementTool* tool)
    {
        int made = 0;
        for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
            made += tool->Surface(PageKind(kind)) ? 1 : 0;
        }
        return made;
    }

    // Clicks the middle of the control with the system's pointer.
    void Click(wxWindow* control)
    {
        ASSERT_TRUE(RunEventLoopUntil([control] { return control->IsShownOnScreen(); }));
        const wxRect rect = control->GetScreenRect();
        m_input.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        m_input.MouseClick();
    }

    CProgramToolWindowFactory m_program;
    wxUIActionSimulator m_input;
};

// What the tool shows when it is first drawn after something was asked.
struct SFirstDrawing
{
    CDialogElementTool* tool = nullptr;
    bool drawn = false;
    bool allPagesMade = false;
    PageKind page = PageKind::Count;
    bool pageOnScreen = false;
};

gboolean NoteFirstDrawing(GtkWidget*, cairo_t*, gpointer data)
{
    auto* drawing = static_cast<SFirstDrawing*>(data);
    if (drawing->drawn || !drawing->tool->IsShownOnScreen())
        return FALSE;
    drawing->drawn = true;
    drawing->allPagesMade = drawing->tool->IsPageAreaFitted();
    drawing->page = drawing->tool->Core().GetCurrentPageKind();
    CWxControlSurface* surface = drawing->tool->Surface(drawing->page);
    wxWindow* shown = drawing->tool->Tabs()->Book()->GetCurrentPage();
    wxWindow* control = surface ? surface->Find(kMenuFontSize) : nullptr;
    drawing->pageOnScreen = control && control->GetParent() == shown && control->IsShownOnScreen();
    return FALSE;
}

TEST_F(ElementToolPagesInSteps, PagesComeOneAnIdleStepAndThePageAreaFitsEachAndNeverShrinks)
{
    CDialogElementTool* tool = Start(true);
    ASSERT_NE(tool, nullptr);
    int before = MadePages(tool);
    wxSize area = tool->Tabs()->GetSize();
    const auto step = [&](wxIdleEvent& event) {
        event.Skip();
        const int made = MadePages(tool);
        EXPECT_LE(made - before, 1) << "pages made in one step, " << made << " in all";
        before = made;
        const wxSize now = tool->Tabs()->GetSize();
        EXPECT_GE(now.x, area.x);
        EXPECT_GE(now.y, area.y);
        area = now;
        // Every page made so far fits the book.
        const wxSize book = tool->Tabs()->Book()->GetSize();
        for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
            if (wxWindow* page = tool->Panel(PageKind(kind))) {
                const wxSize best = page->GetBestSize();
                EXPECT_LE(best.x, book.x) << made << " pages made";
                EXPECT_LE(best.y, book.y) << made << " pages made";
            }
        }
        // Only the current tab's page shows: none whose windows are still
        // being made.
        wxWindow* current = tool->Tabs()->Book()->GetCurrentPage();
        for (wxWindow* page : tool->Tabs()->Book()->GetChildren()) {
            EXPECT_TRUE(page == current || !page->IsShown()) << made << " pages made";
        }
    };
    wxTheApp->Bind(wxEVT_IDLE, step);
    EXPECT_TRUE(RunEventLoopUntil([tool] { return tool->IsPageAreaFitted(); }, std::chrono::seconds(120)));
    wxTheApp->Unbind(wxEVT_IDLE, step);
    EXPECT_EQ(MadePages(tool), int(PageKind::Count));
    CloseMainWindow();
}

// The first press, right after the title with "Load Element Startup" and
// without it: the tool shows the Menu box's page, loaded, before the pages
// still to make are made; with the option, a click on another tab is
// answered while pages are still to come.
TEST_F(ElementToolPagesInSteps, TheFirstElementPressShowsTheBoxsPageBeforeThePagesStillToMake)
{
    for (const bool atStartUp : { true, false }) {
        SCOPED_TRACE(atStartUp);
        CDialogElementTool* tool = Start(atStartUp);
        ASSERT_NE(tool, nullptr);
        m_pMain->GetLayoutTool()->SetSelectedBox(&Box("menu"));
        SFirstDrawing drawing;
        drawing.tool = tool;
        auto* widget = static_cast<GtkWidget*>(tool->GetHandle());
        const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(NoteFirstDrawing), &drawing);
        Click(m_pMain->GetPanelButton(EPanel::Element));
        EXPECT_TRUE(RunEventLoopUntil([&drawing] { return drawing.drawn; }, std::chrono::seconds(60)));
        g_signal_handler_disconnect(widget, handler);
        EXPECT_FALSE(drawing.allPagesMade);
        EXPECT_EQ(drawing.page, PageKind::Menu);
        EXPECT_TRUE(drawing.pageOnScreen);
        CWxControlSurface* menu = tool->Surface(PageKind::Menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetText(kMenuFontSize), std::to_string(Box("menu").m_element[MenuSlots::FontSize]));

        // The Contents tab, clicked with the pointer at once, shows its page
        // while pages are still to make.
        const std::vector<CElementTab>& tabs = tool->Core().GetTabs();
        ASSERT_GT(tabs.size(), 1u);
        ASSERT_EQ(tabs[1].m_page, PageKind::MenuContents);
        const wxRect tab = tool->Tabs()->GetTabRect(1);
        const wxPoint middle = tool->Tabs()->ClientToScreen(tab.GetPosition() + wxSize(tab.width / 2, tab.height / 2));
        m_input.MouseMove(middle.x, middle.y);
        m_input.MouseClick();
        EXPECT_TRUE(RunEventLoopUntil(
            [tool] { return tool->Core().GetCurrentPageKind() == PageKind::MenuContents; }, std::chrono::seconds(60)));
        if (atStartUp) {
            EXPECT_FALSE(tool->IsPageAreaFitted()) << "the click waited for every page";
        }
        ASSERT_NE(tool->Surface(PageKind::MenuContents), nullptr);
        EXPECT_TRUE(tool->Surface(PageKind::MenuContents)->Find(kMenuItemList)->IsShownOnScreen());
        SaveWindowScreenshot(tool, atStartUp ? "element_tool_first_press_contents" : "element_tool_first_press_contents_on_need");

        // Without the option, another kind's page waits for its first need.
        if (!atStartUp) {
            RunEventLoopUntil([tool] { return tool->Surface(PageKind::Custom) != nullptr; }, std::chrono::seconds(60));
            FlushEvents();
            EXPECT_EQ(tool->Surface(PageKind::BigListBox), nullptr);
        }
        tool->Tabs()->SetSelection(0, true);
        FlushEvents();
        SaveWindowScreenshot(tool, atStartUp ? "element_tool_first_press" : "element_tool_first_press_on_need");
        CloseMainWindow();
    }
}

} // namespace
