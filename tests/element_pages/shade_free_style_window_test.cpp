// The Big Text Box II contents page and the Free Style page in the Element
// Tool under a real display: the sample table in its view, Enter in an edit
// running "Add Row", and typing into the Free Style editor reaching the box
// when the tab changes; a picture of each.
#include "controls/tab_strip.h"
#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/core/free_style_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/element_tool_window.h"
#include "html_editor/html_editor.h"
#include "model/options/layout_draw_style.h"
#include "tests/element_tool_core/element_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/simplebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

using namespace std::chrono_literals;

// Drives the tool window with real focus and key events, so each step is followed by a run of the
// event loop before its effect is checked. The fixture opens the window over a project with a
// small page tree, and ShowKind turns one box of that tree into the wanted kind and brings up a
// tab. The tests then find the native controls by id, send keys to whichever has the focus, and
// wait until the box's data changes. Project, window, scripted prompter and the count of
// modifications are shared through the fixture.
class ShadeFreeStyleWindow : public testing::Test
{
protected:
    ShadeFreeStyleWindow()
        : m_project(CProject::WorkFolder::kNone)
    {
        // The tree goes in before any test runs, because ShowKind looks up the "header" box in it
        // and uses the result unchecked.
        m_project.m_pCurrentPage->m_root = elementtest::SmallPageTree();
        CElementToolServices services;
        services.m_pProject = &m_project;
        services.m_pCurrentBox = &m_owner;
        services.m_pDrawStyle = &m_style;
        services.m_pPrompter = &m_prompter;
        // The callback holds a pointer to the fixture, so the window must be gone before the
        // fixture's members are.
        services.m_fnMarkModified = [this] { ++m_nModified; };
        services.m_fnAddPages = AddElementPages;
        m_window = new CDialogElementTool(nullptr, std::move(services));
        m_window->Move(20, 20);
        m_window->Show();
        m_window->Raise();
        FlushEvents();
        // The condition is never true, so the loop runs for the full 300 ms and the window has
        // time to appear and come to the front.
        RunEventLoopUntil([] { return false; }, 300ms);
    }
    ~ShadeFreeStyleWindow() override
    {
        // wxWidgets puts off deleting a top-level window until events are handled. The flush lets
        // that happen while the project and services it points to still exist.
        m_window->Destroy();
        FlushEvents();
    }

    // The "header" box made the kind, current, with the tab shown.
    CLayoutBox& ShowKind(ElementType kind, int tab)
    {
        CLayoutBox& box = *m_project.m_pCurrentPage->m_root.FindByName("header");
        box.m_nType = int32_t(kind);
        box.m_element.Reset();
        // Passing null first makes the next call a change of box, even when the same box was
        // already current.
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&box);
        m_window->Tabs()->SetSelection(tab, true);
        FlushEvents();
        RunEventLoopUntil([] { return false; }, 150ms);
        return box;
    }
    void Shoot(const std::string& name)
    {
        m_window->Refresh();
        RunEventLoopUntil([] { return false; }, 150ms);
        SaveWindowScreenshot(m_window, "element_page_" + name);
    }

    // The project must stay above m_owner, which is built from it.
    CProject m_project;
    CCurrentBox m_owner { m_project };
    CLayoutDrawStyle m_style;
    CScriptedPrompter m_prompter;
    int m_nModified = 0;
    CDialogElementTool* m_window = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(ShadeFreeStyleWindow, TheContentsPageShowsTheSampleTableAndEnterAddsARow)
{
    CLayoutBox& box = ShowKind(ElementType::BigTextBox2, 1);
    EXPECT_EQ(m_window->Tabs()->GetPageText(1), "Contents");
    CWxControlSurface* surface = m_window->Surface(PageKind::BigShadeBoxContents);
    ASSERT_NE(surface, nullptr);
    auto* table = dynamic_cast<wxListCtrl*>(surface->Find(kShadeContentsTable));
    auto* lines = dynamic_cast<wxListCtrl*>(surface->Find(kShadeContentsLines));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(table->IsShownOnScreen());
    EXPECT_EQ(table->GetColumnCount(), 4);
    EXPECT_EQ(table->GetItemCount(), 4);
    EXPECT_EQ(table->GetItemText(1, 0), "Left1");
    EXPECT_EQ(table->GetItemText(2, 2), "Excellent");
    EXPECT_EQ(lines->GetItemCount(), 4);
    // Four rows of four columns: the header row is stored and counted like the others.
    EXPECT_EQ(box.m_element.m_vecRows2.size(), 16u);
    Shoot("big_shade_contents");

    auto* title = dynamic_cast<wxTextCtrl*>(surface->Find(kShadeContentsTableTitle));
    ASSERT_NE(title, nullptr);
    title->SetFocus();
    FlushEvents();
    m_input.Char(WXK_RETURN);
    // One more row of four cells takes 16 to 20. The key travels through the system's queue, hence
    // the wait; the check after it is what reports a timeout.
    RunEventLoopUntil([&] { return box.m_element.m_vecRows2.size() == 20; }, 2000ms);
    EXPECT_EQ(box.m_element.m_vecRows2.size(), 20u);
    EXPECT_EQ(box.m_element.m_vecRows2.back(), kNewTableCell);
    EXPECT_EQ(table->GetItemCount(), 5);
    EXPECT_EQ(table->GetItemText(4, 3), "New Data");
    // The page and the tool are still shown.
    EXPECT_TRUE(table->IsShownOnScreen());
}

TEST_F(ShadeFreeStyleWindow, TypingInTheFreeStyleEditorReachesTheBoxWhenTheTabChanges)
{
    CLayoutBox& box = ShowKind(ElementType::FreeStyle, 0);
    EXPECT_EQ(m_window->Tabs()->GetPageText(0), "Free Style");
    CWxControlSurface* surface = m_window->Surface(PageKind::FreeStyle);
    ASSERT_NE(surface, nullptr);
    wxWindow* underline = surface->Find(kFreeStyleUnderline);
    ASSERT_NE(underline, nullptr);
    // The editor is looked up as a sibling of the underline control, through their common parent,
    // and not through the surface.
    auto* editor = dynamic_cast<CHTMLEditor*>(underline->GetParent()->FindWindow(kFreeStyleEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsShownOnScreen());
    EXPECT_TRUE(box.m_element.m_abFlag[1]);
    EXPECT_TRUE(m_prompter.Asked().empty());

    // The editor lies below the defaults' group.
    EXPECT_GT(editor->GetPosition().y, underline->GetPosition().y);
    editor->SetFocus();
    FlushEvents();
    m_input.Text("Ab");
    m_input.Char(WXK_RETURN);
    m_input.Text("cd");
    // "cd" is typed last, so once it shows up the earlier keys have arrived too and the text can
    // be kept for comparison.
    RunEventLoopUntil([&] { return editor->GetHtml().find("cd") != std::string::npos; }, 2000ms);
    const std::string typed = editor->GetHtml();
    EXPECT_NE(typed.find("Ab"), std::string::npos);
    // Enter reached the editor: the two words are apart.
    EXPECT_EQ(typed.find("Abcd"), std::string::npos);
    // Typing alone stores nothing in the box; its text is still empty until the tab is left.
    EXPECT_TRUE(box.m_element.m_astrText[0].empty());
    Shoot("free_style");

    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    RunEventLoopUntil([&] { return !box.m_element.m_astrText[0].empty(); }, 2000ms);
    EXPECT_EQ(box.m_element.m_astrText[0], typed);
    EXPECT_GT(m_nModified, 0);
}

} // namespace
