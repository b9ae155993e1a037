#include "model/files/version_text.h"

std::string FormatVersionText(int major, int minor, int build, int revision)
{
    std::string text = std::to_string(major);
    if (revision != 0) {
        return text + "." + std::to_string(minor) + std::to_string(build) + std::to_string(revision);
    }
    if (build != 0) {
        return text + "." + std::to_string(minor) + std::to_string(build);
    }
    if (minor != 0) {
        return text + "." + std::to_string(minor);
    }
    return text;
}

std::string GetProgramVersionText()
{
    return FormatVersionText(
        TESSELLON_VERSION_MAJOR, TESSELLON_VERSION_MINOR, TESSELLON_VERSION_PATCH, TESSELLON_VERSION_TWEAK);
}
