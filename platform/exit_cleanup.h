// A clean-up that runs when the program ends: at a normal exit, and when
// SIGTERM or SIGINT ends it (the signal then ends the program as it would
// have without the clean-up, with the same status).
#pragma once

// Arms the clean-up; once per process, early in main. A signal's clean-up
// runs on a thread of its own, since little may run inside a handler; the
// rest of the program goes on meanwhile. The clean-up runs at most once.
void RunCleanupAtExit(void (*cleanup)());
