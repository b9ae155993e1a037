// A top-level window's frame rectangle as the program keeps it: where the
// frame the window manager puts around the window lies, whether the window
// shows or not. wx's rectangles cannot serve: wx learns a window's frame
// only once it shows, openbox clears the frame of a hidden window, and wx
// shares what it learns between windows with the same decorations, so wx's
// rectangle of a hidden window, or of a shown one after another was hidden,
// is off by the frame. This reads the frame where the window shows, keeps
// the place of a hidden window, and puts a window shown again back where it
// was.
#pragma once

#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include <functional>
#include <optional>

class wxTopLevelWindow;
typedef struct _GtkWidget GtkWidget;

// The widths of the frame around the client area.
struct SFrameBorders
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    wxSize Size() const { return wxSize(left + right, top + bottom); }
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const SFrameBorders&) const = default;
};

class CWindowFrame
{
public:
    // Follows the window from now on; the window may go first.
    explicit CWindowFrame(wxTopLevelWindow* window);
    ~CWindowFrame();
    CWindowFrame(const CWindowFrame&) = delete;
    CWindowFrame& operator=(const CWindowFrame&) = delete;

    wxTopLevelWindow* GetWindow() const { return m_window.get(); }

    // The frame: where the window shows, or where it shows next. Its size is
    // the client area's with the frame's borders around it; for a window
    // the window manager has not framed yet, or has not yet given the size
    // that fits its borders, the size it was given.
    wxRect GetRect() const;
    // Puts the frame there. While the borders are unknown the client area
    // takes the whole size, and gives the borders their room once the window
    // is framed. A window whose size is its own (sized false) is only moved,
    // and keeps the size given as its frame's until it is framed.
    void SetRect(const wxRect& frame, bool sized = true);
    void Move(const wxPoint& topLeft);
    // Moves from where the program last put the window or the user left it
    // (the screen may not show an earlier move yet).
    void MoveBy(const wxPoint& distance);

    // False while the window manager draws the window's frame where the
    // window is not: as it animates a minimised window back onto the
    // screen, the frame passes through places and sizes on its way, only
    // its title bar high, and a place read then is none the window keeps.
    bool IsAtRest() const;

    // The borders the window manager put around the window; empty while it
    // has not framed it (and always without a window manager).
    const SFrameBorders& GetBorders() const { return m_borders; }
    // The borders to count with until the window is framed: those of a
    // window with the same decorations.
    void AssumeBorders(const SFrameBorders& borders);
    // Whether the borders are known, or asked for so that they come before
    // the window first shows (from a window manager that tells them on
    // request).
    bool BordersComeBeforeShowing() const { return m_bBordersKnown || m_bBordersRequested; }
    // Runs the action once the borders are known, after the event that told
    // them (at once when they are known already).
    void CallWhenBordersKnown(std::function<void()> action);
    // Hears where the user or the window manager moved the window (not the
    // program's own moves).
    void SetMovedHandler(std::function<void(const wxPoint& topLeft)> handler) { m_onMoved = std::move(handler); }

private:
    static void OnShow(GtkWidget*, CWindowFrame* self);
    static int OnMap(GtkWidget*, void*, CWindowFrame* self);
    static int OnConfigure(GtkWidget*, void*, CWindowFrame* self);
    static int OnProperty(GtkWidget*, void* event, CWindowFrame* self);

    bool IsOnScreen() const;
    wxSize ClientSize() const;
    // The client area's top-left corner on the screen now, for a window on
    // it, and the frame's.
    wxPoint OriginOnScreen() const;
    wxPoint TopLeftOnScreen() const;
    // Asks for the frame's place. The window manager carries the move of a
    // window on the screen out later.
    void AskToMove(const wxPoint& topLeft);
    void Resize(const wxSize& client);
    // Gives the pending frame's size its client area, once the borders are
    // known, and lets it go once the window manager has answered.
    void SettlePendingSize();
    // Reads the borders of a window on the screen, or the ones the window
    // manager told for a window not shown yet.
    void ReadBorders();
    // Asks the window manager for the borders it will put around the
    // window; the answer comes as a property of the window.
    void RequestBorders();
    // Takes what the window manager told.
    void FollowScreen();

    wxWeakRef<wxTopLevelWindow> m_window;
    GtkWidget* m_pWidget = nullptr;
    wxPoint m_topLeft;
    SFrameBorders m_borders;
    bool m_bBordersKnown = false;
    bool m_bBordersRequested = false;
    // The frame size given before the borders were known; a window whose
    // size is its own only reports it.
    std::optional<wxSize> m_pendingSize;
    bool m_bPendingSized = false;
    // Once the borders are known the client area is asked for the pending
    // frame less the borders. Until the window manager answers, the screen
    // still shows this size and the frame is the pending one.
    std::optional<wxSize> m_sizeBeforeAnswer;
    // The client area asked for before the borders were known.
    std::optional<wxSize> m_sizeAskedUnframed;
    // Shown again: the window manager's first place is replaced by ours.
    bool m_bPlacePending = false;
    bool m_bMapSeen = false;
    // Where the client area was when the program last moved the window on
    // the screen. The window manager carries a move out later: until the
    // screen shows another place, a reading of this one is the place before
    // the move, not a move of the user's.
    std::optional<wxPoint> m_originBeforeMove;
    std::function<void()> m_whenBordersKnown;
    std::function<void(const wxPoint&)> m_onMoved;
};
