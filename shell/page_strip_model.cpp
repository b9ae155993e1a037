// The page strip without its window.
#include "shell/page_strip_model.h"

#include "model/files/path_text.h"

#include <algorithm>

// Works out where the strip's parts lie and turns mouse positions into answers, without touching a
// window. Arrange gets the widths from TabWidths and rebuilds the tab list; the press and move
// methods then test points against the rectangles it left, so they answer for the last
// arrangement. LeftDown on a tab sets the drag flag, which MouseMove reads and which MouseMove,
// MouseLeave and LeftUp clear. MouseMove only names a target position; the page order is not
// changed here.
std::vector<int> CPageStripModel::TabWidths(int available, int count, int current)
{
    if (count <= 0)
        return {};
    // A strip narrower than its buttons has no room for tabs at all.
    const int a = std::max(available, 0);
    if (count < 4)
        return std::vector<int>(size_t(count), a / 4);
    // With 700 pixels and 5 pages the base is 175 and the others get 525 / 4 = 131 each. The
    // remainder of 1 makes the current tab 176, so the row fills exactly 700.
    const int base = count < 8 ? a / 4 : a / 5;
    const int others = count - 1;
    std::vector<int> widths(size_t(count), (a - base) / others);
    if (current >= 0 && current < count)
        widths[size_t(current)] = base + (a - base) % others;
    return widths;
}

void CPageStripModel::Arrange(
    int width, int height, int count, int current, const SPageStripPictureSizes& pictures)
{
    m_nWidth = width;
    m_nHeight = height;
    m_nEmblemY = (height - pictures.emblemHeight) / 2;
    const int buttonY = (height - pictures.addHeight + 7) / 2;
    m_rcAdd = { width - 153, buttonY, width - 153 + pictures.addWidth, buttonY + pictures.addHeight };
    m_rcDelete = { width - 50, buttonY, width - 50 + pictures.deleteWidth, buttonY + pictures.deleteHeight };

    const int base = height - 15;
    const std::vector<int> widths = TabWidths(width - 245, count, current);
    m_tabs.assign(size_t(count), SPageTab {});
    int x = kTabsLeft;
    for (int i = 0; i < count; ++i) {
        SPageTab& tab = m_tabs[size_t(i)];
        tab.x = x;
        tab.width = widths[size_t(i)];
        tab.current = i == current;
        tab.top = tab.current ? kCurrentTabTop : kOtherTabTop;
        tab.height = tab.current ? base + 5 : base;
        tab.textTop = tab.current ? 8 : 9;
        tab.textHeight = base + 5;
        // All tabs share the current tab's vertical extent here, so a lower tab is also hit just
        // above and below its picture. For a height of 60, base is 45: the current tab is drawn
        // from 8 to 58, the others from 11 to 56, and every hit area runs from 8 to 58.
        tab.hit = { x, 8, x + tab.width, base + 13 };
        x += tab.width;
    }
}

std::optional<int> CPageStripModel::TabAt(int x, int y) const
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (RectContains(m_tabs[i].hit, x, y))
            return int(i);
    return std::nullopt;
}

std::vector<STabTextLine> CPageStripModel::PlanTabText(const SPageTab& tab, const std::string& fileName,
    const std::string& title, const TextWidthMeasure& measureTitleFont, const TextWidthMeasure& measureNameFont,
    int nameFontHeight)
{
    const std::string name = RemoveExtension(fileName);
    auto centred = [&](const std::string& text, const TextWidthMeasure& measure) {
        return tab.x + (tab.width - measure(text)) / 2;
    };
    if (!title.empty()) {
        const std::string shownTitle = FitTextWithDots(title, tab.width, measureTitleFont);
        const std::string shownName = FitTextWithDots(name, tab.width, measureTitleFont);
        return {
            { shownTitle, centred(shownTitle, measureTitleFont), tab.textTop + 2, kTitleColour, true },
            { shownName, centred(shownName, measureTitleFont), tab.textTop + 17, kNameColour, true },
        };
    }
    const std::string shownName = FitTextWithDots(name, tab.width, measureNameFont);
    return { { shownName, centred(shownName, measureNameFont), (tab.textHeight - nameFontHeight) / 2 + tab.textTop - 5,
        kNameColour, false } };
}

CPageStripModel::SPress CPageStripModel::LeftDown(int x, int y)
{
    // A picture that did not load has no size and cannot be hit.
    if (RectContains(m_rcAdd, x, y))
        return { EPress::kAddButton, -1 };
    if (RectContains(m_rcDelete, x, y))
        return { EPress::kDeleteButton, -1 };
    if (const std::optional<int> tab = TabAt(x, y)) {
        m_bDragging = true;
        return { EPress::kTab, *tab };
    }
    return {};
}

std::optional<int> CPageStripModel::RightDown(int x, int y)
{
    const std::optional<int> tab = TabAt(x, y);
    // A press beside the tabs leaves the remembered page as it was.
    if (tab)
        m_nContextPage = *tab;
    return tab;
}

std::optional<int> CPageStripModel::MouseMove(int x, int y, bool leftDown, int current, bool* stopped)
{
    *stopped = false;
    if (!m_bDragging)
        return std::nullopt;
    const bool inside = x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
    // The button state is checked on each move because a release outside the strip may never reach
    // LeftUp.
    if (!leftDown || !inside) {
        m_bDragging = false;
        *stopped = true;
        return std::nullopt;
    }
    const std::optional<int> tab = TabAt(x, y);
    // Over the buttons, a free place or the current tab there is nothing to move, but the drag
    // goes on.
    if (!tab || *tab == current)
        return std::nullopt;
    return tab;
}

bool CPageStripModel::MouseLeave()
{
    const bool wasDragging = m_bDragging;
    m_bDragging = false;
    return wasDragging;
}
