// The Page View's preview sizes without its window: the size combo's
// nineteen entries (the last two, "Start-Up" and "Custom", change while the
// program runs), the window size that gives the view a chosen size, and
// the text of the size edits, read back only as a size that fits the
// display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SViewSize
{
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const SViewSize&, const SViewSize&) = default;
};

class CPageViewSizeList
{
public:
    static constexpr int kStartUpIndex = 17;
    static constexpr int kCustomIndex = 18;
    static constexpr int kCount = 19;

    CPageViewSizeList();

    static std::string Label(int index);
    SViewSize Get(int index) const { return m_sizes[static_cast<size_t>(index)]; }
    void Set(int index, SViewSize size) { m_sizes[static_cast<size_t>(index)] = size; }

private:
    std::vector<SViewSize> m_sizes;
};

// The window size that makes the view (w x h) below a toolbar whose last
// edit ends at toolbarBottom: the frame's own width and height kept, plus
// the toolbar and the 4-pixel gap above the view.
SViewSize WindowSizeForView(SViewSize window, SViewSize client, int32_t toolbarBottom, SViewSize view);

// The view's size in a client area of that size under the toolbar: never
// negative.
SViewSize ViewSizeInClient(SViewSize client, int32_t viewTop);

// The largest view whose window (WindowSizeForView) fits into the room.
SViewSize LargestViewSize(SViewSize window, SViewSize client, int32_t toolbarBottom, SViewSize room);

// The custom size typed into the width and height edits: whole numbers of
// pixels up to the largest size, a width of at least 1 (no window is 0
// pixels wide) and a height of at least 0; nothing for any other text.
std::optional<SViewSize> ReadCustomViewSize(
    std::string_view width, std::string_view height, SViewSize largest);

// What the user is told when the edits hold no such size.
std::string CustomViewSizeRefusal(SViewSize largest);

// The texts of the width and height edits: "%d", and "0" for a height
// below 1.
std::string FormatViewWidth(int32_t width);
std::string FormatViewHeight(int32_t height);
