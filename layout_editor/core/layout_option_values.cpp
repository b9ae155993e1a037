/*
 * Moves eleven colours, a flag and two size rules between a plain value struct and the two objects
 * that store them, the global options and the drawing style. One table says for each colour slot
 * which object and which member it stands for; Read and Write both walk it, so slot i names the
 * same colour in both directions. Read also replaces unknown rule numbers, while Write stores what
 * it holds. The list of target sizes is built separately.
 */
#include "layout_editor/core/layout_option_values.h"

#include "model/box/layout_edit_options.h"
#include "model/options/global_option.h"
#include "model/options/layout_draw_style.h"
#include "model/project/target_size.h"

std::vector<CTargetSizePreset> MakeTargetSizePresets(int32_t customWidth, int32_t customHeight)
{
    std::vector<CTargetSizePreset> presets;
    for (const SSizePreset& preset : kNewProjectResolutions)
        presets.push_back({ preset.label, preset.width, preset.height });
    // Comes last, so the fixed sizes keep their indexes and the custom entry's index equals their
    // count.
    presets.push_back({ "Custom", customWidth, customHeight });
    return presets;
}

const std::array<CLayoutOptionColour, 11>& LayoutOptionColours()
{
    // Each row sets the member pointer that its m_bStyle flag selects and leaves the other null,
    // since Read and Write dereference only the selected one. The row order is also the index
    // order of m_aclrColour, so moving a row moves its slot.
    static const std::array<CLayoutOptionColour, 11> kColours { {
        { 1040, "Name", true, &CLayoutDrawStyle::m_clrName, nullptr },
        { 1041, "Size", true, &CLayoutDrawStyle::m_clrSize, nullptr },
        { 1045, "Lock", true, &CLayoutDrawStyle::m_clrLock, nullptr },
        { 1042, "Depth", true, &CLayoutDrawStyle::m_clrDepth, nullptr },
        { 1043, "Sizing", true, &CLayoutDrawStyle::m_clrResize, nullptr },
        { 1035, "Background", false, nullptr, &CGlobalOption::m_clrLayoutBackground },
        { 1036, "Group", false, nullptr, &CGlobalOption::m_clrLayoutGroup },
        { 1037, "Layout", false, nullptr, &CGlobalOption::m_clrLayoutDefault },
        { 1039, "New Layout", false, nullptr, &CGlobalOption::m_clrLayoutNew },
        { 1038, "Selected Layout", false, nullptr, &CGlobalOption::m_clrLayoutSelected },
        { 1044, "Lock", false, nullptr, &CGlobalOption::m_clrLayoutLockBox },
    } };
    return kColours;
}

CLayoutOptionValues CLayoutOptionValues::Read(const CGlobalOption& options, const CLayoutDrawStyle& style)
{
    CLayoutOptionValues values;
    const auto& colours = LayoutOptionColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        values.m_aclrColour[i]
            = colours[i].m_bStyle ? style.*(colours[i].m_pStyleField) : options.*(colours[i].m_pOptionField);
    }
    values.m_bMinimizeGroupLayout = options.m_bMinimizeGroupLayout;
    // A stored number other than kSameRatio or kNearest reads as kWidest, so the result is one of
    // three rules. The increase rule below falls back to kRightmost in the same way.
    values.m_nReduceType = options.m_nLayoutReduceType == LayoutReduce::kSameRatio
            || options.m_nLayoutReduceType == LayoutReduce::kNearest
        ? options.m_nLayoutReduceType
        : LayoutReduce::kWidest;
    values.m_nIncreaseType = options.m_nLayoutIncreaseType == LayoutIncrease::kSameRatio
            || options.m_nLayoutIncreaseType == LayoutIncrease::kNearest
        ? options.m_nLayoutIncreaseType
        : LayoutIncrease::kRightmost;
    return values;
}

void CLayoutOptionValues::Write(CGlobalOption& options, CLayoutDrawStyle& style) const
{
    const auto& colours = LayoutOptionColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        if (colours[i].m_bStyle) {
            style.*(colours[i].m_pStyleField) = m_aclrColour[i];
        } else {
            options.*(colours[i].m_pOptionField) = m_aclrColour[i];
        }
    }
    options.m_bMinimizeGroupLayout = m_bMinimizeGroupLayout;
    options.m_nLayoutReduceType = m_nReduceType;
    options.m_nLayoutIncreaseType = m_nIncreaseType;
}
