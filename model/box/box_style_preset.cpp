// The box-style presets.
#include "model/box/box_style_preset.h"

#include "model/box/background_style.h"
#include "model/box/border_style.h"
#include "model/box/layout_box.h"
#include "model/text/colour_shades.h"

namespace {

constexpr RECT Sides(int32_t value)
{
    return { value, value, value, value };
}

constexpr int32_t kRoundCornerSize = 6;

} // namespace

// Border widths and corner types are rewritten for each of the four frame presets, so switching
// from one to another leaves no old line or rounding behind. Colours, corner size and outer style
// are written only for presets that use them and otherwise keep their earlier values.
void ApplyBoxStylePreset(CLayoutBox& box, COLORREF background, int32_t preset, COLORREF border)
{
    box.m_background.m_nKind = kBackColour;
    box.m_background.m_clrColor = background;
    if (preset < kPresetFlat || preset > kPresetDoubleRound) {
        return;
    }
    CBorderStyle& frame = box.m_border;
    const bool bordered = preset == kPresetFlatBorder || preset == kPresetDoubleRound;
    const bool round = preset == kPresetRound || preset == kPresetDoubleRound;
    // Preset 2 gives 1 on each side, preset 4 gives 2, and presets 1 and 3 give 0.
    frame.m_rcWidth = Sides(preset == kPresetFlatBorder ? 1 : preset == kPresetDoubleRound ? 2 : 0);
    if (bordered) {
        frame.m_aclrColor.fill(border);
    }
    frame.m_rcCornerType = Sides(round ? CornerKind::kRound : CornerKind::kNone);
    if (round) {
        frame.m_rcCornerSize = Sides(kRoundCornerSize);
    }
    frame.m_rcInnerWidth = Sides(0);
    frame.m_rcOuterWidth = Sides(preset == kPresetDoubleRound ? 2 : 0);
    if (preset == kPresetDoubleRound) {
        frame.m_rcOuterStyle = Sides(FrameBand::kFlat);
        // The mix is computed once, so a later change of background needs the preset applied
        // again.
        frame.m_aclrOuter.fill(AverageColor(border, background));
    }
}
