/*
 * Turns a template library into coloured grid entries and does the arithmetic for placing, hitting
 * and scrolling them. LayoutGridCell and LayoutGridHitTest are inverses and must use the same
 * metrics, column count and scroll offset. SplitName is independent of the grid and fits a name
 * into two lines using the caller's text measurer.
 */
#include "layout_editor/core/layout_list_grid.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/formats/layout_template_library.h"

#include <algorithm>

namespace {

COLORREF Average(COLORREF a, COLORREF b)
{
    // The channels are added as ints, so the sum cannot overflow a byte; halves round down, so 255
    // and 0 give 127.
    return RGB(uint8_t((GetRValue(a) + GetRValue(b)) / 2), uint8_t((GetGValue(a) + GetGValue(b)) / 2),
        uint8_t((GetBValue(a) + GetBValue(b)) / 2));
}

// The start of the UTF-8 sequence before position.
size_t PreviousCharacter(const std::string& text, size_t position)
{
    if (position == 0) {
        return 0;
    }
    size_t at = position - 1;
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them reaches the lead
    // byte, so a two-byte character is passed as one.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

} // namespace

COLORREF TemplateMainColour(const CLayoutBox& root)
{
    const CLayoutBox* box = &root;
    // Stops at the first box that is not a group, or at a group without children, which then
    // supplies its own background.
    while (box->m_nType == int32_t(ElementType::Group) && !box->m_vecChildren.empty()) {
        box = &box->m_vecChildren.front();
    }
    const int32_t type = box->m_nType;
    const CElementData& element = box->m_element;
    // A small box without a title falls through to its ordinary background below.
    if (type >= int32_t(ElementType::SmallBold) && type <= int32_t(ElementType::SmallImageComment)
        && element[SmallBoxSlots::TitleStyle] != SmallBoxSlots::kNoTitle) {
        return element[SmallBoxSlots::TitleBack1];
    }
    if (type == int32_t(ElementType::Advert)) {
        return Average(Average(element[AdvertSlots::BackColor3], element[AdvertSlots::BackColor4]),
            Average(element[AdvertSlots::BackColor1], element[AdvertSlots::BackColor2]));
    }
    const CBackgroundStyle& back = box->m_background;
    switch (back.m_nKind) {
    case kBackColour:
        return back.m_clrColor;
    case kBackGradient:
        return Average(back.m_clrGradient2, back.m_clrGradient1);
    case kBackDecoration:
        return Average(back.m_clrDecoration1, back.m_clrDecorationBack);
    default:
        return 0xF0F0F0;
    }
}

COLORREF EntryTextColour(COLORREF box)
{
    // Mid grey 0x808080 sums to 384 and gets black text; 0x7E7E7E sums to 378 and gets white.
    return GetRValue(box) + GetGValue(box) + GetBValue(box) < 380 ? 0xFFFFFF : 0x000000;
}

std::vector<CLayoutListEntry> MakeLayoutListEntries(const CLayoutTemplateLibrary& templates)
{
    std::vector<CLayoutListEntry> entries;
    for (size_t i = 0; i < templates.m_vecTemplates.size(); ++i) {
        const CLayoutBox& box = templates.m_vecTemplates[i];
        if (CLayoutTemplateLibrary::IsSeparator(box)) {
            continue;
        }
        CLayoutListEntry entry;
        entry.m_clrBox = TemplateMainColour(box);
        entry.m_clrText = EntryTextColour(entry.m_clrBox);
        entry.m_strType = box.GetTypeShortName();
        entry.m_strName = box.m_strTitle;
        // Keeps the library index, which differs from the grid position once a separator has been
        // skipped.
        entry.m_nTemplate = int32_t(i);
        entries.push_back(std::move(entry));
    }
    return entries;
}

CLayoutGridMetrics CLayoutGridMetrics::For(bool pictureView)
{
    if (pictureView) {
        return { 100, 86, 17, 117, 103 };
    }
    return { 48, 48, 12, 60, 60 };
}

int32_t LayoutGridColumns(int32_t clientWidth, const CLayoutGridMetrics& metrics)
{
    // At least one column even in a very narrow window, since LayoutGridCell divides by this
    // count.
    return std::max(1, clientWidth / metrics.m_nStepX);
}

int32_t LayoutGridRows(int32_t entries, int32_t columns)
{
    // Rounds up: 7 entries in 3 columns give 6 / 3 + 1 = 3 rows.
    return entries <= 0 ? 0 : (entries - 1) / std::max(1, columns) + 1;
}

CGridCell LayoutGridCell(int32_t position, int32_t columns, const CLayoutGridMetrics& metrics, int32_t scroll)
{
    const int32_t column = position % columns;
    const int32_t row = position / columns;
    // Position 4 with 3 columns in the picture view is column 1, row 1: x = 18 + 17 + 117 = 152
    // and y = 17 + 103 = 120, less the scroll offset.
    return { kLayoutGridLeftMargin + metrics.m_nGap + column * metrics.m_nStepX,
        metrics.m_nGap + row * metrics.m_nStepY - scroll };
}

int32_t LayoutGridHitTest(int32_t x, int32_t y, int32_t scroll, int32_t clientWidth, int32_t entries,
    const CLayoutGridMetrics& metrics)
{
    const int32_t gridX = x - kLayoutGridLeftMargin;
    const int32_t gridY = y + scroll;
    // Negative values must go first, because C++ division rounds towards zero and would place them
    // in column or row 0.
    if (gridX < 0 || gridY < 0) {
        return -1;
    }
    // Each step begins with its gap, followed by the cell. At x = 152 the remainder is 134 % 117 =
    // 17, the first pixel of a cell; one pixel further left is still gap.
    if (gridX % metrics.m_nStepX < metrics.m_nGap || gridY % metrics.m_nStepY < metrics.m_nGap) {
        return -1;
    }
    const int32_t columns = LayoutGridColumns(clientWidth, metrics);
    const int32_t column = gridX / metrics.m_nStepX;
    // Right of the last column lies no entry (not the next row's first).
    if (column >= columns) {
        return -1;
    }
    const int32_t position = gridY / metrics.m_nStepY * columns + column;
    return position < entries ? position : -1;
}

int32_t LayoutGridScrollMax(int32_t rows, int32_t clientHeight, const CLayoutGridMetrics& metrics)
{
    // One gap lies above the first row, and each row's step holds the cell and one more gap, so
    // the content ends flush with the last cell.
    const int32_t content = metrics.m_nGap + rows * metrics.m_nStepY;
    return clientHeight < content ? content - clientHeight : 0;
}

CSplitName SplitName(const std::string& text, int32_t width, ITextMeasurer& measurer)
{
    if (measurer.TextWidth(text) < width) {
        return { text, {} };
    }
    CSplitName split;
    size_t kept = std::string::npos;
    // Keeps the last blank whose preceding text fits and stops at the first that does not. "Big
    // news today" with room for "Big news" splits there, and the blank stays at the start of the
    // second line.
    for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        if (measurer.TextWidth(text.substr(0, blank)) > width) {
            break;
        }
        kept = blank;
    }
    if (kept != std::string::npos) {
        split = { text.substr(0, kept), text.substr(kept) };
    } else {
        size_t end = PreviousCharacter(text, text.size());
        // Drops whole characters from the end until the rest fits. If not even the first one does,
        // the first line is empty and the second takes the whole text.
        while (end > 0 && measurer.TextWidth(text.substr(0, end)) > width) {
            end = PreviousCharacter(text, end);
        }
        split = { text.substr(0, end), text.substr(end) };
    }
    std::string& second = split.m_strLine2;
    // The dots count only once the line is known to be too wide, so one that just fits keeps all
    // its characters. At 10 pixels a character and a width of 60, eight characters are cut to four
    // plus "..".
    if (measurer.TextWidth(second) > width) {
        const int32_t dots = measurer.TextWidth("..");
        while (!second.empty() && measurer.TextWidth(second) + dots > width) {
            second.erase(PreviousCharacter(second, second.size()));
        }
        second += "..";
    }
    return split;
}
