// The Element Tool window under a real display: a box picked in the scope
// list, a width typed into the Common page (the box and the view change,
// the project is modified), tabs switched, Esc pressed; a picture of every
// page.
#include "controls/colour_conversion.h"
#include "controls/layout_combo.h"
#include "controls/tab_strip.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/page_pages.h"
#include "element_tool/element_tool_window.h"
#include "layout_editor/core/layout_drawing.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <map>
#include <utility>
#include <vector>

namespace {

class ElementToolWindow : public CElementToolWindowFixture
{
protected:
    void Shoot(const std::string& name)
    {
        m_window->Refresh();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(m_window, "element_tool_" + name);
    }

    // Where the layout view draws the box now.
    RECT DrawnRect(const CLayoutBox& box)
    {
        std::unique_ptr<CBoxGeometry> tree
            = BuildBoxGeometryTree(nullptr, m_window->GetPreviewRect(), m_project.m_pCurrentPage->m_root);
        const CBoxGeometry* node = FindBoxGeometryOfBox(*tree, &box);
        return node ? GetBoxGeometryRect(*node) : RECT {};
    }

    // The colour the window shows at a point of its client area.
    wxColour ShownColour(int x, int y)
    {
        const wxImage image = CaptureWindow(m_window);
        if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) {
            return wxNullColour;
        }
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // The colour of the box's lower left part, away from its texts.
    wxColour ShownColour(const CLayoutBox& box)
    {
        const RECT r = DrawnRect(box);
        return ShownColour(r.left + (r.right - r.left) / 4, r.bottom - (r.bottom - r.top) / 4);
    }

    wxUIActionSimulator m_input;
};

// The layout view shows each selection and each edit once it is made, on
// its own and when the window is drawn again.
TEST_F(ElementToolWindow, TheLayoutViewShowsEachSelectionAndEdit)
{
    const CLayoutViewColours colours;
    const wxColour selected = ToWxColour(colours.m_clrSelected);
    const wxColour element = ToWxColour(colours.m_clrElement);
    m_window->SetCurrentBox(&Box("header"));
    FlushEvents();
    EXPECT_EQ(ShownColour(Box("header")), selected);
    EXPECT_EQ(ShownColour(Box("footer")), element);

    m_window->SetCurrentBox(&Box("footer"));
    FlushEvents();
    EXPECT_EQ(ShownColour(Box("header")), element);
    EXPECT_EQ(ShownColour(Box("footer")), selected);

    // The header half as wide: the root shows where its right half was.
    const RECT wide = DrawnRect(Box("header"));
    Box("header").m_nWidth = 380;
    m_window->RepaintPreview();
    FlushEvents();
    EXPECT_EQ(ShownColour(wide.right - (wide.right - wide.left) / 4, wide.bottom - (wide.bottom - wide.top) / 4),
        ToWxColour(colours.m_clrTop));
    EXPECT_EQ(ShownColour(Box("header")), element);
    m_window->Refresh();
    FlushEvents();
    EXPECT_EQ(ShownColour(Box("header")), element);
    EXPECT_EQ(ShownColour(Box("footer")), selected);
}

TEST_F(ElementToolWindow, ShowsEveryPage)
{
    m_window->SetCurrentBox(&Box("news"));
    CMyTabCtrl* tabs = m_window->Tabs();
    ASSERT_EQ(tabs->GetPageCount(), 7u);
    EXPECT_EQ(tabs->GetPageText(3), "B.G.");
    const char* names[] = { "box", "contents", "common", "background", "border", "border2", "custom" };
    for (size_t i = 0; i < tabs->GetPageCount(); ++i) {
        tabs->SetSelection(int(i), true);
        EXPECT_EQ(m_window->Core().GetTab(), int(i));
        Shoot(names[i]);
    }
    m_window->Core().SelectScope(kScopeAllLayout);
    EXPECT_EQ(tabs->GetPageText(0), "Common(All)");
    tabs->SetSelection(0, true);
    Shoot("all_layout_common");
    EXPECT_FALSE(m_window->Surface(PageKind::Common)->Find(kCommonWidth)->IsEnabled());
}

namespace {

// Counts the times each control's sensitivity changes in GTK.
class CSensitivityChanges
{
public:
    explicit CSensitivityChanges(wxWindow* top) { Watch(top); }
    ~CSensitivityChanges()
    {
        for (const auto& [widget, handler] : m_handlers)
            g_signal_handler_disconnect(widget, handler);
    }

    // The controls whose sensitivity changed, with how often, among those
    // that end as they began.
    std::map<wxWindow*, int> FlickeredBack() const
    {
        std::map<wxWindow*, int> flickered;
        for (const auto& [window, count] : m_counts) {
            if (count > 0 && window->IsThisEnabled() == m_initial.at(window))
                flickered[window] = count;
        }
        return flickered;
    }

private:
    void Watch(wxWindow* window)
    {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* widget = child->GetHandle()) {
                m_initial[child] = child->IsThisEnabled();
                m_counts[child] = 0;
                m_handlers.emplace_back(widget,
                    g_signal_connect(widget, "state-flags-changed", G_CALLBACK(&CSensitivityChanges::Changed),
                        &m_counts[child]));
            }
            Watch(child);
        }
    }
    static void Changed(GtkWidget* widget, GtkStateFlags previous, gpointer count)
    {
        if ((previous ^ gtk_widget_get_state_flags(widget)) & GTK_STATE_FLAG_INSENSITIVE)
            ++*static_cast<int*>(count);
    }

    std::map<wxWindow*, bool> m_initial;
    std::map<wxWindow*, int> m_counts;
    std::vector<std::pair<GtkWidget*, gulong>> m_handlers;
};

} // namespace

// A load sets each control's enabled state once: a control one rule enables
// and the next disables again does not flicker (every change is GTK work,
// and a kind switch reloads whole pages).
TEST_F(ElementToolWindow, ABoxSwitchLeavesControlsInTheirStateUntouched)
{
    const char* boxes[] = { "menu", "news", "footer", "header" };
    for (const char* name : boxes)
        m_window->SetCurrentBox(&Box(name));
    FlushEvents();
    CSensitivityChanges changes(m_window);
    for (const char* name : boxes)
        m_window->SetCurrentBox(&Box(name));
    FlushEvents();
    for (const auto& [control, count] : changes.FlickeredBack())
        ADD_FAILURE() << control->GetClassInfo()->GetClassName() << " " << control->GetId() << " changed " << count
                      << " times";
}

TEST_F(ElementToolWindow, TypedWidthReachesTheBoxAndEscKeepsTheWindow)
{
    // The main window hands over no box after a project is opened; then a
    // box is picked in the scope list.
    m_window->SetCurrentBox(nullptr);
    ASSERT_EQ(m_window->Scope()->GetCount(), 8u);
    const int item = 3;
    m_window->Scope()->SetSelection(item);
    wxCommandEvent picked(wxEVT_COMBOBOX, kElementScope);
    picked.SetEventObject(m_window->Scope());
    picked.SetInt(item);
    m_window->Scope()->GetEventHandler()->ProcessEvent(picked);
    ASSERT_EQ(m_window->GetCurrentBox(), &Box("header"));
    ASSERT_EQ(m_owner.Get(), &Box("header"));

    m_window->ShowCommonTab();
    auto* width = dynamic_cast<wxTextCtrl*>(m_window->Surface(PageKind::Common)->Find(kCommonWidth));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetValue(), "760");
    width->SetFocus();
    width->SelectAll();
    FlushEvents();
    m_input.Text("300");
    RunEventLoopUntil([this] { return Box("header").m_nWidth == 300; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(Box("header").m_nWidth, 300);
    EXPECT_GT(m_nModified, 0);
    Shoot("typed_width");

    m_input.Char(WXK_ESCAPE);
    FlushEvents();
    EXPECT_TRUE(m_window->IsShown());
    EXPECT_EQ(Box("header").m_nWidth, 300);
}

TEST_F(ElementToolWindow, BackgroundShowsEachKind)
{
    CBackgroundStyle& record = Box("news").m_background;
    record.m_nGradientType = 9;
    record.m_clrGradient1 = RGB(250, 200, 0);
    record.m_clrGradient2 = RGB(0, 60, 200);
    record.m_nDecoration = 2;
    record.m_clrDecoration1 = RGB(200, 0, 90);
    m_window->SetCurrentBox(&Box("news"));
    m_window->Tabs()->SetSelection(3, true);
    ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Background);
    CWxControlSurface* surface = m_window->Surface(PageKind::Background);
    for (int kind : { 0, 1, 2, 3, 4, 10 }) {
        record.m_nKind = kind;
        m_window->Core().RefreshPages(false);
        EXPECT_EQ(surface->Find(kBackGradient1)->IsShown(), kind == 2) << kind;
        EXPECT_EQ(surface->Find(kBackImage)->IsShown(), kind == 10) << kind;
        Shoot("background_kind_" + std::to_string(kind));
    }
    // A click on a header switches the kind (the Transparent header in the
    // Custom Image picture).
    wxWindow* panel = surface->Find(kBackImage)->GetParent();
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(40, 25));
    click.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(record.m_nKind, 0);
    EXPECT_GT(m_nModified, 0);
}

TEST_F(ElementToolWindow, MovedShiftSliderPutsTheFocusIntoItsNumber)
{
    Box("news").m_background.m_nKind = 2;
    m_window->SetCurrentBox(&Box("news"));
    m_window->Tabs()->SetSelection(3, true);
    ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Background);
    CWxControlSurface* surface = m_window->Surface(PageKind::Background);
    auto* slider = dynamic_cast<wxSlider*>(surface->Find(kBackSaturationSlider));
    auto* edit = dynamic_cast<wxTextCtrl*>(surface->Find(kBackSaturationEdit));
    ASSERT_TRUE(slider && edit);
    ASSERT_TRUE(slider->IsEnabled());
    slider->SetFocus();
    slider->SetValue(120);
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetEventObject(slider);
    moved.SetInt(120);
    slider->GetEventHandler()->ProcessEvent(moved);
    RunEventLoopUntil([edit] { return wxWindow::FindFocus() == edit; }, std::chrono::milliseconds(1000));
    EXPECT_EQ(wxWindow::FindFocus(), edit);
    EXPECT_EQ(edit->GetValue(), "21");
    EXPECT_EQ(edit->GetStringSelection(), "21");
}

TEST_F(ElementToolWindow, PagePropertiesOpenWithTheFocusInTheFileName)
{
    m_window->SetCurrentBox(&Box("news"));
    EXPECT_TRUE(m_window->EditPageProperties());
    CMyTabCtrl* tabs = m_window->Tabs();
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    EXPECT_EQ(tabs->GetPageText(1), "Page");
    EXPECT_EQ(m_window->Core().GetTab(), 1);
    EXPECT_EQ(m_window->GetCurrentBox(), nullptr);
    auto* name = dynamic_cast<wxTextCtrl*>(m_window->Surface(PageKind::Page)->Find(kPageFileName));
    ASSERT_NE(name, nullptr);
    RunEventLoopUntil([name] { return wxWindow::FindFocus() == name; }, std::chrono::milliseconds(1000));
    EXPECT_EQ(wxWindow::FindFocus(), name);
    EXPECT_EQ(name->GetValue(), "index.html");

    name->SelectAll();
    m_input.Text("about");
    RunEventLoopUntil([name] { return name->GetValue() == "about"; }, std::chrono::milliseconds(2000));
    // Nothing is stored, and the text is not rewritten, while it is typed.
    EXPECT_EQ(m_project.m_pCurrentPage->m_strFileName, "index.html");
    m_input.Char(WXK_RETURN);
    RunEventLoopUntil([this] { return m_project.m_pCurrentPage->m_strFileName != "index.html"; },
        std::chrono::milliseconds(2000));
    EXPECT_EQ(m_project.m_pCurrentPage->m_strFileName, "about.html");
    EXPECT_EQ(name->GetValue(), "about.html");
    EXPECT_TRUE(m_window->IsShown());
    EXPECT_GT(m_nModified, 0);

    const char* names[] = { "site", "page", "page_custom_code" };
    for (size_t i = 0; i < tabs->GetPageCount(); ++i) {
        tabs->SetSelection(int(i), true);
        Shoot(names[i]);
    }
}

} // namespace

namespace {

// The tool as the program owns it: beneath the main window.
class OwnedElementTool : public CElementToolWindowFixture
{
protected:
    OwnedElementTool()
        : CElementToolWindowFixture({}, new wxFrame(nullptr, wxID_ANY, "Tessellon"))
    {
    }
};

} // namespace

// An idle cycle walks the tool once, beneath the window that owns it, and
// of its windows sends the idle event to the tool alone (it makes pages
// while the program is idle); its controls have no use for it.
TEST_F(OwnedElementTool, AnIdleCycleWalksTheToolOnceAndPassesItsControlsBy)
{
    int toTool = 0;
    int toControls = 0;
    m_window->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        ++toTool;
        event.Skip();
    });
    for (wxWindow* control : { static_cast<wxWindow*>(m_window->Scope()), static_cast<wxWindow*>(m_window->Tabs()) })
        control->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
            ++toControls;
            event.Skip();
        });
    wxTheApp->ProcessIdle();
    EXPECT_EQ(toTool, 1);
    EXPECT_EQ(toControls, 0);
}
