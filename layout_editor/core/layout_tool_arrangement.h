// Where the Layout Tool's panels and controls go for a given client size, as
// plain functions so that the window only applies the result.
#pragma once

#include "model/types.h"

#include <optional>
#include <vector>

struct CControlPlacement
{
    int m_nId = 0;
    RECT m_rect {};
    bool m_bVisible = true;
};

struct CLayoutToolArrangement
{
    RECT m_rcLayoutPanel {};
    RECT m_rcButtonPanel {};
    RECT m_rcListPanel {};
    // The template list pane inside the list panel.
    RECT m_rcListPane {};
    RECT m_rcLayoutView {};
    // The button column, the list's Import and Export and the top tool row.
    std::vector<CControlPlacement> m_vecControls;
};

// The client area is taken as at least listWidth + 270 wide and 580 high:
// below that height the column's work-space buttons would run into its
// Delete button.
CLayoutToolArrangement ArrangeControls(const RECT& client, int32_t listWidth, bool toolRowShown);

struct CClientSize
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

// The smallest client size at which every control shows: the whole tool row
// beside the list, the header row (headerWidth from the left edge) and the
// column without overlaps.
CClientSize LeastLayoutToolClientSize(int32_t listWidth, int32_t headerWidth);

// The layout panel less 9 pixels left and right and 11 at the top and the
// bottom, and 40 more at the top while the tool row shows.
RECT GetLayoutViewRect(const RECT& layoutPanel, bool toolRowShown);

// The ten buttons of the tool row, 31 pixels square above the view; hidden
// with the row, and the last four only where the panel is wide enough.
std::vector<CControlPlacement> UpdateTopToolRow(const RECT& layoutPanel, bool toolRowShown);

// The list panel's width while its grip is dragged to x (client
// coordinates): client.right - x + 103, leaving the layout panel wide
// enough for the whole tool row (387 pixels); nothing when that is 160 or
// less or no change.
std::optional<int32_t> ListWidthFromGrip(const RECT& client, int32_t x, int32_t currentWidth);
