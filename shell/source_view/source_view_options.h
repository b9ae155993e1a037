// The source viewer's options and the View Source command without windows:
// the bounds of the font size and tab size, and what View Source shows or
// starts for the preview page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CGlobalOption;

// A font below 6 points draws nothing readable (0 draws nothing at all);
// above 200 the window would spend its time measuring.
inline constexpr int32_t kMinSourceFontSize = 6;
inline constexpr int32_t kMaxSourceFontSize = 200;
// A tab stop every 0 blanks would divide by zero.
inline constexpr int32_t kMinSourceTabSize = 1;

int32_t ClampSourceFontSize(int32_t size);
int32_t ClampSourceTabSize(int32_t size);

// What View Source does with the preview page.
struct CSourceViewPlan
{
    // The file shown: the page's reformatted copy when formatting is on and
    // the copy could be made, else the page itself.
    std::string strPath;
    // Set when the custom viewer program is to run: the program and the file.
    std::vector<std::string> customCommand;
};

CSourceViewPlan PlanSourceView(const std::string& previewPath, const CGlobalOption& options);

// The text of a page file as the viewer shows it (always valid UTF-8):
// empty when the file cannot be read.
std::string LoadSourceText(const std::string& path);
