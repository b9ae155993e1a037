// The help window of a tool's "?" button on a desktop: it opens over the
// tool that asked and stays above it when the user clicks the tool, and the
// tool goes on taking clicks and keys.
#include "controls/help_popup_window.h"
#include "element_tool/core/page_pages.h"
#include "element_tool/element_tool_window.h"
#include "element_tool/wx_control_surface.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/textctrl.h>

#include <X11/Xatom.h>

#include <algorithm>
#include <memory>

namespace {

struct SHelpCase
{
    const char* name;
    EPanel panel;
    int helpId;
    // A box of the same tool to type into; 0 when it has none.
    int fieldId;
};

const SHelpCase kHelpCases[] = {
    { "ElementToolPageFilename", EPanel::Element, kPageFileNameHelp, kPageFileName },
    { "LayoutTool", EPanel::Layout, layout_tool_id::kHelp, 0 },
};

// The client windows as the window manager stacks them, bottom first.
std::vector<Window> StackingOrder()
{
    Display* display = gdk_x11_get_default_xdisplay();
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> order;
    if (XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 1024, False, XA_WINDOW, &type, &format,
            &count, &after, &data)
            == Success
        && data) {
        const auto* windows = reinterpret_cast<const Window*>(data);
        order.assign(windows, windows + count);
    }
    if (data)
        XFree(data);
    return order;
}

Window XidOf(wxTopLevelWindow* window)
{
    return GDK_WINDOW_XID(gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())));
}

// Whether the window manager has the first window above the second.
bool StackedAbove(wxTopLevelWindow* upper, wxTopLevelWindow* lower)
{
    const std::vector<Window> order = StackingOrder();
    const auto at = [&order](Window window) { return std::find(order.begin(), order.end(), window); };
    const auto up = at(XidOf(upper));
    const auto down = at(XidOf(lower));
    return up != order.end() && down != order.end() && up > down;
}

CDialogMiniHelp* ShownHelpWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* help = dynamic_cast<CDialogMiniHelp*>(window); help && help->IsShown())
            return help;
    return nullptr;
}

class AHelpWindow : public MainWindowUnderWindowManager, public testing::WithParamInterface<SHelpCase>
{
protected:
    AHelpWindow()
    {
        m_pToolWindows = &m_program;
        m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    }
    ~AHelpWindow() override { SetHelpPopupHost(nullptr); }

    CProgramToolWindowFactory m_program;
    std::unique_ptr<CHelpPopupWindowHost> m_pHelp;
};

} // namespace

// The fault: the help window was modal over the main window; a click on
// the tool brought the tool over it, and every key and click was then
// ignored until Esc.
TEST_P(AHelpWindow, Regression_StaysAboveItsToolWhichGoesOnTakingInput)
{
    const SHelpCase& row = GetParam();
    CDialogMain* main = Start();
    // As the program installs it.
    m_pHelp = std::make_unique<CHelpPopupWindowHost>(main);
    SetHelpPopupHost(m_pHelp.get());
    main->ShowPanel(row.panel);
    IToolWindow* tool = row.panel == EPanel::Element ? static_cast<IToolWindow*>(main->GetElementTool())
                                                     : static_cast<IToolWindow*>(main->GetLayoutTool());
    if (row.panel == EPanel::Element)
        main->GetElementTool()->EditPageProperties();
    Settle();
    wxTopLevelWindow* window = tool->GetWindow();
    // The Element Tool's pages share their ids: the one shown.
    auto* element = dynamic_cast<CDialogElementTool*>(window);
    const auto find = [&](int id) -> wxWindow* {
        if (element)
            return element->Surface(PageKind::Page) ? element->Surface(PageKind::Page)->Find(id) : nullptr;
        return window->FindWindow(id);
    };
    wxWindow* help = find(row.helpId);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->IsShownOnScreen());

    Click(help);
    ASSERT_TRUE(RunEventLoopUntil([] { return ShownHelpWindow() != nullptr; }, std::chrono::seconds(10)));
    CDialogMiniHelp* popup = ShownHelpWindow();
    Settle();
    EXPECT_EQ(popup->GetParent(), window);
    SaveWindowScreenshot(popup, std::string("help_window_over_") + row.name);

    // A click on the tool behind it: the help window stays above the tool.
    wxWindow* field = row.fieldId ? find(row.fieldId) : nullptr;
    Click(field ? field : window);
    EXPECT_TRUE(RunEventLoopUntil([&] { return StackedAbove(popup, window); }, std::chrono::seconds(10)));
    EXPECT_TRUE(ShownHelpWindow() == popup);
    EXPECT_TRUE(window->IsEnabled());

    // Keys reach the box clicked.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(field)) {
        edit->SetInsertionPointEnd();
        m_input.Text("xyz");
        EXPECT_TRUE(RunEventLoopUntil(
            [edit] { return edit->GetValue().Contains("xyz"); }, std::chrono::seconds(10)))
            << edit->GetValue();
    }

    // Esc in the help window closes it.
    popup->Raise();
    popup->SetFocus();
    Settle();
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(popup);
    popup->ProcessWindowEvent(escape);
    EXPECT_TRUE(RunEventLoopUntil([] { return ShownHelpWindow() == nullptr; }, std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(Tools, AHelpWindow, testing::ValuesIn(kHelpCases),
    [](const testing::TestParamInfo<SHelpCase>& info) { return std::string(info.param.name); });
