// The main window's messages from its tool windows, the snapping and
// dragging of the tool windows, its sizing and its timers.
#include "shell/dialog_main.h"

#include "controls/main_window_messages.h"
#include "controls/tool_windows.h"
#include "shell/main_window_ids.h"
#include "shell/window_frame.h"

#include <glib.h>
#include <wx/panel.h>

void CDialogMain::OnMessage(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kUwmShowElementCommonTab:
        ShowElementPanel();
        m_pElementTool->ShowCommonTab();
        break;
    case kUwmSnapThemeWindow:
        SnapToMainAndPageView(m_pThemeWindow ? m_pThemeWindow->GetWindow() : nullptr);
        break;
    case kUwmSnapLayoutWindow:
        SnapToMainAndPageView(m_pLayoutTool ? m_pLayoutTool->GetWindow() : nullptr);
        break;
    case kUwmSnapElementWindow:
        SnapToMainAndPageView(m_pElementTool ? m_pElementTool->GetWindow() : nullptr);
        break;
    case kUwmSnapColorWindow:
        SnapToMainAndPageView(m_pColorWindow ? m_pColorWindow->GetWindow() : nullptr);
        break;
    case kUwmSnapPageView:
        if (PageViewWindow())
            SnapLeftEdge(this, PageViewWindow());
        break;
    case kUwmShowColorPanel:
        ShowColorPanel();
        break;
    case kUwmEditPageProperties:
        ShowElementPanel();
        // A tool window without page properties leaves them to a small
        // dialog for the page's file name and title.
        if (m_pElementTool && !m_pElementTool->EditPageProperties())
            m_pCommands->RenameCurrentPage();
        break;
    default:
        event.Skip();
    }
}

void CDialogMain::SnapToMainAndPageView(wxTopLevelWindow* window)
{
    if (!window)
        return;
    SnapTopEdge(this, window);
    if (PageViewWindow())
        SnapTopEdge(PageViewWindow(), window);
}

bool CDialogMain::FramesAtRest(wxTopLevelWindow* reference, wxTopLevelWindow* window) const
{
    // A window the window manager is still bringing back from minimised
    // tells of moves on its way: snapped to one of those places, it would
    // end there rather than where it goes.
    return FrameOf(reference).IsAtRest() && FrameOf(window).IsAtRest();
}

void CDialogMain::SnapTopEdge(wxTopLevelWindow* reference, wxTopLevelWindow* window)
{
    if (!HasFrames() || !FramesAtRest(reference, window))
        return;
    const wxRect r = FrameOf(reference).GetRect();
    const wxRect w = FrameOf(window).GetRect();
    if (auto d = SnapOffset(
            r.GetTop(), w.GetTop(), reference->HasFlag(wxRESIZE_BORDER), window->HasFlag(wxRESIZE_BORDER));
        d && *d != 0)
        FrameOf(window).Move(wxPoint(w.GetLeft(), w.GetTop() + *d));
}

void CDialogMain::SnapLeftEdge(wxTopLevelWindow* reference, wxTopLevelWindow* window)
{
    if (!HasFrames() || !FramesAtRest(reference, window))
        return;
    const wxRect r = FrameOf(reference).GetRect();
    const wxRect w = FrameOf(window).GetRect();
    if (auto d = SnapOffset(
            r.GetLeft(), w.GetLeft(), reference->HasFlag(wxRESIZE_BORDER), window->HasFlag(wxRESIZE_BORDER));
        d && *d != 0)
        FrameOf(window).Move(wxPoint(w.GetLeft() + *d, w.GetTop()));
}

void CDialogMain::OnMainWindowMoved(const wxPoint& topLeft)
{
    const auto drag = m_moveTracker.OnMove(topLeft.x, topLeft.y, IsIconized());
    if (!drag || !HasFrames())
        return;
    auto follow = [this, &drag](wxTopLevelWindow* window) {
        if (window && window->IsEnabled())
            FrameOf(window).MoveBy(wxPoint(drag->dx, drag->dy));
    };
    if (PageViewWindow() && !PageViewWindow()->IsIconized())
        follow(PageViewWindow());
    for (IToolWindow* tool : ToolWindows())
        if (tool && tool != m_pPageView)
            follow(tool->GetWindow());
}

void CDialogMain::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_bFirstShowPending)
        LayoutPageStrip();
}

void CDialogMain::LayoutPageStrip()
{
    const wxSize client = GetClientSize();
    if (client.x <= 30 || client.y <= 30)
        return;
    if (wxWindow* strip = m_pClient->FindWindow(kIdPageStrip))
        strip->SetSize(5, 55, client.x - 10, client.y - 60);
}

void CDialogMain::OnTimer(wxTimerEvent& event)
{
    switch (event.GetId()) {
    case kTimerOpenCommandLine:
        OpenCommandLineFileWhenIdle();
        break;
    case kTimerAutoSave:
        m_pCommands->AutoSave();
        m_pCommands->RefreshAutoSaveList();
        break;
    case kTimerShowColorPanel:
        PostMainWindowMessage(this, kUwmShowColorPanel);
        break;
    default:
        event.Skip();
    }
}

void CDialogMain::OpenCommandLineFileWhenIdle()
{
    // The timer fires about when the windows are first drawn. What the
    // window system sent meanwhile (their exposures, the window manager's
    // pings, the user's first input) waits in GDK's queue, which the main
    // loop takes one event a turn, beside any timer due: opened from the
    // timer at once, the project came right after the drawing with the
    // window manager still unanswered. Idle here means that no event, timer,
    // resize or drawing waits, and comes before wx's own idle work (the
    // Element Tool's pages).
    if (m_nOpenWhenIdle != 0 || m_bCommandLineHandled)
        return;
    m_nOpenWhenIdle = g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer self) -> gboolean {
            auto* main = static_cast<CDialogMain*>(self);
            main->m_nOpenWhenIdle = 0;
            main->OpenCommandLineFile();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}
