// The main window's and its tool windows' places: kept between runs, and
// arranged on the display at a first start.
#include "shell/dialog_main.h"

#include "controls/tool_windows.h"
#include "model/options/settings_store.h"
#include "shell/window_arrangement.h"
#include "shell/window_frame.h"
#include "shell/window_placement.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/panel.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Where the Page View goes when its stored placement leaves it hidden.
const wxRect kPageViewFallback(100, 200, 750, 700);

// The frame sizes a first start gives the windows that do not keep their
// own: the Page View, and the Theme window and the Layout Tool beside it.
const wxSize kPageViewFrame(500, 800);
const wxSize kToolFrame(700, 800);
// The Page View's smallest height at a first start, for its toolbar and
// some of the page.
constexpr int kPageViewLeastHeight = 300;

const char* const kPlacementNames[] = { "Main", "Page View", "Theme", "Color", "Layout Tool", "Element Tool" };

// The work area of a display wx found, or of the first display.
wxRect WorkAreaOf(int display)
{
    return wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
}

wxSize NonNegative(const wxSize& size)
{
    return wxSize(std::max(0, size.x), std::max(0, size.y));
}

} // namespace

CWindowFrame& CDialogMain::FrameOf(const wxTopLevelWindow* window) const
{
    for (const std::unique_ptr<CWindowFrame>& frame : m_frames)
        if (frame->GetWindow() == window)
            return *frame;
    return *m_frames.front();
}

void CDialogMain::RestoreWindowPlacements()
{
    // Every window takes its place before it shows, so that none moves
    // once it shows: the windows that come back to where they were now,
    // the others at their first places around the main window, once the
    // window manager has told how wide its frames are. Where it tells that
    // before a window shows, the windows show then; elsewhere they show at
    // once and take their first places when it has told.
    ISettingsStore& store = *m_services.pSettings;
    std::set<const wxTopLevelWindow*> placed;
    if (RestoreWindowState(store, "Main", FrameOf(this))) {
        placed.insert(this);
        m_moveTracker.ExpectMoveTo(FrameOf(this).GetRect().x, FrameOf(this).GetRect().y);
    }
    // A Page View its stored state hides comes back at a fixed place.
    wxTopLevelWindow* pageView = PageViewWindow();
    if (const std::optional<bool> shown = RestoreWindowState(store, "Page View", FrameOf(pageView))) {
        placed.insert(pageView);
        if (!*shown)
            FrameOf(pageView).SetRect(ClampRectToDisplays(kPageViewFallback, GetDisplayAreas()));
    }
    // The Color window's size fits its controls: it only takes its place.
    // The Element Tool comes back at its size, which its page area fills.
    for (auto [name, tool, sized] : { std::tuple<const char*, IToolWindow*, bool> { "Theme", m_pThemeWindow, true },
             { "Color", m_pColorWindow, false }, { "Layout Tool", m_pLayoutTool, true },
             { "Element Tool", m_pElementTool, true } })
        if (RestoreWindowState(store, name, FrameOf(tool->GetWindow()), sized))
            placed.insert(tool->GetWindow());
    m_showWindows = [this, placed] {
        m_firstShowLimit.Stop();
        if (placed.size() < std::size(kPlacementNames))
            PlaceWindowsAtFirstStart(placed);
        wxFrame::Show(true);
        // The panel's windows show, the others stay hidden: the Layout
        // panel's, unless another was asked for meanwhile.
        ShowPanel(m_currentPanel);
    };
    if (FrameOf(this).BordersComeBeforeShowing()) {
        FrameOf(this).CallWhenBordersKnown([this] { ShowWindowsAtTheirPlaces(); });
        // A window manager that does not answer leaves the windows where
        // they were put with the borders taken as none.
        m_firstShowLimit.StartOnce(1000);
    } else {
        std::exchange(m_showWindows, nullptr)();
        if (placed.size() < std::size(kPlacementNames))
            FrameOf(this).CallWhenBordersKnown([this, placed] { PlaceWindowsAtFirstStart(placed); });
    }

    m_pElementTool->ShowCurrentPage();
    m_pPageView->RecordStartUpViewSize();
    LayoutPageStrip();
    m_pColorWindow->FitWindowToControls();
}

void CDialogMain::ShowWindowsAtTheirPlaces()
{
    if (m_showWindows)
        std::exchange(m_showWindows, nullptr)();
}

void CDialogMain::StoreWindowPlacements()
{
    ISettingsStore& store = *m_services.pSettings;
    StoreWindowState(store, FrameOf(this), kPlacementNames[0], IsShown());
    if (m_pPageView) {
        const std::array<IToolWindow*, 5> tools = ToolWindows();
        for (size_t i = 0; i < tools.size(); ++i) {
            wxTopLevelWindow* window = tools[i]->GetWindow();
            // A Page View closed with its close box is only put away until
            // the next panel shows it again: it is stored as shown, so that
            // the next start shows it where it was, not at its fallback
            // place.
            StoreWindowState(
                store, FrameOf(window), kPlacementNames[i + 1], window->IsShown() || tools[i] == m_pPageView);
        }
    }
    store.Flush();
}

void CDialogMain::PlaceWindowsAtFirstStart(const std::set<const wxTopLevelWindow*>& placed)
{
    CWindowFrame& mainFrame = FrameOf(this);
    const wxRect main = mainFrame.GetRect();
    // A window not framed yet is taken to have the main window's frame.
    for (const std::unique_ptr<CWindowFrame>& frame : m_frames)
        frame->AssumeBorders(mainFrame.GetBorders());
    auto borders = [](const CWindowFrame& frame) { return frame.GetBorders().Size(); };
    // Its own size, or the one given; its smallest size.
    auto sizes = [&](IToolWindow* tool, const wxSize& given) {
        wxTopLevelWindow* window = tool->GetWindow();
        const wxSize frame = borders(FrameOf(window));
        const wxSize minimum = NonNegative(window->GetMinClientSize()) + frame;
        return SFrameSizes { given == wxDefaultSize ? window->GetClientSize() + frame : given, minimum };
    };

    SFirstStartWindows windows;
    int display = wxDisplay::GetFromPoint(main.GetTopLeft() + main.GetSize() / 2);
    if (display == wxNOT_FOUND)
        display = wxDisplay::GetFromWindow(this);
    windows.workArea = WorkAreaOf(display);
    windows.main = { main.GetSize(), m_minClientSize.Get() + borders(mainFrame) };
    windows.mainButtons = ButtonRowRect();
    windows.mainButtons.Offset(mainFrame.GetBorders().left, mainFrame.GetBorders().top);
    windows.pageView = sizes(m_pPageView, kPageViewFrame);
    // The Page View's toolbar stays whole: its content at its best width.
    const wxWindowList& pageViewContent = PageViewWindow()->GetChildren();
    windows.pageView.minimum
        = wxSize(pageViewContent.empty() ? 0 : pageViewContent.front()->GetBestSize().x, kPageViewLeastHeight)
        + borders(FrameOf(PageViewWindow()));
    windows.theme = sizes(m_pThemeWindow, kToolFrame);
    windows.color = sizes(m_pColorWindow, wxDefaultSize);
    windows.layoutTool = sizes(m_pLayoutTool, kToolFrame);
    m_pElementTool->TakeFullSize();
    windows.elementTool = sizes(m_pElementTool, wxDefaultSize);
    windows.elementTool.minimum = windows.elementTool.preferred;
    if (placed.count(this))
        windows.mainPlaced = main;
    const SFirstStartPlaces places = ArrangeFirstStart(windows);

    // The Color window and the Element Tool keep their own sizes (see
    // above), and so does a window already as big as planned: its frame may
    // not be known yet.
    auto place = [](CWindowFrame& frame, const wxRect& rect, bool sized) {
        if (sized && rect.GetSize() != frame.GetRect().GetSize())
            frame.SetRect(rect);
        else
            frame.Move(rect.GetTopLeft());
    };
    if (!placed.count(this)) {
        m_moveTracker.ExpectMoveTo(places.main.x, places.main.y);
        place(mainFrame, places.main, true);
    }
    for (auto [tool, rect, sized] : { std::tuple { static_cast<IToolWindow*>(m_pPageView), places.pageView, true },
             std::tuple { static_cast<IToolWindow*>(m_pThemeWindow), places.theme, true },
             std::tuple { static_cast<IToolWindow*>(m_pColorWindow), places.color, false },
             std::tuple { static_cast<IToolWindow*>(m_pLayoutTool), places.layoutTool, true },
             std::tuple { static_cast<IToolWindow*>(m_pElementTool), places.elementTool, false } })
        if (!placed.count(tool->GetWindow()))
            place(FrameOf(tool->GetWindow()), rect, sized);
}

void CDialogMain::KeepElementToolOnItsDisplay()
{
    // The Element Tool grows to its largest page once it has made them all,
    // which may take it past the edges of the place it was given; hidden,
    // it is brought back before it shows.
    wxTopLevelWindow* window = m_pElementTool ? m_pElementTool->GetWindow() : nullptr;
    if (!window || !HasFrames())
        return;
    CWindowFrame& frame = FrameOf(window);
    const wxRect rect = frame.GetRect();
    const wxPoint inside
        = KeepInsideWorkArea(rect, WorkAreaOf(wxDisplay::GetFromPoint(rect.GetTopLeft() + rect.GetSize() / 2)));
    if (inside != rect.GetTopLeft())
        frame.Move(inside);
}

void CDialogMain::ResetPageViewPlacement()
{
    wxTopLevelWindow* pageView = PageViewWindow();
    if (!pageView)
        return;
    // A minimised window is brought back first, and placed once the window
    // manager has put it back where it was (a place given meanwhile may
    // lose to that one).
    if (pageView->IsIconized()) {
        pageView->Bind(wxEVT_ICONIZE, &CDialogMain::OnPageViewRestored, this);
        pageView->Iconize(false);
        return;
    }
    PlacePageViewAtHome(pageView);
}

void CDialogMain::OnPageViewRestored(wxIconizeEvent& event)
{
    event.Skip();
    if (event.IsIconized())
        return;
    if (wxTopLevelWindow* pageView = PageViewWindow()) {
        pageView->Unbind(wxEVT_ICONIZE, &CDialogMain::OnPageViewRestored, this);
        PlacePageViewAtHome(pageView);
    }
}

void CDialogMain::PlacePageViewAtHome(wxTopLevelWindow* pageView)
{
    // A window on the screen is not hidden and shown again to be placed: a
    // busy window manager that has not yet taken in the hiding maps it
    // again as it was and then lets go of it, leaving it on the screen
    // without a frame. A hidden one is placed first and shows there.
    FrameOf(pageView).SetRect(kPageViewFallback);
    if (!pageView->IsShown())
        pageView->Show();
    pageView->Raise();
    // A modal window still open, as the Option window whose button asked
    // for this, stays above it: its buttons are the only ones that answer.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->Raise();
    }
}
