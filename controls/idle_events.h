// Idle time as the program hands it out. wx sends every idle cycle's event
// to each top-level window and, beneath it, to all its children; a tool
// window owned by the main window is both, so it and every control in it
// were walked twice a cycle. Here each window is walked once, beneath the
// window that owns it, and idle and update-UI events reach only the windows
// that ask for them (wxWS_EX_PROCESS_IDLE, wxWS_EX_PROCESS_UI_UPDATES): the
// program holds some fifteen hundred windows, and none of the others has a
// handler for either.
#pragma once

#include <wx/app.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// Called once, before the first window is made.
inline void SendIdleEventsOnlyWhereAsked()
{
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
}

// One window's part of the cycle and its children's, as wx's own walk
// (wxWindowBase::SendIdleEvents) gives it, except that a hidden child is
// passed over with everything beneath it: the Element Tool holds some forty
// pages, one or two of them shown, and no hidden control has idle work (a
// child's tab order or layout waiting for idle time is done in the cycle
// after it shows). A window owned by this one is walked, shown or not.
inline bool SendIdleEventsToShownWindows(wxWindow* window, wxIdleEvent& event)
{
    bool more = false;
    window->OnInternalIdle();
    if (wxIdleEvent::GetMode() == wxIDLE_PROCESS_ALL || window->HasExtraStyle(wxWS_EX_PROCESS_IDLE)) {
        event.SetEventObject(window);
        window->HandleWindowEvent(event);
        more = event.MoreRequested();
    }
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel() && !child->IsShown()) {
            continue;
        }
        if (SendIdleEventsToShownWindows(child, event)) {
            more = true;
        }
    }
    return more;
}

// The windows' part of an idle cycle (the application's own part is
// wxAppConsoleBase::ProcessIdle): true when one of them asks for more.
inline bool SendIdleEventsToEachWindowOnce()
{
    bool more = false;
    wxIdleEvent event;
    for (wxWindow* window : wxTopLevelWindows) {
        // An owned window is walked as its owner's child.
        if (window->GetParent() || window->IsBeingDeleted() || wxPendingDelete.Member(window)) {
            continue;
        }
        if (SendIdleEventsToShownWindows(window, event)) {
            more = true;
        }
    }
    wxUpdateUIEvent::ResetUpdateTime();
    return more;
}
