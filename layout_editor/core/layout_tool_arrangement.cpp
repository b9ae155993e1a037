/*
 * Computes rectangles from a client area, a list width and the tool row's state, without touching
 * a window. ArrangeControls first enlarges the client to a least size, sets three panels side by
 * side in it and then hangs the buttons from the panels' edges. The tool row hangs from the layout
 * view and can also be placed alone. Its table decides which buttons show, and the table's last
 * entry gives the panel width that the least client size and the grip limit both preserve.
 */
#include "layout_editor/core/layout_tool_arrangement.h"

#include "layout_editor/core/layout_tool_ids.h"

#include <algorithm>
#include <iterator>

namespace {

RECT Sized(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return RECT { left, top, left + width, top + height };
}

struct TopRowButton
{
    int id;
    int32_t offset;
    // The layout panel's width from which the button shows.
    int32_t leastPanelWidth;
};

// The last row must keep the largest leastPanelWidth, because WholeToolRowWidth reads only that
// one. A button's right edge lies at 9 + offset + 31 in the panel: kRotate ends at 372, and its
// least width of 387 leaves 15 pixels beside it.
constexpr TopRowButton kTopRow[] = {
    { layout_tool_id::kDeleteTopRow, 8, 0 },
    { layout_tool_id::kMoveUp, 48, 0 },
    { layout_tool_id::kMoveDown, 81, 0 },
    { layout_tool_id::kMoveLeft, 119, 0 },
    { layout_tool_id::kMoveRight, 152, 0 },
    { layout_tool_id::kWrap, 190, 0 },
    { layout_tool_id::kPeel, 223, 280 },
    { layout_tool_id::kAddSpaces, 261, 318 },
    { layout_tool_id::kRemoveSpaces, 294, 349 },
    { layout_tool_id::kRotate, 332, 387 },
};

constexpr int kButtonColumn[] = {
    layout_tool_id::kInsertTop,
    layout_tool_id::kInsertBottom,
    layout_tool_id::kInsertLeft,
    layout_tool_id::kInsertRight,
    layout_tool_id::kCopyToList,
    layout_tool_id::kDelete,
};

// Below the column's last button (its top 62 + 5 × 55 below the panel's,
// 40 high) come 15 pixels, then the two work-space buttons (105) and 15
// more above the client's bottom.
constexpr int32_t kLeastClientHeight = 68 + 62 + 5 * 55 + 40 + 15 + 105 + 15;

// The layout panel's width from which the whole tool row shows.
constexpr int32_t WholeToolRowWidth()
{
    return std::prev(std::end(kTopRow))->leastPanelWidth;
}

} // namespace

RECT GetLayoutViewRect(const RECT& layoutPanel, bool toolRowShown)
{
    RECT view { layoutPanel.left + 9, layoutPanel.top + 11, layoutPanel.right - 9, layoutPanel.bottom - 11 };
    // Makes room for the buttons: the view then starts 51 below the panel's top, and the row,
    // placed 35 above the view, covers 16 to 47.
    if (toolRowShown) {
        view.top += 40;
    }
    return view;
}

std::vector<CControlPlacement> UpdateTopToolRow(const RECT& layoutPanel, bool toolRowShown)
{
    const RECT view = GetLayoutViewRect(layoutPanel, toolRowShown);
    const int32_t panelWidth = layoutPanel.right - layoutPanel.left;
    std::vector<CControlPlacement> placements;
    for (const TopRowButton& button : kTopRow) {
        // Hidden buttons get a placement too, so that a caller applying the result also hides
        // those shown before.
        placements.push_back({ button.id, Sized(view.left + button.offset, view.top - 35, 31, 31),
            toolRowShown && panelWidth >= button.leastPanelWidth });
    }
    return placements;
}

CLayoutToolArrangement ArrangeControls(const RECT& clientArea, int32_t listWidth, bool toolRowShown)
{
    RECT client = clientArea;
    client.right = std::max(client.right, client.left + listWidth + 270);
    client.bottom = std::max(client.bottom, client.top + kLeastClientHeight);

    CLayoutToolArrangement result;
    RECT& layout = result.m_rcLayoutPanel;
    // The layout panel is as wide as the client less listWidth. With a client from 0 to 1000 and a
    // list width of 250 it spans 8 to 758, the button panel 763 to 823 and the list panel 828 to
    // 995.
    layout = RECT { 8, client.top + 68, client.right - listWidth - client.left + 8, client.bottom - 7 };
    result.m_rcButtonPanel = RECT { layout.right + 5, layout.top, layout.right + 65, layout.bottom };
    result.m_rcListPanel = RECT { layout.right + 70, layout.top, client.right - 5, layout.bottom };
    result.m_rcLayoutView = GetLayoutViewRect(layout, toolRowShown);

    const RECT& buttons = result.m_rcButtonPanel;
    const int32_t columnLeft = buttons.left + 5;
    const int32_t columnWidth = (buttons.right - 5) - columnLeft;
    auto& controls = result.m_vecControls;
    controls.push_back({ layout_tool_id::kToolRow, Sized(columnLeft, buttons.top + 17, columnWidth, 30) });
    int32_t top = buttons.top + 62;
    for (int id : kButtonColumn) {
        controls.push_back({ id, Sized(columnLeft, top, columnWidth, 40) });
        top += 55;
    }
    const RECT spaceOut = Sized(columnLeft, client.bottom - 15 - 50, columnWidth, 50);
    controls.push_back(
        { layout_tool_id::kWorkSpaceIn, Sized(columnLeft, spaceOut.top - 55, columnWidth, 50) });
    controls.push_back({ layout_tool_id::kWorkSpaceOut, spaceOut });

    const RECT& list = result.m_rcListPanel;
    result.m_rcListPane = RECT { list.left + 7, list.top + 13, list.right - 7, list.bottom - 32 };
    const RECT& pane = result.m_rcListPane;
    controls.push_back({ layout_tool_id::kImport, Sized(pane.left, pane.bottom + 4, 69, 21) });
    // Export is 69 wide like Import unless the pane is too narrow: at a list width of 200 the pane
    // is 103 wide, and Export shrinks to 30.
    controls.push_back({ layout_tool_id::kExport,
        RECT { pane.left + 73, pane.bottom + 4, std::min(pane.left + 142, pane.right), pane.bottom + 25 } });

    for (const CControlPlacement& placement : UpdateTopToolRow(layout, toolRowShown)) {
        controls.push_back(placement);
    }
    return result;
}

CClientSize LeastLayoutToolClientSize(int32_t listWidth, int32_t headerWidth)
{
    // The layout panel takes the client's width less the list's.
    return { std::max(listWidth + WholeToolRowWidth(), headerWidth + 8), kLeastClientHeight };
}

std::optional<int32_t> ListWidthFromGrip(const RECT& client, int32_t x, int32_t currentWidth)
{
    const int32_t clientWidth = client.right - client.left;
    int32_t width = client.right - x + 103;
    // In a client 1000 wide the limit is 613: a grip at x = 800 gives 303, while x = 400 would
    // give 703 and is cut to 613. Cutting before the comparison with currentWidth means that
    // dragging on past the limit reports no further change.
    if (clientWidth < width + WholeToolRowWidth()) {
        width = clientWidth - WholeToolRowWidth();
    }
    if (width <= 160 || width == currentWidth) {
        return std::nullopt;
    }
    return width;
}
