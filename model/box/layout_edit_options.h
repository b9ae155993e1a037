// The two options that decide which boxes give up or receive width when the
// layout is edited. They come from the option object while there is one, the
// factory defaults otherwise; a source set here (tests) comes first.
#pragma once

#include <cstdint>
#include <functional>

// "Layout Reduce Type": which boxes give width when a box is added in a
// row: all of them alike, the nearest first, the widest first.
namespace LayoutReduce {
inline constexpr int32_t kSameRatio = 0;
inline constexpr int32_t kNearest = 1;
inline constexpr int32_t kWidest = 2;
} // namespace LayoutReduce
// "Layout Increase Type": which boxes take width when a box is removed or a
// width grows: all of them alike, the nearest, the rightmost.
namespace LayoutIncrease {
inline constexpr int32_t kSameRatio = 0;
inline constexpr int32_t kNearest = 1;
inline constexpr int32_t kRightmost = 2;
} // namespace LayoutIncrease

struct CLayoutEditOptions
{
    int32_t m_nLayoutReduceType = LayoutReduce::kNearest;
    int32_t m_nLayoutIncreaseType = LayoutIncrease::kNearest;
};

using LayoutEditOptionsSource = std::function<CLayoutEditOptions()>;

// Replaces the source of the options; an empty source goes back to the
// option object.
void SetLayoutEditOptionsSource(LayoutEditOptionsSource source);

// The values in force now.
CLayoutEditOptions GetLayoutEditOptions();
