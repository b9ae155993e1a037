// The two options that decide which boxes give up or receive width when the
// layout is edited. They come from the option object while there is one, the
// factory defaults otherwise; a source set here (tests) comes first.
#pragma once

#include <cstdint>
#include <functional>

struct CLayoutEditOptions
{
    // "Layout Reduce Type": which boxes give width when a box is added in a row.
    int32_t m_nLayoutReduceType = 1;
    // "Layout Increase Type": which boxes take width when a box is removed or
    // a width grows.
    int32_t m_nLayoutIncreaseType = 1;
};

using LayoutEditOptionsSource = std::function<CLayoutEditOptions()>;

// Replaces the source of the options; an empty source goes back to the
// option object.
void SetLayoutEditOptionsSource(LayoutEditOptionsSource source);

// The values in force now.
CLayoutEditOptions GetLayoutEditOptions();
