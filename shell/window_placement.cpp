// Window placements kept between runs.
#include "shell/window_placement.h"

#include "model/options/settings_store.h"
#include "shell/window_frame.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Turns a window's frame, maximised state and visibility into one comma-separated text in the
// settings store, and back again. Storing copies the live window into an SWindowState and formats
// it; restoring parses the text, fits the rectangle onto the displays connected at that moment and
// only then moves the window. The text may have been damaged, so edges are compared in 64 bits and
// any eleven numbers the parser lets through still give a usable rectangle.
constexpr char kSection[] = "WindowStates";

} // namespace

std::string FormatWindowState(const SWindowState& s)
{
    // At their longest the numbers take 119 characters (two of 10, nine of 11); with ten commas
    // and the terminator that is 130, so nothing is cut off.
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d,%d", s.flags, s.showCommand, s.minX,
        s.minY, s.maxX, s.maxY, s.left, s.top, s.right, s.bottom, s.visible);
    return text;
}

// Spaces may stand before a number but not before a comma, so "1, 2" is read on and "1 ,2" is
// refused. Whatever follows the eleventh number is ignored.
std::optional<SWindowState> ParseWindowState(const std::string& text)
{
    long long values[11];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 11; ++i) {
        while (p < end && *p == ' ')
            ++p;
        auto [next, ec] = std::from_chars(p, end, values[i]);
        // The error is tested first because a failed conversion leaves the value unset. The range
        // covers signed and unsigned 32-bit numbers alike, since both kinds pass through this
        // loop.
        if (ec != std::errc() || values[i] < INT32_MIN || values[i] > UINT32_MAX)
            return std::nullopt;
        p = next;
        if (i < 10) {
            if (p >= end || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
    // A number too big for a signed field is pinned, not wrapped: 4294967295 becomes 2147483647.
    auto toInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    SWindowState s;
    s.flags = static_cast<unsigned>(values[0]);
    s.showCommand = static_cast<unsigned>(values[1]);
    s.minX = toInt(values[2]);
    s.minY = toInt(values[3]);
    s.maxX = toInt(values[4]);
    s.maxY = toInt(values[5]);
    s.left = toInt(values[6]);
    s.top = toInt(values[7]);
    s.right = toInt(values[8]);
    s.bottom = toInt(values[9]);
    s.visible = toInt(values[10]);
    return s;
}

namespace {

// A rectangle by its edges in 64 bits: no sum of stored numbers overflows.
struct SEdges
{
    long long left;
    long long top;
    long long right;
    long long bottom;
};

SEdges EdgesOf(const wxRect& r)
{
    return { r.x, r.y, static_cast<long long>(r.x) + r.width, static_cast<long long>(r.y) + r.height };
}

// Ranges that lie apart give a negative difference, which is raised to 0; 0 to 100 and 80 to 200
// share 20.
long long Overlap(long long a0, long long a1, long long b0, long long b1)
{
    return std::max(0LL, std::min(a1, b1) - std::max(a0, b0));
}

int ToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// How far apart two ranges are; 0 when they meet.
long long Gap(long long a0, long long a1, long long b0, long long b1)
{
    return std::max({ 0LL, b0 - a1, a0 - b1 });
}

// Chooses one display, then settles the size before the position, because the furthest allowed
// left and top depend on the final width and height.
wxRect ClampEdgesToDisplays(const SEdges& e, const std::vector<wxRect>& displays, const wxSize& minimum)
{
    const long long width = e.right - e.left;
    const long long height = e.bottom - e.top;
    if (displays.empty())
        return wxRect(ToInt(e.left), ToInt(e.top), ToInt(std::max(1LL, width)), ToInt(std::max(1LL, height)));
    // The display the rectangle overlaps most; else the nearest one.
    const wxRect* best = &displays.front();
    long long bestArea = 0;
    long long bestDistance = -1;
    for (const wxRect& display : displays) {
        const SEdges d = EdgesOf(display);
        const long long area = Overlap(d.left, d.right, e.left, e.right) * Overlap(d.top, d.bottom, e.top, e.bottom);
        const long long dx = Gap(d.left, d.right, e.left, e.right);
        const long long dy = Gap(d.top, d.bottom, e.top, e.bottom);
        // Squares order the displays as the true distances would, without a root. A gap beyond 32
        // bits counts as the largest distance, since its square could overflow.
        const long long distance = dx > INT32_MAX || dy > INT32_MAX ? INT64_MAX : dx * dx + dy * dy;
        // Overlap outranks distance: once a display shares some area, only a larger area replaces
        // it. On a tie the earlier display stays.
        if (area > bestArea || (bestArea == 0 && area == 0 && (bestDistance < 0 || distance < bestDistance))) {
            bestArea = area;
            bestDistance = distance;
            best = &display;
        }
    }
    const SEdges d = EdgesOf(*best);
    // The minimum comes last and so wins over the display: a width of 3000 on a 1920 wide display
    // becomes 1920, or 2000 when the minimum is 2000.
    const long long w = std::max<long long>(std::clamp<long long>(width, 1, std::max(1, best->width)), minimum.x);
    const long long h = std::max<long long>(std::clamp<long long>(height, 1, std::max(1, best->height)), minimum.y);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the window is wider than the display. On a display from 0 to 1920, a window
    // 800 wide with its left edge at 1500 moves to 1120.
    const long long x = std::clamp(e.left, d.left, std::max(d.left, d.right - w));
    const long long y = std::clamp(e.top, d.top, std::max(d.top, d.bottom - h));
    return wxRect(ToInt(x), ToInt(y), ToInt(w), ToInt(h));
}

} // namespace

wxRect ClampRectToDisplays(const wxRect& rect, const std::vector<wxRect>& displays, const wxSize& minimum)
{
    return ClampEdgesToDisplays(EdgesOf(rect), displays, minimum);
}

wxRect StoredRectOnDisplays(const SWindowState& state, const std::vector<wxRect>& displays, const wxSize& minimum)
{
    return ClampEdgesToDisplays({ state.left, state.top, state.right, state.bottom }, displays, minimum);
}

std::vector<wxRect> GetDisplayAreas()
{
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(wxDisplay(i).GetClientArea());
    return areas;
}

void StoreWindowState(ISettingsStore& store, const CWindowFrame& frame, const std::string& name, bool shown)
{
    const wxTopLevelWindow* window = frame.GetWindow();
    if (!window)
        return;
    SWindowState state;
    // Stored apart from the show command, so a window both minimised and maximised keeps this bit,
    // the one that restoring reads.
    state.flags = window->IsMaximized() ? 2 : 0;
    state.showCommand = window->IsIconized() ? kShowMinimized
        : window->IsMaximized()              ? kShowMaximized
                                             : kShowNormal;
    const wxRect r = frame.GetRect();
    state.left = r.x;
    state.top = r.y;
    state.right = r.x + r.width;
    state.bottom = r.y + r.height;
    state.visible = shown ? 1 : 0;
    store.WriteString(kSection, name, FormatWindowState(state));
}

std::optional<bool> RestoreWindowState(
    ISettingsStore& store, const std::string& name, CWindowFrame& frame, bool sized)
{
    std::string text;
    if (!store.ReadString(kSection, name, text) || text.empty())
        return std::nullopt;
    const std::optional<SWindowState> state = ParseWindowState(text);
    wxTopLevelWindow* window = frame.GetWindow();
    if (!state || !window)
        return true;
    // wx gives -1 for a minimum that is not set, which counts as 0 here. The borders are added
    // because the stored rectangle is the whole frame, while this minimum is for the client area.
    const wxSize minimum = window->GetMinClientSize();
    const wxRect rect = StoredRectOnDisplays(*state, GetDisplayAreas(),
        wxSize(std::max(0, minimum.x), std::max(0, minimum.y)) + frame.GetBorders().Size());
    frame.SetRect(rect, sized);
    // Maximised only after the rectangle is set, so that the window has its normal place to go
    // back to.
    if (state->flags & 2)
        window->Maximize();
    return state->visible == 1;
}
