// How a tool window answers a close request.
#include "controls/tool_window_close.h"

#include <wx/toplevel.h>

void KeepToolWindowWhileOwnerLives(wxTopLevelWindow* window)
{
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent& event) {
        const wxWindow* owner = window->GetParent();
        if (!owner || owner->IsBeingDeleted()) {
            event.Skip();
            return;
        }
        // A forced close cannot be vetoed, but handled here it destroys
        // nothing either.
        if (event.CanVeto())
            event.Veto();
        window->Hide();
    });
}
