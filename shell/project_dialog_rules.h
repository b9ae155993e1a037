// The rules of the New Project and project option dialogs without their
// windows: the resolution presets, reading the size edits, the bounds of a
// page size and the checks on OK.
#pragma once

#include "shell/project_commands.h"

#include <array>
#include <optional>
#include <string>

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

// The project option dialog's screen sizes; "Custom" (the page's own size)
// follows as the last entry.
inline constexpr std::array<SSizePreset, 4> kProjectScreenSizes { {
    { "For 800 x 600 (Actual Size: 760 x 960)", 760, 960 },
    { "For 1024 x 768 (Actual Size: 980 x 1000)", 980, 1000 },
    { "For 1152 x 864 (Actual Size: 1110 x 1100)", 1110, 1100 },
    { "For 1280 x 1024 (Actual Size: 1240 x 1300)", 1240, 1300 },
} };

inline constexpr const char* kCustomSizeLabel = "Custom";

inline constexpr int32_t kMinTargetSize = 100;
inline constexpr int32_t kMaxTargetSize = 100000;

inline constexpr const char* kTargetWidthTooSmall = "The target width must be larger than 100 pixel.";
inline constexpr const char* kTargetHeightTooSmall = "The target height must be larger than 100 pixel.";

// The number that the text's leading digits spell (after leading blanks);
// 0 when there are none. Numbers too large for the size field come back as
// the largest int32.
int32_t ParseLeadingNumber(const std::string& text);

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

// What the New dialog has on OK.
struct SNewProjectForm
{
    std::string name;
    std::string folder;
    std::string widthText;
    std::string heightText;
    // The selected entry of the character-set table; -1 for none.
    int charsetIndex = -1;
};

// The message that keeps the dialog open, or nothing when the form is
// complete; the values then fill `values`. Size errors are the target size
// check's, which the dialog reports itself.
std::optional<std::string> CheckNewProjectForm(const SNewProjectForm& form, SNewProjectValues& values);
