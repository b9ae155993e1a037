// The program's entry: prepares the environment, then runs the application.
#include "shell/main_app.h"

#include <curl/curl.h>

#include <cstdlib>

// Here, not beside the class: the library's object file would otherwise not
// be linked, and wx would run its console stand-in.
wxIMPLEMENT_APP_NO_MAIN(CMainApp);

int main(int argc, char** argv)
{
    // Wayland ignores the window positions that placement and snapping need.
    setenv("GDK_BACKEND", "x11", 0);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    int result = wxEntry(argc, argv);
    curl_global_cleanup();
    return result;
}
