// The box-style presets.
#include "model/box/box_style_preset.h"

#include "model/box/layout_box.h"
#include "model/text/colour_shades.h"

namespace {

constexpr RECT Sides(int32_t value)
{
    return { value, value, value, value };
}

// Round corners of the Border page's corner kinds.
constexpr int32_t kRoundCorner = 2;
constexpr int32_t kRoundCornerSize = 6;

} // namespace

void ApplyBoxStylePreset(CLayoutBox& box, COLORREF background, int32_t preset, COLORREF border)
{
    box.m_background.m_nKind = 1;
    box.m_background.m_clrColor = background;
    if (preset < 1 || preset > 4) {
        return;
    }
    CBorderStyle& frame = box.m_border;
    const bool bordered = preset == 2 || preset == 4;
    const bool round = preset == 3 || preset == 4;
    frame.m_rcWidth = Sides(preset == 2 ? 1 : preset == 4 ? 2 : 0);
    if (bordered) {
        frame.m_aclrColor.fill(border);
    }
    frame.m_rcCornerType = Sides(round ? kRoundCorner : 0);
    if (round) {
        frame.m_rcCornerSize = Sides(kRoundCornerSize);
    }
    frame.m_rcInnerWidth = Sides(0);
    frame.m_rcOuterWidth = Sides(preset == 4 ? 2 : 0);
    if (preset == 4) {
        frame.m_rcOuterStyle = Sides(0);
        frame.m_aclrOuter.fill(AverageColor(border, background));
    }
}
