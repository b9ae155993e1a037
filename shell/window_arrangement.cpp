// The windows' places at a first start.
#include "shell/window_arrangement.h"

#include <algorithm>

namespace {

// A size between the smallest and the preferred one, as close to the room
// as that allows.
int Fit(int room, int minimum, int preferred)
{
    return std::max(minimum, std::min(preferred, room));
}

// The start of a window of the given length inside [low, high): as asked
// when it fits, moved back from the far end when it does not, and at the
// low end when it is longer than the whole range.
int Within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

SFirstStartPlaces ArrangeFirstStart(const SFirstStartWindows& w)
{
    const wxRect& work = w.workArea;
    const int workRight = work.x + work.width;
    const int workBottom = work.y + work.height;

    // Widths: the Page View gives way to the widest smallest tool window,
    // down to its own smallest width; each tool window takes what is left
    // to the Page View's right.
    const wxSize tools[] = { w.theme.minimum, w.color.minimum, w.layoutTool.minimum, w.elementTool.minimum };
    int toolsMinimumWidth = 0;
    for (const wxSize& minimum : tools)
        toolsMinimumWidth = std::max(toolsMinimumWidth, minimum.x);
    const int pageViewWidth = Fit(work.width - kWindowGap - toolsMinimumWidth, w.pageView.minimum.x,
        w.pageView.preferred.x);
    const int toolRoom = work.width - pageViewWidth - kWindowGap;
    auto toolWidth = [toolRoom](const SFrameSizes& sizes) {
        return Fit(toolRoom, sizes.minimum.x, sizes.preferred.x);
    };
    const int themeWidth = toolWidth(w.theme);
    const int colorWidth = toolWidth(w.color);
    const int layoutWidth = toolWidth(w.layoutTool);
    const int elementWidth = toolWidth(w.elementTool);
    const int groupWidth = std::max({ Fit(work.width, w.main.minimum.x, w.main.preferred.x),
        pageViewWidth + kWindowGap + std::max({ themeWidth, colorWidth, layoutWidth, elementWidth }) });

    // The main window at the top, the group centred.
    SFirstStartPlaces places;
    if (w.mainPlaced) {
        places.main = *w.mainPlaced;
    } else {
        const int left = work.x + std::max(0, (work.width - groupWidth) / 2);
        places.main = wxRect(left, work.y, Fit(work.width, w.main.minimum.x, w.main.preferred.x),
            Fit(work.height, w.main.minimum.y, w.main.preferred.y));
        places.main.x = Within(left, places.main.width, work.x, workRight);
    }

    // Below the main window when there is room; else up over its lower part
    // as far as the bottom of its buttons.
    const int below = places.main.GetBottom() + 1 + kWindowGap;
    const int highest = std::min(below, places.main.y + w.mainButtons.GetBottom() + 1 + kWindowGap);
    auto top = [&](int height) { return height > work.height ? work.y : Within(below, height, highest, workBottom); };
    auto toolLeft = [&](int width) {
        return Within(places.pageView.GetRight() + 1 + kWindowGap, width, work.x, workRight);
    };

    const int pageViewHeight = Fit(workBottom - below, w.pageView.minimum.y, w.pageView.preferred.y);
    places.pageView = wxRect(places.main.x, top(pageViewHeight), pageViewWidth, pageViewHeight);
    places.pageView.x = Within(places.pageView.x, pageViewWidth, work.x, workRight);

    // The Theme window and the Layout Tool as tall as the Page View; the
    // Color window and the Element Tool at their own heights.
    auto besidePageView = [&](const SFrameSizes& sizes, int width, bool pageViewHigh) {
        const int height = pageViewHigh ? Fit(pageViewHeight, sizes.minimum.y, sizes.preferred.y)
                                        : Fit(workBottom - below, sizes.minimum.y, sizes.preferred.y);
        return wxRect(toolLeft(width), top(height), width, height);
    };
    places.theme = besidePageView(w.theme, themeWidth, true);
    places.layoutTool = besidePageView(w.layoutTool, layoutWidth, true);
    places.color = besidePageView(w.color, colorWidth, false);
    places.elementTool = besidePageView(w.elementTool, elementWidth, false);
    return places;
}

wxPoint KeepInsideWorkArea(const wxRect& frame, const wxRect& work)
{
    return wxPoint(Within(frame.x, frame.width, work.x, work.x + work.width),
        Within(frame.y, frame.height, work.y, work.y + work.height));
}
