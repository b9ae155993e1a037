/*
 * Works out pop-up geometry as plain arithmetic on boxes, with no window involved.
 * StackPopupEntries turns measured texts into entry boxes; the two size functions then wrap those
 * boxes, and PopupEntryAt finds the one a point falls in. The centre and right-edge functions take
 * the finished width, so that samples and captions keep their margins when a long entry has
 * widened the pop-up.
 */
#include "html_editor/core/html_popups.h"

#include <algorithm>

namespace {

constexpr int32_t kTop = 3; // the margin above the first entry and below the last
constexpr int32_t kLeft = 5;

int32_t Bottom(const std::vector<CPopupBox>& entries)
{
    // The entries are stacked downwards, so the last one ends lowest; back() needs the list not to
    // be empty.
    return entries.empty() ? 0 : entries.back().y + entries.back().height;
}

int32_t Widest(const std::vector<CPopupBox>& entries)
{
    int32_t widest = 0;
    for (const CPopupBox& entry : entries) {
        widest = std::max(widest, entry.width);
    }
    return widest;
}

} // namespace

std::string FontSizeEntryText(const CFontSizeEntry& entry)
{
    return entry.pixels == 0 ? std::string("Default") : std::to_string(entry.pixels) + "px";
}

std::vector<CPopupBox> StackPopupEntries(const std::vector<CTextExtent>& texts, int32_t extraHeight)
{
    std::vector<CPopupBox> entries;
    int32_t y = kTop;
    for (const CTextExtent& text : texts) {
        entries.push_back({ kLeft, y, text.width, text.height + extraHeight });
        // Heights of 14 and 16 with extraHeight 2 give boxes at y 3 and 19; Bottom is then 37 and
        // the pop-up 40 high.
        y += text.height + extraHeight;
    }
    return entries;
}

int32_t PopupEntryAt(const std::vector<CPopupBox>& entries, int32_t y)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].y < y && y < entries[i].y + entries[i].height) {
            return int32_t(i);
        }
    }
    return -1;
}

// The samples are centred on x 43 of 90 with the highlight from 3 to 85:
// 5 pixels of room on either side of the widest sample.
CPopupBox FontSelectSize(const std::vector<CPopupBox>& entries)
{
    return { 0, 0, std::max(90, Widest(entries) + 2 * 8), Bottom(entries) + kTop };
}

// Captions end at x 113 of 130 and start at x 5 at the least.
CPopupBox MoreSize(const std::vector<CPopupBox>& entries)
{
    return { 0, 0, std::max(130, Widest(entries) + kLeft + 17), Bottom(entries) + kTop };
}

int32_t FontSelectCentreX(int32_t width)
{
    return width / 2 - 2;
}

int32_t MoreCaptionRight(int32_t width)
{
    return width - 17;
}

CPopupBox KeepOnDisplay(const CPopupBox& popup, const CPopupBox& display)
{
    CPopupBox placed = popup;
    // On a display from 0 to 100, a box 130 wide goes to -30 here and back to 0 below.
    placed.x = std::min(placed.x, display.x + display.width - placed.width);
    placed.y = std::min(placed.y, display.y + display.height - placed.height);
    placed.x = std::max(placed.x, display.x);
    placed.y = std::max(placed.y, display.y);
    return placed;
}

CPopupBox FontSelectOffset(bool wideToolbar, int32_t toolbarHeight)
{
    return { 53, toolbarHeight, 0, 0 };
}

CPopupBox MoreOffset(bool wideToolbar, int32_t toolbarHeight)
{
    return { wideToolbar ? 317 : 217, toolbarHeight, 0, 0 };
}
