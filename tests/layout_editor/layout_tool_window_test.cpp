// The Layout Tool window under a real display: a click selects, a box dragged
// onto its neighbour's right band moves there, an edge drag resizes, Ctrl+Z
// takes the last change back. The pointer and keys come from the system's
// input simulation.
#include "layout_editor/layout_tool_window.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

using namespace layouttest;

namespace {

// Runs each window test on a fresh Layout Tool window over the standard page. A test asks the
// core's geometry where a box was drawn, turns that into a screen point, sends pointer or key
// input there and pumps the event loop until the page's tree or the core shows the result. The
// project, style, questions and clock are members that the window gets by pointer, so a test can
// read or change them while it is open. The key mapping test at the end needs no window.
class LayoutToolWindow : public testing::Test
{
protected:
    LayoutToolWindow()
        : m_project(CProject::WorkFolder::kNone)
    {
        m_project.m_pCurrentPage->m_nWidth = 760;
        m_project.m_pCurrentPage->m_nHeight = 600;
        m_project.m_pCurrentPage->m_root = MakeStandardPage();
        m_style.m_bShowSize = true;
        CLayoutToolWindowServices services;
        services.m_pProject = &m_project;
        services.m_pDrawStyle = &m_style;
        services.m_pQuestions = &m_questions;
        services.m_pClock = &m_clock;
        CLayoutToolSettings settings;
        settings.m_bShowTopRow = true;
        m_window = new CDialogLayoutTool(nullptr, std::move(services), settings);
        m_window->Move(20, 20);
        m_window->Show();
        m_window->Raise();
        FlushEvents();
        m_window->ArrangeControls();
        // Give the display the time to map and draw the new window.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~LayoutToolWindow() override
    {
        // Destroy() on a top-level wxWidgets window only queues the deletion. The flush lets it
        // run while the project, style and clock the window points to still exist, as members go
        // only after this body.
        m_window->Destroy();
        FlushEvents();
    }

    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    // Children are stored by value in vectors, so a change to the tree can leave an earlier
    // pointer stale. The waits below look the box up again on every turn for this reason.
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }

    // A point of the box's drawing, as fractions of its width and height,
    // in screen coordinates.
    wxPoint OnScreen(const std::string& name, double fx, double fy)
    {
        CBoxGeometry* tree = m_window->Core().GetGeometry();
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // point, so failures are recorded here and the checks below keep null from being followed.
        EXPECT_NE(tree, nullptr);
        CBoxGeometry* node = tree ? FindBoxGeometryOfBox(*tree, Box(name)) : nullptr;
        EXPECT_NE(node, nullptr) << name;
        if (!node) {
            return wxPoint();
        }
        // A box drawn at x 100 with width 200 gives 200 for fx 0.5 and its right edge, 300, for
        // 1.0; fractions of a pixel are cut off.
        const wxPoint client(int(node->m_fX + node->m_fWidth * fx), int(node->m_fY + node->m_fHeight * fy));
        return m_window->Client()->ClientToScreen(client);
    }

    void MoveTo(wxPoint point)
    {
        // The flush has the motion handled before the next input is sent.
        m_input.MouseMove(point);
        FlushEvents();
    }

    CProject m_project;
    CLayoutDrawStyle m_style;
    CScriptedPrompter m_questions;
    CFakeClock m_clock;
    CDialogLayoutTool* m_window = nullptr;
    wxUIActionSimulator m_input;
};

// Only the direct children, in their stored order.
std::vector<std::string> Names(const CLayoutBox& box)
{
    std::vector<std::string> names;
    for (const CLayoutBox& child : box.m_vecChildren) {
        names.push_back(child.m_strName);
    }
    return names;
}

TEST_F(LayoutToolWindow, AClickSelectsTheBoxUnderThePointer)
{
    MoveTo(OnScreen("left", 0.5, 0.5));
    m_input.MouseClick();
    EXPECT_TRUE(RunEventLoopUntil([&] { return m_window->Core().GetSelectedBox() == Box("left"); }));
    SaveWindowScreenshot(m_window, "layout_tool_selected");
}

TEST_F(LayoutToolWindow, ABoxDraggedOntoItsNeighboursRightBandMovesThereAndCtrlZTakesItBack)
{
    // The whole tree as text, to compare with after the undo.
    const std::string before = boxtest::Describe(Root());
    MoveTo(OnScreen("left", 0.5, 0.5));
    m_input.MouseDown();
    // The press must have been handled before the clock moves on.
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_window->Core().GetSelectedBox() == Box("left"); }));
    m_clock.Advance(400);
    // After the left box leaves, the content box spans the row: its right
    // band is its last 15 percent.
    MoveTo(OnScreen("content", 0.9, 0.5));
    // The point is worked out again from the current geometry, so it follows a redraw brought on
    // by the first move.
    MoveTo(OnScreen("content", 0.97, 0.5));
    m_input.MouseUp();
    EXPECT_TRUE(RunEventLoopUntil([&] {
        return Names(*Box("middle")) == std::vector<std::string> { "content", "left" };
    })) << boxtest::Describe(Root());
    EXPECT_EQ(boxtest::CheckTree(Root(), true), "");

    // Key input goes to the window with the focus, so the view must have it before Ctrl+Z is sent.
    m_window->Client()->SetFocus();
    m_input.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(RunEventLoopUntil([&] { return boxtest::Describe(Root()) == before; }))
        << boxtest::Describe(Root());
}

TEST_F(LayoutToolWindow, DraggingTheRightEdgeResizes)
{
    // Two pixels back from the edge, so the pointer is still inside the box.
    const wxPoint edge = OnScreen("left", 1.0, 0.5) - wxPoint(2, 0);
    MoveTo(edge);
    // Resize mode comes from hovering alone and must be on before the press, or the press would
    // not start a resize.
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_window->Core().IsResizeMode(); }));
    m_input.MouseDown();
    // A used first history entry shows that the press was handled, so the moves that follow belong
    // to the drag.
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_window->Core().History().Restore()[0].m_bUsed; }));
    MoveTo(edge + wxPoint(20, 0));
    MoveTo(edge + wxPoint(40, 0));
    SaveWindowScreenshot(m_window, "layout_tool_resizing");
    m_input.MouseUp();
    // The edge was pulled 40 pixels in all; asking only for more than 220 leaves the exact final
    // width open.
    EXPECT_TRUE(RunEventLoopUntil([&] { return Box("left")->m_nWidth > 220; })) << boxtest::Describe(Root());
    EXPECT_EQ(boxtest::CheckTree(Root(), true), "");
}

TEST_F(LayoutToolWindow, ShowsNamesSizesAndDepths)
{
    // The window draws with this same style object, so a repaint is enough to show the change.
    m_style.m_bShowName = true;
    m_style.m_bShowDepth = true;
    m_window->Client()->Refresh();
    const std::string path = SaveWindowScreenshot(m_window, "layout_tool");
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(m_window->Core().GetGeometry() != nullptr);
}

TEST(LayoutKeyFromWx, MapsTheToolsKeys)
{
    EXPECT_EQ(LayoutKeyFromWx(WXK_ESCAPE), kKeyEscape);
    EXPECT_EQ(LayoutKeyFromWx(WXK_NUMPAD_DECIMAL), kKeyDecimal);
    // The keypad's decimal key reports one code or the other depending on Num Lock, so both must
    // give the same tool key.
    EXPECT_EQ(LayoutKeyFromWx(WXK_NUMPAD_DELETE), kKeyDecimal);
    EXPECT_EQ(LayoutKeyFromWx(WXK_WINDOWS_MENU), kKeyApplications);
    // Letters arrive in lower case and must come out as the capital's code.
    EXPECT_EQ(LayoutKeyFromWx('z'), 'Z');
    EXPECT_EQ(LayoutKeyFromWx(']'), 221);
    // A key the mapping does not take gives 0.
    EXPECT_EQ(LayoutKeyFromWx(WXK_F5), 0);
}

} // namespace
