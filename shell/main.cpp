// The program's entry: prepares the environment, then runs the application.
#include "model/files/file_size_limit.h"
#include "model/files/temp_folders.h"
#include "platform/exit_cleanup.h"
#include "shell/main_app.h"

#include <curl/curl.h>

#include <cstdlib>

// Here, not beside the class: the library's object file would otherwise not
// be linked, and wx would run its console stand-in.
wxIMPLEMENT_APP_NO_MAIN(CMainApp);

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    // Wayland ignores the window positions that placement and snapping need.
    setenv("GDK_BACKEND", "x11", 0);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Working folders: those of runs that have ended go now, this run's at
    // its end, also when a signal ends it.
    RemoveStaleProjectTempFolders();
    RunCleanupAtExit(&RemoveOwnProjectTempFolders);
    int result = wxEntry(argc, argv);
    curl_global_cleanup();
    return result;
}
