// The "Select a page to clone" list without a window: which rows show which
// page, where the scroll thumb sits, and what a press chooses or scrolls to.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CPageListEntry
{
    std::string m_strTitle;
    std::string m_strFileName;
};

class CAddPageList
{
public:
    // The choice when the list is closed without one.
    static constexpr int32_t kNoChoice = -999;
    static constexpr int32_t kStripLeft = 179;

    // rowWidth and rowHeight: the row picture's size.
    CAddPageList(std::vector<CPageListEntry> pages, int32_t rowWidth, int32_t rowHeight);

    int32_t PageCount() const { return int32_t(m_vecPages.size()); }
    const std::vector<CPageListEntry>& Pages() const { return m_vecPages; }
    int32_t Scroll() const { return m_nScroll; }
    bool HasScrollStrip() const { return PageCount() > 5; }
    // The scroll thumb's top.
    int32_t ThumbTop() const;

    // The rows that are drawn, top to bottom: the page index each shows,
    // -1 for the new empty page. Only rows with a page are drawn.
    struct CRow
    {
        RECT m_rect;
        int32_t m_nPage = -1;
    };
    std::vector<CRow> VisibleRows() const;

    // A press (or a move with the button held) at the point: a row gives
    // the choice (0 the new page, k the page k - 1); the strip scrolls.
    std::optional<int32_t> Press(int32_t x, int32_t y);

private:
    std::vector<CPageListEntry> m_vecPages;
    int32_t m_nRowWidth;
    int32_t m_nRowHeight;
    int32_t m_nScroll = 0;
};
