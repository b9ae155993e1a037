// The page sizes a user can pick for a new project or the layout view, and
// the bounds every typed page size is checked against.
#pragma once

#include <array>
#include <cstdint>

struct SSizePreset
{
    const char* label;
    int32_t width;
    int32_t height;
};

// The New dialog's resolution list; "Custom" follows as the last entry.
inline constexpr std::array<SSizePreset, 6> kNewProjectResolutions { {
    { "For 320 x 480 (Actual Size: 320 x 470)", 320, 470 },
    { "For 480 x 800 (Actual Size: 480 x 780)", 480, 780 },
    { "For 800 x 600 (Actual Size: 760 x 560)", 760, 560 },
    { "For 1024 x 768 (Actual Size: 980 x 728)", 980, 728 },
    { "For 1152 x 864 (Actual Size: 1110 x 824)", 1110, 824 },
    { "For 1280 x 1024 (Actual Size: 1240 x 1004)", 1240, 1004 },
} };

inline constexpr int32_t kMinTargetSize = 100;
inline constexpr int32_t kMaxTargetSize = 100000;

inline constexpr const char* kTargetWidthTooSmall = "The target width must be larger than 100 pixel.";
inline constexpr const char* kTargetHeightTooSmall = "The target height must be larger than 100 pixel.";

// A page size checked against the bounds: a side below the least is raised
// to it and reported (the dialog stays open); a side above the most is
// lowered to it silently.
struct STargetSizeCheck
{
    int32_t width = 0;
    int32_t height = 0;
    bool widthTooSmall = false;
    bool heightTooSmall = false;
    bool widthChanged = false;
    bool heightChanged = false;

    bool Accepted() const { return !widthTooSmall && !heightTooSmall; }
};
STargetSizeCheck CheckTargetSize(int32_t width, int32_t height);
