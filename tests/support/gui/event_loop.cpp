// Event pumping for GUI tests.
#include "tests/support/gui/event_loop.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

void FlushEvents()
{
    // Several rounds: handling one event often queues another (a size
    // event queues a paint, a CallAfter queues its call).
    for (int round = 0; round < 5; ++round) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

bool RunEventLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    if (done())
        return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool reached = false;
    wxGUIEventLoop loop;
    wxTimer checker;
    checker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        reached = done();
        if (reached || std::chrono::steady_clock::now() >= deadline)
            loop.Exit();
    });
    checker.Start(5);
    loop.Run();
    checker.Stop();
    return reached;
}
