// The messages to the main window.
#include "controls/main_window_messages.h"

#include <wx/window.h>

// The message number travels as the event's id, so a handler can tell messages apart by it.
wxDEFINE_EVENT(EVT_MAIN_WINDOW_MESSAGE, wxCommandEvent);

void SendMainWindowMessage(wxWindow* mainWindow, EMainWindowMessage message)
{
    if (!mainWindow)
        return;
    wxCommandEvent event(EVT_MAIN_WINDOW_MESSAGE, message);
    event.SetEventObject(mainWindow);
    mainWindow->GetEventHandler()->ProcessEvent(event);
}

void PostMainWindowMessage(wxWindow* mainWindow, EMainWindowMessage message)
{
    if (!mainWindow)
        return;
    // QueueEvent takes ownership and deletes the event once handled, so it must be on the heap.
    auto* event = new wxCommandEvent(EVT_MAIN_WINDOW_MESSAGE, message);
    event->SetEventObject(mainWindow);
    mainWindow->GetEventHandler()->QueueEvent(event);
}
