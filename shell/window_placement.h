// Window placements kept between runs: the eleven-number text stored in
// the settings section "WindowStates" under each window's name, and the
// rule that puts a restored window back onto a display.
#pragma once

#include <wx/gdicmn.h>

#include <optional>
#include <string>
#include <vector>

class CWindowFrame;
class ISettingsStore;

// What the stored text holds: flags (2 when maximised), the show command,
// the minimised and maximised positions, the normal rectangle (left, top,
// right, bottom) and whether the window was visible.
struct SWindowState
{
    unsigned flags = 0;
    unsigned showCommand = 1;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int visible = 0;
};

// The show commands written for a minimised, a maximised and a normal window.
inline constexpr unsigned kShowMinimized = 2;
inline constexpr unsigned kShowMaximized = 3;
inline constexpr unsigned kShowNormal = 1;

std::string FormatWindowState(const SWindowState& state);
// The state, or nothing when the text does not hold eleven numbers.
std::optional<SWindowState> ParseWindowState(const std::string& text);

// The rectangle moved into the display it overlaps most, or the nearest
// display when it overlaps none, so that its title bar can be reached; when
// bigger it is shrunk, but not below the smallest size: a rectangle whose
// smallest size is bigger than the display has its top-left corner at the
// display's.
wxRect ClampRectToDisplays(
    const wxRect& rect, const std::vector<wxRect>& displays, const wxSize& minimum = wxSize());
// The stored normal rectangle brought onto the displays in the same way;
// the edges may be anything a damaged text holds.
wxRect StoredRectOnDisplays(
    const SWindowState& state, const std::vector<wxRect>& displays, const wxSize& minimum = wxSize());
// The work areas of the connected displays.
std::vector<wxRect> GetDisplayAreas();

// The stored rectangle is the window's frame (CWindowFrame), whether it
// shows or not; shown is stored as whether the window is visible.
void StoreWindowState(ISettingsStore& store, const CWindowFrame& frame, const std::string& name, bool shown);
// Nothing, with the window untouched, when nothing is stored under the
// name; otherwise the window takes the stored place (a window whose size is
// its own, sized false, only the place) and the answer is whether the
// stored state shows it: true also when the stored text is not usable, so
// that the window shows as it would without it. The window is neither
// shown nor hidden here: the caller shows it once every window has its
// place.
std::optional<bool> RestoreWindowState(
    ISettingsStore& store, const std::string& name, CWindowFrame& frame, bool sized = true);
