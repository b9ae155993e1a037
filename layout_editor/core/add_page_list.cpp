/*
 * Maps between pages and list positions: VisibleRows lays out at most six rows from the scroll
 * offset, and Press tests a point against those same rows, so what is drawn and what is hit agree.
 * A press on the strip sets the offset instead, and ThumbTop turns it back into pixels. The page
 * list is fixed at construction, so the offset's bounds do not change.
 */
#include "layout_editor/core/add_page_list.h"

#include <algorithm>

namespace {

constexpr int32_t kRowLeft = 28;
constexpr int32_t kRowTop = 22;
constexpr int32_t kRowStep = 60;
constexpr int32_t kStripHeight = 320;

} // namespace

CAddPageList::CAddPageList(std::vector<CPageListEntry> pages, int32_t rowWidth, int32_t rowHeight)
    : m_vecPages(std::move(pages))
    , m_nRowWidth(rowWidth)
    , m_nRowHeight(rowHeight)
{
}

int32_t CAddPageList::ThumbTop() const
{
    // HasScrollStrip guarantees more than 5 pages, so the divisor is at least 1. With 10 pages and
    // scroll 2 the thumb is at 2 * 320 / 5 + 3 = 131.
    return HasScrollStrip() ? m_nScroll * kStripHeight / (PageCount() - 5) + 3 : 0;
}

std::vector<CAddPageList::CRow> CAddPageList::VisibleRows() const
{
    std::vector<CRow> rows;
    const int32_t count = std::min(PageCount() + 1, 6);
    for (int32_t row = 0; row < count; ++row) {
        // Row r shows page s + r - 1; with s = 0 the first row is the new page.
        const int32_t page = m_nScroll + row - 1;
        if (page >= PageCount()) {
            break;
        }
        const int32_t top = kRowTop + row * kRowStep;
        rows.push_back({ RECT { kRowLeft, top, kRowLeft + m_nRowWidth, top + m_nRowHeight }, page });
    }
    return rows;
}

std::optional<int32_t> CAddPageList::Press(int32_t x, int32_t y)
{
    if (x < kStripLeft) {
        for (const CRow& row : VisibleRows()) {
            const RECT& r = row.m_rect;
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
                return row.m_nPage + 1;
            }
        }
        return std::nullopt;
    }
    if (!HasScrollStrip()) {
        return std::nullopt;
    }
    // Above 325 pages the step would be 0 pixels a page.
    const int32_t step = std::max(1, kStripHeight / (PageCount() - 5));
    // At the largest offset, PageCount() - 5, the sixth row shows the last page. With 10 pages the
    // step is 64, so y = 131 gives scroll 2, matching ThumbTop; points above or below the strip
    // clamp to its ends.
    m_nScroll = std::clamp((y - 3) / step, 0, PageCount() - 5);
    return std::nullopt;
}
