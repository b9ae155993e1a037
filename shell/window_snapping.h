// The rules by which the main window lines its tool windows up: edges
// within 4 pixels snap together, and a moved main window drags its tool
// windows along. Plain arithmetic, so tests run it without a display.
#pragma once

#include <optional>

// Edges closer than this (in pixels, either way) snap together.
inline constexpr int kSnapDistance = 4;

// The distance to move a window so that its edge lies on the reference
// edge, or nothing when the edges are too far apart or only one of the two
// windows has a sizing frame.
std::optional<int> SnapOffset(int referenceEdge, int windowEdge, bool referenceSizable, bool windowSizable);

// Follows the main window's positions. The first move after construction
// only arms the tracker (the window manager's first placement), the second
// records the position, and every later move reports how far the tool
// windows must follow. Moves while the main window is minimised are ignored.
class CMainWindowMoveTracker
{
public:
    struct SDrag
    {
        int dx = 0;
        int dy = 0;
    };

    // The main window's client area moved to (x, y); returns the distance
    // the tool windows must move, if any.
    std::optional<SDrag> OnMove(int x, int y, bool minimised);

    bool HasPosition() const { return m_nLastX != -1 && m_nLastY != -1; }
    // The main window is about to be put at (x, y) by the program: that move
    // drags nothing along.
    void ExpectMoveTo(int x, int y)
    {
        m_nLastX = x;
        m_nLastY = y;
        m_bSkipFirstMove = false;
    }

private:
    int m_nLastX = -1;
    int m_nLastY = -1;
    bool m_bSkipFirstMove = true;
};
