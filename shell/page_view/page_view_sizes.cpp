// The Page View's preview sizes.
#include "shell/page_view/page_view_sizes.h"

#include <algorithm>
#include <charconv>

namespace {

// Holds the rows behind the size combo and does the arithmetic between a frame's outer size, its
// client area and the preview inside it. Each CPageViewSizeList copies the sizes out of the
// constant table, so Set changes that object alone while the labels stay fixed. WindowSizeForView
// adds frame and toolbar around a view, LargestViewSize runs the same sum backwards, and
// ReadCustomViewSize takes typed text only within the limit it is given.
struct SSizeEntry
{
    const char* label;
    SViewSize size;
};

// Row order is part of the contract: kStartUpIndex and kCustomIndex are positions here, so a new
// size must go before them and move all three constants in the header.
constexpr SSizeEntry kSizes[CPageViewSizeList::kCount] = {
    { "640 x 480", { 640, 480 } },
    { "640 x 800", { 640, 800 } },
    { "800 x 480", { 800, 480 } },
    { "800 x 600", { 800, 600 } },
    { "800 x 1000", { 800, 1000 } },
    { "1024 x 600", { 1024, 600 } },
    { "1024 x 768", { 1024, 768 } },
    { "1024 x 1200", { 1024, 1200 } },
    { "1152 x 864", { 1152, 864 } },
    { "1152 x 1300", { 1152, 1300 } },
    { "1280 x 800", { 1280, 800 } },
    { "1280 x 1024", { 1280, 1024 } },
    { "1280 x 1450", { 1280, 1450 } },
    { "1600 x 1200", { 1600, 1200 } },
    { "1680 x 1050", { 1680, 1050 } },
    { "1920 x 1080", { 1920, 1080 } },
    { "1920 x 1200", { 1920, 1200 } },
    // Until the start-up size is recorded and a custom size is entered.
    { "Start-Up", { 100, 100 } },
    { "Custom", { 100, 100 } },
};

// A whole number of pixels from least to most, blanks around it allowed.
std::optional<int32_t> ReadLength(std::string_view text, int32_t least, int32_t most)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    int32_t value = 0;
    // from_chars stops at the first character that is no digit, so the end is checked too: "800px"
    // is refused, as is a number too large for int32_t.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

CPageViewSizeList::CPageViewSizeList()
{
    for (const SSizeEntry& entry : kSizes)
        m_sizes.push_back(entry.size);
}

std::string CPageViewSizeList::Label(int index)
{
    return kSizes[index].label;
}

SViewSize WindowSizeForView(SViewSize window, SViewSize client, int32_t toolbarBottom, SViewSize view)
{
    return { (window.width - client.width) + view.width,
        (window.height - client.height) + toolbarBottom + view.height + 4 };
}

SViewSize ViewSizeInClient(SViewSize client, int32_t viewTop)
{
    return { std::max(client.width, 0), std::max(client.height - viewTop, 0) };
}

SViewSize LargestViewSize(SViewSize window, SViewSize client, int32_t toolbarBottom, SViewSize room)
{
    // An empty view leaves just the surroundings. With a window of 816 x 639, a client area of 800
    // x 600 and a toolbar ending at 40, they take 16 x 83, so a room of 1920 x 1080 leaves 1904 x
    // 997. A room smaller than the surroundings gives a negative limit, which ReadCustomViewSize
    // then refuses for every input.
    const SViewSize empty = WindowSizeForView(window, client, toolbarBottom, {});
    return { room.width - empty.width, room.height - empty.height };
}

std::optional<SViewSize> ReadCustomViewSize(
    std::string_view width, std::string_view height, SViewSize largest)
{
    const std::optional<int32_t> w = ReadLength(width, 1, largest.width);
    const std::optional<int32_t> h = ReadLength(height, 0, largest.height);
    if (!w || !h)
        return std::nullopt;
    return SViewSize { *w, *h };
}

std::string CustomViewSizeRefusal(SViewSize largest)
{
    return "The preview must fit on the screen: type a width from 1 to " + std::to_string(largest.width)
        + " and a height from 0 to " + std::to_string(largest.height) + " pixels.";
}

std::string FormatViewWidth(int32_t width)
{
    return std::to_string(width);
}

std::string FormatViewHeight(int32_t height)
{
    return height < 1 ? "0" : std::to_string(height);
}
