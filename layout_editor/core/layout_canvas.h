// The few drawing operations the layout views need, so that the drawing of a
// box tree runs on a window's device context and in tests alike.
#pragma once

#include "model/types.h"

#include <string>

// The drawing style's four fonts.
enum class LayoutFont
{
    Name,
    Size,
    Depth,
    Label,
};

struct CTextSize
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

class ILayoutCanvas
{
public:
    virtual ~ILayoutCanvas() = default;
    // A filled rectangle without outline, right and bottom edges excluded.
    virtual void FillRect(const RECT& rect, COLORREF colour) = 0;
    // A rectangle outlined with the black pen and filled with colour.
    virtual void DrawBox(const RECT& rect, COLORREF fill) = 0;
    virtual CTextSize MeasureText(LayoutFont font, const std::string& text) = 0;
    // Text with its top-left corner at (x, y) on a transparent background,
    // cut off outside clip.
    virtual void DrawText(
        LayoutFont font, COLORREF colour, const std::string& text, int32_t x, int32_t y, const RECT& clip)
        = 0;
    // Whether the rectangle meets the part of the canvas being painted; what
    // lies wholly outside it need not be drawn. A canvas painted whole
    // shows everything.
    virtual bool Shows(const RECT&) const { return true; }
};
