// The messages tool windows send to the main window (snap me, show a
// panel), as wx command events whose id keeps the message's number above
// the first private message number.
#pragma once

#include <wx/event.h>

enum EMainWindowMessage : int
{
    kUwmShowElementCommonTab = 100,
    kUwmSnapThemeWindow = 102,
    kUwmSnapLayoutWindow = 104,
    kUwmSnapElementWindow = 106,
    kUwmSnapPageView = 108,
    kUwmSnapColorWindow = 110,
    kUwmShowColorPanel = 112,
    kUwmEditPageProperties = 114,
};

wxDECLARE_EVENT(EVT_MAIN_WINDOW_MESSAGE, wxCommandEvent);

// Handled at once, before the call returns.
void SendMainWindowMessage(wxWindow* mainWindow, EMainWindowMessage message);
// Handled after the current event.
void PostMainWindowMessage(wxWindow* mainWindow, EMainWindowMessage message);
