// Where the main window and its tool windows go on the screen: their places
// at a first start, and the rule that brings a restored window back onto a
// display. Plain arithmetic over frame rectangles, so tests run it without a
// display.
#pragma once

#include <wx/gdicmn.h>

#include <optional>

// The gap between two windows placed side by side or one below the other.
inline constexpr int kWindowGap = 5;

// A window's frame sizes: the one it takes when there is room, and the
// smallest it can be (the same for a window of fixed size).
struct SFrameSizes
{
    wxSize preferred;
    wxSize minimum;
};

struct SFirstStartWindows
{
    // The work area of the display that holds the main window.
    wxRect workArea;
    SFrameSizes main;
    // The row of the main window's buttons, relative to its frame's top-left
    // corner: no tool window covers it.
    wxRect mainButtons;
    SFrameSizes pageView;
    SFrameSizes theme;
    SFrameSizes color;
    SFrameSizes layoutTool;
    SFrameSizes elementTool;
    // Where the main window already is, when it has its place (the tool
    // windows then go around it).
    std::optional<wxRect> mainPlaced;
};

struct SFirstStartPlaces
{
    wxRect main;
    wxRect pageView;
    wxRect theme;
    wxRect color;
    wxRect layoutTool;
    wxRect elementTool;
};

// The main window at the top of the work area; the Page View below it on the
// left; the Theme, Color, Layout Tool and Element Tool windows, one shown at
// a time, at one corner to its right, the Theme window and the Layout Tool as
// tall as the Page View. The group is centred and scaled down to fit (the
// Page View first, to its smallest), a tool window still too big for the room
// to the Page View's right moves over it, one too tall for the room below the
// main window moves up over the main window's lower part, but never over its
// buttons (it runs past the work area's bottom instead). A window bigger
// than the work area keeps its smallest size and its top-left corner stays
// at the work area's.
SFirstStartPlaces ArrangeFirstStart(const SFirstStartWindows& windows);

// Where a frame goes to lie inside the work area: moved back from the far
// edges it runs past, and at the area's top-left in a direction it is
// larger than the area.
wxPoint KeepInsideWorkArea(const wxRect& frame, const wxRect& work);
