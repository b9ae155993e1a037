// The Layout Tool under a window manager. Its pop-up menus: their
// commands' numbers lie above what a wx menu item takes, yet each menu is
// built without a wx assertion (which fails the test) and the item chosen
// runs its command; right clicks come from the system's input simulation.
// Its smallest size: every control shows, none on another. A resize drag
// leaves nothing of its size label or selection frame behind.
#include "controls/hover_button.h"
#include "model/box/element_type.h"
#include "tests/layout_editor/layout_tool_on_screen.h"
#include "tests/support/gui/screenshot.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <cstdlib>

using namespace layouttest;

namespace {

// Drives a real Layout Tool with simulated pointer input and reads the result from its boxes,
// templates, menus and pixels. Menus do not pop up: a runner set in the constructor records each
// menu's labels and answers with the item a test named beforehand. A test therefore sets its
// choice, and queues the answer to a question where one is expected, before it opens the menu. The
// other tests use the same window to check its smallest layout and what a resize drag leaves on
// the screen.
class LayoutToolMenus : public CLayoutToolOnScreen
{
protected:
    LayoutToolMenus()
        : CLayoutToolOnScreen(
            {
                { "Logo", "Logo", 0, int(ElementType::Logo) },
                { "Menu", "Menu", 0, int(ElementType::Logo) },
                { "Quick links", "Quick links", 0, int(ElementType::Logo) },
                { "Search bar", "Search bar", 0, int(ElementType::Logo) },
            },
            1, kLayoutListNames, 300)
    {
        // Stands in for the user at the menu. The labels are copied because the menu belongs to
        // the caller; a separator is recorded as an empty string.
        m_window->SetMenuRunner([this](wxWindow*, wxMenu& menu, const wxPoint&) {
            std::vector<wxString> labels;
            for (const wxMenuItem* item : menu.GetMenuItems()) {
                labels.push_back(item->GetItemLabelText());
            }
            m_menus.push_back(labels);
            // With no choice set the menu counts as dismissed. FindItem turns the label into the
            // item's id, or wxNOT_FOUND when the menu has no such label.
            return m_choice.empty() ? wxID_NONE : menu.FindItem(m_choice);
        });
        RunEventLoopUntil([this] { return m_window->IsActive(); });
    }

    // Returns without waiting for the menu, so callers run the event loop until m_menus is filled.
    void RightClick(wxPoint screen)
    {
        m_input.MouseMove(screen);
        FlushEvents();
        m_input.MouseClick(wxMOUSE_BTN_RIGHT);
    }

    // Screen position of a box's middle, truncated to whole pixels: x 100 and width 51 give 125.
    // The geometry may not exist before a paint, so Update forces one. A missing box fails the
    // test and yields (0, 0), since a fatal assertion cannot be used in a function that returns a
    // value.
    wxPoint BoxCentre(const std::string& name)
    {
        CBoxGeometry* tree = m_window->Core().GetGeometry();
        if (!tree) {
            m_window->Client()->Update();
            tree = m_window->Core().GetGeometry();
        }
        CBoxGeometry* node = tree ? FindBoxGeometryOfBox(*tree, Box(name)) : nullptr;
        EXPECT_NE(node, nullptr) << name;
        if (!node) {
            return wxPoint();
        }
        return m_window->Client()->ClientToScreen(
            wxPoint(int(node->m_fX + node->m_fWidth / 2), int(node->m_fY + node->m_fHeight / 2)));
    }

    std::vector<std::string> TemplateTitles() const
    {
        std::vector<std::string> titles;
        for (const CLayoutBox& box : m_pTemplates->m_vecTemplates) {
            titles.push_back(box.m_strTitle);
        }
        return titles;
    }

    // The pixels the X server holds for a part of the screen: what was
    // last painted there, where CaptureWindow paints the window afresh.
    static wxImage ReadScreen(const wxRect& area)
    {
        wxBitmap bitmap(area.GetSize(), 24);
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
        // The bitmap has to be released from the memory DC before it is converted.
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // One entry for each menu opened, in order, so index 0 is the test's first menu.
    std::vector<std::vector<wxString>> m_menus;
    wxString m_choice;
};

TEST_F(LayoutToolMenus, TheBoxMenuAndTheRestoreMenuRunTheChosenCommands)
{
    const size_t before = Box("middle")->m_vecChildren.size();
    m_choice = "To right or under";
    RightClick(BoxCentre("left"));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_menus.empty(); }));
    EXPECT_EQ(m_menus[0].at(0), "Name: left") << "the box's name heads its menu";
    EXPECT_EQ(Box("middle")->m_vecChildren.size(), before + 1) << boxtest::Describe(Root());
    ASSERT_TRUE(m_window->Core().History().Restore()[0].m_bUsed);

    m_choice = "Clear All Restore";
    m_questions.Push(PromptAnswer::Yes);
    wxWindow* restoreMenu = m_window->FindWindow(lid::kRestoreMenu);
    ASSERT_NE(restoreMenu, nullptr);
    wxCommandEvent press(wxEVT_BUTTON, lid::kRestoreMenu);
    press.SetEventObject(restoreMenu);
    restoreMenu->ProcessWindowEvent(press);
    // No wait is needed here: ProcessWindowEvent runs the handler before it returns, unlike the
    // simulated right click above.
    ASSERT_EQ(m_menus.size(), 2u);
    EXPECT_EQ(m_menus[1].back(), "Clear All Restore");
    EXPECT_FALSE(m_window->Core().History().Restore()[0].m_bUsed);
}

TEST_F(LayoutToolMenus, ARightClickOnATemplateNameSelectsItForItsMenu)
{
    CTemplateNameList* names = m_window->TemplateList()->NameList();
    ASSERT_TRUE(names->IsShownOnScreen());
    // Row 1 is "Menu" and the click lands on row 2, "Quick links". If the click did not move the
    // selection, Delete would take "Menu" and the titles below would differ.
    names->SetSelection(1);
    m_choice = "Delete";
    m_questions.Push(PromptAnswer::Ok);
    const wxRect quickLinks = names->GetItemRect(2);
    RightClick(names->ClientToScreen(quickLinks.GetPosition() + wxPoint(10, quickLinks.height / 2)));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_menus.empty(); }));
    EXPECT_EQ(m_menus[0], (std::vector<wxString> { "Rename", "Delete", "", "Export" }));
    EXPECT_EQ(TemplateTitles(), (std::vector<std::string> { "Logo", "Menu", "Search bar" }));
}

TEST_F(LayoutToolMenus, KeepsTheSizeAtWhichEveryControlShows)
{
    m_window->SetClientSize(300, 200);
    // The condition is never true, so this simply runs the loop for half a second while the window
    // manager settles the size.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(500));
    const wxSize client = m_window->Client()->GetClientSize();
    const CClientSize least = LeastLayoutToolClientSize(300, 600);
    EXPECT_GE(client.x, least.m_nWidth);
    EXPECT_GE(client.y, least.m_nHeight);

    std::vector<wxWindow*> buttons;
    for (wxWindow* child : m_window->Client()->GetChildren()) {
        if (dynamic_cast<CHoverButton*>(child)) {
            buttons.push_back(child);
        }
    }
    // Keeps the loops below from passing over an empty or nearly empty list.
    ASSERT_GE(buttons.size(), 20u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->IsShown()) << buttons[i]->GetLabel();
        EXPECT_TRUE(wxRect(client).Contains(buttons[i]->GetRect())) << buttons[i]->GetLabel();
        // Starting after i checks each pair once: 20 buttons make 190 pairs.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i]->GetRect().Intersects(buttons[j]->GetRect()))
                << buttons[i]->GetLabel() << " and " << buttons[j]->GetLabel();
        }
    }
    SaveWindowScreenshot(m_window, "layout_tool_smallest");
}

TEST_F(LayoutToolMenus, AResizeDragLeavesNoSizeLabelOrFrameBehind)
{
    m_window->Client()->Update();
    CBoxGeometry* tree = m_window->Core().GetGeometry();
    ASSERT_NE(tree, nullptr);
    CBoxGeometry* left = FindBoxGeometryOfBox(*tree, Box("left"));
    ASSERT_NE(left, nullptr);
    // Two pixels inside the right edge: a box at x 10 and 100 wide is gripped at x 108, halfway
    // down.
    const wxPoint edge(int(left->m_fX + left->m_fWidth) - 2, int(left->m_fY + left->m_fHeight / 2));
    const int32_t widthBefore = Box("left")->m_nWidth;

    wxWindow* client = m_window->Client();
    m_input.MouseMove(client->ClientToScreen(edge));
    // Hovering the edge has to switch on resize mode before the press, or the drag would not be a
    // resize.
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_window->Core().IsResizeMode(); }));
    m_input.MouseDown();
    FlushEvents();
    m_input.MouseMove(client->ClientToScreen(edge + wxPoint(40, 0)));
    ASSERT_TRUE(RunEventLoopUntil([&] { return Box("left")->m_nWidth != widthBefore; }));
    m_input.MouseUp();
    // The pointer leaves the edge so that no new hover label is drawn.
    m_input.MouseMove(client->ClientToScreen(wxPoint(2, 2)));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_window->Core().IsResizeMode(); }));
    EXPECT_EQ(m_window->Core().GetSelectedBox(), nullptr);
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));

    // What the screen shows, against what a full paint draws.
    const RECT view = m_window->Core().GetLayoutView();
    // Right minus left is the full width, so 10 to 210 gives 200 pixels.
    const wxRect viewRect(view.left, view.top, view.right - view.left, view.bottom - view.top);
    // The screen is read before CaptureWindow paints the window again, so it holds what the drag
    // left there.
    const wxImage shown = ReadScreen(wxRect(client->ClientToScreen(viewRect.GetPosition()), viewRect.GetSize()));
    const wxImage redrawn = CaptureWindow(client).GetSubImage(viewRect);
    ASSERT_TRUE(shown.IsOk() && redrawn.IsOk());
    // Counts colour bytes, not pixels, so one wrong pixel can add three. Values 100 and 148 still
    // pass; 100 and 149 count. Both pictures have the size of viewRect, so one index serves both.
    long differing = 0;
    const unsigned char* a = shown.GetData();
    const unsigned char* b = redrawn.GetData();
    for (long i = 0; i < long(shown.GetWidth()) * shown.GetHeight() * 3; ++i) {
        // Smoothed corner pixels come out a shade apart on screen and in a
        // picture; a label or frame left behind differs by far more.
        differing += std::abs(int(a[i]) - int(b[i])) > 48;
    }
    EXPECT_EQ(differing, 0) << "the view still shows what the drag drew";
    SaveWindowScreenshot(m_window, "layout_tool_after_resize");
}

} // namespace
