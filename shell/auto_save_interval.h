// The auto-save timer's period: the option's minutes, kept to 1..1440 (a
// stored 0, negative or huge value cannot stop or overflow the timer), in
// milliseconds computed in 64 bits.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int32_t kMinAutoSaveMinutes = 1;
inline constexpr int32_t kMaxAutoSaveMinutes = 1440;

inline int32_t ClampAutoSaveMinutes(int32_t minutes)
{
    return std::clamp(minutes, kMinAutoSaveMinutes, kMaxAutoSaveMinutes);
}

inline int64_t AutoSavePeriodMilliseconds(int32_t minutes)
{
    return static_cast<int64_t>(ClampAutoSaveMinutes(minutes)) * 60000;
}
