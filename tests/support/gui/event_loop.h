// Event pumping for GUI tests, which run without the application's main
// loop: handle what is queued, or run a loop until a condition holds.
#pragma once

#include <chrono>
#include <functional>

// Handles every pending event and idle task, the way the main loop would
// between two user actions.
void FlushEvents();

// Runs an event loop (timers fire) until done() returns true or the limit
// passes; returns whether done() became true.
bool RunEventLoopUntil(const std::function<bool()>& done,
    std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
