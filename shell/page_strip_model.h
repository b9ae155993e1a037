// The page strip without its window: where the emblem, the Add and Delete
// buttons and the page tabs go in a strip of a given size, the tab widths,
// what each tab's text shows and where, which part a click falls on
// (buttons before tabs, against the tabs as last drawn), and the drag of
// the current tab along the row.
#pragma once

#include "model/text/fit_text.h"
#include "model/types.h"

#include <optional>
#include <string>
#include <vector>

// The sizes of the strip's pictures; a picture that did not load is 0 x 0.
struct SPageStripPictureSizes
{
    int emblemWidth = 0;
    int emblemHeight = 0;
    int addWidth = 0;
    int addHeight = 0;
    int deleteWidth = 0;
    int deleteHeight = 0;
};

// One tab as drawn: its pieces go from x over width, from top over height.
struct SPageTab
{
    int x = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    int textTop = 0;
    // The height a name alone is centred in: the current tab's, for all.
    int textHeight = 0;
    bool current = false;
    // Where a click selects the page.
    RECT hit {};
};

// One line of a tab's text, placed and cut to fit.
struct STabTextLine
{
    std::string text;
    int x = 0;
    int y = 0;
    COLORREF colour = 0;
    // Drawn in the smaller title font (else in the name font).
    bool titleFont = false;

    friend bool operator==(const STabTextLine&, const STabTextLine&) = default;
};

class CPageStripModel
{
public:
    static constexpr int kTabsLeft = 88;
    static constexpr int kCurrentTabTop = 8;
    static constexpr int kOtherTabTop = 11;
    static constexpr COLORREF kTitleColour = RGB(255, 255, 0);
    static constexpr COLORREF kNameColour = RGB(255, 255, 255);

    // The width of every tab, in page order, for the available width: a
    // quarter of it each while there are fewer than four pages; else the
    // current tab takes a quarter (a fifth from eight pages on) and the
    // rest is shared out, the remainder going to the current tab.
    static std::vector<int> TabWidths(int available, int count, int current);

    // Places everything for a strip of width x height with count pages,
    // current the current page's position. Called by every paint.
    void Arrange(int width, int height, int count, int current, const SPageStripPictureSizes& pictures);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetEmblemX() const { return 7; }
    int GetEmblemY() const { return m_nEmblemY; }
    const RECT& GetAddButton() const { return m_rcAdd; }
    const RECT& GetDeleteButton() const { return m_rcDelete; }
    const std::vector<SPageTab>& GetTabs() const { return m_tabs; }
    // The tab under the point, the first in page order; none off the tabs.
    std::optional<int> TabAt(int x, int y) const;

    // A tab's text: with a title, the title in yellow above the name in
    // the title font; without, the name alone in the larger name font. The
    // name is the file name without its extension; each text is cut with
    // ".." to the tab's width. nameFontHeight: the name font's text height.
    static std::vector<STabTextLine> PlanTabText(const SPageTab& tab, const std::string& fileName,
        const std::string& title, const TextWidthMeasure& measureTitleFont, const TextWidthMeasure& measureNameFont,
        int nameFontHeight);

    // A left press: what it falls on. A press on a tab starts a drag.
    enum class EPress
    {
        kNothing,
        kAddButton,
        kDeleteButton,
        kTab,
    };
    struct SPress
    {
        EPress what = EPress::kNothing;
        int page = -1;
    };
    SPress LeftDown(int x, int y);
    void LeftUp() { m_bDragging = false; }

    // A right press on a tab remembers the page the context menu is for.
    std::optional<int> RightDown(int x, int y);
    int GetContextPage() const { return m_nContextPage; }

    // A move of the mouse while a drag may run: the position the current
    // page moves to when the mouse is over another tab with the button
    // held. The drag stops when the button is up or the mouse left the
    // strip; *stopped tells that the strip wants repainting.
    std::optional<int> MouseMove(int x, int y, bool leftDown, int current, bool* stopped);
    // The mouse left the strip: true when that ended a drag.
    bool MouseLeave();
    bool IsDragging() const { return m_bDragging; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nEmblemY = 0;
    RECT m_rcAdd {};
    RECT m_rcDelete {};
    std::vector<SPageTab> m_tabs;
    bool m_bDragging = false;
    int m_nContextPage = -1;
};

// Whether the rectangle holds the point (right and bottom edges outside).
inline bool RectContains(const RECT& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
