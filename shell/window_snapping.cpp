// Snapping and dragging of the tool windows.
#include "shell/window_snapping.h"

#include <cstdlib>

// Works out how far windows move to snap or to follow the main window; SnapOffset subtracts in 64
// bits against overflow and still snaps at exactly 4 pixels.
std::optional<int> SnapOffset(int referenceEdge, int windowEdge, bool referenceSizable, bool windowSizable)
{
    if (referenceSizable != windowSizable)
        return std::nullopt;
    const long long d = static_cast<long long>(referenceEdge) - windowEdge;
    if (d > kSnapDistance || d < -kSnapDistance)
        return std::nullopt;
    return static_cast<int>(d);
}

std::optional<CMainWindowMoveTracker::SDrag> CMainWindowMoveTracker::OnMove(int x, int y, bool minimised)
{
    if (minimised)
        return std::nullopt;
    std::optional<SDrag> drag;
    if (HasPosition() && (x != m_nLastX || y != m_nLastY))
        drag = SDrag { x - m_nLastX, y - m_nLastY };
    // The skipped move leaves the position unknown: (0, 0), (100, 100), (110, 95) report nothing,
    // nothing, then (10, -5).
    if (m_bSkipFirstMove) {
        m_bSkipFirstMove = false;
    } else {
        m_nLastX = x;
        m_nLastY = y;
    }
    return drag;
}
