// How a tool window answers a close request: it lives as long as the
// window that owns it, so a close request only hides it until its owner
// shows it again.
#pragma once

class wxTopLevelWindow;

// From now on a close request to the window (its close box, Alt+F4, the
// window menu, or a Close call, forced or not) hides it while its owner
// lives; only the owner's going ends it. A window without an owner closes
// as usual.
void KeepToolWindowWhileOwnerLives(wxTopLevelWindow* window);
