// Window placements kept between runs.
#include "shell/window_placement.h"

#include "model/options/settings_store.h"
#include "shell/window_visibility.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr char kSection[] = "WindowStates";

} // namespace

std::string FormatWindowState(const SWindowState& s)
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d,%d", s.flags, s.showCommand, s.minX,
        s.minY, s.maxX, s.maxY, s.left, s.top, s.right, s.bottom, s.visible);
    return text;
}

std::optional<SWindowState> ParseWindowState(const std::string& text)
{
    long long values[11];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 11; ++i) {
        while (p < end && *p == ' ')
            ++p;
        auto [next, ec] = std::from_chars(p, end, values[i]);
        if (ec != std::errc() || values[i] < INT32_MIN || values[i] > UINT32_MAX)
            return std::nullopt;
        p = next;
        if (i < 10) {
            if (p >= end || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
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

wxRect ClampRectToDisplays(const wxRect& rect, const std::vector<wxRect>& displays)
{
    if (displays.empty())
        return rect;
    const wxRect* best = &displays.front();
    long long bestArea = 0;
    for (const wxRect& display : displays) {
        const wxRect overlap = display.Intersect(rect);
        const long long area = overlap.IsEmpty() ? 0 : static_cast<long long>(overlap.width) * overlap.height;
        if (area > bestArea) {
            bestArea = area;
            best = &display;
        }
    }
    wxRect result = rect;
    result.width = std::clamp(result.width, 1, best->width);
    result.height = std::clamp(result.height, 1, best->height);
    result.x = std::clamp(result.x, best->x, best->GetRight() + 1 - result.width);
    result.y = std::clamp(result.y, best->y, best->GetBottom() + 1 - result.height);
    return result;
}

std::vector<wxRect> GetDisplayAreas()
{
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(wxDisplay(i).GetClientArea());
    return areas;
}

void StoreWindowState(ISettingsStore& store, wxTopLevelWindow* window, const std::string& name)
{
    if (!window)
        return;
    SWindowState state;
    state.flags = window->IsMaximized() ? 2 : 0;
    state.showCommand = window->IsIconized() ? kShowMinimized
        : window->IsMaximized()              ? kShowMaximized
                                             : kShowNormal;
    const wxRect r = window->GetRect();
    state.left = r.x;
    state.top = r.y;
    state.right = r.x + r.width;
    state.bottom = r.y + r.height;
    state.visible = window->IsShown() ? 1 : 0;
    store.WriteString(kSection, name, FormatWindowState(state));
}

bool RestoreWindowState(ISettingsStore& store, const std::string& name, wxTopLevelWindow* window)
{
    std::string text;
    if (!store.ReadString(kSection, name, text) || text.empty())
        return false;
    const std::optional<SWindowState> state = ParseWindowState(text);
    if (!state || !window)
        return true;
    const wxRect stored(state->left, state->top, state->right - state->left, state->bottom - state->top);
    window->SetSize(ClampRectToDisplays(stored, GetDisplayAreas()));
    if (state->flags & 2)
        window->Maximize();
    ShowTopLevelWindow(window, state->visible == 1);
    return true;
}
