// Saturating arithmetic on box sizes and spaces. A project file may hold any
// 32-bit value in them, so sums, differences and scaled sizes are worked out
// wider and then held to the 32-bit range rather than left to overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// value held to the int32_t range.
constexpr int32_t SaturateSize(int64_t value)
{
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    return int32_t(value < low ? low : value > high ? high : value);
}

// Truncated toward zero like a plain conversion, held to the int32_t range;
// NaN gives 0.
inline int32_t SizeFromFloat(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= double(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= double(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return int32_t(value);
}

// size += amount, held to the range.
constexpr void AddToSize(int32_t& size, int64_t amount)
{
    size = SaturateSize(int64_t(size) + amount);
}
