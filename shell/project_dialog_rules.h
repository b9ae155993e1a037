// The rules of the New Project and project option dialogs without their
// windows: the resolution presets, reading the size edits, the bounds of a
// page size and the checks on OK.
#pragma once

#include "model/project/target_size.h"
#include "shell/project_commands.h"

#include <array>
#include <optional>
#include <string>


// The project option dialog's screen sizes; "Custom" (the page's own size)
// follows as the last entry.
inline constexpr std::array<SSizePreset, 4> kProjectScreenSizes { {
    { "For 800 x 600 (Actual Size: 760 x 960)", 760, 960 },
    { "For 1024 x 768 (Actual Size: 980 x 1000)", 980, 1000 },
    { "For 1152 x 864 (Actual Size: 1110 x 1100)", 1110, 1100 },
    { "For 1280 x 1024 (Actual Size: 1240 x 1300)", 1240, 1300 },
} };

inline constexpr const char* kCustomSizeLabel = "Custom";


// The number that the text's leading digits spell (after leading blanks);
// 0 when there are none. Numbers too large for the size field come back as
// the largest int32.
int32_t ParseLeadingNumber(const std::string& text);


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
