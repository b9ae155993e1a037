// What the image and link dialog ("Edit the image and link") returns on OK:
// a built-in icon by its file name (kind 0) or a custom picture path
// (kind 1).
#pragma once

#include <cstdint>
#include <string>

struct CImageAndLink
{
    int32_t m_nImageKind = 0;
    std::string m_strImage;
    std::string m_strLink;

    friend bool operator==(const CImageAndLink&, const CImageAndLink&) = default;
};

// builtIn: "Built-in" is chosen; selectedIcon: the picker's selected icon,
// empty when the icon folder has no picture that loads (the starting name
// then stands); customPath: the custom path edit's text.
CImageAndLink ChooseImageAndLink(const CImageAndLink& start, bool builtIn, const std::string& selectedIcon,
    const std::string& customPath, const std::string& link);
